// A player who carries food for a diner and walks up to the diner's table of a finished park, steered straight at it
// from any side as the joystick steers, aimed at its middle or to either side of it, and who stops where the body
// first meets the table or one of its chairs, or a hand's breadth short of it, has the food taken onto the table there.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content/characters/Cast.h"
#include "content/kit/Theme.h"
#include "engine/core/EnumNames.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/camera/CameraMovement.h"
#include "game/characters/carrying/Trashes.h"
#include "game/characters/player/Player.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/core/pool/ObjectPool.h"
#include "game/facilities/hub/BuildingMoneySpawner.h"
#include "game/facilities/shops/SnackShop.h"
#include "game/facilities/shops/SnackShopTable.h"
#include "game/facilities/upkeep/TrashBox.h"
#include "game/progression/pads/MoneyTrigger.h"
#include "tests/support/FinishedParkAlone.h"
#include "tests/support/GameTest.h"

using namespace engine;
using namespace VELMODEV;
using content::kStageCount;

namespace {

/// The walk starts this far out from where it first meets the table's set.
constexpr float kRunUp = 2.0f;
/// How far beside the table's middle a walk is aimed: at the middle, and at the table's edge either side of it.
constexpr float kAimedAside[] = {0, 0.4f, -0.4f};
/// Where the player stops: as the body meets the set, and a hand's breadth short of it, where from the camera the body
/// is drawn over the table or a chair and so looks to be at it.
constexpr float kStopsShort[] = {0, 0.12f};
/// From behind, the camera draws a player's legs over the heads of the diners on the chairs, and their feet behind the
/// chairs, a step further off too: one who stops there stands at the table as the eye tells.
constexpr float kStopsBehindDiners = 0.3f;
/// A walk comes from behind the table, away from the camera, when it heads this near the camera's way.
constexpr float kFromBehind = 0.5f;
/// A bin's ring, which takes food too: no walk here passes one.
constexpr float kBinRing = 0.8f;

/// A money pile this near a table, the pad where the shop opens, or another table, answers a player on its side of the
/// table, who is not at the table too.
constexpr float kPileNear = 3.5f;
constexpr float kPadNear = 2.0f;
constexpr float kTableNear = 3.0f;

/// Whether a walk comes at the table from the side of a money pile, of the shop's pad or of another table close by.
bool FacesAnotherVolume(const SnackShopTable& table, Vec3 push) {
    const Vec3 middle = Flat(table.GetNode().Position());
    const auto faces = [&](const Node& other, float near) {
        const Vec3 off = Flat(other.Position()) - middle;
        return glm::length(off) < near && glm::dot(Normalized(off), -push) > 0.5f;
    };
    for (const Ref<BuildingMoneySpawner>& pile : CurrentScene().FindAll<BuildingMoneySpawner>())
        if (faces(pile->GetNode(), kPileNear)) return true;
    for (const Ref<MoneyTrigger>& pad : CurrentScene().FindAll<MoneyTrigger>(Include::Inactive))
        if (faces(pad->GetNode(), kPadNear)) return true;
    for (const Ref<SnackShopTable>& other : table.GetNode().Parent()->GetAllInChildren<SnackShopTable>())
        if (&other->GetNode() != &table.GetNode() && faces(other->GetNode(), kTableNear)) return true;
    return false;
}

class TableReach : public FinishedParkAlone {};

// Every table of the shop's last level, with a diner on its first chair who waits for food, is walked up to from 16
// headings; the player stops as the body first meets the set, or a hand's breadth short of it, or from behind where
// the diners are drawn over them, and the food goes onto the table.
TEST_P(TableReach, APlayerWhoStopsAsTheyMeetADinersTableFromAnySideHasTheFoodTakenOntoIt) {
    const Ref<VisitorUnit> diner = PlayFinished();
    ASSERT_TRUE(diner);
    const std::vector<Ref<SnackShop>> shops = CurrentScene().FindAll<SnackShop>();
    if (shops.empty()) GTEST_SKIP() << "no snack shop";
    Player& player = Player::Instance();
    NavAgent& agent = *player.Sibling<NavAgent>();
    const unsigned mask = agent.areaMask;
    const float body = player.GetNode().Get<Collider>()->WorldShape().radius;
    const std::vector<Ref<TrashBox>> bins = CurrentScene().FindAll<TrashBox>();
    const Vec3 towardsCamera = Normalized(Flat(Euler(0, CameraMovement::kYaw, 0) * -kForward));

    std::vector<std::vector<Vec3>> sets;
    for (const Ref<SnackShopTable>& table : shops.front()->tableList) sets.push_back(DrawnUnder(table->GetNode()));
    ASSERT_EQ(sets.size(), 4U);

    int tried = 0;
    std::vector<std::string> missed;
    for (std::size_t number = 0; number < sets.size(); ++number) {
        SnackShopTable& table = *shops.front()->tableList.at(number);
        const Vec3 middle = Flat(table.GetNode().Position());
        for (int heading = 0; heading < 16; ++heading) {
            for (const float aside : kAimedAside) {
                const Vec3 push = Euler(0, static_cast<float>(heading) * 22.5f, 0) * Vec3{0, 0, 1};
                std::vector<float> stops(std::begin(kStopsShort), std::end(kStopsShort));
                // But for a side that faces the shop's money pile or a pad close by, which answers there.
                if (glm::dot(push, towardsCamera) > kFromBehind && !FacesAnotherVolume(table, push))
                    stops.push_back(kStopsBehindDiners);
                for (const float shortOfIt : stops) {
                    const Vec3 across = glm::cross(kUp, push) * aside;
                    const Vec3 far = middle - push * 4.0f + across;
                    const std::optional<float> meets = FirstMeets(sets[number], far, push, body);
                    if (!meets) continue;
                    const Vec3 touch = far + push * *meets;
                    const Vec3 start = touch - push * kRunUp;
                    // Only where there is ground to start on, and nothing else on the way: another table's set, a bin,
                    // a corner round a kerb or a fence.
                    if (!NearestNavPoint(start, 0.01f, mask) || !NearestNavPoint(touch, 0.01f, mask)) continue;
                    bool clear = true;
                    for (std::size_t other = 0; other < sets.size(); ++other)
                        if (other != number &&
                            FirstMeets(sets[other], start, push, body).value_or(kRunUp + 1) < kRunUp + 0.3f)
                            clear = false;
                    for (const Ref<TrashBox>& bin : bins) {
                        const Vec3 off = Flat(bin->GetNode().Position()) - start;
                        const float along = std::clamp(glm::dot(off, push), 0.0f, kRunUp);
                        if (glm::distance(off, push * along) < kBinRing + body) clear = false;
                    }
                    if (!clear) continue;
                    const std::vector<Vec3> way = FindNavPath(start, touch, mask);
                    if (way.empty() || way.size() > 2 || glm::distance(Flat(way.back()), touch) > 0.02f) continue;

                    agent.Warp(start);
                    Step();
                    while (player.GetObjectCount() > 0) {
                        Ref<Node> item;
                        if (!player.GetObject(player.GetTransportableObjectType(), item)) break;
                        ObjectPool::Instance().ReturnObjectToPool(*item);
                    }
                    Node& food = ObjectPool::Instance().GetObjectFromPool("Trash");
                    food.SetActive(true);
                    Trashes& carried = food.Get<Trashes>();
                    shops.front()->InitFood(carried);
                    ASSERT_TRUE(player.PickUpObject(TrashType::Food, food));
                    table._visitors = {diner};
                    Step();

                    // Steered straight on until the body meets what is drawn, or comes within a hand's breadth of it,
                    // and let go there.
                    bool met = false;
                    for (int frame = 0; frame < 4 * framesPerSecond && !met; ++frame) {
                        agent.SetDestination(agent.GetNode().Position() + push * agent.speed * 3.0f / framesPerSecond);
                        Step();
                        met = Nearest(sets[number], Flat(agent.GetNode().Position())) <= body + shortOfIt;
                    }
                    agent.ResetPath();
                    const Vec3 stopped = Flat(agent.GetNode().Position());
                    Run(kAnswer);
                    ++tried;
                    if (!met || table._foods.empty())
                        missed.push_back(
                            fmt::format("{} of {} from {} degrees, {:.1f} m aside, stopping {:.2f} m short: {}, "
                                        "stopped {:.2f} m from "
                                        "what is drawn at ({:.2f}, {:.2f}), {} on the table",
                                        table.GetNode().name, NameOf(Stage{GetParam()}), heading * 22.5f, aside,
                                        shortOfIt, met ? "reached it" : "never reached it",
                                        Nearest(sets[number], stopped), stopped.x, stopped.z, table._foods.size()));
                    // The table cleared for the next walk, once what flies onto it has landed.
                    agent.Warp(start);
                    Run(0.5f);
                    for (const Ref<Node>& placed : table._foods) ObjectPool::Instance().ReturnObjectToPool(*placed);
                    table._foods.clear();
                    table._visitors.clear();
                    shops.front()->serveList.clear();
                }
            }
        }
    }
    EXPECT_GT(tried, 80);
    EXPECT_THAT(missed, testing::IsEmpty()) << "of " << tried << " walks";
}

INSTANTIATE_TEST_SUITE_P(EveryStage, TableReach, testing::Range(0, kStageCount),
                         [](const auto& info) { return NameOf(Stage{info.param}); });

} // namespace
