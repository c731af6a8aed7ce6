#pragma once

#include "content/props/Prop.h"

// Pieces that props are put together from.
namespace content {

/// A string of little flags in the park's colours.
Model Bunting(const Theme& theme, engine::Vec3 from, engine::Vec3 to);
/// A balloon on a string tied at the origin.
Model Balloon(engine::Color color, engine::Vec3 at);
/// Water that leaps from a point and falls back.
void AddSpray(engine::Node& parent, const Theme& theme, engine::Vec3 position, float speed);

} // namespace content
