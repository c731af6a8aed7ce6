/*
 * Shows the office popup once its rows are ready, passes wallet tests on to them and tells
 * listeners when it closes. Enabling it initializes each row, each row reports back through
 * CheckAllReady, and the last report opens the panel.
 */
#include "game/progression/upgrades/UpgradeUI.h"

#include "engine/core/PerRun.h"
#include "game/core/sound/SoundManager.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "game/progression/upgrades/UpgradeContent.h"
#include "game/ui/hud/UIIndicator.h"

namespace VELMODEV {

using namespace engine;

Event<>& UpgradeUI::onDisableAction() {
    struct OfficeClosed : Event<> {};
    return PerRun<OfficeClosed>();
}

void UpgradeUI::OnEnable() {
    // Reset before the loop, because the rows call CheckAllReady from inside Initialize.
    readyCount = 0;
    for (const auto& row : upgradeContents) row->Initialize(*this);
}

void UpgradeUI::OnDisable() {
    onDisableAction()();
    // Subscriptions last for one closing, so a listener has to subscribe again for the next.
    onDisableAction().Clear();
}

void UpgradeUI::CheckAllReady() {
    if (++readyCount != std::ssize(upgradeContents)) return;
    upgradeOfficeUIObject->SetActive(true);
    UIIndicator::PopUpUI_Open(upgradeOfficeUIObject);
}

void UpgradeUI::MoneyCheck() {
    for (const auto& row : upgradeContents) row->MoneyChaned();
}

void UpgradeUI::DestroySelf() {
    SoundManager::PlaySFXOneShot(SFX::SE_Btn_Cancel);
    ProductionManager::Instance().tutorialPlay = true;
    GetNode().SetActive(false);
}

} // namespace VELMODEV
