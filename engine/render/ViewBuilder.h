#pragma once

#include <utility>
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
    struct PlacedPainter {
        const Painter* painter;
        float distance;
    };
    /// A solid mesh with the place in the order of drawing that lets the depth test spare the most.
    /// Whether it lies flat, then its distance ahead or, if it lies flat, how far its top lies below the ground's.
    using Order = std::pair<bool, float>;
    template <class Drawn>
    struct Ordered {
        Drawn drawn;
        Order order;
    };

    /// Solid meshes are drawn nearest first, so that what they hide fails the depth test before it is shaded; what
    /// lies flat goes after whatever stands, from the top layer down, as the ground's layers lie under everything.
    Order OrderOf(const Bounds& box) const;

    /// Whether its solid triangles join the frame's batch: among the solid meshes, the faded ones while it fades, and
    /// those shown through what stands in front of them if it is.
    static bool Batches(const Mesh& mesh, const Material& material);
    bool SeesShadowOf(const Bounds& box) const;
    void AddMeshParticles(const ParticleSystem& system);
    void FinishBatch();
    /// Until now the ranges of the calls were those of their own meshes. The batch is sifted as it is drawn.
    void Sift(std::vector<MeshDraw>& draws, const Mat4& viewProjection);
    void FinishPainters();

    View& view;
    Viewpoint viewpoint;
    float floor;
    std::vector<BatchedMesh> onlyCasting;
    std::vector<Ordered<BatchedMesh>> castingAndSeen;
    std::vector<Ordered<BatchedMesh>> onlySeen;
    /// Drawn from what the device keeps of them.
    std::vector<Ordered<MeshDraw>> solidApart;
    std::vector<BatchedMesh> fading;
    std::vector<BatchedMesh> shownThrough;
    std::vector<PlacedPainter> painters;
};

} // namespace engine
