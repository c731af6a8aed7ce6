/*
 * Reads skin bonuses from the skin table by id, or from the row that SetData last chose when the
 * id is kShown. The chosen row and the list of passive rows sit in one per-run record. StatUpdate
 * adds the unlocked skins with a passive bonus to that list and then has the player set speed and
 * power again. SetData must have found a row before a bonus of the shown skin is asked for.
 */
#include "game/ui/shop/UserSkinStat.h"

#include <algorithm>

#include "game/characters/player/Player.h"
#include "game/core/save/DataManager.h"
#include "game/core/tables/GameInfo.h"
#include "game/facilities/WorkerManager.h"

using namespace engine;

namespace VELMODEV {

namespace {

// Holds pointers to table rows, not copies of them.
struct SkinRows {
    const PlayerSkinData* shown = nullptr;
    std::vector<const PlayerSkinData*> passive;
};

// The id kShown (-1) never reaches the table: it stands for the chosen row, and asking for that
// row while none is chosen throws.
const PlayerSkinData& Row(int num) {
    if (num != UserSkinStat::kShown) return GameInfo::skinPackageDatas().at(num);
    if (!UserSkinStat::data()) throw std::logic_error("The shop is showing no skin");
    return *UserSkinStat::data();
}

const PlayerSkinData& Shown() { return Row(UserSkinStat::kShown); }

/// A bonus adds a hundredth of itself to a speed.
float PercentOf(float bonus, float defaultSpeed) { return bonus / (defaultSpeed * 100) * 100; }

// The column is a member pointer, so one function can serve different bonuses. With a default
// speed of 5, a bonus of 50 adds 0.5, so the shown skin answers 50 / 500 * 100 = 10 percent, while
// a table id answers the raw 50.
float PlayerSpeed(int num, float PlayerSkinData::* column) {
    const float bonus = Row(num).*column;
    return num == UserSkinStat::kShown ? PercentOf(bonus, Player::Instance().DefaultSpeed()) : bonus;
}

// Every worker column is measured against the same workerDefaultSpeed, whichever kind of worker it
// is for.
float WorkerSpeed(int num, float PlayerSkinData::* column) {
    const float bonus = Row(num).*column;
    return num == UserSkinStat::kShown ? PercentOf(bonus, WorkerManager::Instance().workerDefaultSpeed) : bonus;
}

} // namespace

const PlayerSkinData*& UserSkinStat::data() { return PerRun<SkinRows>().shown; }

std::vector<const PlayerSkinData*>& UserSkinStat::passivedatas() { return PerRun<SkinRows>().passive; }

// An id that is not in the table clears the choice, and the getters of the shown skin then throw
// until a known id is set.
void UserSkinStat::SetData(int num) { data() = GameInfo::skinPackageDatas().contains(num) ? &Row(num) : nullptr; }

// The index in the saved skin list doubles as the skin's id in the table. The player's settings
// come after the loop, when the list is complete.
void UserSkinStat::StatUpdate() {
    const auto& skins = DataManager::user().userHasSkinList;
    for (int num = 0; num < std::ssize(skins); ++num) {
        if (skins.at(num).isLocked) continue;
        if (IsPassiveCleanWorkerPower(num)) PassiveCleanWorkerRegistry(num);
        if (IsPassivePlayerSpeed(num)) PassivePlayerRegistry(num);
    }
    Player::Instance().PlayerSpeedSetting();
    Player::Instance().PlayerPowerSetting();
}

// Compares addresses, so a skin with both passive bonuses, or a repeated StatUpdate, still leaves
// one entry. Rows are only added here, not removed.
void UserSkinStat::PassivePlayerRegistry(int num) {
    if (std::ranges::count(passivedatas(), &Row(num)) == 0) passivedatas().push_back(&Row(num));
}

// Power bonuses come back as the table has them, for kShown too; only speeds are converted.
float UserSkinStat::GetPlayerPowerUp(int num) { return Row(num).playerPowerUp; }
float UserSkinStat::GetAllWorkerPowerUp(int num) { return Row(num).allWorkerPowerUp; }
float UserSkinStat::GetCleanWorkerPowerUp(int num) { return Row(num).cleanWorkerPowerUp; }
float UserSkinStat::GetMaintenanceWorkerPowerUp(int num) { return Row(num).maintenanceWorkerPowerUp; }
float UserSkinStat::GetDeleveryWorkerPowerUp(int num) { return Row(num).deleveryWorkerPowerUp; }

float UserSkinStat::GetPlayerSpeedUp(int num) { return PlayerSpeed(num, &PlayerSkinData::playerSpeedUp); }
float UserSkinStat::GetAllWorkerSpeedUp(int num) { return WorkerSpeed(num, &PlayerSkinData::allWorkerSpeedUp); }
float UserSkinStat::GetCleanWorkerSpeedUp(int num) { return WorkerSpeed(num, &PlayerSkinData::cleanWorkerSpeedUp); }
float UserSkinStat::GetMaintenanceWorkerSpeedUp(int num) {
    return WorkerSpeed(num, &PlayerSkinData::maintenanceWorkerSpeedUp);
}
float UserSkinStat::GetDeleveryWorkerSpeedUp(int num) {
    return WorkerSpeed(num, &PlayerSkinData::deleveryWorkerSpeedUp);
}

float UserSkinStat::GetModelingPassivePlayerSpeed() { return PlayerSpeed(kShown, &PlayerSkinData::passivePlayerSpeed); }
float UserSkinStat::GetPassiveCleanWorkerPower() { return Shown().passiveWorkerPowerUp; }
float UserSkinStat::GetIncomeStat() { return Shown().incomePercentage; }

// A bonus of zero or less counts as absent in this test and in those below.
bool UserSkinStat::IsPassivePlayerSpeed(int num) { return Row(num).passivePlayerSpeed > 0; }
bool UserSkinStat::IsPassiveCleanWorkerPower(int num) { return Row(num).passiveWorkerPowerUp > 0; }
bool UserSkinStat::IsPlayerPowerUpStat() { return Shown().playerPowerUp > 0; }
bool UserSkinStat::IsPlayerSpeedStat() { return Shown().playerSpeedUp > 0; }
bool UserSkinStat::IsAllWorkerPowerUpStat() { return Shown().allWorkerPowerUp > 0; }
bool UserSkinStat::IsAllWorkerSpeedUpStat() { return Shown().allWorkerSpeedUp > 0; }
bool UserSkinStat::IsCleanPowerUpStat() { return Shown().cleanWorkerPowerUp > 0; }
bool UserSkinStat::IsCleanSpeedUpStat() { return Shown().cleanWorkerSpeedUp > 0; }
bool UserSkinStat::IsMaintenancePowerUpStat() { return Shown().maintenanceWorkerPowerUp > 0; }
bool UserSkinStat::IsMaintenanceSpeedUpStat() { return Shown().maintenanceWorkerSpeedUp > 0; }
bool UserSkinStat::IsDeleveryPowerUpStat() { return Shown().deleveryWorkerPowerUp > 0; }
bool UserSkinStat::IsDeleverySpeedUpStat() { return Shown().deleveryWorkerSpeedUp > 0; }
bool UserSkinStat::IsIncomeStat() { return Shown().incomePercentage > 0; }

void StaticStarter::OnCreate() { UserSkinStat::SetData(DataManager::user().currentSkinNum); }

} // namespace VELMODEV
