/*
 * Keeps the analytics state in one Bus and gives callers a delegator for each kind of event. The
 * delegator accessors go through Ready, which runs Init first, while settings, the init flag and
 * user properties go straight to State and can be used before that. Init loads the settings,
 * builds the delegators, starts game stats and then does the first-open and user-age work. User
 * properties wait in three maps, by value type, until an event's parameters are put together.
 */
#include "services/analytics/bus/AnalyticsSender.h"

#include <boost/describe/class.hpp>

#include "engine/core/PerRun.h"
#include "engine/storage/Preferences.h"
#include "services/analytics/bus/DebugLogger.h"
#include "services/analytics/tokens/AttributionEventSettings.h"
#include "services/app/settings/AppVersion.h"
#include "services/sdk/Attribution.h"
#include "services/sdk/GameStats.h"
#include "services/util/objects/SettingsAsset.h"

using namespace engine;

namespace Tamberlo::Core::AnalyticsV2 {

// Boost.Describe sees only the fields listed here, so a field added to either struct must be added
// to its list too.
BOOST_DESCRIBE_STRUCT(AnalyticsV2Settings::_StageSettings, (),
                      (_prefix_world, _prefix_stage, _attribution_world, _attribution_stage))
BOOST_DESCRIBE_STRUCT(AnalyticsV2Settings, (), (_useLog, _useStageAutoFunnel, _autoFunnelLastStage, _stageSetting))

namespace {

struct Bus {
    std::unique_ptr<StageEventDelegator> _stageEventDelegator;
    std::unique_ptr<OpenAdEventDelegator> _openAdEventDelegator;
    std::unique_ptr<InterstitialEventDelegator> _interstitialEventDelegator;
    std::unique_ptr<RewardedEventDelegator> _rewardedEventDelegator;
    std::unique_ptr<BannerEventDelegator> _bannerEventDelegator;
    std::unique_ptr<NativeAdEventDelegator> _nativeAdEventDelegator;
    std::unique_ptr<ResourceEventDelegator> _resourceEventDelegator;
    std::unique_ptr<FunnelEventDelegator> _funnelEventDelegator;
    std::unique_ptr<CustomEventDelegator> _customEventDelegator;
    std::unique_ptr<DesignEventDelegator> _designEventDelegator;
    std::unique_ptr<MobileNotificationEventDelegate> _mobileNotificationEventDelegate;
    std::optional<AnalyticsV2Settings> _settings;
    bool isInited = false;
    // The same name can sit in more than one of these maps. They keep insertion order, so
    // properties are appended in a stable order.
    tsl::ordered_map<std::string, CustomEventStringParam> _userPropertySet_String;
    tsl::ordered_map<std::string, CustomEventLongParam> _userPropertySet_Long;
    tsl::ordered_map<std::string, CustomEventDoubleParam> _userPropertySet_Double;
};

Bus& State() { return PerRun<Bus>(); }

Bus& Ready() {
    AnalyticsSender::Init();
    return State();
}

void SendFirstOpenEvent() {
    // A missing token becomes an empty one and ends the work here. The token is also the name of
    // the sent mark, so a changed token counts as a new event.
    const std::string token =
        AttributionEventSettings::Instance().TryGetFirstOpenEventToken(EFirstOpenStyle::App).value_or("");
    if (token.empty() || AnalyticsSender::IsSendedEvent(token)) return;
    AnalyticsSender::SetSendedEvent(token);
    DebugLogger::Log("Sender", "SendFirstOpenEvent", "token: " + token);
    Use<Sdk::Attribution>().TrackEvent(token);
}

/// A user stays "NEW" for as long as they run the version they started on.
void SetUserAgeDimension() {
    constexpr const char* kFirstVersionKey = "C_V";
    // With nothing stored, the current version stands in as the default and the user is new.
    // Someone who began on 1.0 has "1.0" stored; on 1.1 the two differ, the dimension becomes
    // "OLD", and the stored value stays because only new users write it.
    const bool isNew = Prefs().GetString(kFirstVersionKey, AppVersion()) == AppVersion();
    Use<Sdk::GameStats>().SetCustomDimension01(isNew ? "NEW" : "OLD");
    if (isNew) Prefs().SetString(kFirstVersionKey, AppVersion());
}

} // namespace

StageEventDelegator& AnalyticsSender::StageEvent() { return *Ready()._stageEventDelegator; }
OpenAdEventDelegator& AnalyticsSender::AdsAppOpen() { return *Ready()._openAdEventDelegator; }
InterstitialEventDelegator& AnalyticsSender::AdsInterstitialEvent() { return *Ready()._interstitialEventDelegator; }
RewardedEventDelegator& AnalyticsSender::AdsRewardedVideoEvent() { return *Ready()._rewardedEventDelegator; }
BannerEventDelegator& AnalyticsSender::AdsBannerEvent() { return *Ready()._bannerEventDelegator; }
NativeAdEventDelegator& AnalyticsSender::NativeAdEvent() { return *Ready()._nativeAdEventDelegator; }
ResourceEventDelegator& AnalyticsSender::ResourceEvent() { return *Ready()._resourceEventDelegator; }
FunnelEventDelegator& AnalyticsSender::FunnelEvent() { return *Ready()._funnelEventDelegator; }
CustomEventDelegator& AnalyticsSender::CustomEvent() { return *Ready()._customEventDelegator; }
DesignEventDelegator& AnalyticsSender::DesignEvent() { return *Ready()._designEventDelegator; }
MobileNotificationEventDelegate& AnalyticsSender::MobileNotificationEvent() {
    return *Ready()._mobileNotificationEventDelegate;
}

// The flag is returned by reference. Setting it to false makes the next delegator accessor run
// Init again, which replaces the delegators, so references taken earlier must not be used after
// that.
bool& AnalyticsSender::IsInited() { return State().isInited; }
std::optional<AnalyticsV2Settings>& AnalyticsSender::Settings() { return State()._settings; }

void AnalyticsSender::Init() {
    Bus& bus = State();
    if (bus.isInited) return;
    // Settings come first so that they are in place before any handler is created. A failed load
    // does not stop Init; Settings stays empty, and readers must check it.
    LoadSettings();

    InitDelegator(bus._stageEventDelegator);
    InitDelegator(bus._openAdEventDelegator);
    InitDelegator(bus._interstitialEventDelegator);
    InitDelegator(bus._rewardedEventDelegator);
    InitDelegator(bus._bannerEventDelegator);
    InitDelegator(bus._nativeAdEventDelegator);
    InitDelegator(bus._resourceEventDelegator);
    InitDelegator(bus._funnelEventDelegator);
    InitDelegator(bus._customEventDelegator);
    InitDelegator(bus._designEventDelegator);
    InitDelegator(bus._mobileNotificationEventDelegate);

    Sdk::GameStats& gameStats = Use<Sdk::GameStats>();
    gameStats.UseAppVersionAsBuild();
    gameStats.Initialize();
    gameStats.SubscribeToMediationImpressions();

    SendFirstOpenEvent();
    SetUserAgeDimension();
    // Set last, so code called above must not ask for a delegator: the accessor would find the
    // flag still false and start Init over.
    bus.isInited = true;
}

void AnalyticsSender::LoadSettings() {
    if (Settings()) return Log("<color=#ff8855>[AnalyticsV2.Sender.LoadSettings]</color> already loaded.");

    Settings() = LoadSettingsAsset<AnalyticsV2Settings>(fmt::format("Tamberlo/{}", ASSET_FILE_NAME));
    if (!Settings()) return LogError("[AnalyticsV2.Sender.LoadSettings] 셋팅 파일을 로드하지 못했습니다.");
    Log("<color=#ff8855>[AnalyticsV2.Sender.LoadSettings]</color> 셋팅 파일 로드에 성공했습니다.");
}

void AnalyticsSender::OnAppPause(bool pauseStatus, const std::string& placement) {
    if (pauseStatus) {
        Use<Sdk::GameStats>().PauseTimer(placement);
    } else {
        Use<Sdk::GameStats>().ResumeTimer(placement);
    }
}

void AnalyticsSender::AddUserProperty(const std::string& key, const std::string& value) {
    State()._userPropertySet_String[key] = {key, value};
}
void AnalyticsSender::AddUserProperty(const std::string& key, std::int64_t value) {
    State()._userPropertySet_Long[key] = {key, value};
}
void AnalyticsSender::AddUserProperty(const std::string& key, double value) {
    State()._userPropertySet_Double[key] = {key, value};
}

// The value is ignored and its type only picks the map, so a property must be removed with the
// type it was added with.
void AnalyticsSender::RemoveUserProperty(const std::string& key, const std::string&) {
    State()._userPropertySet_String.erase(key);
}
void AnalyticsSender::RemoveUserProperty(const std::string& key, std::int64_t) {
    State()._userPropertySet_Long.erase(key);
}
void AnalyticsSender::RemoveUserProperty(const std::string& key, double) { State()._userPropertySet_Double.erase(key); }

// Adds to the end of a list, so a name held in two maps, or already used by the event, is appended
// again.
void AnalyticsSender::TryAppendUserPropertiesToMobileAnalyticsParam(Sdk::MobileAnalytics::Parameters& parameters) {
    const auto append = [&parameters](const auto& properties) {
        for (const auto& [key, property] : properties) parameters.push_back({property.Name, property.Value});
    };
    append(State()._userPropertySet_String);
    append(State()._userPropertySet_Long);
    append(State()._userPropertySet_Double);
}

// Writing by name overwrites, so the order decides: text beats integer, and integer beats double.
// If "level" is held both as 3 and as "three", the service gets "three". An entry already in the
// parameters is overwritten too.
void AnalyticsSender::TryAppendUserPropertiesTo(Sdk::RemoteAnalytics::Parameters& parameters) {
    const auto write = [&parameters](const auto& properties) {
        for (const auto& [key, property] : properties) parameters[property.Name] = fmt::format("{}", property.Value);
    };
    write(State()._userPropertySet_Double);
    write(State()._userPropertySet_Long);
    write(State()._userPropertySet_String);
}

// The event name is the preference key, with no prefix, so it must not match a key used for
// something else.
bool AnalyticsSender::IsSendedEvent(const std::string& eventName) { return Prefs().GetInt(eventName) == 1; }
void AnalyticsSender::SetSendedEvent(const std::string& eventName) { Prefs().SetInt(eventName, 1); }

} // namespace Tamberlo::Core::AnalyticsV2
