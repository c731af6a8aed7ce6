#include "game/characters/player/SceneryInFront.h"

#include <algorithm>
#include <array>

#include "engine/async/Wait.h"
#include "engine/core/PerRun.h"
#include "engine/core/Roster.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticScenery.h"
#include "engine/tween/Tween.h"
#include "game/characters/player/Player.h"
#include "game/core/ExtensionMethods.h"

using namespace engine;

namespace VELMODEV {

namespace {

/// Points over the figure as the camera draws it, each with the figure's distance ahead of the camera there.
class Figure {
public:
    Figure(const Camera& camera, Vec3 feet) {
        // The figure's width, and its front, a little nearer than the upright plane through its middle.
        constexpr float kHalfWidth = 0.42f;
        constexpr float kFront = 0.1f;
        constexpr std::array kAcross{-0.9f, -0.5f, -0.15f, 0.15f, 0.5f, 0.9f};
        constexpr std::array kHeights{0.04f, 0.16f, 0.28f, 0.4f, 0.52f, 0.64f, 0.76f, 0.88f};
        const Vec3 side = camera.GetNode().Right();
        for (const float across : kAcross) {
            for (const float up : kHeights) {
                Vec3 point =
                    camera.WorldToScreen(feet + side * (across * kHalfWidth) + kUp * (up * Player::kFigureHeight));
                point.z -= kFront;
                points.push_back(point);
                low = glm::min(low, point);
                high = glm::max(high, point);
            }
        }
    }

    /// Whether a box in the park may lie over some of the figure.
    bool MayHide(const Camera& camera, const Bounds& box) const {
        Vec3 from{1e9f};
        Vec3 to{-1e9f};
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point = camera.WorldToScreen(box.Corner(corner));
            from = glm::min(from, point);
            to = glm::max(to, point);
        }
        return from.x <= high.x && to.x >= low.x && from.y <= high.y && to.y >= low.y && from.z < high.z;
    }

    /// The share of the figure that a mesh so placed lies in front of.
    float HiddenBy(const Camera& camera, const Mesh& mesh, const Mat4& pose) const {
        const auto cross = [](Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
        std::vector<Vec3> onScreen;
        onScreen.reserve(mesh.Vertices().size());
        for (const PackedVertex& vertex : mesh.Vertices())
            onScreen.push_back(camera.WorldToScreen(Vec3{pose * Vec4{vertex.position, 1}}));
        std::vector<bool> covered(points.size(), false);
        const std::vector<std::uint32_t>& indices = mesh.Indices();
        for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
            const Vec3 a = onScreen[indices[t]];
            const Vec3 b = onScreen[indices[t + 1]];
            const Vec3 c = onScreen[indices[t + 2]];
            if (std::min({a.x, b.x, c.x}) > high.x || std::max({a.x, b.x, c.x}) < low.x ||
                std::min({a.y, b.y, c.y}) > high.y || std::max({a.y, b.y, c.y}) < low.y ||
                std::min({a.z, b.z, c.z}) >= high.z) {
                continue;
            }
            const float area = cross(a, b, c);
            if (std::abs(area) < 1e-6f) continue;
            for (std::size_t i = 0; i < points.size(); ++i) {
                if (covered[i]) continue;
                const Vec2 point{points[i]};
                const float u = cross(b, c, point) / area;
                const float v = cross(c, a, point) / area;
                const float w = 1 - u - v;
                // The view is orthographic: the depth varies linearly over the triangle.
                if (u >= 0 && v >= 0 && w >= 0) covered[i] = u * a.z + v * b.z + w * c.z < points[i].z;
            }
        }
        return static_cast<float>(std::ranges::count(covered, true)) / static_cast<float>(points.size());
    }

private:
    std::vector<Vec3> points;
    Vec3 low{1e9f};
    Vec3 high{-1e9f};
};

StaticScenery::Piece* Find(const SceneryInFront::Piece& piece) {
    if (!piece.scenery) return nullptr;
    auto& tiles = piece.scenery->Tiles();
    const auto tile = tiles.find(piece.tile);
    if (tile == tiles.end() || piece.index >= tile->second.pieces.size()) return nullptr;
    return &tile->second.pieces[piece.index];
}

void FadeTo(const SceneryInFront::Piece& piece, float alpha) {
    if (!Find(piece)) return;
    tween::Value(
        *piece.scenery,
        [piece] {
            const StaticScenery::Piece* shown = Find(piece);
            return shown ? shown->tint.a : 1.0f;
        },
        [piece](float value) {
            if (StaticScenery::Piece* shown = Find(piece)) shown->tint.a = value;
        },
        alpha, SceneryInFront::kFadeSeconds);
}

void FadeTo(const Ref<MeshRenderer>& renderer, float alpha) {
    if (!renderer) return;
    tween::Value(
        *renderer, [renderer] { return renderer->material.color.a; },
        [renderer](float value) { renderer->material.color.a = value; }, alpha, SceneryInFront::kFadeSeconds);
}

} // namespace

