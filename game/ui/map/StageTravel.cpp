/*
 * Takes the game from one stage to another, and back to the one it left if loading fails. Begin
 * saves the park, stops the waiting ads and popups and keeps the Travel task in per-run state,
 * where IsUnderWay finds it and turns a second request away. Travel draws the curtain, stops the
 * park and has Enter select, save and load the stage. When neither stage loads, it asks the game
 * to quit.
 */
#include "game/ui/map/StageTravel.h"

#include <functional>
#include <vector>

#include <fmt/core.h>

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "game/characters/visitors/VisitorSpawner.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/flow/ResourceLoadingSceneManager.h"
#include "game/core/save/DataManager.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/WorkerManager.h"
#include "game/progression/ads/InterstitialAd.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "game/ui/map/Loading.h"
#include "game/ui/settings/SnsPopUp.h"

using namespace engine;

namespace VELMODEV {

namespace {

struct Journey {
    Task task;
};

/// Starts the steps together and waits until each has ended, however it ended. A failure goes to the log.
Task RunSteps(std::vector<std::function<Task()>> steps) {
    std::vector<Task> started;
    // A step that throws while starting adds no task, so the wait below covers just those that did
    // start, and the other steps still run.
    for (const auto& step : steps) Guarded([&] { started.push_back(step()); });
    for (const Task& task : started) {
        while (task.IsRunning()) co_await NextFrame();
    }
}

void SavePark() {
    const SaveGroup together;
    DataManager::SaveStage_Data();
    DataManager::SaveUser_Data(false);
}

Task DrawCurtain() {
    Loading::SetLoading();
    // ActionStart leaves the bar full and the same curtain is used again; without this reset its
    // filling loop would end at once on the next journey.
    Loading::load()->progressBar->fillAmount = 0;
    co_await Until([] { return Loading::isAnimStart(); });
}

Task StopPark() {
    // The visitors finish stopping, and one more frame passes, before facilities, workers and
    // triggers are stopped side by side.
    co_await RunSteps({[] { return ProductionManager::Instance()._visitorSpawner->VisitorAllStop(); }});
    co_await NextFrame();
    co_await RunSteps({[] { return FacilityManager::Instance().BuildingAllStop(); },
                       [] { return WorkerManager::Instance().WorkerAllStop(); },
                       [] { return TriggerManager::Instance().TriggerAllStop(); }});
}

/// False when the stage fails to load.
TaskOf<bool> Enter(Stage stage) {
    co_await AcrossScenes();
    try {
        // The choice is saved before the scene loads. If the load fails, the save names a stage
        // that did not open until Travel calls Enter again with the origin, which overwrites it.
        DataManager::user().SelectedStage = stage;
        SavePark();
        co_await ResourceLoadingSceneManager::LoadSceneAsync(NameOf(stage));
    } catch (...) {
        LogCurrentException();
        co_return false;
    }
    co_return true;
}

Task Travel(Stage destination) {
    co_await AcrossScenes();
    // Must be read before Enter changes SelectedStage, or the way back would be lost.
    const Stage origin = DataManager::user().SelectedStage;
    // The origin is tried only after the destination fails. When the selected stage is reloaded
    // both are the same, so that stage gets two attempts.
    for (const Stage stage : {destination, origin}) {
        ExtensionMethods::isCancel() = true;
        // A stage can fail late, with the curtain open again, or early, leaving no park to stop.
        if (!Loading::isAnimStart()) co_await DrawCurtain();
        if (ProductionManager::Existing()) co_await StopPark();
        if (co_await Enter(stage)) co_return;
    }
    // With no park to go back to there is nothing left to play.
    Runtime::Current().RequestQuit(
        {.exitCode = 1,
         .message = fmt::format("Neither {} nor {} can be opened", NameOf(destination), NameOf(origin))});
}

} // namespace

void StageTravel::Begin(Stage stage) {
    if (IsUnderWay()) return;
    DataManager::user().OnValueChanged = nullptr;
    SavePark();
    InterstitialAd::Instance().StopInterstitialAdLoop();
    SnsPopUp::Instance().StopPopupWaiting();
    PerRun<Journey>().task = Travel(stage);
}

bool StageTravel::IsUnderWay() { return PerRun<Journey>().task.IsRunning(); }

} // namespace VELMODEV
