#pragma once

#include "content/kit/Shapes.h"
#include "content/kit/Theme.h"

// The fairground's stock ornaments, for rides and stalls alike. They stand on the origin and face -z.
namespace content {

/// A little flag on a pole.
Model Pennant(engine::Color color, const Theme& theme, float height = 0.7f);
/// A lit bulb at each point.
Model Bulbs(const Line& points, const Theme& theme, float radius = 0.06f);
/// A string of flags between two points.
Model Bunting(engine::Vec3 from, engine::Vec3 to, const Theme& theme);
/// A striped circus roof, whose scalloped edge hangs below the origin.
Model TentRoof(float radius, float height, engine::Color color, engine::Color stripe, int sides = 16);
Model Parasol(float radius, float height, engine::Color color, const Theme& theme);
/// A striped awning that slopes down and out from the origin.
Model Awning(float width, float depth, engine::Color color, engine::Color stripe);
/// A barber's pole on a foot.
Model CandyPole(float radius, float height, engine::Color color, const Theme& theme);
/// Three balloons tied to the origin.
Model Balloons(const Theme& theme, float height = 1.5f);
/// A clump of leaves in bloom, about 0.7 across.
Model Shrub(const Theme& theme, int seed = 0);
/// Steps that climb from one point to another, with handrails.
Model Stairs(engine::Vec3 foot, engine::Vec3 top, engine::Color color, engine::Color rail, float width = 0.8f);
/// An open trough for riders to slide in, with its floor on the line.
Model Chute(const Line& line, const Paint& paint, float width = 0.84f);
/// A post from the ground up to every `step`-th point of a line.
Model Stilts(const Line& line, int step, engine::Color color, float radius = 0.07f);

} // namespace content
