#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "game/progression/Fwd.h"

namespace VELMODEV {

/// The office popup, which sells the player speed and carrying power.
class UpgradeUI : public engine::Component {
public:
    /// The panel, shown once every row is ready.
    engine::Ref<engine::Node> upgradeOfficeUIObject;
    std::vector<engine::Ref<UpgradeContent>> upgradeContents;

    /// Raised and cleared when the popup closes.
    static engine::Event<>& onDisableAction();

    void CheckAllReady();
    /// Every row tests the wallet again.
    void MoneyCheck();
    /// The close button.
    void DestroySelf();

private:
    void OnEnable() override;
    void OnDisable() override;

    int readyCount = 0;
};

} // namespace VELMODEV
