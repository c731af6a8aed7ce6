// Whatever the player is shown to stand on must answer wherever the player stands on it, from whichever side.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content/characters/Cast.h"
#include "content/facilities/StandingPad.h"
#include "content/kit/Outlines.h"
#include "content/kit/Theme.h"
#include "content/stage/Region.h"
#include "content/stage/StageLayout.h"
#include "engine/core/Clock.h"
#include "engine/core/EnumNames.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavVolume.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StaticScenery.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/CharacterModel.h"
#include "game/characters/camera/CameraMovement.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerRideAttractionTrigger.h"
#include "game/characters/workers/WorkerSet.h"
#include "game/core/pool/Looks.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/tables/GameInfo.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/BuildingMoneySpawner.h"
#include "game/facilities/hub/Facility.h"
#include "game/facilities/hub/ServeTrigger.h"
#include "game/facilities/rides/Attraction_Type2.h"
#include "game/facilities/rides/Attraction_Type3.h"
#include "game/facilities/shops/GoodsShop.h"
#include "game/facilities/shops/GoodsStorageTrigger.h"
#include "game/facilities/shops/SnackShop.h"
#include "game/facilities/shops/SnackShopTable.h"
#include "game/facilities/shops/StorageRetrun.h"
#include "game/facilities/upkeep/MaintenanceTrigger.h"
#include "game/facilities/upkeep/TrashBox.h"
#include "game/progression/areas/LockTrigger.h"
#include "game/progression/boost/MainPlaceTriggerController.h"
#include "game/progression/pads/MoneyTrigger.h"
#include "game/progression/pads/PadKeys.h"
#include "game/progression/pads/PadRecovery.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/progression/pads/TriggerMoneyAnimation.h"
#include "game/progression/rewards/RVCreatePoint.h"
#include "game/progression/rewards/RVItem.h"
#include "game/ui/developer/Cheat.h"
#include "tests/support/GameTest.h"
#include "tests/support/Hull.h"
#include "tools/playtest/bot/Thumb.h"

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

/// Every volume that answers the player, shown or not, with the pads not yet on offer grown to the size they show at.
std::vector<Ref<Collider>> VolumesAtTheirShownSize() {
    for (const Ref<MoneyTrigger>& pad : CurrentScene().FindAll<MoneyTrigger>(Include::Inactive)) {
        pad->GetNode().SetLocalScale(Vec3{1});
    }
    std::vector<Ref<Collider>> volumes;
    for (const Ref<Collider>& collider : CurrentScene().FindAll<Collider>(Include::Inactive)) {
        if (collider->isTrigger && !collider->isBody && AnswersThePlayer(collider->GetNode()))
            volumes.push_back(collider);
    }
    return volumes;
}

struct Drawn {
    std::string what;
    Ref<Node> owner;
    /// Where a player could stand on it, round its edge, on the ground.
    std::vector<Vec3> outline;
    /// What is drawn of it.
    Ref<Node> drawing;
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

/// The plates of pads, the mats of bins, the stacks of piles and their trays, wherever they are in the scene.
std::vector<Drawn> EverythingDrawnToStandOn() {
    std::vector<Drawn> drawn;
    for (const Ref<Node>& node : CurrentScene().Root().Descendants()) {
        const Ref<Node> parent = node->Parent();
        if (!parent) continue;
        const float ground = parent->Position().y;
        if (node->name == "Plate" && node->Get<MeshRenderer>()) {
            drawn.push_back({parent->name + " plate", *parent, VerticesUnder(*node, ground), node});
        } else if (node->name == "Plate" && node->Find("Face")) {
            drawn.push_back({parent->name + " disc", *parent, DiscOf(*node->Find("Face"), ground), node});
        } else if (node->name == "Mat" || node->name == "Stacks" || node->name == "Tray") {
            drawn.push_back({parent->name + " " + node->name, *parent, VerticesUnder(*node, ground), node});
        }
    }
    return drawn;
}

/// The volume that belongs to a drawing: on its own node, or else the one that takes a player on most of its outline,
/// and of those the nearest. Volumes reach out towards the camera, so a neighbour's middle may lie nearer than its own.
Ref<Collider> VolumeOf(const Drawn& drawn, const std::vector<Ref<Collider>>& volumes) {
    if (AnswersThePlayer(*drawn.owner)) {
        if (const Ref<Collider> own = drawn.owner->Get<Collider>()) return own;
    }
    Vec3 middle = kZero;
    for (const Vec3& point : drawn.outline) middle += point / static_cast<float>(drawn.outline.size());
    Ref<Collider> nearest;
    std::pair<int, float> best{-1, 0};
    for (const Ref<Collider>& volume : volumes) {
        const Shape shape = volume->WorldShape();
        int holds = 0;
        for (const Vec3& point : drawn.outline)
            holds += shape.Overlaps(
                Shape{.center = point + kUp * content::kBodyRadius, .halfSize = kZero, .radius = content::kBodyRadius});
        const Vec3 gap = shape.center - middle;
        const std::pair<int, float> score{holds, -std::hypot(gap.x, gap.z)};
        if (!nearest || score > best) best = score, nearest = volume;
    }
    return nearest;
}

Vec3 MiddleOf(const std::vector<Vec3>& outline);

/// Whether a thing to stand on lies in a corner walled in by what its facility is built of, such as a cook's corner
/// behind a counter, which no walk reaches: whichever way one goes from its middle, something solid of the facility's
/// stands in the way. The facility is the nearest above the thing that is fitted out.
bool WalledIn(const Node& thing, Vec3 middle) {
    Ref<Node> fittings;
    for (Ref<Node> above = thing.Parent(); above && !fittings; above = above->Parent())
        fittings = above->Find("Fittings");
    if (!fittings) return false;
    std::vector<std::vector<Vec2>> solids;
    for (int i = 0; i < fittings->ComponentCount(); ++i) {
        const auto* solid = dynamic_cast<const NavObstacle*>(&fittings->ComponentAt(i));
        if (!solid) continue;
        std::vector<Vec2>& corners = solids.emplace_back();
        for (const Vec2 corner : solid->footprint.corners)
            corners.push_back(content::OnPlan(fittings->ToWorld({corner.x, 0, corner.y})));
    }
    const auto solidAt = [&solids](Vec2 at) {
        return std::ranges::any_of(solids, [at](const std::vector<Vec2>& corners) {
            int left = 0;
            for (std::size_t c = 0; c < corners.size(); ++c) {
                const Vec2 edge = corners[(c + 1) % corners.size()] - corners[c];
                const Vec2 out = at - corners[c];
                left += edge.x * out.y - edge.y * out.x > 0 ? 1 : -1;
            }
            return std::abs(left) == static_cast<int>(corners.size());
        });
    };
    constexpr int kWays = 32;
    constexpr float kFar = 3;
    constexpr float kStep = 0.05f;
    for (int i = 0; i < kWays; ++i) {
        const Vec3 way = Euler(0, 360.0f * static_cast<float>(i) / kWays, 0) * kForward;
        bool blocked = false;
        for (float along = 0; along <= kFar && !blocked; along += kStep)
            blocked = solidAt(content::OnPlan(middle + way * along));
        if (!blocked) return false;
    }
    return true;
}

class PadVolumes : public GameTest, public testing::WithParamInterface<int> {
protected:
    /// The park, every pad at the size it shows at, under the follow camera's normal framing.
    void PlayFramedAsUsual() {
        Play(Stage{GetParam()});
        for (const Ref<MoneyTrigger>& pad : CurrentScene().FindAll<MoneyTrigger>(Include::Inactive)) {
            pad->GetNode().SetLocalScale(Vec3{1});
        }
        const Camera& camera = *Camera::Viewing();
        ASSERT_TRUE(RunUntil([&] { return camera.orthographicSize == CameraMovement::kNormalSize; }));
    }
};

TEST_P(PadVolumes, EveryPadMatAndPileAnswersWhereverThePlayerStandsOnIt) {
    Play(Stage{GetParam()});
    const Collider& player = *Player::Instance().GetNode().Get<Collider>();
    ASSERT_TRUE(player.isBody);
    // Pads not yet on offer are shrunk to nothing: measure every one at the size it shows at.
    const std::vector<Ref<Collider>> volumes = VolumesAtTheirShownSize();
    const Vec3 bodyAboveFeet = player.WorldShape().center - player.GetNode().Position();

    const Vec3 view = Euler(0, CameraMovement::kYaw, 0) * kForward;
    const Vec3 towardsCamera = -view;
    // The camera looks down at 40 degrees: a player whose feet stop this far in front of a plate still covers its
    // front half with their body.
    constexpr float kStepShort = 0.75f;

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

        // A player who stops a step short in front of a plate, a disc, a mat or a pile hides it with their body, and
        // is on it as far as the eye can tell. A ride takes aboard only those on its disc: nobody who passes in front
        // is swept on.
        if (thing.owner->name == "RidePad") continue;
        const auto nearness = [&](const Vec3& at) { return glm::dot(at, towardsCamera); };
        const Vec3 front = *std::ranges::max_element(thing.outline, {}, nearness);
        // Nor does anybody stop short of what no walk reaches, such as a pad in the cook's corner behind a counter:
        // who stops in front of that stands at the counter.
        Vec3 middle = kZero;
        for (const Vec3& point : thing.outline) middle += point / static_cast<float>(thing.outline.size());
        if (WalledIn(*thing.owner, middle)) continue;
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

// A disc or a bin's mat answers from in front a player who hides it, but from behind and from either side only one who
// stands on it: a player whose feet are a little off its edge there is seen beside it, not on it, and is not served.
TEST_P(PadVolumes, ADiscAnswersFromBehindAndTheSidesOnlyAPlayerOnIt) {
    Play(Stage{GetParam()});
    const Collider& player = *Player::Instance().GetNode().Get<Collider>();
    const Vec3 bodyAboveFeet = player.WorldShape().center - player.GetNode().Position();
    const std::vector<Ref<Collider>> volumes = VolumesAtTheirShownSize();
    const Vec3 towardsCamera = Flat(Euler(0, CameraMovement::kYaw, 0) * -kForward);
    // The middle of the body this far off the edge: most of it stands beside the disc.
    constexpr float kOff = 0.15f;
    constexpr int kDirections = 16;
    int discs = 0;
    for (const Drawn& thing : EverythingDrawnToStandOn()) {
        if (!thing.what.ends_with(" disc") && !thing.what.ends_with(" Mat")) continue;
        ++discs;
        // The snack counter's disc is judged by its own volume: the counter hands out food along its front too, behind
        // the disc, but not beside it.
        const Shape volume = VolumeOf(thing, volumes)->WorldShape();
        Vec3 middle = kZero;
        for (const Vec3& point : thing.outline) middle += point / static_cast<float>(thing.outline.size());
        float radius = 0;
        for (const Vec3& point : thing.outline) radius = std::max(radius, glm::distance(Flat(point), Flat(middle)));
        for (int i = 0; i < kDirections; ++i) {
            const Vec3 out = Euler(0, 360.0f * static_cast<float>(i) / kDirections, 0) * kForward;
            if (glm::dot(out, towardsCamera) > 1e-3f) continue;
            Shape body = player.WorldShape();
            body.center = middle + out * (radius + kOff) + bodyAboveFeet;
            EXPECT_FALSE(body.Overlaps(volume))
                << thing.what << " under " << thing.owner->Parent()->name << " answers a player beside it at ("
                << body.center.x << ", " << body.center.z << "), " << 360 * i / kDirections << " degrees round";
        }
    }
    EXPECT_GT(discs, 5);
}

// The food counter's disc, which nobody is kept off, hands food from any side to a player who stops with the feet a
// little past its edge: their body still covers it, and the eye says they stand on it.
TEST_P(PadVolumes, TheFoodCountersDiscAnswersAPlayerOverItsEdgeFromAnySide) {
    Play(Stage{GetParam()});
    const Collider& player = *Player::Instance().GetNode().Get<Collider>();
    const Vec3 bodyAboveFeet = player.WorldShape().center - player.GetNode().Position();
    const std::vector<Ref<Collider>> volumes = VolumesAtTheirShownSize();
    constexpr float kOver = 0.1f;
    constexpr int kDirections = 32;
    int discs = 0;
    for (const Drawn& thing : EverythingDrawnToStandOn()) {
        if (!thing.what.ends_with(" disc")) continue;
        const Ref<Collider> own = VolumeOf(thing, volumes);
        if (!own->GetNode().Get<SnackShop>()) continue;
        ++discs;
        const Shape volume = own->WorldShape();
        Vec3 middle = kZero;
        for (const Vec3& point : thing.outline) middle += point / static_cast<float>(thing.outline.size());
        float radius = 0;
        for (const Vec3& point : thing.outline) radius = std::max(radius, glm::distance(Flat(point), Flat(middle)));
        int missed = 0;
        for (int i = 0; i < kDirections; ++i) {
            const Vec3 out = Euler(0, 360.0f * static_cast<float>(i) / kDirections, 0) * kForward;
            Shape body = player.WorldShape();
            body.center = middle + out * (radius + kOver) + bodyAboveFeet;
            missed += !body.Overlaps(volume);
        }
        EXPECT_EQ(missed, 0) << thing.what << " under " << thing.owner->Parent()->name
                             << " misses a player over its edge in " << missed << " of " << kDirections
                             << " directions";
    }
    EXPECT_GT(discs, 0);
}

// A table of the food court is served from any side by a player who comes up against what is drawn of it: the table,
// its chairs and the diners on them.
TEST_P(PadVolumes, ATableTakesFoodFromAPlayerWhoTouchesAnyPartOfItsSet) {
    Play(Stage{GetParam()});
    const Collider& player = *Player::Instance().GetNode().Get<Collider>();
    const Vec3 bodyAboveFeet = player.WorldShape().center - player.GetNode().Position();
    const float body = player.WorldShape().radius;
    int tables = 0;
    for (const Ref<SnackShopTable>& table : CurrentScene().FindAll<SnackShopTable>(Include::Inactive)) {
        ++tables;
        Node& node = table->GetNode();
        const Shape volume = node.Get<Collider>()->WorldShape();
        const float ground = node.Parent()->Position().y;
        const Vec3 middle = Flat(node.Position()) + kUp * ground;
        // Where a player stands who touches the set from outside: the edge of the drawn table and chairs, and of a
        // diner's body on each chair.
        std::vector<Vec3> touching;
        for (const Vec3& edge : VerticesUnder(node, ground)) {
            const Vec3 out = edge - middle;
            if (glm::length(out) > 1e-3f) touching.push_back(edge + glm::normalize(out) * body);
        }
        for (const Ref<Node>& seat : node.Descendants()) {
            if (!seat->name.starts_with("chairPoint")) continue;
            const Vec3 at = Flat(seat->Position()) + kUp * ground;
            for (int side = 0; side < 8; ++side) {
                const Vec3 heading = Euler(0, 45.0f * static_cast<float>(side), 0) * kForward;
                if (glm::dot(heading, at - middle) >= 0)
                    touching.push_back(at + heading * (content::kBodyRadius + body));
            }
        }
        ASSERT_FALSE(touching.empty()) << node.name;
        int missed = 0;
        Vec3 example;
        for (const Vec3& feet : touching) {
            Shape standing = player.WorldShape();
            standing.center = feet + bodyAboveFeet;
            if (!standing.Overlaps(volume)) ++missed, example = feet;
        }
        EXPECT_EQ(missed, 0) << node.name << " of " << node.Parent()->name << " misses " << missed << " of "
                             << touching.size() << " players who touch it, e.g. at (" << example.x << ", " << example.z
                             << ")";
    }
    EXPECT_GT(tables, 0);
}

/// The player's body as it stands, and whether a place is ground the player may stand on, stepped this finely.
struct BodyOnGround {
    static constexpr float kStep = 0.05f;
    Shape standing;
    Vec3 bodyAboveFeet;
    /// How far from the feet the body reaches.
    float reach;
    unsigned walkable;

    BodyOnGround() {
        const Collider& player = *Player::Instance().GetNode().Get<Collider>();
        standing = player.WorldShape();
        bodyAboveFeet = standing.center - player.GetNode().Position();
        reach = standing.radius + glm::length(standing.halfSize);
        walkable = Player::Instance().Sibling<NavAgent>()->areaMask;
    }
    bool OnGround(Vec3 at) const {
        const std::optional<Vec3> spot = NearestNavPoint(at, kStep, walkable);
        return spot && glm::distance(Flat(*spot), Flat(at)) < 1e-3f;
    }
};

/// The pads paid on the way to this one, and itself: none of them is on offer once it is paid.
std::set<std::string> PaidBefore(const TriggerManager::TriggerTable& table, const std::string& key) {
    std::set<std::string> paid;
    std::vector<std::string> next{key};
    while (!next.empty()) {
        const std::string each = next.back();
        next.pop_back();
        if (!paid.insert(each).second || !table.contains(each)) continue;
        for (const std::string& need : table.at(each).needkey) next.push_back(need);
    }
    return paid;
}

// A table answers a player who comes up to it, and nothing else answers there: nowhere on the ground does the body
// touch a table's volume, the step behind its diners included, and the volume of another table of the same look, a
// counter, a serve pad, a pile low or grown tall, a ride's or repair pad, a bin, or a pay pad that can be on offer
// while the table stands, of its own facility or any other of the park. Else a player who stops at one is given the
// other, or two tables take food at once, however the shop is turned.
TEST_P(PadVolumes, NoTableSharesGroundWithAnythingElseThatAnswersThePlayer) {
    Play(Stage{GetParam()});
    Cheat::StageToMoveBTN(false);
    AwaitStage();
    Run(1);
    const TriggerManager::TriggerTable& pads = GameInfo::StageSettingInfo().at(Stage{GetParam()}).TriggerInfo;
    const BodyOnGround figure;
    const std::vector<Ref<SnackShopTable>> tables = CurrentScene().FindAll<SnackShopTable>(Include::Inactive);
    ASSERT_FALSE(tables.empty());
    std::map<std::string, std::string> shared;
    for (const int amount : {0, BuildingMoneySpawner::LIMIT_AMOUNT}) {
        for (const Ref<BuildingMoneySpawner>& pile : CurrentScene().FindAll<BuildingMoneySpawner>(Include::Inactive)) {
            pile->Money = amount;
            pile->Income();
        }
        Run(0.1f);
        const std::vector<Ref<Collider>> volumes = VolumesAtTheirShownSize();
        for (const Ref<SnackShopTable>& table : tables) {
            const Node& node = table->GetNode();
            const Node& model = *node.Parent();
            const Node& level = *model.Parent();
            const Building& hub = *level.Parent()->Get<Building>();
            const auto opens = [&hub](int number) {
                return NameOf(hub._facilityKey) + (number == 0 ? std::string{"_Unlock"} : fmt::format("_Lv{}", number));
            };
            const int number = level.name.back() - '0';
            const std::set<std::string> paid = PaidBefore(pads, opens(number));
            const std::string next = opens(number + 1);
            // Whatever stands with the table: the other tables of its look, and every other volume but the pads paid
            // before it shows and those that wait for the next level, which takes it away.
            std::vector<std::pair<std::string, Shape>> others;
            // Two tables share ground both ways round: each pair is named once, the first by name first.
            for (const Ref<SnackShopTable>& other : model.GetAllInChildren<SnackShopTable>(Include::Inactive)) {
                if (other->GetNode().name > node.name)
                    others.emplace_back(other->GetNode().name, other->GetNode().Get<Collider>()->WorldShape());
            }
            for (const Ref<Collider>& volume : volumes) {
                const Node& owner = volume->GetNode();
                const Ref<MoneyTrigger> pad = owner.Get<MoneyTrigger>();
                if (pad && (paid.contains(pad->_triggerKey) || PaidBefore(pads, pad->_triggerKey).contains(next)))
                    continue;
                std::string what = pad ? pad->_triggerKey : owner.name;
                for (Ref<Node> above = owner.Parent(); !pad && above; above = above->Parent())
                    what = above->name + "/" + what;
                others.emplace_back(what, volume->WorldShape());
            }
            const Shape volume = node.Get<Collider>()->WorldShape();
            const Bounds box = volume.GetBounds();
            const float ground = level.Position().y;
            for (float x = box.min.x - figure.reach; x <= box.max.x + figure.reach; x += BodyOnGround::kStep) {
                for (float z = box.min.z - figure.reach; z <= box.max.z + figure.reach; z += BodyOnGround::kStep) {
                    const Vec3 feet{x, ground, z};
                    Shape body = figure.standing;
                    body.center = feet + figure.bodyAboveFeet;
                    if (!body.Overlaps(volume)) continue;
                    for (const auto& [what, other] : others) {
                        if (!body.Overlaps(other) || !figure.OnGround(feet)) continue;
                        shared.try_emplace(fmt::format("{} and {}", node.name, what),
                                           fmt::format("{}/{}{}, e.g. at ({:.2f}, {:.2f})", level.name, model.name,
                                                       amount > 0 ? ", tall piles" : "", x, z));
                    }
                }
            }
        }
    }
    // What is left. In every park the shop's own tables stand too close: the first two, and the last with the one on
    // either side of it. And by park: in Blossom Meadow the shop stands between a bin and the drop tower's repair pad,
    // in Sunset Canyon by the carousel's upgrade pad, in Coral Cove by the serving helper's pad, in Dino Jungle by the
    // pterodactyls' upgrade pad. The lists may only grow shorter.
    const std::set<std::string> kTouchingInEveryPark{"Table0 and Table1", "Table1 and Table3", "Table2 and Table3"};
    const std::array<std::set<std::string>, kStageCount> kLeftByPark{{
        {"Table0 and Scenery/Bin0", "Table2 and KidsDropTower01/Pads/RepairPad"},
        {},
        {"Table2 and KidsRide02_Lv1"},
        {"Table1 and Serve01Worker_Lv1"},
        {"Table2 and KidsRide03_Lv2"},
        {},
        {},
    }};
    std::set<std::string> left = kLeftByPark.at(static_cast<std::size_t>(GetParam()));
    left.insert(kTouchingInEveryPark.begin(), kTouchingInEveryPark.end());
    for (const auto& [pair, where] : shared) {
        if (!left.contains(pair)) ADD_FAILURE() << pair << ": a player stands at both, in " << where;
    }
    for (const std::string& pair : left) EXPECT_TRUE(shared.contains(pair)) << pair << ": mended, take it off the list";
}

// A pile grows tall, and from the camera its stack hides the ground behind it: a player who stands there looks to be
// in the pile, so is in its volume. As it grows it reaches into nothing else the player stands on.
TEST_P(PadVolumes, ATallPileAnswersAPlayerItHidesAndReachesIntoNoOtherVolume) {
    Play(Stage{GetParam()});
    Cheat::StageToMoveBTN(false);
    AwaitStage();
    const Collider& player = *Player::Instance().GetNode().Get<Collider>();
    const Vec3 bodyAboveFeet = player.WorldShape().center - player.GetNode().Position();
    std::vector<Ref<BuildingMoneySpawner>> piles;
    for (const Ref<BuildingMoneySpawner>& pile : CurrentScene().FindAll<BuildingMoneySpawner>()) {
        // The plaza's takings are never shown as a pile.
        if (!pile->GetNode().Get<Collider>()->IsLive() || !pile->GetNode().Parent()->Find("Fittings")->Find("Tray"))
            continue;
        piles.push_back(pile);
    }
    ASSERT_GE(piles.size(), 3U);
    const auto grow = [&](int amount) {
        for (const Ref<BuildingMoneySpawner>& pile : piles) {
            pile->Money = amount;
            pile->Income();
        }
        Run(0.1f);
    };
    /// What else a pile's volume reaches into.
    const auto reached = [&](const BuildingMoneySpawner& pile) {
        const Node& node = pile.GetNode();
        std::set<std::string> into;
        for (const Ref<Collider>& other : CurrentScene().FindAll<Collider>()) {
            const Node& owner = other->GetNode();
            // A facility's own volume is where its visitors are served.
            if (&owner == &node || !other->isTrigger || other->isBody || !other->IsLive() || !AnswersThePlayer(owner) ||
                owner.Get<Building>())
                continue;
            if (!node.Get<Collider>()->WorldShape().Overlaps(other->WorldShape())) continue;
            // Named up to the top of the park: the pile of a facility stands right under it, a pad a level deeper.
            std::string name = owner.name;
            const char* joint = " of ";
            for (Ref<Node> holder = owner.Parent(); holder; holder = holder->Parent()) {
                name += joint + holder->name;
                joint = " under ";
            }
            into.insert(name);
        }
        return into;
    };
    grow(0);
    std::vector<std::set<std::string>> low;
    low.reserve(piles.size());
    for (const Ref<BuildingMoneySpawner>& pile : piles) low.push_back(reached(*pile));
    grow(BuildingMoneySpawner::LIMIT_AMOUNT);

    const Vec3 view = Flat(Euler(0, CameraMovement::kYaw, 0) * kForward);
    const float pitch = std::tan(glm::radians(CameraMovement::kPitch));
    for (std::size_t i = 0; i < piles.size(); ++i) {
        const Node& node = piles[i]->GetNode();
        const std::string name = node.Parent()->name;
        const Shape volume = node.Get<Collider>()->WorldShape();
        const float ground = node.Position().y;
        // Where the camera's line of sight through each corner of the notes meets the ground.
        int corners = 0;
        int missed = 0;
        float tallest = 0;
        Vec3 example;
        for (const Ref<MeshRenderer>& renderer : node.Find("Stacks")->GetAllInChildren<MeshRenderer>()) {
            for (const PackedVertex& vertex : renderer->mesh->Vertices()) {
                const Vec3 at = renderer->GetNode().ToWorld(vertex.position);
                tallest = std::max(tallest, at.y - ground);
                const Vec3 feet = Vec3{at.x, ground, at.z} + view * ((at.y - ground) / pitch);
                Shape body = player.WorldShape();
                body.center = feet + bodyAboveFeet;
                ++corners;
                if (!body.Overlaps(volume)) ++missed, example = feet;
            }
        }
        EXPECT_GT(tallest, 0.6f) << name << ": the pile never grew tall";
        EXPECT_EQ(missed, 0) << name << ": of " << corners << " places its stack hides, the pile misses a player at ("
                             << example.x << ", " << example.z << ")";
        std::set<std::string> grown;
        std::ranges::set_difference(reached(*piles[i]), low[i], std::inserter(grown, grown.end()));
        EXPECT_THAT(grown, testing::IsEmpty()) << "the tall pile of " << name << " reaches into them";
        for (const std::string& already : low[i]) RecordProperty(name, "the low pile already reaches into " + already);
    }
}

// A pickup offers itself to a player who stops in its volume, which reaches a step towards the camera: on none of its
// points may it reach into a pad, a bin or a pile, tall as a pile grows in a finished park, or a stop there for one
// would open the pickup's offer too. A pickup comes to the free point nearest the player, who is often paying a pad,
// so that holds for every pay pad at the size it shows at, whenever it is on offer.
TEST_P(PadVolumes, APickupOnAnyOfItsPointsReachesIntoNoOtherVolume) {
    Play(Stage{GetParam()});
    Cheat::StageToMoveBTN(false);
    AwaitStage();
    for (const Ref<BuildingMoneySpawner>& pile : CurrentScene().FindAll<BuildingMoneySpawner>()) {
        pile->Money = BuildingMoneySpawner::LIMIT_AMOUNT;
        pile->Income();
    }
    Run(0.1f);
    std::vector<Ref<Collider>> volumes;
    for (const Ref<Collider>& collider : CurrentScene().FindAll<Collider>()) {
        if (collider->isTrigger && !collider->isBody && collider->IsLive() && AnswersThePlayer(collider->GetNode()) &&
            !collider->GetNode().Get<Building>())
            volumes.push_back(collider);
    }
    // In a finished park the pay pads are paid and hidden.
    for (const Ref<MoneyTrigger>& pad : CurrentScene().FindAll<MoneyTrigger>(Include::Inactive)) {
        if (pad->TriggerType == TriggerType::End || pad->IsLive()) continue;
        pad->GetNode().SetLocalScale(Vec3{1});
        volumes.push_back(pad->GetNode().Get<Collider>());
    }
    RVCreatePoint& spawner = *TriggerManager::Instance().rvCreatPoint;
    const std::vector<Vec3> points = [&] {
        std::vector<Vec3> all;
        for (const auto* area :
             {&spawner.area0Points, &spawner.area1Points, &spawner.area2Points, &spawner.area3Points})
            for (const Ref<Node>& point : *area) all.push_back(point->Position());
        return all;
    }();
    ASSERT_GE(points.size(), 5U);
    for (const RVItemType kind : {RVItemType::Money, RVItemType::Mascot}) {
        for (const Vec3& point : points) {
            RVItem& pickup = spawner.SetRV(kind, 0);
            pickup.GetNode().SetPosition(point);
            Step();
            const Shape reach = pickup.GetNode().Get<Collider>()->WorldShape();
            for (const Ref<Collider>& volume : volumes) {
                const Node& owner = volume->GetNode();
                const Ref<MoneyTrigger> pad = owner.Get<MoneyTrigger>();
                EXPECT_FALSE(reach.Overlaps(volume->WorldShape()))
                    << NameOf(kind) << " at (" << point.x << ", " << point.z << ") reaches into "
                    << (pad ? pad->_triggerKey : owner.name + " of " + owner.Parent()->name) << " about ("
                    << owner.Position().x << ", " << owner.Position().z << ")";
            }
            spawner.ReturnRvItemToPool(pickup);
        }
    }
}

/// Where the camera shows these points: their bounds on the screen, in pixels.
Bounds OnScreen(const Camera& camera, const std::vector<Vec3>& points, Vec3 shift = kZero) {
    Bounds box{Vec3{std::numeric_limits<float>::max()}, Vec3{std::numeric_limits<float>::lowest()}};
    for (const Vec3& point : points) box.Enclose(camera.WorldToScreen(point + shift) * Vec3{1, 1, 0});
    return box;
}

/// The corners of all that is drawn of a node and the nodes under it but those left out.
std::vector<Vec3> DrawnOf(const Node& root, const Node* leftOut = nullptr) {
    std::vector<Vec3> points;
    for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh || (leftOut && renderer->GetNode().IsUnder(*leftOut))) continue;
        for (const PackedVertex& vertex : renderer->mesh->Vertices())
            points.push_back(renderer->GetNode().ToWorld(vertex.position));
    }
    return points;
}

