#pragma once

#include "engine/scene/Component.h"

namespace VELMODEV {

/// Makes room for the tweens of a busy park before they are needed.
class TweenInitializer : public engine::Component {
private:
    void OnCreate() override;
};

} // namespace VELMODEV
