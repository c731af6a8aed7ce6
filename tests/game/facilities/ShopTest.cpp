#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/characters/carrying/PlayerObjectTransportation.h"
#include "game/characters/carrying/Trashes.h"
#include "game/characters/player/PlayerRideAttractionTrigger.h"
#include "game/characters/visitors/VisitorUI.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/save/User.h"
#include "game/facilities/Door.h"
#include "game/facilities/PooledItems.h"
#include "game/facilities/hub/BuildingMoneySpawner.h"
#include "game/facilities/hub/Facility.h"
#include "game/facilities/hub/FacilityKinds.h"
#include "game/facilities/hub/ServeTrigger.h"
#include "game/facilities/shops/Goods.h"
#include "game/facilities/shops/GoodsShop.h"
#include "game/facilities/shops/GoodsStorageTrigger.h"
#include "game/facilities/shops/SnackShop.h"
#include "game/facilities/shops/SnackShopTable.h"
#include "game/facilities/shops/StaffRoom.h"
#include "game/facilities/shops/StorageRetrun.h"
#include "game/facilities/upkeep/TrashBox.h"
#include "game/facilities/upkeep/TrashManager.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "game/progression/upgrades/FacilityUpgradeUI.h"
#include "game/ui/hud/UIIndicator.h"
#include "game/ui/hud/UIMessege.h"
#include "game/ui/hud/UIPopUpMoney.h"
#include "tests/support/Screenshot.h"
#include "tests/support/SmallPark.h"
#include "tools/playtest/bot/Thumb.h"

using namespace engine;
using namespace VELMODEV;

namespace {

using Key = FacilityKeys;

class Shops : public SmallPark {
protected:
    /// The hub's own volume is the counter of a snack shop and the drop pad of a goods shop.
    void StandAtCounter(Key key) { StandAt(HubOf(key).Sibling<Collider>()->WorldBounds().Center()); }

    /// Waits for two diners at the first table and food on the counter for them, and picks it up.
    SnackShopTable& FoodInHandForTheFirstTable() {
        SnackShop& shop = HubOf(Key::SnackShop)._snackShop;
        SnackShopTable& table = shop.tableList.at(0);
        EXPECT_TRUE(RunUntil([&] { return table._visitors.size() == 2 && shop.storageStack.size() >= 2; }, 60));
        StandAtCounter(Key::SnackShop);
        EXPECT_TRUE(RunUntil([] { return ThePlayer().GetObjectCount() >= 2; }, 2));
        return table;
    }

    /// Waits for two diners at the first table and brings them their food.
    SnackShopTable& ServeAMeal() {
        SnackShopTable& table = FoodInHandForTheFirstTable();
        StandAt(table.GetNode().Position() + kForward * 0.6f);
        Run(0.6f);
        EXPECT_TRUE(table.IsTableFullOfFoods());
        StandAt(kBin + kRight * 0.6f);
        Run(0.6f);
        return table;
    }