// The camera looks down over the player's back, so a player who stops in front of a plate covers it with their body
// while their feet are still on the ground before it. The eye says they have stopped at it once their head comes up to
// its front edge, on a tall screen or a taller one, and so must the pad.
TEST_P(PadVolumes, WhoeverTheScreenShowsOverAPlateOrADiscIsOnIt) {
    Play(Stage{GetParam()});
    Player& player = Player::Instance();
    Node& self = player.GetNode();
    const Collider& body = *self.Get<Collider>();
    const Vec3 bodyAboveFeet = body.WorldShape().center - self.Position();
    const Vec3 towardsCamera = Euler(0, CameraMovement::kYaw, 0) * -kForward;

    Ref<MoneyTrigger> onOffer;
    ASSERT_TRUE(RunUntil([&] {
        for (const Ref<MoneyTrigger>& pad : CurrentScene().FindAll<MoneyTrigger>()) {
            if (pad->IsLive() && pad->GetNode().LocalScale() == kOne) onOffer = pad;
        }
        return onOffer.Get() != nullptr;
    }));
    ASSERT_TRUE(RunUntil([] { return Camera::Viewing()->orthographicSize == CameraMovement::kNormalSize; }));
    // The furthest in front of something drawn to stand on, straight towards the camera from its middle, that a player
    // looks to have stopped at it: with the head just under its front edge on the screen, the feet a figure's height
    // below that edge. A player who stops there has walked up to it and waits, and a disc must answer. A pay pad's
    // plate stands close to the pads its payment opens, which it may not reach into, so it answers from a little
    // nearer, where the head is just over the edge; a bin's mat or a pile, among the pickups, from nearer still.
    constexpr float kFigureOnScreen = 90;
    constexpr float kHeadOverPlate = 70;
    constexpr float kAmongOthers = 55;
    const auto outermost = [&](const Camera& camera, const std::vector<Vec3>& outline, float reach) {
        const Bounds drawn = OnScreen(camera, outline);
        Vec3 middle = kZero;
        for (const Vec3& point : outline) middle += point / static_cast<float>(outline.size());
        Vec3 feet = middle;
        for (float out = 0; out < 4; out += 0.02f) {
            const Vec3 there = middle + towardsCamera * out;
            if (OnScreen(camera, {there}).min.y < drawn.min.y - reach) break;
            feet = there;
        }
        EXPECT_GT(drawn.min.y - OnScreen(camera, {feet}).min.y, reach - 2);
        return feet;
    };

    // Such a player pays the pad that is on offer,
    const MoneyTrigger& first = *onOffer;
    const auto price = static_cast<float>(first._prise);
    Record().StageMoney(price / 2);
    const std::vector<Vec3> plate = DrawnOf(*first.GetNode().Find("Plate"));
    self.Get<NavAgent>()->Warp(outermost(*Camera::Viewing(), plate, kHeadOverPlate));
    Run(1.5f);
    EXPECT_EQ(Record().StageMoney(), 0) << first._triggerKey << " took nothing";
    EXPECT_NEAR(first._moneyAnimation->_currentprise, price / 2, 1) << first._triggerKey;

    // and touches the volume of every pad, disc, mat and pile, on either screen; but a ride's pad, which takes aboard
    // only those on its disc. Pads not yet on offer are shrunk to nothing: measure every one at the size it shows at.
    const std::vector<Ref<Collider>> volumes = VolumesAtTheirShownSize();
    int things = 0;
    for (const Vec2 screen : {Vec2{540, 1260}, Vec2{540, 960}}) {
        device->screenSize = screen;
        Step();
        for (const Drawn& thing : EverythingDrawnToStandOn()) {
            // Nor does anybody stop at what no walk reaches, such as a pad in the cook's corner behind a counter.
            if (thing.owner->name == "RidePad" || WalledIn(*thing.owner, MiddleOf(thing.outline))) continue;
            ++things;
            // The return pad lies by the way the goods are carried and takes them back from whoever touches it; the
            // snack counter's disc lies by the way to the tables and hands food to whoever touches it.
            const Ref<Collider> volume = VolumeOf(thing, volumes);
            const bool passedBy = thing.owner->Get<StorageRetrun>().Get() != nullptr ||
                                  volume->GetNode().Get<SnackShop>().Get() != nullptr;
            // The plaza's disc asks to be stepped off and on again, as a plate does, and lets go as soon as the
            // figure stands clear of it: like a plate, it answers where the head is just over its edge.
            const bool stepOn = volume->GetNode().Get<MainPlaceTriggerController>().Get() != nullptr;
            const float reach = thing.what.ends_with(" disc") && !passedBy && !stepOn ? kFigureOnScreen
                                : thing.what.ends_with(" plate") || stepOn            ? kHeadOverPlate
                                                                                      : kAmongOthers;
            const Vec3 feet = outermost(*Camera::Viewing(), thing.outline, reach);
            Shape stands = body.WorldShape();
            stands.center = feet + bodyAboveFeet;
            EXPECT_TRUE(stands.Overlaps(volume->WorldShape()))
                << thing.what << " under " << thing.owner->Parent()->name << " misses a player who stops at it, on a "
                << "screen of " << screen.x << " by " << screen.y;
        }
    }
    EXPECT_GT(things, 100);
}

