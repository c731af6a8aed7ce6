/*
 * Gathers cups and trash one search at a time, going to a bin when the hands are full or nothing
 * more is found, and resting when there is nothing to carry either.
 */
#include "game/characters/workers/CleanWorker.h"

#include "game/characters/carrying/Trashes.h"
#include "game/facilities/upkeep/TrashBox.h"

using namespace engine;

namespace VELMODEV {

void CleanWorker::OnCreate() {
    MoveWorker::OnCreate();
    searchLayer = "Item";
}

void CleanWorker::Finding() {
    _trashes = FindItem({TrashType::Cup, TrashType::Trash});
    if (_trashes) {
        // The exchange clears _trashes, so LoseTarget cannot mistake the item now in hand for a
        // lost one on the walk to the bin.
        StartWorking(_trashes->GetNode().Position(),
                     [this] { CollectLitter(std::exchange(_trashes, {}), Trashes::kFlatItem); });
    } else if (Load() > 0) {
        GoToReturnPoint();
    } else {
        StandBy();
    }
}

void CleanWorker::GoToReturnPoint() {
    const Ref<TrashBox> trashBox = NearestBin();
    StartWorking(trashBox->GetClearPosition(), [this, trashBox] { EmptyInto(trashBox); });
}

bool CleanWorker::LoseTarget() { return _trashes && IsTaken(_trashes); }

} // namespace VELMODEV
