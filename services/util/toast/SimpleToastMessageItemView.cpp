/*
 * Animates the bubble in one sequence: rise and fade in, hold, rise on and fade out, then call
 * back. Show swaps the text and restarts the sequence, keeping its handle in _coShow.
 */
#include "services/util/toast/SimpleToastMessageItemView.h"

#include "engine/async/Wait.h"
#include "engine/core/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace Tamberlo {
namespace {

constexpr float kRiseSeconds = 0.25f;
constexpr float kHoldSeconds = 2;
constexpr float kRestHeight = 50;
constexpr float kGoneHeight = 120;

} // namespace

void SimpleToastMessageItemView::SetFont(const std::string& fontAsset, const ui::Ink& fontMaterial) {
    // Edits a copy of the current style, so whatever is neither font nor ink stays as it is.
    ui::TextStyle style = _tmpMessage->Style();
    style.font = fontAsset;
    style.ink = fontMaterial;
    _tmpMessage->SetStyle(style);
}

void SimpleToastMessageItemView::Show(std::string message, std::function<void()> doneCallback) {
    _tmpMessage->SetText(std::move(message));
    // Stopped before the next run starts, or both would write the position and the alpha.
    _coShow.Stop();
    _coShow = Co_Show(std::move(doneCallback));
}

Routine SimpleToastMessageItemView::Co_Show(std::function<void()> doneCallback) {
    co_await Rise(0, kRestHeight, 1);
    co_await Delay(kHoldSeconds);
    co_await Rise(kRestHeight, kGoneHeight, 0);
    if (doneCallback) doneCallback();
}

Routine SimpleToastMessageItemView::Rise(float fromY, float toY, float toAlpha) {
    for (float t = 0; t < 1; t += DeltaTime() / kRiseSeconds) {
        _rtfSelf->SetAnchoredPosition({0, Lerp(fromY, toY, Clamp01(_curve.Evaluate(t)))});
        _canvasGroup->alpha = Lerp(1 - toAlpha, toAlpha, t);
        co_await NextFrame();
    }
    // The loop ends before t is used at 1, so the exact end is written here.
    _rtfSelf->SetAnchoredPosition({0, toY});
    _canvasGroup->alpha = toAlpha;
}

} // namespace Tamberlo
