#pragma once

#include "game/characters/Fwd.h"
#include "game/core/Singleton.h"
#include "game/facilities/Fwd.h"

namespace VELMODEV {

/// Where the goods of every shop come from.
class StaffRoom : public Singleton<StaffRoom> {
public:
    /// What the goods tutorial's arrow points at.
    engine::Ref<engine::Node> goodsBoxPos;
    /// Optional.
    engine::Ref<TargetAlphaController> goodsStorageAlphaController;
    engine::Ref<GoodsStorageTrigger> goodsStorageTrigger;
};

} // namespace VELMODEV
