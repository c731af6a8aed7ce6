#pragma once

#include "content/rides/RideFamily.h"

// Trimmings that many ride families share, so that they look like one fair.
namespace content {

template <class T>
T ByLevel(const Ride& ride, T first, T second, T third) {
    return ride.level == 0 ? first : ride.level == 1 ? second : third;
}

/// A round base, 0.14 high.
Model Podium(const Ride& ride, float radius);
/// A striped, pointed roof. Above level 0 it bears the park's emblem.
Model Spire(const Ride& ride, float radius, float height);
/// A level ring of lit bulbs.
Model Bulbs(const Theme& theme, float radius, int count);
/// A flag that flies towards +x from the origin.
Model Pennant(engine::Color color);
/// Flagpoles in the deck's far corners; at level 2, with bunting between them.
Model CornerFlags(const Ride& ride);
/// A seat with a back and a lap bar. Its top is the origin and it faces +z.
Model BucketSeat(engine::Color shell, engine::Color bar);
/// An open slide whose floor follows a line.
Model Chute(const Line& line, const Paint& paint);

} // namespace content
