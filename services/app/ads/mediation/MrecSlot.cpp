/*
 * Creates the medium rectangle's view once, then shows and hides that same view. The first load
 * event makes it ready, and a later failure does not take that back; failed loads are requested
 * again after a growing delay. Unlike with the banner, a show that comes too early is logged and
 * forgotten, so the caller has to ask again.
 */
#include "services/app/ads/mediation/MrecSlot.h"

#include "services/app/shell/App.h"

using namespace engine;

namespace Tamberlo::Ads::Adapter {

void MrecSlot::InitializeMREC() {
    const auto& log = _logPrinter.GetFuncPrinter(__func__);
    log.Begin();
    if (_isInitedMREC) return log.End("Already initialized");
    // Returns before the flag is set, so the slot stays not ready, and showing or hiding it stops
    // early.
    if (AdUnitId().empty()) return log.End("MREC Uint id is null or empty.");

    _isInitedMREC = true;
    _isLoadedMREC = false;
    Service().CreateView(format, AdUnitId(), Sdk::Mediation::Position::BottomCenter);
    Events().onLoaded.Subscribe(*this, [this](const AdInfo&) {
        _isLoadedMREC = true;
        failedLoads = 0;
    });
    Events().onLoadFailed.Subscribe(*this, [this](const AdError& error) { OnLoadFailed(error); });

    // The handlers keep the name as a bare pointer, so it must be a string literal or live as long
    // as they do.
    const auto logAs = [this](const char* function) {
        return [this, function](const AdInfo& ad) { _logPrinter.Log(function, "adUnitId: " + ad.adUnitId); };
    };
    Events().onClicked.Subscribe(*this, logAs("OnMRECClicked"));
    Events().onRevenuePaid.Subscribe(*this, logAs("OnMRECRevenuePaid"));
    Events().onExpanded.Subscribe(*this, logAs("OnMRECExpanded"));
    Events().onCollapsed.Subscribe(*this, logAs("OnMRECCollapsed"));
    log.End();
}

void MrecSlot::OnLoadFailed(const AdError& error) {
    _logPrinter.Log("OnMRECLoadFailed",
                    fmt::format("adUnitId: {},  code: {},  message: {}", error.adUnitId, error.code, error.message));
    // Backs off as the interstitial does: a retry at once would ask the network again for as long as it fails.
    Core::App::After(BackOffSeconds(++failedLoads), [this] { RequestLoad(); });
}

void MrecSlot::ShowMREC() {
    const auto& log = _logPrinter.GetFuncPrinter(__func__);
    log.Begin();
    if (!IsMRECReady()) return log.Stop("is not ready.");
    // Tested after readiness, so that a show refused as not ready does not mark the view as
    // showing.
    if (std::exchange(_isShowingMREC, true)) return log.Stop("Already showing.");
    Service().ShowView(format, AdUnitId());
    log.End();
}

void MrecSlot::HideMREC() {
    const auto& log = _logPrinter.GetFuncPrinter(__func__);
    log.Begin();
    if (!IsMRECReady()) return log.Stop("is not ready.");
    if (!std::exchange(_isShowingMREC, false)) return log.Stop("is not showing");
    // The view is hidden and not destroyed, and its loaded flag stays set, so it can be shown
    // again without another load.
    Service().HideView(format, AdUnitId());
    log.End();
}

} // namespace Tamberlo::Ads::Adapter
