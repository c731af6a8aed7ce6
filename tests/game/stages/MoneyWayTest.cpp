// A player short of money for a pad is led by the arrows to the pile of takings nearest them along the ground that is
// worth the walk, a pile in sight among them, and not past it to one that happens to hold all that is short; and what a
// pile holds reads whole there, over the player who stands at it and over whatever stands before it.
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content/kit/Theme.h"
#include "engine/core/EnumNames.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavVolume.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/characters/player/Player.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/BuildingMoneySpawner.h"
#include "game/progression/pads/MoneyTrigger.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "game/progression/tutorial/Wayfinding.h"
#include "game/ui/widgets/WorldFigure.h"
#include "tests/support/FinishedParkAlone.h"

using namespace engine;
using namespace VELMODEV;
using content::kStageCount;
using Qorn::TriggerManager;

namespace {

/// What the pad still wants in every case.
constexpr int kShort = 1000;
/// How much further along the ground the other pile lies than the nearer.
constexpr float kFurther = 5;
/// How much shorter one walk must be to be clearly the shorter, with room over what keeps the arrows where they are.
constexpr float kClearly = 3;

/// Two piles hold money, the rest nothing: what each holds, and which the arrows are to show.
struct Held {
    const char* what;
    int nearer;
    int further;
    bool toTheNearer;
};

const Held kHeld[] = {
    {"the nearer pays a good part of what is short, the further all of it", 400, 2000, true},
    {"the nearer pays only a quarter, the further many times all", 250, 9000, true},
    {"both pay all of it", 1200, 5000, true},
    {"neither pays all of it", 300, 700, true},
    {"the nearer holds a few coins, the further all of it", 20, 1500, false},
    {"both hold only a few coins", 20, 60, true},
};

class MoneyWay : public FinishedParkAlone {
protected:
    static std::vector<Ref<BuildingMoneySpawner>> Piles() {
        std::vector<Ref<BuildingMoneySpawner>> piles;
        for (const auto& [key, building] : FacilityManager::Instance()._buildingDic)
            if (building->_moneySpawner && building->_moneySpawner->GetNode().IsActive())
                piles.push_back(building->_moneySpawner);
        return piles;
    }

    static bool InSight(const Node& node) {
        const Vec3 seen = Camera::Main()->WorldToScreen(node.Position());
        const Vec2 size = Camera::Main()->PixelSize();
        return seen.z > 0 && seen.x > 0 && seen.y > 0 && seen.x < size.x && seen.y < size.y;
    }

