#include "game/characters/player/SceneryInFront.h"

#include <algorithm>
#include <array>

#include "engine/async/Wait.h"
#include "engine/core/PerRun.h"
#include "engine/core/Roster.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/StaticScenery.h"
#include "engine/tween/Tween.h"
#include "game/characters/CharacterModel.h"
#include "game/characters/camera/CameraMovement.h"
#include "game/characters/player/FigureOnScreen.h"
#include "game/characters/player/Player.h"
#include "game/core/ExtensionMethods.h"
#include "game/facilities/hub/Building.h"

using namespace engine;

namespace VELMODEV {

namespace {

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

void FadeTo(const Ref<ParticleSystem>& spray, float alpha) {
    if (!spray) return;
    tween::Value(
        *spray, [spray] { return spray->alpha; }, [spray](float value) { spray->alpha = value; }, alpha,
        SceneryInFront::kFadeSeconds);
}

/// Whether a drop of what keeps spraying, or smoking, flies over the figure, nearer than it.
bool FliesOver(const ParticleSystem& spray, const FigureOnScreen& figure) {
    const Mat4 space = spray.ParticleSpace();
    return std::ranges::any_of(spray.Particles(), [&](const Particle& particle) {
        const Vec3 at{space * Vec4{particle.position, 1}};
        const Vec3 half{std::max(particle.size.x, particle.size.y) / 2};
        return figure.MayHide({at - half, at + half});
    });
}

} // namespace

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
    for (const FadedSpray& faded : fadedSprays) FadeTo(faded.spray, 1);
    fadedPieces.clear();
    fadedRenderers.clear();
    fadedSprays.clear();
}

Task SceneryInFront::Watch() {
    while (!ExtensionMethods::isCancel()) {
        if (IsEnabled()) Fade();
        co_await Delay(kInterval);
    }
}

