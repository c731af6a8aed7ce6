/*
 * Declares the mobile-analytics handler for ads and a small subclass for each kind of ad. The base
 * class does all the sending, and a subclass mainly passes it a Vocabulary: the event name, the
 * preference key and, where they differ, the action names. Each kind has its own key, so the first
 * show of one kind does not affect the others.
 */
#pragma once

#include "services/analytics/ads/AdReportHandler.h"

namespace Tamberlo::Core::AnalyticsV2::Handlers {

/// Sends every step as one event per kind of ad, with the step as its "action". The odd action names are the ones
/// that the dashboards know.
class AdsEventHandler_MobileAnalytics : public AdReportHandler {
protected:
    struct Vocabulary {
        const char* event;
        /// The preference that stays 1 until the first show of the kind.
        const char* isFirstKey;
        // These defaults hold unless a subclass names the field. The subclasses use designated
        // initializers, which must follow the order of declaration, so reordering the fields
        // breaks them.
        const char* showAction = "show";
        const char* completeAction = "complete";
    };

    // Only the pointers are copied, so the texts must outlive the handler, as string literals do.
    explicit AdsEventHandler_MobileAnalytics(Vocabulary words) : words(words) {}

private:
    void Handle(const AdReport& report) override;
    const char* ActionOf(AdStep step) const;

    Vocabulary words;
};

// Show is sent as "complete", and so is Complete, so the action alone does not tell the two apart.
struct InterstitialEventHandler_MobileAnalytics : AdsEventHandler_MobileAnalytics {
    InterstitialEventHandler_MobileAnalytics()
        : AdsEventHandler_MobileAnalytics(
              {.event = "ad_interstitial", .isFirstKey = "av2_ieh_if", .showAction = "complete"}) {}

    static void SendInvalidUnitIdEvent(const RevenuePaidInfo& info);
};

// Here Show keeps its name but Complete is sent as "click", the same action that a real click
// gets.
struct RewardedEventHandler_MobileAnalytics : AdsEventHandler_MobileAnalytics {
    RewardedEventHandler_MobileAnalytics()
        : AdsEventHandler_MobileAnalytics(
              {.event = "ad_rewarded", .isFirstKey = "av2_reh_if", .completeAction = "click"}) {}

    static void SendInvalidUnitIdEvent(const RevenuePaidInfo& info);
};

// Uses both default action names.
struct BannerEventHandler_MobileAnalytics : AdsEventHandler_MobileAnalytics {
    BannerEventHandler_MobileAnalytics()
        : AdsEventHandler_MobileAnalytics({.event = "ad_banner", .isFirstKey = "av2_beh_if"}) {}
};

// Renames Show to "complete", as interstitials do.
struct OpenAdEventHandler_MobileAnalytics : AdsEventHandler_MobileAnalytics {
    OpenAdEventHandler_MobileAnalytics()
        : AdsEventHandler_MobileAnalytics(
              {.event = "ad_openad", .isFirstKey = "av2_oaeh_if", .showAction = "complete"}) {}
};

struct NativeAdEventHandler_MobileAnalytics : AdsEventHandler_MobileAnalytics {
    NativeAdEventHandler_MobileAnalytics()
        : AdsEventHandler_MobileAnalytics({.event = "ad_native", .isFirstKey = "av2_naeh_if"}) {
        // Set in the body because a constructor cannot initialize a base class's member in its
        // initializer list.
        logsInEveryBuild = true;
    }
};

} // namespace Tamberlo::Core::AnalyticsV2::Handlers
