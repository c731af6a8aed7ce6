/*
 * Stands between the game and AdManager for banners, interstitials and rewarded videos, and shows
 * an app-open ad when the player returns after a long enough absence. Each kind keeps its state in
 * a PerRun object behind static accessors. Full-screen requests take a lock in PausedState before
 * they go to AdManager and drop it on the answer, which keeps PausedAdController quiet in between.
 * An interstitial also races a time-out here, whereas a rewarded video relies on AdManager's
 * answer alone.
 */
#include "services/app/ads/AdsHelper.h"

#include "engine/async/Wait.h"
#include "engine/core/EnumNames.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/core/ScopeExit.h"
#include "engine/render/Sprites.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "services/analytics/bus/AnalyticsSender.h"
#include "services/app/ads/AdManager.h"
#include "services/app/appopen/AppOpenAdManager.h"
#include "services/app/settings/BuildSetting.h"
#include "services/app/shell/App.h"
#include "services/app/statics/DataBase.h"
#include "services/app/statics/RemoteConfig.h"
#include "services/app/user/User.h"
#include "services/util/logging/LogClassPrinter.h"

using namespace engine;
using Tamberlo::Core::App;
using Tamberlo::Core::AnalyticsV2::AnalyticsSender;
using Tamberlo::Util::LogClassPrinter;

namespace Tamberlo::Kestrelin::Ads {
namespace {

using Lock = AdsHelper::Paused::ELockPlacement;

constexpr float kInterstitialTimeOutSeconds = 30;
constexpr float kVideoWaitSeconds = 5;

struct BannerState {
    bool isLoaded = false;
    EBannerPosition position = EBannerPosition::Bottom;
};

struct InterstitialState {
    LogClassPrinter _logPrinter{"AdsHelper.Interstitial", "ff6347"};
    std::function<void()> releasePlayer;
    // Requests AdManager has not answered yet, including those whose time-out has already run,
    // because their ads may still come up.
    int unanswered = 0;
};

struct RewardedState {
    LogClassPrinter _logPrinter{"AdsHelper.RewardedVideo", "ff8c00"};
    bool isShowing = false;
};

class PausedAdController;

struct PausedState {
    int _lockPlacements = 0;
    Ref<PausedAdController> _controller;
    bool isInited = false;
    bool isEnabled = false;
    DateTime lastTimePaused = DateTime::Now();
    float interval = 5;
};

// The build test comes first, so a cheat left in the preferences has no effect outside developer
// builds.
bool IsSkipped(const char* key) { return BuildSetting::IS_DEV() && Prefs().GetInt(key) == 1; }

/// Ends once: by the ad manager's answer or by its time-out, whichever comes first.
struct InterstitialRequest {
    std::function<void()> _doneCallback;
    Task _coTimeOut;
    bool ended = false;

