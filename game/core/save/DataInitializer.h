#pragma once

#include "game/core/save/StageData.h"

namespace VELMODEV {

/// What a new game starts with.
class DataInitializer {
public:
    /// Replaces the player's record and saves it.
    static void InitUserData();
    /// Replaces the tutorial record and saves it.
    static void InitTutorialData();

    static void SkinListInit(DB::User& user);
    /// Only skin 0 is owned from the start.
    static void SkinDataInit(int id, DB::User& user);
    /// Works out the furthest stage from the whole-game star level of early versions.
    static void ProgressInit(DB::User& user);

    static BuildingData InitBuildingData(FacilityKeys key);
    static WorkerData InitWorkerData() { return {}; }
};

} // namespace VELMODEV
