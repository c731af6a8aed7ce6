#pragma once

#include "content/props/Prop.h"

// Friendly frights for props and rides. They stand on the origin and face -z, unless it says otherwise.
namespace content {

Model Pumpkin(float radius, engine::Color rind, const Theme& theme);
Model JackOLantern(float radius, const Theme& theme);
/// A sheet with its arms up, about 0.9 high.
Model Ghost(const Theme& theme);
/// Centred, and 1 across the wings.
Model Bat(const Theme& theme);
/// A bat's wing that spreads 1 towards +x from the origin, upright.
Model BatWing(engine::Color color);
Model Tombstone(engine::Color stone);
/// Upright and centred.
Model Cobweb(float radius, const Theme& theme);
/// A leafless tree with curling boughs, about 2.4 high.
Model BareTree(engine::Color bark, engine::Random& dice);
/// A house with lit windows under a steep roof, which comes on top of its size.
Model GabledHouse(engine::Vec3 size, engine::Color wall, engine::Color roof, const Theme& theme);

} // namespace content
