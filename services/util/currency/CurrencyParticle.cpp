/*
 * Passes an icon's place, size, scale, sprite and opacity straight through to its components. No
 * copy is kept here, so a read gives what the component holds at that moment; only the flag that
 * marks a particle as taken is its own.
 */
#include "services/util/currency/CurrencyParticle.h"

using namespace engine;

namespace Tamberlo {

Vec2 CurrencyParticle::AnchoredPosition() const { return _rectTransform ? _rectTransform->AnchoredPosition() : Vec2{}; }

void CurrencyParticle::AnchoredPosition(Vec2 position) {
    if (_rectTransform) _rectTransform->SetAnchoredPosition(position);
}

Vec2 CurrencyParticle::SizeDelta() const { return _rectTransform ? _rectTransform->SizeDelta() : Vec2{}; }

void CurrencyParticle::SizeDelta(Vec2 size) {
    if (_rectTransform) _rectTransform->SetSizeDelta(size);
}

Vec3 CurrencyParticle::LocalScale() const { return _rectTransform ? _rectTransform->GetNode().LocalScale() : kZero; }

void CurrencyParticle::LocalScale(Vec3 scale) {
    if (_rectTransform) _rectTransform->GetNode().SetLocalScale(scale);
}

Sprite CurrencyParticle::IconSprite() const { return _icon ? _icon->sprite : Sprite{}; }

void CurrencyParticle::IconSprite(Sprite sprite) {
    if (_icon) _icon->sprite = std::move(sprite);
}

float CurrencyParticle::Alpha() const { return _group ? _group->alpha : 0; }

void CurrencyParticle::Alpha(float alpha) {
    if (_group) _group->alpha = alpha;
}

// Undoes what a burst changes in place, scale and opacity. Sprite and size stay as they were, so a
// burst that sets neither shows the earlier look.
void CurrencyParticle::Init() {
    constexpr Vec2 kOffScreen{100'000, 0};
    AnchoredPosition(kOffScreen);
    LocalScale(kOne);
    Alpha(0);
    _isUsed = false;
}

} // namespace Tamberlo
