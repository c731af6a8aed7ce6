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
    const Vec3 scale = glm::abs(GetNode().WorldScale());
    return {.center = GetNode().ToWorld(center), .radius = radius * std::max({scale.x, scale.y, scale.z})};
}

} // namespace engine
