#pragma once

#include "engine/scene/Component.h"
#include "game/characters/Fwd.h"

namespace engine {
class NavAgent;
}

namespace VELMODEV {

/// The areas of the navigation mesh.
enum class Areas { Walkable, NotWalkable, Jump, Water, River, OnlyPlayer, OnlyGuest, Rides };

/// Opens and closes areas to the agent on the same node.
class NavMeshAreaMaskModifier : public engine::Component {
public:
    unsigned defaultAreaMask = 0;

    void AddAreaToMask(Areas area);
    void RemoveAreaFromMask(Areas area);
    static constexpr unsigned GetAreaMask(Areas area) { return 1U << static_cast<unsigned>(area); }

private:
    void OnCreate() override;

    engine::Ref<engine::NavAgent> _navMeshAgent;
};

} // namespace VELMODEV
