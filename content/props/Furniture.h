#pragma once

#include "content/props/Prop.h"

// Pieces that props are put together from.
namespace content {

/// Water that leaps from a point and falls back.
void AddSpray(engine::Node& parent, const Theme& theme, engine::Vec3 position, float speed);
/// Puffs that drift up from a point, about `size` across.
void AddSmoke(engine::Node& parent, engine::Vec3 position, engine::Color color, float size);
/// A child that rocks to and fro for ever by Euler degrees, once in that many seconds.
void AddSwayer(engine::Node& parent, const Model& model, engine::Vec3 position, engine::Vec3 degrees, float seconds);

} // namespace content
