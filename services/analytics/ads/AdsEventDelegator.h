/*
 * Declares the calls by which the steps of an ad are reported, and one delegator for each kind of
 * ad. A call on AdsEventDelegator goes through FanOut to the handler operation of the same name.
 * The subclasses leave the reporting methods as they are and override only the hooks that add
 * handlers, so a kind of ad differs from another in who listens, not in how it is reported.
 */
#pragma once

#include <string>

#include "services/analytics/ads/IAdsEventHandler.h"
#include "services/analytics/bus/EventDelegator.h"

namespace Tamberlo::Core::AnalyticsV2 {

/// Reports the steps in the life of one kind of ad.
class AdsEventDelegator : public EventDelegator<IAdsEventHandler> {
public:
    using Text = const std::string&;

    virtual void Prompt(Text placement) const { FanOut(&IAdsEventHandler::Prompt, placement); }
    virtual void Load(Text placement) const { FanOut(&IAdsEventHandler::Load, placement); }
    virtual void Loaded(Text placement) const { FanOut(&IAdsEventHandler::Loaded, placement); }
    virtual void Start(Text placement) const { FanOut(&IAdsEventHandler::Start, placement); }
    virtual void Show(Text placement) const { FanOut(&IAdsEventHandler::Show, placement); }
    virtual void Complete(Text placement) const { FanOut(&IAdsEventHandler::Complete, placement); }
    // Click and RevenuePaid take an ad unit id where the other steps take a placement. Both are
    // plain strings, so the compiler will not notice a mix-up.
    virtual void Click(Text adUnitId) const { FanOut(&IAdsEventHandler::Click, adUnitId); }
    virtual void RevenuePaid(Text adUnitId, const RevenuePaidInfo& info) const;

    // A subclass that overrides just one of two overloads hides the other for calls through its
    // own type, unless it brings it back with a using-declaration.
    virtual void FailedToLoad(Text placement, const ErrorInfo& errorInfo) const;
    virtual void FailedToLoad(Text placement, EErrorFromType fromType, int errorCode, Text errorStr) const;
    // Has no form with loose fields, so the caller builds the ErrorInfo.
    virtual void FailedToStart(Text placement, const ErrorInfo& errorInfo) const;
    virtual void FailedToShow(Text placement, const ErrorInfo& errorInfo) const;
    virtual void FailedToShow(Text placement, EErrorFromType fromType, int errorCode, Text errorStr) const;
    virtual void FailedToComplete(Text placement, const ErrorInfo& errorInfo) const;
    virtual void FailedToComplete(Text placement, EErrorFromType fromType, int errorCode, Text errorStr) const;
};

// The overrides are private here and in the classes below: they run through a virtual call from a
// base class, not through a call on this type.
class InterstitialEventDelegator : public AdsEventDelegator {
    void TryAddGameStatsHandler() override;
    void TryAddMobileAnalyticsHandler() override;
    void TryAddAttribution() override;
    void TryAddRemoteAnalytics() override;
};

// The first two hooks add each other's handler, so their names do not tell which service is being
// added.
class RewardedEventDelegator : public AdsEventDelegator {
    void TryAddGameStatsHandler() override;
    void TryAddMobileAnalyticsHandler() override;
    void TryAddAttribution() override;
    void TryAddRemoteAnalytics() override;
};

class BannerEventDelegator : public AdsEventDelegator {
    void TryAddGameStatsHandler() override;
    void TryAddMobileAnalyticsHandler() override;
    void TryAddAttribution() override;
    void TryAddRemoteAnalytics() override;
};

// For a kind of ad to reach a further service, it needs both a handler class and an override of
// the matching hook.
class OpenAdEventDelegator : public AdsEventDelegator {
    void TryAddMobileAnalyticsHandler() override;
    void TryAddRemoteAnalytics() override;
};

class NativeAdEventDelegator : public AdsEventDelegator {
    void TryAddGameStatsHandler() override;
    void TryAddMobileAnalyticsHandler() override;
};

} // namespace Tamberlo::Core::AnalyticsV2
