/*
 * Turns what a camera may see into the lists of a View. The constructor fixes the matrices, the
 * Add methods cull each thing and put it in a list by how it is to be drawn, and Finish sorts
 * those lists and moves them into the view. Small lit meshes share one batch, while the others get
 * draw calls of their own. Finish comes last and once, on a view that was cleared before, since it
 * moves the gathered meshes out and counts the batch from zero.
 */
#include "engine/render/ViewBuilder.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/StaticScenery.h"
#include "engine/render/TriangleSieve.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// Above this, moving a mesh's vertices into the batch costs more than a draw call of its own.
constexpr std::size_t kMostBatchedVertices = 2500;

// Needs the node's forward axis within about 8 degrees of straight up or down, since a sprite lies
// in the node's xy plane.
bool LiesOnTheGround(const Painter& painter) {
    constexpr float kHighestDecal = 0.3f;
    const Node& node = painter.GetNode();
    return node.Position().y < kHighestDecal && std::abs(node.Forward().y) > 0.99f;
}

} // namespace

ViewBuilder::ViewBuilder(View& view, const Viewpoint& viewpoint, float floor, float ceiling)
    : view(view), viewpoint(viewpoint), floor(floor) {
    view.viewProjection = viewpoint.ViewProjection();
    view.forward = viewpoint.Rotation() * kForward;
    // The target and the sun's direction must be set in the view before this. The shadow map and
    // SeesShadowOf both count on unit length.
    view.sun.direction = Normalized(view.sun.direction);
    view.shadowMap = viewpoint.FitShadowMap(view.sun.direction, floor, ceiling);
    const Vec2 half = view.target.Size() / 2.0f;
    // Takes -1 to 1 onto 0 to the target's size: at a width of 800, an x of 0.5 lands on 400 + 400
    // * 0.5 = 600.
    const Mat4 toPixels = Compose({half, 0}, kNoRotation, {half, 1}) * view.viewProjection;
    for (DrawList* list : {&view.decals, &view.painted, &view.onTop}) list->Arrange(toPixels);
}

// Sweeps the box along the sunlight until its top reaches the floor, and asks whether the camera
// sees any of that. A top 3 above the floor with a sun direction of y -0.6 sweeps 5 units. The
// lower limit on the sun's slope keeps the sweep finite when the sun is near the horizon.
bool ViewBuilder::SeesShadowOf(const Bounds& box) const {
    constexpr float kLowestSun = 0.2f;
    const float drop = box.max.y - floor;
    return drop > 0 &&
           viewpoint.SeesSwept(box, view.sun.direction * drop / std::max(-view.sun.direction.y, kLowestSun));
}

// The first part puts standing meshes before flat ones, as false sorts before true. Standing ones
// then go nearest first and flat ones highest first: tops at 0.05 and 0.02 give -0.05 and -0.02,
// so the upper layer is drawn before it hides the lower.
ViewBuilder::Order ViewBuilder::OrderOf(const Bounds& box) const {
    // Thinner than this, a mesh lies flat: one of the ground's layers or something laid on them.
    constexpr float kFlat = 0.1f;
    if (box.Size().y < kFlat) return {true, -box.max.y};
    return {false, viewpoint.DistanceAhead(box.Center())};
}

bool ViewBuilder::Batches(const Mesh& mesh, const Material& material) {
    return material.shader != kUnlitShader && mesh.Vertices().size() <= kMostBatchedVertices && MeshBatch::Fits(mesh);
}

bool ViewBuilder::DrawsApart(const Mesh& mesh, const Material& material) {
    // Glass never enters the batch, so a batched mesh with glass still takes a call of its own.
    return !Batches(mesh, material) || mesh.Glassy().count > 0;
}

