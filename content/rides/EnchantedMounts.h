#pragma once

#include "content/rides/Mounts.h"

// The mounts of the enchanted parks, placed and sized as those in Mounts.h.
namespace content {

Model Dragon(engine::Color scales, const Theme& theme);
Model Frog(engine::Color skin, const Theme& theme);
Model WitchCat(engine::Color saddle, const Theme& theme);
Model GiantBat(engine::Color wings, const Theme& theme);

} // namespace content
