/*
 * Pins every curve to exactly 0 and 1 at its ends.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"
#include "engine/tween/EaseFormula.h"

namespace engine {

float Evaluate(Ease ease, float t) { return t <= 0 || t >= 1 ? Clamp01(t) : EaseFormula(ease, t); }

} // namespace engine
