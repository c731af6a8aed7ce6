/*
 * Keeps the boot flags and the stage-ready event in per-run state, and starts the first stage load
 * as a task that no caller waits for. LoadFirstStage therefore deals with its own failures. The
 * iOS route asks the store first and reaches the same ChangeScene through its callback, whether
 * the request succeeded or not.
 */
#include "game/core/flow/SceneChanger.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/core/flow/IOSVersionChecker.h"
#include "game/core/flow/ResourceLoadingSceneManager.h"
#include "game/core/save/DataManager.h"

using namespace engine;

namespace VELMODEV {
namespace {

struct Flags {
    bool dataReady = false;
    bool readyChangeScene = false;
    bool readyMove = false;
    Event<> stageReady;
};

Task LoadFirstStage() {
    co_await AcrossScenes();
    const std::string stage = NameOf(DataManager::user().SelectedStage);
    try {
        co_await ResourceLoadingSceneManager::LoadSceneAsync(stage);
    } catch (const std::exception& error) {
        // The boot loader would wait for ever.
        LogCurrentException();
        Runtime::Current().RequestQuit(
            {.exitCode = 1, .message = fmt::format("{} cannot be opened: {}", stage, error.what())});
    }
}

} // namespace

bool& SceneChanger::isDataReady() { return PerRun<Flags>().dataReady; }
bool& SceneChanger::IsReadyChangeScene() { return PerRun<Flags>().readyChangeScene; }
bool& SceneChanger::IsReadyMove() { return PerRun<Flags>().readyMove; }
Event<>& SceneChanger::onStageReady() { return PerRun<Flags>().stageReady; }

// Comes back without waiting for the load to finish; the task goes on by itself.
void SceneChanger::ChangeScene() { LoadFirstStage(); }

Task SceneChanger::WaitIOSVirsionCheck() {
    // CheckVersion is static, so the callback holds no reference to this component.
    co_await IOSVersionChecker::GetJsonStringRoutine(IOSVersionChecker::LookupUrl(), CheckVersion);
}

Routine SceneChanger::WaitIOSVersionCheckRoutine() { co_await WaitIOSVirsionCheck(); }

void SceneChanger::CheckVersion(bool success, const std::string& result) {
    if (IOSVersionChecker::CheckVersion(success, result) == StoreVersion::Same) Log("버전 동일");
    ChangeScene();
}

} // namespace VELMODEV
