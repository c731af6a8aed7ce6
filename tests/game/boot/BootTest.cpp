/*
 * Launches the whole game and checks that it reaches play, and what it shows, logs and requests on
 * the way. The fixture boots the game on each launch and raises one flag, playable, when the stage
 * reports ready; the tests run frames until then, and relaunch to see what a later start makes of
 * the earlier one. Remote values, settings and service replies are put in place before the frames
 * that are to meet them. The last suite repeats the boot with one service at a time failing or
 * never answering.
 */
#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/core/EnumNames.h"
#include "engine/storage/Disk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/analytics/FunnelEvent.h"
#include "game/core/flow/SceneChanger.h"
#include "game/core/save/DataManager.h"
#include "game/core/tables/GameInfo.h"
#include "launcher/Launcher.h"
#include "services/app/ads/AdManager.h"
#include "services/app/ads/AdsHelper.h"
#include "services/app/settings/BuildSetting.h"
#include "services/app/update/AppUpdateNotifyPopupView.h"
#include "services/app/update/UpdateNotifyHelper.h"
#include "tests/support/ServicesTest.h"

using namespace engine;
using namespace testing;
using namespace platform;
using namespace Tamberlo;
using Core::AppUpdateNotify::AppUpdateNotifyPopupView;

namespace {

/// The game as it is shipped, from its first frame.
class Boot : public ServicesTest {
protected:
    // Clears the flag first, since the fixture outlives a relaunch and would otherwise count the
    // earlier launch's arrival in play for the new one.
    void OnLaunch() override {
        playable = false;
        launcher::Boot();
        VELMODEV::SceneChanger::onStageReady().Subscribe([this] { playable = true; });
    }

    bool ReachesPlayWithin(float seconds) {
        return RunUntil([this] { return playable; }, seconds);
    }
    // Looks in the current scene each time, as the scene changes during boot. The reference is
    // empty while no popup is active.
    static engine::Ref<AppUpdateNotifyPopupView> UpdatePopup() {
        return CurrentScene().FindActive<AppUpdateNotifyPopupView>();
    }

    bool playable = false;
};

TEST_F(Boot, TheFirstLaunchGoesStraightToPlayAndTheSecondWaitsForItsAppOpenAd) {
    ASSERT_TRUE(ReachesPlayWithin(3.3f));
    Run(1);
    EXPECT_EQ(CountOf(Request::AppOpenShow), 0);
    EXPECT_FALSE(Shown("Loader"));
    EXPECT_THAT(Events("MobileAnalytics appstart"),
                ElementsAre(HasSubstr("stagemaxlv"), HasSubstr("cohort"), HasSubstr("cohort_play"),
                            HasSubstr("totalplaytime"), HasSubstr("session count")));

    Relaunch();
    // The second launch does show an app open ad. Half a second later play is still held back, and
    // closing the card with a tap must release it almost at once.
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Shown("AdCard")); }));
    Run(0.5f);
    EXPECT_FALSE(playable);
    TapOn(*Shown("AdCard"));
    EXPECT_TRUE(ReachesPlayWithin(0.1f));

    // With the remote switch off, a launch that is not the first goes straight to play as well,
    // within the same 3.3 seconds.
    RemoteValues({{"AOA_ENABLE", "0"}});
    Relaunch();
    ASSERT_TRUE(ReachesPlayWithin(3.3f));
    EXPECT_EQ(CountOf(Request::AppOpenShow), 0);
}

TEST_F(Boot, TheFunnelChainRunsOnAcrossLaunches) {
    ASSERT_TRUE(ReachesPlayWithin(5));
    Relaunch();
    Step();
    VELMODEV::FunnelEvent::EventLogAdd("Next");
    // Each step of the funnel is logged with Start and gets its End when the next one begins. Here
    // the step begun in the first launch ends only in the second, after that launch's own Open, so
    // the open step has to survive the relaunch.
    EXPECT_THAT(Events("GameStats Tutorial"),
                ElementsAre("GameStats Tutorial:firstopen:Open", "GameStats Tutorial:00_Stage1_Start:Start",
                            "GameStats Tutorial:firstopen:Open", "GameStats Tutorial:00_Stage1_Start:End",
                            "GameStats Tutorial:00_Stage1_Next:Start"));
}

