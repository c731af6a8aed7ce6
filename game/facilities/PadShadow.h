#pragma once

#include "engine/tween/Tween.h"

namespace VELMODEV {

/// The plate of a pad, which swells while the player stands on it.
class PadShadow {
public:
    /// Optional.
    engine::Ref<engine::Node> shadow;

protected:
    void RememberShadowScale();
    void SwellShadow();
    void RelaxShadow();
    void ResetShadow();

private:
    void Pulse(float from, float to);

    engine::Vec3 prevScale = engine::kOne;
    engine::tween::Tween scaleTween;
};

} // namespace VELMODEV
