/*
 * Handles the buttons that open the developer panel and those that grant money or tickets.
 */
#include "game/ui/developer/CheatButtons.h"

#include "engine/core/Log.h"
#include "game/core/save/DataManager.h"
#include "game/ui/developer/Cheat.h"
#include "game/ui/hud/UIIndicator.h"

using namespace engine;

namespace VELMODEV {

void DevelopCheat::OnCreate() {
    if (Cheat::IsReleaseBuild()) GetNode().Destroy();
}

void DevelopCheat::OnClickButton() {
    constexpr int kTapsToOpen = 3;
    // The count is not reset, so each tap from the third on flips the panel: the third opens a
    // hidden one and the fourth closes it.
    if (++clicked >= kTapsToOpen) SetPannel();
}

void DevelopCheat::SetPannel() {
    Cheat& panel = *UIIndicator::Instance().cheat;
    if (!panel.GetNode().IsActiveSelf()) {
        panel.CheatStart();
        return;
    }
    // CheatStart sets this flag on opening. Left set here, it would bring the panel back at its
    // next OnStart.
    DataManager::cheat() = false;
    panel.GetNode().SetActive(false);
}

void MoneyCheat::OnClickButton() const {
    if (!EnableCheat) return;
    if (type == 0) DataManager::user().AddMoney(1000);
    if (type == 1) Cheat::GrantTickets(10);
    Log("MoneyCheat");
}

void DiaCheat::GetDia() { Cheat::GrantTickets(2); }

} // namespace VELMODEV
