#pragma once

#include "engine/tween/Ease.h"

namespace engine {

/// The bare curve behind Evaluate. It runs on beyond 0 and 1, and exponential and elastic ones just miss their ends.
float EaseFormula(Ease ease, float t);

} // namespace engine
