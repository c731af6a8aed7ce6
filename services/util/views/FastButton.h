#pragma once

#include "engine/ui/Button.h"

namespace Tamberlo::UIv2 {

/// A button that fires on the press, not the release, and at most twice a second.
class FastButton : public engine::ui::Button {
public:
    void OnPointerDown(const engine::ui::Pointer& pointer) override;
    void OnPointerClick(const engine::ui::Pointer& /*pointer*/) override {}

private:
    /// The real time of the last press that fired.
    double sec = 0;
};

} // namespace Tamberlo::UIv2
