/*
 * Runs the engine headless for a test: it launches a runtime, steps it by fixed frames and turns
 * unclaimed logged errors into failures. Logging is subscribed per run, so each launch does it
 * again, while the collected lines stay across a Relaunch.
 */
#include "tests/support/EngineTest.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"

using namespace engine;

void EngineTest::SetUp() {
    options.dataFolder = dataFolder.Path();
    // A derived fixture may name its own asset folder before calling this.
    if (options.assetFolder.empty()) options.assetFolder = JUBILORA_ASSET_FOLDER;
    options.generatedFolder = JUBILORA_GENERATED_FOLDER;
    Launch();
}

void EngineTest::TearDown() {
    Quit();
    for (const std::string& error : errors) ADD_FAILURE() << "Logged: " << error;
}

void EngineTest::Launch() {
    runtime = std::make_unique<Runtime>(options);
    // The device and the log subscription come before OnLaunch, which may use the one and have its
    // errors caught by the other.
    Provide<Device>(device);
    PerRun<Logbook>().onLine.Subscribe([this](LogLevel level, const std::string& line) {
        logLines.push_back(line);
        if (level >= LogLevel::Error) errors.push_back(line);
    });
    OnLaunch();
}

void EngineTest::Relaunch() {
    Quit();
    Launch();
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        device->AdvanceCalendar(1 / framesPerSecond);
        runtime->Step(1 / framesPerSecond);
    }
}

void EngineTest::Run(float seconds) { Step(static_cast<int>(std::lround(seconds * framesPerSecond))); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
    // The condition is tested before each step, so one that already holds costs no frame.
    for (long frames = std::lround(limitSeconds * framesPerSecond); frames > 0 && !condition(); --frames) Step();
    return condition();
}

std::vector<std::string> EngineTest::TakeErrors() { return std::exchange(errors, {}); }
