#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/core/Fwd.h"

namespace VELMODEV {

/// The bonuses of player skins.
///
/// Given a skin id, a getter answers that skin's table value, which is what gameplay uses. Given kShown, it answers
/// for the skin that the shop is showing, with speeds as a percentage of the default speed.
class UserSkinStat {
public:
    static constexpr int kShown = -1;

    /// The row that the shop is describing, or null.
    static const PlayerSkinData*& data();
    /// Every owned skin that has a passive bonus, each once.
    static std::vector<const PlayerSkinData*>& passivedatas();

    static void SetData(int num);
    /// Gathers the passive bonuses of the owned skins and re-applies the player's speed and capacity.
    static void StatUpdate();
    static void PassivePlayerRegistry(int num);
    static void PassiveCleanWorkerRegistry(int num) { PassivePlayerRegistry(num); }

    static float GetPlayerPowerUp(int num);
    static float GetPlayerSpeedUp(int num);
    static float GetAllWorkerPowerUp(int num);
    static float GetAllWorkerSpeedUp(int num);
    static float GetCleanWorkerPowerUp(int num);
    static float GetCleanWorkerSpeedUp(int num);
    static float GetMaintenanceWorkerPowerUp(int num);
    static float GetMaintenanceWorkerSpeedUp(int num);
    static float GetDeleveryWorkerPowerUp(int num);
    static float GetDeleveryWorkerSpeedUp(int num);
    static bool IsPassivePlayerSpeed(int num);
    static bool IsPassiveCleanWorkerPower(int num);

    // Of the shown skin.
    static float GetModelingPassivePlayerSpeed();
    static float GetPassiveCleanWorkerPower();
    static float GetIncomeStat();
    static bool IsPlayerPowerUpStat();
    static bool IsPlayerSpeedStat();
    static bool IsAllWorkerPowerUpStat();
    static bool IsAllWorkerSpeedUpStat();
    static bool IsCleanPowerUpStat();
    static bool IsCleanSpeedUpStat();
    static bool IsMaintenancePowerUpStat();
    static bool IsMaintenanceSpeedUpStat();
    static bool IsDeleveryPowerUpStat();
    static bool IsDeleverySpeedUpStat();
    static bool IsIncomeStat();
};

/// Points UserSkinStat at the worn skin when a stage is created.
class StaticStarter : public engine::Component {
private:
    void OnCreate() override;
};

} // namespace VELMODEV
