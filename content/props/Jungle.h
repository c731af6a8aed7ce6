#pragma once

#include "content/props/Prop.h"

// Pieces of the jungle, for its scenery and its rides.
namespace content {

/// A crown of arching leaves that spring from the origin. `lift` is how steeply they start, in degrees.
Model Fronds(int count, float length, float width, float lift, engine::Color color);
/// A leaning palm, about 2.4 high.
Model LeaningPalm(const Theme& theme, engine::Random& dice);
/// A cone with lava running down it, 1 in radius and 1.2 high.
Model Volcano(const Theme& theme);
/// A straw roof in layers.
Model Thatch(float radius, const Theme& theme);
/// A lit torch on a bamboo pole, 1.6 high.
Model BambooTorch(const Theme& theme);

} // namespace content
