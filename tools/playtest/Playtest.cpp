/*
 * Runs a whole playtest: it sets up a runtime on a headless device, boots the game and goes frame
 * by frame until the goal, the limit of time or a quit ends the loop. In each pass the player acts
 * first, then RunFrame steps the game, draws it if asked to and files the timings. On every tenth
 * frame the walkers and the observer look, and the goal is tested. One Report is filled along the
 * way and completed after the loop with the hash and the totals.
 */
#include "tools/playtest/Playtest.h"

#include <algorithm>
#include <chrono>

#include <fmt/core.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/StepParts.h"
#include "engine/render/Capture.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Rehearsal.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "launcher/CommandLine.h"
#include "launcher/Launcher.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/Graphics.h"
#include "platform/headless/HeadlessDevice.h"
#include "tools/playtest/Goal.h"
#include "tools/playtest/Monkey.h"
#include "tools/playtest/Observer.h"
#include "tools/playtest/Overview.h"
#include "tools/playtest/Sights.h"
#include "tools/playtest/StuckWalkers.h"
#include "tools/playtest/bot/Bot.h"

using namespace engine;

namespace playtest {
namespace {

// Measures the time the machine really takes, from its construction on. The clock is a steady one,
// so setting the system's time does not disturb it.
class Stopwatch {
public:
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(WallClock::now() - start).count(); }

private:
    using WallClock = std::chrono::steady_clock;

    WallClock::time_point start = WallClock::now();
};

// An unknown name throws. Play calls this after the boot, so such a plan fails only once the game
// is up.
std::unique_ptr<PlaytestPlayer> MakePlayer(const Plan& plan, const Goal& goal) {
    if (plan.player == "bot") return std::make_unique<Bot>(plan.run.seed, goal.LastStage());
    if (plan.player == "monkey") return std::make_unique<Monkey>(plan.run.seed);
    if (plan.player == "idle") return std::make_unique<Idler>();
    throw std::invalid_argument("There is no player called " + plan.player);
}

/// Draws the frame just shown once more, with no shadows and no smooth edges, and weighs one against the other.
void WeighTheLook(double lookMilliseconds, Report& report) {
    Renderer& renderer = PerRun<Renderer>();
    renderer.plain = true;
    const Stopwatch floor;
    Guarded([&renderer] { Use<GraphicsDevice>().Present(renderer.DrawFrame(0)); });
    report.floors.Add(floor.Milliseconds());
    // The flag lives in the run's renderer: left on, it would make the following frames plain as
    // well.
    renderer.plain = false;
    // Looks and floors get one entry each per call, which keeps their medians comparable.
    report.looks.Add(lookMilliseconds);
}

/// A part of a step that is told when the step is.
constexpr double kPartOfNoteMilliseconds = 0.5;

/// Counts a frame in play; one that a player would feel as a hitch is logged with what took its time.
void NoteTheFrame(double frameMilliseconds, double drawMilliseconds, Report& report) {
    constexpr double kHitchMilliseconds = 50;
    // A step that leaves no room in a frame of 60 a second for the drawing is told with its parts.
    constexpr double kLongStepMilliseconds = 16;
    report.frames.Add(frameMilliseconds);
    // Whatever was not drawing counts as the step: a frame of 52 ms with 30 ms of drawing has a
    // step of 22 ms, and is both printed as a long step and logged as a hitch.
    const double stepMilliseconds = frameMilliseconds - drawMilliseconds;
    if (stepMilliseconds > kLongStepMilliseconds) {
        fmt::print("{:7.1f} s  a step took {:.1f} ms: {}\n", RealTime(), stepMilliseconds,
                   PerRun<StepParts>().Describe(kPartOfNoteMilliseconds, false));
    }
    // Only a record or a hitch is worth describing. A first frame of 20 ms becomes the maximum
    // without a log line; one of 60 ms after one of 70 ms is logged and leaves the maximum alone.
    if (frameMilliseconds <= report.frameMillisecondsMax && frameMilliseconds <= kHitchMilliseconds) return;
    const std::string at =
        fmt::format("{:.1f} s, step {:.1f} ms ({}), drawing {:.1f} ms ({}), {}", RealTime(), stepMilliseconds,
                    PerRun<StepParts>().Describe(kPartOfNoteMilliseconds, false), drawMilliseconds,
                    PerRun<StepParts>().Describe(kPartOfNoteMilliseconds, true), DescribeScreen());
    if (frameMilliseconds > kHitchMilliseconds) LogNotice("A frame took {:.1f} ms at {}", frameMilliseconds, at);
    if (frameMilliseconds > report.frameMillisecondsMax) {
        report.frameMillisecondsMax = frameMilliseconds;
        report.frameMaxAt = at;
    }
}

void RunFrame(const Plan& plan, Report& report) {
    // Often enough for the percentiles, seldom enough to leave the run's pace alone.
    constexpr std::int64_t kFramesBetweenFloors = 5;
    // Both are read before the step, which may change the scene: the frame is judged by the state
    // it began in, and the copied name shows afterwards whether another scene has come.
    const bool playing = InPark();
    const std::string scene = CurrentScene().Root().name;
    const Stopwatch frame;
    Runtime::Current().Step(1 / plan.framesPerSecond);
    const double stepMilliseconds = frame.Milliseconds();
    report.steps.Add(stepMilliseconds);
    if (playing && stepMilliseconds > report.stepMillisecondsMax) {
        report.stepMillisecondsMax = stepMilliseconds;
        report.stepMaxAt =
            fmt::format("{:.1f} s, {}", RealTime(), PerRun<StepParts>().Describe(kPartOfNoteMilliseconds, false));
    }
    // Asked before the drawing, so that a frame that begins in the rehearsal belongs to it even if
    // the rehearsal ends there.
    const bool rehearsing = plan.render && !PerRun<Rehearsal>().IsOver();
    const Stopwatch drawing;
    if (plan.render) DrawAndPresent();
    const double drawMilliseconds = drawing.Milliseconds();
    // The empty name is excluded so that the first scene to appear is not taken for a change of
    // stage.
    if (!scene.empty() && scene != CurrentScene().Root().name) report.loads.Add(frame.Milliseconds());
    if (!plan.render) return;

    if (playing) NoteTheFrame(frame.Milliseconds(), drawMilliseconds, report);
    if (const int calls = PerRun<Renderer>().Counts().drawCalls; calls > report.drawCallsMax) {
        report.drawCallsMax = calls;
        report.drawCallsMaxAt = fmt::format("{:.1f} s, {}", RealTime(), DescribeScreen());
    }
    report.trianglesMax = std::max(report.trianglesMax, PerRun<Renderer>().Counts().triangles);
    const DeviceHoldings held = Use<GraphicsDevice>().Holdings();
    report.deviceBytesMax = std::max(report.deviceBytesMax, held.pictureBytes + held.targetBytes + held.meshBytes);
    // Comes last, so that the second drawing enters neither this frame's time nor the counts read
    // above.
    if (playing && !rehearsing && FrameCount() % kFramesBetweenFloors == 0) WeighTheLook(drawMilliseconds, report);
}

void SaveLastPictures(const Plan& plan) {
    if (!plan.shotFile.empty()) SaveScreenshot(plan.shotFile);
    if (!plan.overviewFile.empty()) Use<ImageCodec>().SavePng(CaptureOverview(), plan.overviewFile);
}

} // namespace

