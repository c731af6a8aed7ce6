#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::OnEnable() { PerRun<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() { PerRun<PhysicsWorld>().Remove(*this); }

Shape BoxCollider::WorldShape() const {
    const Node& owner = GetNode();
    return {.center = owner.ToWorld(center),
            .halfSize = glm::abs(size * owner.WorldScale()) * 0.5f,
            .rotation = owner.Rotation()};
}

Shape SphereCollider::WorldShape() const {
    const Node& owner = GetNode();
    const Vec3 scale = glm::abs(owner.WorldScale());
    const Vec3 from = owner.ToWorld(center);
    const Vec3 line = owner.ToWorld(center + sweep) - from;
    const float length = glm::length(line);
    if (length < 1e-6f) return {.center = from, .radius = radius * std::max({scale.x, scale.y, scale.z})};
    // Swept along the ground, it is as thick as its node is wide there: a node that squashes and stretches as it lands
    // reaches no further out than it does at rest.
    return {.center = from + line / 2.0f,
            .halfSize = {0, 0, length / 2},
            .rotation = LookRotation(line / length, std::abs(line.y) < 0.99f * length ? kUp : kRight),
            .radius = radius * std::max(scale.x, scale.z)};
}

} // namespace engine
