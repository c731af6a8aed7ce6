/*
 * Grows a box from zero size at the origin over each mesh found; without meshes it comes back
 * unchanged.
 */
#include "game/core/motion/TransformExtensions.h"

#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace VELMODEV {

Bounds TransformExtensions::EncapsulateBounds(const Node& transform) {
    Bounds bounds{kZero, kZero};
    for (const auto& renderer : transform.GetAllInChildren<MeshRenderer>()) bounds.Enclose(renderer->WorldBounds());
    return bounds;
}

} // namespace VELMODEV
