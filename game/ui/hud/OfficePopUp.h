#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/ui/Fwd.h"
#include "game/ui/Fwd.h"

namespace VELMODEV {

/// The HUD button of the office upgrades. It wiggles when one can be afforded.
class OfficePopUp : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ui::Button> officePopUpButton;

    void OnClickUI();
    /// False when another screen is in the way.
    bool SpawnUpgradeUI();
    void TurnOnButton();
    void UpgradeAnimatorController();
    bool CanUpgrade(int powerLevel, int speedLevel) const;
    static int GetUpgradeIndex(int currentLevel, int maxLevel);
    void TurnOnBangMark(bool /*turnOn*/) {}

private:
    void OnEnable() override;
    /// The button calls while the wallet holds the cheapest upgrade on offer, from frame to frame.
    void OnUpdate() override;

    std::vector<int> _upgradePowerCost;
    std::vector<int> _upgradeSpeedCost;
    int _maxPowerLevel = 0;
    int _maxSpeedLevel = 0;
};

} // namespace VELMODEV
