/*
 * Supplies the ordered startup steps that App::Boot awaits one by one, and the version check that
 * closes the boot. Steps that need no waiting are wrapped by AtOnce; the others are coroutines
 * that look at a flag once a frame until it is set. The waits for remote configuration and crash
 * reporting have a time budget, so a silent service delays the boot but does not stop it. Their
 * callbacks share ownership of the flag, because an answer may come after the step has given up.
 */
#include "services/app/shell/BootSteps.h"

#include "engine/async/Wait.h"
#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "engine/core/EnumNames.h"
#include "engine/core/PerRun.h"
#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "services/analytics/bus/AnalyticsSender.h"
#include "services/analytics/device/DeviceInfoManager.h"
#include "services/analytics/device/DeviceInstallationInfo.h"
#include "services/analytics/session/SessionTimeTracker.h"
#include "services/app/ads/AdManager.h"
#include "services/app/appopen/AppOpenAdManager.h"
#include "services/app/consent/ConsentHelper.h"
#include "services/app/notifications/MobileNotificationRegister.h"
#include "services/app/settings/AppVersion.h"
#include "services/app/settings/BuildSetting.h"
#include "services/app/shell/App.h"
#include "services/app/shell/BuildLedger.h"
#include "services/app/statics/DataBase.h"
#include "services/app/statics/Helper.h"
#include "services/app/statics/RemoteAnalyticsABTestHelper.h"
#include "services/sdk/Attribution.h"
#include "services/sdk/CrashReporting.h"
#include "services/sdk/Social.h"

using namespace engine;

