#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "services/app/ads/IAdapter.h"
#include "services/util/text/DateTime.h"

namespace Tamberlo::Ads {

/// The one ad manager. Results reach their callers from its per-frame step, never from inside an SDK event, and pass
/// the update gate on the way. Before Init every show fails at once and every query answers false.
class AdManager : public engine::Component {
public:
    using Code = Ads::Code;
    using BannerPosiiton = Ads::BannerPosiiton;

    static engine::Ref<AdManager>& singleton();
    static bool& Enable();
    /// Allows the shell's interstitial after a long pause.
    static bool& EnablePauseAd();
    static bool& IsVisibleBanner();
    /// When the present interstitial window opened, and the requests counted in it since.
    static DateTime PrevTime();
    static int CurrentAdCounter();

    /// Creates the manager once, on the mediation adapter unless given another, and calls `done` at once.
    static void Init(const std::function<void()>& done = {}, std::unique_ptr<Adapter::IAdapter> adapter = nullptr);

    static bool IsRewardedAdReady();
    /// Replaces a pending request, whose caller then hears nothing.
    static void ShowRewardedVideo(std::function<void(Code)> callback, const std::string& placement,
                                  bool waitUntilLoaded, float timeOut);

    static bool IsInterstitialReady();
    static void LoadInterstitial();
    /// Waits five seconds for a load at most, whatever `timeOut` says.
    static void ShowInterstitial(std::function<void(bool)> callback, const std::string& placement, bool waitUntilLoaded,
                                 float timeOut);
    /// Shows an interstitial if the remote rules allow one now. The callback runs either way.
    static void ShowInterstitialByCondition(std::function<void()> callback, std::string placement);
    static void CancelInterstitial();
    static void HideInterstitial();

    static void LoadBanner(BannerPosiiton position);
    static void ShowBanner();
    static void HideBanner();

    static bool IsMRECReady();
    static void ShowMREC();
    static void HideMREC();

private:
    struct InterstitialResult {
        std::function<void(bool)> callback;
        bool shown;
    };

    /// Null before Init.
    static Adapter::IAdapter* CurrentAdapter();

    void OnCreate() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;

    void InvokeCallback_ShowRewardedVideo(Code code);
    static void InvokeCallback_Interstitial(const InterstitialResult& result);

    std::unique_ptr<Adapter::IAdapter> _adapter;
    std::function<void(Code)> _callback_RV;
    Code _callbackResult_RV = Code::NONE;
    bool _isCallbackDone_RV = false;
    /// Each result travels with its own callback, so that a refused request cannot displace the one on screen.
    std::vector<InterstitialResult> _callbackResults_IS;
};

} // namespace Tamberlo::Ads

namespace Tamberlo {
using Ads::AdManager;
}