    // Both the time-out and AdManager's answer call this, and the exchange lets only the first
    // through. The player is released after the done callback, by whatever function ReleasePlayer
    // holds at that moment.
    void End() {
        if (std::exchange(ended, true)) return;
        if (_doneCallback) Guarded(_doneCallback);
        if (const auto& release = AdsHelper::Interstitial::ReleasePlayer()) release();
    }
};

Task Co_TimeOut(std::shared_ptr<InterstitialRequest> request) {
    const auto& log = PerRun<InterstitialState>()._logPrinter.GetFuncPrinter("Co_TimeOut");
    log.Begin();
    co_await Delay(kInterstitialTimeOutSeconds);
    request->End();
    log.End();
}

/// Takes the one place for a rewarded video; the caller gives it up again.
void BeginVideo(const std::string& function, ERewardedPlacement placement) {
    PerRun<RewardedState>().isShowing = true;
    const auto& log = PerRun<RewardedState>()._logPrinter.GetFuncPrinter(function);
    log.Begin("placement: " + NameOf(placement));
    if (placement == ERewardedPlacement::Unknown) log.Error("placement is unknown.");
}

void EndVideo() { PerRun<RewardedState>().isShowing = false; }

/// The adapter reports what a video itself does: its show once it is on the screen, its reward, and a show that timed
/// out or failed there. Told here as well, each would be counted twice, an impression among them. What it never sees
/// is told here: a video closed before its reward, or a request refused before it reached a video.
bool ReportedByTheAdapter(AdManager::Code code) {
    using enum AdManager::Code;
    return code == REWARED || code == TIME_OUT || code == LOAD_FAIL;
}

void _ShowRewardedVideo(const std::string& placement, std::function<void(bool)> callback) {
    const auto& log = PerRun<RewardedState>()._logPrinter.GetFuncPrinter(__func__);
    log.Begin("placement: " + placement);
    if (AdsHelper::RewardedVideo::IsOnSkippedCheat()) {
        log.Stop("Is on skipped cheat. placement: " + placement);
        return callback(true);
    }

    const auto onResult = [&log, placement, callback = std::move(callback)](AdManager::Code code) {
        log.Callback("AdManager.ShowRewardedVideo", "result: " + NameOf(code));
        log.End("placement: " + placement);
        AdsHelper::Paused::SetLock(Lock::AdsRewardedVideo, false);
        const bool rewarded = code == AdManager::Code::REWARED;
        if (rewarded) Core::User::IsRewardShown(true);
        // NONE, for example, is neither a reward nor a code the adapter reports, so it is sent
        // from here.
        if (!rewarded && !ReportedByTheAdapter(code))
            AnalyticsSender::AdsRewardedVideoEvent().FailedToShow(placement, Core::AnalyticsV2::EErrorFromType::Unknown,
                                                                  0, "");
        callback(rewarded);
    };
    log.Call("AdManager.ShowRewardedVideo");
    // Taken before the call because AdManager may answer at once, as it does before Init; a lock
    // taken afterwards would then stay held.
    AdsHelper::Paused::SetLock(Lock::AdsRewardedVideo, true);
    AdManager::ShowRewardedVideo(onResult, placement, true, kVideoWaitSeconds);
}

class PausedAdController : public Component {
    // With the default interval of 5, an absence of 4 seconds shows nothing and one of 5 shows an
    // ad, unless a lock is held. A full-screen ad can itself pause the app, and without its lock,
    // closing it could lead straight to another ad.
    void OnPause(bool paused) override {
        PausedState& state = PerRun<PausedState>();
        if (paused) {
            state.lastTimePaused = DateTime::Now();
        } else if (DateTime::Now().SecondsSince(state.lastTimePaused) >= state.interval && state._lockPlacements == 0) {
            AppOpenAdManager::Instance().ShowAdIfAvailable();
        }
    }
};

} // namespace

bool& AdsHelper::Banner::IsLoaded() { return PerRun<BannerState>().isLoaded; }
EBannerPosition& AdsHelper::Banner::BannerPositionEnum() { return PerRun<BannerState>().position; }
bool AdsHelper::Banner::IsVisibled() { return AdManager::IsVisibleBanner(); }

void AdsHelper::Banner::Load(EBannerPosition position) {
    // Marks that a load was asked for, not that a banner arrived. The first position stays in
    // force, since later calls leave before storing theirs.
    if (std::exchange(IsLoaded(), true)) return;
    BannerPositionEnum() = position;
    AdManager::LoadBanner(position == EBannerPosition::Bottom ? AdManager::BannerPosiiton::BOTTOM
                                                              : AdManager::BannerPosiiton::TOP);
}

void AdsHelper::Banner::Show() {
    if (!IsLoaded()) return LogError("[AdsHelper_Banner.Show] 초기화 되지 않았습니다. 초기화를 먼저 진행하세요.");
    AdManager::ShowBanner();
}

void AdsHelper::Banner::Hide() { AdManager::HideBanner(); }

std::function<void()>& AdsHelper::Interstitial::ReleasePlayer() { return PerRun<InterstitialState>().releasePlayer; }
bool AdsHelper::Interstitial::IsAdReady() { return AdManager::IsInterstitialReady(); }
bool AdsHelper::Interstitial::IsOnSkippedCheat() { return IsSkipped(KEY_IS_SKIPPED_CHEAT); }
void AdsHelper::Interstitial::IsOnSkippedCheat(bool on) { Prefs().SetInt(KEY_IS_SKIPPED_CHEAT, on ? 1 : 0); }

void AdsHelper::Interstitial::Show(EInterstitialPlacement placement, std::function<void()> done) {
    _ShowInterstitial(NameOf(placement), std::move(done));
}

void AdsHelper::Interstitial::ShowWithProb(EInterstitialPlacement placement, const std::string& probKey,
                                           std::function<void()> done) {
    const auto& log = PerRun<InterstitialState>()._logPrinter.GetFuncPrinter(__func__);
    const int percent = RemoteConfigToInt(probKey);
    // A percent of 30 passes rolls up to 30; 0 passes none and 100 passes all. A lost roll calls
    // done at once and does not run ReleasePlayer.
    const int roll = Dice().Range(1, 100);
    log.Proc(fmt::format("prob: {},  rand: {}", percent, roll));
    if (percent >= roll) return Show(placement, std::move(done));
    log.Stop("prob < rand");
    if (done) done();
}

void AdsHelper::Interstitial::_ShowInterstitial(const std::string& placement, std::function<void()> done) {
    InterstitialState& state = PerRun<InterstitialState>();
    const auto& log = state._logPrinter.GetFuncPrinter(__func__);
    log.Begin("placement: " + placement);
    if (IsOnSkippedCheat()) {
        log.Stop("Is on skipped cheat. placement: " + placement);
        if (done) done();
        return;
    }

    UnloadUnusedAssets();
    AnalyticsSender::AdsInterstitialEvent().Prompt(placement);
    const auto request = std::make_shared<InterstitialRequest>(InterstitialRequest{std::move(done)});
    request->_coTimeOut = App::Routine(Co_TimeOut(request));
    // Count and lock must be in place before the call below, which may run completion at once. Set
    // afterwards, they would follow the answer: the count would go to -1 and back to 0, and the
    // lock would be held with no answer left to free it.
    ++state.unanswered;
    Paused::SetLock(Lock::AdsInterstitial, true);

    // Runs even after a time-out: End then does nothing, but the count and the lock are still
    // settled here.
    const auto completion = [&state, &log, request, placement] {
        log.Callback("AdManager.ShowInterstitialByCondition");
        if (request->_coTimeOut.IsRunning()) log.Proc();
        App::ReleaseRoutine(request->_coTimeOut);
        log.End("placement: " + placement);
        // With two requests open, the first answer leaves 1 and keeps the lock; the second leaves
        // 0 and frees it.
        Paused::SetLock(Lock::AdsInterstitial, --state.unanswered > 0);
        request->End();
    };
    log.Call("AdManager.ShowInterstitialByCondition");
    AdManager::ShowInterstitialByCondition(completion, placement);
}

bool AdsHelper::RewardedVideo::IsOnSkippedCheat() { return IsSkipped(KEY_IS_SKIPPED_CHEAT); }
void AdsHelper::RewardedVideo::IsOnSkippedCheat(bool on) { Prefs().SetInt(KEY_IS_SKIPPED_CHEAT, on ? 1 : 0); }
bool AdsHelper::RewardedVideo::IsShowing() { return PerRun<RewardedState>().isShowing; }

void AdsHelper::RewardedVideo::Show(ERewardedPlacement placement, std::function<void(bool)> done) {
    // AdManager drops the callback of a pending video when a new one replaces it, so a second
    // request must stop here.
    if (IsShowing()) return;
    BeginVideo(__func__, placement);
    _ShowRewardedVideo(NameOf(placement), [done = std::move(done)](bool rewarded) {
        // Runs EndVideo when this callback is left, even by an exception. IsShowing therefore
        // stays true during done, and a Show made from inside it is ignored.
        const ScopeExit over{EndVideo};
        if (done) done(rewarded);
    });
}

void AdsHelper::RewardedVideo::ShowWithExt(ERewardedPlacement placement, const std::string& extra,
                                           std::function<void(bool)> done) {
    if (!done) done = [](bool) {};
    if (IsShowing()) return done(false);
    BeginVideo(__func__, placement);
    _ShowRewardedVideo(NameOf(placement) + extra, [done = std::move(done)](bool rewarded) {
        // Gives up the place first, unlike Show, so that done may start another video.
        EndVideo();
        done(rewarded);
    });
}

bool& AdsHelper::Paused::IsInited() { return PerRun<PausedState>().isInited; }
bool& AdsHelper::Paused::IsEnabled() { return PerRun<PausedState>().isEnabled; }
DateTime& AdsHelper::Paused::LastTimePaused() { return PerRun<PausedState>().lastTimePaused; }
float& AdsHelper::Paused::Interval() { return PerRun<PausedState>().interval; }

// Locks are bits, not counts: with both held the value is 3, and freeing the interstitial leaves
// 2, which still blocks. One release undoes any number of takings, which is why interstitials keep
// their own count.
void AdsHelper::Paused::SetLock(ELockPlacement placement, bool lock) {
    int& locks = PerRun<PausedState>()._lockPlacements;
    locks = lock ? locks | IntOf(placement) : locks & ~IntOf(placement);
}

void AdsHelper::Paused::Init() {
    const auto hasRow = Statics::DataBase::ContainsKey<RemoteConfig>;
    // The first call decides for the whole run, even if it finds the feature off, so the remote
    // configuration must be loaded by then.
    if (std::exchange(IsInited(), true)) return;
    // Without this row the flag keeps its value, false unless set through IsEnabled beforehand.
    if (hasRow(RemoteConfig::PD_ON)) IsEnabled() = RemoteConfigToInt(RemoteConfig::PD_ON) == 1;
    if (!IsEnabled()) return;

    if (hasRow(RemoteConfig::PD_INTERVAL)) Interval() = RemoteConfigToFloat(RemoteConfig::PD_INTERVAL);
    Node::Create("PausedAd", [](Node& node) {
        PerRun<PausedState>()._controller = node.Add<PausedAdController>();
    }).KeepAcrossScenes();
}

} // namespace Tamberlo::Kestrelin::Ads