    /// Puts the player down on the ground a few steps from the ticket office's pile, clear of every pile.
    static void StandBesideTheOfficesPile() {
        const unsigned mask = Player::Instance().Sibling<NavAgent>()->areaMask;
        const std::vector<Ref<BuildingMoneySpawner>> piles = Piles();
        const Vec3 pile = Flat(FacilityManager::Instance()
                                   ._buildingDic.at(FacilityKeys::TicketOffice)
                                   ->_moneySpawner->GetNode()
                                   .Position());
        for (int heading = 0; heading < 16; ++heading) {
            const Vec3 at = pile + Euler(0, static_cast<float>(heading) * 22.5f, 0) * Vec3{0, 0, 3};
            const auto ground = NearestNavPoint(at, 0.05f, mask);
            if (!ground || std::ranges::any_of(piles, [&](const Ref<BuildingMoneySpawner>& other) {
                    return glm::distance(Flat(other->GetNode().Position()), at) < 2;
                }))
                continue;
            Player::Instance().Sibling<NavAgent>()->Warp(*ground);
            return;
        }
        FAIL() << "no ground beside the ticket office's pile";
    }
};

// Of two piles holding money, the arrows show the nearer along the ground, here one in sight, whether it pays all that
// is short or a good part of it; only a few coins there give way to a pile that holds much more.
TEST_P(MoneyWay, TheArrowsShowTheNearestPileWorthTheWalk) {
    PlayFinished();
    StandBesideTheOfficesPile();
    if (HasFatalFailure()) return;
    // The camera comes to where the player stands.
    Run(1.5f);
    const Vec3 here = Player::Instance().GetNode().Position();
    std::vector<Ref<BuildingMoneySpawner>> piles = Piles();
    ASSERT_GE(piles.size(), 2U);
    std::ranges::sort(piles, {}, [&](const Ref<BuildingMoneySpawner>& pile) {
        return WalkBetween(here, pile->GetNode().Position());
    });
    const Ref<BuildingMoneySpawner> nearer = piles.front();
    const float toTheNearer = WalkBetween(here, nearer->GetNode().Position());
    const auto further = std::ranges::find_if(piles, [&](const Ref<BuildingMoneySpawner>& pile) {
        return WalkBetween(here, pile->GetNode().Position()) > toTheNearer + kFurther;
    });
    ASSERT_NE(further, piles.end());
    ASSERT_TRUE(InSight(nearer->GetNode())) << nearer->GetNode().Parent()->name;

    std::vector<std::string> wrong;
    for (const Held& held : kHeld) {
        for (const Ref<BuildingMoneySpawner>& pile : piles) pile->Money = 0;
        nearer->Money = held.nearer;
        (*further)->Money = held.further;
        const Ref<Node> shown = ProductionManager::PileToPickUp(kShort, nullptr);
        const Ref<Node> expected = held.toTheNearer ? nearer->GetNode() : (*further)->GetNode();
        if (shown != expected)
            wrong.push_back(fmt::format(
                "{} ({} pile {:.1f} m off, {} pile {:.1f} m off): shows {}", held.what,
                nearer->GetNode().Parent()->name, toTheNearer, (*further)->GetNode().Parent()->name,
                WalkBetween(here, (*further)->GetNode().Position()), shown ? shown->Parent()->name : "none"));
        // Once it is taken, the next look shows the other, as long as something is still short.
        const int taken = std::exchange(nearer->Money, 0);
        if (held.toTheNearer && taken < kShort &&
            ProductionManager::PileToPickUp(kShort - taken, nearer->GetNode()) != (*further)->GetNode())
            wrong.push_back(
                fmt::format("{}: once the nearer is taken, the arrows do not go on to the other", held.what));
    }
    EXPECT_THAT(wrong, testing::IsEmpty());
}

// Nearer in a straight line is not nearer: of two piles that both pay what is short, the arrows show the one the
// player walks to sooner, where a fence, a ride or a building stands across the straight line to the other.
TEST_P(MoneyWay, TheNearestPileIsTheNearestAlongTheGround) {
    PlayFinished();
    NavAgent& agent = *Player::Instance().Sibling<NavAgent>();
    const std::vector<Ref<BuildingMoneySpawner>> piles = Piles();
    // From some pad of the park, one pile lies nearer as the crow flies and the other nearer on foot, clearly.
    for (const auto& [key, pad] : TriggerManager::Instance()._ref_triggerDict) {
        const Vec3 here = Flat(pad->GetNode().Position());
        for (const Ref<BuildingMoneySpawner>& crow : piles) {
            for (const Ref<BuildingMoneySpawner>& foot : piles) {
                const Vec3 byCrow = Flat(crow->GetNode().Position());
                const Vec3 byFoot = Flat(foot->GetNode().Position());
                if (glm::distance(here, byCrow) >= glm::distance(here, byFoot) ||
                    WalkBetween(here, byFoot) + kClearly > WalkBetween(here, byCrow))
                    continue;
                agent.Warp(here);
                for (const Ref<BuildingMoneySpawner>& pile : piles) pile->Money = 0;
                crow->Money = foot->Money = 2 * kShort;
                EXPECT_EQ(ProductionManager::PileToPickUp(kShort, nullptr), Ref<Node>(foot->GetNode()))
                    << "from " << key << ": " << foot->GetNode().Parent()->name << " is the nearer walk, "
                    << crow->GetNode().Parent()->name << " the nearer straight line";
                return;
            }
        }
    }
    GTEST_SKIP() << "no two piles in this park whose straight line and walk disagree";
}

// A figure written in the park - a pile's takings, a pallet's boxes, a pad's price - is painted after everything else
// that may lie over it on the screen: after every mesh, the player's figure, the visitors and the scenery among them,
// and after every bubble, badge and sign, which face the camera. Only another figure may come after it, which then
// gives way to the one that ranks higher.
TEST_P(MoneyWay, WhatAPileHoldsIsPaintedOverEverythingButAnotherFigure) {
    PlayFinished();
    const auto paintedAfter = [](const Painter& over, const Painter& under) {
        if (over.placement != under.placement) return over.placement == Placement::WorldOnTop;
        return over.sortOrder > under.sortOrder;
    };
    std::vector<Ref<Painter>> figures;
    std::vector<Ref<Painter>> others;
    for (const Ref<Painter>& painter : CurrentScene().FindAll<Painter>(Include::Inactive)) {
        if (painter->placement == Placement::Overlay) continue;
        (painter->GetNode().Get<WorldFigure>() ? figures : others).push_back(painter);
    }
    const auto takings = std::ranges::count_if(figures, [](const Ref<Painter>& figure) {
        return figure->GetNode().Get<WorldFigure>()->rank == WorldFigure::Rank::Takings;
    });
    EXPECT_GT(takings, 0);
    std::set<std::string> under;
    for (const Ref<Painter>& figure : figures) {
        for (const Ref<Painter>& other : others)
            if (!paintedAfter(*figure, *other))
                under.insert(fmt::format("{} of {} under {}", figure->GetNode().name,
                                         figure->GetNode().Parent()->Parent()->name, other->GetNode().name));
    }
    EXPECT_THAT(under, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryStage, MoneyWay, testing::Range(0, kStageCount),
                         [](const testing::TestParamInfo<int>& stage) { return NameOf(Stage{stage.param}); });

} // namespace
