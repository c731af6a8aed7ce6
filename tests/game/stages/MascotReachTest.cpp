// A waiting mascot's timer counts on the walk round whatever stands between the player and the mascot: rides, fences,
// buildings and water, on the ground that the player's own steps keep to.
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content/kit/Theme.h"
#include "engine/navigation/NavVolume.h"
#include "engine/physics/Collider.h"
#include "game/characters/visitors/VisitorSpawner.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/core/tables/GameInfo.h"
#include "game/progression/boost/UIBuff.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/progression/rewards/RVCreatePoint.h"
#include "game/progression/rewards/RVItem.h"
#include "game/progression/tutorial/Wayfinding.h"
#include "game/ui/developer/Cheat.h"
#include "game/ui/hud/UIIndicator.h"
#include "tests/support/WalkingTest.h"

using namespace engine;
using namespace VELMODEV;

namespace {

/// What the timer allows for: a look at the mascot, then the walk at this share of the player's speed.
constexpr float kLookSeconds = 3;
constexpr float kWalkedOfTheWay = 0.75f;
/// The podium's reach: a player this near its middle is on it.
constexpr float kOnIt = 0.6f;

class MascotReach : public WalkingTest, public testing::WithParamInterface<int> {
protected:
    static Ref<UIBuff> MascotTimer() {
        for (const Ref<Node>& widget : UIIndicator::Instance().buffUITrf->Children()) {
            const Ref<UIBuff> timer = widget->Get<UIBuff>();
            if (widget->IsActive() && timer && timer->data && timer->data->rvType == RVItemType::Mascot) return timer;
        }
        return nullptr;
    }
    static float WalkBetween(Vec3 from, Vec3 to) {
        const std::vector<Vec3> way = FindNavPath(from, to, Player::Instance().Sibling<NavAgent>()->areaMask);
        float length = 0;
        Vec3 at = Flat(from);
        for (const Vec3 corner : way) {
            length += glm::distance(Flat(corner), at);
            at = Flat(corner);
        }
        return length + glm::distance(at, Flat(to));
    }
    /// Whether the mascot's timer is drawn, with the mascot moved to `to` while the player stands at `from` and
    /// `seconds` left on it.
    bool TimerShown(Vec3 from, Vec3 to, float seconds) {
        RVCreatePoint& spawner = *TriggerManager::Instance().rvCreatPoint;
        EXPECT_THAT(spawner.moneyRVs, testing::IsEmpty()) << "a pickup of the park's own is out";
        GameInfo::RvItemSetting().at(NameOf(static_cast<DollState>(Record().SelectedStage))).Duration =
            static_cast<int>(seconds);
        Player::Instance().Sibling<NavAgent>()->Warp(from);
        Step();
        RVItem& pickup = spawner.SetRV(RVItemType::Mascot, 0);
        pickup.GetNode().SetPosition(to);
        Run(0.5f);
        const Ref<UIBuff> timer = MascotTimer();
        const bool shown = timer && timer->GetNode().LocalScale().x > 0;
        spawner.ReturnRvItemToPool(pickup);
        Step();
        return shown;
    }
};

TEST_P(MascotReach, AMascotBehindSomethingSolidIsCountedDownOnlyWhileTheWalkRoundItFitsItsTime) {
    Play(Stage{GetParam()});
    Cheat::StageToMoveBTN(false);
    AwaitStage();
    Run(2);
    ASSERT_TRUE(RunUntil(CanSteer));
    // Nothing on the way answers, and nobody stands in it.
    Player::Instance().GetNode().Get<Collider>()->SetEnabled(false);
    for (const Ref<VisitorSpawner>& spawner : CurrentScene().FindAll<VisitorSpawner>()) spawner->SetEnabled(false);
    for (const Ref<VisitorUnit>& visitor : CurrentScene().FindAll<VisitorUnit>()) visitor->GetNode().SetActive(false);

    // Of the park's pickup points, the two between which the walk goes furthest round.
    RVCreatePoint& spawner = *TriggerManager::Instance().rvCreatPoint;
    Vec3 from{0}, to{0};
    float detour = 0;
    for (const Ref<Node>& a : spawner.rvItemPoints) {
        for (const Ref<Node>& b : spawner.rvItemPoints) {
            const float straight = glm::distance(Flat(a->Position()), Flat(b->Position()));
            const float walk = WalkBetween(a->Position(), b->Position());
            if (straight >= 3 && walk - straight > detour) {
                detour = walk - straight;
                from = a->Position();
                to = b->Position();
            }
        }
    }
    ASSERT_GT(detour, 3) << "no pickup point lies behind anything from another";
    Player::Instance().Sibling<NavAgent>()->Warp(from);
    Step();
    const float walk = WalkFromPlayer(to);
    const float straight = glm::distance(Flat(from), Flat(to));
    EXPECT_NEAR(walk, WalkBetween(from, to), 0.05f);
    const float speed = Player::Instance().movingSpeed();
    const auto allowed = [&](float metres) { return kLookSeconds + metres / (speed * kWalkedOfTheWay); };
    const std::string pair = fmt::format("from ({:.1f}, {:.1f}) to ({:.1f}, {:.1f}), {:.1f} m straight, {:.1f} m round",
                                         from.x, from.z, to.x, to.z, straight, walk);

    EXPECT_TRUE(TimerShown(from, to, allowed(walk) + 3)) << pair << ": hidden with time for the walk";
    EXPECT_FALSE(TimerShown(from, to, (allowed(walk) + allowed(straight)) / 2))
        << pair << ": shown with time for the straight line only";

    // The player steered along the way as a thumb would gets there within what the timer allows.
    Player::Instance().Sibling<NavAgent>()->Warp(from);
    Step();
    const unsigned mask = Player::Instance().Sibling<NavAgent>()->areaMask;
    float seconds = 0;
    while (glm::distance(Flat(Here()), Flat(to)) > kOnIt && seconds < 2 * allowed(walk)) {
        const std::vector<Vec3> way = FindNavPath(Here(), to, mask);
        Vec3 next = to;
        for (const Vec3 corner : way) {
            if (glm::distance(Flat(corner), Flat(Here())) > 0.05f) {
                next = corner;
                break;
            }
        }
        thumb.Steer(Normalized(Flat(next - Here())));
        Step();
        seconds += 1 / framesPerSecond;
    }
    thumb.Lift();
    Step();
    EXPECT_LE(seconds, allowed(walk) - kLookSeconds) << pair << ": the walk took " << seconds << " s";
    EXPECT_GT(seconds, straight / speed) << pair;
}

INSTANTIATE_TEST_SUITE_P(EveryStage, MascotReach, testing::Range(0, content::kStageCount),
                         [](const auto& info) { return NameOf(Stage{info.param}); });

} // namespace
