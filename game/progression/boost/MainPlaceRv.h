#pragma once

#include "game/core/Singleton.h"
#include "game/progression/Fwd.h"

namespace VELMODEV {

/// Where other code finds the plaza's pad and panel.
class MainPlaceRv : public Singleton<MainPlaceRv> {
public:
    engine::Ref<MainPlaceRVHandler> handler;
    engine::Ref<MainPlaceTriggerController> trigger;
};

} // namespace VELMODEV
