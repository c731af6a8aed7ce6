#include "engine/ui/Tweens.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine::tween {
namespace {

/// `field` is a member of `target`, so the tween cannot outlive it.
template <class T>
Tween Field(const Object& target, T& field, T to, float seconds) {
    return Value(target, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

} // namespace

Tween Fade(ui::CanvasGroup& group, float alpha, float seconds) { return Field(group, group.alpha, alpha, seconds); }

Tween Fade(ui::Graphic& graphic, float alpha, float seconds) { return Field(graphic, graphic.color.a, alpha, seconds); }

Tween Tint(ui::Graphic& graphic, Color color, float seconds) { return Field(graphic, graphic.color, color, seconds); }

Tween FillAmount(ui::Image& image, float amount, float seconds) {
    return Field(image, image.fillAmount, amount, seconds);
}

Tween AnchoredMove(ui::RectTransform& rect, Vec2 to, float seconds) {
    const auto get = [&rect] { return rect.AnchoredPosition(); };
    const auto set = [&rect](Vec2 position) { rect.SetAnchoredPosition(position); };
    return Value(rect, get, set, to, seconds);
}

Tween AnchoredMoveY(ui::RectTransform& rect, float y, float seconds) {
    const auto get = [&rect] { return rect.AnchoredPosition().y; };
    const auto set = [&rect](float value) { rect.SetAnchoredPosition({rect.AnchoredPosition().x, value}); };
    return Value(rect, get, set, y, seconds);
}

} // namespace engine::tween
