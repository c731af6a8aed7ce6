#pragma once

#include "engine/scene/Node.h"
#include "game/characters/Fwd.h"

namespace engine {
class Animator;
class NavAgent;
} // namespace engine

namespace VELMODEV {

/// On every worker and staff member: where it carries things, and the optional kit of its model.
class WorkerAttribute : public engine::Component {
public:
    /// Of a stand-in model that the template may carry.
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Node> objHolder;
    engine::Ref<engine::Node> cleaningMask;
    engine::Ref<engine::Node> deliveryBag;
    engine::Ref<engine::Node> maintenancePouch;
    engine::Ref<engine::NavAgent> navmeshagent;

    /// Finds whichever of the three parts there are below `_obj`, and hides them.
    void InitClothes(const engine::Node& _obj);

private:
    void OnCreate() override;
};

} // namespace VELMODEV