    void FetchBoxes(int count) {
        StandOn(StaffRoom::Instance().goodsStorageTrigger);
        ASSERT_TRUE(RunUntil([count] { return ThePlayer().GetObjectCount() == count; }));
    }
};

class ShopsAtRate : public Shops, public testing::WithParamInterface<int> {
protected:
    ShopsAtRate() { framesPerSecond = static_cast<float>(GetParam()); }
};

TEST_P(ShopsAtRate, DinersEatLeaveAndTheirTableIsFreeOnceCleared) {
    Open({Key::SnackShop});
    SnackShopTable& table = ServeAMeal();
    const std::vector<Ref<VisitorUnit>> diners = table._visitors;
    EXPECT_GE(PileOf(Key::SnackShop), 2 * kIncome);

    ASSERT_TRUE(RunUntil([&] { return table.isDirty; }, 6));
    ASSERT_EQ(table._foodsTrashs.size(), 2U);
    for (const VisitorUnit& diner : diners) EXPECT_EQ(diner.visitLevel, 2);
    Run(10);
    EXPECT_TRUE(table._visitors.empty());

    StandAt(table.GetNode().Position() + kForward * 0.55f);
    EXPECT_EQ(ThePlayer().GetObjectCount(), 2);
    EXPECT_TRUE(RunUntil([&] { return !table._visitors.empty(); }));
}

// A player who waits by a table with food serves it as soon as it can be served: once it is cleared, or once a diner
// sits down, without stepping away and back.
TEST_P(ShopsAtRate, APlayerWhoWaitsByATableWithFoodServesItOnceItIsReady) {
    Open({Key::SnackShop});
    SnackShopTable& table = FoodInHandForTheFirstTable();

    // Still being cleared when the player comes.
    table.isDirty = true;
    StandAt(table.GetNode().Position() + kForward * 0.6f);
    Run(0.6f);
    EXPECT_TRUE(table._foods.empty());
    table.isDirty = false;
    Run(0.6f);
    EXPECT_TRUE(table.IsTableFullOfFoods());
}

/// Seconds that the diners sit before their food comes: before they ask, while they ask, and once they only wait.
class ServedAfter : public Shops, public testing::WithParamInterface<int> {};

// A diner whose food has come says so where a player who glances at the table sees it: the bubble shows the food
// ticked for a couple of seconds, whether it had asked for it yet or not, and then goes, the meal going on under it.
TEST_P(ServedAfter, ADinerWhoseFoodHasComeShowsItTickedForACoupleOfSeconds) {
    const auto iconOf = [](const VisitorUnit& diner) {
        return diner._visitorUI->canvas->IsLive() ? diner._visitorUI->iconImg->sprite.Name() : "";
    };
    Open({Key::SnackShop});
    SnackShopTable& table = FoodInHandForTheFirstTable();
    Run(static_cast<float>(GetParam()));
    const std::vector<Ref<VisitorUnit>> diners = table._visitors;
    ASSERT_EQ(diners.size(), 2U);
    if (GetParam() > 3) {
        for (const VisitorUnit& diner : diners) EXPECT_EQ(iconOf(diner), "Hungry_Emoji");
    }

    StandAt(table.GetNode().Position() + kForward * 0.6f);
    ASSERT_TRUE(RunUntil([&] { return table.IsTableFullOfFoods(); }, 1));
    std::vector<float> ticked(diners.size());
    constexpr float kStep = 0.1f;
    for (float t = 0; t < 3; t += kStep) {
        Run(kStep);
        for (std::size_t seat = 0; seat < diners.size(); ++seat) {
            const bool shows = iconOf(diners[seat]) == "Served_Emoji";
            if (shows) ticked[seat] += kStep;
            if (t < 1.5f) EXPECT_TRUE(shows) << "seat " << seat << " at " << t << " s";
            if (!shows) EXPECT_EQ(iconOf(diners[seat]), "") << "seat " << seat << " at " << t << " s";
        }
    }
    for (std::size_t seat = 0; seat < diners.size(); ++seat) {
        EXPECT_GE(ticked[seat], 1.5f) << "seat " << seat;
        EXPECT_LE(ticked[seat], 2.5f) << "seat " << seat;
        EXPECT_EQ(diners[seat]->_visitorUI->currentEmotion, Emotion::Null) << "seat " << seat;
    }
    EXPECT_EQ(table._visitors, diners);
}

INSTANTIATE_TEST_SUITE_P(SmallPark, ServedAfter, testing::Values(0, 4, 9), testing::PrintToStringParamName());

// The snack shop's money lands in its pile as a diner is served at the counter, far from the table where the player
// serves them, and the pile grows too little for the eye: each time it does, what came in rises from it.
TEST_F(Shops, WhatADinerPaysRisesFromThePileAsItComesIn) {
    const auto risingFromThePile = [] {
        int rising = 0;
        for (const UIPopUpMoney& text : CurrentScene().FindAll<UIPopUpMoney>()) {
            if (text.GetNode().IsActive() && text._moneyTxt->Text() == "+" + std::to_string(kIncome)) ++rising;
        }
        return rising;
    };
    Open({Key::SnackShop});
    StandAt(kAside);
    for (int paid = 1; paid <= 2; ++paid) {
        ASSERT_TRUE(RunUntil([paid] { return PileOf(Key::SnackShop) >= paid * kIncome; }, 60));
        EXPECT_EQ(PileOf(Key::SnackShop), paid * kIncome);
        EXPECT_EQ(risingFromThePile(), 1);
        // Gone within its rise, so that the next one reads apart.
        ASSERT_TRUE(RunUntil([&] { return risingFromThePile() == 0; }, 2));
    }
}

/// Drawn at a phone's shape.
class DrawnShops : public Shops {
protected:
    void OnLaunch() override {
        device->screenSize = {270, 480};
        Shops::OnLaunch();
        platform::ProvideOffscreenGraphics();
    }
};

// A player who glances at a table a second after putting the food on it sees each diner say that it has come: what is
// drawn over the diner for it is in the picture, not hidden behind the player, the stack or the HUD.
TEST_F(DrawnShops, ASecondAfterTheFoodIsPutDownEachDinerIsSeenToHaveIt) {
    Open({Key::SnackShop});
    SnackShopTable& table = FoodInHandForTheFirstTable();
    StandAt(table.GetNode().Position() + kForward * 0.6f);
    ASSERT_TRUE(RunUntil([&] { return table.IsTableFullOfFoods(); }, 1));
    Run(1);

    const Bitmap seen = Screenshot();
    for (const VisitorUnit& diner : table._visitors) {
        Node& bubble = diner._visitorUI->canvas->GetNode();
        const bool shown = bubble.IsActiveSelf();
        bubble.SetActive(false);
        const Bitmap without = Screenshot();
        bubble.SetActive(shown);
        // A bubble of about 20 by 20 pixels at this size.
        EXPECT_GT(PixelsThatDiffer(seen, without, 0.1f), 300) << "pixels that the diner's bubble changes";
    }
}

TEST_P(ShopsAtRate, UpgradeInTheMiddleOfAMealMovesDinersAndFoodToTheNewTable) {
    Open({Key::SnackShop});
    const std::vector<Ref<VisitorUnit>> diners = ServeAMeal()._visitors;
    Building& hub = HubOf(Key::SnackShop);
    hub._facility->_buildingSetController->Upgrade(0, [] {});
    Run(2);
    hub._facility->Preview(1);
    Run(6);
    hub._facility->ConfirmUpgrade(2, 0);

    ASSERT_EQ(hub._snackShop->tableList.size(), 3U);
    const SnackShopTable& table = hub._snackShop->tableList.front();
    EXPECT_EQ(table._visitors, diners);
    for (const Node& food : table._foods) EXPECT_TRUE(food.IsActive());
    EXPECT_TRUE(RunUntil([&] { return diners[0]->visitLevel == 2 && diners[1]->visitLevel == 2; }, 6));
}

TEST_P(ShopsAtRate, BoxesBecomeGoodsThatVisitorsBuyAndWear) {
    Open({Key::GoodsShop_01});
    const GoodsShop& shop = HubOf(Key::GoodsShop_01)._goodsShop;
    Run(25);
    EXPECT_EQ(PileOf(Key::GoodsShop_01), 0);

    FetchBoxes(3);
    Run(2);
    EXPECT_EQ(ThePlayer().GetObjectCount(), 3);
    StandAtCounter(Key::GoodsShop_01);
    Run(0.5f);
    EXPECT_EQ(ThePlayer().GetObjectCount(), 0);
    EXPECT_TRUE(RunUntil(
        [] { return std::ranges::any_of(Visitors(), [](const VisitorUnit& visitor) { return visitor.isEquip; }); }));

    EXPECT_TRUE(RunUntil(
        [&] {
            return shop.IsGoodsShopEmpty() && shop.storageStack.empty() && PileOf(Key::GoodsShop_01) == 12 * kIncome;
        },
        120));
}

TEST_P(ShopsAtRate, PhotoIsTakenOnlyWhileThePlayerStandsByTheCamera) {
    Open({Key::PhotoZone});
    Building& hub = HubOf(Key::PhotoZone);
    Run(30);
    ASSERT_EQ(hub.visitorList.size(), 1U);
    EXPECT_EQ(PileOf(Key::PhotoZone), 0);

    const VisitorUnit& model = hub.visitorList.front();
    StandAt(hub.serveTrigger->GetNode().Position() + kRight * 0.3f);
    ASSERT_TRUE(RunUntil([&] { return hub.visitorList.empty(); }, 7));
    EXPECT_EQ(PileOf(Key::PhotoZone), kIncome);
    EXPECT_TRUE(model.navMeshAgent->IsEnabled());
    EXPECT_TRUE(RunUntil([] { return PileOf(Key::PhotoZone) == 2 * kIncome; }, 40));
}

TEST_P(ShopsAtRate, MainPlaceKeepsAVisitorForAWhileAndChargesNothing) {
    Open({Key::MainPlace, Key::PhotoZone});
    Ref<VisitorUnit> guest;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (VisitorUnit& visitor : Visitors()) {
                if (visitor.visit == Key::MainPlace && !visitor.HoldsParkPlace()) guest = visitor;
            }
            return static_cast<bool>(guest);
        },
        60));
    Run(HubOf(Key::MainPlace).attractionUsingTimer);
    EXPECT_EQ(guest->visit, Key::MainPlace);
    EXPECT_TRUE(RunUntil([&] { return guest->visit == Key::TicketOffice; }, 5));
    EXPECT_EQ(PileOf(Key::MainPlace), 0);
}

