/*
 * Declares the Device that a desktop run offers the engine. Screen matters go to a window shared
 * with the host, and phone features have trivial answers.
 */
#pragma once

#include <memory>

#include "engine/core/Device.h"

namespace platform {

class Window;

/// A desktop computer that passes for an Android phone with every permission granted.
class DesktopDevice : public engine::Device {
public:
    explicit DesktopDevice(std::shared_ptr<Window> window) : window(std::move(window)) {}

    // The host reads this for every frame, so a change applies from the frame that makes it.
    int TargetFrameRate() const { return targetFrameRate; }

    std::string SystemName() const override;
    std::string Model() const override;
    std::string Language() const override;
    engine::CalendarTime Now() const override;
    std::unique_ptr<engine::CalendarSleeper> NewSleeper() override;
    engine::Vec2 ScreenSize() const override;
    engine::Vec2 DisplaySize() const override;
    void SetFullScreen(engine::Vec2 resolution) override;
    void SetTargetFrameRate(int framesPerSecond) override;
    void HapticTick() override {}
    bool HasPermission(std::string_view /*permission*/) const override { return true; }
    // There is nothing to ask for, since HasPermission grants any name.
    void RequestPermission(std::string_view /*permission*/) override {}

private:
    bool OpenInBrowser(const std::string& url) override;

    static constexpr int kDefaultFrameRate = 60;

    std::shared_ptr<Window> window;
    // Stays above zero, because the setter replaces anything else with the default; the host
    // divides by it.
    int targetFrameRate = kDefaultFrameRate;
};

} // namespace platform
