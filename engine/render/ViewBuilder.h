#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/View.h"
#include "engine/render/Viewpoint.h"

namespace engine {

class Painter;
class ParticleSystem;
class StaticScenery;

/// Fills a view with what can be seen of the things it is shown. They must stay as they are until Finish.
class ViewBuilder {
public:
    /// Shadows fall on what lies between the two heights.
    ViewBuilder(View& view, const Viewpoint& viewpoint, float floor, float ceiling);

    void Add(const MeshPtr& mesh, const Mat4& pose, const Material& material);
    void Add(const StaticScenery& scenery);
    void Add(const Painter& painter);
    /// Besides being added as any other mesh.
    void AddShownThrough(const MeshPtr& mesh, const Mat4& pose, const Material& material);
    void Finish();

    /// Whether a mesh shown with a material is drawn, whole or in part, from what the device keeps of it rather than
    /// only in the frame's batch.
    static bool DrawsApart(const Mesh& mesh, const Material& material);

private:
    struct SmallMesh {
        const Mesh* mesh;
        Mat4 pose;
        Color tint;
    };
    struct PlacedPainter {
        const Painter* painter;
        float distance;
    };

    /// Whether its solid triangles join the frame's batch.
    static bool BatchesSolid(const Mesh& mesh, const Material& material);
    bool SeesShadowOf(const Bounds& box) const;
    void AddMeshParticles(const ParticleSystem& system);
    void FinishBatch();
    /// Until now the ranges of the calls were those of their own meshes.
    void Sift(std::vector<MeshDraw>& draws, const Mat4& viewProjection);
    void FinishPainters();

    View& view;
    Viewpoint viewpoint;
    float floor;
    std::vector<SmallMesh> onlyCasting;
    std::vector<SmallMesh> castingAndSeen;
    std::vector<SmallMesh> onlySeen;
    std::vector<PlacedPainter> painters;
};

} // namespace engine