INSTANTIATE_TEST_SUITE_P(SmallPark, ShopsAtRate, testing::Values(20, 60, 144), testing::PrintToStringParamName());

TEST_F(Shops, AGoodShowsOneLookOfTheSelectedParkAndOnlyThat) {
    Open({});
    const Stage played = DataManager::user().SelectedStage;
    std::set<const Mesh*> seen;
    for (const Stage stage : kStages) {
        DataManager::user().SelectedStage = stage;
        for (int draw = 0; draw < 30; ++draw) {
            Node& good = TakeFromPool("Goods");
            GoodsRandomSelector& selector = *good.Get<GoodsRandomSelector>();
            selector.Init();
            const std::vector<MeshRenderer*> shown = RenderersUnder(good);
            ASSERT_EQ(shown.size(), 1U) << "stage " << IntOf(stage);
            for (const Stage other : kStages) {
                EXPECT_EQ(std::ranges::count_if(selector.meshFilters(IntOf(other)),
                                                [&shown](const auto& look) { return look() == shown.front()->mesh; }),
                          other == stage ? 1 : 0);
            }
            seen.insert(shown.front()->mesh.get());
            // One look, however many parks it has looks for, and the same one reused from the pool.
            EXPECT_LE(good.Descendants().size(), 1U);
            ObjectPool::Instance().ReturnObjectToPool(good);
        }
    }
    EXPECT_EQ(seen.size(), kStages.size() * 3) << "every look of every park is drawn";
    DataManager::user().SelectedStage = played;
}

