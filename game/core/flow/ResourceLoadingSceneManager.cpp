/*
 * Carries the game into a stage, from the boot scene or from another stage. OpenStage loads the
 * sprites, then the pool, then the scene; LoadSceneAsync then holds the player still while the
 * pads wake and the boot or the loading screen comes to its end. At boot the work is tied to the
 * boot loader by SceneChanger's flags: it waits for isDataReady, raises IsReadyChangeScene just
 * before the scene load, and waits for IsReadyMove after it.
 */
#include "game/core/flow/ResourceLoadingSceneManager.h"

#include "engine/async/Wait.h"
#include "engine/core/Device.h"
#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "game/characters/player/Player.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/analytics/FunnelEvent.h"
#include "game/core/flow/SceneChanger.h"
#include "game/core/migration/DataCorrectionManager.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/pool/ResourcesPoolingManager.h"
#include "game/core/save/DataManager.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/ui/hud/UIIndicator.h"
#include "game/ui/map/Loading.h"
#include "services/analytics/device/DeviceInstallationInfo.h"
#include "services/analytics/session/SessionTimeTracker.h"
#include "services/app/appopen/AppOpenAdManager.h"
#include "services/app/user/User.h"
#include "services/sdk/GameStats.h"

using namespace engine;

namespace VELMODEV {
namespace {

void LogProgress(std::string_view step) { Log("<color=#88e0e1>{}</color>", step); }

Task OpenStage(Stage stage, bool atBoot) {
    co_await AcrossScenes();
    if (atBoot) {
        while (!SceneChanger::isDataReady()) co_await NextFrame();
        // Runs only once the save is loaded, and ahead of the stage's sprites, pool and scene, so
        // that those come up on corrected data.
        DataCorrectionManager::Instance().Init();
    }
    co_await ResourcesPoolingManager::Instance().SpriteLoad(stage);
    LogProgress(fmt::format("Init {} SpriteLoad Completed!", NameOf(stage)));
    co_await ObjectPool::Instance().LoadPool();
    LogProgress("Init Object Pooling Completed!");

    if (atBoot) {
        SceneChanger::IsReadyChangeScene() = true;
    } else {
        // Cleared only now, after the waits for sprites and pool, so that loops of the old stage
        // have had time to see it and end. It has to be false before the new scene loads, or that
        // scene's long-running loops would end at once.
        ExtensionMethods::isCancel() = false;
    }
    co_await CurrentScene().Load(NameOf(stage));
    LogProgress(fmt::format("{} Scene Open!", NameOf(stage)));
}

void ReportAppStart() {
    using Tamberlo::DeviceInstallationInfo;
    using Tamberlo::SessionTimeTracker;
    const auto send = [](const char* parameter, const auto& value) {
        FunnelEvent::SendCustomFunnelEvent("appstart", parameter, fmt::format("{}", value));
    };
    Use<Tamberlo::Sdk::GameStats>().SetBuild(Runtime::Current().Options().appVersion);
    send("stagemaxlv", NameOf(DataManager::user().progressStage));
    send("cohort", DeviceInstallationInfo::GetDaysSinceInstallation());
    send("cohort_play", DeviceInstallationInfo::GetActiveDaysCount());
    // The boot loader gives up on services that are slow to start, and the game must go on without them.
    const bool tracked = SessionTimeTracker::IsInitialized();
    // A 0 in these two events can also mean that the tracker was not running.
    send("totalplaytime", tracked ? SessionTimeTracker::GetTotalPlayTimeSeconds() : 0);
    send("session count", tracked ? SessionTimeTracker::GetSessionCount() : 0);
}

Task FinishBoot() {
    using ServiceUser = Tamberlo::Core::User;
    while (!SceneChanger::IsReadyMove()) co_await NextFrame();
    UIIndicator::Instance().eventSystem->SetEnabled(true);
    Guarded(ReportAppStart);

    // The first time through, the flag is only set and saved, and no ad is waited for. Later boots
    // find it set and hold the game until the ad has closed, except in the editor.
    if (!ServiceUser::IsOnOpenAppAds()) {
        ServiceUser::IsOnOpenAppAds(true);
        ServiceUser::Save();
    } else if (!Use<Device>().IsEditor()) {
        co_await Until([] { return !Tamberlo::AppOpenAdManager::Instance().IsShowingAd(); });
    }
}

} // namespace

Task ResourceLoadingSceneManager::LoadSceneAsync(std::string sceneName) {
    co_await AcrossScenes();
    // Has to be read before OpenStage, which replaces the current scene and with it the name
    // compared here.
    const bool atBoot = CurrentScene().Name() == SceneChanger::kBootScene;
    if (const auto stage = EnumNamed<Stage>(sceneName)) {
        co_await OpenStage(*stage, atBoot);
    } else {
        Log("스테이지 오류");
    }

    // The player stays blocked from here until the wait below is over, and so cannot walk between
    // the pads' SceneAwake and their SceneStart.
    Player::Instance().PlayerMove(false);
    TriggerManager::Instance().SceneAwake();
    co_await (atBoot ? FinishBoot() : Loading::ActionStart());
    co_await NextFrame();

    Player::Instance().PlayerMove(true);
    TriggerManager::Instance().SceneStart();
    UIIndicator::Instance().UIMoneyInit();
    // The first parentheses fetch the event and the second raise it. It comes last, so listeners
    // find the pads started, the money shown and the player free to move.
    SceneChanger::onStageReady()();
}

} // namespace VELMODEV
