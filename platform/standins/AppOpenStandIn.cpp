/*
 * Hands out sample app-open ads: the script answers each load with a new ad object, and that
 * object's show reports its steps to the listener.
 */
#include "platform/standins/AppOpenStandIn.h"

#include <utility>

#include "platform/standins/AdCard.h"
#include "platform/standins/Script.h"

using namespace Tamberlo::Sdk;

namespace platform {
namespace {

class SampleAd final : public AppOpenAd {
    void Show(Listener listener) override {
        // The first call uses the ad up, even if the script then makes the show fail. Later calls
        // return without telling their listener anything.
        if (std::exchange(spent, true)) return;
        Answer(Request::AppOpenShow, [listener = std::move(listener)](const Reply& reply) {
            listener.onOpened();
            if (reply.fails) return listener.onShowFailed(reply.message);
            // The card closes after this answer has returned, so its callback keeps its own copy
            // of the listener.
            AdCard::Show(AdCard::Kind::AppOpen, [listener](bool) { listener.onClosed(); });
            listener.onImpression();
            listener.onPaid(Value{"USD", 1000});
        });
    }

    bool spent = false;
};

class AppOpenStandIn final : public AppOpenAds {
    void Load(const std::string&, std::function<void(std::shared_ptr<AppOpenAd>, const std::string&)> done) override {
        Answer(Request::AppOpenLoad, [done](const Reply& reply) {
            if (reply.fails) return done(nullptr, reply.message);
            done(std::make_shared<SampleAd>(), "");
        });
    }
};

} // namespace

std::shared_ptr<AppOpenAds> MakeAppOpenStandIn() { return std::make_shared<AppOpenStandIn>(); }

} // namespace platform
