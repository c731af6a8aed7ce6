/*
 * Keeps the checkmark active exactly while the toggle is on; setting the state it already has
 * raises no event.
 */
#include "engine/ui/Toggle.h"

namespace engine::ui {

void Toggle::SetOn(bool value) {
    if (std::exchange(on, value) == value) return;
    if (checkmark) checkmark->SetActive(on);
    onValueChanged(on);
}

void Toggle::OnPointerClick(const Pointer& pointer) {
    if (interactable) SetOn(!on);
    Button::OnPointerClick(pointer);
}

void Toggle::OnEnable() {
    if (checkmark) checkmark->SetActive(on);
}

} // namespace engine::ui
