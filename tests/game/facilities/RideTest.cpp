/*
 * Checks rides from boarding to exit in a running park, then the ride models and their timing
 * without one. The park tests open or plan a park, wait with RunUntil for a state to be reached
 * within a time limit, and judge by three signs: whether a visitor's navigation agent is enabled,
 * where it hangs in the node tree, and what the ride's pile holds. Parameterized suites repeat the
 * main tests for several rides, and one also for several frame rates. The later tests go through
 * the registered ride families and compare their described parts, levels and animation directly.
 */
#include <gmock/gmock.h>

#include "content/kit/Trimmings.h"
#include "content/rides/LiftTimetable.h"
#include "content/rides/RideModel.h"
#include "content/rides/RideParts.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ViewBuilder.h"
#include "engine/ui/Image.h"
#include "game/characters/AnimStates.h"
#include "game/characters/carrying/Trashes.h"
#include "game/characters/player/PlayerRideAttractionTrigger.h"
#include "game/characters/visitors/VisitorAnimController.h"
#include "game/facilities/rides/Attraction_Type1.h"
#include "game/facilities/rides/Attraction_Type2.h"
#include "game/facilities/rides/Attraction_Type2_animcontroll.h"
#include "game/facilities/rides/Attraction_Type3.h"
#include "game/facilities/rides/Attraction_Type4.h"
#include "game/facilities/rides/Chair.h"
#include "game/facilities/rides/OnTriggerEndBox.h"
#include "game/facilities/rides/OnTriggerStartBox.h"
#include "game/facilities/upkeep/MaintenanceManager.h"
#include "game/facilities/upkeep/MaintenanceSystem.h"
#include "game/facilities/upkeep/MaintenanceTrigger.h"
#include "tests/support/SmallPark.h"

using namespace engine;
using namespace VELMODEV;

namespace {

using enum FacilityKeys;

/// The visitors whom a facility has taken off the navigation mesh.
std::vector<Ref<VisitorUnit>> RidersOf(FacilityKeys key) {
    // Starts from all visitors and drops those bound elsewhere or still walking by themselves. The
    // references stay usable after the ride lets go, so a test can keep the list and follow the
    // same riders to the exit.
    std::vector<Ref<VisitorUnit>> riders = CurrentScene().FindAll<VisitorUnit>();
    std::erase_if(riders, [key](const VisitorUnit& visitor) {
        return visitor.visit != key || visitor.navMeshAgent->IsEnabled();
    });
    return riders;
}

// Counts visitors parented under the hub. Riders of a path ride are not counted this way, so tests
// that cover those use RidersOf.
int SeatedOn(Building& hub) { return static_cast<int>(hub.GetNode().GetAllInChildren<VisitorUnit>().size()); }

// Each case pairs a ride with a frame rate, so that boarding, timing and movement are tried with
// both long and short time steps.
class EveryRide : public SmallPark, public testing::WithParamInterface<std::tuple<FacilityKeys, int>> {
protected:
    // The rate is set in the constructor so that it is in place before a test body opens the park.
    EveryRide() { framesPerSecond = static_cast<float>(std::get<1>(GetParam())); }

    /// Runs until these riders are all back on their feet; nobody may vanish with a hidden model meanwhile.
    bool AllGetOff(std::vector<Ref<VisitorUnit>> riders) {
        // The list is a copy that shrinks as riders regain their navigation agents, so one who
        // gets off and boards again is not waited for twice. An empty list succeeds at once;
        // riders still aboard after 90 seconds make it return false.
        return RunUntil(
            [&riders] {
                for (const VisitorUnit& rider : riders) EXPECT_TRUE(rider.GetNode().IsActive());
                std::erase_if(riders, [](const VisitorUnit& rider) { return rider.navMeshAgent->IsEnabled(); });
                return riders.empty();
            },
            90);
    }

