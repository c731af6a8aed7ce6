#include "launcher/Launcher.h"

#include <filesystem>
#include <stdexcept>

#include "content/Catalogue.h"
#include "engine/scene/Scene.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/SdlImageCodec.h"
#include "platform/desktop/TtfGlyphSource.h"

using namespace engine;

namespace launcher {
namespace {

constexpr const char* kBootScene = "Loader";

void RequireShippedData() {
    const std::filesystem::path folder = Runtime::Current().Options().assetFolder;
    std::error_code unreadable;
    if (!std::filesystem::is_directory(folder / "Pools", unreadable)) {
        throw std::runtime_error("The game's data is not in " + folder.string() + "; name its folder with --assets");
    }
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
    if (!Find<ImageCodec>()) Provide<ImageCodec>(std::make_shared<platform::SdlImageCodec>());
    if (!Find<ui::GlyphSource>()) Provide(platform::MakeTtfGlyphSource());
    content::RegisterContent();
}

void Boot() {
    Wire();
    if (!CurrentScene().IsRegistered(kBootScene)) throw std::logic_error("There is no boot scene");
    CurrentScene().Load(kBootScene);
}

} // namespace launcher
