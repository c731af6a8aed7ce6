#pragma once

#include "content/props/Prop.h"

// Pieces that props are put together from.
namespace content {

/// Water that leaps from a point and falls back.
void AddSpray(engine::Node& parent, const Theme& theme, engine::Vec3 position, float speed);

} // namespace content
