/*
 * Runs a small simulated park and checks its rules for lines, fares, capacity, upgrades, saved
 * progress and the order of upkeep. A typical test lays out plots with Plan, adjusts saved records
 * or the extras hook, then calls Play; the settings come first because the park starts from them.
 * After that it places the player, lets game time pass with Run or Step, or calls a building's own
 * methods, and compares piles, records and scene nodes. Records, user data and managers are shared
 * state, and Relaunch stands for quitting and starting again from what was saved.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/facilities/WorkerManager.h"
#include "game/facilities/hub/ServeTrigger.h"
#include "game/facilities/hub/StaffController.h"
#include "game/facilities/rides/Attraction_Type4.h"
#include "game/facilities/upkeep/MaintenanceManager.h"
#include "game/facilities/upkeep/TrashBox.h"
#include "game/facilities/upkeep/TrashManager.h"
#include "game/progression/boost/AdBuff.h"
#include "game/progression/pads/MoneyTrigger.h"
#include "game/ui/hud/UIPopUpMoney.h"
#include "game/ui/widgets/WorldFigure.h"
#include "tests/support/SmallPark.h"

using namespace engine;
using namespace VELMODEV;
using testing::ElementsAre;

namespace {

using enum FacilityKeys;

int Capacity() { return FacilityManager::Instance().maximumUserCount; }

TEST_F(SmallPark, TicketOfficeWithoutStaffServesOnlyFromItsPadAndOnlyWhileThereIsRoom) {
    Plan({KidsRide01});
    RecordOf(TicketOffice).Level = 0;
    Play();
    Building& office = HubOf(TicketOffice);
    StandOn(office.serveTrigger);
    // No ride is built yet, so the park has no room: 25 seconds on the pad bring in nothing, and
    // the line just grows to 15.
    Run(25);
    EXPECT_EQ(office.visitorList.size(), 15U);
    EXPECT_EQ(PileOf(TicketOffice), 0);

    // Now there is room but nobody serves, which separates the two conditions for a sale. The five
    // seconds exceed the time one sale needs below.
    StandAt(kAside);
    HubOf(KidsRide01)._facility->_buildingSetController->UnLock(0);
    Run(5);
    EXPECT_EQ(PileOf(TicketOffice), 0);

    StandOn(office.serveTrigger);
    // The two waits bracket the serving time: no fare after 1.2 seconds on the pad, exactly one
    // after 1.6.
    Run(1.2f);
    EXPECT_EQ(PileOf(TicketOffice), 0);
    Run(0.4f);
    EXPECT_EQ(PileOf(TicketOffice), kIncome);
}

TEST_F(SmallPark, VisitorsTakeLinesInTurnAndAShortLineSharesItsLastSlot) {
    Plan({Rail01});
    extras = [](Node& root) {
        Building& hub = root.Find("Rail01/Hub")->Get<Building>();
        // Two lines of different length: the first runs 3 units from head to tail, the second only
        // 0.5, which is less than the 0.75 between slots.
        hub._colWaitingVisitor = 2;
        hub.line1Point = {root.AddChild("Head", Vec3{0, 0, 3}), root.AddChild("Tail", Vec3{3, 0, 3})};
        hub.line2Point = {root.AddChild("Head", Vec3{0, 0, 5}), root.AddChild("Tail", Vec3{0.5f, 0, 5})};
    };
    RecordOf(Rail01).Level = 0;
    Play();
    Building& hub = HubOf(Rail01);
    std::vector<float> slots;
    for (const Vec3 slot : hub.LinePos[0]) slots.push_back(slot.x);
    // Slots lie 0.75 apart from head to tail and then fold back towards the head without repeating
    // either end: 0 to 3 gives five, the way back three more.
    EXPECT_THAT(slots, ElementsAre(0, 0.75f, 1.5f, 2.25f, 3, 2.25f, 1.5f, 0.75f));

    // Six visitors taking the two lines in turn make three in each.
    for (int i = 0; i < 6; ++i) SendExtraTo(Rail01);
    Run(15);
    ASSERT_EQ(hub._visitorQueueList[0].size(), 3U);
    // The third visitor of the short line has index 2 and is given the line's last slot, where it
    // has to be standing by now, give or take 0.05.
    EXPECT_LT(glm::distance(hub.VisitorWaitPlace(hub._visitorQueueList[1].at(2)), hub.LinePos[1].back()), 0.05f);

    // This refers to the visitor itself and not to its place in the list, so it still means the
    // same visitor after the one ahead is removed.
    const VisitorUnit& second = hub._visitorQueueList[0][1];
    hub.LeaveVisitor(hub._visitorQueueList[0][0]);
    // Places count from 0 at the head. The second in the first line moves up from 1 to 0, while
    // the second in the other line keeps its 1.
    EXPECT_EQ(second.currentWaitingListCount, 0);
    EXPECT_EQ(hub._visitorQueueList[1][1]->currentWaitingListCount, 1);
}

TEST_F(SmallPark, PileShowsAtMostItsLimitOnATrayAndPaysEverythingOut) {
    Plan({KidsRide01});
    RecordOf(KidsRide01).Level = 0;
    Play();
    BuildingMoneySpawner& pile = HubOf(KidsRide01)._moneySpawner;
    // Converts the drawn stacks back into money: the heights of the active ones are added up and
    // divided by the height of one unit. Hidden stacks count as nothing, whatever scale they were
    // left with.
    const auto shown = [&pile] {
        float height = 0;
        for (const Node& stack : pile.GetNode().Child(0).Children())
            height += stack.IsActive() ? stack.LocalScale().y : 0;
        return height / MoneyMeshScaleController::kHeightPerUnit;
    };
    // Bare, the tray would pass for a pad that does nothing.
    const Ref<Node> tray = pile.GetNode().Parent()->Find("Fittings/Tray");
    ASSERT_TRUE(tray);
    // The tray follows the pile's contents as time passes, so each check of its state comes after
    // a short run.
    Run(0.1f);
    EXPECT_FALSE(tray->IsActiveSelf());
    pile.Income();
    EXPECT_EQ(shown(), kIncome);
    Run(0.1f);
    EXPECT_TRUE(tray->IsActiveSelf());

    AdBuff::Instance().RvList = MainPlaceRvList::Dollars;
    // The buff makes the next income worth 50 ordinary ones. With the one already there the pile
    // holds 51, more than it can show.
    AdBuff::Instance().BuffAmount = 50;
    pile.Income();
    EXPECT_EQ(shown(), BuildingMoneySpawner::LIMIT_AMOUNT);
    // The limit is on the drawing alone: the record keeps the full sum, and that sum is what
    // reaches the wallet below.
    EXPECT_EQ(RecordOf(KidsRide01).SaveMoney, 51 * kIncome);

    const float wallet = DataManager::user().StageMoney();
    StandOn(pile);
    Run(1);
    EXPECT_EQ(DataManager::user().StageMoney(), wallet + 51 * kIncome);
    EXPECT_EQ(shown(), 0);
    EXPECT_FALSE(tray->IsActiveSelf());
    EXPECT_EQ(RecordOf(KidsRide01).SaveMoney, 0);
}

// Visitors go on paying while the player stands on a pile: what they take in that stay reads as one rising figure of
// all of it, not as the last small bill over the large one. A stay after stepping off begins a figure of its own.
TEST_F(SmallPark, MoneyTakenFromAPileWhileMoreComesInRisesAsOneFigureOfAllThatWasTaken) {
    Plan({KidsRide01});
    RecordOf(KidsRide01).Level = 0;
    Play();
    BuildingMoneySpawner& pile = HubOf(KidsRide01)._moneySpawner;
    // Collects just the figures now on display; FindAll also returns inactive ones, which would
    // spoil the count.
    const auto figures = [] {
        std::vector<Ref<UIPopUpMoney>> shown = CurrentScene().FindAll<UIPopUpMoney>();
        std::erase_if(shown, [](const Ref<UIPopUpMoney>& figure) { return !figure->GetNode().IsActive(); });
        return shown;
    };
    for (int visit = 0; visit < 30; ++visit) pile.Income();
    StandOn(pile);
    Run(0.3f);
    // The first 30 bills must be wholly taken before more comes in, or the sums below would not
    // show that a figure was carried on.
    ASSERT_EQ(PileOf(KidsRide01), 0);
    for (int bill = 1; bill <= 4; ++bill) {
        pile.Income();
        Run(0.3f);
        ASSERT_EQ(PileOf(KidsRide01), 0);
        const auto shown = figures();
        ASSERT_EQ(shown.size(), 1U) << "after bill " << bill;
        // After bill 1 the figure reads 31 incomes and after bill 4 it reads 34. A figure begun
        // anew would read a single income.
        EXPECT_EQ(shown.front()->_moneyTxt->Text(), std::to_string((30 + bill) * kIncome)) << "after bill " << bill;
        EXPECT_GT(shown.front()->_moneyTxt->color.a, 0.5f) << "after bill " << bill;
    }
    StandAt(kAside);
    Run(0.2f);
    // This bill falls while the player is away, so it belongs to the next stay. The earlier figure
    // may still be on display, hence the search for one that reads a single income.
    pile.Income();
    StandOn(pile);
    Run(0.3f);
    EXPECT_TRUE(std::ranges::any_of(figures(), [](const Ref<UIPopUpMoney>& figure) {
        return figure->_moneyTxt->Text() == std::to_string(kIncome);
    }));
}

// Two figures written in the park side by side read as one number: a pile's "6" beside a pad's "70" as "670". The one
// that ranks lower gives way while it lies beside the other, a pile's takings to a pallet's count and to a price, a
// pallet's count to a price, and is drawn again once they stand apart; the higher stays whole.
TEST_F(SmallPark, OfTwoFiguresInTheParkSideBySideTheLowerGivesWayTillTheyStandApart) {
    Plan({KidsRide01, GoodsShop_01});
    RecordOf(KidsRide01).Level = RecordOf(GoodsShop_01).Level = 0;
    Play();
    HubOf(KidsRide01)._moneySpawner->Income();
    Run(0.2f);
    // Throws when no active figure has the rank, because a reference cannot be empty and the cases
    // below need both figures.
    const auto find = [](WorldFigure::Rank rank) -> WorldFigure& {
        for (const Ref<WorldFigure>& figure : CurrentScene().FindAll<WorldFigure>())
            if (figure->rank == rank && figure->GetNode().IsActive()) return *figure;
        throw std::runtime_error("no such figure drawn");
    };
    // A price goes with its pad; the counts are laid on the ground by themselves.
    const auto mover = [](WorldFigure& figure) -> Node& {
        const Ref<MoneyTrigger> pad = figure.GetNode().GetInParents<MoneyTrigger>();
        return pad ? pad->GetNode() : figure.GetNode();
    };
    // A figure without a canvas group cannot have been faded, so it counts as fully opaque.
    const auto alpha = [](const WorldFigure& figure) {
        const Ref<ui::CanvasGroup> group = figure.GetNode().Get<ui::CanvasGroup>();
        return group ? group->alpha : 1.0f;
    };
    const Camera& camera = *Camera::Main();
    const Vec3 right = Flat(camera.GetNode().Right());
    const Vec3 ahead = glm::normalize(Flat(camera.GetNode().Forward()));
    using enum WorldFigure::Rank;
    for (const auto& [lower, higher] : {std::pair{Takings, Price}, {Stock, Price}, {Takings, Stock}}) {
        WorldFigure& low = find(lower);
        WorldFigure& high = find(higher);
        // A spot ahead of the player and a little to the left, which leaves the lower figure room
        // to be moved off to the right.
        const Vec3 spot = ThePlayer().GetNode().Position() + ahead * 2.5f - right * 1.5f;
        Node& still = mover(high);
        still.SetPosition(Flat(spot) + kUp * still.Position().y);
        Node& moved = mover(low);
        // Along the screen's rows from where the higher one is, till the two no longer overlap.
        float along = 0;
        // Moves the lower figure to the current offset, keeping its own height, and lets a frame
        // pass so that the screen rectangles read next are up to date.
        const auto place = [&] {
            moved.SetPosition(Flat(still.Position() + right * along) + kUp * moved.Position().y);
            Step();
        };
        // Starts with both figures on one spot and shifts by 0.05 a frame. The figures end up just
        // clear of each other, the case where they read as one number; the bound of 6 ends the
        // search if they never separate.
        for (place(); ui::RectOf(low).ScreenRect().Overlaps(ui::RectOf(high).ScreenRect()) && along < 6; place())
            along += 0.05f;
        Step();
        EXPECT_EQ(alpha(low), 0) << static_cast<int>(lower) << " beside " << static_cast<int>(higher);
        EXPECT_EQ(alpha(high), 1) << static_cast<int>(lower) << " beside " << static_cast<int>(higher);
        // Three more units put a clear gap between them, and the lower figure has to return at
        // full strength.
        along += 3;
        place();
        Step();
        EXPECT_EQ(alpha(low), 1) << static_cast<int>(lower) << " apart from " << static_cast<int>(higher);
        // Out of the way of the next case.
        moved.SetPosition(kAside + Vec3{0, moved.Position().y, -20});
        still.SetPosition(kAside + Vec3{-20, still.Position().y, -20});
        Step();
    }
}

TEST_F(SmallPark, CapacityCountsSeatsAndLinesWhetherBuiltOrRestored) {
    const std::vector keys{KidsRide01, KidsDropTower01, Rail01, FacilityKeys::SnackShop};
    Plan(keys);
    Play();
    EXPECT_EQ(Capacity(), 0);
    for (const FacilityKeys key : keys) HubOf(key)._facility->_buildingSetController->UnLock(0);
    // The sum is 4 + 8 + 4 + 4 = 20 places when built in play. One level higher, restored from
    // records, it is 6 + 10 + 4 + 6 = 26.
    EXPECT_EQ(Capacity(), 2 * 2 + 2 * 4 + 4 + 4);
    // The keys are unlocked in the order of the list, and the manager has to report them in that
    // order.
    EXPECT_EQ(FacilityManager::Instance().sortedUnlockKeys, keys);

    Relaunch();
    Plan(keys);
    for (const FacilityKeys key : keys) ++RecordOf(key).Level;
    Play();
    EXPECT_EQ(Capacity(), 2 * 3 + 2 * 5 + 4 + 6);
}

TEST_F(SmallPark, QuittingRightAfterPayingLosesNeitherLevelNorStars) {
    Plan({KidsRide01});
    RecordOf(TicketOffice).Level = RecordOf(KidsRide01).Level = 0;
    Play();
    Facility& ride = HubOf(KidsRide01)._facility;
    ride._buildingSetController->Upgrade(3, [] {});
    Run(2);
    // Variant 2 is chosen with 3 stars to gain. The relaunch follows with no frame in between, so
    // the level, variant and stars must be stored by the call itself.
    ride.ConfirmUpgrade(2, 3);
    Relaunch();
    EXPECT_EQ(RecordOf(KidsRide01).Level, 1);
    EXPECT_EQ(RecordOf(KidsRide01).ModelingIndex, 2);
    EXPECT_EQ(DataManager::user().StagePoint(), 3);

    Plan({KidsRide01});
    Play();
    // Read after the restart, so that the 4 stars for hiring are measured against what was really
    // restored.
    const int points = DataManager::user().StagePoint();
    Building& office = HubOf(TicketOffice);
    RecordOf(TicketOffice).HireStaff = true;
    office._facility->_buildingSetController->HireStaff(office._staffController, 4, true);
    Relaunch();
    EXPECT_EQ(DataManager::user().StagePoint(), points + 4);
}

TEST_F(SmallPark, UpgradeToALevelThatLacksTheVariantFallsBackToTheFirst) {
    Plan({KidsRide01});
    extras = [](Node& root) {
        // Strips the second level down to its first variant. Index 1 is taken each time because
        // the later children move up as one leaves.
        Node& level = root.Find("KidsRide01/Hub/Level2");
        while (level.ChildCount() > 1) level.Child(1).SetParent(root.Find("KidsRide01/Markers"));
    };
    // The ride stands at level 1 in variant 2, so the upgrade looks for variant 2 of level 2,
    // which is gone, and has to settle for variant 0.
    RecordOf(KidsRide01) = {.Level = 1, .ModelingIndex = 2};
    Play();
    Building& hub = HubOf(KidsRide01);
    bool told = false;
    hub._facility->_buildingSetController->Upgrade(0, [&told] { told = true; });

    // No time has run since the call, so with no choice to offer the callback has to be made at
    // once.
    EXPECT_TRUE(told);
    EXPECT_EQ(RecordOf(KidsRide01).ModelingIndex, 0);
    EXPECT_TRUE(hub._facility->Model({2, 0}).IsActive());
    hub._moneySpawner->Income();
    EXPECT_EQ(PileOf(KidsRide01), kIncome);
}

TEST_F(SmallPark, FacilityWithoutThePartItsKeyNeedsIsReportedAtLoad) {
    Plan({FacilityKeys::SnackShop});
    // The key now names a ride while the node still holds a snack shop's parts, a mismatch that
    // loading must report by the facility's name.
    extras = [](Node& root) { root.Find("SnackShop")->Get<Facility>()->_FacilityKey = Viking; };
    Play();
    EXPECT_THAT(TakeErrors(), testing::Contains("Facility Viking lacks a ride part."));
}

TEST_F(SmallPark, BinsAreOrderedByTheNumberInTheirNames) {
    extras = [](Node& root) {
        for (const char* name : {"Bin10", "B2b", "Bin", "B2a"}) root.AddChild(name).Add<TrashBox>();
    };
    Open({});
    std::vector<std::string> names;
    for (const TrashBox& bin : TrashManager::Instance().trashBoxes) names.push_back(bin.GetNode().name);
    // A name without a number sorts first and 10 comes after 2, by value and not by letters. B2b
    // and B2a share the number 2 and keep the order in which they were added. Bin1 is the park's
    // own.
    EXPECT_THAT(names, ElementsAre("Bin", "Bin1", "B2b", "B2a", "Bin10"));
}

TEST_F(SmallPark, BrokenRideIsListedOnceAndTakesTheLastPlaceVacated) {
    MaintenanceManager& repairs = MaintenanceManager::Instance();
    // Rail01 is added twice but takes one place, giving Rail01, Viking, Roller01.
    for (const FacilityKeys key : {Rail01, Viking, Rail01, Roller01}) repairs._maintenanceQueue_Add(key);
    repairs._maintenanceQueue_Remove(Rail01);
    // Removing Rail01 leaves the first place free without moving the others up, so DropTower goes
    // in ahead of Viking and not at the end.
    repairs._maintenanceQueue_Add(DropTower);
    EXPECT_THAT(repairs.BrokenRides(), ElementsAre(DropTower, Viking, Roller01));
}

} // namespace
