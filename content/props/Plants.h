#pragma once

#include "content/props/Prop.h"

// Pieces of greenery that props are put together from.
namespace content {

/// A cloud of foliage, centred and about 2 across.
Model Foliage(engine::Color color, engine::Random& dice);
/// A trunk that flares at its foot.
Model Trunk(float radius, float height, engine::Color color);
/// A flower head that faces up, centred on the origin: a dozen triangles.
Model Bloom(float radius, engine::Color petals, engine::Color heart);
/// A boulder that sits on the origin.
Model Boulder(float radius, engine::Color color, engine::Random& dice);

} // namespace content
