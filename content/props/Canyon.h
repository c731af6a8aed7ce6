#pragma once

#include "content/props/Prop.h"

// Pieces of the canyon, for its scenery and its rides.
namespace content {

/// A cactus with two raised arms, about 2 high.
Model Saguaro(const Theme& theme, engine::Random& dice);
/// A flat-topped tower of banded rock.
Model Butte(float radius, float height, const Theme& theme, int seed = 0);
/// 0.6 high.
Model Keg(const Theme& theme);
Model StrawBale(const Theme& theme);
/// Upright and centred, facing -z.
Model CartWheel(float radius, engine::Color rim, engine::Color spokes);
/// Upright and centred, open at the top.
Model Horseshoe(float radius, engine::Color color);
/// A hat of radius 1, whose brim lies kSombreroBrim above the origin.
Model Sombrero(engine::Color straw, engine::Color band, engine::Color trim);
inline constexpr float kSombreroBrim = 0.06f;
/// A tank on stilts, 3.3 high.
Model WaterTower(engine::Color roof, const Theme& theme);

} // namespace content