void SceneryInFront::Fade() {
    // Thinner than this, it lies on the ground: a pad, a path, a plaza's paving.
    constexpr float kFlat = 0.1f;
    std::vector<Piece> pieces;
    std::vector<PlacedMesh> pieceMeshes;
    std::vector<Ref<MeshRenderer>> renderers;
    std::vector<PlacedMesh> rendererMeshes;
    std::vector<Ref<ParticleSystem>> sprays;
    const Ref<Camera> camera = Camera::Main();
    // On a ride the ride is what there is to see.
    if (camera && !Player::Instance().playerAllStop) {
        const Node& player = GetNode();
        const FigureOnScreen figure(*camera, player.Position());
        const auto standsOver = [&](const Bounds& box) { return box.Size().y >= kFlat && figure.MayHide(box); };
        // Whatever stands further off on the ground than its height reaches over it towards the camera, with its
        // width and the figure's, lies clear of the player: most of the park, told at a glance.
        const Vec3 feet = Flat(player.Position());
        const float slope = 1 / std::tan(glm::radians(CameraMovement::kPitch));
        const auto within = [&](Vec3 at, float reach) {
            constexpr float kFigureReach = 1;
            return glm::distance(Flat(at), feet) <= (std::max(at.y, 0.0f) + reach) * slope + reach + kFigureReach;
        };
        PerRun<Roster<StaticScenery>>().ForEach([&](StaticScenery& scenery) {
            if (!scenery.castsShadow || !camera->cullingMask.Contains(scenery.GetNode().layer)) return;
            for (auto& [cell, tile] : scenery.Tiles()) {
                if (!figure.MayHide(tile.bounds)) continue;
                for (std::size_t i = 0; i < tile.pieces.size(); ++i) {
                    const StaticScenery::Piece& piece = tile.pieces[i];
                    if (!piece.mesh || !standsOver(piece.mesh->LocalBounds().Transformed(piece.pose))) continue;
                    pieces.push_back({scenery, cell, i});
                    pieceMeshes.emplace_back(piece.mesh.get(), piece.pose);
                }
            }
        });
        // Whatever else is drawn: what a facility holds and shows beside its building, the food on a counter, a
        // landmark, a sign's board, a pile, a bin, a prop's moving parts. A facility's building fades as the camera's
        // ray meets it while the player walks; the figures of others fade by themselves, close in front.
        PerRun<Roster<MeshRenderer>>().ForEach([&](MeshRenderer& renderer) {
            const Node& node = renderer.GetNode();
            if (!renderer.mesh || renderer.material.color.a <= 0 || !camera->cullingMask.Contains(node.layer)) return;
            const Mat4& pose = node.WorldMatrix();
            const Bounds own = renderer.mesh->LocalBounds();
            const float scale =
                std::max({glm::length(Vec3{pose[0]}), glm::length(Vec3{pose[1]}), glm::length(Vec3{pose[2]})});
            if (!within(Vec3{pose * Vec4{own.Center(), 1}}, glm::length(own.Size()) / 2 * scale) ||
                !standsOver(renderer.WorldBounds()) || node.IsUnder(player) || node.GetInParents<CharacterModel>() ||
                node.GetInParents<Building>()) {
                return;
            }
            renderers.emplace_back(renderer);
            rendererMeshes.emplace_back(renderer.mesh.get(), node.WorldMatrix());
        });
        // A fountain's spray, a chimney's smoke: what goes on all the time, over the player, fades too. What bursts
        // out once, as a pad is paid, is there to be seen.
        PerRun<Roster<Painter>>().ForEach([&](Painter& painter) {
            auto* spray = dynamic_cast<ParticleSystem*>(&painter);
            if (!spray || !spray->emitter.loops || !spray->drawsItself ||
                !camera->cullingMask.Contains(spray->GetNode().layer) ||
                !within(spray->GetNode().Position(), spray->Reach()) || spray->GetNode().IsUnder(player) ||
                !FliesOver(*spray, figure)) {
                return;
            }
            sprays.emplace_back(*spray);
        });
        // Many small things, the food along a counter, may hide the player together where none does alone.
        std::vector<bool> covered;
        const auto over = [&](const PlacedMesh& placed) {
            const std::vector<bool> mine = figure.CoveredBy({placed});
            covered.resize(mine.size(), false);
            for (std::size_t point = 0; point < mine.size(); ++point) covered[point] = covered[point] || mine[point];
            return std::ranges::count(mine, true) > 0;
        };
        std::vector<bool> piecesOver;
        for (const PlacedMesh& placed : pieceMeshes) piecesOver.push_back(over(placed));
        std::vector<bool> renderersOver;
        for (const PlacedMesh& placed : rendererMeshes) renderersOver.push_back(over(placed));
        const bool hidden = !covered.empty() && static_cast<float>(std::ranges::count(covered, true)) >=
                                                    kHides * static_cast<float>(covered.size());
        // Of those, what lies over any of the figure fades, or stays faded; the rest is whole.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (piecesOver[i] && (hidden || Fades(pieces[i]))) pieces[kept++] = pieces[i];
        }
        pieces.resize(kept);
        kept = 0;
        for (std::size_t i = 0; i < renderers.size(); ++i) {
            if (renderersOver[i] && (hidden || Fades(*renderers[i]))) renderers[kept++] = renderers[i];
        }
        renderers.resize(kept);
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
    // Others fade some of the same things, a sign's board over the player, a landmark as the camera's ray meets it, and
    // bring them back by their own lights: what hides the player is faded again.
    constexpr float kFadedBySome = 0.02f;
    for (const Ref<MeshRenderer>& renderer : renderers) {
        if (renderer && renderer->material.color.a > kFadedAlpha + kFadedBySome) FadeTo(renderer, kFadedAlpha);
    }
    // What sprays in bursts is faded from one burst to the next while the player stays where its drops fly.
    std::erase_if(fadedSprays, [&](FadedSpray& faded) {
        if (!faded.spray) return true;
        if (std::ranges::find(sprays, faded.spray) != sprays.end()) {
            faded.clearFor = 0;
            return false;
        }
        faded.clearFor += kInterval;
        if (faded.clearFor <= std::max(kInterval, faded.spray->emitter.duration)) return false;
        FadeTo(faded.spray, 1);
        return true;
    });
    for (const Ref<ParticleSystem>& spray : sprays) {
        if (std::ranges::none_of(fadedSprays, [&](const FadedSpray& faded) { return faded.spray == spray; })) {
            FadeTo(spray, kFadedAlpha);
            fadedSprays.push_back({spray});
        }
    }
    fadedPieces = std::move(pieces);
    fadedRenderers = std::move(renderers);
}

} // namespace VELMODEV
