/*
 * Plays the ad mediation service and two header bidding services. For each format the mediation
 * keeps a Unit with the game's listeners, whether an ad is loaded, and the view if there is one.
 * Load fills a unit in a later frame, and ShowFullScreen spends what was loaded on an AdCard.
 * Banners and MRecs go another way: CreateView builds a hidden strip and starts its load, and
 * ShowView, HideView and DestroyView then act on that node. Privacy and debug settings are only
 * written to the event file.
 */
#include "platform/standins/MediationStandIn.h"

#include <map>

#include <fmt/core.h>

#include "engine/ui/Canvas.h"
#include "platform/standins/AdCard.h"
#include "platform/standins/EventFile.h"
#include "platform/standins/Script.h"
#include "platform/standins/Sheets.h"

using namespace engine;
using namespace platform::sheets;
using namespace Tamberlo::Sdk;

namespace platform {
namespace {

constexpr double kSampleRevenue = 0.001;

// There is no default label, so a compiler that checks enum switches can point out a format added
// later. MRec breaks out to the last line so that the function ends in a return.
Request LoadRequestOf(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return Request::InterstitialLoad;
        case AdFormat::Rewarded: return Request::RewardedLoad;
        case AdFormat::Banner: return Request::BannerLoad;
        case AdFormat::MRec: break;
    }
    return Request::MRecLoad;
}

/// A hidden view at the screen's edge, on a plate named "Ground". Taps pass through it, and it steps out past that edge
/// from what the player needs to see of the game behind it, as the buttons down a side do: faint over a pad, it still
/// read as lying over it.
void BuildView(Node& root, AdFormat format, Mediation::Position position) {
    const bool isBanner = format == AdFormat::Banner;
    const bool atTop = position == Mediation::Position::TopCenter;
    Sheet(root, kBannerDepth);
    // Y grows upwards, so -12 at the top and 12 at the bottom both move the plate inwards from its
    // edge.
    Node& ground = Rounded(root, kInk,
                           At(atTop ? kTop : kBottom, {0, atTop ? -12 : 12}, isBanner ? Vec2{700, 80} : Vec2{750, 625}))
                       .GetNode();
    ground.name = "Ground";
    ground.Add<GivesWay>().stepsOut = true;
    Node& face = Rounded(ground, Rgb(0xFFF7E6), Stretched(3)).GetNode();
    Picture(face, "StandIns/Lemonade", isBanner ? At(kMiddleLeft, {22, 0}, {64, 64}) : At(kTop, {0, -40}, {440, 440}));
    Words(face, "Sample ad  ·  Loop-the-Lemon", 36, kInk, isBanner ? Stretched({90, 24, 4, 4}) : Across(0, 40, 80, 40));
    root.SetActive(false);
}

class MediationStandIn final : public Mediation {
    struct Unit {
        AdEvents events;
        bool loaded = false;
        Ref<Node> view;
        /// A load ends unheard with the view that it was for.
        int viewsDestroyed = 0;
    };

    static void Record(const std::string& event, Json data = Json::object()) {
        RecordEvent("Mediation", event, std::move(data));
    }

    // Loading passes no placement, since that is only named when an ad is shown.
    static AdInfo InfoOf(AdFormat format, const std::string& adUnitId, const std::string& placement = {}) {
        return {adUnitId, "Sample", placement, NameOf(format), kSampleRevenue};
    }

    AdEvents& EventsOf(AdFormat format) override { return units[format].events; }

    void Initialize(const std::string& /*sdkKey*/) override {
        AnswerIfWell(Request::MediationInit, [this] { onInitialized(); });
    }
    void SetVerboseLogging(bool on) override { Record("verbose_logging", {{"on", on}}); }
    void SetHasUserConsent(bool consented) override { Record("user_consent", {{"given", consented}}); }
    void SetDoNotSell(bool on) override { Record("do_not_sell", {{"on", on}}); }
    void ShowDebugger() override { Record("debugger"); }

    void SetLocalExtraParameter(AdFormat format, const std::string&, const std::string& key,
                                const std::string& value) override {
        // The caller's key becomes the name of the member that holds the value.
        Record("extra_parameter", {{"format", NameOf(format)}, {key, value}});
    }

    void Load(AdFormat format, const std::string& adUnitId) override {
        // The answer keeps this reference. That holds because a std::map does not move its entries
        // when others are added, and no entry is ever erased from `units`.
        Unit& unit = units[format];
        Answer(LoadRequestOf(format),
               [&unit, views = unit.viewsDestroyed, info = InfoOf(format, adUnitId)](const Reply& reply) {
                   // The count was copied when the load began. CreateView on a new format raises
                   // it from 0 to 1 and loads with 1; if DestroyView makes it 2 before the answer
                   // comes, 1 and 2 differ and neither listener is called.
                   if (views != unit.viewsDestroyed) return;
                   // A failed load does not clear `loaded`, so an ad from an earlier load can
                   // still be shown.
                   if (reply.fails) return unit.events.onLoadFailed({info.adUnitId, reply.errorCode, reply.message});
                   unit.loaded = true;
                   unit.events.onLoaded(info);
               });
    }

