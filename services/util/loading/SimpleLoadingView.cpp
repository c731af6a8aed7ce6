/*
 * Runs the cover and the spinner of the loading overlay. Show and hide requests flip a flag at
 * once, and a routine then does the visible work frame by frame. SetCover is the one place that
 * starts and stops fades, and it hands the stored callback from one fade to the next. Init must
 * come first, since the routines read the settings it copies.
 */
#include "services/util/loading/SimpleLoadingView.h"

#include <cmath>
#include <utility>

#include "engine/async/Wait.h"
#include "engine/core/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace Tamberlo {

void SimpleLoadingView::Init(const SimpleLoadingSettings& settings) {
    _settings = settings;
    const auto& full = settings.FullOfScreenInfo;
    _fullOfScreen.CanvasGroup->alpha = 0;
    _fullOfScreen.Thumbnail->sprite = full ? full->Thumbnail : Sprite{};
    _fullOfScreen.Thumbnail->GetNode().SetActive(full && full->Thumbnail);
    // Without the section the dimmer keeps the template's colour.
    if (full) _fullOfScreen.Dimd->color = full->DimdColor;

    if (const auto& parts = settings.PartsOfScreenInfo) {
        _partsOfScreen.Dimd->color = parts->DimdColor;
        if (parts->LoadingIcon) _partsOfScreen.Thumbnail->sprite = parts->LoadingIcon;
    }
    // Both panels start inactive, to match the two flags, which start false.
    _fullOfScreen.Self->SetActive(false);
    _partsOfScreen.Self->SetActive(false);
}

void SimpleLoadingView::ShowFullOfScreen(Callback doneCallback) {
    // The spinner goes first because ShowPartsOfScreen refuses only new spinners, not one already
    // turning.
    HidePartsOfScreen();
    SetCover(true, std::move(doneCallback));
}

void SimpleLoadingView::HideFullOfScreen(Callback doneCallback) { SetCover(false, std::move(doneCallback)); }

void SimpleLoadingView::ShowPartsOfScreen() {
    if (coverVisible || spinnerVisible) return;
    spinnerVisible = true;
    _partsOfScreen.Self->SetActive(true);
    // An earlier spin leaves the icon at its last angle.
    _partsOfScreen.ThumbnailRtf->GetNode().SetLocalScale(1).SetLocalRotation(kNoRotation);

    const auto& parts = _settings.PartsOfScreenInfo;
    if (parts && parts->DirectingStyle == SimpleLoadingSettings::EPartsOfScreenIconDirectingStyle::Rotation) {
        _coPartsOfScreen = Spin(parts->DirectingSpeed);
    }
}

void SimpleLoadingView::HidePartsOfScreen() {
    if (!std::exchange(spinnerVisible, false)) return;
    _coPartsOfScreen.Stop();
    _partsOfScreen.Self->SetActive(false);
}

void SimpleLoadingView::SetCover(bool visible, Callback doneCallback) {
    // A repeated request leaves a running fade and its stored callback alone; only the new
    // callback is run, right here.
    if (std::exchange(coverVisible, visible) == visible) {
        if (doneCallback) doneCallback();
        return;
    }
    // Stopped before the callbacks are swapped, so that the old fade cannot take the new one's
    // callback.
    _coFullOfScreen.Stop();
    // Called last, when the new fade is in place, since it may show or hide the cover again.
    const Callback interrupted = std::exchange(_doneCallback_fullOfScreen, std::move(doneCallback));
    // A fade with a duration of 0 ends inside this call, and its callback may already have started
    // another. Storing the finished routine would then overwrite the handle of the newer one.
    if (const Routine fade = Fade(visible); fade.IsRunning()) _coFullOfScreen = fade;
    if (interrupted) interrupted();
}

Routine SimpleLoadingView::Fade(bool in) {
    const auto full = _settings.FullOfScreenInfo.value_or(SimpleLoadingSettings::FullOfScreen{});
    const float duration = in ? full.Duration_show : full.Duration_hide;
    // Starting from the present alpha avoids a jump when a fade is reversed midway. Showing from
    // 0.4 with a duration of 0.25 gives 0.52 after 0.05 seconds.
    const float begin = _fullOfScreen.CanvasGroup->alpha;
    const float end = in ? 1 : 0;

    if (in) _fullOfScreen.Self->SetActive(true);
    for (float elapsed = 0; elapsed < duration; elapsed += DeltaTime()) {
        _fullOfScreen.CanvasGroup->alpha = Lerp(begin, end, elapsed / duration);
        co_await NextFrame();
    }
    _fullOfScreen.CanvasGroup->alpha = end;
    if (!in) _fullOfScreen.Self->SetActive(false);
    // Emptied before the call, so the callback may store a successor and is not run a second time
    // as interrupted.
    if (const Callback done = std::exchange(_doneCallback_fullOfScreen, {})) done();
}

Routine SimpleLoadingView::Spin(float turnsPerSecond) {
    // The remainder keeps the angle within one turn, so it loses no precision however long the
    // spinner runs. At 1 turn a second, a frame of 0.25 seconds takes off 90 degrees.
    for (float angle = 0;; angle = std::fmod(angle - 360 * turnsPerSecond * DeltaTime(), 360.0f)) {
        _partsOfScreen.ThumbnailRtf->GetNode().SetLocalRotation(Euler(0, 0, angle));
        co_await NextFrame();
    }
}

} // namespace Tamberlo
