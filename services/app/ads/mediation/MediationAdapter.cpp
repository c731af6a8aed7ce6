/*
 * Starts the header bidder and the mediation service once, and sets up the ad slots when the
 * service reports that it is initialized. Until then the slots have no event subscriptions.
 */
#include "services/app/ads/mediation/MediationAdapter.h"

#include "engine/core/PerRun.h"
#include "engine/storage/Preferences.h"
#include "services/app/consent/ConsentHelper.h"
#include "services/app/settings/BuildSetting.h"
#include "services/app/settings/Configuration.h"

using namespace engine;

namespace Tamberlo::Ads::Adapter {

void MediationAdapter::Init() {
    if (std::exchange(_isInitialized, true)) return;
    MediationSlot::InitPreBid();

    Sdk::Mediation& mediation = Use<Sdk::Mediation>();
    // Subscribed before Initialize, so the event is not missed even if it comes during that call.
    mediation.onInitialized.Subscribe(*this, [this] { OnSdkInitialized(); });
    mediation.Initialize(Configuration::MediationSdkKey());
    if (BuildSetting::IS_DEV()) mediation.SetVerboseLogging(true);
}

void MediationAdapter::OnSdkInitialized() {
    Sdk::Mediation& mediation = Use<Sdk::Mediation>();
    // What the consent flow found, and not a consent that the user may never have given.
    mediation.SetHasUserConsent(ConsentHelper::HasConsent());
    mediation.SetDoNotSell(false);

    // The consent settings come first because these calls already start loads.
    interstitial.Initialize();
    rewarded.Initialize();
    banner.Initialize();
    mrec.InitializeMREC();

    constexpr const char* kDebuggerShownKey = "SDK_TEST";
    // The stored flag keeps the debugger from opening again on later development runs.
    if (BuildSetting::IS_DEV() && Prefs().GetInt(kDebuggerShownKey) == 0) {
        Prefs().SetInt(kDebuggerShownKey, 1);
        mediation.ShowDebugger();
    }
}

} // namespace Tamberlo::Ads::Adapter
