#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Node.h"

namespace engine {

/// A volume that queries find and that reports contacts. Nothing is pushed or blocked: that is navigation's job.
///
/// Two colliders make contact when one is a trigger, one is a body and their layers meet (SetLayersMeet). The enabled
/// components of both nodes then get enter, stay on every later fixed step, and exit. Hiding or disabling either sends
/// no exit; showing one over the other sends an enter. While a node's scale is zero its colliders touch nothing.
class Collider : public Component {
public:
    Vec3 center = kZero;
    bool isTrigger = true;
    /// Set on what travels into triggers: walkers, seats, cars. Fast bodies are swept, so they skip nothing.
    bool isBody = false;

    virtual Shape WorldShape() const = 0;
    Bounds WorldBounds() const { return WorldShape().GetBounds(); }

private:
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = kOne, Vec3 center = kZero) : size(size) { this->center = center; }

    Vec3 size;

    Shape WorldShape() const override;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = kZero, Vec3 sweep = kZero)
        : radius(radius), sweep(sweep) {
        this->center = center;
    }

    float radius;
    /// The ball swept this far from its center, in the node's own space: a capsule from `center` to `center + sweep`.
    Vec3 sweep;

    Shape WorldShape() const override;
};

} // namespace engine
