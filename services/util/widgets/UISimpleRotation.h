#pragma once

#include "engine/core/Clock.h"
#include "engine/scene/Node.h"

namespace Tamberlo {

/// Spins its node about z.
class UISimpleRotation : public engine::Component {
public:
    /// Degrees a second.
    float RotationSpeed = 0;

private:
    void OnUpdate() override {
        _rot += engine::DeltaTime() * RotationSpeed;
        if (_rot < 0) _rot += 360;
        if (_rot > 360) _rot -= 360;
        GetNode().SetLocalRotation(engine::Euler(0, 0, _rot));
    }

    float _rot = 0;
};

} // namespace Tamberlo
