/*
 * Turns a character gradually towards its agent's steering point, faster the higher the agent's
 * speed.
 */
#include "game/characters/visitors/VisitorRotate.h"

#include "engine/core/Clock.h"
#include "engine/navigation/NavAgent.h"

using namespace engine;

namespace VELMODEV {

void VisitorRotate::OnCreate() {
    navMeshAgent = Sibling<NavAgent>();
    navMeshAgent->updateRotation = false;
}

void VisitorRotate::UpdateRotate() {
    constexpr float kTooCloseSquared = 0.001f;
    Node& body = GetNode();
    const Vec3 ahead = navMeshAgent->SteeringTarget() - body.Position();
    // Within about 0.03 units the direction is too short to face by, so the rotation stays.
    if (glm::dot(ahead, ahead) < kTooCloseSquared) return;
    body.SetRotation(Slerp(body.Rotation(), LookRotation(ahead), navMeshAgent->speed * DeltaTime()));
}

} // namespace VELMODEV
