/*
 * Answers each query by walking all of the physics world's entries and measuring each collider
 * afresh, so one that moved since the last fixed step is found where it is now. The layer table
 * set at the end serves the world's contact search; queries go by their own mask alone.
 */
#include "engine/physics/Queries.h"

#include "engine/core/PerRun.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

template <class Visitor>
void ForEachOn(LayerMask layers, Visitor visit) {
    for (const PhysicsWorld::Entry& entry : PerRun<PhysicsWorld>().Entries()) {
        if (!layers.Contains(entry.collider->GetNode().layer)) continue;
        if (const Shape shape = entry.collider->WorldShape(); !shape.IsEmpty()) visit(*entry.collider, shape);
    }
}

} // namespace

std::vector<Ref<Collider>> OverlapShape(const Shape& probe, LayerMask layers, std::size_t limit) {
    std::vector<Ref<Collider>> found;
    ForEachOn(layers, [&](Collider& collider, const Shape& shape) {
        // The walk goes on after the limit is reached but adds nothing, so the earliest enabled
        // are kept, not the nearest.
        if (found.size() < limit && probe.Overlaps(shape)) found.emplace_back(collider);
    });
    return found;
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers, std::size_t limit) {
    return OverlapShape({.center = center, .radius = radius}, layers, limit);
}

std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask layers, std::size_t limit) {
    return OverlapShape({.center = center, .halfSize = halfSize, .rotation = rotation}, layers, limit);
}

std::optional<RayHit> Raycast(Ray ray, LayerMask layers, float maxDistance) {
    ray.direction = Normalized(ray.direction);
    std::optional<RayHit> nearest;
    if (ray.direction == kZero) return nearest;
    ForEachOn(layers, [&](Collider& collider, const Shape& shape) {
        const std::optional<float> distance = shape.Intersect(ray);
        if (!distance || *distance >= maxDistance) return;
        // Each hit shortens the reach for the rest: of hits at 5, 3 and 4, the second replaces the
        // first and the third is turned away. On a tie the earlier enabled collider stays.
        maxDistance = *distance;
        nearest = RayHit{collider, ray.origin + ray.direction * *distance, *distance};
    });
    return nearest;
}

void SetLayersMeet(Layer a, Layer b, bool meet) {
    // Writes both rows, because the contact search reads just one and which collider's it is
    // depends on their positions.
    for (const auto& [row, column] : {std::pair{a, b}, std::pair{b, a}}) {
        std::uint32_t& bits = PerRun<PhysicsWorld>().meets.at(static_cast<std::size_t>(row)).bits;
        const std::uint32_t bit = 1U << static_cast<unsigned>(column);
        bits = meet ? bits | bit : bits & ~bit;
    }
}

// Sets every pair that includes this layer, allowing as well as forbidding; pairs between other
// layers stay as they were.
void SetLayerMeetsOnly(Layer layer, LayerMask others) {
    for (std::size_t i = 0; i < PerRun<PhysicsWorld>().meets.size(); ++i) {
        const auto other = static_cast<Layer>(i);
        SetLayersMeet(layer, other, others.Contains(other));
    }
}

} // namespace engine
