#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/scene/Scene.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/TemporaryFolder.h"

/// A fresh run on the headless platform, with a data folder of its own. A test fails if it leaves errors in the log
/// that it has not claimed with TakeErrors.
class EngineTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Called at every launch, once the runtime and the device exist: provide services and load scenes here.
    virtual void OnLaunch() {}
    void Launch();
    void Quit() { runtime.reset(); }
    /// Quits and launches again on the same data folder.
    void Relaunch();

    void Step(int frames = 1);
    void Run(float seconds);
    /// Steps until the condition holds; false when it has not after that many seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float limitSeconds = 30);
    /// The error lines so far, which the test thereby accepts.
    std::vector<std::string> TakeErrors();

    platform::TemporaryFolder dataFolder;
    engine::RunOptions options;
    std::shared_ptr<platform::HeadlessDevice> device = std::make_shared<platform::HeadlessDevice>();
    float framesPerSecond = 60;
    /// Every line logged, at any level.
    std::vector<std::string> logLines;
    std::vector<std::string> errors;
    std::unique_ptr<engine::Runtime> runtime;
};
