#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "game/core/Singleton.h"
#include "game/facilities/Fwd.h"

namespace VELMODEV {

/// The stage's bins, ordered at scene start by the number in their names.
class TrashManager : public Singleton<TrashManager> {
public:
    std::vector<engine::Ref<TrashBox>> trashBoxes;

    /// The bins of the open areas.
    std::vector<engine::Ref<engine::Node>> OpenBins() const;

private:
    void OnStart() override;
};

} // namespace VELMODEV
