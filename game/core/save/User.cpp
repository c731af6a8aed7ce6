/*
 * Keeps the player's money, tickets and stars, mostly for the selected stage. Money is a list
 * indexed by the Stage's value, while stars are a map that may lack a stage. Reading never adds an
 * entry, but writing does. The two HUD setters store through SetAmount and then refresh a counter
 * if the HUD exists.
 */
#include "game/core/save/User.h"

#include <algorithm>

#include "game/core/save/DataManager.h"
#include "game/core/tables/GameInfo.h"
#include "game/ui/hud/MoneyUI.h"

using namespace engine;

namespace VELMODEV::DB {
namespace {

// A stage without an entry reads as level 1 with 0 points.
User::StageStarData StarsOf(const User& user) {
    const auto stars = user.stageStarData.find(user.SelectedStage);
    return stars == user.stageStarData.end() ? User::StageStarData{} : stars->second;
}

std::size_t IndexOf(Stage stage) { return static_cast<std::size_t>(IntOf(stage)); }

} // namespace

std::vector<float>& User::stageMoney() {
    // The list only grows: with 7 stages, a list of 5 gains two zeros, and a longer one is not
    // cut.
    stageMoneys.resize(std::max(stageMoneys.size(), kStages.size()));
    return stageMoneys;
}

float User::StageMoney() const {
    // A const read can't extend the list, so a stage beyond its end has 0.
    return IndexOf(SelectedStage) < stageMoneys.size() ? stageMoneys[IndexOf(SelectedStage)] : 0;
}

void User::StageMoney(float money) {
    SetAmount(GoodsType::Gold, money);
    if (const auto counters = MoneyUI::Existing()) counters->UpdateUIMoney();
}

void User::PassTicket(float tickets) {
    SetAmount(GoodsType::PassTicket, tickets);
    if (const auto counters = MoneyUI::Existing()) counters->UpdateUIDiamond();
}

void User::SetAmount(GoodsType type, float amount) {
    if (type == GoodsType::Gold) stageMoney().at(IndexOf(SelectedStage)) = amount;
    if (type == GoodsType::PassTicket) passTicket = amount;
}

void User::SetNextStageMoney(Stage stage, int reward) { stageMoney().at(IndexOf(stage)) = static_cast<float>(reward); }

int User::StageLevel() const { return StarsOf(*this).StarLevel; }

int User::StagePoint() const { return StarsOf(*this).StarPoint; }

int User::StageMaxPoint() const {
    constexpr int kWithoutRow = 2;
    const auto& levels = GameInfo::StageSettingInfo().at(SelectedStage).LevelInfo;
    // A level without a row in the table needs 2 points.
    const auto level = levels.find(StageLevel());
    return level == levels.end() ? kWithoutRow : level->second.MaxStarPoint;
}

void User::GetStarPoint(int amount) {
    if (StageLevel() < GameInfo::StageSettingInfo().at(SelectedStage).MaxLevel)
        stageStarData[SelectedStage].StarPoint += amount;
}

void User::LevelUp() {
    // For a stage without an entry this first creates one at level 1, so the result is 2. The
    // points stay as they are.
    ++stageStarData[SelectedStage].StarLevel;
    DataManager::SaveUser_Data(false);
}

} // namespace VELMODEV::DB