TEST_F(Shops, UpgradeWithoutAChoiceHandsOverDinersAndAVisitorOnTheWay) {
    extras = [](Node& root) {
        Node& level = root.Find("SnackShop/Hub/Level1");
        while (level.ChildCount() > 1) level.Child(1).SetParent(root.Find("SnackShop/Markers"));
    };
    Open({Key::SnackShop});
    Building& hub = HubOf(Key::SnackShop);
    const SnackShop& shop = hub._snackShop;
    ASSERT_TRUE(RunUntil([&] { return shop.serveList.size() == 2; }, 60));
    ASSERT_EQ(shop.tableList.front()->_visitors.size(), 1U);

    hub._facility->_buildingSetController->Upgrade(0, [] {});
    ASSERT_FALSE(hub.isUpgrade);
    const SnackShopTable& table = ServeAMeal();
    EXPECT_TRUE(RunUntil([&] { return table.isDirty; }, 6));
}

TEST_F(Shops, HeadsOfTwoLinesServedTogetherAreNotPromisedTheSameLastSeat) {
    extras = [](Node& root) {
        Building& hub = root.Find("SnackShop/Hub")->Get<Building>();
        hub._colWaitingVisitor = 2;
        for (const Ref<Node>& slot : hub.line1Point)
            hub.line2Point.push_back(root.AddChild("Slot", slot->Position() - kForward * 0.8f));
    };
    Plan({Key::SnackShop});
    RecordOf(Key::SnackShop) = {.Level = 0, .HireStaff = true};
    Play();
    const SnackShop& shop = HubOf(Key::SnackShop)._snackShop;
    const SnackShopTable& first = shop.tableList.at(0);
    SendExtraTo(Key::SnackShop);
    ASSERT_TRUE(RunUntil([&] { return first._visitors.size() == 1; }));

    // One for each line, so that both are at the head when a single seat is left at the first table.
    SendExtraTo(Key::SnackShop);
    SendExtraTo(Key::SnackShop);
    const auto seated = [&shop] {
        std::size_t count = 0;
        for (const SnackShopTable& table : shop.tableList) count += table._visitors.size();
        return count;
    };
    EXPECT_TRUE(RunUntil([&] { return seated() == 3; }, 30));
    EXPECT_EQ(first._visitors.size(), 2U);
}

