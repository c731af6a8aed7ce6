#pragma once

#include "engine/ui/Button.h"

namespace engine::ui {

/// A button that flips between on and off.
class Toggle : public Button {
public:
    Event<bool> onValueChanged;
    /// Optional: shown while the toggle is on.
    Ref<Node> checkmark;

    bool IsOn() const { return on; }
    void SetOn(bool value);

    void OnPointerClick(const Pointer& pointer) override;

private:
    void OnEnable() override;

    bool on = false;
};

} // namespace engine::ui
