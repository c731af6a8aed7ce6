// A player steered past something solid of Blossom Meadow that it only brushes, a tower, a desk, a table, a bin, a
// hedge, a ride's deck or a shop's counter, slides along it and keeps going, from every side and at every heading.
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavVolume.h"
#include "engine/physics/Collider.h"
#include "game/characters/player/Player.h"
#include "game/characters/visitors/VisitorSpawner.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "tests/support/GameTest.h"

using namespace engine;
using namespace VELMODEV;

namespace {

/// Things that reach no further than this from their middle; the walls of a room are left out.
constexpr float kWidest = 5.0f;
/// The walk runs this far to either side of the thing's middle.
constexpr float kReach = 3;
/// Of the straight walk, what a walk that slides along what it brushes keeps at the least, where the way round is
/// at most a tenth longer than the straight line.
constexpr float kKept = 0.65f;

float LengthOf(const std::vector<Vec3>& corners) {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

bool InARoom(Node& node) {
    for (Ref<Node> up = node; up; up = up->Parent())
        if (up->name == "StaffRoom") return true;
    return false;
}

using Glancing = GameTest;

TEST_F(Glancing, APlayerWhoBrushesSomethingSolidOfTheFinishedParkSlidesAlongItAndKeepsGoing) {
    PlayTheFinishedMeadowSteeredByHand();
    // With nobody else about and nothing to answer.
    Player::Instance().GetNode().Get<Collider>()->SetEnabled(false);
    for (const Ref<VisitorSpawner>& spawner : CurrentScene().FindAll<VisitorSpawner>()) spawner->SetEnabled(false);
    for (const Ref<VisitorUnit>& visitor : CurrentScene().FindAll<VisitorUnit>()) visitor->GetNode().SetActive(false);
    NavAgent& player = PlayerAgent();
    const unsigned mask = player.areaMask;
    const float seconds = 2 * kReach / player.speed;

    int tried = 0;
    std::vector<std::string> slowed;
    for (const Ref<NavObstacle>& obstacle : CurrentScene().FindAll<NavObstacle>()) {
        if (!obstacle->IsLive() || InARoom(obstacle->GetNode())) continue;
        std::vector<Vec3> corners;
        Vec3 middle = kZero;
        for (const Vec2 corner : obstacle->footprint.corners) {
            corners.push_back(Flat(obstacle->GetNode().ToWorld({corner.x, 0, corner.y})));
            middle += corners.back() / static_cast<float>(obstacle->footprint.corners.size());
        }
        const bool small = std::ranges::all_of(corners, [&](Vec3 c) { return glm::distance(c, middle) <= kWidest; });
        if (!small) continue;
        for (int heading = 0; heading < 16; ++heading) {
            const Vec3 push = Euler(0, static_cast<float>(heading) * 22.5f, 0) * Vec3{0, 0, 1};
            for (const float side : {1.0f, -1.0f}) {
                const Vec3 aside = glm::cross(kUp, push) * side;
                float extent = 0;
                for (const Vec3 corner : corners) extent = std::max(extent, glm::dot(corner - middle, aside));
                // Brushing it by a little, by a hand's breadth, by a body's half.
                for (const float brush : {0.05f, 0.15f, 0.3f}) {
                    const float offset = extent + kNavClearance - brush;
                    const Vec3 start = middle - push * kReach + aside * offset;
                    const Vec3 goal = middle + push * kReach + aside * offset;
                    if (!NearestNavPoint(start, 0.01f, mask) || !NearestNavPoint(goal, 0.01f, mask)) continue;
                    // Only where nothing else stands in the way: the way round it is short.
                    const std::vector<Vec3> way = FindNavPath(start, goal, mask);
                    if (way.empty() || glm::distance(Flat(way.back()), Flat(goal)) > 0.02f ||
                        LengthOf(way) > 2 * kReach * 1.1f)
                        continue;
                    player.Warp(start);
                    Step();
                    // By the game's time, which a show may hold still for a while.
                    float walked = 0;
                    for (int frame = 0; walked < seconds && frame < 20 * framesPerSecond; ++frame) {
                        player.SetDestination(player.GetNode().Position() +
                                              push * player.speed * 3.0f / framesPerSecond);
                        Step();
                        walked += DeltaTime();
                    }
                    ++tried;
                    const Vec3 end = player.GetNode().Position();
                    const float kept = glm::dot(end - start, push) / (2 * kReach);
                    if (kept < kKept)
                        slowed.push_back(
                            fmt::format("({:.2f}, {:.2f}) towards {} degrees, {:.2f} m into its side: "
                                        "kept {:.2f}, ended at ({:.2f}, {:.2f})",
                                        middle.x, middle.z, heading * 22.5f, brush, kept, end.x, end.z));
                }
            }
        }
    }
    EXPECT_GT(tried, 1000);
    EXPECT_THAT(slowed, testing::IsEmpty());
}

} // namespace
