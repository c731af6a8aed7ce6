/*
 * Starts the game when the logo clip raises its event: it sets the frame rate, lifts the flag on
 * which the end of the boot waits, and begins the first stage load.
 */
#include "game/core/flow/Loader.h"

#include "engine/core/Device.h"
#include "engine/core/PerRun.h"
#include "game/core/flow/SceneChanger.h"
#include "game/core/text/LanguageManager.h"

using namespace engine;

namespace VELMODEV::Managers {

void Loader::LogoStart() {
    constexpr int kFramesPerSecond = 60;
    Use<Device>().SetTargetFrameRate(kFramesPerSecond);
    // FinishBoot waits for this flag before it lets the player move.
    SceneChanger::IsReadyMove() = true;
    LanguageManager::SetAppLanguage();
    SceneChanger::ChangeScene();
}

void Loader::OnAnimationEvent(std::string_view name) {
    if (name == "LogoStart") LogoStart();
}

} // namespace VELMODEV::Managers
