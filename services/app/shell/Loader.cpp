/*
 * Runs the boot screen as one coroutine, started by OnStart and carried across the scene change.
 * Boot waits for Co_Loading, which plays the logo, asks the game to change scene, waits for the
 * shell and the ads, and fills the bar. Then Boot raises the completion event, sets the done flag
 * and goes through the version gate to AfterProc, which may show an ad and destroys the node. Time
 * is kept as a budget in loadingTimer, which updateGauge spends and draws. What others ask for
 * after the loader is gone lives in per-run state.
 */
#include "services/app/shell/Loader.h"

#include "engine/animation/Animator.h"
#include "engine/async/Wait.h"
#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/render/Sprites.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInput.h"
#include "services/analytics/bus/AnalyticsSender.h"
#include "services/app/ads/AdManager.h"
#include "services/app/ads/AdTestUI.h"
#include "services/app/appopen/AppOpenAdManager.h"
#include "services/app/settings/AppVersion.h"
#include "services/app/settings/BuildSetting.h"
#include "services/app/shell/App.h"
#include "services/app/statics/RemoteConfig.h"
#include "services/app/update/UpdateGate.h"
#include "services/app/user/User.h"
#include "services/util/text/CollectionExtensions.h"

using namespace engine;

namespace Tamberlo::Core {
namespace {

constexpr float kLogoSeconds = 1;
constexpr float kLoadingSeconds = 5;
// Shared by both ad waits. At most 5 seconds of the loading budget are left when they start and
// both timers fall at the same rate, so this limit matters only if kLoadingSeconds is raised above
// it.
constexpr float kAdLoadSeconds = 7;
/// How much faster the bar runs once there is nothing left to wait for.
constexpr float kFinishSpeed = 5;
constexpr float kEmptyGaugeWidth = 15;

// Kept outside the component because the loader destroys itself, while IsDone must still answer
// afterwards.
struct Progress {
    int nextSceneIdx = 1;
    bool _isDone = false;
    Event<> onLoadComplete;
};

void ShowGroup(ui::CanvasGroup& group, bool shown) {
    group.GetNode().SetActive(shown);
    group.alpha = shown ? 1 : 0;
}

void ShowAtNativeSize(ui::Image& image, const Sprite& sprite) {
    image.sprite = sprite;
    ui::RectOf(image).SetSize(sprite.Size());
}

void RemoveSceneInput() {
    for (const Ref<ui::EventSystem>& input : CurrentScene().Root().GetAllInChildren<ui::EventSystem>()) {
        input->SetEnabled(false);
        input->Destroy();
    }
}

/// A part that is no number counts as 0.
bool IsAppOlderThan(const std::vector<std::string>& minimum) {
    // Compares part by part as numbers: 1.10.0 is not older than 1.9.0, though it would be as
    // text. When all shared parts are equal the shorter list is older, so 1.2 is older than 1.2.0.
    return std::ranges::lexicographical_compare(AppVersionParts(), minimum, {}, CollectionExtensions::IntValue,
                                                CollectionExtensions::IntValue);
}

} // namespace

Loader::GameHooks& Loader::Game() { return PerRun<GameHooks>(); }
int& Loader::NextSceneIdx() { return PerRun<Progress>().nextSceneIdx; }
bool Loader::IsDone() { return PerRun<Progress>()._isDone; }
Event<>& Loader::OnLoadComplete() { return PerRun<Progress>().onLoadComplete; }

void Loader::OnCreate() { isFirstLaunch = !User::IsOnOpenAppAds(); }
void Loader::OnEnable() { Log("[Tamberlo.Loader.OnEnable]"); }
void Loader::OnDisable() { Log("[Tamberlo.Loader.OnDisable]"); }

void Loader::OnUpdate() {
    if (BuildSetting::IS_DEV() && PerRun<ui::PointerInput>().TouchCount() > 2) Ads::AdTestUI::Create();
}

void Loader::OnDestroy() {
    Log("[Tamberlo.Loader.Destroy] Begin");
    if (BuildSetting::IS_DEV()) return;
    // Reports a version whose last part is not 0: 1.4.2 sends the event, 1.4.0 does not.
    if (text::Parse<int>(AppVersionParts().back()) != 0) {
        AnalyticsV2::AnalyticsSender::CustomEvent().Send("last_promo_fail", {{"version", AppVersion()}});
    }
    Log("[Tamberlo.Loader.Destroy] End");
}

Task Loader::Boot() {
    Log("[Tamberlo.Loader.Boot] Begin");
    // The bar and this coroutine must outlive the scene they began in, since changeScene is called
    // halfway through.
    GetNode().KeepAcrossScenes();
    Log("[Tamberlo.Loader.Boot] Proc Co_Loading");
    co_await Co_Loading(ChooseLogo());

    Log("[Tamberlo.Loader.Boot] Invoke onload complete");
    // Empties the event before raising it, so its listeners are called once. One that subscribes
    // during the call lands in the fresh event and is not part of this pass.
    std::exchange(OnLoadComplete(), {})();
    Log("[Tamberlo.Loader.Boot] isDone TRUE");
    PerRun<Progress>()._isDone = true;

    const UpdateGate gate(RemoteConfig::AO_MV);
    if (gate.IsComparable() && IsAppOlderThan(gate.minimum)) {
        // AfterProc, which destroys the node, waits for this callback. The check on self covers a
        // loader that is destroyed before then.
        gate.AskToUpdate([self = Ref(this)] {
            if (self) self->AfterProc();
        });
    } else {
        AfterProc();
    }
    if (gate.IsComparable()) Log("[Tamberlo.Loader.Boot] End");
}

Loader::ShownLogo Loader::ChooseLogo() {
    const Sprite partnerLogo = PerRun<Sprites>().Find(BuildSetting::PartnerLogo());
    ShowGroup(_logoTamberloOnly._canvasGroup, !partnerLogo);
    ShowGroup(_logoWithParnter._canvasGroup, static_cast<bool>(partnerLogo));
    if (!partnerLogo) return {_logoTamberloOnly._canvasGroup, {_logoTamberloOnly._tamberlo._animator}};

    const LogoInfo& partner = _logoWithParnter._partner;
    ShowAtNativeSize(partner._mainLogo, partnerLogo);
    for (const Ref<ui::Image>& subLogo : partner._subLogos) ShowAtNativeSize(subLogo, partnerLogo);
    return {_logoWithParnter._canvasGroup, {_logoWithParnter._tamberlo._animator, partner._animator}};
}

Task Loader::Co_Loading(ShownLogo logo) {
    Log("[Tamberlo.Loader.CO_Loading] Begin");
    loadingTimer = kLoadingSeconds;
    // Must be read before ShowBar sets the gauge to zero, as updateGauge scales towards this size.
    gaugeSize = _loadingGauge->Size();
    co_await NextFrame();

    Log("[Tamberlo.Loader.CO_Loading] Proc. UI Directing");
    for (const Ref<Animator>& animator : logo.animators) animator->Play("Logo");
    co_await Delay(kLogoSeconds);
    Log("[Tamberlo.Loader.CO_Loading] Proc. UI Alpha Directing");
    co_await FadeOut(logo.group);
    Log("[Tamberlo.Loader.CO_Loading] Proc. Bar Show");
    ShowBar();
    RemoveSceneInput();

    Log("[VELMO.SceneChanger.ChangeScene] Begin");
    // The budget does not run during this wait, so the bar stays empty until the game is ready.
    Game().changeScene();
    while (!Game().isReadyChangeScene()) co_await NextFrame();
    Log("[VELMO.SceneChanger.ChangeScene] End");
    // Has no time limit. If the shell takes longer than the budget, the timer goes below 0 and the
    // bar stays full.
    while (!App::IsInitialized()) {
        updateGauge(DeltaTime());
        co_await NextFrame();
    }

    // Set here, so that a slow boot does not use up the time for ads.
    adLoadTimer = kAdLoadSeconds;
    Log("[Tamberlo.Loader.CO_Loading] Proc. APP_OPEN_ADS");
    co_await WaitForAd([] { return AppOpenAdManager::Instance().IsAdAvailable(); });
    Log("[Tamberlo.Loader.CO_Loading] Proc. AD_MONETIZATION");
    // Gets what the first wait left over: with 4 seconds of budget and 3 spent on the app-open ad,
    // 1 remains.
    co_await WaitForAd(AdManager::IsInterstitialReady);

    Log("[Tamberlo.Loader.CO_Loading] Proc. finish timer");
    // Spends the rest at five times the speed, so 2 seconds left take about 0.4.
    while (loadingTimer > 0) {
        updateGauge(kFinishSpeed * DeltaTime());
        co_await NextFrame();
    }
    _loadingGauge->SetSize(gaugeSize);
    co_await NextFrame();
    Log("[Tamberlo.Loader.CO_Loading] End.");
    Game().setReadyMove();
}

// Takes about a second at normal time scale. The last pass carries p beyond 1, and the clamp then
// leaves alpha at exactly 0.
Task Loader::FadeOut(Ref<ui::CanvasGroup> logo) {
    // A fade that hangs is nearly always a time scale left at 0, so the log keeps telling it.
    constexpr double kReportSeconds = 5;
    // Uses real time because DeltaTime stands still at time scale 0. Starting from now makes the
    // first pass log once in a normal fade too.
    double nextReport = RealTime();
    for (float p = 0; p <= 1;) {
        if (RealTime() >= nextReport) {
            nextReport += kReportSeconds;
            Log("[Tamberlo.Loader.Co_Loading.DirectingWhile] timescale: {}", PerRun<Clock>().timeScale);
        }
        p += DeltaTime();
        logo->alpha = Clamp01(1 - p);
        co_await NextFrame();
    }
}

void Loader::ShowBar() {
    _bar->SetActive(true);
    _loadingGauge->SetSize({0, 0});

    const SystemLanguage language = App::Language();
    const std::vector<Sprite>& messages = language == SystemLanguage::Japanese ? _loadingMessageSprites_jp
                                          : language == SystemLanguage::Korean ? _loadingMessageSprites_kr
                                                                               : _loadingMessageSprites;
    // Seeded from the clock, so the message can differ between launches.
    Random random(static_cast<std::uint64_t>(Use<Device>().Now().utcMilliseconds));
    _loadingMessage->sprite = messages.empty() ? Sprite() : random.Pick(messages);
    _loadingMessage->GetNode().SetActive(static_cast<bool>(_loadingMessage->sprite));
}

// Returns at once, spending nothing, if the ad is ready. It does not tell whether the ad came or
// time ran out.
Task Loader::WaitForAd(std::function<bool()> isLoaded) {
    while (!isLoaded() && loadingTimer > 0 && adLoadTimer > 0) {
        adLoadTimer -= DeltaTime();
        updateGauge(DeltaTime());
        co_await NextFrame();
    }
}

// With a full width of 515 and 1 of 5 seconds spent, the share is 1 - 4/5 = 0.2 and the width 15 +
// 0.2 * 500 = 115.
void Loader::updateGauge(float spent) {
    loadingTimer -= spent;
    _loadingGauge->SetSize(
        {Lerp(kEmptyGaugeWidth, gaugeSize.x, Clamp01(1 - loadingTimer / kLoadingSeconds)), gaugeSize.y});
}

// Setting the user's flag here does not affect the ad check, which uses the value read at
// creation; it makes the next launch count as a later one. After Destroy, only static calls
// follow.
void Loader::AfterProc() {
    ShowAppOpenAdIfAvailable();
    GetNode().Destroy();
    if (User::IsOnOpenAppAds()) return;
    User::IsOnOpenAppAds(true);
    User::Save();
}

void Loader::ShowAppOpenAdIfAvailable() const {
    // Both must hold to skip the ad: a first launch at stage 2 goes on, and so does a later launch
    // at stage 1.
    if (User::Stage() <= 1 && isFirstLaunch) {
        return Log("[Tamberlo.Loader.ShowAppOpenAdIfAvailable] return. Invalid stage or Off open app ads");
    }
    // Just the text 0 turns the ad off; other values, an empty one included, let it through.
    if (RemoteConfigToString("AOA_ENABLE") == "0")
        return Log("[Tamberlo.Loader.ShowAppOpenAdIfAvailable] return. Disabled A/B value");
    Log("[Tamberlo.Loader.ShowAppOpenAdIfAvailable] Try show.");
    AppOpenAdManager::Instance().ShowAdIfAvailable();
}

} // namespace Tamberlo::Core
