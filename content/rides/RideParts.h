#pragma once

#include "content/kit/Trimmings.h"
#include "content/rides/RideFamily.h"

// Pieces that many ride families share, coloured and sized to suit the ride.
namespace content {

template <class T>
T ByLevel(const Ride& ride, T first, T second, T third) {
    return ride.level == 0 ? first : ride.level == 1 ? second : third;
}

/// A round base, 0.14 high.
Model Podium(const Ride& ride, float radius);
/// A pointed roof: striped, or crooked in the enchanted parks. Above level 0 it bears the park's emblem.
Model Spire(const Ride& ride, float radius, float height);
/// A level ring of lit bulbs.
Model BulbRing(const Theme& theme, float radius, int count);
/// What every ride gains at its level, whatever its family: flagpoles in the deck's far corners, lit at the top,
/// with a string of lamps and, higher up, of flags between them. It stays inside the fence.
Model LevelDressing(const Ride& ride);
/// A seat with a back and a lap bar. Its top is the origin and it faces +z.
Model BucketSeat(engine::Color shell, engine::Color bar);

} // namespace content