enum Kind { kPlate, kServe, kRepair, kBin, kPile, kFacility, kKinds };
constexpr std::array<const char*, kKinds> kNames{
    "pay pad's plate", "serve pad's disc", "repair pad's disc", "bin's mat", "pile", "facility's disc"};

/// What sort of thing to stand on it is; none for a ride's pad, which boards only those on its disc.
std::optional<Kind> KindOf(const Drawn& thing) {
    const std::string& owner = thing.owner->name;
    if (thing.what.ends_with(" plate")) return kPlate;
    if (owner == "RidePad") return std::nullopt;
    if (owner == "ServePad") return kServe;
    if (owner == "RepairPad") return kRepair;
    if (thing.what.ends_with(" Mat")) return kBin;
    if (thing.what.ends_with(" Stacks") || thing.what.ends_with(" Tray")) return kPile;
    return kFacility;
}

/// How far a figure drawn in this box lies over a picture, across and upright, in pixels: negative where they do not
/// meet that way.
Vec2 Over(Vec2 low, Vec2 high, const Bounds& picture) {
    return {std::min(high.x, picture.max.x) - std::max(low.x, picture.min.x),
            std::min(high.y, picture.max.y) - std::max(low.y, picture.min.y)};
}

/// What the camera draws of a thing to stand on: a pile stands tall over its tray.
Bounds PictureOf(const Camera& camera, const Drawn& thing) {
    const std::vector<Vec3> drawnOf = DrawnOf(*thing.drawing);
    return OnScreen(camera, drawnOf.empty() ? thing.outline : drawnOf);
}

Vec3 MiddleOf(const std::vector<Vec3>& outline) {
    Vec3 middle = kZero;
    for (const Vec3& point : outline) middle += point / static_cast<float>(outline.size());
    return middle;
}

/// The player under the follow camera, walked about in small steps round what is drawn to stand on: where its body
/// stands over its feet, and every volume that answers it at the size it shows at.
struct Walker {
    static constexpr float kStep = 0.02f;

    const Camera& camera = *Camera::Viewing();
    Node& self = Player::Instance().GetNode();
    const Collider& body = *self.Get<Collider>();
    const Vec3 bodyAboveFeet = body.WorldShape().center - self.Position();
    const std::vector<Ref<Collider>> volumes = VolumesAtTheirShownSize();
    /// On the ground, from the middle of the screen towards the camera.
    const Vec3 towardsCamera = Flat(Euler(0, CameraMovement::kYaw, 0) * -kForward);

    /// The player's body as it stands with its feet here.
    Shape BodyAt(const Vec3& feet) const {
        Shape stands = body.WorldShape();
        stands.center = feet + bodyAboveFeet;
        return stands;
    }

    struct Reach {
        /// The last step out at which the volume takes the body.
        float answered = 0;
        /// The last step out at which the figure's box lies over the picture by half its width and the share asked
        /// of its height.
        float over = 0;
    };
    /// Out from `middle` along `out`, up to `far`, the figure drawn in `figure` where the player stands now moving
    /// with its feet across the screen.
    Reach Along(const Vec3& middle, const Vec3& out, float far, const Shape& volume, const Rect& figure,
                const Bounds& picture, float shareUp) const {
        const Vec2 here{camera.WorldToScreen(self.Position())};
        Reach reach;
        for (float off = 0; off < far; off += kStep) {
            const Vec3 feet = middle + out * off;
            if (BodyAt(feet).Overlaps(volume)) reach.answered = off;
            const Vec2 shift = Vec2{camera.WorldToScreen(feet)} - here;
            const Vec2 meets = Over(figure.min + shift, figure.Max() + shift, picture);
            if (meets.x >= figure.size.x / 2 && meets.y >= figure.size.y * shareUp) reach.over = off;
        }
        return reach;
    }
};

// A player who comes at a plate, a disc, a bin's mat or a pile from in front, straight or aslant, looks to be on it
// once their figure stands over its picture with the head and shoulders, as the camera looks down over their back:
// there they stop, and there it must answer. From behind and from the sides the eye reads the feet, and the feet on it
// are answered on every side. A ride's pad boards only those on its disc, as the feet say. On every shape of screen,
// with each park's own figure. What does not reach so far yet is listed with how far short it stops, so that it
// can only come nearer.
TEST_P(PadVolumes, AFigureOverWhatIsDrawnToStandOnIsOnItAsTheEyeSays) {
    ASSERT_NO_FATAL_FAILURE(PlayFramedAsUsual());
    const Walker walker;
    const Camera& camera = walker.camera;
    Node& self = walker.self;
    const Vec3& towardsCamera = walker.towardsCamera;
    // Over the picture by this share of the figure's height and half its width: the head and shoulders hide its edge.
    constexpr float kShareOver = 0.25f;
    // Straight from the camera's side, and aslant up to this far from it either way.
    constexpr float kAslant = 60;
    constexpr int kWays = 5;
    constexpr float kStep = Walker::kStep;

    // How far short of the eye each still stops, in metres, park by park.
    constexpr std::array<std::array<float, kKinds>, kStageCount> kStillShort{{
        {0.00f, 0.00f, 0.00f, 0.00f, 0.28f, 0.26f},
        {0.28f, 0.00f, 0.00f, 0.00f, 0.62f, 0.58f},
        {0.00f, 0.02f, 0.02f, 0.00f, 0.20f, 0.14f},
        {0.00f, 0.02f, 0.02f, 0.00f, 0.20f, 0.08f},
        {0.00f, 0.00f, 0.00f, 0.00f, 0.20f, 0.08f},
        {0.00f, 0.00f, 0.00f, 0.00f, 0.18f, 0.00f},
        {0.00f, 0.00f, 0.00f, 0.00f, 0.18f, 0.06f},
    }};
    std::array<int, kKinds> things{};
    std::array<float, kKinds> shortBy{};
    std::array<std::string, kKinds> example;

    for (const Vec2 screen : {Vec2{540, 1260}, Vec2{540, 960}, Vec2{720, 960}, Vec2{960, 540}}) {
        device->screenSize = screen;
        Step();
        const std::optional<Rect> figure = DrawnOnScreen(self, camera);
        ASSERT_TRUE(figure);
        for (const Drawn& thing : EverythingDrawnToStandOn()) {
            const std::optional<Kind> kind = KindOf(thing);
            // Nobody comes at what no walk reaches, such as a pad in the cook's corner behind a counter.
            if (!kind || WalledIn(*thing.owner, MiddleOf(thing.outline))) continue;
            ++things.at(*kind);
            const Shape volume = VolumeOf(thing, walker.volumes)->WorldShape();
            const Bounds picture = PictureOf(camera, thing);
            const Vec3 middle = MiddleOf(thing.outline);
            for (int way = 0; way < kWays; ++way) {
                const float turn = -kAslant + 2 * kAslant * static_cast<float>(way) / (kWays - 1);
                const Vec3 out = Euler(0, turn, 0) * towardsCamera;
                const auto [answered, over] = walker.Along(middle, out, 5, volume, *figure, picture, kShareOver);
                if (over - answered <= shortBy.at(*kind)) continue;
                shortBy.at(*kind) = over - answered;
                example.at(*kind) = fmt::format(
                    "the {} under {} answers a figure {:.0f} degrees aslant only {:.2f} m "
                    "from its middle, which stands over it up to {:.2f} m, on a screen of "
                    "{:.0f} by {:.0f}",
                    thing.what, thing.owner->Parent()->name, turn, answered, over, screen.x, screen.y);
            }
        }
    }
    for (int kind = 0; kind < kKinds; ++kind) {
        const float listed = kStillShort.at(GetParam()).at(kind);
        EXPECT_GT(things.at(kind), 0) << kNames.at(kind);
        EXPECT_LE(shortBy.at(kind), listed + kStep / 2)
            << "a " << kNames.at(kind) << " stops " << shortBy.at(kind) << " m short: " << example.at(kind);
        if (listed > 0)
            EXPECT_GT(shortBy.at(kind), listed - 0.05f - kStep)
                << "a " << kNames.at(kind) << " now stops only " << shortBy.at(kind) << " m short: list that";
    }
}

// A waiting mascot stands tall on its disc. A player who walks up to it from in front or from a side is drawn over its
// picture, and looks to be at it once their figure lies over that by a quarter of its height and half its width, the
// head and shoulders over its disc; one who walks up behind it is hidden by it, and looks to be at it once it hides
// their feet and shins, the lowest quarter of their figure, as a bin's can does. There, from every side, it must offer
// itself. Facing it, on every shape of screen, with each park's own figure and mascot.
TEST_P(PadVolumes, AWaitingMascotAnswersAFigureOverItsPictureOrWhoseFeetAndShinsItHidesFromEverySide) {
    ASSERT_NO_FATAL_FAILURE(PlayFramedAsUsual());
    const Walker walker;
    const Camera& camera = walker.camera;
    Node& self = walker.self;
    constexpr float kShareOver = 0.25f;
    constexpr int kWays = 24;
    constexpr float kStep = Walker::kStep;
    // How far short of the eye it still stops, in metres, park by park, in front and on the sides, and behind: the
    // volume may reach no further without reaching into a pad or a pile by one of its points.
    constexpr std::array<std::array<float, 2>, kStageCount> kStillShort{{
        {0.22f, 0.24f},
        {0.24f, 0.08f},
        {0.24f, 0.04f},
        {0.24f, 0.06f},
        {0.16f, 0.00f},
        {0.22f, 0.04f},
        {0.14f, 0.14f},
    }};
    const auto inside = [](const content::Outline& hull, Vec2 point) {
        int above = 0;
        for (std::size_t i = 0; i < hull.size(); ++i) {
            const Vec2 edge = hull[(i + 1) % hull.size()] - hull[i];
            const Vec2 to = point - hull[i];
            above += edge.x * to.y - edge.y * to.x >= 0 ? 1 : -1;
        }
        return std::abs(above) == static_cast<int>(hull.size());
    };

    RVCreatePoint& spawner = *TriggerManager::Instance().rvCreatPoint;
    RVItem& pickup = spawner.SetRV(RVItemType::Mascot, 0);
    std::array<float, 2> shortBy{};
    std::array<std::string, 2> example;
    for (const Vec2 screen : {Vec2{540, 1260}, Vec2{540, 960}, Vec2{720, 960}, Vec2{960, 540}}) {
        device->screenSize = screen;
        Step();
        const Shape volume = pickup.GetNode().Get<Collider>()->WorldShape();
        const std::vector<Vec3> drawn = DrawnOf(pickup.GetNode());
        const Bounds picture = OnScreen(camera, drawn);
        std::vector<Vec2> corners;
        for (const Vec3& point : drawn) corners.emplace_back(camera.WorldToScreen(point));
        const content::Outline hull = content::ConvexHull(corners);
        const Vec3 middle = Flat(pickup.GetNode().Position()) + kUp * self.Position().y;
        for (int way = 0; way < kWays; ++way) {
            const float turn = 360 * static_cast<float>(way) / kWays;
            const Vec3 out = Euler(0, turn, 0) * walker.towardsCamera;
            self.SetRotation(LookRotation(-out));
            const std::optional<Rect> figure = DrawnOnScreen(self, camera);
            ASSERT_TRUE(figure);
            const bool behind = glm::dot(out, walker.towardsCamera) < -0.01f;
            auto [answered, over] = walker.Along(middle, out, 4, volume, *figure, picture, kShareOver);
            if (behind) {
                over = 0;
                for (float off = 0; off < 4; off += kStep) {
                    const Vec2 feet{camera.WorldToScreen(middle + out * off)};
                    const Vec2 shins = feet + Vec2{0, figure->size.y * kShareOver};
                    if (inside(hull, feet) && inside(hull, shins)) over = off;
                }
            }
            float& worst = shortBy.at(behind ? 1 : 0);
            if (over - answered <= worst) continue;
            worst = over - answered;
            example.at(behind ? 1 : 0) = fmt::format(
                "a figure {:.0f} degrees round from the camera's side is answered only {:.2f} m from "
                "the mascot's middle, and looks to be at it up to {:.2f} m, on a screen of "
                "{:.0f} by {:.0f}",
                turn, answered, over, screen.x, screen.y);
        }
    }
    spawner.ReturnRvItemToPool(pickup);
    for (const int side : {0, 1}) {
        const float listed = kStillShort.at(GetParam()).at(side);
        EXPECT_LE(shortBy.at(side), listed + kStep / 2)
            << "the mascot stops " << shortBy.at(side) << " m short: " << example.at(side);
        if (listed > 0)
            EXPECT_GT(shortBy.at(side), listed - 0.05f - kStep)
                << "the mascot now stops only " << shortBy.at(side) << " m short: list that";
    }
}

/// Whether what a volume does for the player starts only as they step into it, and they may want it again without
/// going far: after a step off and on again, as a pay pad or the plaza's sign asks, or to empty their hands into a bin
/// or onto the return pad beside the storage. A shop takes goods from a player who has been to the staff room for them.
bool StartsAsOneStepsOn(const Node& node) {
    return node.Get<MoneyTrigger>() || node.Get<MainPlaceTriggerController>() || node.Get<TrashBox>() ||
           node.Get<StorageRetrun>();
}

// A player who walks up to a bin from behind or from a side is drawn over its can, which hides the ring behind it: the
// eye says they stand at the bin once the can hides their feet and shins, the lowest quarter of the figure and half its
// width, and there it must take what they carry. Not so for the lid, which stands open behind the can: a figure over
// that alone stands further back. Straight from behind and aslant round to either side, facing the bin, on every shape
// of screen, with each park's own figure.
TEST_P(PadVolumes, AFigureWhoseFeetABinsCanHidesFromBehindIsOnIt) {
    ASSERT_NO_FATAL_FAILURE(PlayFramedAsUsual());
    const Walker walker;
    const Camera& camera = walker.camera;
    Node& self = walker.self;
    const Vec3& towardsCamera = walker.towardsCamera;
    constexpr float kShareHidden = 0.25f;
    // From one side round behind to the other, a way every fifteen degrees.
    constexpr int kWays = 13;
    constexpr float kStep = Walker::kStep;

    int bins = 0;
    float shortBy = 0;
    std::string example;
    for (const Vec2 screen : {Vec2{540, 1260}, Vec2{540, 960}, Vec2{720, 960}, Vec2{960, 540}}) {
        device->screenSize = screen;
        Step();
        for (const Drawn& thing : EverythingDrawnToStandOn()) {
            if (KindOf(thing) != kBin) continue;
            ++bins;
            const Shape volume = VolumeOf(thing, walker.volumes)->WorldShape();
            const Node& can = *thing.owner->Find("Can");
            std::vector<Vec3> drawn;
            for (const Ref<MeshRenderer>& renderer : can.GetAllInChildren<MeshRenderer>(Include::Inactive)) {
                for (const PackedVertex& vertex : renderer->mesh->Vertices())
                    drawn.push_back(renderer->GetNode().ToWorld(vertex.position));
            }
            const Bounds picture = OnScreen(camera, drawn);
            const Vec3 middle = thing.owner->Position();
            for (int way = 0; way < kWays; ++way) {
                const float turn = 90 + 180 * static_cast<float>(way) / (kWays - 1);
                const Vec3 out = Euler(0, turn, 0) * towardsCamera;
                self.SetRotation(LookRotation(-out));
                const std::optional<Rect> figure = DrawnOnScreen(self, camera);
                ASSERT_TRUE(figure);
                const auto [answered, hidden] = walker.Along(middle, out, 3, volume, *figure, picture, kShareHidden);
                if (hidden - answered <= shortBy) continue;
                shortBy = hidden - answered;
                example = fmt::format(
                    "the {} under {} answers a figure {:.0f} degrees round from the camera's side "
                    "only {:.2f} m from the can's middle, whose feet and shins it hides up to {:.2f} "
                    "m, on a screen of {:.0f} by {:.0f}",
                    thing.what, thing.owner->Parent()->name, turn, answered, hidden, screen.x, screen.y);
            }
        }
    }
    EXPECT_GT(bins, 0);
    EXPECT_LE(shortBy, kStep / 2) << "a bin stops " << shortBy << " m short: " << example;
}

