#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

// Queries see every live collider as it stands now, triggers included, and answer in the order of enabling.
namespace engine {

inline constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    float distance = 0;
};

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = {},
                                         std::size_t limit = kNoLimit);
/// Those that overlap a shape as a collider's world shape gives it: a sphere, a box, or a sphere swept along a line.
std::vector<Ref<Collider>> OverlapShape(const Shape& probe, LayerMask layers = {}, std::size_t limit = kNoLimit);
std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask layers = {},
                                      std::size_t limit = kNoLimit);
/// The nearest hit.
std::optional<RayHit> Raycast(Ray ray, LayerMask layers = {}, float maxDistance = std::numeric_limits<float>::max());

/// Whether colliders on two layers make contact. All layers meet until told otherwise.
void SetLayersMeet(Layer a, Layer b, bool meet);
/// Lets a layer meet only those in the mask.
void SetLayerMeetsOnly(Layer layer, LayerMask others);

} // namespace engine
