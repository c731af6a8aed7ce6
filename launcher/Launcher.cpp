/*
 * Puts the game together and starts its first scene. Wire checks the data folder, provides the
 * platform's services, connects the service layer to the game and registers the content; Boot then
 * starts the task that loads the boot scene. Wire reads the options of the current Runtime, so
 * that must exist beforehand.
 */
#include "launcher/Launcher.h"

#include <filesystem>
#include <stdexcept>

#include "content/Catalogue.h"
#include "engine/scene/Scene.h"
#include "game/characters/player/Player.h"
#include "game/core/flow/SceneChanger.h"
#include "platform/desktop/CurlHttpClient.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/SdlImageCodec.h"
#include "platform/desktop/TtfGlyphSource.h"
#include "platform/standins/StandIns.h"
#include "services/app/ads/AdsHelper.h"
#include "services/app/notifications/LocalPushMsg.h"
#include "services/app/shell/Loader.h"

using namespace engine;

namespace launcher {
namespace {

using VELMODEV::SceneChanger;

void RequireShippedData() {
    const std::filesystem::path folder = Runtime::Current().Options().assetFolder;
    std::error_code unreadable;
    // With an error code passed in, an unreadable path counts as no folder instead of throwing its
    // own error, so both cases end in the message that names --assets.
    if (!std::filesystem::is_directory(folder / "Pools", unreadable)) {
        throw std::runtime_error("The game's data is not in " + folder.string() + "; name its folder with --assets");
    }
}

/// The two places where the service layer calls the game.
void ConnectServicesToGame() {
    Tamberlo::Core::Loader::Game() = {.changeScene = SceneChanger::ChangeScene,
                                      .isReadyChangeScene = SceneChanger::IsReadyChangeScene,
                                      .setReadyMove = [] { SceneChanger::IsReadyMove() = true; }};
    Tamberlo::AdsHelper::Interstitial::ReleasePlayer() = [] {
        // Without an existing player the callback does nothing.
        if (const auto player = VELMODEV::Player::Existing()) player->PlayerMove(true);
    };
}

Task LoadBootScene() {
    co_await AcrossScenes();
    co_await CurrentScene().Load(SceneChanger::kBootScene);
    // Runs only once the awaited load of the boot scene has finished.
    Tamberlo::Core::LocalPushMsg::RegistMobileNotifications();
}

} // namespace

RunOptions DefaultOptions() {
    return {.assetFolder = platform::DefaultAssetFolder(),
            .generatedFolder = platform::GeneratedAssetFolder(),
            .appVersion = JUBILORA_VERSION,
            .developerBuild = JUBILORA_DEVELOPER};
}

void Wire() {
    RequireShippedData();
    // This default and the two below apply only where none is provided yet, so a caller can put in
    // its own before calling Wire.
    if (!Find<ImageCodec>()) Provide<ImageCodec>(std::make_shared<platform::SdlImageCodec>());
    if (!Find<ui::GlyphSource>()) Provide(platform::MakeTtfGlyphSource());
    if (!Find<HttpClient>()) Provide<HttpClient>(std::make_shared<platform::CurlHttpClient>());
    platform::ProvideStandIns();
    ConnectServicesToGame();
    content::RegisterContent();
}

void Boot() {
    // Must come first: if the data is missing, this throws and no scene load is started.
    Wire();
    LoadBootScene();
}

} // namespace launcher
