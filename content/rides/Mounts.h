#pragma once

#include "content/kit/Shapes.h"
#include "content/kit/Theme.h"

// Toy animals to ride on, about 0.6 wide and 1.3 long. Each faces +z with the top of its saddle at the origin, and
// reaches some 0.7 below that.
namespace content {

/// A pair of eyes with a glint, on the sides of a head of that radius centred on the origin.
Model Eyes(float headRadius, const Theme& theme);

Model Pony(engine::Color saddle, const Theme& theme);
/// A pony with wings and a golden horn.
Model Unicorn(engine::Color saddle, const Theme& theme);
Model Bunny(engine::Color saddle, const Theme& theme);
Model Duck(engine::Color saddle, const Theme& theme);
Model Whale(engine::Color skin, const Theme& theme);
/// A longhorn, a bison or a golden bull, by ride variant.
Model Bull(const Theme& theme, int variant, engine::Color saddle);

/// What a park rides on in place of the farmyard's animals, by ride variant; empty for a park that keeps those.
Model NativeMount(const Theme& theme, int variant, engine::Color color);

} // namespace content