void ViewBuilder::Add(const MeshPtr& mesh, const Mat4& pose, const Material& material) {
    if (!mesh || material.color.a <= 0) return;
    const Bounds box = mesh->LocalBounds().Transformed(pose);
    const bool seen = viewpoint.Sees(box);
    const bool casts = material.castsShadow && SeesShadowOf(box);
    // A mesh outside the picture still counts when its shadow falls into it.
    if (!seen && !casts) return;

    const bool unlit = material.shader == kUnlitShader;
    const bool faded = material.color.a < 1;
    const auto draw = [&](std::vector<MeshDraw>& draws, IndexRange range) {
        if (range.count > 0) draws.push_back({mesh, range, pose, material.color, unlit});
    };
    if (seen) draw(view.glassy, mesh->Glassy());
    if (Batches(*mesh, material)) {
        const BatchedMesh batched{mesh, pose, material.color};
        if (!faded) {
            // Each mesh goes into one of three lists, so that FinishBatch can lay them out with
            // the casters and the seen overlapping in the middle.
            if (!seen) {
                onlyCasting.push_back(batched);
            } else {
                (casts ? castingAndSeen : onlySeen).push_back({batched, OrderOf(box)});
            }
            return;
        }
        // Its shadow is as dark as ever.
        if (casts) onlyCasting.push_back(batched);
        // A faded mesh that casts is in the batch twice, once for its shadow and once for its
        // look.
        if (seen) fading.push_back(batched);
        return;
    }
    if (seen && faded) draw(view.faded, mesh->Solid());
    if (seen && !faded && mesh->Solid().count > 0)
        solidApart.push_back({{mesh, mesh->Solid(), pose, material.color, unlit}, OrderOf(box)});
    // Only the solid part casts; glass throws no shadow.
    if (casts) draw(view.casters, mesh->Solid());
}

// Adds only the see-through second drawing. The mesh still has to go through Add for its ordinary
// one.
void ViewBuilder::AddShownThrough(const MeshPtr& mesh, const Mat4& pose, const Material& material) {
    if (!mesh || material.color.a <= 0 || material.shader == kUnlitShader) return;
    if (!viewpoint.Sees(mesh->LocalBounds().Transformed(pose))) return;
    if (Batches(*mesh, material)) {
        shownThrough.push_back({mesh, pose, material.color});
    } else if (mesh->Solid().count > 0) {
        view.shownThrough.push_back({mesh, mesh->Solid(), pose, material.color, false});
    }
}

void ViewBuilder::Add(const StaticScenery& scenery) {
    for (const auto& [cell, tile] : scenery.Tiles()) {
        // A tile is passed over as a whole only if neither it nor its shadow can show. The pieces
        // of the others are culled again one by one in Add.
        if (!viewpoint.Sees(tile.bounds) && !SeesShadowOf(tile.bounds)) continue;
        for (const auto& [mesh, pose, tint] : tile.pieces)
            Add(mesh, pose, {.color = tint, .castsShadow = scenery.castsShadow});
    }
}

void ViewBuilder::Add(const Painter& painter) {
    const Vec3 position = painter.GetNode().Position();
    const float reach = painter.Reach();
    // Tests the cube around the painter's reach; a reach of zero means there is nothing to draw.
    if (reach <= 0 || !viewpoint.Sees({position - reach, position + reach})) return;
    const auto* system = dynamic_cast<const ParticleSystem*>(&painter);
    if (system && system->emitter.mesh) {
        AddMeshParticles(*system);
    } else {
        painters.push_back({&painter, viewpoint.DistanceAhead(position)});
    }
}

void ViewBuilder::AddMeshParticles(const ParticleSystem& system) {
    if (!system.drawsItself) return;
    const Mat4 space = system.ParticleSpace();
    for (const Particle& particle : system.Particles()) {
        // Only the x of a particle's size is used, as one scale for all three axes.
        const Mat4 pose =
            Compose(particle.position, AngleAxis(particle.rotation, particle.tumbleAxis), Vec3{particle.size.x});
        Add(system.emitter.mesh, space * pose, {.color = particle.color, .castsShadow = false});
    }
}

void ViewBuilder::Finish() {
    // Must come before the sifting, since it fills the solid list and adds the batch's calls.
    FinishBatch();
    FinishPainters();
    // Casters are sifted by the sun's matrix, because a triangle turned away from the camera may
    // still face the sun.
    Sift(view.casters, view.shadowMap->viewProjection);
    for (std::vector<MeshDraw>* draws : {&view.solid, &view.glassy, &view.faded, &view.shownThrough})
        Sift(*draws, view.viewProjection);
}

