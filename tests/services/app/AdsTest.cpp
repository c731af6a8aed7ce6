/*
 * Runs rewarded videos, interstitials, banners and app-open ads against simulated ad services
 * whose replies can be delayed or made to fail. Requests go through AdsHelper, or straight to
 * AdManager where a test needs the wait flag or the result code, and their outcomes collect in
 * results, ended and releases. Time moves by frames and by calendar jumps, so cooldowns, time-outs
 * and retry delays can be checked closely. A reply that the first load should meet has to be set
 * before the boot.
 */
#include "engine/core/Clock.h"
#include "services/app/ads/AdManager.h"
#include "services/app/ads/AdsHelper.h"
#include "services/app/ads/EditorAdapter.h"
#include "services/app/appopen/AppOpenAdManager.h"
#include "services/app/settings/BuildSetting.h"
#include "services/app/statics/DataBase.h"
#include "services/app/statics/RemoteConfig.h"
#include "services/app/user/User.h"
#include "tests/support/ServicesTest.h"

using namespace engine;
using namespace testing;
using namespace platform;
using namespace Tamberlo;

namespace {

class Advertising : public ServicesTest {
protected:
    // Changes the loaded row in place, so the next request sees the new value without a fetch. The
    // row must exist, so callers boot the shell first.
    static void Rule(const std::string& key, const std::string& value) {
        Statics::DataBase::Get<RemoteConfig>(key)->value = value;
    }

    // Each call of the callback appends an entry, so a missing or doubled answer shows in the
    // length of results.
    std::function<void(bool)> Result() {
        return [this](bool result) { results.push_back(result); };
    }
    void AskForVideo() { AdsHelper::RewardedVideo::Show(ERewardedPlacement::Mainplace_Buff, Result()); }
    // Ends and releases are counted apart because they can differ: a request skipped by the
    // developer switch ends without a release.
    void AskForInterstitial() {
        AdsHelper::Interstitial::ReleasePlayer() = [this] { ++releases; };
        AdsHelper::Interstitial::Show(EInterstitialPlacement::ad_idle, [this] { ++ended; });
    }
    /// Asks, and gives the card time to close.
    bool InterstitialShowsAfter(double seconds) {
        // One call uses up the given seconds, two frames and 1.2 s, whether or not an ad appears;
        // this adds up in the cooldown tests.
        device->AdvanceCalendar(seconds);
        AskForInterstitial();
        Step(2);
        const bool shown = static_cast<bool>(Shown("AdCard"));
        Run(1.2f);
        return shown;
    }

