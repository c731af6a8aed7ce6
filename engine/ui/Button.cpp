#include "engine/ui/Button.h"

#include "engine/core/PerRun.h"
#include "engine/ui/PointerInput.h"

namespace engine::ui {
namespace {

constexpr float kSquashedScale = 0.93f;
constexpr float kSquashSeconds = 0.06f;
constexpr float kSpringSeconds = 0.22f;

} // namespace

Color Button::Tint() const {
    if (!interactable) return disabledTint;
    // A press on a button of a card that is still coming up takes nothing: it looks so until it does.
    if (PerRun<PointerInput>().SettlingOn(GetNode())) return settlingTint;
    return pressed ? pressedTint : kWhite;
}

void Button::OnPointerDown(const Pointer&) {
    if (!interactable) return;
    pressed = true;
    squash.Kill();
    if (face) squash = tween::Scale(face, kSquashedScale, kSquashSeconds).InRealTime();
}

void Button::OnPointerUp(const Pointer&) {
    if (!std::exchange(pressed, false)) return;
    squash.Kill();
    if (face) squash = tween::Scale(face, 1, kSpringSeconds).SetEase(Ease::OutBack).InRealTime();
}

void Button::OnPointerClick(const Pointer&) {
    if (interactable) onClick();
}

void Button::OnDisable() {
    pressed = false;
    squash.Kill();
    if (face) face->SetLocalScale(1);
}

} // namespace engine::ui
