/*
 * Runs visitors through a simulated park and checks how many are admitted, where they choose to
 * go, what happens to goods they drop and which mood icon they show. Every test calls Enter first
 * to set up the park, then advances time with Run or RunUntil before checking state. Tests about a
 * single visitor take it from LoneExtra, which stops the shared spawner so that no newcomers
 * disturb the counts.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/characters/visitors/VisitorSpawner.h"
#include "game/characters/visitors/VisitorUI.h"
#include "game/facilities/shops/Goods.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "tests/game/characters/CastTest.h"

using namespace engine;
using namespace VELMODEV;

namespace {

class Visiting : public CastTest {
protected:
    static VisitorSpawner& Spawner() { return ProductionManager::Instance()._visitorSpawner; }
    static int InPark() { return FacilityManager::Instance().currentUserCount; }

    /// An idle visitor in an otherwise empty park.
    static VisitorUnit& LoneExtra(Vec3 place) {
        Spawner().StopAllRoutines();
        VisitorUnit& extra = Spawner().NoActionVisitorSpawn().SetPosition(place).Get<VisitorUnit>();
        // The agent is enabled only after the visitor has been placed, so navigation starts from
        // the requested position.
        extra.navMeshAgent->SetEnabled(true);
        return extra;
    }
    /// Empty while no icon shows.
    static std::string IconOf(const VisitorUnit& visitor) {
        // The canvas is checked first because the image can still hold the sprite of an earlier
        // icon while hidden.
        return visitor._visitorUI->canvas->IsLive() ? visitor._visitorUI->iconImg->sprite.Name() : "";
    }
    // Half a second lets the goods reach the head, and 2.1 more after LeaveOrder let them fall to
    // height zero. The result is another component on the same node as the Goods.
    Trashes& LeaveWithGoods(VisitorUnit& visitor) {
        Node& goods = ObjectPool::Instance().GetObjectFromPool("Goods");
        goods.SetActive(true);
        visitor.SetEquip(true, goods.Get<Goods>());
        Run(0.5f);
        EXPECT_EQ(goods.Parent(), visitor.attachPoint_Head);
        visitor.LeaveOrder();
        Run(2.1f);
        EXPECT_EQ(goods.Position().y, 0);
        return goods.Get<Goods>();
    }
};

TEST_F(Visiting, AParkWithNoRoomFillsItsQueueAndNobodyElseComes) {
    Enter();
    Run(5.5f);
    EXPECT_EQ(Spawner()._curActiveCount(), 5);
    // Five visitors in 5.5 seconds would make about 41 after 45.5 at the same pace, so 15 shows a
    // cap.
    Run(40);
    EXPECT_EQ(Spawner()._curActiveCount(), 15);
    EXPECT_EQ(Visitors().size(), 15U);
    EXPECT_EQ(IconOf(HubOf(Key::TicketOffice).visitorList.front()), "No_Seat");

    for (const Ref<VisitorUnit>& visitor : Visitors()) {
        EXPECT_LT(glm::distance(visitor->GetNode().Position(), visitor->building->VisitorWaitPlace(visitor)), 0.3f);
    }
}

TEST_F(Visiting, ANewcomerWhomTheTicketOfficeRefusesGoesBackToThePool) {
    Enter();
    // Set before time runs, so the third arrival already meets a full queue.
    HubOf(Key::TicketOffice)._maxWaitingVisitor = 2;
    Run(10);
    EXPECT_EQ(Spawner()._curActiveCount(), 2);
    EXPECT_EQ(Visitors().size(), 2U);
}

TEST_F(Visiting, AnExtraWhoToursTheParkLowersNoCounter) {
    Enter({Key::MainPlace});
    VisitorUnit& extra = LoneExtra({4, 0, 12});
    extra.visitLevel = 1;
    extra.SetVisit();
    EXPECT_EQ(extra.visit, Key::MainPlace);

    ASSERT_TRUE(RunUntil([&] { return !extra.IsLive(); }, 90));
    // The extra was never counted on arrival, so a decrement on its exit would move these from
    // zero.
    EXPECT_EQ(InPark(), 0);
    EXPECT_EQ(Spawner()._curActiveCount(), 0);
}

TEST_F(Visiting, NobodyChoosesTheFacilityJustLeftOrASecondSouvenir) {
    Enter({Key::KidsRide01, Key::GoodsShop_01});
    VisitorUnit& extra = LoneExtra({4, 0, 3});
    extra.visitLevel = 2;
    // The previous visit rules out the ride and the carried item rules out the shop, leaving the
    // ticket office.
    extra.prevVisit = Key::KidsRide01;
    extra.isEquip = true;
    extra.SetVisit();
    EXPECT_EQ(extra.visit, Key::TicketOffice);
    EXPECT_TRUE(RunUntil([&] { return !extra.IsLive(); }));
}

TEST_F(Visiting, DroppedGoodsVanishWithTheirOwnerUnlessSomebodyPickedThemUp) {
    Enter();
    VisitorUnit& first = LoneExtra({0, 0, 14});
    const Trashes& ignored = LeaveWithGoods(first);
    ASSERT_TRUE(RunUntil([&] { return !first.IsLive(); }));
    EXPECT_FALSE(ignored.IsLive());

    VisitorUnit& second = LoneExtra({0, 0, 14});
    const Trashes& pickedUp = LeaveWithGoods(second);
    // The pickup must come before the owner disappears, or the goods would vanish as in the first
    // half.
    StandOn(pickedUp);
    ASSERT_TRUE(RunUntil([&] { return !second.IsLive(); }));
    EXPECT_TRUE(pickedUp.IsLive());
    EXPECT_TRUE(pickedUp.GetNode().IsUnder(ThePlayer().GetNode()));
}

TEST_F(Visiting, BeingKeptWaitingBoresAndThenAngers) {
    Enter({Key::KidsRide01});
    VisitorUnit& visitor = LoneExtra(kZero);
    Building& ride = HubOf(Key::KidsRide01);
    ride.isNeedClear = true;
    visitor._visitorUI->AngryEmotion(ride);
    // The waits add up to 2.9, 3.1, 14.8 and 15.4 seconds, so boredom starts between the first two
    // and anger between the last two.
    for (const auto& [seconds, icon] :
         {std::pair{2.9f, ""}, {0.2f, "Bored_Emoji"}, {11.7f, "Bored_Emoji"}, {0.6f, "Angry_Emoji"}}) {
        Run(seconds);
        EXPECT_EQ(IconOf(visitor), icon);
    }

    // Clearing the mood lets the second wait start afresh instead of from anger.
    visitor._visitorUI->currentEmotion = Emotion::Null;
    visitor._visitorUI->AngryEmotion(ride);
    Run(4);
    ride.isNeedClear = false;
    // This makes 17 seconds in all, past the point where anger appeared before, yet clearing the
    // ride after 4 keeps the visitor merely bored.
    Run(13);
    EXPECT_EQ(IconOf(visitor), "Bored_Emoji");
}

TEST_F(Visiting, ScaresOnARideDoNotSpoilTheExcitementAtItsEnd) {
    Enter();
    VisitorUI& mood = LoneExtra(kZero)._visitorUI;
    mood.currentEmotion = Emotion::Feeling;
    mood.SurpriseEmotion();
    Run(1);
    mood.SurpriseEmotion();
    Run(2.1f);
    // Excitement begins 3.1 seconds after the first scare but 2.1 after the second, and must take
    // over at once.
    mood.ExcitedEmotion();
    EXPECT_EQ(mood.currentEmotion, Emotion::Excited);
    Run(3.1f);
    EXPECT_EQ(mood.currentEmotion, Emotion::Null);
    EXPECT_FALSE(mood.canvas->IsLive());
}

} // namespace
