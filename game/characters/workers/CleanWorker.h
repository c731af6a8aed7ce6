#pragma once

#include "game/characters/workers/MoveWorker.h"

namespace VELMODEV {

/// Picks up cups and trash and empties them into the nearest bin.
class CleanWorker : public MoveWorker {
private:
    void OnCreate() override;
    void Finding() override;
    void GoToReturnPoint() override;
    bool LoseTarget() override;

    /// Set while it walks to an item.
    engine::Ref<Trashes> _trashes;
};

} // namespace VELMODEV