// A player who walks off a plate, a bin's mat or the return pad, on any side, straight or aslant, looks to have left
// it once their figure stands clear of its picture, and there it must let them go: a pay pad that a move has stopped,
// or that was shown under them, takes nothing more until they step off and on again, and a bin or the return pad takes
// what they carry only as they step on. Clear is the figure's box and the picture not meeting on the screen, but for a
// tenth of the figure's width across, a hand or a wheel over the side, and a tenth of its height at its top, the crown
// of a hat or the tips of ears over the near edge with the face below it. From behind the eye reads the feet: no share
// of the figure may be over the far edge. Facing the way they walk off, on foot and on each ride, on every shape of
// screen, with a pay pad grown as it grows under the player. The park's own figure is let go everywhere; a shorter one
// from the shop, which may be worn in every park, is held a little further on, listed below so that it can only come
// nearer: the volume may not be shorter for it, or the park's own figure would have to step further on.
TEST_P(PadVolumes, AFigureClearOfWhatIsDrawnToStandOnIsOffItAsTheEyeSays) {
    ASSERT_NO_FATAL_FAILURE(PlayFramedAsUsual());
    const Walker walker;
    const Camera& camera = walker.camera;
    Node& self = walker.self;
    const Vec3& towardsCamera = walker.towardsCamera;
    Player& player = Player::Instance();
    constexpr float kSliver = 0.1f;
    constexpr int kWays = 16;
    constexpr float kStep = Walker::kStep;
    constexpr float kFar = 4;
    constexpr std::array kScreens{Vec2{540, 1260}, Vec2{540, 960}, Vec2{720, 960}, Vec2{960, 540}};
    constexpr std::array kRides{RideState::None, RideState::KickScooter, RideState::Segway, RideState::Broom};
    constexpr std::array kChecked{kPlate, kBin, kFacility};
    // How far beyond where they stand clear of it figures are still held, in metres, park by park, for each kind
    // checked. The sixth park's count stands lowest of the parks' own figures, but its plates and bins may not be
    // shorter than the other parks', or a player who walks up to one and stops with the head just over its edge would
    // not be on it.
    constexpr std::array<std::array<float, kChecked.size()>, kStageCount> kOwnStillHeld{{
        {0, 0, 0},
        {0, 0, 0},
        {0, 0, 0},
        {0, 0, 0},
        {0, 0, 0},
        {0.06f, 0.08f, 0},
        {0, 0, 0},
    }};
    // The ninja is the shortest figure in the shop.
    constexpr std::array<std::array<float, kChecked.size()>, kStageCount> kBoughtStillHeld{{
        {0.14f, 0.14f, 0},
        {0.14f, 0.34f, 0},
        {0.02f, 0.04f, 0},
        {0.02f, 0.04f, 0},
        {0.02f, 0.04f, 0},
        {0.02f, 0.04f, 0},
        {0.02f, 0.04f, 0},
    }};

    // Each figure's drawn box about its feet on the screen, facing each way it may walk off: by screen and way.
    struct Figure {
        std::string who;
        bool own;
        Vec2 low;
        Vec2 high;
    };
    std::array<std::array<std::vector<Figure>, kWays>, kScreens.size()> figures;
    const auto turnOf = [](int way) { return 360.0f * static_cast<float>(way) / kWays; };
    const auto outOf = [&](int way) { return Euler(0, turnOf(way), 0) * towardsCamera; };
    const std::string ownSkin = player.anim->GetNode().name;
    for (const auto& [id, skin] : GameInfo::skinPackageDatas()) {
        // The other parks' own figures are not worn here.
        const bool bought = skin.costVideo > 0 || skin.costDia > 0;
        if (skin.skinCode != ownSkin && !bought) continue;
        CharacterModel::TakeOff(self, player.anim);
        player.anim = CharacterModel::PutOn(self, skin.skinCode).anim;
        for (const RideState ride : kRides) {
            player.rideState = ride;
            player.SetAnimState();
            Run(0.3f);
            for (std::size_t screen = 0; screen < kScreens.size(); ++screen) {
                device->screenSize = kScreens.at(screen);
                Step();
                const Vec2 feet{camera.WorldToScreen(self.Position())};
                for (int way = 0; way < kWays; ++way) {
                    self.SetRotation(LookRotation(outOf(way)));
                    const std::optional<Rect> drawn = DrawnOnScreen(self, camera);
                    ASSERT_TRUE(drawn) << skin.skinCode;
                    figures.at(screen).at(way).push_back({fmt::format("{} {}", skin.skinCode, NameOf(ride)),
                                                          skin.skinCode == ownSkin, drawn->min - feet,
                                                          drawn->Max() - feet});
                }
            }
        }
    }
    ASSERT_GT(figures.front().front().size(), 4 * kRides.size());

    struct Worst {
        float by = 0;
        std::string example;
    };
    // By kind, for the park's own figure and for those bought.
    std::array<std::array<Worst, 2>, kKinds> held{};
    std::array<int, kKinds> things{};
    for (std::size_t screen = 0; screen < kScreens.size(); ++screen) {
        device->screenSize = kScreens.at(screen);
        Step();
        for (const Ref<MoneyTrigger>& pad : CurrentScene().FindAll<MoneyTrigger>(Include::Inactive)) {
            pad->GetNode().SetLocalScale(Vec3{TriggerMoneyAnimation::kTrodOnScale});
        }
        for (const Drawn& thing : EverythingDrawnToStandOn()) {
            const std::optional<Kind> kind = KindOf(thing);
            const Ref<Collider> answers = VolumeOf(thing, walker.volumes);
            if (!kind || !StartsAsOneStepsOn(answers->GetNode())) continue;
            ++things.at(*kind);
            const Shape volume = answers->WorldShape();
            const Bounds picture = PictureOf(camera, thing);
            const Vec3 middle = MiddleOf(thing.outline);
            for (int way = 0; way < kWays; ++way) {
                const Vec3 out = outOf(way);
                // Where the feet are on the screen, step by step out from the middle, and the last step held.
                std::vector<Vec2> feet;
                float last = 0;
                for (float off = 0; off < kFar; off += kStep) {
                    const Vec3 at = middle + out * off;
                    if (walker.BodyAt(at).Overlaps(volume)) last = off;
                    feet.emplace_back(camera.WorldToScreen(at));
                }
                for (const Figure& figure : figures.at(screen).at(way)) {
                    const Vec2 size = figure.high - figure.low;
                    float meets = 0;
                    for (std::size_t i = 0; i < feet.size(); ++i) {
                        const Vec2 low = figure.low + feet[i];
                        const Vec2 over = Over(low, figure.high + feet[i], picture);
                        const bool crownOver = low.y < picture.min.y;
                        if (over.x > size.x * kSliver && over.y > (crownOver ? size.y * kSliver : 0))
                            meets = kStep * static_cast<float>(i);
                    }
                    const float clear = meets + kStep;
                    Worst& worst = held.at(*kind).at(figure.own ? 0 : 1);
                    if (last - clear <= worst.by) continue;
                    worst.by = last - clear;
                    worst.example = fmt::format(
                        "the {} under {} holds {} walking off {:.0f} degrees round from the camera's side up to "
                        "{:.2f} m from its middle, clear of it from {:.2f} m, on a screen of {:.0f} by {:.0f}",
                        thing.what, thing.owner->Parent()->name, figure.who, turnOf(way), last, clear,
                        kScreens.at(screen).x, kScreens.at(screen).y);
                }
            }
        }
    }
    for (std::size_t i = 0; i < kChecked.size(); ++i) {
        const Kind kind = kChecked.at(i);
        EXPECT_GT(things.at(kind), 0) << kNames.at(kind);
        for (const bool own : {true, false}) {
            const Worst& worst = held.at(kind).at(own ? 0 : 1);
            const float listed = (own ? kOwnStillHeld : kBoughtStillHeld).at(GetParam()).at(i);
            const char* whose = own ? "the park's own figure" : "a figure from the shop";
            EXPECT_LE(worst.by, listed + kStep / 2) << "a " << kNames.at(kind) << " holds " << whose << " " << worst.by
                                                    << " m after it is clear: " << worst.example;
            if (listed > kStep)
                EXPECT_GT(worst.by, listed - 0.05f - kStep)
                    << "a " << kNames.at(kind) << " now holds " << whose << " only " << worst.by
                    << " m after it is clear: list that";
        }
    }
}

// A finger let go part of the way into a frame still walks the player for the part it was held, after the physics
// steps of that frame have seen it let go: where the walk leaves them decides. Stopped on a pay pad, they are paid to
// the end; carried off it, they have paid nothing, for a pad that took a frame's money and then no more would look to
// have stopped by itself. A pad of each kind, walked across from the camera's side, from behind and from either side,
// let go at every frame of the way, at the longest frame there is, on foot and on a scooter.
TEST_P(PadVolumes, APlayerLetGoAsTheyWalkOverAPadIsPaidToTheEndWhereTheyStopOnItAndNothingOffIt) {
    Play(Stage{GetParam()});
    Player& player = Player::Instance();
    Node& self = player.GetNode();
    NavAgent& agent = *player.Sibling<NavAgent>();
    User& user = Record();
    playtest::Thumb thumb;
    framesPerSecond = 1 / Clock::kLongestFrame;
    // Clear of every volume, and far enough past it.
    constexpr float kOff = 2.8f;
    const Vec3 towardsCamera = Flat(Euler(0, CameraMovement::kYaw, 0) * -kForward);
    const Vec3 aside = Euler(0, 90, 0) * towardsCamera;
    const float scooter = GameInfo::RvItemSetting().at(NameOf(RideState::KickScooter)).Speedmultiplier;

    // Of each kind the pad nearest to where the player comes into the park, which is likeliest to be out in the open.
    const auto nearness = [&](const Ref<MoneyTrigger>& pad) {
        return glm::distance(pad->GetNode().Position(), self.Position());
    };
    std::map<TriggerType, Ref<MoneyTrigger>> kinds;
    for (const Ref<MoneyTrigger>& pad : CurrentScene().FindAll<MoneyTrigger>(Include::Inactive)) {
        if (pad->TriggerType == TriggerType::End || !pad->GetNode().Parent()->IsActive()) continue;
        const auto [known, added] = kinds.try_emplace(pad->TriggerType, pad);
        if (!added && nearness(pad) < nearness(known->second)) known->second = pad;
    }
    ASSERT_GE(kinds.size(), 5U);
    // Facility pads, worker pads and area pads: the pads of an area that is not open may lie out of reach.
    std::array<int, 3> stoppedOn{};
    for (const auto& [kind, pad] : kinds) {
        Node& node = pad->GetNode();
        TriggerMoneyAnimation& payIn = *pad->_moneyAnimation;
        const float price = static_cast<float>(std::max(pad->_prise, 1));
        const float rest = price * 2 * Clock::kLongestFrame;
        bool paidOut = false;
        node.SetActive(true);
        Run(1.2f);
        const Vec3 middle = node.Position();
        for (const Vec3 from : {towardsCamera, -towardsCamera, aside, -aside}) {
            for (const float speed : {1.0f, scooter}) {
                player.rideState = speed > 1 ? RideState::KickScooter : RideState::None;
                player.itemSpeed = speed;
                player.PlayerSpeedSetting();
                for (int frames = 0; frames < 40; ++frames) {
                    agent.Warp(middle + from * kOff);
                    Run(0.3f);
                    // Where the park lets nobody stand, there is no walking on from that side.
                    if (glm::distance(Flat(self.Position()), Flat(middle + from * kOff)) > 0.1f) break;
                    ASSERT_FALSE(payIn.isTriggering());
                    // The rest of the price, two frames' money: one frame's would not do.
                    payIn._settingprise = static_cast<int>(price);
                    payIn._currentprise = rest;
                    payIn._onFullFilled = [&paidOut] { paidOut = true; };
                    paidOut = false;
                    user.StageMoney(price * 3);
                    for (int i = 0; i <= frames; ++i) {
                        thumb.Steer(-from);
                        Step();
                    }
                    thumb.Lift(Clock::kLongestFrame / 2);
                    Step();
                    const Vec3 stopped = self.Position();
                    const std::string where = fmt::format(
                        "the {} pad {} walked onto from ({:.1f}, {:.1f}) at {:.1f} times the pace, let go "
                        "{:.2f} m past its middle",
                        NameOf(kind), pad->_triggerKey, from.x, from.z, speed, glm::dot(stopped - middle, -from));
                    // A pad that has the player pays until it is paid, or stops, or never had them. Something met on
                    // the way may open in front of the park meanwhile, and hold the payment while it is up.
                    ASSERT_TRUE(RunUntil([&] { return paidOut || !payIn.isTriggering(); }, 4)) << where;
                    const float left = payIn._currentprise;
                    const char* refused = payIn.Refusing();
                    EXPECT_TRUE(paidOut || left == rest) << where << " took " << rest - left << " and stopped";
                    EXPECT_EQ(refused, nullptr) << where << " says " << refused;
                    stoppedOn.at(IsFacilityPad(kind) ? 0 : IsWorkerPad(kind) ? 1 : 2) += paidOut;
                    if (glm::dot(stopped - middle, -from) > kOff) break;
                }
            }
        }
        player.rideState = RideState::None;
        player.itemSpeed = 1;
        player.PlayerSpeedSetting();
        node.SetActive(false);
    }
    EXPECT_THAT(stoppedOn, testing::Each(testing::Gt(0))) << "facility, worker and area pads";
}

/// What the player reads off the ground: a pay pad's plate or its price, a disc to stand on, the face of a sign
/// that says what opens an area; by its corners in the world.
struct Seen {
    std::string what;
    std::vector<Vec3> corners;
    /// An unlock pad, which shows while its plot is vacant or its area is closed.
    bool beforeBuilt = false;
    /// The area whose pad or sign it is, which shows while the area is closed.
    const Node* opens = nullptr;
    /// Across the plane it lies in; whatever lies before that plane, seen from the camera, is drawn over it.
    Vec3 across = kUp;
    /// A pay pad's facility, and the facility's level while the pad is on offer; none for a pad that is on offer at
    /// any level, such as a staff pad, or before the facility stands.
    const Node* facility = nullptr;
    std::optional<int> atLevel;
    /// A price, which is drawn over the visitors' bubbles.
    bool overBubbles = false;
};

std::vector<Vec3> FaceOf(Node& face) {
    const Rect local = ui::RectOf(face).LocalRect();
    std::vector<Vec3> corners;
    for (const Vec2 corner : {ui::kBottomLeft, ui::kTopLeft, ui::kTopRight, ui::kBottomRight})
        corners.push_back(face.ToWorld({local.min + local.size * corner, 0}));
    return corners;
}

/// Across the face by its corners, either way.
Vec3 AcrossFace(const std::vector<Vec3>& corners) {
    return glm::normalize(glm::cross(corners[1] - corners[0], corners[3] - corners[0]));
}

/// Every plate, price, disc and sign in the scene, those not shown yet too.
std::vector<Seen> WhatThePlayerReads() {
    const auto meshesOf = [](const Node& node) {
        std::vector<Vec3> corners;
        for (const Ref<MeshRenderer>& renderer : node.GetAllInChildren<MeshRenderer>(Include::Inactive)) {
            for (const PackedVertex& vertex : renderer->mesh->Vertices())
                corners.push_back(renderer->GetNode().ToWorld(vertex.position));
        }
        return corners;
    };
    std::vector<Seen> needed;
    for (const Ref<Node>& node : CurrentScene().Root().Descendants()) {
        const Ref<Node> owner = node->Parent();
        if (node->name != "Plate" || !owner) continue;
        const Ref<Node> holder = owner->Parent();
        const std::string where = owner->name + " under " + (holder->Parent() ? holder->Parent() : holder)->name;
        const Ref<MoneyTrigger> pad = owner->Get<MoneyTrigger>();
        // The last pad lies out of reach, and is never seen.
        if (pad && pad->_triggerKey == kEndTriggerKey) continue;
        const Node* area = pad && IsAreaPad(pad->TriggerType) ? holder.Get() : nullptr;
        const bool unlock = area || (pad && pad->TriggerType == TriggerType::_Unlock);
        if (node->Get<MeshRenderer>()) {
            const Node* facility = pad ? holder->Parent().Get() : nullptr;
            std::optional<int> atLevel;
            if (pad && pad->TriggerType == TriggerType::_Lv1) atLevel = 0;
            if (pad && pad->TriggerType == TriggerType::_Lv2) atLevel = 1;
            needed.push_back({"the plate of " + (pad ? pad->_triggerKey : where), meshesOf(*node), unlock, area, kUp,
                              facility, atLevel});
            if (pad && pad->_text) {
                const std::vector<Vec3> face = FaceOf(pad->_text->GetNode());
                needed.push_back({"the price of " + pad->_triggerKey, face, unlock, area, AcrossFace(face), facility,
                                  atLevel, true});
            }
        } else if (const Ref<Node> face = node->Find("Face")) {
            needed.push_back({"the disc of " + where, DiscOf(*face, owner->Position().y)});
        }
    }
    for (const Ref<LockTrigger>& sign : CurrentScene().FindAll<LockTrigger>(Include::Inactive)) {
        const std::vector<Vec3> face = FaceOf(sign->textHead->GetNode().GetInParents<ui::Canvas>()->GetNode());
        const Node* area = sign->GetNode().Parent().Get();
        needed.push_back({"the sign of " + area->name, face, true, area, AcrossFace(face)});
    }
    return needed;
}

/// Whether a figure on the screen hides what is needed there. As the HUD judges what it hides: a corner that touches
/// leaves both readable.
bool Hides(const content::Outline& figure, const content::Outline& needed) {
    constexpr float kHiddenShare = 0.15f;
    const float hidden = content::SignedArea(content::ClippedTo(needed, figure));
    return hidden > 0 && hidden >= kHiddenShare * std::min(content::SignedArea(needed), content::SignedArea(figure));
}

/// The player's figure on each disc where they stand to serve, as long as visitors come: upright, seen across from the
/// camera, and there while its facility stands, with the lines and the seating of its own facility round it. The
/// bubbles over the visitors' heads are drawn over it as over all but a price.
std::vector<Seen> ThePlayerWhereTheyStand(Vec3 forward) {
    std::vector<Seen> figures;
    for (const Drawn& place : EverythingDrawnToStandOn()) {
        if (!place.owner->Get<ServeTrigger>()) continue;
        Vec3 feet = kZero;
        for (const Vec3& point : place.outline) feet += point / static_cast<float>(place.outline.size());
        feet.y = place.owner->Position().y;
        const Ref<Facility> facility = place.owner->GetInParents<Facility>();
        Seen figure{.what = "the player on the " + place.what + " of " + (facility ? facility->GetNode().name : "?"),
                    .across = Normalized(Flat(forward)),
                    .facility = facility ? &facility->GetNode() : nullptr,
                    .overBubbles = true};
        const Bounds body{feet - Vec3{content::kBodyRadius, 0, content::kBodyRadius},
                          feet + Vec3{content::kBodyRadius, Player::kFigureHeight, content::kBodyRadius}};
        for (int corner = 0; corner < 8; ++corner) figure.corners.push_back(body.Corner(corner));
        figures.push_back(std::move(figure));
    }
    return figures;
}

