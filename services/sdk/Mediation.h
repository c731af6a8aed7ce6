/*
 * Puts four ad formats behind one interface, where calls name the format and the ad unit they are
 * for. Requests go out through the virtual methods, and results come back through events:
 * onInitialized for the service as a whole, and the set from EventsOf for a format. Full-screen
 * formats go through Load, IsReady and ShowFullScreen, while the view formats use CreateView,
 * ShowView, HideView and DestroyView.
 */
#pragma once

#include <functional>
#include <string>

#include <boost/describe/enum.hpp>

#include "engine/core/Color.h"
#include "engine/core/Event.h"

namespace Tamberlo::Sdk {

enum class AdFormat { Interstitial, Rewarded, Banner, MRec };
// A new format must be repeated here; one left out compiles but stays invisible to Boost.Describe.
BOOST_DESCRIBE_ENUM(AdFormat, Interstitial, Rewarded, Banner, MRec)

/// The ad-mediation service. Interstitials and rewarded videos are loaded, then shown once; banners and medium
/// rectangles are created, load by themselves, and are shown and hidden at will.
class Mediation {
public:
    /// The local extra parameters that carry a pre-bid to the next load.
    static constexpr const char* kPreBidResponseKey = "prebid_response";
    static constexpr const char* kPreBidErrorKey = "prebid_error";

    enum class Position { TopCenter, BottomCenter };

    struct AdInfo {
        std::string adUnitId;
        std::string networkName;
        std::string placement;
        std::string networkPlacement;
        double revenue = 0; ///< US dollars.
    };

    // Serves both onLoadFailed and onDisplayFailed, so the event that raised it tells which step
    // failed.
    struct AdError {
        std::string adUnitId;
        int code = 0;
        std::string message;
    };

    struct AdEvents {
        engine::Event<const AdInfo&> onLoaded;
        engine::Event<const AdError&> onLoadFailed;
        engine::Event<const AdInfo&> onDisplayed;
        engine::Event<const AdError&> onDisplayFailed;
        engine::Event<const AdInfo&> onClicked;
        engine::Event<const AdInfo&> onRevenuePaid;
        engine::Event<const AdInfo&> onRewarded;
        engine::Event<const AdInfo&> onClosed;
        engine::Event<const AdInfo&> onExpanded;
        engine::Event<const AdInfo&> onCollapsed;
    };

    virtual ~Mediation() = default;

    engine::Event<> onInitialized;
    // Returns a reference so that handlers join the service's own set; keep it as a reference,
    // since plain auto would ask for a copy.
    virtual AdEvents& EventsOf(AdFormat format) = 0;

    virtual void Initialize(const std::string& sdkKey) = 0;
    virtual void SetVerboseLogging(bool on) = 0;
    virtual void SetHasUserConsent(bool consented) = 0;
    virtual void SetDoNotSell(bool on) = 0;
    virtual void ShowDebugger() = 0;

    // Call it before the Load it is meant for, since the value travels with the next load.
    virtual void SetLocalExtraParameter(AdFormat format, const std::string& adUnitId, const std::string& key,
                                        const std::string& value) = 0;
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void ShowFullScreen(AdFormat format, const std::string& adUnitId, const std::string& placement) = 0;

    virtual void CreateView(AdFormat format, const std::string& adUnitId, Position position) = 0;
    virtual void SetViewBackground(AdFormat format, const std::string& adUnitId, engine::Color color) = 0;
    virtual void ShowView(AdFormat format, const std::string& adUnitId) = 0;
    virtual void HideView(AdFormat format, const std::string& adUnitId) = 0;
    virtual void DestroyView(AdFormat format, const std::string& adUnitId) = 0;
};

} // namespace Tamberlo::Sdk
