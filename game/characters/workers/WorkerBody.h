#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "game/characters/AnimStates.h"

namespace engine {
class Animator;
class NavAgent;
} // namespace engine

namespace VELMODEV {

/// What moving workers and stationary staff have in common: an agent, a model from the pool and a pose.
class WorkerBody : public engine::Component {
public:
    engine::Ref<engine::NavAgent> navMeshAgent;
    /// None while no model is worn.
    engine::Ref<engine::Animator> anim;
    engine::Ref<WorkerAttribute> attribute;
    WorkerAnimState currentAnimState = WorkerAnimState::isIdle;
    bool _isCarriage = false;

    const engine::Ref<engine::Animator>& Anim() const { return anim; }
    void SetAnim(WorkerAnimState _state);
    /// Gives the model back to the pool.
    void InitailizeAnim();

protected:
    void OnCreate() override;

    /// Changes into a model, in the pose last set.
    engine::Node& Wear(const std::string& modelName);
    /// The selected stage's model in a row of the worker table.
    static std::string ModelNameOf(int row);
};

} // namespace VELMODEV