void ViewBuilder::Sift(std::vector<MeshDraw>& draws, const Mat4& viewProjection) {
    std::vector<MeshDraw> sifted;
    for (MeshDraw& draw : draws) {
        // The batch's range counts meshes rather than indices, so it passes through unchanged.
        if (!draw.mesh) {
            sifted.push_back(std::move(draw));
            continue;
        }
        const auto first = static_cast<std::uint32_t>(view.indices.size());
        SiftTriangles(draw.mesh->Vertices(),
                      std::span(draw.mesh->Indices()).subspan(draw.range.first, draw.range.count), viewProjection,
                      draw.pose, view.indices);
        // From here on the range is of the view's indices, no longer of the mesh's.
        draw.range = {first, static_cast<std::uint32_t>(view.indices.size()) - first};
        if (!sifted.empty() && sifted.back().mesh == draw.mesh && sifted.back().PlacedLike(draw)) {
            // The new triangles were appended right behind the last ones, so one longer range
            // covers both: 300 and then 120 make 420.
            sifted.back().range.count += draw.range.count;
        } else if (draw.range.count > 0) {
            sifted.push_back(std::move(draw));
        }
    }
    draws = std::move(sifted);
}

void ViewBuilder::FinishBatch() {
    const auto inOrder = [](auto& meshes) {
        // Stable, so meshes of equal order keep the order in which they were added.
        std::ranges::stable_sort(meshes, {}, [](const auto& m) { return m.order; });
    };
    inOrder(castingAndSeen);
    inOrder(onlySeen);
    inOrder(solidApart);
    const auto pack = [this](auto& meshes) {
        for (auto& mesh : meshes) {
            if constexpr (std::is_same_v<std::decay_t<decltype(mesh)>, BatchedMesh>) {
                view.batched.push_back(std::move(mesh));
            } else {
                view.batched.push_back(std::move(mesh.drawn));
            }
        }
        return static_cast<std::uint32_t>(view.batched.size());
    };
    // In this order the casters and the seen are each one range.
    const std::uint32_t firstSeen = pack(onlyCasting);
    const std::uint32_t endOfCasters = pack(castingAndSeen);
    const std::uint32_t end = pack(onlySeen);
    const std::uint32_t endOfFaded = pack(fading);
    const std::uint32_t endOfShownThrough = pack(shownThrough);
    if (endOfCasters > 0) view.casters.push_back({nullptr, {0, endOfCasters}});

    // The batch's meshes that stand and cast a shadow, then those drawn apart that stand, then the rest of the batch,
    // which is mostly the ground's, then the flat ones drawn apart: nearly nearest first over all.
    const auto standsApart = [](const Ordered<MeshDraw>& apart) { return !apart.order.first; };
    // Finds the split by halving, which works because the sort above put all standing meshes
    // first.
    const auto flatApart = std::ranges::partition_point(solidApart, standsApart);
    const auto addApart = [this](auto from, auto to) {
        for (; from != to; ++from) view.solid.push_back(std::move(from->drawn));
    };
    if (endOfCasters > firstSeen) view.solid.push_back({nullptr, {firstSeen, endOfCasters - firstSeen}});
    addApart(solidApart.begin(), flatApart);
    if (end > endOfCasters) view.solid.push_back({nullptr, {endOfCasters, end - endOfCasters}});
    addApart(flatApart, solidApart.end());
    // Each keeps its own tint, see-through as it fades, in its vertices.
    if (endOfFaded > end) view.faded.insert(view.faded.begin(), {nullptr, {end, endOfFaded - end}});
    if (endOfShownThrough > endOfFaded)
        view.shownThrough.insert(view.shownThrough.begin(), {nullptr, {endOfFaded, endOfShownThrough - endOfFaded}});
}

void ViewBuilder::FinishPainters() {
    // Lower sort orders come first, and within one the farthest, so that nearer painters cover
    // them: distances 5 and 9 give -5 and -9, and 9 is painted first.
    std::ranges::stable_sort(painters, {},
                             [](const PlacedPainter& p) { return std::tuple(p.painter->sortOrder, -p.distance); });
    for (const auto& [painter, distance] : painters) {
        // The placement is asked first, so a painter meant for the top stays there even when it
        // lies on the ground.
        DrawList& list = painter->placement == Placement::WorldOnTop ? view.onTop
                         : LiesOnTheGround(*painter)                 ? view.decals
                                                                     : view.painted;
        Guarded([&] { painter->Paint(list, viewpoint.Rotation()); });
    }
}

} // namespace engine
