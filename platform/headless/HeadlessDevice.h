#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Device.h"

namespace platform {

/// A phone that is not there. It remembers what it was asked, and its calendar moves only when told to.
///
/// A thread that sleeps on the calendar wakes when it is moved on far enough, and the move returns once every thread
/// that it woke is asleep again, so a test sees what they did. A sleeper's thread counts as awake from the sleeper's
/// making to its first sleep, and from each waking to the next sleep or the sleeper's end.
class HeadlessDevice : public engine::Device {
public:
    engine::OperatingSystem system = engine::OperatingSystem::Android;
    bool isEditor = false;
    std::string language = "en";
    engine::Vec2 screenSize{540, 960};
    /// Pixels lost to a notch at the top.
    float notchHeight = 0;
    /// Starts at noon on 1 June 2025.
    std::atomic<std::int64_t> utcMicroseconds = 1'748'779'200'000'000;

    int targetFrameRate = 0;
    int hapticTicks = 0;
    std::set<std::string, std::less<>> permissions;
    /// Whether a browser takes the addresses that it is handed.
    bool hasBrowser = true;
    std::vector<std::string> openedUrls;

    void AdvanceCalendar(double seconds);

    engine::OperatingSystem System() const override { return system; }
    bool IsEditor() const override { return isEditor; }
    std::string SystemName() const override { return "Headless"; }
    std::string Model() const override { return "Headless"; }
    std::string Language() const override { return language; }
    engine::CalendarTime Now() const override { return {.utcMilliseconds = utcMicroseconds / 1000}; }
    std::unique_ptr<engine::CalendarSleeper> NewSleeper() override;
    engine::Vec2 ScreenSize() const override { return screenSize; }
    engine::Rect SafeArea() const override { return {{0, 0}, {screenSize.x, screenSize.y - notchHeight}}; }
    void SetFullScreen(engine::Vec2 resolution) override { screenSize = resolution; }
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    void HapticTick() override { ++hapticTicks; }
    bool HasPermission(std::string_view permission) const override { return permissions.contains(permission); }
    void RequestPermission(std::string_view permission) override { permissions.emplace(permission); }

private:
    class Sleeper;

    bool IsEveryoneAsleep() const;

    std::mutex sleepers;
    std::condition_variable_any calendarMoved;
    /// When each sleeping thread is due.
    std::multiset<std::int64_t> wakeTimes;
    /// Sleepers whose threads are not asleep.
    int awake = 0;

    /// Keeps the address, as though a browser had it, when there is one.
    bool OpenInBrowser(const std::string& url) override;
};

} // namespace platform
