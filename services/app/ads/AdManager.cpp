#include "services/app/ads/AdManager.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "services/analytics/bus/AnalyticsSender.h"
#include "services/app/ads/InterstitialFunnel.h"
#include "services/app/ads/InterstitialGate.h"
#include "services/app/ads/mediation/MediationAdapter.h"
#include "services/app/settings/AppVersion.h"
#include "services/app/statics/RemoteConfig.h"
#include "services/app/update/UpdateGate.h"
#include "services/app/user/User.h"
#include "services/sdk/HeaderBidding.h"

using namespace engine;
using namespace Tamberlo::Core::AnalyticsV2;
using enum EInterstitialAdsFunnel;
using Tamberlo::Core::UpdateGate;

namespace Tamberlo::Ads {
namespace {

constexpr float kInterstitialWaitSeconds = 5;

struct Switches {
    Ref<AdManager> singleton;
    bool enable = false;
    bool enablePauseAd = false;
    bool isVisibleBanner = false;
};

/// A part that is no number, on either side, also calls for an update.
bool NeedsUpdate(const UpdateGate& gate) {
    if (!gate.IsComparable()) return false;
    const std::vector<std::string> app = AppVersionParts();
    for (std::size_t i = 0; i < app.size(); ++i) {
        const auto needed = text::Parse<int>(gate.minimum.at(i));
        const auto running = text::Parse<int>(app.at(i));
        if (!needed || !running) return true;
        if (*needed != *running) return *needed > *running;
    }
    return false;
}

template <class... Args>
void Answer(const std::function<void(Args...)>& callback, Args... args) {
    if (callback) callback(args...);
}

} // namespace

Ref<AdManager>& AdManager::singleton() { return PerRun<Switches>().singleton; }
bool& AdManager::Enable() { return PerRun<Switches>().enable; }
bool& AdManager::EnablePauseAd() { return PerRun<Switches>().enablePauseAd; }
bool& AdManager::IsVisibleBanner() { return PerRun<Switches>().isVisibleBanner; }
DateTime AdManager::PrevTime() { return PerRun<InterstitialGate>().PrevTime(); }
int AdManager::CurrentAdCounter() { return PerRun<InterstitialGate>().CurrentAdCounter(); }

Adapter::IAdapter* AdManager::CurrentAdapter() { return singleton() ? singleton()->_adapter.get() : nullptr; }

void AdManager::Init(const std::function<void()>& done, std::unique_ptr<Adapter::IAdapter> adapter) {
    Log("[Tamberlo.Admanager.Init] Begin");
    if (singleton()) {
        Log("[Tamberlo.Admanager.Init] Stop. already inited");
        return Answer(done);
    }

    Log("[Tamberlo.Admanager._Init] Begin.");
    Node& node = Node::Create("AdManager");
    node.KeepAcrossScenes();
    singleton() = node.Add<AdManager>();
    singleton()->_adapter = adapter ? std::move(adapter) : std::make_unique<Adapter::MediationAdapter>();
    Use<Sdk::SecondHeaderBidding>().SetApplicationInfo(Configuration::StorePageUrl());
    Enable() = true;
    CurrentAdapter()->Init();
    Log("[Tamberlo.Admanager._Init] End.");
    Answer(done);
}

void AdManager::OnCreate() {
    if (singleton() && singleton() != this) GetNode().Destroy();
}

void AdManager::OnUpdate() {
    if (std::exchange(_isCallbackDone_RV, false))
        InvokeCallback_ShowRewardedVideo(std::exchange(_callbackResult_RV, Code::NONE));
    for (const InterstitialResult& result : std::exchange(_callbackResults_IS, {})) {
        Guarded([&result] { InvokeCallback_Interstitial(result); });
    }
}

void AdManager::OnPause(bool paused) {
    if (_adapter) _adapter->OnAppPause(paused);
}

bool AdManager::IsRewardedAdReady() { return CurrentAdapter() && Enable() && CurrentAdapter()->IsRewardedVideoReady(); }

void AdManager::ShowRewardedVideo(std::function<void(Code)> callback, const std::string& placement,
                                  bool waitUntilLoaded, float timeOut) {
    Log("[Tamberlo.Admanager.ShowRewardedVideo] BEGIN | placement: {}", placement);
    if (!CurrentAdapter() || !Enable()) {
        Log("[Tamberlo.Admanager.ShowRewardedVideo] STOP | placement: {}, {}", placement,
            CurrentAdapter() ? "false == enable" : "error singleton");
        return Answer(callback, Code::FAIL);
    }

    singleton()->_callback_RV = std::move(callback);
    const auto store = [manager = singleton()](Code code) {
        manager->_callbackResult_RV = code;
        manager->_isCallbackDone_RV = true;
    };
    CurrentAdapter()->ShowRewardedVideo(store, placement, waitUntilLoaded, timeOut);
    Log("[Tamberlo.Admanager.ShowRewardedVideo] END | placement: {}", placement);
}

void AdManager::InvokeCallback_ShowRewardedVideo(Code code) {
    const auto log = [code](std::string_view before, std::string_view after = {}) {
        Log("[Tamberlo.Admanager.InvokeCallback_ShowRewardedVideo] {} code: {}{}", before, NameOf(code), after);
    };
    const auto deliver = [callback = std::exchange(_callback_RV, {}), code] { Answer(callback, code); };

    log("BEGIN |");
    const UpdateGate gate(RemoteConfig::ADS_NR);
    if (NeedsUpdate(gate)) {
        log("CALL | ShowNotiPopup,");
        return gate.AskToUpdate([log, deliver] {
            log("CALLBACK | ShowNotiPopup,");
            log("PROC |", ",  proc 1");
            deliver();
        });
    }
    if (gate.IsComparable()) {
        log("PROC |", ",  proc 2");
    } else {
        log("STOP |", gate.IsOn() ? ",  reason 2" : ",  reason 1");
    }
    deliver();
}

bool AdManager::IsInterstitialReady() { return CurrentAdapter() && CurrentAdapter()->IsInterstitialReady(); }

void AdManager::LoadInterstitial() {
    if (CurrentAdapter()) CurrentAdapter()->LoadInterstitial();
}

void AdManager::ShowInterstitial(std::function<void(bool)> callback, const std::string& placement, bool waitUntilLoaded,
                                 float) {
    if (!CurrentAdapter() || !Enable()) return Answer(callback, false);
    const auto store = [manager = singleton(), callback = std::move(callback)](bool shown) {
        manager->_callbackResults_IS.push_back({callback, shown});
    };
    CurrentAdapter()->ShowInterstitial(store, placement, waitUntilLoaded, kInterstitialWaitSeconds);
}

void AdManager::InvokeCallback_Interstitial(const InterstitialResult& result) {
    const auto deliver = [result] { Answer(result.callback, result.shown); };
    if (const UpdateGate gate(RemoteConfig::ADS_NR); NeedsUpdate(gate)) return gate.AskToUpdate(deliver);
    deliver();
}

void AdManager::ShowInterstitialByCondition(std::function<void()> callback, std::string placement) {
    SendFunnelStep(ADFN_ISC_S);
    if (!Enable()) return Answer(callback);

    SendFunnelStep(ADFN_ISC_1_CHECK);
    if (placement.empty()) placement = "levelend";
    if (!PerRun<InterstitialGate>().CheckInterstitial(Core::User::Stage())) {
        if (!IsInterstitialReady()) LoadInterstitial();
        return Answer(callback);
    }

    AnalyticsSender::AdsInterstitialEvent().Start(placement);
    SendFunnelStep(ADFN_ISC_6_TRY);
    const auto completion = [callback = std::move(callback), placement](bool shown) {
        if (shown) {
            SendFunnelStep(ADFN_ISC_E);
            AnalyticsSender::AdsInterstitialEvent().Show(placement);
        } else {
            AnalyticsSender::AdsInterstitialEvent().FailedToShow(placement, EErrorFromType::Unknown, 0, "");
        }
        Answer(callback);
    };
    ShowInterstitial(completion, placement, true, kInterstitialWaitSeconds);
}

void AdManager::CancelInterstitial() {
    if (CurrentAdapter()) CurrentAdapter()->CancelInterstitial();
}

void AdManager::HideInterstitial() {
    if (CurrentAdapter()) CurrentAdapter()->HideInterstitial();
}

void AdManager::LoadBanner(BannerPosiiton position) {
    if (Enable() && CurrentAdapter()) CurrentAdapter()->LoadBanner(position);
}

void AdManager::ShowBanner() {
    Log("[TB.AdManager.ShowBanner] BEGIN");
    if (!Enable() || IsVisibleBanner()) {
        return Log("[TB.AdManager.ShowBanner] STOP | enable: {},  IsVisibleBanner: {}", Enable(), IsVisibleBanner());
    }
    IsVisibleBanner() = true;
    if (CurrentAdapter()) CurrentAdapter()->ShowBanner();
    Log("[TB.AdManager.ShowBanner] END");
}

void AdManager::HideBanner() {
    Log("[TB.AdManager.HideBanner] BEGIN");
    if (!IsVisibleBanner()) return Log("[TB.AdManager.HideBanner] STOP | false == IsVisibleBanner");
    IsVisibleBanner() = false;
    if (CurrentAdapter()) CurrentAdapter()->HideBanner();
    Log("[TB.AdManager.HideBanner] END");
}

bool AdManager::IsMRECReady() { return CurrentAdapter() && CurrentAdapter()->IsMRECReady(); }

void AdManager::ShowMREC() {
    if (CurrentAdapter()) CurrentAdapter()->ShowMREC();
}

void AdManager::HideMREC() {
    if (CurrentAdapter()) CurrentAdapter()->HideMREC();
}

} // namespace Tamberlo::Ads
