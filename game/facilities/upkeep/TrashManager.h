#pragma once

#include <vector>

#include "game/core/Singleton.h"
#include "game/facilities/Fwd.h"

namespace VELMODEV {

/// The stage's bins, ordered at scene start by the number in their names.
class TrashManager : public Singleton<TrashManager> {
public:
    std::vector<engine::Ref<TrashBox>> trashBoxes;

private:
    void OnStart() override;
};

} // namespace VELMODEV
