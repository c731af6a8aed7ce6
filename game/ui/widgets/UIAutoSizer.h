#pragma once

#include "engine/scene/Node.h"

namespace VELMODEV {

/// Makes a row as wide as its children and the gaps between them, once, when it is created.
class UIAutoSizer : public engine::Component {
private:
    void OnCreate() override;
};

} // namespace VELMODEV