TEST_F(Shops, CounterHoldsTwoFoodsATableAndCookingEndsWithTheStage) {
    Open({Key::SnackShop});
    SnackShop& shop = HubOf(Key::SnackShop)._snackShop;
    Run(12);
    EXPECT_EQ(shop.storageStack.size(), 4U);

    ExtensionMethods::isCancel() = true;
    StandAtCounter(Key::SnackShop);
    Run(5);
    EXPECT_EQ(ThePlayer().GetObjectCount(), 4);
    EXPECT_TRUE(shop.storageStack.empty());
}

TEST_F(Shops, BinRefusesBoxesAndTheReturnPadTakesThem) {
    Open({Key::GoodsShop_01});
    FetchBoxes(2);
    StandAt(kBin + kRight * 0.6f);
    Run(1);
    EXPECT_EQ(ThePlayer().GetObjectCount(), 2);

    StandOn(CurrentScene().FindActive<StorageRetrun>());
    Run(0.3f);
    EXPECT_EQ(ThePlayer().GetObjectCount(), 0);
}

struct Refused {
    std::string where;
    TrashType held;
    std::string said;
    /// A place stopped at on purpose keeps its reason up while the player waits there; a thing met on the way says it
    /// once a stop.
    bool lasting = true;
    /// Told to put what they hold in a bin, they are shown the way to one.
    bool toABin = false;
};

void PrintTo(const Refused& refused, std::ostream* out) { *out << refused.where; }

/// Hands full of the wrong things cross a pad or an item, or stop on it, and it turns them away. The reason is told
/// only to a player who has stopped on it: for as long as they stand there, or once for each stop.
class HandsRefused : public Shops, public testing::WithParamInterface<Refused> {
protected:
    static void Hold(TrashType kind, int count) {
        for (int i = 0; i < count; ++i) {
            Node& item = ObjectPool::Instance().GetObjectFromPool("Trash");
            item.SetActive(true);
            Trashes& carried = item.Get<Trashes>();
            carried._trashType = kind;
            carried.ColOnOff(false);
            ASSERT_TRUE(ThePlayer().PickUpObject(kind, item));
        }
    }

    /// Walks over the place with the thumb down all the while, and on out of it.
    void Cross(Vec3 place) {
        const Ref<NavAgent> legs = ThePlayer().Sibling<NavAgent>();
        thumb.Steer(kRight);
        for (int frame = 0; frame < 30; ++frame) {
            legs->Warp(Flat(place + kRight * (static_cast<float>(frame) / 30 - 0.5f)));
            thumb.Steer(kRight);
            Step();
        }
        legs->Warp(Flat(kAside));
        thumb.Steer(kRight);
        Step(3);
        thumb.Lift();
    }

    playtest::Thumb thumb;
};

