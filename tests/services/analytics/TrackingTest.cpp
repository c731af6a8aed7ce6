/*
 * Checks session counting, play time and installation days by moving a simulated calendar and
 * stepping frames. Tests boot the whole shell or call SessionTimeTracker::Initialize alone; either
 * way the second in which tracking starts is counted, so totals run one above the seconds played
 * for each launch. The records are JSON files in the data folder that survive Relaunch, and some
 * tests plant such files before starting or read them afterwards.
 */
#include <filesystem>

#include "services/analytics/device/DeviceInstallationInfo.h"
#include "services/analytics/session/SessionTimeTracker.h"
#include "tests/support/ServicesTest.h"

using namespace engine;
using namespace testing;
using Tamberlo::DeviceInstallationInfo;
using Tamberlo::SessionTimeTracker;

namespace {

constexpr double kMinute = 60;
constexpr double kHour = 3600;

class Tracking : public ServicesTest {
protected:
    /// Whole seconds of the calendar, by which alone the tracker counts, and a frame after each.
    void Play(int seconds) {
        for (int second = 0; second < seconds; ++second) {
            device->AdvanceCalendar(1);
            Step();
        }
    }
};

TEST_F(Tracking, ReadingBeforeTheTrackerRunsIsAnError) {
    EXPECT_THROW(SessionTimeTracker::GetSessionCount(), std::logic_error);
}

// Without a boot this count reads as 0, whereas the session count above throws.
TEST_F(Tracking, AStageThatLoadsBehindTheConsentFormFindsNoActiveDays) {
    EXPECT_EQ(DeviceInstallationInfo::GetActiveDaysCount(), 0);
}

TEST_F(Tracking, APauseCountsNothingAndOnlyALongOneEndsTheSession) {
    BootShell();
    // The frame after pausing lets the pause take hold before the calendar jumps. Play(2) then
    // supplies the seconds that are meant to count.
    const auto stayAway = [this](double seconds) {
        runtime->SetPaused(true);
        Step();
        device->AdvanceCalendar(seconds);
        runtime->SetPaused(false);
        Step();
        Play(2);
    };

    stayAway(4 * kMinute);
    EXPECT_EQ(SessionTimeTracker::GetSessionCount(), 1);
    // One starting second plus 2 from Play; the 240 s away are left out.
    EXPECT_EQ(SessionTimeTracker::GetElapsedTimeSeconds(), 3);

    stayAway(6 * kMinute);
    EXPECT_EQ(SessionTimeTracker::GetSessionCount(), 2);
    EXPECT_EQ(SessionTimeTracker::GetElapsedTimeSeconds(), 2);
    // 3 s of the first session and 2 of the second, which starts at zero without the extra second
    // that a launch adds.
    EXPECT_EQ(SessionTimeTracker::GetTotalPlayTimeSeconds(), 5);
}

TEST_F(Tracking, MidnightRestartsTodayAndOnlyALaunchOnANewDayRestartsTheCount) {
    // The calendar starts at noon, so this leaves 5.5 s to midnight, which falls within the boots
    // and Play(8).
    device->AdvanceCalendar(12 * kHour - 5.5);
    BootShell();
    Relaunch();
    BootShell();
    Play(8);
    EXPECT_EQ(SessionTimeTracker::GetSessionCount(), 2);
    // One second for each of the two launches and 8 from Play.
    EXPECT_EQ(SessionTimeTracker::GetTotalPlayTimeSeconds(), 10);
    // How many seconds fall after midnight depends on how long the boots take, so both 3 and 4
    // pass.
    EXPECT_NEAR(SessionTimeTracker::GetTodayPlayTimeSeconds(), 3.5, 0.5);
    EXPECT_EQ(DeviceInstallationInfo::GetDaysSinceInstallation(), 1);
    // Crossing midnight while running makes the installation a day old but adds no active day;
    // that takes a launch on a later date.
    EXPECT_EQ(DeviceInstallationInfo::GetActiveDaysCount(), 0);

    Quit();
    device->AdvanceCalendar(48 * kHour);
    Launch();
    BootShell();
    // This launch falls on another date, so the session count starts again, while the total goes
    // on from 10 to 11.
    EXPECT_EQ(SessionTimeTracker::GetSessionCount(), 1);
    EXPECT_EQ(SessionTimeTracker::GetTodayPlayTimeSeconds(), 1);
    EXPECT_EQ(SessionTimeTracker::GetTotalPlayTimeSeconds(), 11);
    EXPECT_EQ(DeviceInstallationInfo::GetDaysSinceInstallation(), 3);
    EXPECT_EQ(DeviceInstallationInfo::GetActiveDaysCount(), 1);
}

TEST_F(Tracking, EverySecondOfTheClockCountsHoweverLongTheFramesTake) {
    framesPerSecond = 5;
    SessionTimeTracker::Initialize();
    // 100 frames at 5 a second are 20 s, and the starting second makes 21.
    Step(100);
    EXPECT_EQ(SessionTimeTracker::GetTotalPlayTimeSeconds(), 21);

    // One frame that takes three seconds.
    for (int second = 0; second < 3; ++second) device->AdvanceCalendar(1);
    // Read before a frame runs: the 3 s are counted as the calendar moves, 21 + 3, while the file
    // is looked at after the step.
    EXPECT_EQ(SessionTimeTracker::GetElapsedTimeSeconds(), 24);
    Step();
    EXPECT_EQ(ParseJson(Files().Read("session_data.json").value()).at("elapsedTime"), "00:00:24");

    SessionTimeTracker::Quit();
    device->AdvanceCalendar(5);
    EXPECT_EQ(SessionTimeTracker::GetElapsedTimeSeconds(), 24);
}

TEST_F(Tracking, ASpanThatDoesNotParseCountsAsZeroWhileTheOthersGoOn) {
    // The date is the calendar's own day, so today's time is not reset by a change of day: it
    // restarts because 25 hours is no valid span. The total of 1 day 23:59:59 takes the starting
    // second and carries over to 2 days.
    Files().Write("session_data.json", R"({"totalPlayTime": "1.23:59:59", "todayPlayTime": "25:00:00",
                                           "currentDate": "2025-06-01", "userTotalPlayTime": "soon"})");
    SessionTimeTracker::Initialize();
    SessionTimeTracker::Quit();
    Run(3);

