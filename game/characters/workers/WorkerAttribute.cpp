/*
 * Looks up a worker's agent and hides the optional kit of its model.
 */
#include "game/characters/workers/WorkerAttribute.h"

#include "engine/navigation/NavAgent.h"

using namespace engine;

namespace VELMODEV {

void WorkerAttribute::OnCreate() { navmeshagent = Sibling<NavAgent>(); }

void WorkerAttribute::InitClothes(const Node& _obj) {
    const auto putAway = [&_obj](Ref<Node>& part, std::string_view name) {
        // A part that is not found keeps its earlier reference, and that node is hidden all the
        // same.
        if (Ref<Node> found = _obj.FindDescendant(name)) part = found;
        if (part) part->SetActive(false);
    };
    putAway(cleaningMask, "cleaning_mask");
    putAway(maintenancePouch, "maintenance_pouch");
    putAway(deliveryBag, "delivery_bag");
}

} // namespace VELMODEV
