#include <fstream>

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/ui/PointerInput.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/Window.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Witness : public Component {
public:
    explicit Witness(std::vector<std::string>& seen) : seen(seen) {}

private:
    void OnPause(bool paused) override { seen.emplace_back(paused ? "pause" : "resume"); }
    void OnQuit() override { seen.emplace_back("quit"); }

    std::vector<std::string>& seen;
};

class Desktop : public EngineTest {
protected:
    void OnLaunch() override {
        host.emplace(*runtime, platform::Window::Offscreen());
        Node::Create("Witness").Add<Witness>(seen);
    }

    static void Send(SDL_Event event) { SDL_PushEvent(&event); }

    std::optional<platform::DesktopHost> host;
    std::vector<std::string> seen;
};

TEST_F(Desktop, MinimisingPausesAndClosingPausesBeforeItQuits) {
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MAXIMIZED}});
    Send({.type = SDL_QUIT});
    EXPECT_EQ(host->Run().exitCode, 0);
    Quit();
    EXPECT_THAT(seen, ElementsAre("pause", "resume", "pause", "quit"));
}

TEST_F(Desktop, AQuitThatTheGameAsksForSendsNoPause) {
    runtime->onDraw.Subscribe([this] { runtime->RequestQuit({3, "Bye"}); });
    EXPECT_EQ(host->Run().exitCode, 3);
    Quit();
    EXPECT_THAT(seen, ElementsAre("quit"));
}

TEST_F(Desktop, TheMouseIsAFingerMeasuredFromTheBottomLeft) {
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 4, .y = 2}});
    runtime->onDraw.Subscribe([this] { runtime->RequestQuit(); });
    host->Run();
    EXPECT_TRUE(PerRun<ui::PointerInput>().IsHeld());
    EXPECT_EQ(PerRun<ui::PointerInput>().Position(), Vec2(4, Use<Device>().ScreenSize().y - 2));
}

TEST(DataFolderLock, AdmitsOneGameAtATimeAndRefusesWhatIsNoFolder) {
    const platform::TemporaryFolder home;
    const std::string saves = home.Path() + "/new/saves";
    {
        const platform::DataFolderLock first(saves);
        EXPECT_THROW(platform::DataFolderLock{saves}, std::runtime_error);
    }
    EXPECT_NO_THROW(platform::DataFolderLock{saves});

    std::ofstream(home.Path() + "/file") << "text";
    EXPECT_THROW(platform::DataFolderLock{home.Path() + "/file"}, std::runtime_error);
}

} // namespace
