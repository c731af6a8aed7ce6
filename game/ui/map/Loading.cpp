/*
 * Covers the screen while one stage replaces another, and uncovers it once the next is ready.
 * SetLoading wakes the pooled curtain and plays the closing clip, whose event raises a flag that
 * StageTravel waits for. ActionStart fills the bar, plays the opening clip and lowers the flag;
 * the clip's last event returns the curtain to the pool. Curtain and flag live in per-run state,
 * and ActionStart needs SetLoading to have set the curtain first.
 */
#include "game/ui/map/Loading.h"

#include "engine/async/Wait.h"
#include "engine/core/Clock.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/sound/SoundManager.h"
#include "game/ui/hud/UIIndicator.h"

using namespace engine;

namespace VELMODEV {

namespace {

constexpr float kFillPerSecond = 2;

struct CurtainState {
    Ref<LoadingScreen> screen;
    bool covering = false;
};

} // namespace

void LoadingScreen::Set(LoadingState state) {
    Sibling<Animator>()->Play(state == LoadingState::Birth ? "LoadingScreen_Birth" : "LoadingScreen_Death");
}

void LoadingScreen::BirthStartAnim() { Loading::isAnimStart() = true; }

void LoadingScreen::EndDeathAnim() { ObjectPool::Instance().ReturnLoadingObjectToPool(); }

void LoadingScreen::OnAnimationEvent(std::string_view name) {
    if (name == "BirthStartAnim") BirthStartAnim();
    if (name == "EndDeathAnim") EndDeathAnim();
}

Ref<LoadingScreen>& Loading::load() { return PerRun<CurtainState>().screen; }

bool& Loading::isAnimStart() { return PerRun<CurtainState>().covering; }

void Loading::SetLoading() {
    Node& curtain = *ObjectPool::Instance().loadingObj;
    load() = curtain.Get<LoadingScreen>();
    curtain.SetActive(true);
    load()->Set(LoadingState::Birth);
    SoundManager::PlaySFXOneShot(SFX::SE_Map_Intro_v1);
}

Task Loading::ActionStart() {
    const Ref<ui::Image> bar = load()->progressBar;
    while (bar->fillAmount < 1) {
        // The clamp makes the bar land on exactly 1, which ends the loop: 0.98 plus a step of 0.03
        // gives 1, not 1.01. An empty bar takes about half a second.
        bar->fillAmount = Clamp01(bar->fillAmount + kFillPerSecond * DeltaTime());
        co_await NextFrame();
    }
    load()->Set(LoadingState::Death);
    // Lowered as the opening starts, so a journey that fails after this point draws the curtain
    // again.
    isAnimStart() = false;
    SoundManager::PlaySFXOneShot(SFX::SE_Map_Outro_v1);
    UIIndicator::Instance().eventSystem->SetEnabled(true);
}

} // namespace VELMODEV
