#pragma once

#include "engine/async/Task.h"
#include "engine/tween/Tween.h"

namespace VELMODEV {

/// A swing door that opens away from the player or a worker and shuts once they have gone. Its node is the hinge.
class Door : public engine::Component {
public:
    float detectionInterval = 0.2f;
    float searchRadius = 1.1f;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    engine::tween::Tween SwingTo(float yaw);
    engine::Routine CloseWhenClear(engine::LayerMask watched);

    float elapsedTime = 0;
    engine::Routine ie;
    engine::tween::Tween swing;
};

} // namespace VELMODEV