TEST_P(HandsRefused, OnlyAPlayerWhoStopsOnItIsToldWhy) {
    const Refused& refused = GetParam();
    Open({Key::GoodsShop_01, Key::SnackShop, Key::PhotoZone, Key::Rail01, Key::Roller01, Key::Roller02});
    Run(12);
    // A table clear of the counter, which turns full hands away by itself.
    const auto table = [this] {
        const SnackShopTable& served = HubOf(Key::SnackShop)._snackShop->tableList.at(1);
        EXPECT_TRUE(RunUntil([&] { return !served._visitors.empty() && served._foods.empty(); }, 60));
        return served.GetNode().Position() + kForward * 0.6f;
    };
    const auto ridePad = [] { return CurrentScene().FindActive<PlayerRideAttractionTrigger>()->GetNode().Position(); };
    const std::map<std::string, std::function<Vec3()>> places{
        {"storage", [] { return StaffRoom::Instance().goodsStorageTrigger->GetNode().Position(); }},
        {"return pad", [] { return CurrentScene().FindActive<StorageRetrun>()->GetNode().Position(); }},
        {"bin", [] { return kBin + kRight * 0.6f; }},
        {"goods shop", [] { return HubOf(Key::GoodsShop_01).Sibling<Collider>()->WorldBounds().Center(); }},
        {"snack counter", [] { return HubOf(Key::SnackShop).Sibling<Collider>()->WorldBounds().Center(); }},
        {"photo pad", [] { return HubOf(Key::PhotoZone).serveTrigger->GetNode().Position(); }},
        {"photo pad with boxes", [] { return HubOf(Key::PhotoZone).serveTrigger->GetNode().Position(); }},
        {"ride pad", ridePad},
        {"ride pad with food", ridePad},
        {"ride pad with boxes", ridePad},
        {"table", table},
        {"table with boxes", table},
        {"litter", [] {
             Node& cup = ObjectPool::Instance().GetObjectFromPool("Trash");
             Trashes& litter = cup.Get<Trashes>();
             litter._trashType = TrashType::Cup;
             cup.SetPosition(kAside + kRight * 3.0f).SetActive(true);
             litter.Init();
             return cup.Position();
         }}};
    // The place first, lest the hands be full for that long.
    const Vec3 place = places.at(refused.where)();
    ASSERT_NO_FATAL_FAILURE(Hold(refused.held, 1));
    const auto told = [&] { return RunUntil([&] { return Says(refused.said); }, 1.5f); };
    ASSERT_FALSE(Says(refused.said));

    Cross(place);
    EXPECT_FALSE(told()) << "told while only passing";

    StandAt(place);
    EXPECT_TRUE(told()) << "not told on stopping";
    if (refused.toABin) {
        const auto arrowOnABin = [] {
            const Ref<Node> arrow = ProductionManager::Instance().Arrow3DObj;
            return arrow && arrow->IsActive() &&
                   std::ranges::any_of(TrashManager::Instance().trashBoxes, [&](const Ref<TrashBox>& bin) {
                       return bin && bin->GetNode().IsActive() &&
                              Flat(bin->GetNode().Position()) == Flat(arrow->Position());
                   });
        };
        EXPECT_TRUE(RunUntil(arrowOnABin, 1)) << "not shown the way to a bin";
    }
    if (refused.lasting) {
        // Where the guide's words show where the hands are emptied, they are what stays up: the reason, said once,
        // goes rather than standing beside them.
        const ui::Label& caption = UIIndicator::Instance()._tutoraltext;
        const bool guided = refused.toABin || refused.where == "ride pad with food";
        if (guided) {
            EXPECT_TRUE(ProductionManager::Instance().LeadsTheHands()) << "the guide's words show no way for the hands";
            EXPECT_TRUE(RunUntil([&] { return !Says(refused.said); }, 3))
                << "the reason stayed beside the guide's words";
            EXPECT_FALSE(RunUntil([&] { return !caption.GetNode().IsActive(); }, 3))
                << "the guide's words went while the player waited";
        } else {
            EXPECT_FALSE(RunUntil([&] { return !Says(refused.said); }, 5)) << "the reason went while the player waited";
        }
        StandAt(kAside);
        ASSERT_TRUE(RunUntil([&] { return !Says(refused.said); }, 5)) << "the reason stayed after the player left";
    } else {
        ASSERT_TRUE(RunUntil([&] { return !Says(refused.said); }, 5));
        EXPECT_FALSE(told()) << "told twice in one stop";
    }

    StandAt(kAside);
    StandAt(place);
    EXPECT_TRUE(told()) << "not told again on the next visit";

    // Over a screen open in front of the park nothing is said; once it is shut, the reason is.
    StandAt(kAside);
    ASSERT_TRUE(RunUntil([&] { return !Says(refused.said); }, 5));
    Ref<Facility> ride;
    for (const Ref<Facility>& facility : CurrentScene().FindAll<Facility>())
        if (IsRideKey(facility->_FacilityKey)) ride = facility;
    ASSERT_TRUE(ride);
    const Ref<FacilityUpgradeUI> chooser = FacilityUpgradeUI::Show(*ride, 0, {});
    StandAt(place);
    EXPECT_FALSE(told()) << "told over an open screen";
    chooser->Dismiss();
    EXPECT_TRUE(told()) << "not told once the screen was shut";
    EXPECT_EQ(ThePlayer().GetObjectCount(), 1) << "the hands were changed";
    EXPECT_EQ(ThePlayer().GetTransportableObjectType(), refused.held);
}

