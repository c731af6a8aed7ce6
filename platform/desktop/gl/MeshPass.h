#pragma once

#include <span>
#include <vector>

#include "engine/render/View.h"
#include "platform/desktop/gl/Geometry.h"

namespace platform::gl {

/// Draws the meshes of a view into the bound buffer.
class MeshPass {
public:
    explicit MeshPass(engine::DrawCounts& counts);

    void Begin(const engine::View& view);
    void DrawCasters(const engine::View& view);
    void DrawSolid(const engine::View& view, GLuint shadowMap);
    void DrawSeeThrough(const engine::View& view, GLuint shadowMap);
    /// Faintly, where something else hides them.
    void DrawShownThrough(const engine::View& view, GLuint shadowMap);
    /// Uploads the vertices of a mesh that the scene draws on its own, unless they are there. They stay for as long as
    /// the mesh lives.
    void Prepare(const engine::MeshPtr& mesh);
    /// Lets go of the meshes that were not prepared and have not been drawn for a while.
    void EndFrame();
    int MeshesKept() const { return static_cast<int>(meshes.Size()); }
    /// Of the meshes kept and of the buffers that views are streamed into.
    std::size_t Bytes() const;

private:
    struct Kept {
        Geometry geometry;
        /// Prepared, rather than met only as it is drawn on its own now and then, as a small mesh is while it fades.
        bool prepared = false;
        std::uint64_t lastDraw = 0;
    };

    Kept& Upload(const engine::MeshPtr& mesh);
    void DrawDepth(std::span<const engine::MeshDraw> draws, const engine::View& view,
                   const engine::Mat4& viewProjection);
    /// Each surface pushed out along its normal by `inflate`, in the mesh's own units.
    void DrawShaded(std::span<const engine::MeshDraw> draws, const engine::View& view, GLuint shadowMap,
                    float inflate = 0);
    /// The batch's triangles are sifted as seen through `viewProjection`.
    void Draw(const engine::MeshDraw& draw, const engine::View& view, const engine::Mat4& viewProjection);
    void Draw(const Geometry& geometry, const IndexBuffer& from, engine::IndexRange range);

    engine::DrawCounts& counts;
    /// A software driver sorts triangles on the calling thread, and its other threads idle until it is flushed. It gets
    /// this many indices at a time; a graphics card gets them all.
    std::uint32_t helping;
    std::uint32_t unflushed = 0;
    Program depth;
    Program toon;
    IndexBuffer indices;
    engine::MeshBatch batch;
    Geometry batchVertices;
    IndexBuffer batchIndices;
    Cache<const engine::Mesh, Kept> meshes;
    std::uint64_t frame = 0;
    std::vector<engine::MeshDraw> ghosts;
};

} // namespace platform::gl
