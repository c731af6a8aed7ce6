#pragma once

#include <optional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshBatch.h"

namespace engine {

/// One draw call.
struct MeshDraw {
    /// Null stands for the view's batch.
    MeshPtr mesh;
    /// Of the view's indices; for the batch, of its meshes.
    IndexRange range;
    Mat4 pose{1};
    Color tint = kWhite;
    bool unlit = false;

    bool PlacedLike(const MeshDraw& other) const {
        return pose == other.pose && tint == other.tint && unlit == other.unlit;
    }
};

/// The sun's view of what a camera sees.
struct ShadowMap {
    Mat4 viewProjection;
    int width = 0;
    int height = 0;
    /// The side of a texel in world units.
    float texelSize = 0;
};

/// Everything that goes into one picture, culled, sorted and batched. A device draws the lists in this order.
struct View {
    Sprite target;
    Color clearColor;
    Mat4 viewProjection{1};
    Vec3 forward = kForward;
    Sunlight sun;
    /// Drawn with no shadows and no smooth edges: the least that the view can cost, to weigh the look against.
    bool plain = false;
    /// None when no camera looks at the world, and there is only the overlay.
    std::optional<ShadowMap> shadowMap;
    /// The small meshes, drawn together: those that only cast a shadow, those that cast one and are seen, those that
    /// are only seen, then those seen faded, whose shadows are among the first, and those shown through what stands in
    /// front of them, as they are besides.
    std::vector<BatchedMesh> batched;
    /// The triangles that show, for every call but the batch's.
    std::vector<std::uint32_t> indices;

    std::vector<MeshDraw> casters;
    std::vector<MeshDraw> solid;
    /// What lies flat on the ground, and so shows through whatever is see-through.
    DrawList decals;
    std::vector<MeshDraw> glassy;
    /// Meshes that fade as a whole: only their nearest surface shows.
    std::vector<MeshDraw> faded;
    /// Drawn again, see-through, wherever something else stands well in front of them.
    std::vector<MeshDraw> shownThrough;
    DrawList painted;
    DrawList onTop;
    DrawList overlay;

    /// Empties the lists and keeps their memory.
    void Clear();
};

} // namespace engine
