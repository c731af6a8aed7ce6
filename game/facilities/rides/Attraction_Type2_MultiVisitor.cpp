/*
 * Checks once a frame whether a car and a rider are both ready in the start box, and seats one
 * rider at a time. currentPeople is both the number already seated and the index of the next seat,
 * until ResetCounter sets it back for another car. Getting off is a separate timed routine on the
 * car in the end box.
 */
#include "game/facilities/rides/Attraction_Type2_MultiVisitor.h"

#include "engine/async/Wait.h"
#include "game/core/ExtensionMethods.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/rides/OnTriggerEndBox.h"
#include "game/facilities/rides/OnTriggerStartBox.h"

using namespace engine;

namespace VELMODEV {

void Attraction_Type2_MultiVisitor::OnCreate() {
    building = Sibling<Building>();
    startTrigger->multiVisitor = endTrigger->multiVisitor = this;
}

bool Attraction_Type2_MultiVisitor::CanBoard() const {
    const OnTriggerStartBox& box = startTrigger;
    const bool carWaits = box.isFirstVisitorComplete && box.currentSeatPoint && currentPeople < maxPeople;
    // A rider still in the middle of boarding blocks the next one, so two are never sent to seats
    // at once.
    const bool riderWaits = !box.IsBoarding() && (box._visitor || box.IsPlayerWaiting());
    return carWaits && riderWaits && !building->isUpgrade;
}

Routine Attraction_Type2_MultiVisitor::BoardCars() {
    while (!ExtensionMethods::isCancel()) {
        if (CanBoard()) {
            EnterVisitor();
            // The count goes up after EnterVisitor, which reads it as the seat index: with two
            // aboard, the third rider gets index 2.
            ++currentPeople;
        }
        co_await NextFrame();
    }
}

void Attraction_Type2_MultiVisitor::EnterVisitor() {
    if (!startTrigger->currentSeatPoint) return;
    if (const Ref<SeatList> car = startTrigger->currentSeatPoint->Get<SeatList>()) {
        startTrigger->EnterVisitor(car->seats.at(currentPeople));
    }
}

Routine Attraction_Type2_MultiVisitor::ExitVisitor() {
    // The car is fetched once, before the first wait, so the routine keeps to it even if the end
    // box gets another. With maxPeople at 3, seats 1 and 2 empty after 2.5 and 5 seconds; a node
    // without a SeatList ends the loop at once.
    const Ref<SeatList> car = endTrigger->currentSeatPoint->Get<SeatList>();
    for (int seat = 1; car && seat < maxPeople; ++seat) {
        co_await Delay(kExitInterval);
        endTrigger->Exit(car->seats.at(seat));
    }
}

} // namespace VELMODEV
