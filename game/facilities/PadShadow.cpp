/*
 * Pulses the plate of a pad between its remembered scale and 1.1 times that. RememberShadowScale
 * must run before the plate is first scaled.
 */
#include "game/facilities/PadShadow.h"

using namespace engine;

namespace VELMODEV {

constexpr float kSwollen = 1.1f;
constexpr float kPulseSeconds = 0.5f;

void PadShadow::RememberShadowScale() {
    if (shadow) prevScale = shadow->LocalScale();
}

void PadShadow::SwellShadow() { Pulse(1, kSwollen); }

void PadShadow::RelaxShadow() { Pulse(kSwollen, 1); }

void PadShadow::ResetShadow() {
    scaleTween.Kill();
    if (shadow) shadow->SetLocalScale(prevScale);
}

void PadShadow::Pulse(float from, float to) {
    if (!shadow) return;
    scaleTween.Kill();
    // Starts from the remembered scale, not the current one, so interrupted pulses never add up.
    shadow->SetLocalScale(prevScale * from);
    scaleTween = tween::Scale(shadow, prevScale * to, kPulseSeconds).SetEase(Ease::OutQuint);
}

} // namespace VELMODEV