// A pickup stands on the ground among the pads, and its badge floats over it. From the camera neither lies over a pay
// pad's plate or price, a disc to stand on or the face of a sign that says what opens an area, on a tall screen or a
// taller one: a price half hidden by a badge reads as another price, or as the pickup's own. Whatever look the pickup
// has, and wherever its turntable has turned it; whichever is nearer the camera, for a badge is painted over the faces
// of pads. Every point is also one that the player can walk to.
TEST_P(PadVolumes, NoPickupCoversAPlateAPriceADiscOrASignOnTheScreen) {
    ASSERT_NO_FATAL_FAILURE(PlayFramedAsUsual());
    Camera& camera = *Camera::Viewing();
    const std::vector<Seen> needed = WhatThePlayerReads();
    ASSERT_GT(needed.size(), 30U);

    RVCreatePoint& spawner = *TriggerManager::Instance().rvCreatPoint;
    Node& node = ObjectPool::Instance().GetObjectFromPool(spawner.rvKey);
    node.SetActive(true);
    const RVItem& pickup = *node.Get<RVItem>();
    const Node& badge = *node.Find("Badge");
    const SpriteRenderer& sprite = *badge.Get<SpriteRenderer>();
    // Each look, by the parent that holds it and its child.
    std::vector<std::pair<Ref<Node>, int>> looks;
    for (const Ref<Node>& models : {pickup.rideModelingParent, pickup.moneyModelingParent})
        for (int look = 0; look < models->ChildCount(); ++look) looks.emplace_back(models, look);
    looks.emplace_back(pickup.dollStaffModelingParent, -1);

    // The view is orthographic: what is drawn of a pickup looks the same wherever it stands, moved on the screen. So
    // each look and its badge is drawn once, about where the pickup stands.
    struct View {
        std::vector<std::pair<std::string, content::Outline>> needed;
        std::vector<std::pair<std::string, content::Outline>> pickup;
        Vec2 origin;
        std::array<Vec2, 3> perMetre;
        Vec2 ScreenOf(Vec3 at) const { return origin + perMetre[0] * at.x + perMetre[1] * at.y + perMetre[2] * at.z; }
    };
    const auto hullOf = [](const std::vector<Vec2>& points, Vec2 shift) {
        std::vector<Vec2> moved;
        moved.reserve(points.size());
        for (const Vec2 point : points) moved.push_back(point - shift);
        return content::ConvexHull(moved);
    };
    const auto lookAt = [&](const Camera& eye) {
        View view{.origin = Vec2{eye.WorldToScreen(kZero)}};
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 unit = kZero;
            unit[axis] = 1;
            view.perMetre.at(axis) = Vec2{eye.WorldToScreen(unit)} - view.origin;
        }
        for (const Seen& thing : needed) {
            std::vector<Vec2> corners;
            corners.reserve(thing.corners.size());
            for (const Vec3& corner : thing.corners) corners.emplace_back(eye.WorldToScreen(corner));
            view.needed.emplace_back(thing.what, hullOf(corners, {}));
        }
        const Vec3 axis = node.Position();
        const Vec2 here = view.ScreenOf(axis);
        for (const auto& [models, look] : looks) {
            for (const Ref<Node>& looks : {pickup.rideModelingParent, pickup.moneyModelingParent})
                ShowOnlyChild(*looks, looks == models ? look : -1);
            pickup.dollStaffModelingParent->SetActive(look < 0);
            if (look < 0) ShowStageLook(*pickup.dollStaffModelingParent);
            if (models == pickup.moneyModelingParent) ShowStageLook(models->Child(look));
            // The badge rises over the look that is shown.
            Step();
            std::vector<Vec2> points;
            for (const Ref<MeshRenderer>& renderer : node.GetAllInChildren<MeshRenderer>()) {
                const bool turns = !renderer->GetNode().IsUnder(*pickup.dollStaffModelingParent);
                for (const PackedVertex& vertex : renderer->mesh->Vertices()) {
                    const Vec3 at = renderer->GetNode().ToWorld(vertex.position);
                    for (int turn = 0; turn < (turns ? 12 : 1); ++turn)
                        points.emplace_back(eye.WorldToScreen(axis + Euler(0, 30.0f * turn, 0) * (at - axis)));
                }
            }
            const std::string name = look < 0 ? "mascot" : models->Child(look).name;
            view.pickup.emplace_back(name, hullOf(points, here));
            std::vector<Vec2> corners;
            for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
                const Vec3 offset = eye.GetNode().Rotation() * Vec3{corner * sprite.size / 2.0f, 0};
                corners.emplace_back(eye.WorldToScreen(badge.Position() + offset));
            }
            view.pickup.emplace_back("badge over the " + name, hullOf(corners, here));
        }
        return view;
    };
    std::vector<View> views;
    node.SetPosition(spawner.area0Points.front()->Position());
    for (const Vec2 screen : {Vec2{540, 960}, Vec2{540, 1260}}) {
        device->screenSize = screen;
        Step();
        views.push_back(lookAt(camera));
    }
    /// What a pickup standing there covers, on either screen.
    const auto covered = [&](Vec3 at) {
        std::set<std::string> covers;
        for (const View& view : views) {
            const Vec2 shift = view.ScreenOf(at);
            for (const auto& [what, outline] : view.pickup) {
                const content::Outline there = hullOf(outline, -shift);
                for (std::size_t i = 0; i < needed.size(); ++i) {
                    const content::Outline& hull = view.needed[i].second;
                    if (Hides(there, hull)) covers.insert("the " + what + " covers " + needed[i].what);
                }
            }
        }
        return covers;
    };

    std::set<std::string> covers;
    int points = 0;
    int covering = 0;
    for (const RVCreatePoint::Points* area :
         {&spawner.area0Points, &spawner.area1Points, &spawner.area2Points, &spawner.area3Points}) {
        for (const Ref<Node>& point : *area) {
            ++points;
            const Vec3 at = point->Position();
            const std::set<std::string> there = covered(at);
            covering += there.empty() ? 0 : 1;
            for (const std::string& cover : there)
                covers.insert(fmt::format("at ({:.1f}, {:.1f}) {}", at.x, at.z, cover));
        }
    }
    EXPECT_GE(points, 5);
    EXPECT_THAT(covers, testing::IsEmpty()) << covering << " of " << points << " points";

    // Where the player, in the finished park, can stand on each of them.
    Cheat::StageToMoveBTN(false);
    AwaitStage();
    const unsigned walkable = Player::Instance().Sibling<NavAgent>()->areaMask;
    const Vec3 from = Player::Instance().GetNode().Position();
    const RVCreatePoint& finished = *TriggerManager::Instance().rvCreatPoint;
    for (const RVCreatePoint::Points* area :
         {&finished.area0Points, &finished.area1Points, &finished.area2Points, &finished.area3Points}) {
        for (const Ref<Node>& point : *area) {
            const std::vector<Vec3> way = FindNavPath(from, point->Position(), walkable);
            EXPECT_TRUE(!way.empty() && glm::distance(Flat(way.back()), Flat(point->Position())) < 0.1f)
                << "nobody walks to the pickup point at (" << point->Position().x << ", " << point->Position().z << ")";
        }
    }
}

// Whatever the park is dressed with and stands taller than a plate, a tree, a bush, a bench, a lamp, a set piece or a
// bin, stands nowhere between the camera and a pay pad's plate or price, a disc or a lock sign's face: on a tall screen
// or a taller one, no such thing hides what the player needs to read. The planting of a vacant plot shows only while
// its unlock pad is on offer, the clutter of a closed area only by its own pad and sign. The facilities' buildings fade
// when they stand in the way, and are not judged here; but their tables and chairs, the visitors who sit there or wait
// in their lines and the bubbles over their heads do not fade, and hide no pay pad that is on offer while they are
// shown: a facility's own pads at the level they are on offer at, any other's at every level. Nor do they hide the
// player who stands on a disc to serve, however long: the one being served stands aside.
TEST_P(PadVolumes, NoSolidThingCoversAPlateAPriceADiscOrASignOrThePlayerThereOnTheScreen) {
    ASSERT_NO_FATAL_FAILURE(PlayFramedAsUsual());
    Camera& camera = *Camera::Viewing();
    std::vector<Seen> needed = WhatThePlayerReads();
    ASSERT_GT(needed.size(), 30U);
    const std::vector<Seen> figures = ThePlayerWhereTheyStand(camera.GetNode().Rotation() * kForward);
    ASSERT_GT(figures.size(), 3U);
    needed.insert(needed.end(), figures.begin(), figures.end());
    // Flowers and grass lie about as low as a plate, and hide nothing.
    constexpr float kTallerThanAPlate = 0.3f;

    struct Solid {
        std::string what;
        std::vector<Vec3> corners;
        Bounds box;
        bool forAWhile = false;
        /// The area whose clutter it is.
        const Node* closed = nullptr;
        /// The facility whose seating it is, and the level that shows it.
        const Node* facility = nullptr;
        std::optional<int> level;
        /// A bubble, drawn over whatever lies under it but a price.
        bool bubble = false;
        /// What is gone by the time it is there: a worker's hire pad.
        std::set<std::string> goneBy;
    };
    std::vector<Solid> solids;
    const auto solidOf = [](std::string what, std::vector<Vec3> corners, bool forAWhile, const Node* closed) {
        Bounds box{Vec3{std::numeric_limits<float>::max()}, Vec3{std::numeric_limits<float>::lowest()}};
        for (const Vec3& corner : corners) box.Enclose(corner);
        return Solid{std::move(what), std::move(corners), box, forAWhile, closed};
    };
    // A visitor who sits or waits there, as tall as their body, and the bubble that floats over their head, turned to
    // the camera.
    const Vec3 kVisitorHalf{0.25f, 0.6f, 0.25f};
    constexpr float kBubbleOverFeet = 1.63f;
    constexpr float kBubbleHalf = 0.32f;
    const auto bodyAt = [&](Vec3 feet) {
        std::vector<Vec3> body;
        const Bounds box{feet - kVisitorHalf * Vec3{1, 0, 1}, feet + kVisitorHalf * Vec3{1, 2, 1}};
        body.reserve(8);
        for (int corner = 0; corner < 8; ++corner) body.push_back(box.Corner(corner));
        return body;
    };
    const auto addVisitor = [&](const std::string& what, Vec3 feet, const Node& facility, std::optional<int> level) {
        Solid visitor = solidOf("visitor at " + what, bodyAt(feet), false, nullptr);
        visitor.facility = &facility;
        visitor.level = level;
        solids.push_back(std::move(visitor));
        std::vector<Vec3> square;
        for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}})
            square.push_back(feet + kUp * kBubbleOverFeet +
                             camera.GetNode().Rotation() * Vec3{corner * kBubbleHalf, 0});
        Solid bubble = solidOf("bubble over the visitor at " + what, std::move(square), false, nullptr);
        bubble.facility = &facility;
        bubble.level = level;
        bubble.bubble = true;
        solids.push_back(std::move(bubble));
    };
    for (const Ref<Building>& hub : CurrentScene().FindAll<Building>(Include::Inactive)) {
        const Node& facility = *hub->GetNode().Parent();
        // Each level's tables with their chairs, and whoever sits on them.
        for (int level = 0; level < hub->GetNode().ChildCount(); ++level) {
            const Node& shown = hub->GetNode().Child(level);
            for (const Ref<SnackShopTable>& table : shown.GetAllInChildren<SnackShopTable>(Include::Inactive)) {
                const Node& node = table->GetNode();
                const std::string what = fmt::format("{} of {} at level {}", node.name, facility.name, level);
                std::vector<Vec3> corners;
                for (const PackedVertex& vertex : node.Get<MeshRenderer>()->mesh->Vertices())
                    corners.push_back(node.ToWorld(vertex.position));
                Solid furniture = solidOf(what, std::move(corners), false, nullptr);
                furniture.facility = &facility;
                furniture.level = level;
                solids.push_back(std::move(furniture));
                for (int seat = 0; seat < node.ChildCount(); ++seat) {
                    const Node& chair = node.Child(seat);
                    if (chair.name.starts_with("chairPoint"))
                        addVisitor(chair.name + " of " + what, chair.Position(), facility, level);
                }
            }
        }
        // Whoever waits in its lines, at every level once it stands: a line holds its share of the visitors that
        // the facility takes in.
        const auto lines = static_cast<int>(hub->LinePos.size());
        for (int line = 0; line < lines; ++line) {
            const std::vector<Vec3>& slots = hub->LinePos[line];
            const int waiting = std::min(static_cast<int>(slots.size()), (hub->_maxWaitingVisitor + lines - 1) / lines);
            for (int place = 0; place < waiting; ++place)
                addVisitor(fmt::format("place {} of line {} of {}", place + 1, line + 1, facility.name), slots[place],
                           facility, std::nullopt);
        }
    }
    // A worker with nothing to do waits at home, as tall as a visitor, once its hire pad has been paid.
    for (const Ref<VELMODEV::Component::Worker::WorkerSet>& slot :
         CurrentScene().FindAll<VELMODEV::Component::Worker::WorkerSet>(Include::Inactive)) {
        const Vec3 feet = slot->GetNode().Position() + slot->workerCreatePos;
        Solid worker = solidOf(fmt::format("{} at home", slot->GetNode().name), bodyAt(feet), false, nullptr);
        for (const Ref<MoneyTrigger>& pad : slot->GetNode().GetAllInChildren<MoneyTrigger>(Include::Inactive)) {
            if (pad->TriggerType != TriggerType::Worker_Unlock) continue;
            worker.goneBy.insert("the plate of " + pad->_triggerKey);
            worker.goneBy.insert("the price of " + pad->_triggerKey);
        }
        solids.push_back(std::move(worker));
    }
    for (const Ref<StaticScenery>& scenery : CurrentScene().FindAll<StaticScenery>(Include::Inactive)) {
        const Node& node = scenery->GetNode();
        if (node.name == "Ground" || node.GetInParents<Building>()) continue;
        for (const auto& [cell, tile] : scenery->Tiles()) {
            for (const StaticScenery::Piece& piece : tile.pieces) {
                const Bounds box = piece.mesh->LocalBounds().Transformed(piece.pose);
                if (box.max.y < kTallerThanAPlate) continue;
                std::vector<Vec3> corners;
                for (const PackedVertex& vertex : piece.mesh->Vertices())
                    corners.emplace_back(piece.pose * Vec4{vertex.position, 1});
                solids.push_back(solidOf(fmt::format("{} piece at ({:.1f}, {:.1f}), {:.1f} m tall", node.name,
                                                     box.Center().x, box.Center().z, box.max.y),
                                         std::move(corners), node.name == "Vacant plot",
                                         node.name == "Closed" ? node.Parent().Get() : nullptr));
            }
        }
    }
    // The moving parts of props, and the bins' cans and lids.
    for (const Ref<Node>& node : CurrentScene().Root().Descendants()) {
        const bool bin = node->Get<TrashBox>() != nullptr;
        if ((!bin && node->name != "Prop") || node->GetInParents<Building>()) continue;
        std::vector<Vec3> corners;
        for (const Ref<MeshRenderer>& renderer : node->GetAllInChildren<MeshRenderer>(Include::Inactive)) {
            if (!renderer->mesh || (bin && renderer->GetNode().name == "Mat")) continue;
            for (const PackedVertex& vertex : renderer->mesh->Vertices())
                corners.push_back(renderer->GetNode().ToWorld(vertex.position));
        }
        if (corners.empty()) continue;
        const Vec3 at = node->Position();
        solids.push_back(solidOf(fmt::format("{} at ({:.1f}, {:.1f})", bin ? node->name : "prop", at.x, at.z),
                                 std::move(corners), false, nullptr));
    }
    ASSERT_GT(solids.size(), 100U);

    std::set<std::string> covers;
    std::set<std::string> hidden;
    std::set<std::string> hiding;
    for (const Vec2 screen : {Vec2{540, 960}, Vec2{540, 1260}}) {
        device->screenSize = screen;
        Step();
        // Where the camera shows each needed thing.
        struct Shown {
            content::Outline hull;
            Bounds box;
        };
        std::vector<Shown> shown;
        for (const Seen& thing : needed) {
            std::vector<Vec2> points;
            points.reserve(thing.corners.size());
            for (const Vec3& corner : thing.corners) points.emplace_back(camera.WorldToScreen(corner));
            shown.push_back({content::ConvexHull(std::move(points)), OnScreen(camera, thing.corners)});
        }
        const Vec3 forward = camera.GetNode().Rotation() * kForward;
        for (const Solid& solid : solids) {
            std::vector<Vec3> box;
            box.reserve(8);
            for (int corner = 0; corner < 8; ++corner) box.push_back(solid.box.Corner(corner));
            const Bounds around = OnScreen(camera, box);
            for (std::size_t i = 0; i < needed.size(); ++i) {
                if ((solid.forAWhile && !needed[i].beforeBuilt) || (solid.closed && needed[i].opens != solid.closed) ||
                    solid.goneBy.contains(needed[i].what))
                    continue;
                // Seating and lines hide only pay pads, and a facility's own only while both are shown.
                if (solid.facility && (!needed[i].facility || (solid.bubble && needed[i].overBubbles))) continue;
                if (solid.facility && solid.facility == needed[i].facility &&
                    (needed[i].beforeBuilt || (solid.level && needed[i].atLevel && solid.level != needed[i].atLevel)))
                    continue;
                if (!around.Overlaps(shown[i].box)) continue;
                // Only the part before its plane is drawn over it: for a plate, all that stands above it.
                const Seen& thing = needed[i];
                Vec3 on = kZero;
                float top = std::numeric_limits<float>::lowest();
                for (const Vec3& corner : thing.corners) {
                    on += corner / static_cast<float>(thing.corners.size());
                    top = std::max(top, corner.y);
                }
                if (thing.across == kUp) on.y = top;
                const Vec3 towardsCamera = glm::dot(thing.across, forward) < 0 ? thing.across : -thing.across;
                std::vector<Vec2> nearer;
                for (const Vec3& point : solid.corners) {
                    if (solid.bubble || glm::dot(point - on, towardsCamera) > 0)
                        nearer.emplace_back(camera.WorldToScreen(point));
                }
                if (nearer.size() < 3 || !Hides(content::ConvexHull(std::move(nearer)), shown[i].hull)) continue;
                covers.insert(
                    fmt::format("the {} covers {} round ({:.1f}, {:.1f})", solid.what, thing.what, on.x, on.z));
                hidden.insert(thing.what);
                hiding.insert(solid.what);
            }
        }
    }
    EXPECT_THAT(covers, testing::IsEmpty()) << hiding.size() << " things cover " << hidden.size() << " of "
                                            << needed.size() << " plates, prices, discs and signs";
}

