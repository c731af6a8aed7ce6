#pragma once

#include "content/kit/Shapes.h"
#include "content/kit/Theme.h"

// Things that fly and orbit, for rides and scenery alike.
namespace content {

/// A rocket that stands on its fins, 3 high and 1 across the hull, with portholes towards -z.
Model StandingRocket(engine::Color paint, engine::Color fins, const Theme& theme);
/// A rocket's tip, as the roof of a tower.
Model NoseCone(float radius, float height, engine::Color paint, engine::Color rim, const Theme& theme);
/// A low dome with a ring of lit windows, as the roof of a round ride.
Model StationDome(float radius, float height, engine::Color paint, const Theme& theme);
/// A centred ball with cloud bands and a tilted ring, which reaches 1.7 radii.
Model RingedPlanet(float radius, engine::Color color, engine::Color ring);
/// A flying saucer of radius 1, centred, with a little pilot under its glass.
Model FlyingSaucer(engine::Color paint, const Theme& theme);
/// A little green fellow who stands 0.75 high and faces -z.
Model Alien(engine::Color skin, const Theme& theme);

} // namespace content
