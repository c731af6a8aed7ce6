#pragma once

#include "engine/scene/Component.h"
#include "game/characters/AnimStates.h"
#include "game/facilities/Fwd.h"

namespace engine {
class Animator;
}

namespace VELMODEV::Animation::Customer {

/// Poses whichever skin a visitor is wearing.
class VisitorAnimController : public engine::Component {
public:
    engine::Ref<VisitorUnit> visitUnit;
    /// The hub named in the last change of pose.
    engine::Ref<Building> building;

    void Settings(VisitorUnit& visitor);
    void SetAnim(AnimState state, engine::Ref<Building> hub);
    /// Not implemented: raises an exception.
    void SetAnim(bool isWalking, engine::Ref<Building> hub);
    /// No stage has poses of its own.
    void StageException(AnimState /*state*/) {}
    AnimState State() const { return currentState; }

private:
    AnimState currentState = AnimState::isIdle;
};

} // namespace VELMODEV::Animation::Customer
