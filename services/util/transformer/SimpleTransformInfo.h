#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Tamberlo {

/// Names the pose of its node: world position, world rotation and local scale.
class SimpleTransformInfo : public engine::Component {
public:
    explicit SimpleTransformInfo(std::string key = {}) : Key(std::move(key)) {}

    std::string Key;
};

} // namespace Tamberlo
