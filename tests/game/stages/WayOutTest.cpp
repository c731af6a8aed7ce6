// A facility keeps walkers out from between its built parts: a stall's aisle behind its counter, the inside of a stage
// or of a fenced ride. A player led into such a gap is hidden by the facility, which fades over it, and must find the
// one narrow way it came.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content/kit/Theme.h"
#include "engine/core/EnumNames.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavVolume.h"
#include "engine/physics/Collider.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerRideAttractionTrigger.h"
#include "game/characters/workers/WorkerStaff.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/Facility.h"
#include "game/facilities/hub/ServeTrigger.h"
#include "game/facilities/hub/StaffController.h"
#include "game/facilities/shops/GoodsStorageTrigger.h"
#include "game/facilities/upkeep/MaintenanceTrigger.h"
#include "game/progression/pads/MoneyTrigger.h"
#include "game/ui/developer/Cheat.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/bot/Thumb.h"

using namespace engine;
using namespace VELMODEV;

namespace {

/// The outline round everything a facility keeps walkers out of.
struct Solid {
    std::string name;
    std::vector<Vec2> hull;
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};
};

float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

std::vector<Vec2> HullOf(std::vector<Vec2> points) {
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (points.size() < 3) return {};
    std::vector<Vec2> hull(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    for (std::size_t i = points.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
        hull[k++] = points[i - 1];
    }
    hull.resize(k - 1);
    return hull;
}

/// How far a point lies inside a convex outline, counter-clockwise; negative outside.
float Depth(const std::vector<Vec2>& hull, Vec2 point) {
    float depth = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const Vec2 a = hull[i], b = hull[(i + 1) % hull.size()];
        depth = std::min(depth, Cross(a, b, point) / std::max(glm::distance(a, b), 1e-6f));
    }
    return depth;
}

Solid SolidOf(const Facility& facility) {
    Solid solid{.name = NameOf(facility._FacilityKey)};
    std::vector<Vec2> plan;
    for (const Ref<NavObstacle>& obstacle : facility.GetNode().GetAllInChildren<NavObstacle>()) {
        const Node& node = obstacle->GetNode();
        const Quat yaw = LookRotation(Flat(node.Forward()));
        for (const Vec2 corner : obstacle->footprint.corners) {
            const Vec3 at = Flat(node.Position()) + yaw * Vec3{corner.x, 0, corner.y};
            plan.emplace_back(at.x, at.z);
            solid.low = glm::min(solid.low, plan.back());
            solid.high = glm::max(solid.high, plan.back());
        }
    }
    solid.hull = HullOf(std::move(plan));
    return solid;
}

/// A walker's feet may come up to the edge of what is drawn, and its body hides the rest.
constexpr float kDeepest = 0.3f;

bool Inside(const Solid& solid, Vec3 feet) {
    return !solid.hull.empty() && Depth(solid.hull, {feet.x, feet.z}) > kDeepest;
}

/// The volumes that do something for a player who stands in them, other than a facility's own.
std::vector<Shape> PlacesOfBusiness() {
    std::vector<Shape> shapes;
    for (const Ref<Collider>& volume : CurrentScene().FindAll<Collider>()) {
        const Node& owner = volume->GetNode();
        if (!volume->isTrigger || volume->isBody || !volume->IsLive()) continue;
        if (owner.Get<MoneyTrigger>() || owner.Get<ServeTrigger>() || owner.Get<MaintenanceTrigger>() ||
            owner.Get<PlayerRideAttractionTrigger>() || owner.Get<GoodsStorageTrigger>())
            shapes.push_back(volume->WorldShape());
    }
    return shapes;
}

class WayOut : public GameTest, public testing::WithParamInterface<int> {
protected:
    static Vec3 Feet() { return Player::Instance().GetNode().Position(); }

    playtest::Thumb thumb;
};

