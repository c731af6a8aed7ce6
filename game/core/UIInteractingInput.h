#pragma once

#include <string_view>

namespace VELMODEV {

/// Named buttons, deaf to presses on the interface. The only button is "Fire1": the first finger, or the mouse.
class UIInteractingInput {
public:
    static bool GetButton(std::string_view buttonName);
    /// In this frame.
    static bool GetButtonDown(std::string_view buttonName);
    static bool GetButtonUp(std::string_view buttonName);
};

} // namespace VELMODEV
