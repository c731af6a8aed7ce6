/*
 * Reads the command line, then plays one run of the game and turns its end into an exit code. main
 * fills the options and passes a callback to RunProgram; the callback locks the data folder, opens
 * the window, sets up the runtime and its services, boots the first scene and stays in the host's
 * loop until that returns. An exception on the way becomes a message and a failing exit code.
 */
#include <cstdlib>
#include <random>

#include <fmt/core.h>

#include "engine/render/Bitmap.h"
#include "engine/storage/UserSettings.h"
#include "launcher/CommandLine.h"
#include "launcher/Launcher.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/MixerAudio.h"
#include "platform/desktop/Window.h"

using namespace engine;

namespace {

/// On the terminal, and in a box for whoever started the game from a menu.
int SayFarewell(const std::string& message) {
    fmt::print(stderr, "jubilora: {}\n", message);
    platform::ShowFarewell("Jubilora", message);
    return EXIT_FAILURE;
}

int Play(RunOptions options, Vec2 windowSize) {
    constexpr int kIconSize = 128;
    // Worked out here rather than in main, so that a missing home folder is caught and told to the
    // user like other failures.
    if (options.dataFolder.empty()) options.dataFolder = platform::DefaultDataFolder();
    options.seed = std::random_device()();
    // Taken before the window opens, so a second copy on the same folder ends with a message and
    // no window. Being the first of these locals, it is released last, after the host and the
    // runtime are gone.
    const platform::DataFolderLock lock(options.dataFolder);
    const auto window = platform::Window::Open("Jubilora", windowSize);

    Runtime runtime(options);
    launcher::EchoLog(!options.developerBuild);
    platform::DesktopHost host(runtime, window);
    Provide<AudioDevice>(std::make_shared<platform::MixerAudio>());
    PerRun<UserSettings>().Load(UserSettings::DefaultPath("jubilora"));
    launcher::Boot();
    window->SetIcon(Use<ImageCodec>().Load(options.assetFolder + "/Icon.svg", kIconSize, kIconSize));

    const QuitRequest quit = host.Run();
    // The farewell's own failure code is dropped: the exit code stays the one that the game asked
    // for.
    if (!quit.message.empty()) SayFarewell(quit.message);
    return quit.exitCode;
}

int PlayOrSayWhyNot(const RunOptions& options, Vec2 windowSize) {
    try {
        return Play(options, windowSize);
    } catch (const std::exception& error) {
        return SayFarewell(error.what());
    }
}

} // namespace

int main(int argc, char** argv) {
    RunOptions options = launcher::DefaultOptions();
    Vec2 windowSize{0};

    CLI::App app("Build and run seven theme parks. Drag anywhere to walk.", "jubilora");
    app.add_option("--data-dir", options.dataFolder, "Where saves are kept (default: $XDG_DATA_HOME/jubilora)")
        ->type_name("DIR");
    app.add_option("--assets", options.assetFolder, "Where the game's data is")->type_name("DIR");
    launcher::AddSizeOption(app, windowSize, "The size of the window");
    app.set_version_flag("--version", "Jubilora " + options.appVersion);
    return launcher::RunProgram(app, argc, argv, [&] { return PlayOrSayWhyNot(options, windowSize); });
}
