/*
 * Runs the HUD button that opens the office upgrades, and switches its animation as the stage
 * money changes. Enabling copies the price tables and level caps, which the per-frame check needs
 * along with the saved office levels. A click opens the screen and locks the button; the screen's
 * disable event unlocks it, and the per-frame check rests until then.
 */
#include "game/ui/hud/OfficePopUp.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "game/core/save/DataManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/tables/GameInfo.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "game/progression/upgrades/UpgradeUI.h"
#include "game/ui/hud/UIIndicator.h"

using namespace engine;

namespace VELMODEV {

namespace {

constexpr std::string_view kIdle = "UpgradePopUp_Idle";
// OnUpdate also compares this with the playing clip's name to tell which state the button is in.
constexpr std::string_view kAlarm = "UpgradePopUp_alram";

} // namespace

void OfficePopUp::OnEnable() {
    _upgradePowerCost = GameInfo::GetUpgradeOfficeCost(Upgrade::Power);
    _upgradeSpeedCost = GameInfo::GetUpgradeOfficeCost(Upgrade::Speed);
    _maxPowerLevel = GameInfo::GetUpgradeOfficeMaxLevel(Upgrade::Power);
    _maxSpeedLevel = GameInfo::GetUpgradeOfficeMaxLevel(Upgrade::Speed);
}

void OfficePopUp::OnClickUI() {
    if (!SpawnUpgradeUI()) return;
    SoundManager::PlaySFXOneShot(SFX::SE_Btn_Open);
    // Locked only once the screen is open, as SpawnUpgradeUI subscribes the unlock on that path
    // alone.
    officePopUpButton->interactable = false;
}

bool OfficePopUp::SpawnUpgradeUI() {
    const Ref<Node> screen = UIIndicator::Instance().TakeScreen("UI_UpgradeOffice");
    if (!screen) return false;
    ProductionManager::Instance().tutorialPlay = false;
    screen->SetActive(true);
    UpgradeUI::onDisableAction().Subscribe(*this, [this] { TurnOnButton(); });
    animator->Play(kIdle);
    SoundManager::PlaySFXOneShot(SFX::SE_Btn_Cancel);
    return true;
}

void OfficePopUp::TurnOnButton() { officePopUpButton->interactable = true; }

void OfficePopUp::OnUpdate() {
    // The wallet fills as the park earns, and an upgrade once out of reach is soon in it: the button calls as soon as
    // one can be paid for, and goes quiet once none can. While the office is open it stays as the office left it.
    if (!animator || !officePopUpButton || !officePopUpButton->interactable || !animator->GetNode().IsActive()) return;
    const UpgradeOfficeData& office = DataManager::stageData().upgradeOfficeData;
    const bool affordable = CanUpgrade(office.GetLevel(Upgrade::Power), office.GetLevel(Upgrade::Speed));
    // Acts only on a mismatch, so Play is not called every frame: affordable during the idle clip
    // is true != false and switches, unaffordable is false != false and does nothing.
    if (affordable != (animator->CurrentClip().name == kAlarm)) UpgradeAnimatorController();
}

void OfficePopUp::UpgradeAnimatorController() {
    if (!animator->GetNode().IsActive()) return;
    const UpgradeOfficeData& office = DataManager::stageData().upgradeOfficeData;
    animator->Play(CanUpgrade(office.GetLevel(Upgrade::Power), office.GetLevel(Upgrade::Speed)) ? kAlarm : kIdle);
}

bool OfficePopUp::CanUpgrade(int powerLevel, int speedLevel) const {
    if (powerLevel >= _maxPowerLevel && speedLevel >= _maxSpeedLevel) return false;
    const int cheapest = std::min(_upgradePowerCost.at(GetUpgradeIndex(powerLevel, _maxPowerLevel)),
                                  _upgradeSpeedCost.at(GetUpgradeIndex(speedLevel, _maxSpeedLevel)));
    return DataManager::user().StageMoney() >= static_cast<float>(cheapest);
}

// A level at its cap reuses the last price: with a cap of 5, levels 4 and 5 both give 4. The cap
// must be at least 1, since 0 gives -1, on which at() throws.
int OfficePopUp::GetUpgradeIndex(int currentLevel, int maxLevel) { return std::min(currentLevel, maxLevel - 1); }

} // namespace VELMODEV