    bool IsReady(AdFormat format, const std::string&) const override {
        // Looks the format up without the index operator, which would insert a unit and cannot be
        // used in a const method.
        return units.contains(format) && units.at(format).loaded;
    }

    void ShowFullScreen(AdFormat format, const std::string& adUnitId, const std::string& placement) override {
        const bool isVideo = format == AdFormat::Rewarded;
        // The ad is used up at the call, not when the answer comes. A show that is scripted to
        // fail therefore costs the ad too, and the game has to load again.
        const bool hadAd = std::exchange(units[format].loaded, false);
        const auto show = [=, &events = EventsOf(format),
                           info = InfoOf(format, adUnitId, placement)](const Reply& reply) {
            // Showing without a loaded ad fails even when the script says success; the code and
            // message are then whatever the reply holds.
            if (reply.fails || !hadAd) return events.onDisplayFailed({adUnitId, reply.errorCode, reply.message});
            AdCard::Show(isVideo ? AdCard::Kind::Video : AdCard::Kind::Interstitial,
                         [&events, info, isVideo](bool watched) {
                             // The reward is reported before the closing, and only for a rewarded
                             // video watched to its end. A skipped one reports just the closing.
                             if (isVideo && watched) events.onRewarded(info);
                             events.onClosed(info);
                         });
            events.onDisplayed(info);
            events.onRevenuePaid(info);
        };
        Answer(isVideo ? Request::RewardedShow : Request::InterstitialShow, show);
    }

    void CreateView(AdFormat format, const std::string& adUnitId, Position position) override {
        // Removes an earlier view of this format, so there is at most one, and raises the count so
        // that its pending load goes unheard. Load must come after this, or its own answer would
        // be dropped as outdated.
        DestroyView(format, adUnitId);
        Node& view = Node::Create(NameOf(format), [=](Node& root) { BuildView(root, format, position); });
        view.KeepAcrossScenes();
        units[format].view = view;
        Load(format, adUnitId);
    }

    void SetViewBackground(AdFormat format, const std::string&, Color color) override {
        // Finds the plate by the name that BuildView gives it, so the two must change together.
        // Without a view the call does nothing.
        if (const Ref<Node>& view = units[format].view) view->Find("Ground")->Get<Image>()->color = color;
    }

    void ShowView(AdFormat format, const std::string&) override {
        // Does not wait for the load: the view appears even if its ad has not been reported as
        // loaded.
        if (const Unit& unit = units[format]; unit.view) unit.view->SetActive(true);
    }

    void HideView(AdFormat format, const std::string&) override {
        if (const Unit& unit = units[format]; unit.view) unit.view->SetActive(false);
    }

    void DestroyView(AdFormat format, const std::string&) override {
        Unit& unit = units[format];
        // The unit lets go of the view before it is destroyed, so it never refers to a destroyed
        // node.
        if (const Ref<Node> view = std::exchange(unit.view, nullptr)) view->Destroy();
        // Counted even if there was no view, so a load begun without one is dropped as well.
        ++unit.viewsDestroyed;
    }

    std::map<AdFormat, Unit> units;
};

class HeaderBiddingStandIn final : public HeaderBidding {
    static constexpr const char* kService = "HeaderBidding";

    void Initialize(const std::string& appId) override { RecordEvent(kService, "initialize", {{"app", appId}}); }
    void UseMediationAsAdNetwork() override { RecordEvent(kService, "use_mediation"); }
    void EnableLogging(bool on) override { RecordEvent(kService, "logging", {{"on", on}}); }
    void EnableTesting(bool on) override { RecordEvent(kService, "testing", {{"on", on}}); }

    void RequestBid(const Request& request, std::function<void(const Answer&)> done) override {
        // The bid is only a text made from the request: slot "top" at 320 by 50 gives "top
        // 320x50".
        const std::string bid = fmt::format("{} {}x{}", request.slotId, request.width, request.height);
        // Within this class `Answer` and `Request` mean the bidding service's own types, so the
        // script's need their namespace. A failing reply puts its message where the bid would be.
        platform::Answer(platform::Request::PreBid,
                         [=](const Reply& reply) { done({reply.fails, reply.fails ? reply.message : bid}); });
    }
};

class SecondHeaderBiddingStandIn final : public SecondHeaderBidding {
    void SetApplicationInfo(const std::string& storeUrl) override {
        RecordEvent("SecondHeaderBidding", "application_info", {{"store_url", storeUrl}});
    }
};

} // namespace

std::shared_ptr<Mediation> MakeMediationStandIn() { return std::make_shared<MediationStandIn>(); }
std::shared_ptr<HeaderBidding> MakeHeaderBiddingStandIn() { return std::make_shared<HeaderBiddingStandIn>(); }
std::shared_ptr<SecondHeaderBidding> MakeSecondHeaderBiddingStandIn() {
    return std::make_shared<SecondHeaderBiddingStandIn>();
}

} // namespace platform
