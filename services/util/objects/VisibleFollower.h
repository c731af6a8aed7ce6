#pragma once

#include <vector>

#include "engine/async/Wait.h"
#include "engine/scene/Node.h"

namespace Tamberlo {

/// Shows other nodes a frame after it is enabled, and hides them as soon as it is disabled.
class VisibleFollower : public engine::Component {
public:
    std::vector<engine::Ref<engine::Node>> _followers;

private:
    void OnEnable() override { ShowNextFrame(); }

    void OnDisable() override {
        StopAllRoutines();
        Show(false);
    }

    engine::Routine ShowNextFrame() {
        co_await engine::NextFrame();
        Show(true);
    }

    void Show(bool on) const {
        for (const auto& follower : _followers) {
            if (follower) follower->SetActive(on);
        }
    }
};

} // namespace Tamberlo
