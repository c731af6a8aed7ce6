/*
 * Answers the button queries from the run's one pointer state: an answer is true only when the
 * pointer is in the state asked for and ReachesThePark lets the press through.
 */
#include "game/core/UIInteractingInput.h"

#include "engine/core/PerRun.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerInput.h"

using namespace engine;

namespace VELMODEV {
namespace {

const ui::PointerInput& Pointer() { return PerRun<ui::PointerInput>(); }

// Without an enabled event system there is no interface to block a press, so the pointer's
// position is not even asked for.
bool ReachesThePark(std::string_view buttonName) {
    return buttonName == "Fire1" && !(ui::EventSystem::AnyEnabled() && Pointer().IsOverInterface());
}

} // namespace

bool UIInteractingInput::GetButton(std::string_view buttonName) {
    return Pointer().IsHeld() && ReachesThePark(buttonName);
}

bool UIInteractingInput::GetButtonDown(std::string_view buttonName) {
    return Pointer().WentDown() && ReachesThePark(buttonName);
}

bool UIInteractingInput::GetButtonUp(std::string_view buttonName) {
    return Pointer().WentUp() && ReachesThePark(buttonName);
}

} // namespace VELMODEV
