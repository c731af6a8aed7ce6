/*
 * Takes the player through privacy consent before ads are requested. RunConsentProc has Init
 * refresh the consent information, shows a form if ads may not be requested yet, and also finishes
 * when the refresh or the form load fails or times out. Answers arrive through callbacks, and the
 * steps are logged and sent as funnel events. The run's state remembers that a refresh worked,
 * which CanRequestAds depends on, while a saved file marks that a flow has ended and silences the
 * funnel from then on.
 */
#include "services/app/consent/ConsentHelper.h"

#include "engine/async/Wait.h"
#include "engine/core/EnumNames.h"
#include "engine/core/PerRun.h"
#include "services/analytics/bus/AnalyticsSender.h"
#include "services/app/settings/BuildSetting.h"
#include "services/app/user/FileSaveUtil.h"
#include "services/util/logging/LogClassPrinter.h"

using namespace engine;
using namespace Tamberlo::Core::AnalyticsV2;
using Tamberlo::Sdk::Consent;

namespace Tamberlo::Ads {
namespace {

using enum ConsentHelper::EFunnelType;

struct Flow {
    Tamberlo::Util::LogClassPrinter _logPrinter{"ConsentHelper", "#9932cc"};
    bool isInited = false;
};

// Callbacks hold on to the returned reference after their caller has left, so it has to refer to a
// printer that lives on.
const auto& PrinterOf(const std::string& function) { return PerRun<Flow>()._logPrinter.GetFuncPrinter(function); }

Consent::Status Status() { return Use<Consent>().GetStatus(); }

/// Sends the step for the present status, out of the four that begin with `notRequired`.
void SendStatusEvent(ConsentHelper::EFunnelType notRequired) {
    using enum Consent::Status;
    // Must match the order of the enumerators: Required is at 2, and two past
    // consent_0221_notrequired is consent_0221_required.
    constexpr std::array kOrder{NotRequired, Obtained, Required, Unknown};
    const auto offset = static_cast<int>(std::ranges::find(kOrder, Status()) - kOrder.begin());
    ConsentHelper::SendFunnelEvent(ConsentHelper::EFunnelType{IntOf(notRequired) + offset});
}

Task TimeOut(Consent::Done done) {
    co_await AcrossScenes();
    co_await RealDelay(ConsentHelper::kTimeoutSeconds);
    done("The consent service did not answer.");
}

/// Passes on the service's answer or a time-out, whichever comes first.
Consent::Done WithTimeout(Consent::Done done) {
    // Copies of this function share `pending`. The first call empties it before passing the answer
    // on, so the later one, be it the time-out or a slow service, finds nothing to call.
    const Consent::Done once = [pending =
                                    std::make_shared<Consent::Done>(std::move(done))](const Consent::Error& error) {
        if (const Consent::Done callback = std::exchange(*pending, {})) callback(error);
    };
    TimeOut(once);
    return once;
}

/// A developer build starts every launch as a new user in Europe.
Consent::RequestParameters PrepareRequest() {
    PrinterOf("Init").Proc(BuildSetting::IS_DEV() ? "FOR DEV" : "FOR RELEASE");
    if (!BuildSetting::IS_DEV()) return {};
    Use<Consent>().Reset();
    return {.debugAsEuropeanEconomicArea = true, .testDeviceIds = {Configuration::ConsentTestDeviceId()}};
}

void ReportFormOutcome(const Consent::Error& error) {
    const auto& log = PrinterOf("RunConsentProc");
    log.Callback("LoadAndShowConsentFormIfRequired");
    ConsentHelper::SendFunnelEvent(consent_0310_callback_shopopup);
    if (error) {
        ConsentHelper::SendFunnelEvent(consent_0320_haserror);
        log.Error("Failed to load or show consent form");
    } else {
        ConsentHelper::SendFunnelEvent(consent_0330_isok);
        SendStatusEvent(consent_0331_notrequired);
        log.Log("consentStatus: " + NameOf(Status()));
    }
    log.Log("LoadAndShowConsentFormIfRequired. Done");
}

} // namespace

void ConsentHelper::RunConsentProc(std::function<void()> done) {
    const auto finish = [done = std::move(done)] {
        // Comes after the flow's last funnel event, as SendFunnelEvent goes quiet once the mark is
        // saved.
        MarkedAsNotFirst();
        if (done) done();
    };

    const auto& log = PrinterOf("RunConsentProc");
    log.Begin();
    log.Call("Init");
    SendFunnelEvent(consent_0100_call_init);
    Init([&log, finish](bool result) {
        log.Callback("Init", fmt::format("Result: {},  consentStatus: {}", result, NameOf(Status())));
        SendFunnelEvent(consent_0200_callback_init);
        if (!result) {
            SendFunnelEvent(consent_0210_failed_init);
            return finish();
        }
        if (CanRequestAds()) {
            SendFunnelEvent(consent_0220_canrequestads);
            SendStatusEvent(consent_0221_notrequired);
            return finish();
        }
        log.Call("LoadAndShowConsentFormIfRequired");
        SendFunnelEvent(consent_0300_call_showpopup);
        LoadAndShowConsentFormIfRequired([finish](const Consent::Error& error) {
            ReportFormOutcome(error);
            finish();
        });
    });
    // Marks the end of this call, not of the flow, whose answers may come later.
    log.End();
}

void ConsentHelper::Init(std::function<void(bool)> done) {
    const auto& log = PrinterOf("Init");
    log.Begin();
    if (IsInited()) {
        log.Stop("Already inited");
        return done(true);
    }

    const Consent::RequestParameters parameters = PrepareRequest();
    log.Call("ConsentInformation.Update");
    SendFunnelEvent(consent_0110_call_update);
    const auto onAnswer = [&log, done = std::move(done)](const Consent::Error& error) {
        log.Callback("ConsentInformation.Update");
        SendFunnelEvent(consent_0111_callback_update);
        // An error with this text is kept out of the error log, but still counts as a failed Init.
        if (error && error->find("Failed to read publisher's account configuration") == std::string::npos) {
            LogError("[Tamberlo.ConsentHelper.UpdateConsentStatus] Failed to get the consent info: {}", *error);
        }
        SendFunnelEvent(error ? consent_0112_update_haserror : consent_0113_done_update);
        // Set before `done`, because RunConsentProc calls CanRequestAds from there and that needs
        // it. A failure does not clear an earlier success, and it leaves Init free to be tried
        // again.
        PerRun<Flow>().isInited |= !error;
        done(!error);
    };
    Use<Consent>().Update(parameters, WithTimeout(onAnswer));
    log.End();
}

void ConsentHelper::LoadAndShowConsentFormIfRequired(Consent::Done dismissed) {
    const auto& log = PrinterOf("LoadAndShowConsentFormIfRequired");
    log.Begin();
    if (CanRequestAds()) {
        log.Stop("true == canRequestAds");
        // No form is needed, so the caller gets the empty error that stands for success.
        return dismissed(std::nullopt);
    }

    log.Call("ConsentForm.Load");
    // The time limit covers loading alone. A form that loads after the time-out is not shown,
    // since its callback is gone by then.
    Use<Consent>().LoadForm(WithTimeout([&log, dismissed = std::move(dismissed)](const Consent::Error& error) {
        log.Callback("ConsentForm.Load");
        if (!error) return Use<Consent>().ShowForm(dismissed);
        log.Log("Failed to load the form: " + *error);
        dismissed(error);
    }));
}

bool ConsentHelper::IsInited() { return PerRun<Flow>().isInited; }

bool ConsentHelper::HasConsent() { return IsNotRequiredStatus() || Status() == Consent::Status::Obtained; }

bool ConsentHelper::CanRequestAds() {
    if (IsInited()) return HasConsent();
    PrinterOf("CanRequestAds").Error("You must first initialize the ConsentHelper class and then use the features.");
    return false;
}

bool ConsentHelper::IsNotRequiredStatus() { return Status() == Consent::Status::NotRequired; }

bool ConsentHelper::IsFirst() { return Core::FileSaveUtil::Load(SAVE_FILE_NAME, true, true).empty(); }

// IsFirst checks for emptiness alone, so any other text would do as well.
void ConsentHelper::MarkedAsNotFirst() { Core::FileSaveUtil::Save(SAVE_FILE_NAME, "notfirst", true, true); }

// The enumerator's name is what gets sent, so renaming one renames the step in the analytics.
void ConsentHelper::SendFunnelEvent(EFunnelType step) {
    if (IsFirst())
        AnalyticsSender::FunnelEvent().SendFunnelEvent(EFunnelCategory::Normal, EFunnelAction::Start, NameOf(step));
}

} // namespace Tamberlo::Ads
