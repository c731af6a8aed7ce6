#pragma once

#include "content/kit/Model.h"
#include "game/characters/AnimStates.h"

namespace content {

/// The vehicle of a speed boost, about a unit long and heading along +z. The broom is centred where its rider sits;
/// the others stand on the ground.
Model VehicleModel(VELMODEV::RideState vehicle);

} // namespace content