namespace Tamberlo::Core {
namespace {

using ABTestHelper::RemoteAnalyticsABTestHelper;
using AnalyticsV2::AnalyticsSender;

constexpr double kRemoteConfigBudgetSeconds = 5;
constexpr double kCrashReportingBudgetSeconds = 15;
constexpr float kPlayTimeReportSeconds = 600;

/// Whether the condition came true by that game time. It is first tested at once.
TaskOf<bool> Before(double deadline, std::function<bool()> condition) {
    co_await AcrossScenes();
    while (!condition()) {
        co_await NextFrame();
        // The clock is checked before the condition is tested again, so a condition that comes
        // true in the very frame that passes the deadline counts as late. One that holds at the
        // first test succeeds even after the deadline.
        if (GameTime() > deadline) co_return false;
    }
    co_return true;
}

// InitTracking passes this on as a callback after it has initialized the session tracker and
// recorded the access date, so the values read here already rest on both.
void LogInstallationFacts() {
    if (!BuildSetting::IS_DEV()) return;
    Log("기기 설치일 출력 : {}", DeviceInstallationInfo::InstallationDate().ToString());
    Log("국가 코드 : {}", DeviceInfoManager::CountryCode());
    Log("유저 유입 채널 출력 : {}", DeviceInstallationInfo::UserAcquisitionChannel());
    Log("가입 기준 경과일수 출력 : {}", DeviceInstallationInfo::GetDaysSinceInstallation());
    Log("접속한 날짜 수 출력 : {}", DeviceInstallationInfo::GetActiveDaysCount());
    Log("세션 카운트 출력 : {}", SessionTimeTracker::GetSessionCount());
    Log("누적 플레이 타임 출력 : {}", SessionTimeTracker::GetTotalPlayTimeSeconds());
    Log("오늘 플레이 타임 출력 : {}", SessionTimeTracker::GetTodayPlayTimeSeconds());
    Log("누적 유저 플레이 타임 출력 : {}", SessionTimeTracker::GetUserTotalPlayTimeSeconds());
}

void InitTracking() {
    SessionTimeTracker::Initialize();
    DeviceInstallationInfo::RecordAccessDate();
    DeviceInfoManager::Initialize(LogInstallationFacts);
}

/// Five numbers with commas between them, perhaps in parentheses.
std::optional<std::array<std::int64_t, 5>> ParseAppSecret(std::string text) {
    // "(1, 2, 3, 4, 5)" becomes "1,2,3,4,5", which splits into five clean numbers.
    std::erase_if(text, [](char c) { return c == ' ' || c == '(' || c == ')'; });
    const std::vector<std::string> parts = text::Split(text, ",");
    std::array<std::int64_t, 5> secret{};
    // Four parts, six parts or a part that is not a number give no secret at all, never a
    // half-filled one.
    if (parts.size() != secret.size()) return std::nullopt;
    for (std::size_t i = 0; i < secret.size(); ++i) {
        const auto number = text::Parse<std::int64_t>(parts.at(i));
        if (!number) return std::nullopt;
        secret.at(i) = *number;
    }
    return secret;
}

void OnAttributionChanged(const Sdk::Attribution::Origin& origin) {
    // Both names are needed. An origin with a network but no campaign is recorded as
    // "Unattributed".
    const bool attributed = !origin.campaign.empty() && !origin.network.empty();
    DeviceInstallationInfo::SetUserAcquisitionChannel(attributed ? origin.network : "Unattributed", origin.campaign);
}

void InitAttribution() {
    Node::Create("Attribution").KeepAcrossScenes();
    Sdk::Attribution& attribution = Use<Sdk::Attribution>();
    attribution.Start({.appToken = BuildSetting::ATTRIBUTION_KEY(),
                       .environment = BuildSetting::IS_DEV() ? "sandbox" : "production",
                       .logLevel = BuildSetting::IS_DEV() ? "info" : "error",
                       .sendInBackground = true,
                       .appSecret = ParseAppSecret(BuildSetting::ATTRIBUTION_SECRET()),
                       .onAttributionChanged = OnAttributionChanged});
    attribution.GetAdvertisingId(DeviceInfoManager::SetGoogleAdId);
}

struct SocialStep {
    bool _initSocial = false;
};

void InitSocial() {
    // The exchange marks the step as done and tells whether it was done before, so a second call
    // in the same run does nothing.
    if (std::exchange(PerRun<SocialStep>()._initSocial, true)) return;
    Sdk::Social& social = Use<Sdk::Social>();
    // An SDK that is already up only needs activating; otherwise activation has to wait for the
    // callback of Initialize.
    if (social.IsInitialized()) return social.ActivateApp();
    social.Initialize([&social] { social.ActivateApp(); });
}

void Co_InitStatics() {
    const auto& parsers = PerRun<Statics::ParserTypes>().byName;
    // The parser is looked up by type name among the registered factories. If none is registered,
    // the step logs an error and returns, and the boot goes on without statics.
    const auto parser = parsers.find(Statics::Parser::kTypeName);
    if (parser == parsers.end())
        return LogError("[Tamberlo.App.Boot] Proc Statics. Fail. Tamberlo.Statics.Parser is null");

    Statics::Helper::Init(parser->second());
    // The step does not wait for the data. DataBase counts as initialized only after a load that
    // succeeded, so code that needs statics must not take the end of this step as proof of them.
    Statics::Helper::Load([](bool success) {
        if (success) Statics::DataBase::SetInitialized();
    });
}

Task Co_InitAdManager() {
    const auto ready = std::make_shared<bool>(false);
    // This wait has no time limit: the steps that follow begin only after AdManager has called
    // back.
    AdManager::Init([ready] { *ready = true; });
    while (!*ready) co_await NextFrame();
    co_await NextFrame();
}

void InitAdvertiserTracking() {
    Sdk::Social& social = Use<Sdk::Social>();
    // Tracking is enabled only as far as the user consented, never as a matter of course.
    if (social.IsInitialized()) social.SetAdvertiserTrackingEnabled(Ads::ConsentHelper::HasConsent());
    Log("[Tamberlo.App.Boot] Proc AdvertiserTracking. Social only; the audience service is not used");
}

/// Values that arrive after the budget still take effect.
Task Co_UpdateRemoteConfigWithRemoteAnalytics() {
    // One deadline covers both waits. If starting takes 3 of the 5 seconds, 2 are left for the
    // answer.
    const double deadline = GameTime() + kRemoteConfigBudgetSeconds;
    RemoteAnalyticsABTestHelper::Init();
    if (!co_await Before(deadline, RemoteAnalyticsABTestHelper::IsInited)) {
        co_return Log("[Tamberlo.App.Boot] Proc RemoteConfig. STOP | timeout while starting");
    }

    // Shared with the callback, which may run when this coroutine has already timed out and its
    // locals are gone.
    const auto answered = std::make_shared<bool>(false);
    RemoteAnalyticsABTestHelper::UpdateRemoveConfig([answered](bool changed) {
        *answered = true;
        Log("[Tamberlo.App.Boot] Proc RemoteConfig. isChanged: {}", changed);
        // The first parentheses fetch the event and the second raise it, so listeners hear only of
        // values that really changed.
        if (changed) App::OnChangedRemoteConfig()();
    });
    if (!co_await Before(deadline, [answered] { return *answered; }))
        Log("[Tamberlo.App.Boot] Proc RemoteConfig. Timeout");
}

Task Co_InitMobileNotification() {
    MobileNotificationRegister::Initilize();
    while (!MobileNotificationRegister::isInitialized()) co_await NextFrame();
    // The messages have to be queued by now. Registration starts by cancelling everything, so an
    // empty queue leaves no notification scheduled.
    MobileNotificationRegister::RegistMobileNotification();
}

Task InitMobileAnalytics() {
    using Dependencies = Sdk::CrashReporting::Dependencies;
    const auto answered = std::make_shared<bool>(false);
    Use<Sdk::CrashReporting>().CheckDependencies([answered](Dependencies result) {
        *answered = true;
        // This runs whenever the answer comes, so one that arrives after the 15 seconds still
        // switches mobile analytics on. Until then the flag keeps its initial false.
        App::IsInitedMobileAnalytics() = result == Dependencies::Available;
        if (!App::IsInitedMobileAnalytics())
            LogError("[Tamberlo.App.Boot] Proc MobileAnalytics. Fail. result: {}", NameOf(result));
    });
    // The extra frame is spent only after an answer; a timeout ends the step directly.
    if (co_await Before(GameTime() + kCrashReportingBudgetSeconds, [answered] { return *answered; }))
        co_await NextFrame();
}

/// A step that is over when it returns.
std::function<Task()> AtOnce(std::function<void()> step) {
    // The step runs when Boot calls the function, not when the list is built, so whatever it
    // throws is caught by Boot's handler for that step. The empty task leaves nothing to wait for.
    return [step = std::move(step)] {
        step();
        return Task();
    };
}

Task Co_SendPlayTime() {
    // 600 seconds, so the mark is made only in a session that lasts at least ten minutes.
    co_await Delay(kPlayTimeReportSeconds);
    MarkInBuildLedger("test_log");
}

} // namespace

// Boot takes these from top to bottom, so a step that waits holds up those below it. Social stands
// before AdvertiserTracking, which skips its call while the social SDK is not initialized.
std::vector<BootStep> BootSteps() {
    return {
        {"Tracking", AtOnce(InitTracking)},
        {"Attribution", AtOnce(InitAttribution)},
        {"Social", AtOnce(InitSocial)},
        {"Statics", AtOnce(Co_InitStatics)},
        {"AudioManager", AtOnce([] { Log("[Tamberlo.App.Boot] Proc AudioManager. Use CustomSoundManager"); })},
        {"Analytics v2", AtOnce(AnalyticsSender::Init)},
        {"AdManager", Co_InitAdManager},
        {"AdvertiserTracking", AtOnce(InitAdvertiserTracking)},
        {"GameStats RemoteConfig", AtOnce([] { Log("[Tamberlo.App.Boot] Proc GameStats RemoteConfig. Not used"); })},
        {"RemoteConfig", Co_UpdateRemoteConfigWithRemoteAnalytics},
        {"MobileNotification", Co_InitMobileNotification},
        {"AppOpenAd", AtOnce([] { AppOpenAdManager::Instance().LoadAd(); })},
        {"MobileAnalytics", InitMobileAnalytics},
    };
}

void GuardReleaseVersion() {
    Log("[Tamberlo.App.Boot] Proc. Foot tail");
    // Outside developer builds a version needs exactly three parts, the last of them "0". "1.4.0"
    // passes; "1.4.2" and "1.4" are reported and then end the run. The event is sent first, ahead
    // of the request to quit.
    if (const auto parts = AppVersionParts(); !BuildSetting::IS_DEV() && (parts.size() != 3 || parts.back() != "0")) {
        AnalyticsSender::CustomEvent().Send("invalid_ver", {{"version", AppVersion()}});
        Runtime::Current().RequestQuit({1, fmt::format("{} is not a release version", AppVersion())});
    }
    Log("[Tamberlo.App.Boot] End");
    // Limited to developer builds on a device that are not marked deploy-all. The task goes to
    // App, so it outlives the scene and the boot does not wait for it.
    if (BuildSetting::IS_DEV() && !BuildSetting::IS_DeployAll() && !Use<Device>().IsEditor())
        App::Routine(Co_SendPlayTime());
}

} // namespace Tamberlo::Core
