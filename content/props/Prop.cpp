/*
 * Gathers the shelves of all the sets into one, and puts a single prop or a turning part on a
 * node. The shelf is built on first use and shared from then on.
 */
#include "content/props/Prop.h"

#include <stdexcept>

#include "game/core/motion/Spinners.h"

using namespace engine;

namespace content {

const PropShelf& AllProps() {
    static const PropShelf all = [] {
        PropShelf shelf;
        for (PropShelf more : {
                 PlantProps(),
                 FurnitureProps(),
                 BuildingSiteProps(),
                 MeadowProps(),
                 CoveProps(),
                 StarportProps(),
                 WizardsWoodProps(),
                 HauntedHollowProps(),
                 CanyonProps(),
                 JungleProps(),
             }) {
            shelf.merge(more);
            // Merging moves entries across but leaves behind any whose name is taken, so whatever
            // remains is a duplicate.
            if (!more.empty()) throw std::logic_error("There are two props named " + more.begin()->first);
        }
        return shelf;
    }();
    return all;
}

void AddProp(Node& node, const PropMaker& make, const Theme& theme) {
    Random dice;
    const Prop prop = make(theme, dice);
    // A prop may be all movement, like the ducks, and then has no model to add.
    if (!prop.model.Empty()) AddModel(node, "Prop", prop.model, kZero, Material::SeeThrough());
    if (prop.liven) prop.liven(node);
}

// The model turns about its own origin, so parts built away from it travel in a circle.
Node& AddSpinner(Node& parent, const Model& model, Vec3 position, Vec3 axis, float degreesPerSecond) {
    Node& node = AddModel(parent, "Spinner", model, position);
    auto& wheel = node.Add<VELMODEV::WheelController>();
    wheel.rotateDirection = axis;
    wheel.rotateSpeed = degreesPerSecond;
    wheel.isRotating = true;
    return node;
}

} // namespace content