/// Whether two convex outlines share more than a sliver along their edges.
bool Overlap(const std::vector<Vec2>& a, const std::vector<Vec2>& b, float sliver) {
    for (const std::vector<Vec2>* hull : {&a, &b}) {
        for (std::size_t i = 0; i < hull->size(); ++i) {
            const Vec2 edge = (*hull)[(i + 1) % hull->size()] - (*hull)[i];
            if (glm::length(edge) < 1e-5f) continue;
            const Vec2 normal = Normalized(Vec2{edge.y, -edge.x});
            const auto spread = [&](const std::vector<Vec2>& points) {
                const auto [low, high] = std::ranges::minmax(points, {}, [&](Vec2 p) { return glm::dot(p, normal); });
                return std::pair{glm::dot(low, normal), glm::dot(high, normal)};
            };
            const auto [lowA, highA] = spread(a);
            const auto [lowB, highB] = spread(b);
            if (highA < lowB + sliver || highB < lowA + sliver) return false;
        }
    }
    return true;
}

TEST_P(PadVolumes, NoPlantingOrPropStandsOnAnythingThePlayerStandsOn) {
    Play(Stage{GetParam()});
    for (const Ref<MoneyTrigger>& pad : CurrentScene().FindAll<MoneyTrigger>(Include::Inactive)) {
        pad->GetNode().SetLocalScale(Vec3{1});
    }
    struct Ground {
        std::string what;
        std::vector<Vec2> hull;
        Bounds plan;
        /// An unlock pad, which shows while its plot is vacant or its area is closed.
        bool beforeBuilt = false;
        /// An area's own pad, the only one that shows while the area is closed.
        bool opensAnArea = false;
    };
    std::vector<Ground> stoodOn;
    for (const Drawn& thing : EverythingDrawnToStandOn()) {
        std::vector<Vec2> points;
        points.reserve(thing.outline.size());
        for (const Vec3& at : thing.outline) points.push_back(content::OnPlan(at));
        Bounds plan{Vec3{std::numeric_limits<float>::max()}, Vec3{std::numeric_limits<float>::lowest()}};
        for (const Vec2 point : points) plan.Enclose({point.x, 0, point.y});
        const Ref<MoneyTrigger> pad = thing.owner->Get<MoneyTrigger>();
        const bool area = pad && IsAreaPad(pad->TriggerType);
        const bool unlock = area || (pad && pad->TriggerType == TriggerType::_Unlock);
        stoodOn.push_back({thing.what + " under " + thing.owner->Parent()->name, HullOf(points), plan, unlock, area});
    }
    ASSERT_FALSE(stoodOn.empty());

    // Bushes, trees, fences, edging: whatever was set down as scenery, but the ground itself. The planting of a vacant
    // plot goes before anything but its unlock pad shows there, the clutter of a closed area before anything but the
    // area's own pad.
    constexpr float kSliver = 0.03f;
    int pieces = 0;
    for (const Ref<StaticScenery>& scenery : CurrentScene().FindAll<StaticScenery>(Include::Inactive)) {
        const std::string& where = scenery->GetNode().name;
        if (where == "Ground") continue;
        const bool forAWhile = where == "Vacant plot" || where == "Closed";
        const bool closed = where == "Closed";
        for (const auto& [cell, tile] : scenery->Tiles()) {
            for (const StaticScenery::Piece& piece : tile.pieces) {
                ++pieces;
                const Bounds box = piece.mesh->LocalBounds().Transformed(piece.pose);
                std::vector<Vec2> hull;
                for (const Ground& ground : stoodOn) {
                    if ((forAWhile && !ground.beforeBuilt) || (closed && !ground.opensAnArea)) continue;
                    const Bounds flat{{box.min.x, 0, box.min.z}, {box.max.x, 0, box.max.z}};
                    if (!flat.Overlaps(ground.plan)) continue;
                    if (hull.empty()) {
                        std::vector<Vec2> points;
                        for (const PackedVertex& vertex : piece.mesh->Vertices()) {
                            points.push_back(content::OnPlan(Vec3{piece.pose * Vec4{vertex.position, 1}}));
                        }
                        hull = HullOf(points);
                    }
                    EXPECT_FALSE(Overlap(hull, ground.hull, kSliver))
                        << scenery->GetNode().name << " piece at (" << box.Center().x << ", " << box.Center().z
                        << ") stands on the " << ground.what << " round (" << ground.plan.Center().x << ", "
                        << ground.plan.Center().z << ")";
                }
            }
        }
    }
    EXPECT_GT(pieces, 100);
}

float DistanceToLeg(Vec2 point, Vec2 start, Vec2 end) {
    const Vec2 leg = end - start;
    const float squared = glm::dot(leg, leg);
    const float along = squared > 0 ? std::clamp(glm::dot(point - start, leg) / squared, 0.0f, 1.0f) : 0.0f;
    return glm::length(start + leg * along - point);
}

/// How far a point on the ground plan lies outside a convex outline, anticlockwise; below zero inside it.
float DistanceOutside(const std::vector<Vec2>& hull, Vec2 point) {
    if (hull.size() < 3) return glm::distance(hull.front(), point);
    bool inside = true;
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const Vec2 from = hull[i];
        const Vec2 to = hull[(i + 1) % hull.size()];
        const Vec2 edge = to - from;
        inside = inside && edge.x * (point.y - from.y) - edge.y * (point.x - from.x) >= 0;
        nearest = std::min(nearest, DistanceToLeg(point, from, to));
    }
    return inside ? -nearest : nearest;
}

// A volume that reaches far past its plate, disc, mat or pile acts and speaks where nothing on the ground says so: a
// counter that handed out food, or refused to, along the way to its tables. Every volume that answers the player
// reaches beyond what is drawn for it no further than a pad reaches towards the camera, and each has something drawn.
TEST_P(PadVolumes, NoVolumeReachesFarBeyondWhatIsDrawnForIt) {
    Play(Stage{GetParam()});
    const std::vector<Ref<Collider>> volumes = VolumesAtTheirShownSize();
    constexpr float kLeeway = 0.05f;
    constexpr int kDirections = 32;
    std::set<const Collider*> claimed;
    for (const Drawn& thing : EverythingDrawnToStandOn()) {
        const Ref<Collider> own = VolumeOf(thing, volumes);
        ASSERT_TRUE(own) << thing.what;
        std::vector<Vec2> plan;
        plan.reserve(thing.outline.size());
        for (const Vec3& point : thing.outline) plan.push_back(content::OnPlan(point));
        const std::vector<Vec2> hull = HullOf(plan);
        // The volumes of one thing are one volume: each of them is measured against what is drawn for it.
        for (const Ref<Collider>& volume : volumes) {
            if (&volume->GetNode() != &own->GetNode()) continue;
            claimed.insert(volume.Get());
            // The volume's outline on the ground plan: the corners of its box, widened by its radius all round.
            const Shape shape = volume->WorldShape();
            float furthest = 0;
            Vec2 example;
            for (const float x : {-1.0f, 1.0f}) {
                for (const float y : {-1.0f, 1.0f}) {
                    for (const float z : {-1.0f, 1.0f}) {
                        const Vec2 corner =
                            content::OnPlan(shape.center + shape.rotation * (shape.halfSize * Vec3{x, y, z}));
                        for (int i = 0; i < kDirections; ++i) {
                            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kDirections;
                            const Vec2 edge = corner + Vec2{std::cos(angle), std::sin(angle)} * shape.radius;
                            if (const float beyond = DistanceOutside(hull, edge); beyond > furthest)
                                furthest = beyond, example = edge;
                        }
                    }
                }
            }
            EXPECT_LE(furthest, content::kPadInFront + kLeeway)
                << "the volume of the " << thing.what << " under " << thing.owner->Parent()->name << " reaches "
                << furthest << " beyond it, to (" << example.x << ", " << example.y << ")";
        }
    }
    // The park's last pad only marks its end, and is never shown.
    for (const Ref<Collider>& volume : volumes) {
        const Node& owner = volume->GetNode();
        if (const Ref<MoneyTrigger> pad = owner.Get<MoneyTrigger>(); pad && pad->_triggerKey == kEndTriggerKey)
            continue;
        EXPECT_TRUE(claimed.contains(volume.Get()))
            << "nothing is drawn for the volume of " << owner.name << " under " << owner.Parent()->name;
    }
}

// A player walks up to a pad, a disc, a bin or a pile and stops on it; a bench, a pole or a bush within a step of it
// stops them short, or sends them round. Nothing solid that the park is dressed with stands that close.
TEST_P(PadVolumes, NoSolidPropStandsWithinAStepOfAnythingThePlayerStandsOn) {
    Play(Stage{GetParam()});
    for (const Ref<MoneyTrigger>& pad : CurrentScene().FindAll<MoneyTrigger>(Include::Inactive)) {
        pad->GetNode().SetLocalScale(Vec3{1});
    }
    constexpr float kStep = 1.0f;
    std::vector<std::pair<std::string, std::vector<Vec2>>> stoodOn;
    for (const Drawn& thing : EverythingDrawnToStandOn()) {
        std::vector<Vec2> points;
        points.reserve(thing.outline.size());
        for (const Vec3& at : thing.outline) points.push_back(content::OnPlan(at));
        stoodOn.emplace_back(thing.what + " under " + thing.owner->Parent()->name, HullOf(points));
    }
    // The straight way to each of them from the nearest path, unless it lies on one.
    const content::StageLayout layout = content::StageLayout::Load(Stage{GetParam()});
    std::vector<std::pair<Vec2, Vec2>> ways;
    for (const auto& [what, hull] : stoodOn) {
        Vec2 middle{0};
        for (const Vec2 point : hull) middle += point / static_cast<float>(hull.size());
        Vec2 nearest = middle;
        float best = std::numeric_limits<float>::max();
        for (const content::Outline& path : layout.paths) {
            if (content::DistanceTo(path, middle) < 0) best = 0, nearest = middle;
            for (std::size_t i = 0; i < path.size() && best > 0; ++i) {
                const Vec2 from = path[i];
                const Vec2 leg = path[(i + 1) % path.size()] - from;
                const float along = std::clamp(glm::dot(middle - from, leg) / glm::dot(leg, leg), 0.0f, 1.0f);
                if (const float gap = glm::distance(from + leg * along, middle); gap < best)
                    best = gap, nearest = from + leg * along;
            }
        }
        ways.emplace_back(nearest, middle);
    }
    int props = 0;
    for (const Ref<NavObstacle>& obstacle : CurrentScene().FindAll<NavObstacle>(Include::Inactive)) {
        const Node& node = obstacle->GetNode();
        // The props of the park's dressing stand in its scenery; a closed area is out of bounds as a whole.
        if (!node.Get<StaticScenery>() || node.name == "Ground" || node.name == "Closed") continue;
        const std::vector<Vec2>& corners = obstacle->footprint.corners;
        Vec2 middle{0};
        for (const Vec2 corner : corners) middle += corner / static_cast<float>(corners.size());
        float radius = 0;
        for (const Vec2 corner : corners) radius = std::max(radius, glm::distance(corner, middle));
        const Vec2 at = content::OnPlan(node.ToWorld({middle.x, 0, middle.y}));
        // A round prop is measured by the circle round it; one that is not, such as a length of hedge, by its own
        // outline, which a circle would swell at its ends.
        const bool round = corners.size() > 4;
        std::vector<Vec2> outline;
        for (const Vec2 corner : corners) outline.push_back(content::OnPlan(node.ToWorld({corner.x, 0, corner.y})));
        outline = HullOf(outline);
        ++props;
        for (std::size_t i = 0; i < stoodOn.size(); ++i) {
            const auto& [what, hull] = stoodOn[i];
            const auto [path, there] = ways[i];
            EXPECT_GE(DistanceToLeg(at, path, there) - radius, content::kBodyRadius)
                << "a prop at (" << at.x << ", " << at.y << ") stands on the way from the path to the " << what;
            float gap = DistanceOutside(hull, at) - radius;
            if (!round) {
                gap = std::numeric_limits<float>::max();
                for (const Vec2 corner : outline) gap = std::min(gap, DistanceOutside(hull, corner));
                for (const Vec2 point : hull) gap = std::min(gap, DistanceOutside(outline, point));
            }
            if (gap >= kStep) continue;
            Vec2 middle{0};
            for (const Vec2 point : hull) middle += point / static_cast<float>(hull.size());
            ADD_FAILURE() << "a prop at (" << at.x << ", " << at.y << ") stands " << gap << " m from the " << what
                          << " round (" << middle.x << ", " << middle.y << ")";
        }
    }
    // Every park has solid props; trees that would leave too narrow a way by the fence or a ride are left out, so
    // some parks have fewer than a dozen.
    EXPECT_GE(props, 8);
}

/// Feet on a grid over the ground round a volume, at the height of the pad's own ground.
std::vector<Vec3> FeetAround(const Shape& volume, float ground, float reach) {
    constexpr float kStep = 0.1f;
    const Bounds box = volume.GetBounds();
    std::vector<Vec3> feet;
    for (float x = box.min.x - reach; x <= box.max.x + reach; x += kStep) {
        for (float z = box.min.z - reach; z <= box.max.z + reach; z += kStep) feet.push_back({x, ground, z});
    }
    return feet;
}

/// The player's body as it stands, and the pay pads' volumes by key, every pad at the size it shows at.
struct PadsAndBody : BodyOnGround {
    PadsAndBody() {
        for (const Ref<MoneyTrigger>& pad : CurrentScene().FindAll<MoneyTrigger>(Include::Inactive)) {
            pad->GetNode().SetLocalScale(Vec3{1});
        }
    }

    static const auto& Pads() { return TriggerManager::Instance()._ref_triggerDict; }
    static Shape VolumeOf(const std::string& key) { return Pads().at(key)->GetNode().Get<Collider>()->WorldShape(); }

    /// The places round the pad `on` where the player's feet are on it and the body also touches the other volume:
    /// how many, and one of them.
    std::pair<int, Vec3> AlsoTouching(const std::string& on, const Shape& other) const {
        const Node& node = Pads().at(on)->GetNode();
        const Shape stoodOn = VolumeOf(on);
        std::pair<int, Vec3> touching{0, kZero};
        for (const Vec3& feet :
             FeetAround(stoodOn, node.Position().y, standing.radius + glm::length(standing.halfSize))) {
            Shape body = standing;
            body.center = feet + bodyAboveFeet;
            if (body.Overlaps(stoodOn) && body.Overlaps(other)) ++touching.first, touching.second = feet;
        }
        return touching;
    }
};

// A pad that appears under the player takes nothing until they have stepped off and on again, so the pads that a
// payment shows must appear clear of a player who is anywhere on the pad that was paid.
TEST_P(PadVolumes, NoPadOpensUnderAPlayerWhoStandsOnThePadThatOpensIt) {
    Play(Stage{GetParam()});
    const PadsAndBody park;
    const TriggerManager::TriggerTable& table = GameInfo::StageSettingInfo().at(Stage{GetParam()}).TriggerInfo;
    int pairs = 0;
    for (const auto& [key, row] : table) {
        if (key == kEndTriggerKey || !park.Pads().contains(key)) continue;
        const Shape opened = park.VolumeOf(key);
        for (const std::string& paid : row.needkey) {
            // Whichever of them is paid last shows the pad, and the player may pay them in any order.
            if (!park.Pads().contains(paid)) continue;
            ++pairs;
            const auto [under, example] = park.AlsoTouching(paid, opened);
            EXPECT_EQ(under, 0) << key << " opens under a player who pays " << paid << ", e.g. at (" << example.x
                                << ", " << example.z << ")";
        }
    }
    EXPECT_GT(pairs, 20);
}

/// The pads on offer once these are paid: each unpaid one whose prerequisites are all paid, and each unpaid area whose
/// star points are reached. The last pad is never on offer.
std::set<std::string> OnOfferOnce(const StageSettingData& stage, const PaidPads& paid) {
    std::set<std::string> offered;
    for (const auto& [key, price] : LayOutPads(stage, paid)._savetriggerdata) {
        if (!paid.contains(key)) offered.insert(key);
    }
    int points = 0;
    for (const std::string& key : paid) points += stage.TriggerInfo.at(key).exp;
    for (const auto& [area, threshold] : stage.AreaInfo) {
        if (!paid.contains(NameOf(area)) && points >= threshold) offered.insert(NameOf(area));
    }
    offered.erase(kEndTriggerKey);
    return offered;
}

