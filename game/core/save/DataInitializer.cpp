/*
 * Builds the default records from the design tables, which must be parsed first, both for a new
 * game and for the gaps that DataManager finds in a loaded one.
 */
#include "game/core/save/DataInitializer.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/core/save/DataManager.h"
#include "game/core/tables/GameInfo.h"

using namespace engine;

namespace VELMODEV {

void DataInitializer::InitUserData() {
    const LevelSetting& firstLevel = GameInfo::StageSettingInfo().at(Stage::Stage1).LevelInfo.at(1);
    User& user = DataManager::user() = {};
    user.StarLevel = 1;
    user.MaxStarPoint = firstLevel.MaxStarPoint;
    user.Version = Runtime::Current().Options().appVersion;
    SkinListInit(user);
    user.StageMoney(static_cast<float>(firstLevel.RewardMoney));
    user.PassTicket(0);
    DataManager::SaveUser_Data(false);
}

void DataInitializer::InitTutorialData() {
    DataManager::tutorialData() = {};
    DataManager::SaveTutorial();
}

void DataInitializer::SkinListInit(User& user) {
    Log("<color=#ff8855>스킨 데이터가 없습니다. 새로 초기화합니다.</color>");
    // Skin ids serve as indexes into this list, so it gets its full size before SkinDataInit,
    // whose `at` raises an exception for an id past the end.
    user.userHasSkinList.resize(GameInfo::skinPackageDatas().size());
    for (const auto& [id, skin] : GameInfo::skinPackageDatas()) SkinDataInit(id, user);
}

void DataInitializer::SkinDataInit(int id, User& user) {
    user.userHasSkinList.at(static_cast<std::size_t>(id)) = {.keyCode = GameInfo::skinPackageDatas().at(id).num,
                                                             .isLocked = id != 0};
}

void DataInitializer::ProgressInit(User& user) {
    Log("<color=#ff8855>스테이지 진행도 데이터가 없습니다. 새로 초기화합니다.</color>");
    for (const auto& [stage, setting] : GameInfo::StageSettingInfo()) {
        // Each stage passed overwrites the one before, so the table must run in stage order. With
        // top levels 5, 10 and 15, a star level of 12 sets Stage2, then Stage3.
        if (user.StarLevel >= setting.MaxLevel) user.progressStage = static_cast<Stage>(IntOf(stage) + 1);
    }
    Log("최종 스테이지는 {}로 저장.", NameOf(user.progressStage));
}

BuildingData DataInitializer::InitBuildingData(FacilityKeys key) {
    // -1 is the lowest level that the range check lets a facility keep.
    return {.Level = key == FacilityKeys::MainPlace ? 0 : -1};
}

} // namespace VELMODEV