    std::vector<bool> results;
    int ended = 0;
    int releases = 0;
};

TEST_F(Advertising, BeforeTheManagerExistsEveryRequestEndsAtOnce) {
    // There has been no boot, so both callbacks must come within the call itself, without a frame.
    AskForVideo();
    AskForInterstitial();
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(AdsHelper::RewardedVideo::IsShowing());
}

TEST_F(Advertising, AWatchedVideoHoldsGameTimeAndPaysWhileASkippedOneDoesNot) {
    BootShell();
    AskForVideo();
    Step(2);
    // Read once the video is up. The game clock then stands still for 2.5 s, and the reward comes
    // between 2.5 and 3.7 s, so a full video takes about 3 s.
    const double before = GameTime();
    Run(2.5f);
    EXPECT_EQ(GameTime(), before);
    EXPECT_THAT(results, IsEmpty());
    Run(1.2f);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(Events(R"(ad_rv {"action":"Complete","placement":"Mainplace_Buff")"), SizeIs(1));

    ASSERT_TRUE(AdManager::IsRewardedAdReady());
    AskForVideo();
    Step(2);
    TapOn(*Shown("Skip"));
    Run(0.7f);
    EXPECT_THAT(results, ElementsAre(true, false));
}

// Each step of a video is one event to every service: a watched one is one show and one reward, and one that ends
// without its reward, skipped or never loaded, one failure.
TEST_F(Advertising, EachStepOfAVideoIsReportedOnce) {
    BootShell();
    // Drops what the boot logged, so that the exact lists below hold the first video's steps
    // alone.
    ForgetEvents();
    AskForVideo();
    Run(4);
    ASSERT_THAT(results, ElementsAre(true));
    EXPECT_THAT(Events("ad_rewarded"), ElementsAre(HasSubstr(R"("action":"show")"), HasSubstr(R"("action":"click")")));
    EXPECT_THAT(Events("ad_rv"), ElementsAre(HasSubstr("Show"), HasSubstr("RevenuePaid"), HasSubstr("Complete")));
    EXPECT_THAT(Events("RewardedVideo"), ElementsAre(HasSubstr("Show"), HasSubstr("RewardReceived")));
    EXPECT_EQ(Core::User::RvImpressionCount(), 1);

    AskForVideo();
    Step(2);
    // The second video is already up, so the failure hits the load that follows it. The third
    // request then waits in vain and ends with false within the 7 s.
    ReplyTo(Request::RewardedLoad).fails = true;
    TapOn(*Shown("Skip"));
    Run(1);
    AskForVideo();
    Run(7);
    ASSERT_THAT(results, ElementsAre(true, false, false));
    EXPECT_THAT(Events("fail_show"), SizeIs(2));
    // The watched and the skipped video count as impressions; the one that never loaded does not.
    EXPECT_EQ(Core::User::RvImpressionCount(), 2);
}

TEST_F(Advertising, OverlappingVideosCannotCostTheFirstItsReward) {
    BootShell();
    AskForVideo();
    AskForVideo();
    AdsHelper::RewardedVideo::ShowWithExt(ERewardedPlacement::RVItem, "_A", Result());
    // Three requests have brought one refusal so far, and the reward below is the only other
    // answer. A caller that overlaps a running video therefore cannot count on its callback.
    EXPECT_THAT(results, ElementsAre(false));
    Run(10);
    EXPECT_THAT(results, ElementsAre(false, true));

    // The 10 s leave room for two videos of about 3 s, the second asked for by the first one's
    // callback. The suffix _A is joined to the placement's name in the events.
    AdsHelper::RewardedVideo::ShowWithExt(ERewardedPlacement::RVItem, "_A", [this](bool) { AskForVideo(); });
    AskForVideo();
    Run(10);
    EXPECT_THAT(results, ElementsAre(false, true, true)) << "Only the request made inside the callback is served.";
    EXPECT_THAT(Events("RVItem_A"), Not(IsEmpty()));
}

TEST_F(Advertising, AVideoThatNeverLoadsTimesOutAndLoadsAreRetriedEveryFiveSeconds) {
    ReplyTo(Request::RewardedLoad).fails = true;
    BootShell();
    std::vector<AdManager::Code> codes;
    const auto keep = [&](AdManager::Code code) { codes.push_back(code); };
    // Without the wait flag a missing ad gives LOAD_FAIL on the next step; with the flag and 5 s,
    // the same state gives TIME_OUT.
    AdManager::ShowRewardedVideo(keep, "", false, 0);
    EXPECT_THAT(codes, IsEmpty()) << "Results come from the manager's own step.";
    Step();
    AdManager::ShowRewardedVideo(keep, "", true, 5);
    Run(12);
    // The boot's load and the retries about 5 and 10 s later.
    EXPECT_EQ(CountOf(Request::RewardedLoad), 3);

    ReplyTo(Request::RewardedLoad).fails = false;
    // The next retry is due at about 15 s, some 3 s from now and inside the 5 s wait. The video's
    // 3 s then still fit into the 8.
    AdManager::ShowRewardedVideo(keep, "", true, 5);
    Run(8);
    EXPECT_THAT(codes, ElementsAre(AdManager::Code::LOAD_FAIL, AdManager::Code::TIME_OUT, AdManager::Code::REWARED));
}

TEST_F(Advertising, AnInterstitialWalksTheWholeFunnelAndFreesThePlayerOnce) {
    BootShell();
    EXPECT_TRUE(InterstitialShowsAfter(0));
    // Runs past the 30 s limit for a hanging ad, so a limit left pending would show up as a second
    // end or release.
    Run(35);

    Texts steps;
    for (const char* step : {"S", "1_CHECK", "2_ON", "3_LV", "4_INTER", "5_N_N", "6_TRY", "7_CALLBACK", "8_ID",
                             "9_READY", "10_CALL", "E"}) {
        steps.push_back(std::string("MobileAnalytics ADFN_ISC_") + step);
    }
    // Whole lines are compared in order, so a step that is missing, repeated or out of turn fails
    // the test.
    EXPECT_EQ(Events("MobileAnalytics ADFN"), steps);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(releases, 1);
}

TEST_F(Advertising, TheGateKeepsItsCooldownItsWindowAndItsSwitches) {
    BootShell();
    Rule("IS_INTERVAL", "3");
    // The next six requests fall at about 0, 5, 6, 14, 21 and 67 s. Those at 0, 6 and 14 pass,
    // because the request that opens the window comes on top of its count of 2. The one at 21 is
    // refused, and by 67 the 60 s are over.
    Rule("IS_N_SECSHOW", "60;2");
    EXPECT_TRUE(InterstitialShowsAfter(0));
    EXPECT_FALSE(InterstitialShowsAfter(4)) << "The cooldown is five seconds at least.";
    // The refused try ran on for 1.2 s, which is enough to bring the wait past five seconds.
    EXPECT_TRUE(InterstitialShowsAfter(0));
    EXPECT_TRUE(InterstitialShowsAfter(6));
    EXPECT_FALSE(InterstitialShowsAfter(6)) << "The window is full.";
    EXPECT_TRUE(InterstitialShowsAfter(45));

    // A rule that does not parse sets no window at all.
    Rule("IS_N_SECSHOW", "nonsense");
    EXPECT_TRUE(InterstitialShowsAfter(6));
    Rule("IS_N_SECSHOW", "600");
    EXPECT_FALSE(InterstitialShowsAfter(6)) << "A window without a count lets only its first request through.";
    Rule("IS_START_LV", "2");
    EXPECT_FALSE(InterstitialShowsAfter(6));
    Rule("IS_START_LV", "1");
    Rule("IS_ON", "yes");
    EXPECT_FALSE(InterstitialShowsAfter(6));
    // Ten requests, shown or refused, give ten ends.
    EXPECT_EQ(ended, 10);
}

// A watched video is a full-screen ad too: an interstitial asked for soon after one waits until the cooldown since the
// video's close is over. Only the very first interstitial of all passes without a cooldown, so that it may follow a
// video at once.
TEST_F(Advertising, AnInterstitialSoonAfterAVideoWaitsOutTheCooldownSaveTheVeryFirst) {
    BootShell();
    Rule("IS_INTERVAL", "30");
    const auto watchVideo = [&] {
        AskForVideo();
        // Stops in the frame in which the result arrives, so the seconds used below count from the
        // video's close.
        ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 6));
        ASSERT_THAT(results, ElementsAre(true));
        // Emptied so that the next watch waits for its own result.
        results.clear();
    };
    watchVideo();
    EXPECT_TRUE(InterstitialShowsAfter(1)) << "the first of all";
    // By then the interstitial's own 30 s cooldown is over, so the refusal below is due to the
    // second video alone.
    device->AdvanceCalendar(60);
    watchVideo();
    EXPECT_FALSE(InterstitialShowsAfter(10)) << "10 s after a video";
    EXPECT_TRUE(InterstitialShowsAfter(21)) << "31 s after a video";
}

