/*
 * Tries the ad manager by hand from a panel that logs each request, why it was refused and, for
 * full-screen ads, the result. Create keeps the panel's node for the run so that only one exists,
 * and OnClose forgets that node before destroying it, which lets Create build another.
 */
#include "services/app/ads/AdTestUI.h"

#include "engine/core/EnumNames.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Label.h"
#include "services/app/ads/AdManager.h"

using namespace engine;

namespace Tamberlo::Ads {
namespace {

constexpr float kWaitSeconds = 5;

struct OpenPanel {
    Ref<Node> _it;
};

} // namespace

void AdTestUI::Create() {
    // Taken by reference, so that the assignment below is what later calls find. Without a
    // template the slot stays empty and the next call tries again.
    Ref<Node>& panel = PerRun<OpenPanel>()._it;
    const Template* recipe = PerRun<Templates>().Find(kTemplate);
    if (!panel && recipe) panel = recipe->Instantiate();
}

void AdTestUI::OnStart() { GetNode().KeepAcrossScenes(); }

void AdTestUI::AppendLog(const std::string& text) { _log->SetText(_log->Text() + "\n" + text); }

void AdTestUI::OnShowBanner() {
    AppendLog("AdManager.ShowBanner");
    if (!AdManager::Enable()) AppendLog("AdManager is disabled");
    AdManager::ShowBanner();
}

void AdTestUI::OnHideBanner() {
    AppendLog("AdManager.HideBanner");
    AdManager::HideBanner();
}

void AdTestUI::OnShowInterstitial() {
    AppendLog("AdManager.ShowInterstitial");
    if (!AdManager::Enable()) return AppendLog("AdManager is disabled");
    if (!AdManager::IsInterstitialReady()) return AppendLog("Interstitial is not ready");

    // The answer can come after the panel was closed, so the callback holds a Ref and tests it
    // before logging.
    const auto report = [self = Ref(this)](bool shown) {
        if (self) self->AppendLog(std::string("AdManager.ShowInterstitial.onComplete : ") + (shown ? "True" : "False"));
    };
    AdManager::ShowInterstitial(report, "", true, kWaitSeconds);
}

void AdTestUI::OnShowRewardVideo() {
    AppendLog("AdManager.ShowRewardedVideo");
    if (!AdManager::Enable()) return AppendLog("AdManager is disabled");
    if (!AdManager::IsRewardedAdReady()) return AppendLog("RewardedVideo is not ready");

    const auto report = [self = Ref(this)](Code code) {
        if (self) self->AppendLog("AdManager.ShowRewardedVideo.onComplete : " + NameOf(code));
    };
    AdManager::ShowRewardedVideo(report, "", true, kWaitSeconds);
}

void AdTestUI::OnClearLog() { _log->SetText(""); }

void AdTestUI::OnClose() {
    PerRun<OpenPanel>()._it = nullptr;
    GetNode().Destroy();
}

} // namespace Tamberlo::Ads
