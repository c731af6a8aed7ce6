#pragma once

namespace VELMODEV {

class Vibration {
public:
    /// Seconds between ticks on a repair pad.
    static constexpr float vibrationInterval = 0.48f;
    /// Seconds between ticks while paying.
    static constexpr float trigger_vibrationInterval = 0.075f;

    /// On at every launch; never saved.
    static bool& isHapticOn();
    /// One light tick, unless haptics are off.
    static void Vibrate();
};

} // namespace VELMODEV
