#pragma once

#include "game/characters/workers/MoveWorker.h"

namespace VELMODEV {

/// Carries boxes from the staff room to the goods shop that has the fewest.
class DeliveryWorker : public MoveWorker {
private:
    void Finding() override;
    void GoToReturnPoint() override;
    bool LoseTarget() override;

    engine::Routine TakeBoxes();
    engine::Routine Unload();

    engine::Ref<GoodsShop> goodShop;
};

} // namespace VELMODEV
