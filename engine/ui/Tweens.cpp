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

} // namespace engine::tween
