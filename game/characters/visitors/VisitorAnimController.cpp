/*
 * Keeps a visitor's current state and hub, and hands the state to the animator as a float
 * parameter. Settings has to come first: without a visitor, or while that visitor has no animator,
 * SetAnim just stores both values.
 */
#include "game/characters/visitors/VisitorAnimController.h"

#include <stdexcept>

#include "engine/animation/Animator.h"
#include "game/characters/visitors/VisitorUnit.h"

using namespace engine;

namespace VELMODEV::Animation::Customer {

void VisitorAnimController::Settings(VisitorUnit& visitor) { visitUnit = visitor; }

void VisitorAnimController::SetAnim(AnimState state, Ref<Building> hub) {
    building = std::move(hub);
    currentState = state;
    if (visitUnit && visitUnit->anim) visitUnit->anim->SetFloat(kAnimStateParameter, static_cast<float>(state));
}

void VisitorAnimController::SetAnim(bool /*isWalking*/, Ref<Building> /*hub*/) {
    throw std::logic_error("The method or operation is not implemented.");
}

} // namespace VELMODEV::Animation::Customer
