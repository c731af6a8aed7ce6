#pragma once

#include <functional>

#include <boost/describe/enum.hpp>

#include "services/sdk/Consent.h"

namespace Tamberlo::Ads {

/// The privacy-consent step that comes before any ad is requested.
struct ConsentHelper {
    enum class EFunnelType {
        consent_0100_call_init,
        consent_0110_call_update,
        consent_0111_callback_update,
        consent_0112_update_haserror,
        consent_0113_done_update,
        consent_0200_callback_init,
        consent_0210_failed_init,
        consent_0220_canrequestads,
        consent_0221_notrequired,
        consent_0221_obtained,
        consent_0221_required,
        consent_0221_unknown,
        consent_0300_call_showpopup,
        consent_0310_callback_shopopup,
        consent_0320_haserror,
        consent_0330_isok,
        consent_0331_notrequired,
        consent_0331_obtained,
        consent_0331_required,
        consent_0331_unknown,
    };
    BOOST_DESCRIBE_NESTED_ENUM(EFunnelType, consent_0100_call_init, consent_0110_call_update,
                               consent_0111_callback_update, consent_0112_update_haserror, consent_0113_done_update,
                               consent_0200_callback_init, consent_0210_failed_init, consent_0220_canrequestads,
                               consent_0221_notrequired, consent_0221_obtained, consent_0221_required,
                               consent_0221_unknown, consent_0300_call_showpopup, consent_0310_callback_shopopup,
                               consent_0320_haserror, consent_0330_isok, consent_0331_notrequired,
                               consent_0331_obtained, consent_0331_required, consent_0331_unknown)

    static constexpr const char* SAVE_FILE_NAME = "ta_umph";
    /// Real seconds that the service gets for a refresh or a form load. The player may take as long as they like.
    static constexpr float kTimeoutSeconds = 10;

    /// `done` runs exactly once, however the flow ends.
    static void RunConsentProc(std::function<void()> done);
    /// Refreshes the consent information, and tells whether that worked.
    static void Init(std::function<void(bool)> done);
    static void LoadAndShowConsentFormIfRequired(Sdk::Consent::Done dismissed);

    static bool IsInited();
    /// Consent was obtained or is not required.
    static bool HasConsent();
    /// The same, but false and an error before Init has worked.
    static bool CanRequestAds();
    static bool IsNotRequiredStatus();

    /// No flow has ended yet in this installation.
    static bool IsFirst();
    static void MarkedAsNotFirst();
    /// Only while IsFirst.
    static void SendFunnelEvent(EFunnelType step);
};

} // namespace Tamberlo::Ads
