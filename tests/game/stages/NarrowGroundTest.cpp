// Nowhere in a park is there ground that the player can walk into but not stand in with room to spare: a strip
// between two solid things, or the tip of the angle where two meet. There a player who pushes on is held against a
// side too long to slip round, often out of sight under a roof or behind a ride, with no sign why.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content/kit/Theme.h"
#include "engine/core/EnumNames.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "game/characters/player/Player.h"
#include "game/progression/areas/AreaManager.h"
#include "game/ui/developer/Cheat.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/bot/Bot.h"

using namespace engine;
using namespace VELMODEV;

namespace {

constexpr float kSpacing = 0.05f;
/// Of the ground a player's feet may stand on, which lies the clearance in from every solid thing. The mesh is drawn
/// on a grid of 0.1 m and its outline a little freely, by up to a cell on each side.
constexpr float kRoom = 0.15f;
/// A corner is never quite filled by a round body.
constexpr float kCornerSlack = 0.15f;
/// The mesh's outline is drawn a little freely, which leaves slivers that a foot cannot go into.
constexpr float kSliver = 0.1f;

/// The places, to half a metre, where the ground the player may walk on is too narrow.
std::set<std::pair<float, float>> NarrowPlaces() {
    const unsigned mask = Player::Instance().Sibling<NavAgent>()->areaMask;
    Bounds park;
    bool first = true;
    for (const Ref<NavSurface>& surface : CurrentScene().FindAll<NavSurface>()) {
        if (!surface->IsLive()) continue;
        const Bounds bounds = NavMesh::Patch::Of(*surface).bounds;
        park = first ? bounds : park;
        park.Enclose(bounds.min);
        park.Enclose(bounds.max);
        first = false;
    }
    const int width = static_cast<int>(park.Size().x / kSpacing) + 1;
    const int depth = static_cast<int>(park.Size().z / kSpacing) + 1;
    const auto at = [&](int x, int z) { return park.min + Vec3{x * kSpacing, 0, z * kSpacing}; };
    const auto index = [width](int x, int z) {
        return static_cast<std::size_t>(x) + static_cast<std::size_t>(z) * static_cast<std::size_t>(width);
    };
    std::vector<bool> ground(static_cast<std::size_t>(width * depth));
    for (int z = 0; z < depth; ++z) {
        for (int x = 0; x < width; ++x) {
            const auto spot = NearestNavPoint(at(x, z), kSpacing, mask);
            ground[index(x, z)] = spot && glm::distance(Flat(*spot), Flat(at(x, z))) < 1e-3f;
        }
    }
    const auto within = [&](int x, int z, float radius, const auto& visit) {
        const int reach = static_cast<int>(radius / kSpacing);
        for (int dz = -reach; dz <= reach; ++dz) {
            for (int dx = -reach; dx <= reach; ++dx) {
                if (dx * dx + dz * dz > reach * reach) continue;
                const int cx = x + dx;
                const int cz = z + dz;
                if (!visit(cx >= 0 && cz >= 0 && cx < width && cz < depth ? std::optional(index(cx, cz))
                                                                          : std::nullopt))
                    return false;
            }
        }
        return true;
    };
    // Where a round body of the room's size fits, and then all the ground such bodies cover.
    std::vector<bool> fits(ground.size());
    std::vector<bool> covered(ground.size());
    for (int z = 0; z < depth; ++z) {
        for (int x = 0; x < width; ++x) {
            fits[index(x, z)] =
                ground[index(x, z)] && within(x, z, kRoom, [&](auto cell) { return cell && ground[*cell]; });
        }
    }
    for (int z = 0; z < depth; ++z) {
        for (int x = 0; x < width; ++x) {
            covered[index(x, z)] = !within(x, z, kRoom, [&](auto cell) { return !(cell && fits[*cell]); });
        }
    }
    std::set<std::pair<float, float>> narrow;
    for (int z = 0; z < depth; ++z) {
        for (int x = 0; x < width; ++x) {
            if (!ground[index(x, z)] || covered[index(x, z)]) continue;
            if (!within(x, z, kCornerSlack, [&](auto cell) { return !(cell && covered[*cell]); })) continue;
            if (!within(x, z, kSliver, [&](auto cell) { return cell && ground[*cell]; })) continue;
            const Vec3 place = at(x, z);
            narrow.emplace(std::round(place.x * 2) / 2, std::round(place.z * 2) / 2);
        }
    }
    return narrow;
}

std::vector<std::string> Described(const std::set<std::pair<float, float>>& places) {
    std::vector<std::string> described;
    described.reserve(places.size());
    for (const auto& [x, z] : places) described.push_back(fmt::format("({:.1f}, {:.1f})", x, z));
    return described;
}

class NarrowGround : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(NarrowGround, NoGroundIsTooNarrowToStandInAtTheStartAsTheParkGrowsOrOnceAllIsBuilt) {
    framesPerSecond = 30;
    Play(Stage{GetParam()});
    Run(2);
    EXPECT_THAT(Described(NarrowPlaces()), testing::IsEmpty()) << "at the start";
    // Each area opened brings its fences down and the facilities beyond it up.
    playtest::Bot bot(options.seed, GetParam() + 1);
    for (int area = 1; area <= 2; ++area) {
        ASSERT_TRUE(RunUntil(
            [&] {
                bot.Act(1 / framesPerSecond);
                return AreaManager::Instance().lastArea >= area;
            },
            1200));
        Run(1);
        EXPECT_THAT(Described(NarrowPlaces()), testing::IsEmpty()) << "once area " << area << " is open";
    }
    Cheat::StageToMoveBTN(false);
    AwaitStage();
    Run(2);
    EXPECT_THAT(Described(NarrowPlaces()), testing::IsEmpty()) << "once all is built";
}

INSTANTIATE_TEST_SUITE_P(EveryStage, NarrowGround, testing::Range(0, content::kStageCount),
                         [](const auto& info) { return NameOf(Stage{info.param}); });

} // namespace
