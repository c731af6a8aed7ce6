#pragma once

#include "engine/scene/Node.h"
#include "game/facilities/Fwd.h"

namespace VELMODEV {

/// The volume in which a lift's seats or cars let their riders off.
class OnTriggerEndBox : public engine::Component {
public:
    engine::Ref<Building> building;
    engine::Ref<Attraction_Type2> attraction;
    engine::Ref<Attraction_Type2_MultiVisitor> multiVisitor;

    /// The seat or car inside the box.
    engine::Ref<engine::Node> currentSeatPoint;

    /// Lets off the first rider on a seat or in a car.
    void Exit(engine::Node& seat);

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

} // namespace VELMODEV