TEST_F(Advertising, OverlappingInterstitialsEachEndOnce) {
    BootShell();
    device->AdvanceCalendar(1000);
    AskForInterstitial();
    AskForInterstitial();
    Step(3);
    // The second request ends at once while the first ad is still up. The 40 s that follow go
    // beyond the limit for a hanging ad, to show that neither ends twice.
    EXPECT_EQ(ended, 1);
    Run(40);
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(CountOf(Request::InterstitialShow), 1);
}

TEST_F(Advertising, AnInterstitialThatHangsEndsAfterThirtySecondsAndNotAgain) {
    BootShell();
    // The reply comes at 35 s, after the limit of 30. The checks at 29, 31 and 41 s look before
    // the limit, after it, and after the late reply, which must not end the request again.
    ReplyTo(Request::InterstitialShow).delaySeconds = 35;
    AskForInterstitial();
    Run(29);
    EXPECT_EQ(ended, 0);
    Run(2);
    EXPECT_EQ(releases, 1);
    Run(10);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(releases, 1);
}

TEST_F(Advertising, AFailedDisplayIsFollowedByANewLoad) {
    BootShell();
    ReplyTo(Request::InterstitialShow).fails = ReplyTo(Request::RewardedShow).fails = true;
    AdManager::ShowInterstitial(Result(), "", false, 0);
    AskForVideo();
    // Five frames cover both the failed display and the new load, so there is no back-off here as
    // there is after a failed load.
    Step(5);
    EXPECT_THAT(results, ElementsAre(false, false));
    EXPECT_TRUE(AdManager::IsInterstitialReady());
    EXPECT_TRUE(AdManager::IsRewardedAdReady());
}

TEST_F(Advertising, FailedLoadsBackOffAndAFailedPreBidDelaysNothing) {
    ReplyTo(Request::PreBid).fails = ReplyTo(Request::InterstitialLoad).fails = ReplyTo(Request::MRecLoad).fails = true;
    BootShell();
    EXPECT_THAT(Events("prebid_error"), SizeIs(2));
    // The first load and seven retries make 8. The delay doubles from 2 s up to 64 and stays
    // there; the last 5 s leave room for the frames in between and are too short for a ninth load.
    Run(2 + 4 + 8 + 16 + 32 + 64 + 64 + 5);
    EXPECT_EQ(CountOf(Request::InterstitialLoad), 8);
    EXPECT_EQ(CountOf(Request::MRecLoad), 8);

    // Replaces the whole reply, which also clears fails. The load takes 2 s, yet the time limit of
    // 0 below does not cut the waiting request short.
    ReplyTo(Request::InterstitialLoad) = {.delaySeconds = 2};
    AdManager::ShowInterstitial(Result(), "", true, 0);
    Run(10);
    EXPECT_THAT(results, ElementsAre(true)) << "A request that waits is shown when its load arrives.";
}

