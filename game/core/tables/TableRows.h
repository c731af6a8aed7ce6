#pragma once

#include <string>
#include <vector>

#include "game/core/Enums.h"
#include "game/core/Fwd.h"

// The rows of the tables that all stages share. A list of texts is indexed by Language unless it says otherwise.
namespace VELMODEV {

struct TutorialInfoData {
    std::string tutorialGuideText;
    std::string serviceTrigger;
    int request = 0;
    std::string targetTrigger;
    bool isCamMove = false;
    bool isOnlyArrow = false;
    /// Not in the table: the tutorial director sets these two.
    float camWaitTime = 0;
    float camMoveTime = 0;
};

struct LocalazationData {
    int num = 0;
    std::vector<std::string> localazation;
};

/// One level of the office upgrades; the costs are those of reaching it.
struct UpgradeOfficeSetting {
    int SpeedCost = 0;
    int SpeedValue = 0;
    int PowerCost = 0;
    int PowerValue = 0;
};

struct WorkerStat {
    int num = 0;
    std::vector<std::string> name;
    std::vector<std::string> context;
    std::string icon;
    /// The model's pool template, by Stage.
    std::vector<std::string> modelings;
    std::string category_On_Spr;
    std::string category_Off_Spr;
};

/// The lists are indexed by the worker's level.
struct WorkerUpgradeInfo {
    int MaxWorkerCount = 0;
    int upgradeLevelMax = 0;
    std::string costType;
    float hireCostMoney = 0;
    float hireCostDiamond = 0;
    std::vector<int> powerValue;
    std::vector<int> speedValue;
    std::vector<int> powerCost;
    std::vector<int> speedCost;
};

/// Speed bonuses are in percent, power bonuses in items carried.
struct PlayerSkinData {
    std::string num;
    std::vector<std::string> skinName;
    /// The pool template of the model.
    std::string skinCode;
    std::string icon;
    /// One below the stage that the table names, so it can be -1.
    Stage requireStage{};
    int costMoney = 0;
    int costDia = 0;
    int costVideo = 0;
    float incomeBonus = 0;
    float incomePercentage = 0;
    float playerPowerUp = 0;
    float playerSpeedUp = 0;
    float allWorkerPowerUp = 0;
    float allWorkerSpeedUp = 0;
    float cleanWorkerPowerUp = 0;
    float cleanWorkerSpeedUp = 0;
    float maintenanceWorkerPowerUp = 0;
    float maintenanceWorkerSpeedUp = 0;
    float deleveryWorkerPowerUp = 0;
    float deleveryWorkerSpeedUp = 0;
    float passiveWorkerPowerUp = 0;
    float passivePlayerSpeed = 0;
};

/// A rewarded pickup or boost. Times are in seconds.
struct RvItemSettingData {
    RVItemType rvType = RVItemType::None;
    std::string nameKey;
    std::string icon;
    std::string uiTitle;
    int InitDelay = 0;
    int IdleRespawnTime = 0;
    int Duration = 0;
    int PostUseRespawnTime = 0;
    float Speedmultiplier = 0;
    float GetMoneyPercent = 0;
    /// Not in the table: the HUD's boost timer keeps the phase of the main-plaza boost here.
    MainPlaceRvList mainPlaceKey = MainPlaceRvList::None;
};

struct PassTicektCost {
    PassTicketCostType type = PassTicketCostType::LevelUp;
    int cost = 0;
};

/// A line of the hire dialogue. No table holds any.
struct HireScripts {
    int num = 0;
    std::vector<std::string> name;
    std::vector<std::string> context;
    std::string transformStr;
};

} // namespace VELMODEV
