#pragma once

#include "engine/scene/Component.h"

namespace engine {
class NavAgent;
}

namespace VELMODEV {

/// Takes turning away from the agent: the character then turns only while somebody calls UpdateRotate every frame.
class VisitorRotate : public engine::Component {
public:
    void UpdateRotate();

private:
    void OnCreate() override;

    engine::Ref<engine::NavAgent> navMeshAgent;
};

} // namespace VELMODEV
