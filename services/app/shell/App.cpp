/*
 * Keeps one App alive across scenes and drives it from creation through the boot to pause, resume
 * and quit. OnCreate starts the consent process, claims the singleton and subscribes to the log;
 * Boot waits for the consent flag to clear, runs the steps from BootSteps in turn and then marks
 * the app initialized. What the static functions share sits in the per-run Shell, so it can be
 * used before an App exists.
 */
#include "services/app/shell/App.h"

#include "engine/async/Wait.h"
#include "engine/core/Device.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "services/analytics/bus/AnalyticsSender.h"
#include "services/analytics/session/SessionTimeTracker.h"
#include "services/app/ads/AdManager.h"
#include "services/app/consent/ConsentHelper.h"
#include "services/app/settings/AppVersion.h"
#include "services/app/settings/BuildSetting.h"
#include "services/app/shell/BootSteps.h"
#include "services/app/shell/ChatLogger.h"
#include "services/app/user/User.h"
#include "services/sdk/CrashReporting.h"
#include "services/sdk/Social.h"

using namespace engine;

namespace Tamberlo::Core {
namespace {

constexpr int kTargetFrameRate = 60;
constexpr const char* kLanguageKey = "ta_l";
constexpr const char* kLanguageChangedKey = "ta_cl";

struct Shell {
    Ref<App> singleton;
    SystemLanguage _language = SystemLanguage::Unknown;
    Event<> _onChangedRemoteConfig;
    bool isInitedMobileAnalytics = false;
    bool isWaitingConsentProc = false;
    bool isForwardingError = false;
};

Shell& State() { return PerRun<Shell>(); }

// Forwards lines of level Error and above to crash reporting and the chat. The exchange raises the
// guard and reads its old value in one go; lower levels return before it and leave the guard
// alone.
void LogMessageReceiver(const std::string& condition, const std::string& stackTrace, LogLevel type) {
    // An error in the reporting must not be reported in turn.
    if (type < LogLevel::Error || std::exchange(State().isForwardingError, true)) return;
    // Lowers the guard even when a call below throws; if it stayed up, no later error would be
    // forwarded.
    const ScopeExit done{[] { State().isForwardingError = false; }};
    Use<Sdk::CrashReporting>().Log(condition + stackTrace);
    ChatLogger::Send(condition, stackTrace);
}

Task CallAfter(float seconds, std::function<void()> callback) {
    co_await Delay(seconds);
    callback();
}

} // namespace

Ref<App>& App::singleton() { return State().singleton; }
bool App::IsInitialized() { return singleton() && singleton()->_isInitialized; }
bool& App::IsInitedMobileAnalytics() { return State().isInitedMobileAnalytics; }
bool& App::IsWaitingConsentProc() { return State().isWaitingConsentProc; }
Event<>& App::OnChangedRemoteConfig() { return State()._onChangedRemoteConfig; }

SystemLanguage App::Language() {
    SystemLanguage& language = State()._language;
    // Unknown stands for "not read yet", so the preference is fetched on first use. A stored code
    // outside the range, such as -1, gives DEFAULT_LAN.
    if (language == SystemLanguage::Unknown) {
        const int code = Prefs().GetInt(kLanguageKey, IntOf(DEFAULT_LAN));
        language = code >= 0 && code <= IntOf(SystemLanguage::Unknown) ? SystemLanguage{code} : DEFAULT_LAN;
    }
    return language;
}

void App::Language(SystemLanguage language) {
    // Language() reads the stored choice first, so setting the same language again writes nothing
    // and does not raise the changed flag.
    if (language == Language()) return;
    State()._language = language;
    Prefs().SetInt(kLanguageKey, IntOf(language));
    IsChangedLanguage(true);
}

bool App::IsChangedLanguage() { return Prefs().GetInt(kLanguageChangedKey) == 1; }
void App::IsChangedLanguage(bool changed) { Prefs().SetInt(kLanguageChangedKey, changed ? 1 : 0); }
std::string App::AppFootTail() const { return AppVersion(); }

Task App::Routine(Task routine) {
    // Before OnCreate has claimed the singleton, the persistent root takes the task instead.
    routine.HandTo(singleton() ? *singleton().AsObject() : CurrentScene().PersistentRoot());
    return routine;
}

// The new routine is already in the handle when the old one is stopped. ReleaseRoutine passes an
// empty task, so Routine has to accept one.
void App::SwapRoutine(Task& handle, Task routine) { std::exchange(handle, Routine(std::move(routine))).Stop(); }

Task App::After(float seconds, std::function<void()> callback) {
    return Routine(CallAfter(seconds, std::move(callback)));
}

void App::SetResolution(ResolutionType type) {
    switch (type) {
        case ResolutionType::Native: return Use<Device>().SetFullScreen(Use<Device>().DisplaySize());
        case ResolutionType::_900: return SetResolution(900);
        case ResolutionType::_1080: return SetResolution(1080);
        // _720 has no case of its own and lands here.
        default: return SetResolution(720);
    }
}

// Scales both sides by the same factor and rounds down to whole pixels. On a 1440 x 3200 display,
// 720 gives 720 x 1600; on a 720 x 1600 display, 1080 is capped at 720 and the size stays as it
// is.
void App::SetResolution(int shortSide) {
    const Vec2 native = Use<Device>().DisplaySize();
    const float nativeShortSide = std::min(native.x, native.y);
    const float wanted = std::min(static_cast<float>(shortSide), nativeShortSide);
    Use<Device>().SetFullScreen(glm::floor(native * wanted / nativeShortSide));
}

// The singleton must exist by now, as it is used without a test.
void App::RegistDontDestroy() {
    singleton()->GetNode().SetActive(true);
    singleton()->GetNode().KeepAcrossScenes();
}

void App::OnCreate() {
    Log("[Tamberlo.App.OnCreate] Call ConsentHelper.RunConsentProc");
    // Raised before the call: if the process called back before returning, the opposite order
    // would leave the flag up and Boot waiting for good.
    IsWaitingConsentProc() = true;
    Ads::ConsentHelper::RunConsentProc([] { IsWaitingConsentProc() = false; });
    User::Init(true);
    // The order of the two tests matters. IS_DEV loads the asset, and without that the second
    // would answer false whatever the asset says.
    if (!BuildSetting::IS_DEV() && !BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE())
        PerRun<Logbook>().threshold = LogLevel::Error;
    Use<Device>().SetTargetFrameRate(kTargetFrameRate);

    // A second App gives up its node here, before it can replace the singleton or subscribe, so
    // each log line is forwarded once.
    if (singleton()) return GetNode().Destroy();
    singleton() = this;
    if (BuildSetting::IS_DEV()) ChatLogger::Init();
    PerRun<Logbook>().onLine.Subscribe(
        *this, [](LogLevel level, const std::string& line) { LogMessageReceiver(line, "", level); });
}

Task App::Boot() {
    // Keeps a duplicate, should it still be started, from running the boot steps a second time.
    if (singleton() != this) co_return;
    Log("[Tamberlo.App.Boot] Begin");
    GetNode().KeepAcrossScenes();
    // Later steps depend on the answer; AdvertiserTracking, for one, passes the consent on.
    co_await Until([] { return !IsWaitingConsentProc(); });

    for (const BootStep& step : BootSteps()) {
        co_await NextFrame();
        Log("[Tamberlo.App.Boot] Proc {}. Begin", step.name);
        // A service that breaks down must not keep the player out of the game.
        try {
            // Each step is awaited to its end before the next one begins. A step that finished at
            // once hands over an empty task.
            co_await Routine(step.run());
        } catch (...) {
            LogCurrentException();
        }
        Log("[Tamberlo.App.Boot] Proc {}. End", step.name);
    }

    co_await NextFrame();
    _isInitialized = true;
    // Code that polls IsInitialized gets a frame before the version check, which may ask the
    // program to quit.
    co_await NextFrame();
    GuardReleaseVersion();
}

void App::OnPause(bool pauseStatus) {
    Log("[Tamberlo.App.Pause] Begin. pauseStatus: {}", pauseStatus);
    if (pauseStatus) {
        SessionTimeTracker::Pause();
        _pausedTime = DateTime::Now();
    } else {
        SessionTimeTracker::Resume();
        WelcomeBack(DateTime::Now().SecondsSince(_pausedTime));
    }
    Log("[Tamberlo.App.Pause] End");
}

void App::WelcomeBack(double secondsAway) const {
    constexpr double kActivationSeconds = 5;
    constexpr double kInterstitialSeconds = 90;
    // Both limits are exclusive. After 5 seconds away nothing happens, after 30 only the social
    // SDK is activated, and after 91 an interstitial is prompted as well, if pause ads are
    // enabled.
    if (!_isInitialized || secondsAway <= kActivationSeconds) return;

    if (Use<Sdk::Social>().IsInitialized()) Use<Sdk::Social>().ActivateApp();
    if (AdManager::EnablePauseAd() && secondsAway > kInterstitialSeconds) {
        AnalyticsV2::AnalyticsSender::AdsInterstitialEvent().Prompt("paused");
        AdManager::ShowInterstitialByCondition({}, "paused");
    }
}

void App::OnQuit() { SessionTimeTracker::Quit(); }

} // namespace Tamberlo::Core
