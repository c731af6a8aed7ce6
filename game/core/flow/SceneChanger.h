#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace VELMODEV {

/// Starts the first stage load, and holds the flags by which it and the boot loader wait for each other. They turn true
/// in the order given here, and never back.
class SceneChanger : public engine::Component {
public:
    static constexpr const char* kBootScene = "Loader";

    /// The tables and saves are loaded.
    static bool& isDataReady();
    /// So are the first stage's sprites and the pool.
    static bool& IsReadyChangeScene();
    /// The boot loader's bar has run out.
    static bool& IsReadyMove();
    /// Raised in the first playable frame of every stage.
    static engine::Event<>& onStageReady();

    /// Starts loading the selected stage. If that fails, the run ends with a message.
    static void ChangeScene();

    /// For iOS: asks the store for its version, then goes on as CheckVersion.
    engine::Task WaitIOSVirsionCheck();
    engine::Routine WaitIOSVersionCheckRoutine();
    /// Logs how the store's answer compares with this version, then starts the stage load whatever it says.
    static void CheckVersion(bool success, const std::string& result);
};

} // namespace VELMODEV
