#pragma once

#include "engine/async/Task.h"
#include "game/facilities/rides/RideLines.h"
#include "game/facilities/rides/Rider.h"

namespace VELMODEV {

/// The volume in which a lift's seats or cars take their riders on.
class OnTriggerStartBox : public engine::Component {
public:
    engine::Ref<Building> building;
    engine::Ref<Attraction_Type2> attraction;
    engine::Ref<Attraction_Type2_MultiVisitor> multiVisitor;

    /// The visitor who boards next. The hub serves nobody else until they sit.
    engine::Ref<VisitorUnit> _visitor;
    /// The seat or car inside the box.
    engine::Ref<engine::Node> currentSeatPoint;
    bool isFirstVisitorComplete = true;
    /// Whether the cars have several seats, which the car controller fills; known once the box starts.
    bool isMultivisitorOn = true;
    /// The stage being played, known once the box starts.
    int stage = 0;

    /// Sends the waiting player, or else the assigned visitor, to a seat. A taken seat gets nobody.
    void EnterVisitor(engine::Node& seat);
    /// Frees the assigned visitor's slot and their place in the park's count.
    void LeaveVisitor();

    bool IsPlayerWaiting() const;
    /// Somebody is walking to a seat.
    bool IsBoarding() const { return walk.IsActive(); }

private:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    const Markers& ShownSeats() const;
    void Board(const Rider& rider);
    engine::Routine HurryOnUpgrade();
    void TakeSeat(const Rider& rider);

    /// The seat being walked to, by number, since the model may change on the way.
    std::size_t sitIndex = 0;
    engine::tween::Tween walk;
};

} // namespace VELMODEV
