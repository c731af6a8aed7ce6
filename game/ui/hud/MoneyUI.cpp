/*
 * Fills the money and ticket counters, and gives an untouched stage its starting money. OnStart
 * seeds the money before it draws the counters and icons; the two update methods read the balances
 * afresh, so they can be called again after a change.
 */
#include "game/ui/hud/MoneyUI.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/pool/ResourcesPoolingManager.h"
#include "game/core/save/DataManager.h"
#include "game/core/tables/GameInfo.h"
#include "game/progression/stars/LevelUp.h"
#include "game/ui/hud/UIPopUpMoney.h"

using namespace engine;

namespace VELMODEV {

namespace {

void ShowAmount(const Ref<ui::Label>& counter, float amount) {
    if (!counter) return;
    counter->SetText(ExtensionMethods::Convert(amount));
    // A new number can change the label's width, so the parent's layout is rebuilt along with it.
    ui::RebuildLayout(*counter->GetNode().Parent());
}

/// What a new game starts with, or what the last level-up of the stage before carries over.
int StartingMoney(Stage stage) {
    if (stage == Stage::Stage1) return GameInfo::StageSettingInfo().at(stage).LevelInfo.at(1).RewardMoney;
    const StageSettingData& previous = GameInfo::StageSettingInfo().at(Stage{IntOf(stage) - 1});
    // For Stage3 this reads Stage2's table: if that ends at level 8, the reward of entry 8 is the
    // starting money.
    return previous.LevelInfo.at(previous.MaxLevel).RewardMoney;
}

void SeedUntouchedStage() {
    User& user = DataManager::user();
    // The plaza stands from the start, and earns nothing.
    const bool nothingBuilt = std::ranges::all_of(DataManager::stageData().buildingDatas, [](const auto& record) {
        return record.second.Islocked() || record.first == FacilityKeys::MainPlace;
    });
    // An empty wallet alone could mean that the money was spent, so the stage must also have
    // nothing built.
    if (nothingBuilt && user.StageMoney() == 0)
        user.SetNextStageMoney(user.SelectedStage, StartingMoney(user.SelectedStage));
}

} // namespace

void MoneyUI::OnStart() {
    // Runs before the test of the references, so the stage gets its money even where no counters
    // are set.
    SeedUntouchedStage();
    if (!moneyText || !moneyIcon || !passticket) return;
    UpdateUIMoney();
    UpdateUIDiamond();
    const auto& sprites = ResourcesPoolingManager::Instance();
    moneyIcon->sprite = sprites.GetSprite(UIPopUpMoney::sprName());
    // passTicket is the icon, while passticket, in lower case, is the label with the count.
    passTicket->sprite = sprites.GetSprite("UI_Ticket_Icon");
}

// Money not yet claimed is held back from the display: a balance of 500 with 120 unclaimed shows
// 380.
void MoneyUI::UpdateUIMoney() { ShowAmount(moneyText, DataManager::user().StageMoney() - Qorn::LevelUp::Unclaimed()); }

void MoneyUI::UpdateUIDiamond() { ShowAmount(passticket, DataManager::user().PassTicket()); }

bool MoneyUI::CheckToBuyPassTickets(int cost) const {
    return DataManager::user().PassTicket() >= static_cast<float>(cost);
}

} // namespace VELMODEV
