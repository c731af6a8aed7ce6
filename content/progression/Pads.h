#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Node.h"
#include "game/core/Enums.h"
#include "game/progression/Fwd.h"

namespace content {

/// A pad lies within this distance of its position, whichever way its parent is turned.
inline constexpr float kPadRadius = 0.95f;
/// No player touches two pay pads that stand this far apart, whichever way they lie from each other.
inline constexpr float kPadsApart = 2.75f;
/// The same for two pads side by side on the screen, across which a pad's volume is narrowest.
inline constexpr float kPadsAcross = 1.75f;

/// A pay pad of the class that suits `type`, turned to the park's camera; so turn `parent` first. A facility's pad
/// needs the Facility on the parent of `parent`; a worker's or an area's needs its WorkerSet or AreaSet on `parent`.
/// Call it while the scene is being built, under active nodes. A pad that opens another should stand clear of it (see
/// `kPadsApart`), or it shows under the player who has just paid and takes nothing until they step off and on again.
VELMODEV::MoneyTrigger& AddPad(engine::Node& parent, VELMODEV::TriggerType type, engine::Vec3 localPosition);

/// Where a pad lays its price, on the node of the price's row, which may slide from there to stay in sight at the edge
/// of the view. The pad moves it aside while the player's figure would lie over the price.
class PriceHome final : public engine::Component {
public:
    explicit PriceHome(engine::Vec2 at) : at(at) {}
    engine::Vec2 at;
};

/// The name of the rim's image on a pad's plate.
inline constexpr const char* kPadRim = "Rim";

/// A plate in the pads' style with nothing on it, and its trigger volume on `pad`. Returns its canvas, 240 by 200.
engine::Node& AddPadPlate(engine::Node& pad, engine::Color rim);

} // namespace content
