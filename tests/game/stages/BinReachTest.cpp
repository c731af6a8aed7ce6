// A player who walks up to a bin of a finished park with litter in hand, steered straight at it from any side as the
// joystick steers, aimed at the can or at the ring beside it, empties their hands there as soon as they reach its
// ring, however many they carry.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content/kit/Theme.h"
#include "engine/core/Clock.h"
#include "engine/core/EnumNames.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavVolume.h"
#include "game/characters/carrying/Trashes.h"
#include "game/characters/player/Player.h"
#include "game/core/pool/ObjectPool.h"
#include "game/facilities/upkeep/TrashBox.h"
#include "tests/support/FinishedParkAlone.h"
#include "tests/support/GameTest.h"

using namespace engine;
using namespace VELMODEV;
using content::kStageCount;

namespace {

/// The walk starts this far from the bin's middle, out of its volume on every side.
constexpr float kStart = 3.5f;
/// The ring drawn round the can: a player whose middle is over its edge stands on it.
constexpr float kRing = 0.8f;
/// Three flights of a tenth of a second and a frame each, with room to spare.
constexpr float kEmptied = 1.4f;
/// A full stack, which takes longer to empty than a walk past the can.
constexpr int kItems = 8;
/// How far beside the can's middle a walk is aimed: at the middle, and at the ring either side of the can.
constexpr float kAimedAside[] = {0, 0.55f, -0.55f};

void Drop(TrashType kind, Vec3 place) {
    Node& node = ObjectPool::Instance().GetObjectFromPool("Trash");
    node.SetPosition(place).SetActive(true);
    Trashes& item = node.Get<Trashes>();
    item._trashType = kind;
    item.ResetTrash({}, {}, {});
    item.Init();
}

class BinReach : public FinishedParkAlone {};

// Pushed straight at a bin's can with litter in hand, the player stays against it on its ring until a full stack is
// in, rather than slipping round it as round a post and off the ring.
TEST_P(BinReach, APlayerWalkingUpToABinFromAnySideEmptiesTheirHandsOnItsRing) {
    PlayFinished();
    Player& player = Player::Instance();
    NavAgent& agent = *player.Sibling<NavAgent>();
    const unsigned mask = agent.areaMask;

    int tried = 0;
    std::vector<std::string> late;
    const std::vector<Ref<TrashBox>> bins = CurrentScene().FindAll<TrashBox>();
    for (const Ref<TrashBox>& bin : bins) {
        const Vec3 middle = Flat(bin->GetNode().Position());
        for (int heading = 0; heading < 16; ++heading) {
            // At the can's middle, and at the ring beside the can, as one aims at what is drawn.
            for (const float aside : kAimedAside) {
                const Vec3 push = Euler(0, static_cast<float>(heading) * 22.5f, 0) * Vec3{0, 0, 1};
                const Vec3 across = glm::cross(kUp, push) * aside;
                const float ringAhead = std::sqrt(kRing * kRing - aside * aside);
                const Vec3 start = middle - push * kStart + across;
                const float reached = (kStart - ringAhead) / agent.speed;
                // Only where there is ground to start on and nothing else stands between it and the ring: the way
                // there is straight, without a corner round a table or a kerb.
                const Vec3 ring = middle - push * ringAhead + across;
                if (!NearestNavPoint(start, 0.01f, mask) || !NearestNavPoint(ring, 0.01f, mask)) continue;
                if (std::ranges::any_of(bins, [&](const Ref<TrashBox>& other) {
                        return other != bin && glm::distance(Flat(other->GetNode().Position()), start) < kStart;
                    }))
                    continue;
                const std::vector<Vec3> way = FindNavPath(start, ring, mask);
                if (way.empty() || way.size() > 2 || glm::distance(Flat(way.back()), ring) > 0.02f) continue;
                agent.Warp(start);
                Step();
                while (player.GetObjectCount() > 0) {
                    Ref<Node> item;
                    if (!player.GetObject(player.GetTransportableObjectType(), item)) break;
                    ObjectPool::Instance().ReturnObjectToPool(*item);
                }
                for (int i = 0; i < kItems; ++i) Drop(TrashType::Cup, Flat(agent.GetNode().Position()));
                Run(0.3f);
                // Not where something else takes the stack off them as it is handed over.
                if (player.GetObjectCount() != kItems) continue;

                float walked = 0;
                float first = -1;
                // Until the hands are empty, after which the bin lets them go on.
                for (int frame = 0; walked < reached + kAnswer + kEmptied && player.GetObjectCount() > 0 &&
                                    frame < 20 * framesPerSecond;
                     ++frame) {
                    agent.SetDestination(agent.GetNode().Position() + push * agent.speed * 3.0f / framesPerSecond);
                    Step();
                    walked += DeltaTime();
                    if (first < 0 && player.GetObjectCount() < kItems) first = walked;
                }
                ++tried;
                const Vec3 end = Flat(agent.GetNode().Position());
                const std::string where = fmt::format("{} of {} from {} degrees, {:.1f} m aside", bin->GetNode().name,
                                                      NameOf(Stage{GetParam()}), heading * 22.5f, aside);
                if (first < 0 || first > reached + kAnswer || player.GetObjectCount() > 0)
                    late.push_back(
                        fmt::format("{} at ({:.2f}, {:.2f}): first item after {:.2f} s "
                                    "(the ring is reached after {:.2f}), {} left, ended {:.2f} m from it",
                                    where, middle.x, middle.z, first, reached, player.GetObjectCount(),
                                    glm::distance(end, middle)));
            }
        }
    }
    EXPECT_GT(tried, 30);
    EXPECT_THAT(late, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryStage, BinReach, testing::Range(0, kStageCount),
                         [](const auto& info) { return NameOf(Stage{info.param}); });

} // namespace