Report Play(const Plan& plan) {
    constexpr int kFramesBetweenLooks = 10;
    // With a goal and no limit of time, this long without a paid pad means that it will never be reached.
    constexpr double kHopelessSeconds = 900;
    const Goal goal(plan.until);
    const Stopwatch wall;
    // Locals are destroyed in reverse order, so the folder stays locked until the runtime is gone.
    const platform::DataFolderLock lock(plan.run.dataFolder);
    Runtime runtime(plan.run);
    launcher::EchoLog(true);
    const auto device = std::make_shared<platform::HeadlessDevice>();
    device->screenSize = plan.size;
    Provide<Device>(device);
    // The joined paths are non-empty if any one is set: a picture needs graphics even when the
    // frames are not drawn.
    if (plan.render || !(plan.shotFile + plan.shotFolder + plan.overviewFile).empty())
        platform::ProvideOffscreenGraphics();
    launcher::Boot();

    Report report;
    StuckWalkers walkers;
    Observer observer(report, plan.shotFolder);
    const std::unique_ptr<PlaytestPlayer> player = MakePlayer(plan, goal);
    // A given limit replaces the test for hopelessness: with 3600 seconds set, a run goes on even
    // after 900 without a payment.
    const auto timeIsUp = [&] {
        return plan.seconds ? RealTime() >= *plan.seconds : observer.SecondsWithoutProgress() > kHopelessSeconds;
    };
    while (!report.reached && !timeIsUp() && !runtime.QuitRequested()) {
        // The player, the calendar and the step all get the same fixed length, 1/60 s by default,
        // however long the frame takes to compute.
        player->Act(1 / plan.framesPerSecond);
        device->AdvanceCalendar(1 / plan.framesPerSecond);
        RunFrame(plan, report);
        // Zero stands for not yet measured. The time includes the boot.
        if (report.firstFrameMilliseconds == 0) report.firstFrameMilliseconds = wall.Milliseconds();
        // At 60 frames a second this makes six looks a second. Below 10 it would be fewer than the
        // one a second that StuckWalkers asks for.
        if (FrameCount() % kFramesBetweenLooks != 0) continue;
        walkers.Look();
        observer.Look();
        report.reached = InPark() && goal.IsReached();
    }

    // Taken before the pictures, so that nothing done for them can enter the digest.
    report.stateHash = HashOfRun();
    Guarded([&plan] { SaveLastPictures(plan); });
    // A run that ended by its goal or its time is paused here; one that quit by itself is not, and
    // is an error only with a nonzero exit code. This precedes the reading of errorCount, so that
    // an error logged here is not left out.
    if (const auto& quit = runtime.QuitRequested(); !quit) {
        runtime.SetPaused(true);
    } else if (quit->exitCode != 0) {
        LogError("The game gave up: {}", quit->message);
    }
    report.gameSeconds = RealTime();
    report.wallSeconds = wall.Milliseconds() / 1000;
    report.errors = PerRun<Logbook>().errorCount;
    // Added, not assigned: the observer has already counted the player's freezes in it.
    report.stuck += walkers.Count();
    return report;
}

} // namespace playtest