    const FacilityKeys key = std::get<0>(GetParam());
};

TEST_P(EveryRide, TakesVisitorsFromLineToExitAndFillsItsPile) {
    Open({key});
    ASSERT_TRUE(RunUntil([&] { return !RidersOf(key).empty(); }, 60));
    const Ref<VisitorUnit> first = RidersOf(key).front();
    // The fare is paid on boarding: with the first rider just taken, the pile holds exactly one.
    EXPECT_EQ(PileOf(key), kIncome);

    ASSERT_TRUE(AllGetOff({first}));
    // The count of visits has reached 2 by the time the rider is down, and falls back to 0 when
    // the visitor leaves the park.
    EXPECT_EQ(first->visitLevel, 2);
    // A ride may tilt its riders, so this makes sure that the visitor is set down upright.
    EXPECT_GT(first->GetNode().Up().y, 0.999f);
    EXPECT_TRUE(RunUntil([&] { return first->visitLevel == 0; })) << "The visitor never left the park.";
    EXPECT_TRUE(RunUntil([&] { return PileOf(key) >= 20 * kIncome; }, 180));
    // The running count must agree with a fresh count of the visitors who hold a place; a place
    // lost or kept too long on the way through would show here.
    EXPECT_EQ(FacilityManager::Instance().currentUserCount,
              std::ranges::count_if(Visitors(), [](const VisitorUnit& v) { return v.HoldsParkPlace(); }));
}

TEST_P(EveryRide, BreaksDownAndEarnsAgainOnceRepaired) {
    Open({key});
    // Brings the breakdown forward to every second round at each of the three levels, so that two
    // breakdowns fit in the test.
    Tables().FacilityInfo[key].maintenaceCycle = {2, 2, 2};
    MaintenanceTrigger& pad = HubOf(key)._facility->_maintenanceSystem->_CleanTrigger;
    MaintenanceManager& repairs = MaintenanceManager::Instance();

    // The second pass shows that a repair starts the cycle afresh and that the ride can be listed
    // as broken again.
    for (int breakdown = 0; breakdown < 2; ++breakdown) {
        ASSERT_TRUE(RunUntil([&] { return pad.IsLive(); }, 120));
        EXPECT_EQ(repairs.BrokenRides(), std::vector{key});
        // Taken once the pad is live. Over the next 15 seconds a closed ride must not add a single
        // fare.
        const int takings = PileOf(key);
        Run(15);
        EXPECT_EQ(PileOf(key), takings);

        StandOn(pad);
        // Checks the repair time from both sides: 0.4 seconds short the ride is still closed, and
        // 0.3 seconds past it the ride is off the list.
        Run(pad.repairTime - 0.4f);
        EXPECT_TRUE(HubOf(key).isNeedClear);
        Run(0.7f);
        EXPECT_TRUE(repairs.BrokenRides().empty());
        // The repair pad stands by the pile, so the player who repairs may take the money up as well.
        StandAt(kAside);
        const int repaired = PileOf(key);
        EXPECT_TRUE(RunUntil([&] { return PileOf(key) > repaired; }));
    }
}

TEST_P(EveryRide, IsUpgradedWithRidersAboardAndLosesNone) {
    Open({key});
    Building& hub = HubOf(key);
    Facility& facility = hub._facility;

    // The second time, the player dawdles for longer than a ride lasts.
    for (const auto& [variant, choosing] : {std::pair{2, 1.0f}, {1, 9.0f}}) {
        // Riders on a path ride walk and are not parented under the hub, so they are counted by
        // their navigation agents; on the other rides the seated ones are counted.
        const auto aboard = [&] { return hub._attraction_type1 ? std::ssize(RidersOf(key)) : SeatedOn(hub); };
        ASSERT_TRUE(RunUntil([&] { return aboard() >= 2; }, 90));
        const std::vector<Ref<VisitorUnit>> riders = RidersOf(key);
        const int seated = SeatedOn(hub);

        facility._buildingSetController->Upgrade(0, [] {});
        // Both the upgrade and the preview change which model is shown. The seated count must not
        // change at either step, or riders would be lost with the old model.
        EXPECT_EQ(SeatedOn(hub), seated);
        facility.Preview(0);
        EXPECT_EQ(SeatedOn(hub), seated);
        Run(choosing);
        facility.ConfirmUpgrade(variant, 0);

        // Taken again after the choice, because during the longer wait some riders have left and
        // others may have boarded.
        std::vector<Ref<VisitorUnit>> left = RidersOf(key);
        EXPECT_TRUE(AllGetOff(left));
        // A node can be switched on itself and still be hidden by a parent. When both answers
        // agree, no earlier rider is left under a hidden model.
        for (const VisitorUnit& rider : riders) EXPECT_EQ(rider.GetNode().IsActive(), rider.GetNode().IsActiveSelf());
        const int takings = PileOf(key);
        ASSERT_TRUE(RunUntil([&] { return PileOf(key) > takings; }, 60));
        // The wait ends at the first rise of the pile, so the difference is one fare: the premium
        // one for variant 2, the plain one for variant 1.
        EXPECT_EQ(PileOf(key) - takings, variant == 2 ? kPremiumIncome : kIncome);
    }
    // Two upgrades from level 0 give level 2, and the ride must still earn steadily afterwards.
    EXPECT_EQ(RecordOf(key).Level, 2);
    const int takings = PileOf(key);
    EXPECT_TRUE(RunUntil([&] { return PileOf(key) >= takings + 14 * kIncome; }, 180));
}

// Five rides at three frame rates make 15 cases of each test. The generated name joins ride and
// rate with "At", which keeps every case distinct and easy to pick out.
INSTANTIATE_TEST_SUITE_P(SmallPark, EveryRide,
                         testing::Combine(testing::Values(Rail01, Roller01, Roller02, KidsDropTower01, KidsRide01),
                                          testing::Values(20, 60, 144)),
                         [](const auto& info) {
                             return fmt::format("{}At{}", NameOf(std::get<0>(info.param)), std::get<1>(info.param));
                         });

class RideWithPad : public SmallPark, public testing::WithParamInterface<FacilityKeys> {};

TEST_P(RideWithPad, CarriesThePlayerRoundAndSetsThemDownAtTheExit) {
    Open({GetParam()});
    Building& hub = HubOf(GetParam());
    Node& player = ThePlayer().GetNode();
    // Lets the ride get going with visitors first, so the player joins one already in use.
    Run(20);
    StandOn(hub._facility->GetNode().GetInChildren<PlayerRideAttractionTrigger>());

    ASSERT_TRUE(RunUntil([&] { return player.IsUnder(hub.GetNode()); }, 60));
    // Empty cars pass the end box meanwhile, and must not let the player off from afar.
    Vec3 seen = player.Position();
    ASSERT_TRUE(RunUntil(
        [&] {
            if (player.IsUnder(hub.GetNode())) seen = player.Position();
            return !player.IsUnder(hub.GetNode());
        },
        90));
    if (hub._attraction_type2)
        EXPECT_LT(glm::distance(seen, hub._attraction_type2->EndCol->GetNode().Position()), 1.5f);

    // Control comes back to the player first and the hub's riding flag may clear later, so the two
    // are awaited separately.
    ASSERT_TRUE(RunUntil([&] { return !ThePlayer().playerAllStop; }));
    EXPECT_TRUE(RunUntil([&] { return !hub.isPlayerRiding; }, 5));
    EXPECT_NEAR(player.Position().y, 0, 0.05f);
    // The ride has to go on serving visitors after carrying the player, which a flag left set
    // could prevent.
    const int takings = PileOf(GetParam());
    EXPECT_TRUE(RunUntil([&] { return PileOf(GetParam()) > takings; }));
}

INSTANTIATE_TEST_SUITE_P(SmallPark, RideWithPad, testing::Values(Roller01, Roller02, KidsDropTower01),
                         [](const auto& info) { return NameOf(info.param); });

// A player who waits, on the pad for a lift's next car or seated on a group ride that waits for riders, is told what
// for; and once aboard, the words that said to wait go.
TEST_F(SmallPark, APlayerWhoWaitsForARideIsToldWhatFor) {
    Open({Roller01, KidsDropTower01});
    Run(1);
    const Player& player = ThePlayer();

    Building& lift = HubOf(Roller01);
    StandOn(lift._facility->GetNode().GetInChildren<PlayerRideAttractionTrigger>());
    // The lift has accepted the player but not yet taken control of them. Without this state there
    // would be no wait to explain, and the next check would mean nothing.
    ASSERT_TRUE(lift.isPlayerRiding && !player.playerAllStop) << "the car was already there";
    EXPECT_TRUE(RunUntil([] { return Says(kWaitForTheNextRide); }, 0.5f)) << "not told on the pad";
    ASSERT_TRUE(RunUntil([&] { return player.playerAllStop; }, 30));
    EXPECT_TRUE(RunUntil([] { return !Says(kWaitForTheNextRide); }, 0.3f)) << "still told to wait once aboard";
    // The first ride has to be over completely before the player is placed on the second pad.
    ASSERT_TRUE(RunUntil([&] { return !lift.isPlayerRiding && !player.playerAllStop; }, 60));

    Building& group = HubOf(KidsDropTower01);
    const Attraction_Type3& ride = *group.Sibling<Attraction_Type3>();
    StandOn(group._facility->GetNode().GetInChildren<PlayerRideAttractionTrigger>());
    ASSERT_TRUE(RunUntil([&] { return player.GetNode().IsUnder(group.GetNode()); }, 2));
    // One rider on the way gives the group ride something to wait for while the player is already
    // seated.
    SendExtraTo(KidsDropTower01);
    EXPECT_TRUE(RunUntil([] { return Says(kRidersOnTheirWay); }, 6)) << "not told why the ride waits";
    // Said for as long as the ride waits, and no longer.
    const auto waits = [&] { return ride.attractionStatus == AttractionStatus::Entrance; };
    // Looks every half second for up to 3 seconds, and stops early if the ride sets off, since
    // from then on the words should be gone.
    for (float waited = 0; waited < 3 && waits(); waited += 0.5f) {
        EXPECT_TRUE(Says(kRidersOnTheirWay)) << "the ride still waits";
        Run(0.5f);
    }
    ASSERT_TRUE(RunUntil([&] { return !waits(); }, 60));
    EXPECT_TRUE(RunUntil([] { return !Says(kRidersOnTheirWay); }, 0.3f)) << "still told once the ride moves";
}

TEST_F(SmallPark, ARoundThatEndsAfterTheNextParksTablesAreChosenNeedsNoUpkeep) {
    Open({Rail01});
    ASSERT_TRUE(RunUntil([&] { return !RidersOf(Rail01).empty(); }, 60));
    // As on the way to a park that has no such ride: its tables are chosen while the last riders are still aboard.
    Tables().FacilityInfo.erase(Rail01);
    const std::vector<Ref<VisitorUnit>> aboard = RidersOf(Rail01);
    EXPECT_TRUE(RunUntil(
        [&aboard] {
            return std::ranges::all_of(aboard,
                                       [](const VisitorUnit& rider) { return rider.navMeshAgent->IsEnabled(); });
        },
        90));
    EXPECT_FALSE(HubOf(Rail01).isNeedClear);
}

TEST_F(SmallPark, LiftTakesTheSamePooledVisitorTwiceRunning) {
    Plan({Roller01});
    // Hired staff work the lift, so the player is not needed at the pad.
    RecordOf(Roller01) = {.Level = 0, .HireStaff = true};
    Play();
    VisitorUnit& visitor = SendExtraTo(Roller01);
    ASSERT_TRUE(RunUntil([&] { return visitor.visitLevel == 1; }, 60));

    // Sends the very same object straight back, as happens when a pool hands out a visitor again.
    // The lift must treat it as a new passenger, and the count of visits goes from 1 to 2.
    SendTo(Roller01, visitor);
    EXPECT_TRUE(RunUntil([&] { return visitor.visitLevel == 2; }, 60));
}

TEST_F(SmallPark, RiderWhoSitsDownJustAfterAnUpgradeIsConfirmedSitsOnTheShownModel) {
    Plan({KidsDropTower01});
    RecordOf(KidsDropTower01) = {.Level = 1, .HireStaff = true};
    Play();
    Building& hub = HubOf(KidsDropTower01);
    const VisitorUnit& visitor = SendExtraTo(KidsDropTower01);
    ASSERT_TRUE(RunUntil([&] { return !hub._attraction_type3->entranceVisitorList.empty(); }));

    hub._facility->_buildingSetController->Upgrade(0, [] {});
    // Stops 0.1 seconds before the walk to the seat ends, so that the choice is confirmed while
    // the rider is still between the entrance and the seat.
    Run(hub._attraction_type3->EntranceWalkTime - 0.1f);
    hub._facility->ConfirmUpgrade(1, 0);
    ASSERT_TRUE(RunUntil([&] { return hub._attraction_type3->ridingVisitorNum == 1; }));
    // Makes sure that the rider sat down while the upgrade was still in progress; later, the old
    // model would no longer be a possible mistake.
    ASSERT_TRUE(hub.isUpgrade);
    // Level 1 was upgraded to 2 and variant 1 chosen, so the seat must belong to model {2, 1} and
    // not to the one shown when the rider set out.
    EXPECT_TRUE(visitor.GetNode().IsUnder(hub._facility->Model({2, 1})));
}

TEST_F(SmallPark, SeatRideTakesNobodyUntilItsLastRiderHasLeft) {
    Plan({KidsRide01});
    // With staff at the ticket office and the ride, visitors keep coming, so somebody is likely to
    // be waiting while the ride empties.
    RecordOf(TicketOffice) = {.Level = 2, .HireStaff = true};
    RecordOf(KidsRide01) = {.Level = 2, .HireStaff = true};
    Play();
    const Attraction_Type4& ride = HubOf(KidsRide01)._attraction_type4;

    for (int run = 0; run < 3; ++run) {
        ASSERT_TRUE(RunUntil([&] { return ride.attractionStatus == AttractionStatus::Playing; }, 90));
        // Boarding is what pays, so a pile that stays the same from the start of the run until the
        // last rider has left means that nobody was let on in between.
        const int takings = PileOf(KidsRide01);
        ASSERT_TRUE(RunUntil([&] { return ride.Visitors.empty(); }));
        EXPECT_EQ(PileOf(KidsRide01), takings);
    }
}

TEST_F(SmallPark, TowelClosesASeatRideUntilThePlayerPicksItUpAndTheBinTakesIt) {
    Plan({KidsRide01});
    // One run is enough to leave a towel, so the ride closes after its first.
    plots.back().runsPerTowel = 1;
    RecordOf(TicketOffice) = RecordOf(KidsRide01) = {.Level = 0, .HireStaff = true};
    Play();
    const Attraction_Type4& ride = HubOf(KidsRide01)._attraction_type4;
    ASSERT_TRUE(RunUntil([&] { return !ride.Trashes.empty(); }, 60));
    Run(10);
    // Only the first run's two riders have paid. The extra 10 seconds would have let more on if
    // the towel did not close the ride.
    EXPECT_EQ(PileOf(KidsRide01), 2 * kIncome);

    // Refers to the towel itself, so it can still be checked after the ride has dropped it from
    // its list.
    const Trashes& towel = ride.Trashes.front();
    StandOn(towel);
    EXPECT_EQ(ThePlayer().GetObjectCount(), 1);
    // Near enough for the bin to take what the player carries; half a second later their hands are
    // empty and the towel is hidden.
    StandAt(kBin + kRight * 0.6f);
    Run(0.5f);
    EXPECT_EQ(ThePlayer().GetObjectCount(), 0);
    EXPECT_FALSE(towel.GetNode().IsActiveSelf());
    EXPECT_TRUE(RunUntil([&] { return PileOf(KidsRide01) > 2 * kIncome; }));
}

// The sign over a ride that wants tidying pictures its litter, and is explained the first time that the player has it
// and its litter in view, once only; the words go with the litter.
TEST_F(SmallPark, TheSignOfADirtyRideIsExplainedOnceTheFirstTimeItIsInView) {
    Plan({KidsRide01});
    plots.back().runsPerTowel = 1;
    RecordOf(TicketOffice) = RecordOf(KidsRide01) = {.Level = 0, .HireStaff = true};
    Play();
    const Attraction_Type4& ride = HubOf(KidsRide01)._attraction_type4;
    Ref<Node> broom;
    // A point behind the camera can still project inside the screen's bounds, so the depth is
    // checked along with the four edges.
    const auto inView = [&broom] {
        const Vec3 at = Camera::Main()->WorldToScreen(broom->Position());
        const Vec2 screen = Camera::Main()->PixelSize();
        return at.z > 0 && at.x > 0 && at.y > 0 && at.x < screen.x && at.y < screen.y;
    };
    ASSERT_TRUE(RunUntil([&] { return !ride.Trashes.empty(); }, 60));
    // Gives the sign a moment to appear, because the search below accepts it only while it is
    // active.
    Run(0.1f);
    for (const Ref<Node>& node : HubOf(KidsRide01)._facility->GetNode().Descendants())
        if (node->name == "Warning" && node->IsActive()) broom = node;
    ASSERT_TRUE(broom) << "no sign over the ride";
    // It pictures the litter, not a pad's worker to hire or upgrade: the cleaner's broom read as "hire one here".
    for (const Ref<ui::Image>& picture : broom->GetAllInChildren<ui::Image>())
        EXPECT_THAT(picture->sprite.Name(), testing::Not(testing::HasSubstr("Worker_")));
    // The first case needs a sign that is active but off screen. If the camera already showed it,
    // the silence checked next would prove nothing.
    ASSERT_FALSE(inView()) << "the small park's camera shows the ride's top";
    EXPECT_FALSE(RunUntil([] { return Says(kDirtyRideMeansLitter); }, 2)) << "explained out of sight";

    // Beyond the ride, the camera has it in the lower part of the view. The words name the litter, so while it lies
    // out of sight (here carried far off) the broom alone is not explained.
    const Vec3 away = Flat(Camera::Main()->GetNode().Forward());
    std::vector<Vec3> lying;
    for (const Ref<Trashes>& towel : ride.Trashes) lying.push_back(towel->GetNode().Position());
    // Offsets are measured from where each towel first lay, not from where it is now, so carry(0)
    // puts them back exactly and repeated calls do not add up. The dirty ride is closed, so the
    // list keeps its length meanwhile.
    const auto carry = [&](float by) {
        for (std::size_t towel = 0; towel < lying.size(); ++towel)
            ride.Trashes[towel]->GetNode().SetPosition(lying[towel] - by * glm::normalize(away));
    };
    carry(40);
    StandAt(Flat(broom->Position()) + 4.0f * glm::normalize(away));
    ASSERT_TRUE(RunUntil(inView, 3));
    EXPECT_FALSE(RunUntil([] { return Says(kDirtyRideMeansLitter); }, 2)) << "explained with no litter in sight";
    carry(0);
    EXPECT_TRUE(RunUntil([] { return Says(kDirtyRideMeansLitter); }, 0.5f)) << "not explained in sight";

    // Once the litter is out of sight the words speak of nothing there: they go at once, not when read through.
    carry(40);
    EXPECT_TRUE(RunUntil([] { return !Says(kDirtyRideMeansLitter); }, 1)) << "still explained with the litter gone";
    carry(0);
    // Walks over a copy, because picking a towel up may change the ride's own list during the
    // loop.
    for (const Ref<Trashes>& towel : std::vector<Ref<Trashes>>(ride.Trashes)) StandOn(*towel);
    StandAt(kBin + kRight * 0.6f);
    ASSERT_TRUE(RunUntil([&] { return ride.Trashes.empty() && ThePlayer().GetObjectCount() == 0; }, 3));
    ASSERT_TRUE(RunUntil([] { return !Says(kDirtyRideMeansLitter); }, 10));
    // A later run leaves new litter. With sign and litter in view once more, the conditions for
    // the words are met except that they have been given before.
    ASSERT_TRUE(RunUntil([&] { return !ride.Trashes.empty(); }, 60));
    StandAt(Flat(broom->Position()) + 4.0f * glm::normalize(away));
    ASSERT_TRUE(RunUntil(inView, 3));
    EXPECT_FALSE(RunUntil([] { return Says(kDirtyRideMeansLitter); }, 2)) << "explained again";
}

TEST_F(SmallPark, DeckChairHoldsAsManyTowelsAsItHasPlacesAndClosesNothing) {
    Plan({Rail01});
    plots.back().deckChair = true;
    plots.back().runsPerTowel = 1;
    RecordOf(TicketOffice) = RecordOf(Rail01) = {.Level = 0, .HireStaff = true};
    Play();
    const Chair& chair = HubOf(Rail01)._Chair;
    // Long enough, at a towel a run, for more runs than the chair has places, so the equality
    // shows that towels stop at the limit.
    Run(70);
    EXPECT_EQ(chair.towels.size(), chair.trashPoint.size());
    EXPECT_FALSE(HubOf(Rail01).isNeedClear);

    HubOf(Rail01)._facility->_buildingSetController->Upgrade(0, [] {});
    // An upgrade clears the chair within the call, since no time passes before this check.
    EXPECT_TRUE(chair.towels.empty());
}

// A single lane with one scare on it, which makes the scare's point the first event point that the
// test reads.
void BuildSpookyWalk(content::Ride& ride) {
    ride.Lane({kZero}, {kRight, kRight + kForward, ride.Exit()});
    ride.Scare(1, content::Sphere(0.3f, kWhite), kOne);
}

TEST_F(SmallPark, ScareHoldsARiderOnItsPointForAWhile) {
    // The family is registered under the name that the plot then asks for, so this has to happen
    // before Play builds the ride.
    content::RegisterRideFamily({"SpookyWalk", content::RideKind::Path, content::RideSize::Small, BuildSpookyWalk});
    Plan({Rail01});
    plots.back().family = "SpookyWalk";
    RecordOf(Rail01) = {.Level = 0, .HireStaff = true};
    Play();
    const VisitorUnit& visitor = SendExtraTo(Rail01);
    const Node& point = HubOf(Rail01)._attraction_type1->eventPoint.at(0);

    ASSERT_TRUE(RunUntil([&] { return visitor.visitorAnimCont->State() == VisitorAnimState::isScare; }));
    // Well into the scare the rider must still be on the point, with the figure at full size. A
    // rider who is merely slow would have moved on by then, and the 3 seconds below show that the
    // hold ends.
    Run(2.3f);
    EXPECT_LT(glm::distance(visitor.GetNode().Position(), point.Position()), 0.1f);
    EXPECT_EQ(point.FindDescendant("Figure")->LocalScale(), kOne);
    EXPECT_TRUE(RunUntil([&] { return visitor.visitLevel == 1; }, 3));
}

// Has two lanes at level 0 and one from level 1 on, so the first upgrade removes a lane that
// riders may be using or be about to take.
void BuildForkedWalk(content::Ride& ride) {
    ride.Lane({kZero}, {kRight, kRight + kForward, ride.Exit()});
    // A second way through only at the first level.
    if (ride.level == 0) ride.Lane({kZero}, {kForward, ride.Exit()});
}

TEST_F(SmallPark, UpgradeThatTakesALaneAwaySendsItsRidersDownTheFirst) {
    // After one boarding the next rider's turn is the lost lane; after two, a rider is on its way along it.
    for (const int boarded : {1, 2}) {
        content::RegisterRideFamily({"ForkedWalk", content::RideKind::Path, content::RideSize::Small, BuildForkedWalk});
        Plan({Rail01});
        plots.back().family = "ForkedWalk";
        RecordOf(Rail01) = {.Level = 0, .HireStaff = true};
        Play();
        std::vector<Ref<VisitorUnit>> riders;
        riders.reserve(3);
        for (int i = 0; i < 3; ++i) riders.emplace_back(SendExtraTo(Rail01));
        const auto count = [&riders](auto done) { return std::ranges::count_if(riders, done); };

        // Someone who has already finished counts as well. Otherwise a quick rider would drop out
        // of the count, and the wanted number of boardings could be missed.
        const auto aboard = [](const VisitorUnit& v) { return !v.navMeshAgent->IsEnabled() || v.visitLevel > 0; };
        ASSERT_TRUE(RunUntil([&] { return count(aboard) == boarded; }, 30));
        Facility& facility = HubOf(Rail01)._facility;
        facility._buildingSetController->Upgrade(0, [] {});
        // Confirmed straight after the upgrade, with no time between, so the riders are where the
        // boarding count found them.
        facility.ConfirmUpgrade(0, 0);
        // Riders already aboard and those still in line must all finish one visit; one stuck on
        // the lost lane would keep the count below 3.
        EXPECT_TRUE(RunUntil([&] { return count([](const VisitorUnit& v) { return v.visitLevel == 1; }) == 3; }, 30))
            << boarded;
        Relaunch();
    }
}

// Describing a family enforces its rules by throwing, so reaching the inner loops is already part
// of the test. What remains is to compare each seat's place at the two ends of the animation.
TEST_F(SmallPark, EveryRideFamilyKeepsTheRulesAndComesToRestWhereItBegan) {
    for (const content::RideFamily* family : content::AllRideFamilies()) {
        for (const auto& level : content::DescribeRides(*family, content::ThemeOf(family->home))) {
            for (const content::Ride& ride : level) {
                const content::RideModel model = content::AddRideModel(Node::Create("Model"), *family, ride);
                for (const Node& seat : model.seats) {
                    // Rewinds for every seat, because the one before left the whole model at the
                    // end of its run.
                    model.animator.Play("AttractionPlay", 0);
                    const Vec3 start = seat.Position();
                    // Stops just short of 1, so that the pose is the end's own whatever the
                    // animator does at the limit itself. A seat further than 0.05 from its start
                    // would jump visibly between runs.
                    model.animator.Play("AttractionPlay", 0.9999f);
                    EXPECT_LT(glm::distance(seat.Position(), start), 0.05f)
                        << family->name << ride.level << ride.variant;
                }
            }
        }
    }
}

/// What the camera sees of a ride at rest: how many of its vertices are lit, and how high it reaches.
struct Look {
    // Vertices whose glow is at least 0.5.
    int lit = 0;
    // Height above the ride's base. It starts at 0, so parts that lie wholly below the base do not
    // lower it.
    float top = 0;
};

// Adds a part and its children to the look, passing the summed pivots down. A child with pivot
// height 1 in a parent at 2, whose mesh reaches 0.5, stands 3.5 high.
void Measure(const content::RidePart& part, Vec3 at, Look& look) {
    const Vec3 origin = at + part.pivot;
    for (const Vertex& vertex : part.model.vertices) look.lit += vertex.glow >= 0.5f ? 1 : 0;
    // An empty part, such as one that just groups others, has no useful bounds, but its children
    // are still measured.
    if (!part.model.Empty()) look.top = std::max(look.top, origin.y + part.model.GetBounds().max.y);
    for (const content::RidePart& child : part.parts) Measure(child, origin, look);
}

/// With what its level adds to every family, which is shown apart from the ride's pieces.
Look LookOf(const content::Ride& ride) {
    Look look;
    Measure(ride, kZero, look);
    // The dressing is wrapped in a part of its own at the ride's origin, so that the same measure
    // adds its lamps and height to the totals.
    content::RidePart dressing;
    dressing.model = content::LevelDressing(ride);
    Measure(dressing, kZero, look);
    return look;
}

/// How many of the meshes under a node the renderer draws apart from the frame's batch, each with a call of its own
/// and another for its shadow; those under a node named `leftOut` are not counted.
int DrawnApart(const Node& node, std::string_view leftOut = {}) {
    // Returns before looking at the children, so the whole branch is left out and not just the
    // named node. With the default empty name nothing is skipped.
    if (!leftOut.empty() && node.name == leftOut) return 0;
    const Ref<MeshRenderer> renderer = node.Get<MeshRenderer>();
    int apart = renderer && renderer->mesh && ViewBuilder::DrawsApart(*renderer->mesh, renderer->material) ? 1 : 0;
    for (int i = 0; i < node.ChildCount(); ++i) apart += DrawnApart(node.Child(i), leftOut);
    return apart;
}

TEST_F(SmallPark, ALevelsDressingCostsNoDrawCallInAnyRideFamily) {
    for (const content::RideFamily* family : content::AllRideFamilies()) {
        for (const auto& level : content::DescribeRides(*family, content::ThemeOf(family->home))) {
            for (const content::Ride& ride : level) {
                Node& model = Node::Create("Model");
                content::AddRideModel(model, *family, ride);
                const Ref<Node> dressing = model.FindDescendant(content::kDressingNode);
                // The bare ride at level 0 has no dressing and every higher level must have one,
                // which also keeps the comparison below from passing for lack of a node.
                EXPECT_EQ(dressing != nullptr, ride.level > 0) << family->name << ride.level << ride.variant;
                // Counts with and without the dressing's branch. They are equal only when nothing
                // in it needs a draw call of its own.
                EXPECT_EQ(DrawnApart(model), DrawnApart(model, content::kDressingNode))
                    << family->name << ride.level << ride.variant;
            }
        }
    }
}

TEST_F(SmallPark, EachLevelOfEveryRideFamilyShowsMoreLightsAndStandsNoLowerThanTheOneBefore) {
    for (const content::RideFamily* family : content::AllRideFamilies()) {
        const content::Theme& theme = content::ThemeOf(family->home);
        const auto range = content::DescribeRides(*family, theme);
        // One bulb's vertex count serves as the unit for lamps, so the threshold follows the
        // bulb's mesh if that is changed. At 20 vertices a bulb, five bulbs would mean 100 more
        // lit vertices.
        const int bulb = static_cast<int>(content::Bulbs({kZero}, theme).vertices.size());
        for (std::size_t level = 1; level < range.size(); ++level) {
            for (const content::Ride& ride : range[level]) {
                // What every level adds stays inside the fence, clear of the paths and neighbours round it.
                const Bounds dressing = content::LevelDressing(ride).GetBounds();
                EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::max(glm::abs(dressing.min), glm::abs(dressing.max)),
                                                        Vec3{ride.Room().x, 10, ride.Room().y})))
                    << family->name << level << ride.variant;
                // Against the same variant a level lower, or the bare ride, which has only one. A variant of the first
                // level may take another shape, lower than the bare ride's; the second level builds on it.
                const Look look = LookOf(ride);
                const Look before = LookOf(range[level - 1].at(level == 1 ? 0 : ride.variant));
                // A few more lamps at least, not a bulb or two that nobody would notice.
                EXPECT_GE(look.lit, before.lit + 5 * bulb) << family->name << level << ride.variant;
                // Variant 0 is compared in height at every level, the others from the second level
                // on.
                if (level > 1 || ride.variant == 0)
                    EXPECT_GE(look.top, before.top) << family->name << level << ride.variant;
            }
        }
    }
}