/// Whether two pads can be on offer at once. Paying a pad never takes another off offer but itself, so they can if
/// they both are once the player has paid all that can be paid without paying either.
bool OnOfferTogether(const StageSettingData& stage, const std::string& a, const std::string& b) {
    PaidPads paid;
    for (;;) {
        const std::set<std::string> offered = OnOfferOnce(stage, paid);
        const std::size_t before = paid.size();
        for (const std::string& key : offered) {
            if (key != a && key != b) paid.insert(key);
        }
        if (paid.size() == before) return offered.contains(a) && offered.contains(b);
    }
}

// A player who stands where two pads on offer meet pays both at once, or the one they are not looking at. However the
// player goes through the park, no two pads that are on offer together lie so close that the body touches both.
TEST_P(PadVolumes, NoTwoPadsOnOfferTogetherAreTouchedFromOneSpot) {
    Play(Stage{GetParam()});
    const PadsAndBody park;
    const StageSettingData& stage = GameInfo::StageSettingInfo().at(Stage{GetParam()});
    std::vector<std::string> keys;
    for (const auto& [key, row] : stage.TriggerInfo) {
        if (key != kEndTriggerKey && park.Pads().contains(key)) keys.push_back(key);
    }
    ASSERT_GT(keys.size(), 20U);
    int together = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        for (std::size_t j = i + 1; j < keys.size(); ++j) {
            if (!OnOfferTogether(stage, keys[i], keys[j])) continue;
            ++together;
            const Shape a = park.VolumeOf(keys[i]);
            const Shape b = park.VolumeOf(keys[j]);
            const auto [touching, example] = park.AlsoTouching(keys[i], b);
            EXPECT_EQ(touching, 0) << keys[i] << " about (" << a.center.x << ", " << a.center.z << ") and " << keys[j]
                                   << " about (" << b.center.x << ", " << b.center.z
                                   << ") can be on offer together, and a player at (" << example.x << ", " << example.z
                                   << ") touches both";
        }
    }
    // Pads that wait for one another, or for the star points that another's payment gives, are never on offer
    // together; most others can be.
    EXPECT_GT(together, 100);
    EXPECT_LT(together, static_cast<int>(keys.size() * (keys.size() - 1) / 2));
}

/// Where a rider is let off: the end of the way out of the ride.
std::optional<Vec3> ExitOf(const Building& ride) {
    if (const Ref<Attraction_Type3> group = ride.Sibling<Attraction_Type3>(); group && !group->Exit_WalkLine.empty())
        return group->Exit_WalkLine.back()->Position();
    if (const Ref<Attraction_Type2> lift = ride.Sibling<Attraction_Type2>()) {
        const Markers& way = lift->RideMarkers(0, 0);
        if (!way.empty()) return way.back()->Position();
    }
    return std::nullopt;
}

// A ride's pad boards whoever touches it, so it lies off the ways between the ride's exit, its pile and its other
// pads, and off all of them, even at the height of its breath.
TEST_P(PadVolumes, NobodyIsTakenAboardOnTheWayBetweenARidesPadsPileAndExit) {
    Play(Stage{GetParam()});
    const Collider& player = *Player::Instance().GetNode().Get<Collider>();
    const Shape standing = player.WorldShape();
    const Vec3 bodyAboveFeet = standing.center - player.GetNode().Position();
    const float reach = standing.radius + glm::length(standing.halfSize);
    constexpr float kBreath = 1.2f;
    constexpr float kStep = 0.05f;

    for (const Ref<MoneyTrigger>& pad : CurrentScene().FindAll<MoneyTrigger>(Include::Inactive)) {
        pad->GetNode().SetLocalScale(Vec3{1});
    }

    int rides = 0;
    for (const Ref<PlayerRideAttractionTrigger>& ridePad :
         CurrentScene().FindAll<PlayerRideAttractionTrigger>(Include::Inactive)) {
        ++rides;
        Node& root = *ridePad->building->GetNode().Parent();
        ridePad->GetNode().SetLocalScale(kBreath);
        const Shape boarding = ridePad->GetNode().Get<Collider>()->WorldShape();
        const auto boards = [&](Vec3 feet) {
            Shape body = standing;
            body.center = Vec3{feet.x, root.Position().y, feet.z} + bodyAboveFeet;
            return body.Overlaps(boarding);
        };

        // What the player walks between: the ride's pay pads, its repair pad, its pile and where a ride ends.
        std::vector<std::pair<std::string, Shape>> stops;
        for (const Ref<Collider>& volume : root.GetAllInChildren<Collider>(Include::Inactive)) {
            const Node& owner = volume->GetNode();
            if (const Ref<MoneyTrigger> pad = owner.Get<MoneyTrigger>()) {
                // The ride's pad shows only once the ride stands.
                if (pad->TriggerType != TriggerType::_Unlock)
                    stops.emplace_back(pad->_triggerKey, volume->WorldShape());
            } else if (owner.Get<MaintenanceTrigger>() || owner.Get<BuildingMoneySpawner>()) {
                stops.emplace_back(owner.name, volume->WorldShape());
            }
        }
        ASSERT_GE(stops.size(), 3) << root.name;
        std::vector<std::pair<std::string, Vec3>> places;
        places.reserve(stops.size());
        for (const auto& [name, shape] : stops) places.emplace_back(name, shape.center);
        if (const std::optional<Vec3> exit = ExitOf(*ridePad->building)) places.emplace_back("the exit", *exit);

        // Nor from anything else close by that the player stands on, such as a bin or a worker's pad.
        constexpr float kClose = 4;
        std::vector<std::pair<std::string, Shape>> near = stops;
        for (const Ref<Collider>& volume : CurrentScene().FindAll<Collider>(Include::Inactive)) {
            const Node& owner = volume->GetNode();
            if (!volume->isTrigger || volume->isBody || !AnswersThePlayer(owner) || owner.IsUnder(root)) continue;
            if (glm::distance(Flat(owner.Position()), Flat(boarding.center)) < kClose)
                near.emplace_back(owner.name + " of " + owner.Parent()->name, volume->WorldShape());
        }
        for (const auto& [name, shape] : near) {
            int boarded = 0;
            for (const Vec3& feet : FeetAround(shape, root.Position().y, reach)) {
                Shape body = standing;
                body.center = feet + bodyAboveFeet;
                if (body.Overlaps(shape) && boards(feet)) ++boarded;
            }
            EXPECT_EQ(boarded, 0) << "a player on the " << name << " of " << root.name << " is taken aboard";
        }
        for (std::size_t from = 0; from < places.size(); ++from) {
            for (std::size_t to = from + 1; to < places.size(); ++to) {
                const Vec3 a = places[from].second;
                const Vec3 b = places[to].second;
                const int steps = static_cast<int>(glm::distance(Flat(a), Flat(b)) / kStep);
                bool crossed = false;
                for (int step = 0; step <= steps && !crossed; ++step)
                    crossed = boards(glm::mix(a, b, static_cast<float>(step) / static_cast<float>(std::max(steps, 1))));
                EXPECT_FALSE(crossed) << "the way from the " << places[from].first << " to the " << places[to].first
                                      << " of " << root.name << " crosses its ride pad";
            }
        }
    }
    EXPECT_GT(rides, 0);
}

// A ride's pad is where the player boards, so it must stay in sight and within reach while the ride has a line: no
// visitor who waits in that line stands on the disc.
TEST_P(PadVolumes, NoVisitorWaitsOnARidesPad) {
    Play(Stage{GetParam()});
    int rides = 0;
    for (const Ref<PlayerRideAttractionTrigger>& ridePad :
         CurrentScene().FindAll<PlayerRideAttractionTrigger>(Include::Inactive)) {
        ++rides;
        Node& pad = ridePad->GetNode();
        const Ref<Node> face = pad.Find("Plate") ? pad.Find("Plate")->Find("Face") : nullptr;
        ASSERT_TRUE(face) << pad.Parent()->name;
        const Vec2 middle = content::OnPlan(pad.Position());
        float disc = 0;
        for (const Vec3& edge : DiscOf(*face, pad.Position().y))
            disc = std::max(disc, glm::distance(content::OnPlan(edge), middle));
        const Building& ride = *ridePad->building;
        for (const Building::Markers* line : {&ride.line1Point, &ride.line2Point, &ride.line3Point, &ride.line4Point,
                                              &ride.line5Point, &ride.line6Point, &ride.line7Point, &ride.line8Point}) {
            for (std::size_t slot = 0; slot < line->size(); ++slot) {
                const float gap = glm::distance(content::OnPlan((*line)[slot]->Position()), middle);
                EXPECT_GE(gap, disc + content::kBodyRadius) << "a visitor at place " << slot << " of the line of "
                                                            << pad.Parent()->name << " stands on its ride pad";
            }
        }
    }
    EXPECT_GT(rides, 0);
}

// Players walk the shortest ways between the things they stand on. A ride's pad that lies on one of those ways takes
// aboard, for the length of a ride, whoever only meant to pass it, so in a finished park few of those ways come within
// reach of a ride's pad that is not where they lead.
TEST_P(PadVolumes, FewShortestWaysOfAFinishedParkPassARidesPad) {
    Play(Stage{GetParam()});
    Cheat::StageToMoveBTN(false);
    AwaitStage();
    Run(1);
    const Shape standing = Player::Instance().GetNode().Get<Collider>()->WorldShape();
    const unsigned walkable = Player::Instance().Sibling<NavAgent>()->areaMask;
    constexpr float kBreath = 1.2f;

    struct Place {
        std::string name;
        Vec3 at;
        /// How near a way may come to it before it boards a player, for a ride's pad.
        std::optional<float> reach;
    };
    std::vector<Place> places;
    for (const Ref<Collider>& volume : CurrentScene().FindAll<Collider>()) {
        Node& owner = volume->GetNode();
        // A facility's own volume is where its visitors are served, not a place the player walks to.
        if (!volume->isTrigger || volume->isBody || !volume->IsLive() || !AnswersThePlayer(owner) ||
            owner.Get<Building>())
            continue;
        const Shape shape = volume->WorldShape();
        Place place{owner.name + " of " + owner.Parent()->name, Flat(owner.Position()) + kUp * owner.Position().y};
        if (owner.Get<PlayerRideAttractionTrigger>()) {
            place.at = shape.center - kUp * standing.radius;
            place.reach = shape.radius * kBreath + standing.radius;
        }
        places.push_back(place);
    }
    const auto ridePads = std::ranges::count_if(places, [](const Place& place) { return place.reach.has_value(); });
    ASSERT_GT(ridePads, 0);

    int ways = 0;
    std::vector<std::string> passing;
    for (std::size_t from = 0; from < places.size(); ++from) {
        for (std::size_t to = from + 1; to < places.size(); ++to) {
            const std::vector<Vec3> way = FindNavPath(places[from].at, places[to].at, walkable);
            if (way.empty()) continue;
            ++ways;
            for (std::size_t pad = 0; pad < places.size(); ++pad) {
                if (!places[pad].reach || pad == from || pad == to) continue;
                const Vec2 middle = content::OnPlan(places[pad].at);
                Vec2 start = content::OnPlan(places[from].at);
                bool near = false;
                for (const Vec3& corner : way) {
                    const Vec2 end = content::OnPlan(corner);
                    near = near || DistanceToLeg(middle, std::exchange(start, end), end) < *places[pad].reach;
                }
                if (near) {
                    passing.push_back(places[from].name + " to " + places[to].name + " passes the " + places[pad].name);
                    break;
                }
            }
        }
    }
    EXPECT_GT(ways, 100);
    // Parks whose rides stand close together still send a few ways past a pad; a ride's pad in a corner of its deck
    // had 31 to 50 in four of the parks.
    constexpr std::size_t kAtMost = 30;
    EXPECT_LE(passing.size(), kAtMost) << testing::PrintToString(passing) << " of " << ways << " ways";
}

// A ride's pad takes aboard, for the length of a ride, whoever touches it. A player whose middle is in the volume of
// anything else that answers them, a pile at its foot or behind its tall stack, a counter, a serve pad, a bin, came for
// that, and their body touches no ride's pad.
TEST_P(PadVolumes, APlayerWhoStopsInAnotherVolumeTouchesNoRidesPad) {
    Play(Stage{GetParam()});
    Cheat::StageToMoveBTN(false);
    AwaitStage();
    const Collider& player = *Player::Instance().GetNode().Get<Collider>();
    const Shape standing = player.WorldShape();
    const Vec3 bodyAboveFeet = standing.center - player.GetNode().Position();
    std::vector<Ref<Collider>> volumes;
    for (const Ref<Collider>& collider : CurrentScene().FindAll<Collider>()) {
        // A facility's hub has a volume only where it hands out food or takes goods.
        if (collider->isTrigger && !collider->isBody && collider->IsLive() && AnswersThePlayer(collider->GetNode()))
            volumes.push_back(collider);
    }
    ASSERT_GT(volumes.size(), 20U);
    const auto ridePads = std::ranges::count_if(volumes, [](const Ref<Collider>& volume) {
        return volume->GetNode().Get<PlayerRideAttractionTrigger>() != nullptr;
    });
    ASSERT_GT(ridePads, 2);
    const auto name = [](const Collider& volume) {
        const Node& owner = volume.GetNode();
        const Ref<Node> holder = owner.Parent()->Parent() ? owner.Parent() : nullptr;
        return owner.name + " of " + owner.Parent()->name + (holder ? " under " + holder->Parent()->name : "");
    };
    std::set<std::string> touching;
    for (const int amount : {0, BuildingMoneySpawner::LIMIT_AMOUNT}) {
        for (const Ref<BuildingMoneySpawner>& pile : CurrentScene().FindAll<BuildingMoneySpawner>()) {
            pile->Money = amount;
            pile->Income();
        }
        Run(0.1f);
        for (const Ref<Collider>& came : volumes) {
            const Shape in = came->WorldShape();
            const std::vector<Vec3> feet = FeetAround(in, came->GetNode().Position().y, 0);
            for (const Ref<Collider>& other : volumes) {
                if (other == came || !other->GetNode().Get<PlayerRideAttractionTrigger>()) continue;
                const Shape touched = other->WorldShape();
                int spots = 0;
                Vec3 example;
                for (const Vec3& at : feet) {
                    Shape body = standing;
                    body.center = at + bodyAboveFeet;
                    const Shape middle{.center = body.center, .halfSize = kZero, .radius = 0.01f};
                    if (middle.Overlaps(in) && body.Overlaps(touched)) ++spots, example = at;
                }
                if (spots > 0)
                    touching.insert(fmt::format("{} in the {} touches the {}, e.g. at ({:.1f}, {:.1f})",
                                                amount > 0 ? "by a tall pile, a player" : "a player", name(*came),
                                                name(*other), example.x, example.z));
            }
        }
    }
    EXPECT_THAT(touching, testing::IsEmpty());
}

// A player walks straight to a pile from its facility's pads, from where its riders are let off and from the next pile:
// no bin stands on such a way, where its can turns them aside and its ring holds them, and the pile reads as out of
// reach behind it.
TEST_P(PadVolumes, NoBinStandsOnTheWayToAPileFromItsFacilitysPadsItsExitOrTheNextPile) {
    Play(Stage{GetParam()});
    const Shape standing = Player::Instance().GetNode().Get<Collider>()->WorldShape();
    constexpr float kStep = 0.05f;

    std::vector<std::pair<std::string, Shape>> bins;
    for (const Ref<TrashBox>& bin : CurrentScene().FindAll<TrashBox>(Include::Inactive))
        bins.emplace_back(bin->GetNode().name, bin->GetNode().Get<Collider>()->WorldShape());
    ASSERT_FALSE(bins.empty());

    struct Place {
        std::string name;
        Vec3 at;
        Ref<Node> owner;
    };
    std::vector<Place> places;
    std::vector<Place> piles;
    for (const Ref<Collider>& volume : CurrentScene().FindAll<Collider>(Include::Inactive)) {
        Node& owner = volume->GetNode();
        if (!volume->isTrigger || volume->isBody || !owner.Parent()) continue;
        const std::string of = " of " + owner.Parent()->name;
        if (const Ref<MoneyTrigger> pad = owner.Get<MoneyTrigger>()) {
            if (pad->TriggerType != TriggerType::End)
                places.push_back({pad->_triggerKey, volume->WorldShape().center, owner});
        } else if (owner.Get<PlayerRideAttractionTrigger>() || owner.Get<ServeTrigger>() ||
                   owner.Get<MaintenanceTrigger>()) {
            places.push_back({owner.name + of, volume->WorldShape().center, owner});
        } else if (owner.Get<BuildingMoneySpawner>()) {
            piles.push_back({"pile" + of, volume->WorldShape().center, owner});
        }
    }
    for (const Ref<Building>& hub : CurrentScene().FindAll<Building>(Include::Inactive)) {
        if (const std::optional<Vec3> exit = ExitOf(*hub))
            places.push_back({"exit of " + hub->GetNode().Parent()->name, *exit, hub->GetNode()});
    }

    int ways = 0;
    std::vector<std::string> blocked;
    const auto walk = [&](const Place& from, const Place& pile) {
        ++ways;
        const float apart = glm::distance(Flat(pile.at), Flat(from.at));
        const int steps = std::max(1, static_cast<int>(apart / kStep));
        for (const auto& [bin, ring] : bins) {
            bool crossed = false;
            for (int step = 0; step <= steps && !crossed; ++step) {
                Shape body = standing;
                body.center = glm::mix(from.at, pile.at, static_cast<float>(step) / static_cast<float>(steps));
                body.center.y = ring.center.y;
                crossed = body.Overlaps(ring);
            }
            if (crossed)
                blocked.push_back(fmt::format("{} on the way from the {} to the {}", bin, from.name, pile.name));
        }
    };
    for (const Place& pile : piles) {
        const Node& facility = *pile.owner->Parent();
        for (const Place& from : places) {
            if (from.owner != pile.owner && from.owner->IsUnder(facility)) walk(from, pile);
        }
    }
    // Whoever gathers the money goes from one pile to the next: to each neighbour's, with no other pile inside the
    // circle that the two span.
    for (const Place& one : piles) {
        for (const Place& other : piles) {
            const float apart = glm::distance(Flat(one.at), Flat(other.at));
            const bool passesAnother = std::ranges::any_of(piles, [&](const Place& third) {
                return &third != &one && &third != &other &&
                       std::pow(glm::distance(Flat(one.at), Flat(third.at)), 2.0f) +
                               std::pow(glm::distance(Flat(third.at), Flat(other.at)), 2.0f) <
                           apart * apart;
            });
            if (&one < &other && !passesAnother) walk(one, other);
        }
    }
    EXPECT_GT(ways, 2 * static_cast<int>(piles.size()));
    // What is left, by park: bins that stand on the way from one pile to the next. The list may only grow shorter.
    static const std::array<std::set<std::string>, kStageCount> kLeft{{
        {"Bin2 on the way from the pile of GoodsShop_01 to the pile of GoodsShop_02"},
        {"Bin2 on the way from the pile of Roller01 to the pile of KidsRide04",
         "Bin3 on the way from the pile of Roller04 to the pile of PhotoZone"},
        {},
        {},
        {},
        {"Bin0 on the way from the pile of TicketOffice to the pile of KidsRide02",
         "Bin2 on the way from the pile of Playground01 to the pile of Viking"},
        {"Bin4 on the way from the pile of GoodsShop_01 to the pile of Roller01"},
    }};
    const std::set<std::string>& left = kLeft.at(static_cast<std::size_t>(GetParam()));
    std::vector<std::string> unlisted;
    for (const std::string& each : blocked)
        if (!left.contains(each)) unlisted.push_back(each);
    EXPECT_THAT(unlisted, testing::IsEmpty());
    for (const std::string& each : left)
        EXPECT_TRUE(std::ranges::find(blocked, each) != blocked.end()) << each << ": mended, take it off the list";
}

