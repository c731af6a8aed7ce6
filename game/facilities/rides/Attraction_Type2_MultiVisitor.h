#pragma once

#include "engine/async/Task.h"
#include "game/facilities/Fwd.h"
#include "game/facilities/rides/RideLines.h"

namespace VELMODEV {

/// The seats of one car, in order. Left empty, the node is its own only seat.
class SeatList : public engine::Component {
public:
    Markers seats;

private:
    void OnCreate() override {
        if (seats.empty()) seats = {GetNode()};
    }
};

/// Fills and empties, seat by seat, the cars of a lift that has several seats to a car.
class Attraction_Type2_MultiVisitor : public engine::Component {
public:
    /// Seconds between two riders getting out of a car.
    static constexpr float kExitInterval = 2.5f;

    engine::Ref<OnTriggerStartBox> startTrigger;
    engine::Ref<OnTriggerEndBox> endTrigger;
    int maxPeople = 1;

    /// Offers the next seat of the car in the start box.
    void EnterVisitor();
    /// Lets off the riders after the first of the car in the end box.
    engine::Routine ExitVisitor();
    void ResetCounter() { currentPeople = 0; }

private:
    void OnCreate() override;
    void OnStart() override { BoardCars(); }

    engine::Routine BoardCars();
    bool CanBoard() const;

    engine::Ref<Building> building;
    int currentPeople = 0;
};

} // namespace VELMODEV
