#pragma once

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Fwd.h"

// The target of each is the component given, which is what KillAll takes.
namespace engine::tween {

Tween Fade(ui::CanvasGroup& group, float alpha, float seconds);
Tween Fade(ui::Graphic& graphic, float alpha, float seconds);
Tween Tint(ui::Graphic& graphic, Color color, float seconds);

} // namespace engine::tween
