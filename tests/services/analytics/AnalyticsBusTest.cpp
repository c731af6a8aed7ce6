/*
 * Sends events through AnalyticsSender and compares the recorded lines, each made of a service's
 * name, the event's name and its parameters as JSON. One call can fan out to several services,
 * each with its own wording, so most tests spell out the full expected list in order. Relaunches
 * show which counts and flags outlive a launch. The last two tests record events directly, to
 * check how the event file is trimmed.
 */
#include <filesystem>

#include "services/analytics/bus/AnalyticsSender.h"
#include "services/app/user/User.h"
#include "tests/support/ServicesTest.h"

using namespace engine;
using namespace testing;
using namespace Tamberlo::Core;
using namespace Tamberlo::Core::AnalyticsV2;

namespace {

class AnalyticsBus : public ServicesTest {
protected:
    // The flag is raised by hand so that MobileAnalytics receives events. Forgetting comes last,
    // which keeps whatever initialising recorded out of the expected lists.
    static void Open() {
        AnalyticsSender::Init();
        App::IsInitedMobileAnalytics() = true;
        ForgetEvents();
    }
};

// Four launches share the same saved data, two before the update and two after it. That gives NEW,
// NEW, OLD, OLD, while first_open appears only once.
TEST_F(AnalyticsBus, FirstOpenGoesOutOnceAndAnUpdateMakesTheUserOld) {
    options.developerBuild = true;
    Relaunch();
    AnalyticsSender::Init();
    Relaunch();
    AnalyticsSender::Init();
    options.appVersion = "1.1.0";
    for (int launch = 0; launch < 2; ++launch) {
        Relaunch();
        AnalyticsSender::Init();
    }

    EXPECT_THAT(Events("Attribution"), ElementsAre("Attribution first_open"));
    EXPECT_THAT(logLines, Contains(AllOf(HasSubstr("SendFirstOpenEvent"), HasSubstr("token: first_open"))));
    EXPECT_THAT(Events("dimension"),
                ElementsAre(HasSubstr("NEW"), HasSubstr("NEW"), HasSubstr("OLD"), HasSubstr("OLD")));
}

TEST_F(AnalyticsBus, CustomEventsCarryUserPropertiesAndSkipMobileAnalyticsUntilItIsReady) {
    AnalyticsSender::CustomEvent().Send("early");
    EXPECT_THAT(Events("early"), ElementsAre("RemoteAnalytics early"));

    Open();
    AnalyticsSender::AddUserProperty("tier", "gold");
    AnalyticsSender::AddUserProperty("age", std::int64_t{3});
    // MobileAnalytics leaves out the empty parameter, keeps numbers as numbers and puts the user
    // properties last, in the order they were added. RemoteAnalytics turns every value into text,
    // keeps the empty one and puts the user properties first, with age ahead of tier.
    AnalyticsSender::CustomEvent().Send("pick", {{"empty", ""}, {"ride", "wheel"}}, {{"count", 2}}, {{"share", 0.5}});
    EXPECT_THAT(
        Events(),
        ElementsAre(
            R"(MobileAnalytics pick {"ride":"wheel","count":2,"share":0.5,"tier":"gold","age":3})",
            R"(RemoteAnalytics pick {"age":"3","tier":"gold","empty":"","ride":"wheel","count":"2","share":"0.5"})"));
}

// The same step has different names: showing an interstitial is "complete" to MobileAnalytics, and
// completing a rewarded video is "click". The is_first value is kept apart for each kind of ad, so
// it goes 1, 0 for the interstitial and starts at 1 again for the rewarded video.
TEST_F(AnalyticsBus, AShowReachesEachServiceInItsOwnWordsAndOrder) {
    Open();
    AnalyticsSender::AdsInterstitialEvent().Show("ad_idle");
    AnalyticsSender::AdsInterstitialEvent().Prompt("ad_idle");
    AnalyticsSender::AdsRewardedVideoEvent().Complete("RVItem");

    EXPECT_THAT(
        Events(),
        ElementsAre(
            R"(GameStats ad {"action":"Show","type":"Interstitial","platform":"mediation","placement":"ad_idle"})",
            R"(MobileAnalytics ad_interstitial {"action":"complete","placement":"ad_idle","is_first":1})",
            "Attribution ad_impression_1", R"(RemoteAnalytics track_ad {"type":"Interstitial","placement":"ad_idle"})",
            R"(RemoteAnalytics ad_is {"action":"Show","placement":"ad_idle"})",
            R"(MobileAnalytics ad_interstitial {"action":"prompt","placement":"ad_idle","is_first":0})",
            R"(RemoteAnalytics ad_is {"action":"Prompt","placement":"ad_idle"})",
            R"(MobileAnalytics ad_rewarded {"action":"click","placement":"RVItem","is_first":1})",
            R"(GameStats ad {"action":"RewardReceived","type":"RewardedVideo","platform":"mediation","placement":"RVItem"})",
            R"(RemoteAnalytics track_ad {"type":"Reward","placement":"RVItem"})",
            R"(RemoteAnalytics ad_rv {"action":"Complete","placement":"RVItem"})"));
}

TEST_F(AnalyticsBus, FailuresAndRevenueKeepTheirDetails) {
    Open();
    // Code 509 reaches GameStats as the word NoFill, while the other two services get the number
    // as text.
    AnalyticsSender::AdsBannerEvent().FailedToLoad("top", EErrorFromType::MediationSdk, 509, "none");
    // The braces hold, in order, network, unit, placement, network placement and revenue, as the
    // last expected line shows.
    AnalyticsSender::AdsBannerEvent().RevenuePaid("unit", {"net", "unit", "top", "slot", 0.25});

    EXPECT_THAT(
        Events(),
        ElementsAre(
            HasSubstr(
                R"("action":"FailedShow","type":"Banner","platform":"mediation","placement":"top","error":"NoFill")"),
            R"(MobileAnalytics ad_banner {"action":"fail_load","placement":"top","fail_platform":"MediationSdk","fail_code":"509"})",
            EndsWith(R"("placement":"top","error_type":"MediationSdk","error_code":"509","error_str":"none"})"),
            EndsWith(
                R"("ad_source":"net","ad_unit_name":"unit","ad_format":"slot","currency":"USD","value":0.25,"revenue":0.25})"),
            StartsWith(R"(Attribution ad_revenue {"source":"mediation_sdk","revenue":0.25,"currency":"USD")"),
            EndsWith(
                R"("unit_id":"unit","placement":"top","network_name":"net","network_placement":"slot","revenue":"0.25"})")));
}

// Shows a, c and d count and banner b does not, so the show after the relaunch is the third. The
// first two come before Open, which forgets their events but not the saved counts.
TEST_F(AnalyticsBus, ImpressionMilestonesCountFullScreenAdsAcrossLaunches) {
    AnalyticsSender::AdsRewardedVideoEvent().Show("a");
    AnalyticsSender::AdsBannerEvent().Show("b");
    AnalyticsSender::AdsInterstitialEvent().Show("c");
    Relaunch();
    Open();
    AnalyticsSender::AdsRewardedVideoEvent().Show("d");

    EXPECT_THAT(Events("Attribution"), ElementsAre("Attribution ad_impression_3"));
    EXPECT_EQ(User::RvImpressionCount(), 2);
    EXPECT_EQ(User::IsImpressionCount(), 1);
}

TEST_F(AnalyticsBus, StagesAreNamedForEachServiceAndOnlyTheFirstFewJoinTheFunnel) {
    Open();
    AnalyticsSender::StageEvent().StartStage(1);
    // Moving the calendar on by 12 between start and completion is what yields the timespent of
    // 12.0.
    device->AdvanceCalendar(12);
    AnalyticsSender::StageEvent().CompleteStage(1, 70);
    AnalyticsSender::StageEvent().StartStage({"land", 2, "ride", 3, "night"});
    AnalyticsSender::StageEvent().CompleteStage({"land", 2, "ride", 3}, 5);
    // Stage 6 still gets its level_end but no Tutorial line, so it lies beyond the funnel.
    AnalyticsSender::StageEvent().CompleteStage(6, 0);

    EXPECT_THAT(
        Events("Tutorial:"),
        ElementsAre("GameStats Tutorial:FirstOpen:Start", "GameStats Tutorial:Level001:End",
                    "GameStats Tutorial:World002_Level003_night:Start", "GameStats Tutorial:land002_ride003:End"));
    EXPECT_THAT(Events("MobileAnalytics level_end"),
                ElementsAre(EndsWith(R"({"success":1,"fail":0,"stage_id":"stage_001","timespent":12.0})"),
                            EndsWith(R"("world_id":"land_002","stage_id":"ride_003"})"), EndsWith(R"("stage_006"})")));
    // Numbers are padded to three digits in stage names, as in land_002, but not in the
    // progression event, which has land_2.
    EXPECT_THAT(Events("GameStats progression"), Contains(HasSubstr(R"(["land_2","ride_3","night"])")));
    EXPECT_THAT(Events("Attribution"), ElementsAre("Attribution level_1_start", "Attribution level_1_end"));
}

TEST_F(AnalyticsBus, DesignResourceNativeAndNotificationEventsReachTheirServices) {
    Open();
    AnalyticsSender::DesignEvent().SendEvent("tap");
    // GameStats gets the categories and the name joined with colons, while RemoteAnalytics gets
    // them as separate fields. Its call_cnt goes from 0 to 1 over the two design events.
    AnalyticsSender::DesignEvent().SendEvent("shop", "hats", "tap", 1.5f);
    AnalyticsSender::ResourceEvent().Sink("coin", 4, "shop", "hat");
    AnalyticsSender::NativeAdEvent().Show("feed");
    AnalyticsSender::MobileNotificationEvent().Send("open", "noon");

    EXPECT_THAT(
        Events(),
        ElementsAre(
            "GameStats tap", R"(RemoteAnalytics tap {"call_cnt":"0","event_name":"tap"})",
            R"(GameStats shop:hats:tap {"value":1.5})",
            EndsWith(
                R"("call_cnt":"1","event_name":"tap","event_value":"1.5","category_main":"shop","category_sub_1":"hats"})"),
            StartsWith(R"(GameStats resource {"flow":"Sink")"), StartsWith("MobileAnalytics spend_virtual_currency"),
            StartsWith("RemoteAnalytics Sink"), "GameStats NativeAd:Show:feed", StartsWith("MobileAnalytics ad_native"),
            R"(MobileAnalytics notification {"action":"open","placement":"noon"})"));
}

TEST_F(AnalyticsBus, WithoutItsAssetsOnlyWhatNeedsThemIsLost) {
    // Pointing the asset folder at the data folder makes loading the settings fail, with one
    // error. A stage given only by number then sends nothing, while one given with its name still
    // reaches three services.
    options.assetFolder = dataFolder.Path();
    Relaunch();
    Open();
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[AnalyticsV2.Sender.LoadSettings]")));

    AnalyticsSender::StageEvent().StartStage(1);
    EXPECT_THAT(Events(), IsEmpty());
    AnalyticsSender::StageEvent().StartStage({"ride", 1});
    EXPECT_THAT(Events(), SizeIs(3));
}

TEST_F(AnalyticsBus, TheEventFileStaysUnderItsLimitAndKeepsTheNewestWholeLines) {
    // Each line is a little longer than a twentieth of the limit, so 30 of them come to about one
    // and a half times the limit and force a trim.
    const std::string filler(platform::kEventFileLimit / 20, 'x');
    for (int i = 0; i < 30; ++i) platform::RecordEvent("Test", std::to_string(i), {{"filler", filler}});

    EXPECT_LE(std::filesystem::file_size(Files().PathOf(platform::kEventFileName)), platform::kEventFileLimit);
    EXPECT_TRUE(Events().back().starts_with("Test 29 "));
    EXPECT_GE(Events().size(), 9U);
}

TEST_F(AnalyticsBus, AnEventFileTrimmedDuringASaveKeepsEveryLineRecordedMeanwhile) {
    const std::string filler(platform::kEventFileLimit / 20, 'x');
    // 19 lines nearly fill the file, so the limit is crossed among the 21 recorded while the save
    // group is open. The inner block closes the group before the file is measured.
    for (int i = 0; i < 19; ++i) platform::RecordEvent("Test", std::to_string(i), {{"filler", filler}});
    {
        const SaveGroup group;
        for (int i = 19; i < 40; ++i) platform::RecordEvent("Test", std::to_string(i), {{"filler", filler}});
    }
    EXPECT_LE(std::filesystem::file_size(Files().PathOf(platform::kEventFileName)), platform::kEventFileLimit);
    const std::vector<std::string> events = Events();
    ASSERT_GE(events.size(), 9U);
    // Counting back from the end, the nine newest lines must be 39 down to 31 without a gap, all
    // of them recorded inside the group.
    for (std::size_t back = 0; back < 9; ++back) {
        EXPECT_THAT(events[events.size() - 1 - back], StartsWith(fmt::format("Test {} ", 39 - back)));
    }
}

} // namespace
