/*
 * Counts a ride's runs and leaves a towel after every runsPerTowel-th one. The animation event
 * starts CountRun, and the routine kept in `counting` stops a second event from counting the same
 * run while the first still waits.
 */
#include "content/rides/TowelDropper.h"

#include "engine/async/Wait.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/rides/Attraction_Type4.h"
#include "game/facilities/rides/Chair.h"
#include "game/progression/tutorial/ProductionManager.h"

using namespace engine;
using namespace VELMODEV;

namespace content {

TowelDropper::TowelDropper(Building& hub, int runsPerTowel) : hub(hub), runsPerTowel(runsPerTowel) {}

void TowelDropper::OnAnimationEvent(std::string_view name) {
    const bool learning = ProductionManager::Instance().tutorialOrder != TutorialOrder::TutorialEnd;
    if (name == kEvent && !learning && !counting.IsRunning()) counting = CountRun();
}

Routine TowelDropper::CountRun() {
    const Ref<Attraction_Type4> seatRide = hub->_attraction_type4;
    // A dirty ride stops dead, so the towel waits for the end of the run.
    if (seatRide) co_await Until([seatRide] { return seatRide->attractionStatus != AttractionStatus::Playing; });

    const bool inUse = seatRide || !hub->visitorList.empty();
    // The order matters: `runs` goes up only when the ride is in use and not being upgraded. With
    // runsPerTowel 3, counted runs 3 and 6 leave a towel; 0 is not allowed, as it is the divisor.
    if (!inUse || hub->isUpgrade || ++runs % runsPerTowel != 0) co_return;
    if (seatRide) {
        seatRide->TrashPlacement();
    } else {
        hub->_Chair->CreateTrash(GetNode().Position());
    }
}

} // namespace content
