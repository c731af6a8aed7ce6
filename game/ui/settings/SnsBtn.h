#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Node.h"
#include "game/ui/Fwd.h"

namespace VELMODEV {

/// The HUD's social button, which also brings up the daily offer.
class SnsBtn : public engine::Component {
public:
    engine::Ref<engine::Node> reddotIcon;

    /// Waits for the day's moment, if there is one, and then shows the offer.
    engine::Task SetSpawnSnsUI();
    static void SetSnspopup();

private:
    void OnCreate() override;
};

} // namespace VELMODEV
