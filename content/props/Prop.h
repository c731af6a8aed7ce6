#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/kit/Shapes.h"
#include "content/kit/Theme.h"
#include "engine/core/Random.h"

namespace content {

/// A piece of scenery that stands on the origin and faces -z.
struct Prop {
    /// What never moves. It is merged with the rest of the park's scenery.
    Model model;
    /// The ground that it takes up.
    float radius = 0.5f;
    /// What walkers must go round; none when 0.
    float solidRadius = 0;
    /// Adds what does move (sails, spray, smoke) to a node at the prop's place.
    engine::Builder liven;
    /// What walkers must go round, as a convex outline about the origin, for a prop that is not round: it takes the
    /// place of the solid radius.
    std::vector<engine::Vec2> footprint;
};

/// Makes one of a kind of prop. It is called a few times with different dice, so that no two neighbours look alike.
using PropMaker = std::function<Prop(const Theme&, engine::Random&)>;
/// Makers by the name that layout files use.
using PropShelf = std::map<std::string, PropMaker>;

/// Every kind of prop. Any park may use any of them.
const PropShelf& AllProps();

/// Shows one prop by itself on a node, rather than as part of the scenery.
void AddProp(engine::Node& node, const PropMaker& make, const Theme& theme);

/// A child that turns for ever about one of its own axes.
engine::Node& AddSpinner(engine::Node& parent, const Model& model, engine::Vec3 position, engine::Vec3 axis,
                         float degreesPerSecond);

PropShelf PlantProps();
PropShelf FurnitureProps();
PropShelf BuildingSiteProps();
PropShelf MeadowProps();
PropShelf CoveProps();
PropShelf StarportProps();
PropShelf WizardsWoodProps();
PropShelf HauntedHollowProps();
PropShelf CanyonProps();
PropShelf JungleProps();

} // namespace content