TEST_F(Advertising, TheBannerNeedsLoadingFirstAndIsMadeAnewAfterHiding) {
    BootShell();
    AdsHelper::Banner::Show();
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[AdsHelper_Banner.Show]")));

    AdsHelper::Banner::Load(EBannerPosition::Bottom);
    AdsHelper::Banner::Show();
    Step(3);
    // Screen y grows upwards, so an upper edge below 60 puts the banner at the bottom.
    EXPECT_LT(ui::RectOf(*Shown("Banner")->Find("Ground")).ScreenRect().Max().y, 60);
    AdsHelper::Banner::Hide();
    Step();
    EXPECT_FALSE(Shown("Banner"));
    AdsHelper::Banner::Show();
    Step(3);
    EXPECT_TRUE(Shown("Banner"));
    EXPECT_THAT(Events("320x50"), SizeIs(2));

    AdManager::ShowMREC();
    EXPECT_TRUE(Shown("MRec"));
}

TEST_F(Advertising, ABannerHiddenWhileItLoadsCanBeShownAgain) {
    BootShell();
    ReplyTo(Request::BannerLoad).delaySeconds = 1;
    AdManager::ShowBanner();
    Step(3);
    // Hidden a few frames into a load of one second. Run(2) lets that load arrive for a banner no
    // longer wanted, which must not block the next ShowBanner.
    AdManager::HideBanner();
    Run(2);

    AdManager::ShowBanner();
    Run(2);
    EXPECT_TRUE(Shown("Banner"));
}

TEST_F(Advertising, TheSkipSwitchesWorkOnlyInDeveloperBuilds) {
    AdsHelper::RewardedVideo::IsOnSkippedCheat(true);
    AdsHelper::Interstitial::IsOnSkippedCheat(true);
    // Not a developer build yet, so the switch is ignored and the request fails for want of a
    // manager.
    AskForVideo();
    BuildSetting::singleton()._dev = true;
    ForgetEvents();
    AskForVideo();
    AskForInterstitial();

    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_EQ(ended, 1);
    // The skipped interstitial ends within the call, with no player to release and no event
    // reported.
    EXPECT_EQ(releases, 0);
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(Advertising, AnAppOpenAdThatFailsAfterOpeningIsNotLeftShowing) {
    BootShell();
    ReplyTo(Request::AppOpenShow).fails = true;
    AppOpenAdManager::Instance().ShowAdIfAvailable();
    Step(3);
    EXPECT_THAT(Events("RemoteAnalytics ad_op"),
                ElementsAre(HasSubstr("Load"), HasSubstr("Show"), HasSubstr("FailedToShow")));
    // The failure clears the showing state, and a new ad is loaded within the same three frames.
    EXPECT_FALSE(AppOpenAdManager::Instance().IsShowingAd());
    EXPECT_TRUE(AppOpenAdManager::Instance().IsAdAvailable());
}

TEST_F(Advertising, ReturningShowsAnAppOpenAdUnlessTheAbsenceWasShortOrAnAdIsRunning) {
    // Absences must reach 20 s: 19 is too short, the first 30 falls into a running video, and the
    // second 30 brings the ad. Run(5) outlasts the video, so the last absence begins with no ad
    // up. The count returned is a running total.
    RemoteValues({{"PD_ON", "1"}, {"PD_INTERVAL", "20"}});
    BootShell();
    AdsHelper::Paused::Init();
    const auto adsAfterAbsence = [this](double seconds) {
        runtime->SetPaused(true);
        device->AdvanceCalendar(seconds);
        runtime->SetPaused(false);
        Run(5);
        return CountOf(Request::AppOpenShow);
    };

    EXPECT_EQ(adsAfterAbsence(19), 0);
    AskForVideo();
    EXPECT_EQ(adsAfterAbsence(30), 0);
    EXPECT_EQ(adsAfterAbsence(30), 1);
    EXPECT_THAT(Events("APP_OPEN"), SizeIs(1));
}

TEST_F(Advertising, TheEditorAdapterAnswersEveryRequestAfterASecond) {
    // Init alone is enough here, without a boot. Even the overlapping requests are answered one by
    // one: none by 0.9 s and all three by 1.1 s.
    AdManager::Init({}, std::make_unique<Tamberlo::Ads::Adapter::EditorAdapter>());
    AdManager::ShowInterstitial(Result(), "", false, 0);
    AdManager::ShowInterstitial(Result(), "", false, 0);
    AskForVideo();
    Run(0.9f);
    EXPECT_THAT(results, IsEmpty());
    Run(0.2f);
    EXPECT_THAT(results, ElementsAre(true, true, true));
}

} // namespace
