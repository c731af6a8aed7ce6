#include <deque>
#include <fstream>
#include <utility>

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/ui/PointerInput.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/Window.h"
#include "tests/support/EngineTest.h"
#include "tests/support/InterfaceTest.h"

// Last: it brings the display server's names.
#include <SDL_syswm.h>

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

/// When the presses, moves and releases of a held pointer came before the frame that is given them.
struct Ages : Component, ui::DragHandler {
    std::vector<std::pair<std::string, float>> seen;

    void OnPointerDown(const ui::Pointer& pointer) override { seen.emplace_back("down", pointer.age); }
    void OnPointerUp(const ui::Pointer& pointer) override { seen.emplace_back("up", pointer.age); }
    void OnBeginDrag(const ui::Pointer& pointer) override { seen.emplace_back("drag", pointer.age); }
};

class DesktopPointer : public InterfaceTest {
protected:
    void OnLaunch() override {
        InterfaceTest::OnLaunch();
        host.emplace(*runtime, platform::Window::Offscreen());
    }

    /// What SDL gives of an event of the display server's that bore `time`, followed by what SDL makes of it.
    void Send(int type, std::uint32_t time, SDL_Event made) {
        SDL_SysWMmsg& message = messages.emplace_back();
        SDL_VERSION(&message.version);
        message.subsystem = SDL_SYSWM_X11;
        message.msg.x11.event.type = type;
        if (type == MotionNotify) {
            message.msg.x11.event.xmotion.time = time;
        } else {
            message.msg.x11.event.xbutton.time = time;
        }
        SDL_Event wm{.syswm = {.type = SDL_SYSWMEVENT, .msg = &message}};
        SDL_PushEvent(&wm);
        SDL_PushEvent(&made);
    }

    std::optional<platform::DesktopHost> host;
    std::deque<SDL_SysWMmsg> messages;
};

// SDL stamps an event as it takes it from the display server, which in a slow window is once a frame: a press and a
// release a tenth of a second apart, both taken after the frame that they came in, bear the same moment, and a drag
// held for a tenth of a second walked for none of it, or for a frame. They keep the moments the server gave them.
TEST_F(DesktopPointer, APressAndItsReleaseTakenTogetherKeepTheMomentsTheyCameAt) {
    Ages& ages = Widget<Ages>(ui::Sized(4000, 4000));
    // The server's clock, far from ours.
    const auto server = [] { return SDL_GetTicks() + 700000; };
    std::optional<std::uint32_t> taught;
    bool sent = false;
    runtime->onDraw.Subscribe([&] {
        if (!taught) {
            // A move taken as it comes, which tells the server's clock from ours.
            taught = server();
            Send(MotionNotify, *taught, {.motion = {.type = SDL_MOUSEMOTION, .x = 2, .y = 8}});
            return;
        }
        if (server() < *taught + 150) return;
        if (std::exchange(sent, true)) return runtime->RequestQuit();
        // Now a press, a move and a release that came over the last 120 ms are all taken at once.
        const std::uint32_t now = server();
        Send(
            ButtonPress, now - 120,
            {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 2, .y = 8}});
        Send(MotionNotify, now - 90, {.motion = {.type = SDL_MOUSEMOTION, .x = 14, .y = 8}});
        Send(
            ButtonRelease, now - 20,
            {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .state = SDL_RELEASED, .x = 14, .y = 8}});
    });
    host->Run();
    ASSERT_EQ(ages.seen.size(), 3);
    EXPECT_EQ(ages.seen[0].first, "down");
    EXPECT_EQ(ages.seen[1].first, "drag");
    EXPECT_EQ(ages.seen[2].first, "up");
    EXPECT_NEAR(ages.seen[0].second - ages.seen[2].second, 0.1f, 0.005f);
    EXPECT_NEAR(ages.seen[1].second - ages.seen[2].second, 0.07f, 0.005f);
    EXPECT_GE(ages.seen[2].second, 0.015f);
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
