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
#include "game/characters/player/FigureOnScreen.h"
#include "game/characters/player/Player.h"
#include "game/core/ExtensionMethods.h"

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
        const FigureOnScreen figure(*camera, GetNode().Position());
        const auto hides = [&](const Mesh& mesh, const Mat4& pose) {
            return figure.HiddenBy({{&mesh, pose}}) >= kHides;
        };
        PerRun<Roster<StaticScenery>>().ForEach([&](StaticScenery& scenery) {
            // The ground, and what lies flat on it, hides nothing.
            if (!scenery.castsShadow || !camera->cullingMask.Contains(scenery.GetNode().layer)) return;
            for (auto& [cell, tile] : scenery.Tiles()) {
                if (!figure.MayHide(tile.bounds)) continue;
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