// Where a pile lies so close to its facility's counter that its volume reaches into the counter's, a player who stops
// there for the money came for the pile: the counter keeps its reason to itself while the pile holds money or has just
// been emptied, and tells it at the next stop, when there is no money to come for.
TEST_F(HandsRefused, APlayerWhoStopsAtAPileForItsMoneyIsNotToldWhyTheCounterBesideItRefuses) {
    Open({Key::SnackShop});
    Run(2);
    ASSERT_NO_FATAL_FAILURE(Hold(TrashType::Trash, 1));
    const BuildingMoneySpawner& pile = *HubOf(Key::SnackShop)._moneySpawner;
    const Shape counter = HubOf(Key::SnackShop).Sibling<Collider>()->WorldShape();
    // The snack shop keeps its pile clear of the counter: lay it against it.
    pile.GetNode().SetPosition(HubOf(Key::SnackShop)._snackShop->WorkerStackingPos());
    Run(0.1f);
    const Collider& body = *ThePlayer().GetNode().Get<Collider>();
    const Vec3 bodyAboveFeet = body.WorldShape().center - ThePlayer().GetNode().Position();
    // Where the player's middle is in the pile and the body touches the counter.
    const Shape volume = pile.GetNode().Get<Collider>()->WorldShape();
    std::optional<Vec3> both;
    for (float x = -1.5f; x <= 1.5f && !both; x += 0.05f) {
        for (float z = -1.5f; z <= 1.5f && !both; z += 0.05f) {
            const Vec3 feet = Flat(pile.GetNode().Position()) + Vec3{x, 0, z};
            Shape standing = body.WorldShape();
            standing.center = feet + bodyAboveFeet;
            const Shape middle{.center = standing.center, .halfSize = kZero, .radius = 0.01f};
            if (middle.Overlaps(volume) && standing.Overlaps(counter)) both = feet;
        }
    }
    ASSERT_TRUE(both) << "the pile no longer reaches into the counter";

    HubOf(Key::SnackShop)._moneySpawner->Money = 40;
    const float wallet = Record().StageMoney();
    StandAt(kAside);
    StandAt(*both);
    EXPECT_FALSE(RunUntil([] { return Says(kEmptyHandsFirst); }, 1.5f)) << "told at the pile";
    EXPECT_EQ(Record().StageMoney(), wallet + 40) << "the pile was not collected";

    StandAt(kAside);
    StandAt(*both);
    EXPECT_TRUE(RunUntil([] { return Says(kEmptyHandsFirst); }, 1.5f)) << "not told at the counter";
}