/// One thing that a facility does for a player who stops in its volume, other than take money for a pad.
struct Answer {
    std::string what;
    Ref<Collider> volume;
    /// For a table, the model it stands in: each level and look of a food court has its own tables.
    Ref<Node> model;
};

/// The volumes of a facility that answer a player who stops in them: its counter or serve pad, its pile, its tables,
/// its ride's pad and its repair pad.
std::vector<Answer> AnswersOf(Node& root) {
    std::vector<Answer> answers;
    for (const Ref<Collider>& volume : root.GetAllInChildren<Collider>(Include::Inactive)) {
        Node& owner = volume->GetNode();
        if (!volume->isTrigger || volume->isBody || owner.Get<MoneyTrigger>()) continue;
        if (owner.Get<SnackShopTable>()) {
            answers.push_back({owner.name, volume, owner.Parent()});
        } else if (AnswersThePlayer(owner)) {
            const std::string what = owner.Get<Building>()                      ? "counter"
                                     : owner.Get<ServeTrigger>()                ? "serve pad"
                                     : owner.Get<BuildingMoneySpawner>()        ? "pile"
                                     : owner.Get<PlayerRideAttractionTrigger>() ? "ride pad"
                                     : owner.Get<MaintenanceTrigger>()          ? "repair pad"
                                                                                : owner.name;
            answers.push_back({what, volume, nullptr});
        }
    }
    return answers;
}

/// One pair of a facility's volumes that a place touches together: with the pile low and grown tall, or only tall.
struct TouchedPair {
    std::string_view what;
    bool onlyTall = false;
};
constexpr TouchedPair kCounterAndPile{"the counter and the pile"};
constexpr TouchedPair kCounterAndServePad{"the counter and the serve pad"};
constexpr TouchedPair kPileAndServePad{"the pile and the serve pad"};
constexpr TouchedPair kTallPileAndServePad{"the pile and the serve pad", true};
constexpr TouchedPair kPileAndRepairPad{"the pile and the repair pad"};
constexpr TouchedPair kTallPileAndRidePad{"the pile and the ride pad", true};
/// A ride whose repair pad stands just in front of its pile, and whose pile grown tall stretches back to its pad.
const std::vector<TouchedPair> kRide{kPileAndRepairPad, kTallPileAndRidePad};
const std::vector<TouchedPair> kRideLow{kPileAndRepairPad};
/// A goods shop whose pile stands by its counter, and grown tall reaches over its serve pad.
const std::vector<TouchedPair> kShop{kCounterAndPile, kTallPileAndServePad};
const std::vector<TouchedPair> kShopServed{kCounterAndPile, kCounterAndServePad, kTallPileAndServePad};
const std::vector<TouchedPair> kShopPileServed{kCounterAndPile, kPileAndServePad};
const std::vector<TouchedPair> kShopBehind{kCounterAndServePad, kPileAndServePad};

/// The names of the pairs each facility's places touch together, as the test below writes them.
std::set<std::string> Touched(std::initializer_list<std::pair<std::string_view, std::vector<TouchedPair>>> facilities) {
    std::set<std::string> names;
    for (const auto& [facility, pairs] : facilities) {
        for (const TouchedPair& pair : pairs) {
            names.insert(fmt::format("{}, tall pile: {}", facility, pair.what));
            if (!pair.onlyTall) names.insert(fmt::format("{}: {}", facility, pair.what));
        }
    }
    return names;
}

/// What is left, by park: the goods shops, whose disc, serve pad and pile all reach out towards the camera over ground
/// too small to keep them a body's width apart across it, and whose pile, low or tall, reaches a touch beyond its tray
/// all round, where a player who comes to it from any side is at it as the eye says; and the rides, whose repair pad
/// stands just in front of the pile, and whose tall pile stretches back to the ride's pad. The list may only grow
/// shorter.
const std::array<std::set<std::string>, kStageCount> kTouchedTogether{{
    Touched({{"GoodsShop_01", kShopPileServed},
             {"GoodsShop_02", kShopPileServed},
             {"KidsDropTower02", kRide},
             {"KidsRide02", kRide},
             {"Rail01", kRide},
             {"Roller02", kRide},
             {"Viking", kRide}}),
    Touched({{"GoodsShop_01", kShopPileServed},
             {"GoodsShop_02", kShopPileServed},
             {"KidsRide02", kRide},
             {"KidsRide04", kRideLow},
             {"Roller01", kRide},
             {"Roller03", kRide},
             {"Roller04", kRide}}),
    Touched({{"GoodsShop_01", kShopServed},
             {"GoodsShop_02", kShopPileServed},
             {"KidsRide02", kRide},
             {"Rail01", kRide},
             {"Rail02", kRideLow},
             {"Roller05", kRide}}),
    Touched({{"GoodsShop_01", kShopServed},
             {"GoodsShop_02", kShopServed},
             {"KidsRide03", kRide},
             {"Roller02", kRideLow},
             {"Roller03", kRide},
             {"Viking", kRide}}),
    Touched({{"GoodsShop_01", kShopServed},
             {"GoodsShop_02", kShopPileServed},
             {"GoodsShop_03", kShopPileServed},
             {"KidsRide02", kRide},
             {"KidsRide03", kRide},
             {"Rail02", kRideLow},
             {"Roller07", kRideLow},
             {"Viking", kRide}}),
    Touched({{"GoodsShop_01", kShopBehind},
             {"GoodsShop_02", kShopBehind},
             {"GoodsShop_03", kShopBehind},
             {"KidsRide02", kRide},
             {"Rail02", kRide},
             {"Roller02", kRide},
             {"Viking", kRide}}),
    Touched({{"GoodsShop_01", kShopPileServed},
             {"GoodsShop_02", kShopBehind},
             {"GoodsShop_03", kShopBehind},
             {"KidsRide02", kRideLow},
             {"KidsRide03", kRide},
             {"Rail01", kRideLow},
             {"Rail02", kRideLow},
             {"Roller06", kRideLow},
             {"Roller07", kRideLow}}),
}};

// Beside a shop, the ticket office or a ride, a player who stops in the volume of one thing that it does for them, the
// counter or serve pad, the pile, a table, the ride's pad or the repair pad, is in no other: from wherever a figure may
// stand, stepped every few centimetres over the ground round it, the body touches at most one of them, with the pile
// low and grown tall behind its stack, in every level and look of a food court. Or a player who stops where the eye
// says one is given the other.
TEST_P(PadVolumes, NoPlaceBesideAFacilityTouchesTwoOfTheThingsItDoesForThePlayer) {
    Play(Stage{GetParam()});
    Cheat::StageToMoveBTN(false);
    AwaitStage();
    Run(1);
    const BodyOnGround figure;
    const Shape& standing = figure.standing;
    const Vec3 bodyAboveFeet = figure.bodyAboveFeet;
    const float reach = figure.reach;
    constexpr float kStep = BodyOnGround::kStep;
    const auto onGround = [&figure](Vec3 at) { return figure.OnGround(at); };

    // The kinds of facility every park has, each looked at in every park.
    const std::array<std::pair<const char*, std::function<bool(const Building&)>>, 4> kinds{{
        {"snack shop", [](const Building& hub) { return hub.Sibling<SnackShop>() != nullptr; }},
        {"goods shop", [](const Building& hub) { return hub.Sibling<GoodsShop>() != nullptr; }},
        {"ticket office", [](const Building& hub) { return hub._facilityKey == FacilityKeys::TicketOffice; }},
        {"ride",
         [](const Building& hub) {
             return std::ranges::any_of(CurrentScene().FindAll<PlayerRideAttractionTrigger>(Include::Inactive),
                                        [&](const auto& pad) { return pad->building == &hub; });
         }},
    }};
    std::map<std::string, int> looked;
    /// By facility and pair, how many places and one of them.
    std::map<std::string, std::string> touching;
    for (const int amount : {0, BuildingMoneySpawner::LIMIT_AMOUNT}) {
        for (const Ref<BuildingMoneySpawner>& pile : CurrentScene().FindAll<BuildingMoneySpawner>()) {
            pile->Money = amount;
            pile->Income();
        }
        Run(0.1f);
        for (const auto& [key, hub] : FacilityManager::Instance()._buildingDic) {
            const auto kind = std::ranges::find_if(kinds, [&](const auto& row) { return row.second(*hub); });
            if (kind == kinds.end()) continue;
            ++looked[kind->first];
            Node& root = *hub->GetNode().Parent();
            const std::vector<Answer> answers = AnswersOf(root);
            std::vector<Shape> shapes;
            Bounds around = answers.front().volume->WorldBounds();
            for (const Answer& answer : answers) {
                shapes.push_back(answer.volume->WorldShape());
                around.Enclose(shapes.back().GetBounds().min);
                around.Enclose(shapes.back().GetBounds().max);
            }
            // By the pair that one place touches: how many places, and one of them.
            std::map<std::string, std::pair<int, Vec3>> pairs;
            const float ground = root.Position().y;
            for (float x = around.min.x - reach; x <= around.max.x + reach; x += kStep) {
                for (float z = around.min.z - reach; z <= around.max.z + reach; z += kStep) {
                    const Vec3 feet{x, ground, z};
                    Shape body = standing;
                    body.center = feet + bodyAboveFeet;
                    std::vector<std::size_t> touched;
                    for (std::size_t i = 0; i < answers.size(); ++i) {
                        if (body.Overlaps(shapes[i])) touched.push_back(i);
                    }
                    if (touched.size() < 2 || !onGround(feet)) continue;
                    for (std::size_t a = 0; a < touched.size(); ++a) {
                        for (std::size_t b = a + 1; b < touched.size(); ++b) {
                            const Answer& one = answers[touched[a]];
                            const Answer& other = answers[touched[b]];
                            // Tables of two looks never stand together, and two of one look are alike: a player
                            // between them serves whichever waits.
                            if (one.model && other.model) continue;
                            // The volumes of one thing are one volume, told as one to whoever is in them.
                            if (&one.volume->GetNode() == &other.volume->GetNode()) continue;
                            const Ref<Node> model = one.model ? one.model : other.model;
                            const std::string in =
                                model ? " in " + model->Parent()->name + "/" + model->name : std::string{};
                            auto& [count, example] = pairs[one.what + " and the " + other.what + in];
                            ++count;
                            example = feet;
                        }
                    }
                }
            }
            for (const auto& [pair, found] : pairs) {
                touching[fmt::format("{}{}: the {}", NameOf(key), amount > 0 ? ", tall pile" : "", pair)] =
                    fmt::format("{} places, e.g. at ({:.2f}, {:.2f})", found.first, found.second.x, found.second.z);
            }
        }
    }
    for (const auto& [kind, is] : kinds) EXPECT_GT(looked[kind], 0) << kind;
    const std::set<std::string>& left = kTouchedTogether.at(static_cast<std::size_t>(GetParam()));
    for (const auto& [pair, places] : touching) {
        if (!left.contains(pair)) ADD_FAILURE() << pair << ": " << places;
    }
    // One that is mended comes off the list, lest another take its place unseen.
    for (const std::string& pair : left)
        EXPECT_TRUE(touching.contains(pair)) << pair << ": mended, take it off the list";
}

// A pickup opens its offer to a player who stops on it, and a player who walks in short drags stops all along the way.
// So no pickup lies on a way between two places that the player goes to: the pads of the park's table, the counters,
// piles, shelves, tables, bins, the storage and the rides' pads. Whoever walks between two places with a third between
// them, inside the circle that the two span, passes by the third; so the ways are the shortest walks between
// neighbours, which longer walks are made of. A thumb holds its heading to a few degrees, half a metre over such a
// walk.
TEST_P(PadVolumes, NoPickupLiesOnTheWayBetweenTwoNeighbouringPlacesThePlayerGoesTo) {
    Play(Stage{GetParam()});
    Cheat::StageToMoveBTN(false);
    AwaitStage();
    const Shape standing = Player::Instance().GetNode().Get<Collider>()->WorldShape();
    const unsigned walkable = Player::Instance().Sibling<NavAgent>()->areaMask;
    constexpr float kSway = 0.5f;

    std::vector<std::pair<std::string, Vec2>> places;
    for (const Ref<Collider>& volume : CurrentScene().FindAll<Collider>(Include::Inactive)) {
        const Node& owner = volume->GetNode();
        if (!volume->isTrigger || volume->isBody) continue;
        const Vec2 at = content::OnPlan(owner.Position());
        if (const Ref<MoneyTrigger> pad = owner.Get<MoneyTrigger>()) {
            if (pad->TriggerType != TriggerType::End) places.emplace_back(pad->_triggerKey, at);
        } else if (volume->IsLive() && ((AnswersThePlayer(owner) && !owner.Get<Building>()) || owner.Get<GoodsShop>() ||
                                        owner.Get<SnackShop>() || owner.Get<SnackShopTable>())) {
            places.emplace_back(owner.name + " of " + owner.Parent()->name, at);
        }
    }
    ASSERT_GT(places.size(), 50U);
    struct Way {
        std::string between;
        std::vector<Vec2> corners;
    };
    std::vector<Way> ways;
    for (std::size_t from = 0; from < places.size(); ++from) {
        for (std::size_t to = from + 1; to < places.size(); ++to) {
            const Vec2 a = places[from].second;
            const Vec2 b = places[to].second;
            const float apart = glm::distance(a, b);
            const bool passesAnother = std::ranges::any_of(places, [&](const auto& place) {
                const Vec2 c = place.second;
                return c != a && c != b &&
                       std::pow(glm::distance(a, c), 2.0f) + std::pow(glm::distance(c, b), 2.0f) < apart * apart;
            });
            if (passesAnother) continue;
            Way way{places[from].first + " to " + places[to].first, {a}};
            for (const Vec3& corner : FindNavPath(content::OnGround(a), content::OnGround(b), walkable))
                way.corners.push_back(content::OnPlan(corner));
            ways.push_back(std::move(way));
        }
    }
    EXPECT_GT(ways.size(), places.size());

    RVCreatePoint& spawner = *TriggerManager::Instance().rvCreatPoint;
    int points = 0;
    std::vector<std::string> onAWay;
    for (const RVCreatePoint::Points* area :
         {&spawner.area0Points, &spawner.area1Points, &spawner.area2Points, &spawner.area3Points}) {
        for (const Ref<Node>& point : *area) {
            ++points;
            RVItem& pickup = spawner.SetRV(RVItemType::Money, 0);
            pickup.GetNode().SetPosition(point->Position());
            Step();
            const Shape volume = pickup.GetNode().Get<Collider>()->WorldShape();
            spawner.ReturnRvItemToPool(pickup);
            // The body and the ball meet at about the same height.
            const float reach = volume.radius + standing.radius + kSway;
            const Vec2 middle = content::OnPlan(volume.center);
            std::vector<std::string> crossing;
            for (const Way& way : ways) {
                for (std::size_t i = 1; i < way.corners.size(); ++i) {
                    if (DistanceToLeg(middle, way.corners[i - 1], way.corners[i]) < reach) {
                        crossing.push_back(way.between);
                        break;
                    }
                }
            }
            if (!crossing.empty())
                onAWay.push_back(fmt::format("({:.1f}, {:.1f}) on {} ways, such as {}", point->Position().x,
                                             point->Position().z, crossing.size(), crossing.front()));
        }
    }
    EXPECT_GE(points, 5);
    EXPECT_THAT(onAWay, testing::IsEmpty())
        << onAWay.size() << " of " << points << " points, " << ways.size() << " ways";
}

INSTANTIATE_TEST_SUITE_P(EveryStage, PadVolumes, testing::Range(0, kStageCount),
                         [](const auto& info) { return NameOf(Stage{info.param}); });

} // namespace
