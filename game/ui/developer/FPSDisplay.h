#pragma once

#include <limits>

#include "engine/core/Color.h"
#include "engine/scene/Node.h"
#include "engine/ui/Fwd.h"

namespace VELMODEV {

/// Frame times in the top left corner of test builds.
class FPSDisplay : public engine::Component {
public:
    bool isActive = false;
    engine::Color color{1, 0, 0, 1};
    /// On an overlay canvas.
    engine::Ref<engine::ui::Label> label;

private:
    void OnCreate() override;
    void OnUpdate() override;

    /// Smoothed, in seconds.
    float deltaTime = 0;
    float max = std::numeric_limits<float>::lowest();
    float min = std::numeric_limits<float>::max();
};

} // namespace VELMODEV
