#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>

#include "services/analytics/ads/AdsEventDelegator.h"
#include "services/analytics/bus/AnalyticsV2Settings.h"
#include "services/analytics/custom/CustomEventDelegator.h"
#include "services/analytics/design/DesignEventDelegator.h"
#include "services/analytics/funnel/FunnelEventDelegator.h"
#include "services/analytics/notification/MobileNotificationEventDelegate.h"
#include "services/analytics/resource/ResourceEventDelegator.h"
#include "services/analytics/stage/StageEventDelegator.h"
#include "services/app/settings/Configuration.h"
#include "services/sdk/MobileAnalytics.h"
#include "services/sdk/RemoteAnalytics.h"

namespace Tamberlo::Core::AnalyticsV2 {

/// The one way in to the analytics services. Asking for a delegator sets the bus up if nothing has yet.
struct AnalyticsSender {
    static constexpr const char* ASSET_FILE_NAME = "AnalyticsV2Settings";
    static constexpr const char* ADS_SDK_NAME = Configuration::kMediationName;

    static StageEventDelegator& StageEvent();
    static OpenAdEventDelegator& AdsAppOpen();
    static InterstitialEventDelegator& AdsInterstitialEvent();
    static RewardedEventDelegator& AdsRewardedVideoEvent();
    static BannerEventDelegator& AdsBannerEvent();
    static NativeAdEventDelegator& NativeAdEvent();
    static ResourceEventDelegator& ResourceEvent();
    static FunnelEventDelegator& FunnelEvent();
    static CustomEventDelegator& CustomEvent();
    static DesignEventDelegator& DesignEvent();
    static MobileNotificationEventDelegate& MobileNotificationEvent();

    static void Init();
    static bool& IsInited();
    static void LoadSettings();
    /// Empty before Init, and when the asset is missing.
    static std::optional<AnalyticsV2Settings>& Settings();

    /// Holds or resumes the game-stats timer named after the placement.
    static void OnAppPause(bool pauseStatus, const std::string& placement);

    // User properties go with every later event that takes parameters. The value's type says which set is meant.
    static void AddUserProperty(const std::string& key, const std::string& value);
    static void AddUserProperty(const std::string& key, std::int64_t value);
    static void AddUserProperty(const std::string& key, double value);
    static void RemoveUserProperty(const std::string& key, const std::string& value);
    static void RemoveUserProperty(const std::string& key, std::int64_t value);
    static void RemoveUserProperty(const std::string& key, double value);
    static void TryAppendUserPropertiesToMobileAnalyticsParam(Sdk::MobileAnalytics::Parameters& parameters);
    static void TryAppendUserPropertiesTo(Sdk::RemoteAnalytics::Parameters& parameters);

    // A mark, kept across launches, for an event that is to go out only once.
    static bool IsSendedEvent(const std::string& eventName);
    static void SetSendedEvent(const std::string& eventName);

    template <std::derived_from<IEventDelegator> T>
    static void InitDelegator(std::unique_ptr<T>& delegator) {
        if (delegator) delegator->Release();
        delegator = std::make_unique<T>();
        delegator->Init();
    }
};

} // namespace Tamberlo::Core::AnalyticsV2