TEST_F(Boot, TheConsentFormOutlivesTheBootSceneAndStillTakesAnAnswer) {
    Setting("consent_required", "true");
    Run(8);
    // The stage has loaded behind the form, but it doesn't report ready until the form is
    // answered.
    EXPECT_EQ(CurrentScene().Name(), "Stage1");
    EXPECT_FALSE(playable);
    TapOn(*Shown("Agree"));
    EXPECT_TRUE(ReachesPlayWithin(1));
}

TEST_F(Boot, AStageFirstOpenedBehindTheConsentFormReportsNoPlayTimeYet) {
    ASSERT_TRUE(ReachesPlayWithin(5));
    // As when the game was closed on its way to the next park.
    const VELMODEV::StageSettingData& first = VELMODEV::GameInfo::StageSettingInfo().at(VELMODEV::Stage::Stage1);
    // Describes the first park as finished. Levels count from 1 and LevelInfo from 0, so the entry
    // for the highest level is at MaxLevel - 1.
    VELMODEV::DataManager::user().stageStarData[VELMODEV::Stage::Stage1] = {
        .LevelMax = true,
        .StarLevel = first.MaxLevel,
        .StarPoint = first.LevelInfo.at(first.MaxLevel - 1).MaxStarPoint};
    VELMODEV::DataManager::user().SelectedStage = VELMODEV::Stage::Stage2;
    // Has to come before the relaunch, which starts from what was saved.
    VELMODEV::DataManager::SaveUser_Data(false);
    Relaunch();
    Setting("consent_required", "true");
    Run(8);

    EXPECT_EQ(CurrentScene().Name(), "Stage2");
    // The form keeps the game from play through all 8 seconds, so both the play time and the
    // session count are still 0 when the stage is first opened.
    EXPECT_THAT(Events("stage_open"),
                AllOf(Contains(EndsWith(R"({"totalplaytime":"0"})")), Contains(EndsWith(R"({"session count":"0"})"))));
}

TEST_F(Boot, ARaisedMinimumVersionAsksToUpdateAndStillShowsNoAdOnTheFirstLaunch) {
    // Set before the first frames are run, so that this boot already meets the raised minimum.
    RemoteValues({{"AO_MV", "1.1.0"}, {"USPATH_A", "https://store.invalid/jubilora"}});
    ASSERT_TRUE(ReachesPlayWithin(5));
    Run(1);
    ASSERT_TRUE(UpdatePopup());
    EXPECT_EQ(UpdatePopup()->TXT_UpdateCaption->Text(), "UPDATE");
    TapOn(UpdatePopup()->BTN_Update->GetNode());
    Step(2);

    EXPECT_THAT(device->openedUrls, ElementsAre("https://store.invalid/jubilora"));
    EXPECT_FALSE(Shown("Loader"));
    EXPECT_EQ(CountOf(Request::AppOpenShow), 0);
}

TEST_F(Boot, ARewardWaitsBehindTheUpdatePopupWhichOpensNothingButHttps) {
    // Both versions have a part that is no number. Boot reads 1.x.0 as 1.0.0, which asks for no
    // update, yet the request for a rewarded video below does bring up the popup.
    RemoteValues({{"AO_MV", "1.x.0"}, {"ADS_NR", "1.x.0"}, {"USPATH_A", "file:///etc/passwd"}});
    ASSERT_TRUE(ReachesPlayWithin(5));
    EXPECT_FALSE(UpdatePopup()) << "At boot a part that is no number counts as 0.";

    Core::App::Language(SystemLanguage::Korean);
    bool rewarded = false;
    // The callback is held back for as long as the popup is open, here 5 seconds. Tapping Update
    // closes the matter and grants the reward, though the file address is not opened.
    AdsHelper::RewardedVideo::Show(ERewardedPlacement::RVItem, [&](bool earned) { rewarded = earned; });
    Run(5);
    EXPECT_FALSE(rewarded);
    EXPECT_EQ(UpdatePopup()->TXT_UpdateCaption->Text(), "업데이트");
    TapOn(UpdatePopup()->BTN_Update->GetNode());
    EXPECT_TRUE(rewarded);
    EXPECT_THAT(device->openedUrls, IsEmpty());
}

TEST_F(Boot, TheOlderUpdatePopupServesOneCallerAtATime) {
    using Helper = Core::UpdateNotifyHelper;
    Step();
    std::vector<Helper::EResult> results;
    // Both callers write to the same list, so the check below is on the order of the answers: one
    // caller is turned away with NotNow, and the tap then gives the other Update. Neither is left
    // without an answer.
    for (int i = 0; i < 2; ++i) Helper::ShowPopup([&](Helper::EResult result) { results.push_back(result); });
    Run(0.5f);
    TapOn(UpdatePopup()->BTN_Update->GetNode());
    EXPECT_THAT(results, ElementsAre(Helper::EResult::NotNow, Helper::EResult::Update));
    EXPECT_FALSE(Helper::IsVisiblePopup());
}