TEST_F(SmallPark, CoasterCrawlsUpRacesDownAndBrakesForTheRidersToGetOff) {
    const auto rides = content::DescribeRides(content::RideFamilyNamed("MineCoaster"), content::ThemeOf(0));
    const content::RideLift& lift = *rides[0][0].lift;
    // Maps the share of the run's time that has passed to the share of the way covered, so its
    // slope is the speed.
    const Curve pace = content::PaceOf(lift);
    constexpr float kStep = 0.01f;
    // The distance covered in one hundredth of the run, a measure of speed at that moment.
    const auto stepAt = [&](float run) { return pace(run + kStep).x - pace(run).x; };
    const float crawl = stepAt(0);
    float fastest = 0;
    // Ends a step early, so that the look ahead does not pass the end of the curve.
    for (float run = 0; run < 1 - kStep; run += kStep) {
        fastest = std::max(fastest, stepAt(run));
        // From the point where riders begin to get off, the speed must be back within a tenth of
        // the opening crawl.
        if (pace(run).x >= content::LiftTimetable(lift).Alighting()) EXPECT_NEAR(stepAt(run), crawl, crawl / 10);
    }
    EXPECT_GT(fastest, 2.5f * crawl);
    EXPECT_FLOAT_EQ(pace(1).x, 1);
}

TEST_F(SmallPark, RideFamilyThatLosesSeatsIsRefusedByName) {
    const auto build = [](content::Ride& ride) {
        // Gives 3 seats at level 0, 2 at level 1 and 1 at level 2, so a rider aboard during an
        // upgrade could be left without a seat.
        for (int seat = ride.level; seat < 3; ++seat) ride.Seat(kZero);
    };
    const content::RideFamily shrinking{"Shrinking", content::RideKind::Seat, content::RideSize::Small, build};
    // The family is described directly without being registered. The exception has to contain its
    // name, which tells whoever adds a family which one is at fault.
    EXPECT_THAT([&] { content::DescribeRides(shrinking, content::ThemeOf(0)); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("Shrinking")));
}

} // namespace
