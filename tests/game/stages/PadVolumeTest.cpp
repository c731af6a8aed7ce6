// Whatever the player is shown to stand on must answer wherever the player stands on it, from whichever side.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <set>

#include "content/kit/Theme.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/camera/CameraMovement.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerRideAttractionTrigger.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/BuildingMoneySpawner.h"
#include "game/facilities/hub/ServeTrigger.h"
#include "game/facilities/shops/GoodsStorageTrigger.h"
#include "game/facilities/shops/StorageRetrun.h"
#include "game/facilities/upkeep/MaintenanceTrigger.h"
#include "game/facilities/upkeep/TrashBox.h"
#include "game/progression/boost/MainPlaceTriggerController.h"
#include "game/progression/pads/MoneyTrigger.h"
#include "tests/support/GameTest.h"

using namespace engine;
using namespace VELMODEV;
using content::kStageCount;

namespace {

/// The nodes whose trigger volume does something for a player who stands in it.
bool AnswersThePlayer(const Node& node) {
    return node.Get<MoneyTrigger>() || node.Get<ServeTrigger>() || node.Get<MaintenanceTrigger>() ||
           node.Get<PlayerRideAttractionTrigger>() || node.Get<TrashBox>() || node.Get<BuildingMoneySpawner>() ||
           node.Get<GoodsStorageTrigger>() || node.Get<StorageRetrun>() || node.Get<Building>() ||
           node.Get<MainPlaceTriggerController>();
}

struct Drawn {
    std::string what;
    Ref<Node> owner;
    /// Where a player could stand on it, round its edge, on the ground.
    std::vector<Vec3> outline;
};

/// A flat round pad drawn on a canvas: the disc that fills the canvas.
std::vector<Vec3> DiscOf(Node& face, float ground) {
    constexpr int kPoints = 32;
    const Vec2 half = ui::RectOf(face).Size() / 2.0f;
    std::vector<Vec3> points;
    for (int i = 0; i < kPoints; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kPoints;
        const Vec3 at = face.ToWorld({half.x * std::cos(angle), half.y * std::sin(angle), 0});
        points.push_back({at.x, ground, at.z});
    }
    return points;
}

std::vector<Vec3> VerticesUnder(const Node& root, float ground) {
    std::vector<Vec3> points;
    // Even what is shown only later, such as the notes of a pile.
    for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>(Include::Inactive)) {
        if (!renderer->mesh) continue;
        for (const PackedVertex& vertex : renderer->mesh->Vertices()) {
            const Vec3 at = renderer->GetNode().ToWorld(vertex.position);
            points.push_back({at.x, ground, at.z});
        }
    }
    return points;
}

/// The plates of pads, the mats of bins and the stacks of piles, wherever they are in the scene.
std::vector<Drawn> EverythingDrawnToStandOn() {
    std::vector<Drawn> drawn;
    for (const Ref<Node>& node : CurrentScene().Root().Descendants()) {
        const Ref<Node> parent = node->Parent();
        if (!parent) continue;
        const float ground = parent->Position().y;
        if (node->name == "Plate" && node->Get<MeshRenderer>()) {
            drawn.push_back({parent->name + " plate", *parent, VerticesUnder(*node, ground)});
        } else if (node->name == "Plate" && node->Find("Face")) {
            drawn.push_back({parent->name + " disc", *parent, DiscOf(*node->Find("Face"), ground)});
        } else if (node->name == "Mat" || node->name == "Stacks") {
            drawn.push_back({parent->name + " " + node->name, *parent, VerticesUnder(*node, ground)});
        }
    }
    return drawn;
}

/// The volume that belongs to a drawing: on its own node, or else the nearest one that answers the player.
Ref<Collider> VolumeOf(const Drawn& drawn, const std::vector<Ref<Collider>>& volumes) {
    if (AnswersThePlayer(*drawn.owner)) {
        if (const Ref<Collider> own = drawn.owner->Get<Collider>()) return own;
    }
    Vec3 middle = kZero;
    for (const Vec3& point : drawn.outline) middle += point / static_cast<float>(drawn.outline.size());
    Ref<Collider> nearest;
    float best = std::numeric_limits<float>::max();
    for (const Ref<Collider>& volume : volumes) {
        const Vec3 gap = volume->WorldShape().center - middle;
        const float distance = std::hypot(gap.x, gap.z);
        if (distance < best) best = distance, nearest = volume;
    }
    return nearest;
}

class PadVolumes : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(PadVolumes, EveryPadMatAndPileAnswersWhereverThePlayerStandsOnIt) {
    Play(Stage{GetParam()});
    const Collider& player = *Player::Instance().GetNode().Get<Collider>();
    ASSERT_TRUE(player.isBody);
    // Pads not yet on offer are shrunk to nothing: measure every one at the size it shows at.
    for (const Ref<MoneyTrigger>& pad : CurrentScene().FindAll<MoneyTrigger>(Include::Inactive)) {
        pad->GetNode().SetLocalScale(Vec3{1});
    }
    const Vec3 bodyAboveFeet = player.WorldShape().center - player.GetNode().Position();

    std::vector<Ref<Collider>> volumes;
    for (const Ref<Collider>& collider : CurrentScene().FindAll<Collider>(Include::Inactive)) {
        if (collider->isTrigger && !collider->isBody && AnswersThePlayer(collider->GetNode()))
            volumes.push_back(collider);
    }

    const Vec3 view = Euler(0, CameraMovement::kYaw, 0) * kForward;
    const Vec3 towardsCamera = -view;
    constexpr float kStepShort = 0.3f;

    const std::vector<Drawn> drawn = EverythingDrawnToStandOn();
    std::set<std::string> kinds;
    for (const Drawn& thing : drawn) {
        kinds.insert(thing.what.substr(thing.what.find(' ') + 1) + " of " + thing.owner->name);
        ASSERT_FALSE(thing.outline.empty()) << thing.what;
        const Ref<Collider> volume = VolumeOf(thing, volumes);
        ASSERT_TRUE(volume) << thing.what;
        const Shape shape = volume->WorldShape();
        int missed = 0;
        Vec3 example;
        for (const Vec3& feet : thing.outline) {
            Shape body = player.WorldShape();
            body.center = feet + bodyAboveFeet;
            if (!body.Overlaps(shape)) ++missed, example = feet;
        }
        EXPECT_EQ(missed, 0) << thing.what << " under " << thing.owner->Parent()->name << " misses a player at ("
                             << example.x << ", " << example.z << ") on its edge";

        // A player who stops a step short in front of a plate to pay hides it with their body, and is on it as far
        // as the eye can tell.
        if (thing.what != "Pad plate") continue;
        const auto nearness = [&](const Vec3& at) { return glm::dot(at, towardsCamera); };
        const Vec3 front = *std::ranges::max_element(thing.outline, {}, nearness);
        Shape body = player.WorldShape();
        body.center = front + towardsCamera * kStepShort + bodyAboveFeet;
        EXPECT_TRUE(body.Overlaps(shape))
            << thing.what << " under " << thing.owner->Parent()->name << " misses a player who hides it from in front";
    }
    // Every sort of thing to stand on was found and looked at.
    for (const char* kind : {"plate of Pad", "disc of ServePad", "disc of RidePad", "disc of RepairPad", "Mat of Bin0",
                             "Stacks of Pile", "disc of Fittings"}) {
        EXPECT_TRUE(kinds.contains(kind)) << kind;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStage, PadVolumes, testing::Range(0, kStageCount),
                         [](const auto& info) { return NameOf(Stage{info.param}); });

} // namespace