TEST_F(Boot, ThreeFingersOpenTheAdTestPanelInADeveloperBuildOnly) {
    Step();
    // The three fingers go down and are never lifted. They are still held when the developer flag
    // is set, so the panel then appears without a new touch.
    for (int finger = 0; finger < 3; ++finger)
        PerRun<ui::PointerInput>().Push({ui::PointerEvent::Phase::Down, {9, 9}, finger});
    Step(3);
    EXPECT_FALSE(Shown("AdTestUI"));
    BuildSetting::singleton()._dev = true;
    Step(3);
    EXPECT_TRUE(Shown("AdTestUI"));
}

TEST_F(Boot, AFaultyTableEndsTheRunWithItsPlaceBeforeAnySaveIsWritten) {
    namespace fs = std::filesystem;
    // Works on a copy of the assets, so the faulty table doesn't replace the one that other tests
    // read.
    const TemporaryFolder assets;
    fs::copy(options.assetFolder, assets.Path(), fs::copy_options::recursive);
    Disk().Write(assets.Path() + "/StageData/RVItem.csv", "Id,Name\n0,Money\n", Durability::Process);
    // The running game is ended before its saves are removed, so it can't write them again. The
    // folder can then exist at the end only if the faulty launch made it.
    Quit();
    fs::remove_all(dataFolder.Path() + "/SaveData");
    options.assetFolder = assets.Path();
    Launch();

    ASSERT_TRUE(RunUntil([this] { return runtime->QuitRequested().has_value(); }, 1));
    EXPECT_NE(runtime->QuitRequested()->exitCode, 0);
    EXPECT_THAT(runtime->QuitRequested()->message,
                StartsWith("StageData/RVItem.csv: line 1: the header has no column \"RvType\""));
    EXPECT_FALSE(fs::exists(dataFolder.Path() + "/SaveData"));
    TakeErrors();
}

// The parameter is the request to break and how: true leaves it without an answer, false makes it
// fail.
class BootWithABrokenService : public Boot, public WithParamInterface<std::tuple<Request, bool>> {};

TEST_P(BootWithABrokenService, StillEndsInPlay) {
    const auto [request, silent] = GetParam();
    // Twenty simulated seconds are then at most 400 frames, which matters as the silent cases may
    // have to wait for time limits to pass.
    framesPerSecond = 20;
    // The first launch shows no app open ad, so this request is only made from the second on. The
    // first one runs with every service still working.
    if (request == Request::AppOpenShow) {
        ASSERT_TRUE(ReachesPlayWithin(10));
        Relaunch();
    }
    // Without this the form would not be needed and its request would not be made.
    if (request == Request::ConsentFormLoad) Setting("consent_required", "true");
    ReplyTo(request) = {.fails = !silent, .silent = silent};

    EXPECT_TRUE(ReachesPlayWithin(20));
    // Reaching play proves nothing if the broken service was never asked, so the request must have
    // been made at least once.
    EXPECT_GT(CountOf(request), 0);
    // Also holds when nothing was logged: a broken service may report an error, but only under the
    // game's own prefix.
    EXPECT_THAT(TakeErrors(), Each(StartsWith("[Tamberlo.")));
}

// Fourteen requests, each failing and silent, make 28 boots.
INSTANTIATE_TEST_SUITE_P(, BootWithABrokenService,
                         Combine(Values(Request::ConsentUpdate, Request::ConsentFormLoad, Request::AttributionStart,
                                        Request::AdvertisingId, Request::SocialInit, Request::MediationInit,
                                        Request::PreBid, Request::InterstitialLoad, Request::RewardedLoad,
                                        Request::AppOpenLoad, Request::AppOpenShow, Request::RemoteAnalyticsStart,
                                        Request::RemoteValues, Request::CrashReportingCheck),
                                 Bool()),
                         [](const auto& test) {
                             // Names each case after its request and fault, in the form
                             // ConsentUpdateFails or ConsentUpdateIsSilent. GoogleTest needs these
                             // names to be unique and free of spaces and punctuation.
                             return NameOf(std::get<0>(test.param)) + (std::get<1>(test.param) ? "IsSilent" : "Fails");
                         });

} // namespace
