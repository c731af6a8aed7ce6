// Nothing of a park's scenery hides the player: a tree, a lamp, a prop, a bin or a pile that stands over much of them
// on the screen fades, and what stands beside them stays as it is.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "content/kit/Theme.h"
#include "content/ui/ClearOfThePlayer.h"
#include "engine/core/EnumNames.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/StaticScenery.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/characters/CharacterModel.h"
#include "game/characters/camera/MainCamera.h"
#include "game/characters/player/Player.h"
#include "game/facilities/hub/BuildingMoneySpawner.h"
#include "game/facilities/upkeep/TrashBox.h"
#include "game/progression/ads/InterstitialAd.h"
#include "tests/support/FinishedParkAlone.h"
#include "tests/support/HiddenShare.h"

using namespace engine;
using namespace VELMODEV;

namespace {

class HidingScenery : public FinishedParkAlone {};

INSTANTIATE_TEST_SUITE_P(EveryStage, HidingScenery, testing::Range(0, content::kStageCount),
                         [](const auto& info) { return NameOf(Stage{info.param}); });

/// Something of the park that may stand in front of the player.
struct Hider {
    std::string what;
    /// As they stand now: some turn or sway.
    std::function<std::vector<ShownMesh>()> meshes;
    /// How opaque it is drawn now.
    std::function<float()> alpha;
};

std::vector<Hider> Scenery() {
    // Lower than this, planting lies round the feet.
    constexpr float kLowest = 0.5f;
    std::vector<Hider> found;
    for (const Ref<StaticScenery>& scenery : CurrentScene().FindAll<StaticScenery>()) {
        if (!scenery->castsShadow) continue;
        for (const auto& [cell, tile] : scenery->Tiles()) {
            for (std::size_t i = 0; i < tile.pieces.size(); ++i) {
                const StaticScenery::Piece& piece = tile.pieces[i];
                if (!piece.mesh || piece.mesh->LocalBounds().Transformed(piece.pose).Size().y < kLowest) continue;
                const auto tint = [scenery, cell, i] { return scenery->Tiles().at(cell).pieces.at(i).tint.a; };
                const Vec3 at = piece.pose[3];
                found.push_back({fmt::format("the scenery at {:.1f}, {:.1f}", at.x, at.z),
                                 [placed = ShownMesh{piece.mesh, piece.pose}] { return std::vector{placed}; }, tint});
            }
        }
    }
    // And the bins and the piles, each a thing of a few meshes.
    std::vector<Ref<Node>> things;
    for (const Ref<TrashBox>& bin : CurrentScene().FindAll<TrashBox>()) things.emplace_back(bin->GetNode());
    for (const Ref<BuildingMoneySpawner>& pile : CurrentScene().FindAll<BuildingMoneySpawner>())
        things.emplace_back(pile->GetNode());
    for (const Ref<Node>& thing : things) {
        const Ref<Node> parent = thing->Parent();
        Hider hider{fmt::format("{}/{} at {:.1f}, {:.1f}", parent ? parent->name : "", thing->name, thing->Position().x,
                                thing->Position().z),
                    {},
                    {}};
        std::vector<Ref<MeshRenderer>> renderers;
        for (MeshRenderer* renderer : RenderersUnder(*thing)) renderers.emplace_back(*renderer);
        if (renderers.empty()) continue;
        hider.meshes = [renderers] {
            std::vector<ShownMesh> placed;
            for (const Ref<MeshRenderer>& renderer : renderers)
                placed.push_back({renderer->mesh, renderer->GetNode().WorldMatrix()});
            return placed;
        };
        hider.alpha = [renderers] {
            float alpha = 1;
            for (const Ref<MeshRenderer>& renderer : renderers) alpha = std::min(alpha, renderer->material.color.a);
            return alpha;
        };
        found.push_back(std::move(hider));
    }
    return found;
}

// Behind each tree, lamp, prop, bin and pile of a finished park, wherever the player can stand: where it covers much
// of the player as the camera draws them it has faded, and where it covers none of them it is whole.
TEST_P(HidingScenery, WhateverOfTheParkHidesMuchOfThePlayerFadesAndWhatHidesNothingStaysWhole) {
    constexpr float kMuchHidden = 0.3f;
    constexpr float kStep = 0.6f;
    PlayFinished();
    Ads::InterstitialAd::Instance().StopInterstitialAdLoop();
    Node& player = Player::Instance().GetNode();
    const unsigned ground = player.Get<NavAgent>()->areaMask;
    player.Get<NavAgent>()->SetEnabled(false);
    const Vec3 away = Normalized(Flat(-MainCamera::kOffset));
    const Vec3 side = glm::cross(kUp, away);
    int hiddenPlaces = 0;
    int clearPlaces = 0;
    for (const Hider& hider : Scenery()) {
        const std::vector<ShownMesh> meshes = hider.meshes();
        Bounds box = meshes.front().mesh->LocalBounds().Transformed(meshes.front().pose);
        for (const ShownMesh& placed : meshes) box.Enclose(placed.mesh->LocalBounds().Transformed(placed.pose));
        const Vec3 middle = Flat(box.Center());
        // Its half width across the screen, roughly; then the places behind it, and beside it, out to where its top
        // stands over the player's feet.
        const float half = std::max(box.Size().x, box.Size().z) / 2;
        std::vector<Vec3> places;
        for (float beyond = 0.4f; beyond < box.Size().y * 1.1f + 0.5f; beyond += kStep) {
            for (const float across : {-half / 2, 0.0f, half / 2, -half - 0.6f, half + 0.6f})
                places.push_back(middle + away * beyond + side * across);
        }
        for (const Vec3 place : places) {
            const std::optional<Vec3> standing = NearestNavPoint(place, 0.1f, ground);
            if (!standing || glm::distance(Flat(*standing), place) > 0.05f) continue;
            player.SetPosition(place);
            Run(0.45f);
            const float hidden = ShareOfThePlayerHiddenBy(hider.meshes(), place);
            const float alpha = hider.alpha();
            if (hidden >= kMuchHidden) {
                ++hiddenPlaces;
                EXPECT_LT(alpha, 0.5f) << hider.what << ", the player at " << place.x << ", " << place.z << ", "
                                       << hidden << " hidden";
            } else if (hidden == 0) {
                ++clearPlaces;
                EXPECT_EQ(alpha, 1) << hider.what << ", the player at " << place.x << ", " << place.z
                                    << ", hiding nothing";
            }
        }
    }
    RecordProperty("hidden", hiddenPlaces);
    RecordProperty("clear", clearPlaces);
    EXPECT_GT(hiddenPlaces, 5);
    EXPECT_GT(clearPlaces, 5);
}

/// A drawn mesh of the park that stands up from the ground, other than the player's and the other figures' own.
struct Standing {
    std::string what;
    ShownMesh placed;
    float alpha;
};

std::string PathOf(const Node& node) {
    std::string path = node.name;
    for (Ref<Node> up = node.Parent(); up; up = up->Parent()) path = up->name + "/" + path;
    return path;
}

/// Everything the camera draws that stands up from the ground and is not a figure: the facilities and all they hold
/// and show, their goods, fountains and signs' boards, the piles, the props, the trees and the planting.
std::vector<Standing> AllThatStands() {
    // Thinner than this, it lies on the ground.
    constexpr float kFlat = 0.1f;
    const Camera& camera = *Camera::Main();
    const Node& player = Player::Instance().GetNode();
    std::vector<Standing> found;
    const auto stands = [&](const MeshPtr& mesh, const Mat4& pose) {
        return mesh && mesh->LocalBounds().Transformed(pose).Size().y >= kFlat;
    };
    for (const Ref<MeshRenderer>& renderer : CurrentScene().FindAll<MeshRenderer>()) {
        const Node& node = renderer->GetNode();
        if (!renderer->IsEnabled() || !node.IsActive() || !camera.cullingMask.Contains(node.layer) ||
            renderer->material.color.a <= 0 || node.IsUnder(player) || node.GetInParents<CharacterModel>() ||
            !stands(renderer->mesh, node.WorldMatrix()))
            continue;
        found.push_back({PathOf(node), {renderer->mesh, node.WorldMatrix()}, renderer->material.color.a});
    }
    for (const Ref<StaticScenery>& scenery : CurrentScene().FindAll<StaticScenery>()) {
        if (!scenery->GetNode().IsActive() || !camera.cullingMask.Contains(scenery->GetNode().layer)) continue;
        for (const auto& [cell, tile] : scenery->Tiles()) {
            for (const StaticScenery::Piece& piece : tile.pieces) {
                if (!stands(piece.mesh, piece.pose)) continue;
                const Vec3 at = piece.pose[3];
                found.push_back({fmt::format("{} at {:.1f}, {:.1f}", PathOf(scenery->GetNode()), at.x, at.z),
                                 {piece.mesh, piece.pose},
                                 piece.tint.a});
            }
        }
    }
    return found;
}

// Wherever the player can walk to and stop in a finished park, whatever is drawn there between the camera and them, a
// facility, the food on its counter, a fountain, a prop, a pile, a sign's board or a tree, fades, so that all that is
// still drawn whole hides little of them.
TEST_P(HidingScenery, NothingDrawnHidesMuchOfThePlayerWhereverTheyStand) {
    constexpr float kMuchHidden = 0.3f;
    // Faded at least this far, it is seen through.
    constexpr float kSeenThrough = 0.5f;
    constexpr float kStep = 0.6f;
    PlayFinished();
    Node& player = Player::Instance().GetNode();
    const unsigned ground = player.Get<NavAgent>()->areaMask;
    player.Get<NavAgent>()->SetEnabled(false);
    // Food is made and laid out on the counters meanwhile.
    Run(20);
    const Vec3 away = Normalized(Flat(-MainCamera::kOffset));
    const Vec3 side = glm::cross(kUp, away);
    // Behind whatever stands higher than the player's shins, on lines across it, out to where its top stands over the
    // feet; each spot on the ground once.
    std::vector<Vec3> places;
    std::set<std::pair<int, int>> tried;
    for (const Standing& thing : AllThatStands()) {
        const Bounds box = thing.placed.mesh->LocalBounds().Transformed(thing.placed.pose);
        if (box.max.y < 0.4f) continue;
        const Vec3 middle = Flat(box.Center());
        const float half = std::max(box.Size().x, box.Size().z) / 2;
        for (float beyond = 0.3f; beyond < box.max.y * 1.1f + 0.5f; beyond += kStep) {
            for (const float across : {-half / 2, 0.0f, half / 2}) {
                const Vec3 place = middle + away * beyond + side * across;
                if (!tried.emplace(std::lround(place.x / 0.3f), std::lround(place.z / 0.3f)).second) continue;
                const std::optional<Vec3> standing = NearestNavPoint(place, 0.1f, ground);
                if (standing && glm::distance(Flat(*standing), place) <= 0.05f) places.push_back(place);
            }
        }
    }
    int hiddenPlaces = 0;
    for (const Vec3 place : places) {
        const auto meshesOf = [](const std::vector<Standing>& things, float below) {
            std::vector<ShownMesh> meshes;
            for (const Standing& thing : things) {
                if (thing.alpha >= below) meshes.push_back(thing.placed);
            }
            return meshes;
        };
        player.SetPosition(place);
        // Nothing drawn there hides much of them: nothing to wait for.
        if (ShareOfThePlayerHiddenBy(meshesOf(AllThatStands(), 0), place) < kMuchHidden) continue;
        ++hiddenPlaces;
        // They walk there, as a facility's building fades only while the player walks, and stop.
        Player::Instance().StartMoving();
        Run(0.45f);
        Player::Instance().StopMoveing();
        Run(0.3f);
        const std::vector<Standing> now = AllThatStands();
        const float hidden = ShareOfThePlayerHiddenBy(meshesOf(now, kSeenThrough), place);
        if (hidden < kMuchHidden) continue;
        std::string whole;
        for (const Standing& thing : now) {
            if (thing.alpha >= kSeenThrough && ShareOfThePlayerHiddenBy({thing.placed}, place) > 0.02f)
                whole += "\n  " + thing.what;
        }
        ADD_FAILURE() << "the player at " << place.x << ", " << place.z << " is " << hidden
                      << " hidden by what is drawn whole:" << whole;
    }
    RecordProperty("hidden", hiddenPlaces);
    EXPECT_GT(hiddenPlaces, 5);
}

/// Of the drops that `spray` now shows, how many fly over the player's body, nearer the camera than its middle.
int DropsOverThePlayer(const ParticleSystem& spray, Vec3 feet) {
    const Camera& camera = *Camera::Main();
    Vec2 low{1e9f};
    Vec2 high{-1e9f};
    for (int corner = 0; corner < 8; ++corner) {
        // The body, inside its outline.
        const Bounds box{feet - Vec3{0.2f, 0, 0.2f}, feet + Vec3{0.2f, Player::kFigureHeight * 0.8f, 0.2f}};
        const Vec2 at{camera.WorldToScreen(box.Corner(corner))};
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    const float middle = camera.WorldToScreen(feet + kUp * (Player::kFigureHeight / 2)).z;
    int over = 0;
    for (const Particle& drop : spray.Particles()) {
        const Vec3 at = camera.WorldToScreen(Vec3{spray.ParticleSpace() * Vec4{drop.position, 1}});
        over += at.x >= low.x && at.x <= high.x && at.y >= low.y && at.y <= high.y && at.z < middle;
    }
    return over;
}

// A fountain's spray, or whatever else keeps spraying, fades while its drops fly over the player behind it, and is
// whole again once they have stepped clear.
TEST_P(HidingScenery, ASprayOverThePlayerIsSeenThroughAndWholeOnceClear) {
    PlayFinished();
    Node& player = Player::Instance().GetNode();
    const unsigned ground = player.Get<NavAgent>()->areaMask;
    player.Get<NavAgent>()->SetEnabled(false);
    const Vec3 away = Normalized(Flat(-MainCamera::kOffset));
    int over = 0;
    for (const Ref<ParticleSystem>& spray : CurrentScene().FindAll<ParticleSystem>()) {
        if (!spray->emitter.loops || !spray->drawsItself || spray->GetNode().IsUnder(player)) continue;
        const Vec3 source = Flat(spray->GetNode().Position());
        for (float beyond = 0.6f; beyond < 3; beyond += 0.3f) {
            const Vec3 place = source + away * beyond;
            const std::optional<Vec3> standing = NearestNavPoint(place, 0.1f, ground);
            if (!standing || glm::distance(Flat(*standing), place) > 0.05f) continue;
            player.SetPosition(place);
            Run(0.5f);
            if (DropsOverThePlayer(*spray, place) < 3) continue;
            ++over;
            EXPECT_LT(spray->alpha, 0.5f)
                << PathOf(spray->GetNode()) << ", the player at " << place.x << ", " << place.z;
            // What sprays in bursts comes back after the next.
            player.SetPosition(place - away * 6.0f);
            Run(std::max(0.5f, spray->emitter.duration + 0.5f));
            if (DropsOverThePlayer(*spray, place - away * 6.0f) == 0)
                EXPECT_EQ(spray->alpha, 1) << PathOf(spray->GetNode()) << " once clear";
            break;
        }
    }
    RecordProperty("over", over);
    if (GetParam() == 0) EXPECT_GT(over, 0) << "the fountain's spray";
}

/// How much of what lies behind a sign's face its pictures hide where they all lie over one another: each word in
/// three coats, its shadow, outline and letters.
float OpacityOfTheFace(const Node& face) {
    const float group = face.Get<ui::CanvasGroup>()->alpha;
    float through = 1;
    for (const Ref<ui::Graphic>& graphic : face.GetAllInChildren<ui::Graphic>()) {
        if (!graphic->IsEnabled() || !graphic->GetNode().IsActive()) continue;
        int coats = 1;
        if (const Ref<ui::Label> label = graphic->GetNode().Get<ui::Label>()) {
            coats += (label->Style().ink.drop > 0) + (label->Style().ink.outline > 0);
        }
        for (int coat = 0; coat < coats; ++coat) through *= 1 - graphic->color.a * group;
    }
    return 1 - through;
}

// A player behind a sign sees themselves through it: its face, all its pictures together, and its posts and board
// show no more than a third of themselves, then come back whole once the player steps clear.
TEST_P(HidingScenery, ASignThatHidesThePlayerIsSeenThroughAsAWhole) {
    constexpr float kAtMost = 0.35f;
    PlayFinished();
    Ads::InterstitialAd::Instance().StopInterstitialAdLoop();
    Node& player = Player::Instance().GetNode();
    player.Get<NavAgent>()->SetEnabled(false);
    const Vec3 away = Normalized(Flat(-MainCamera::kOffset));
    int signs = 0;
    for (const Ref<content::ClearOfThePlayer>& sign : CurrentScene().FindAll<content::ClearOfThePlayer>()) {
        if (sign->meshes.empty() || !sign->GetNode().IsActive()) continue;
        const Node& face = sign->GetNode();
        const Vec3 behind = Flat(face.Position()) + away * 0.8f;
        player.SetPosition(behind);
        Run(0.5f);
        if (!sign->Hides()) continue;
        ++signs;
        EXPECT_LE(OpacityOfTheFace(face), kAtMost) << face.Parent()->Parent()->name;
        for (const Ref<MeshRenderer>& mesh : sign->meshes) {
            if (mesh)
                EXPECT_LE(mesh->material.color.a, kAtMost)
                    << face.Parent()->Parent()->name << " " << mesh->GetNode().name;
        }
        player.SetPosition(behind - away * 4.0f);
        Run(0.5f);
        EXPECT_EQ(face.Get<ui::CanvasGroup>()->alpha, 1) << "clear of it";
    }
    EXPECT_GT(signs, 0);
}

} // namespace