// Every spot within a facility's outline that a path leads to is such a gap, unless a pad there answers the player.
TEST_P(WayOut, NoWayLeadsBetweenTheBuiltPartsOfAFacilityAndWhoeverIsSetThereWalksOut) {
    Play(Stage{GetParam()});
    Cheat::StageToMoveBTN(false);
    AwaitStage();
    // Until the staff are at their posts.
    Run(2);
    ASSERT_TRUE(RunUntil(CanSteer));
    NavAgent& agent = *Player::Instance().Sibling<NavAgent>();
    const Vec3 path = Feet();
    const Shape standing = Player::Instance().GetNode().Get<Collider>()->WorldShape();
    const Vec3 bodyAboveFeet = standing.center - Feet();
    const std::vector<Shape> business = PlacesOfBusiness();
    const auto onBusiness = [&](Vec3 feet) {
        Shape body = standing;
        body.center = feet + bodyAboveFeet;
        return std::ranges::any_of(business, [&](const Shape& shape) { return body.Overlaps(shape); });
    };

    constexpr float kGrid = 0.2f;
    constexpr float kSeconds = 4;
    std::vector<std::string> faults;
    int facilities = 0;
    for (const Ref<Facility>& facility : CurrentScene().FindAll<Facility>()) {
        using enum FacilityKeys;
        // A gate is walked through, and the player serves at the tables of a food court.
        const FacilityKeys key = facility->_FacilityKey;
        if (!facility->_building) continue;
        // What keeps the player out keeps no staff from its post.
        if (const Ref<StaffController> post = facility->_building->_staffController) {
            const Vec3 at = facility->_building->GetNode().Position() + post->_staffPos;
            for (const Ref<WorkerStaff>& staff : facility->GetNode().GetAllInChildren<WorkerStaff>()) {
                EXPECT_LT(glm::distance(Flat(staff->GetNode().Position()), Flat(at)), 0.05f)
                    << NameOf(key) << "'s staff stands away from its post";
            }
        }
        if (key == TicketOffice || key == SnackShop || key == MainPlace) continue;
        const Solid solid = SolidOf(*facility);
        if (solid.hull.empty()) continue;
        ++facilities;
        std::optional<std::vector<Vec3>> trap;
        for (float x = solid.low.x; x < solid.high.x && !trap; x += kGrid) {
            for (float z = solid.low.y; z < solid.high.y && !trap; z += kGrid) {
                const Vec3 spot{x, 0, z};
                if (!Inside(solid, spot) || onBusiness(spot)) continue;
                const auto ground = NearestNavPoint(spot, kGrid, agent.areaMask);
                if (!ground || glm::distance(Flat(*ground), spot) > 0.05f) continue;
                std::vector<Vec3> way = FindNavPath(path, spot, agent.areaMask);
                if (!way.empty() && glm::distance(Flat(way.back()), spot) < 0.05f) trap = std::move(way);
            }
        }
        if (!trap) continue;

        // Back along the way in, one straight push after another, as a thumb would.
        agent.Warp(trap->back());
        Run(0.05f);
        std::vector<Vec3> out(trap->rbegin() + 1, trap->rend());
        float time = 0;
        for (const Vec3& corner : out) {
            for (; time < kSeconds && CanSteer() && glm::distance(Flat(Feet()), Flat(corner)) > 0.15f;
                 time += 1.0f / 60) {
                thumb.Steer(Normalized(Flat(corner - Feet())));
                Step();
            }
            if (!Inside(solid, Feet())) break;
        }
        thumb.Lift();
        Step();
        faults.push_back(fmt::format("{}: the path leads in to ({:.2f}, {:.2f}){}", solid.name, trap->back().x,
                                     trap->back().z, Inside(solid, Feet()) ? ", and the player is held there" : ""));
    }
    EXPECT_GT(facilities, 5);
    EXPECT_THAT(faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryStage, WayOut, testing::Range(0, content::kStageCount),
                         [](const auto& info) { return NameOf(Stage{info.param}); });

} // namespace