    const Json file = ParseJson(Files().Read("session_data.json").value());
    EXPECT_EQ(file.at("totalPlayTime"), "2.00:00:00");
    EXPECT_EQ(file.at("todayPlayTime"), "00:00:01");
    EXPECT_EQ(file.at("userTotalPlayTime"), "00:00:01");
    // Quit fixed the end at noon; the 3 s run afterwards do not move it.
    EXPECT_EQ(file.at("lastSessionEndTime"), "2025-06-01T12:00:00.0000000+00:00");
}

/// Writes half of what it is given, and fails.
class FullDisk : public Disk {
    void Write(const std::string& path, std::string_view content, Durability durability) override {
        Disk::Write(path, content.substr(0, content.size() / 2), durability);
        throw std::runtime_error("The disk is full");
    }
};

TEST_F(Tracking, AWriteCutShortLeavesTheLastWholeRecordAndCountingGoesOn) {
    SessionTimeTracker::Initialize();
    // Swapped in after Initialize, so that the first record, with a total of 1, is written whole.
    Provide<Disk>(std::make_shared<FullDisk>());
    Play(2);
    EXPECT_EQ(SessionTimeTracker::GetTotalPlayTimeSeconds(), 3);
    // One line for three failed seconds.
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to save session data: The disk is full"));

    Relaunch();
    SessionTimeTracker::Initialize();
    EXPECT_EQ(SessionTimeTracker::GetSessionCount(), 2);
    // The saved 1 plus this launch's second; the 2 s counted while the disk was full existed in
    // memory alone.
    EXPECT_EQ(SessionTimeTracker::GetTotalPlayTimeSeconds(), 2);
}

TEST_F(Tracking, UnreadableFilesAreKeptAsideAndStartedAfresh) {
    for (const char* name : {"session_data.json", "device_info.json"}) Files().Write(name, "{damaged");
    // Valid JSON with a bad date, unlike the two broken files above, so both ways of being
    // unreadable are covered.
    Files().Write("device_installation_info.json", R"({"installationDate": "damaged"})");
    BootShell();

    EXPECT_THAT(TakeErrors(),
                IsSupersetOf({StartsWith("Failed to load device info: device_info.json: "),
                              StartsWith("Failed to load device installation info: device_installation_info.json: ")}));
    EXPECT_EQ(DeviceInstallationInfo::GetDaysSinceInstallation(), 0);
    // Searches by content, so the names given to the kept copies do not matter. The event file is
    // left out because logged errors may quote the same text.
    EXPECT_EQ(std::ranges::count_if(std::filesystem::directory_iterator(dataFolder.Path()),
                                    [](const auto& file) {
                                        return file.path().filename() != platform::kEventFileName &&
                                               ReadFile(file.path()).value_or("").find("damaged") != std::string::npos;
                                    }),
              3);
}

TEST_F(Tracking, TheFirstChannelAndTheFirstCampaignAreKept) {
    BootShell();
    DeviceInstallationInfo::SetUserAcquisitionChannel("network", "summer");
    DeviceInstallationInfo::SetUserAcquisitionChannel("other", "winter");
    Relaunch();

    // Neither call replaces the channel present after the boot, while the campaign is still open
    // and takes the first value. Reading after Relaunch shows that both were stored.
    EXPECT_EQ(DeviceInstallationInfo::UserAcquisitionChannel(), "Unattributed");
    EXPECT_EQ(DeviceInstallationInfo::UserAcquisitionCampaign(), "summer");
}

} // namespace
