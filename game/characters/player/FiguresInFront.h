#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Node.h"

namespace engine {
class MeshRenderer;
}

namespace VELMODEV {

/// On the player: fades the visitors and workers who stand close in front of them, over them on the screen, and brings
/// back those who no longer do. In a queue or a crowd the player walks in among others, so close that being drawn
/// through what stands in front of them does not show them: the figure in front would hide all but their hat.
class FiguresInFront : public engine::Component {
public:
    static constexpr float kInterval = 0.2f;
    static constexpr float kFadedAlpha = 0.3f;
    static constexpr float kFadeSeconds = 0.2f;

private:
    void OnStart() override;
    engine::Task Watch();
    void Fade();

    std::vector<engine::Ref<engine::MeshRenderer>> faded;
};

} // namespace VELMODEV
