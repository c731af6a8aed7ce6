/*
 * Copies all the indices to the end of the list, then writes the wanted triangles over that copy
 * and cuts off the rest. What was in the list before stays untouched.
 */
#include "engine/render/TriangleSieve.h"

#include <algorithm>

#include "engine/render/MeshBatch.h"

namespace engine {

void SiftTriangles(std::span<const PackedVertex> vertices, std::span<const std::uint32_t> indices,
                   const Mat4& viewProjection, const Mat4& pose, std::vector<std::uint32_t>& kept) {
    const std::size_t start = kept.size();
    kept.insert(kept.end(), indices.begin(), indices.end());
    const Mat4 toClip = viewProjection * pose;
    // With w varying, corners would need a division each, so the full copy stands.
    if (toClip[0].w != 0 || toClip[1].w != 0 || toClip[2].w != 0) return;

    const auto project = [&vertices, x = Vec2{toClip[0]}, y = Vec2{toClip[1]}, z = Vec2{toClip[2]},
                          origin = Vec2{toClip[3]}](std::uint32_t index) {
        const Vec3& p = vertices[index].position;
        return x * p.x + y * p.y + z * p.z + origin;
    };
    // A mirroring pose turns the winding round, and the sign makes up for it.
    const float clockwise = Mirrors(pose) ? 1 : -1;
    std::uint32_t* out = kept.data() + start;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vec2 a = project(indices[i]);
        const Vec2 b = project(indices[i + 1]);
        const Vec2 c = project(indices[i + 2]);
        const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        // Above 1 on an axis when all three corners lie beyond the same edge: a smallest x of 1.2
        // leaves 1 - 1.2 = -0.2, and the triangle goes.
        const Vec2 outside = glm::max(glm::min(a, glm::min(b, c)), -glm::max(a, glm::max(b, c)));
        // Written always and kept sometimes, since no processor can predict which.
        std::copy_n(&indices[i], 3, out);
        out += std::min(area * clockwise, 1 - std::max(outside.x, outside.y)) > 0 ? 3 : 0;
    }
    kept.resize(static_cast<std::size_t>(out - kept.data()));
}

} // namespace engine
