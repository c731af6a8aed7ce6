/*
 * Loads, shows and replaces app-open ads one at a time. LoadAd stores the ad its callback
 * receives, and ShowAdIfAvailable shows it and routes the ad's events back into the handlers here.
 * Closing or a failed show releases the ad, clears the showing flag and loads the next. Along the
 * way the handlers report to analytics, and paid events go to the attribution service.
 */
#include "services/app/appopen/AppOpenSdkAdapter.h"

#include "engine/core/PerRun.h"
#include "services/analytics/bus/AnalyticsSender.h"
#include "services/app/settings/BuildSetting.h"
#include "services/sdk/Attribution.h"

using namespace engine;
using namespace Tamberlo::Core::AnalyticsV2;

namespace Tamberlo::Ads::AppOpenAdapter {
namespace {

constexpr const char* kPlacement = "app_open";

std::string OrUnknown(const std::string& text) { return text.empty() ? "unknown" : text; }

} // namespace

std::string AppOpenSdkAdapter::AD_UNIT_ID() { return BuildSetting::APPOPEN_AD_ID(); }

void AppOpenSdkAdapter::LoadAd() {
    const auto& log = _logPrinter.GetFuncPrinter(__func__);
    log.Begin();
    log.Call("AppOpenAd.Load");
    // The answer may come after this method has returned, so the log printer is held by reference
    // and must outlive the call.
    Use<Sdk::AppOpenAds>().Load(AD_UNIT_ID(),
                                [this, &log](std::shared_ptr<Sdk::AppOpenAd> ad, const std::string& error) {
                                    log.Callback(fmt::format("AppOpenAd.Load. result: {}", ad != nullptr));
                                    // A failed load leaves the stored ad untouched. After
                                    // ReplaceAd that means none, and shows stop early until LoadAd
                                    // is called again and succeeds.
                                    if (!ad) return log.Stop("Failed to load ad. reason: " + error);
                                    _appOpenAd = std::move(ad);
                                    log.End();
                                });
}

void AppOpenSdkAdapter::ShowAdIfAvailable() {
    const auto& log = _logPrinter.GetFuncPrinter(__func__);
    log.Begin();
    if (!IsAdAvailable()) return log.Stop("is not ad available");
    // The ad is held until it closes or fails, so it still counts as available while on screen;
    // this second test keeps it from being shown twice.
    if (IsShowingAd()) return log.Stop("Is showing ad");

    _appOpenAd->Show({.onOpened = [this] { OnOpened(); },
                      .onClosed = [this] { OnClosed(); },
                      .onShowFailed = [this](const std::string& reason) { OnShowFailed(OrUnknown(reason)); },
                      .onImpression = [this] { OnImpression(); },
                      .onPaid = [this](const auto& value) { OnPaid(value); }});
    // Analytics gets Load when the show is requested, Show when the ad opens, and Complete when it
    // closes.
    AnalyticsSender::AdsAppOpen().Load(kPlacement);
    log.End();
}

void AppOpenSdkAdapter::OnOpened() {
    const auto& log = _logPrinter.GetFuncPrinter(__func__);
    log.Begin();
    isShowingAd = true;
    AnalyticsSender::AdsAppOpen().Show(kPlacement);
    log.End();
}

void AppOpenSdkAdapter::OnClosed() {
    const auto& log = _logPrinter.GetFuncPrinter(__func__);
    log.Begin();
    ReplaceAd();
    AnalyticsSender::AdsAppOpen().Complete(kPlacement);
    log.End();
}

void AppOpenSdkAdapter::OnShowFailed(const std::string& reason) {
    const auto& log = _logPrinter.GetFuncPrinter(__func__);
    log.Begin("reason: " + reason);
    // Clears the showing flag too: an ad that opened and then failed never closes, and the flag would hold up every
    // later show.
    ReplaceAd();
    AnalyticsSender::AdsAppOpen().FailedToShow(kPlacement, EErrorFromType::AppOpenSdk, 0, reason);
    log.End();
}

void AppOpenSdkAdapter::OnImpression() {
    const auto& log = _logPrinter.GetFuncPrinter(__func__);
    log.Begin();
    log.End();
}

void AppOpenSdkAdapter::OnPaid(const std::optional<Sdk::AppOpenAd::Value>& value) {
    const auto& log = _logPrinter.GetFuncPrinter(__func__);
    // The empty default lets the log line be written even without a value; the check after it then
    // stops before anything is tracked.
    const auto [currency, micros] = value.value_or(Sdk::AppOpenAd::Value{});
    log.Begin(fmt::format("currency: {},  value: {}", OrUnknown(currency), micros));
    if (!value) return log.Error("value is null");

    // The amount arrives in millionths of the currency unit: 1250000 micros are tracked as 1.25.
    Use<Sdk::Attribution>().TrackAdRevenue({.source = Configuration::kAppOpenRevenueSource,
                                            .revenue = static_cast<float>(micros) / 1e6f,
                                            .currency = currency,
                                            .network = Configuration::kAppOpenNetwork,
                                            .placement = "APP_OPEN"});
    log.End();
}

// The old ad and the flag are cleared before the load. The other way round, an ad delivered during
// LoadAd itself would be thrown away at once.
void AppOpenSdkAdapter::ReplaceAd() {
    _appOpenAd.reset();
    isShowingAd = false;
    LoadAd();
}

} // namespace Tamberlo::Ads::AppOpenAdapter