// The snack counter and the storage hand what they hold only to a player who stops there: one who walks across on the
// way elsewhere, however slowly, keeps empty hands, and so does one whose drag is held while they stand on it.
TEST_F(HandsRefused, TheCounterAndTheStorageHandNothingToAPlayerWhoOnlyCrossesThem) {
    Open({Key::GoodsShop_01, Key::SnackShop});
    const SnackShop& shop = HubOf(Key::SnackShop)._snackShop;
    const GoodsStorageTrigger& storage = StaffRoom::Instance().goodsStorageTrigger;
    ASSERT_TRUE(RunUntil([&] { return !shop.storageStack.empty() && !storage.storageStack.empty(); }, 30));
    const Ref<GoodsAnimatorTrigger> conveyor = CurrentScene().FindActive<GoodsAnimatorTrigger>();
    const std::map<std::string, Vec3> places{
        {"snack counter", HubOf(Key::SnackShop).Sibling<Collider>()->WorldBounds().Center()},
        {"storage", (conveyor ? conveyor->Sibling<Collider>() : storage.Sibling<Collider>())->WorldBounds().Center()}};
    for (const auto& [where, place] : places) {
        StandAt(kAside);
        Cross(place);
        EXPECT_EQ(ThePlayer().GetObjectCount(), 0) << "handed over to a player crossing the " << where;

        // Standing on it with the thumb down and the drag held still walks nowhere, but has not stopped either.
        ThePlayer().Sibling<NavAgent>()->Warp(Flat(place));
        for (int frame = 0; frame < 60; ++frame) {
            ThePlayer().Sibling<NavAgent>()->Warp(Flat(place));
            thumb.Steer(kRight);
            Step();
        }
        thumb.Lift();
        EXPECT_EQ(ThePlayer().GetObjectCount(), 0) << "handed over to a player walking on the " << where;

        StandAt(place);
        EXPECT_TRUE(RunUntil([] { return ThePlayer().GetObjectCount() > 0; }, 2)) << "nothing on stopping at " << where;
        std::vector<Ref<Node>> held;
        ThePlayer().GetAllObject(ThePlayer().GetTransportableObjectType(), held);
        for (const Ref<Node>& item : held) ObjectPool::Instance().ReturnObjectToPool(item);
        ThePlayer()._transportation->UpdateQueue();
    }
}

// Food that litter turns away is told by the guide's words where the food goes, not by a reason of its own: see the
// lessons' tests.
INSTANTIATE_TEST_SUITE_P(OnEveryPadAndItem, HandsRefused,
                         testing::Values(Refused{"storage", TrashType::Food, kEmptyHandsForBoxes, true, true},
                                         Refused{"return pad", TrashType::Food, kOnlyBoxesGoBack},
                                         Refused{"bin", TrashType::GoodsBox, kBoxesGoToStorage},
                                         Refused{"goods shop", TrashType::Cup, kBringBoxes},
                                         Refused{"snack counter", TrashType::Trash, kEmptyHandsFirst, false, true},
                                         Refused{"photo pad", TrashType::Cup, kLitterBeforePhotos, true, true},
                                         Refused{"photo pad with boxes", TrashType::GoodsBox, kBoxesBeforePhotos},
                                         Refused{"table", TrashType::Cup, kLitterThenFood, true, true},
                                         Refused{"table with boxes", TrashType::GoodsBox, kBringFood},
                                         Refused{"ride pad", TrashType::Trash, kLitterBeforeRiding, true, true},
                                         Refused{"ride pad with food", TrashType::Food, kFoodBeforeRiding},
                                         Refused{"ride pad with boxes", TrashType::GoodsBox, kBoxesBeforeRiding},
                                         Refused{"litter", TrashType::Trash, kEmptyHandsForLitter, false, true}),
                         [](const auto& info) {
                             std::string name = info.param.where;
                             std::erase(name, ' ');
                             // Litter turns away two kinds of hands.
                             if (info.param.held == TrashType::Trash) name += "OfAnotherKind";
                             return name;
                         });

TEST_F(Shops, DoorSwingsAwayFromThePlayerAndShutsBehindThem) {
    Open({});
    const Node& hinge = CurrentScene().FindActive<Door>()->GetNode();
    const Vec3 doorway = hinge.Position() + hinge.Right() * 0.5f;
    const Vec3 inwards = hinge.Forward();

    for (const float side : {-1.0f, 1.0f}) {
        StandAt(doorway + inwards * side * 0.45f);
        Run(1);
        EXPECT_LT(glm::dot(hinge.Right(), inwards) * side, -0.8f);
        StandAt(kAside);
        Run(0.6f);
        EXPECT_NEAR(glm::dot(hinge.Right(), inwards), 0, 1e-3f);
    }
}

} // namespace
