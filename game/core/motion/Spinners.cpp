/*
 * Turns nodes each frame by speed times frame time, so the pace does not depend on the frame rate.
 * Rotate keeps its own angle and sets the world rotation; the others turn the local one.
 */
#include "game/core/motion/Spinners.h"

#include "engine/core/Clock.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace VELMODEV {
namespace {

void TurnInOwnAxes(Node& node, Vec3 degreesPerSecond) {
    // Each rotation builds on the last, so normalizing stops rounding errors from piling up.
    node.SetLocalRotation(glm::normalize(node.LocalRotation() * Euler(degreesPerSecond * DeltaTime())));
}

} // namespace

void Rotate::OnStart() { angle = EulerAngles(GetNode().Rotation()); }

void Rotate::OnUpdate() {
    constexpr float kDegreesPerSecond = 100;
    angle.y += kDegreesPerSecond * DeltaTime();
    GetNode().SetRotation(Euler(angle));
}

void Rotator::OnUpdate() { TurnInOwnAxes(GetNode(), kUp * speed); }

void WheelController::OnUpdate() {
    if (isRotating) TurnInOwnAxes(GetNode(), rotateDirection * rotateSpeed);
}

} // namespace VELMODEV
