/*
 * Lets riders off as a seat or car enters the trigger volume. The entering node's descendants are
 * searched for a rider, who stands up and is then handed to the attraction to end the ride; a car
 * controller, if set, is told after that.
 */
#include "game/facilities/rides/OnTriggerEndBox.h"

#include "engine/physics/Collider.h"
#include "game/characters/player/Player.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/rides/Attraction_Type2.h"
#include "game/facilities/rides/Attraction_Type2_MultiVisitor.h"

using namespace engine;

namespace VELMODEV {

void OnTriggerEndBox::OnTriggerEnter(Collider& other) {
    currentSeatPoint = other.GetNode();
    Exit(other.GetNode());
    if (multiVisitor) multiVisitor->ExitVisitor();
}

void OnTriggerEndBox::OnTriggerExit(Collider& other) {
    // The next seat may enter before this one has left, and must not be forgotten then.
    if (currentSeatPoint == &other.GetNode()) currentSeatPoint = nullptr;
}

void OnTriggerEndBox::Exit(Node& seat) {
    const auto letOff = [this](const Rider& rider) {
        rider.StandUp();
        attraction->LoopAttractionEnd(rider);
    };
    for (const Node& node : seat.Descendants()) {
        if (node.Get<Player>()) {
            building->isPlayerRiding = false;
            return letOff(Rider::ThePlayer());
        }
        if (const Ref<VisitorUnit> visitor = node.Get<VisitorUnit>()) {
            // The attraction's waiting visitor stays seated, and the search still ends with them.
            if (visitor != attraction->waitVisitor) letOff(Rider(visitor));
            return;
        }
    }
}

} // namespace VELMODEV