void FadesInFront::OnEnable() { PerRun<Roster<FadesInFront>>().Add(*this); }
void FadesInFront::OnDisable() { PerRun<Roster<FadesInFront>>().Remove(*this); }

bool SceneryInFront::Fades(const Piece& piece) const {
    return std::ranges::find(fadedPieces, piece) != fadedPieces.end();
}

bool SceneryInFront::Fades(const MeshRenderer& renderer) const {
    return std::ranges::any_of(fadedRenderers,
                               [&](const Ref<MeshRenderer>& faded) { return faded.Get() == &renderer; });
}

void SceneryInFront::OnStart() { Watch(); }

void SceneryInFront::OnDisable() {
    for (const Piece& piece : fadedPieces) FadeTo(piece, 1);
    for (const Ref<MeshRenderer>& renderer : fadedRenderers) FadeTo(renderer, 1);
    fadedPieces.clear();
    fadedRenderers.clear();
}

Task SceneryInFront::Watch() {
    while (!ExtensionMethods::isCancel()) {
        if (IsEnabled()) Fade();
        co_await Delay(kInterval);
    }
}

void SceneryInFront::Fade() {
    std::vector<Piece> pieces;
    std::vector<Ref<MeshRenderer>> renderers;
    const Ref<Camera> camera = Camera::Main();
    // On a ride the ride is what there is to see.
    if (camera && !Player::Instance().playerAllStop) {
        const Figure figure(*camera, GetNode().Position());
        const auto hides = [&](const Mesh& mesh, const Mat4& pose) {
            return figure.MayHide(*camera, mesh.LocalBounds().Transformed(pose)) &&
                   figure.HiddenBy(*camera, mesh, pose) >= kHides;
        };
        PerRun<Roster<StaticScenery>>().ForEach([&](StaticScenery& scenery) {
            // The ground, and what lies flat on it, hides nothing.
            if (!scenery.castsShadow || !camera->cullingMask.Contains(scenery.GetNode().layer)) return;
            for (auto& [cell, tile] : scenery.Tiles()) {
                if (!figure.MayHide(*camera, tile.bounds)) continue;
                for (std::size_t i = 0; i < tile.pieces.size(); ++i) {
                    const StaticScenery::Piece& piece = tile.pieces[i];
                    if (piece.mesh && hides(*piece.mesh, piece.pose)) pieces.push_back({scenery, cell, i});
                }
            }
        });
        PerRun<Roster<FadesInFront>>().ForEach([&](const FadesInFront& marked) {
            for (MeshRenderer* renderer : RenderersUnder(marked.GetNode())) {
                if (hides(*renderer->mesh, renderer->GetNode().WorldMatrix())) renderers.emplace_back(*renderer);
            }
        });
    }
    for (const Piece& piece : fadedPieces) {
        if (std::ranges::find(pieces, piece) == pieces.end()) FadeTo(piece, 1);
    }
    for (const Piece& piece : pieces) {
        if (!Fades(piece)) FadeTo(piece, kFadedAlpha);
    }
    for (const Ref<MeshRenderer>& renderer : fadedRenderers) {
        if (std::ranges::find(renderers, renderer) == renderers.end()) FadeTo(renderer, 1);
    }
    for (const Ref<MeshRenderer>& renderer : renderers) {
        if (!renderer || !Fades(*renderer)) FadeTo(renderer, kFadedAlpha);
    }
    fadedPieces = std::move(pieces);
    fadedRenderers = std::move(renderers);
}

} // namespace VELMODEV
