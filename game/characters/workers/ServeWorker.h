#pragma once

#include "game/characters/workers/MoveWorker.h"

namespace VELMODEV {

/// Takes food from the snack counter to the tables, and what the diners leave to a bin.
class ServeWorker : public MoveWorker {
private:
    void OnCreate() override;
    void OnEnable() override;
    void Finding() override;
    void GoToReturnPoint() override;
    bool LoseTarget() override;

    bool CarriesFoodTrash() const;
    /// False when there is none.
    bool GoToFoodTrash();
    engine::Routine TakeFood();
    engine::Routine HandOver();

    engine::Ref<SnackShop> snackShop;
    /// Chosen until it has been served or wants no more.
    engine::Ref<SnackShopTable> table;
    /// Set while it walks to food trash.
    engine::Ref<Trashes> _trashes;
    engine::Ref<TrashBox> trashBox;
};

} // namespace VELMODEV
