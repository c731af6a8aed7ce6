#pragma once

#include <string>

namespace VELMODEV {

/// A number as the player reads it: rounded to one decimal, with no ".0" left on a whole number ("2.3", "14", "0.5").
/// Only for showing; whatever the game counts with keeps its exact value.
std::string OneDecimal(float value);

} // namespace VELMODEV
