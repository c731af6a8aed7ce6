#include <array>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <string_view>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/core/PerRun.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Painter.h"
#include "engine/storage/Base64.h"
#include "engine/storage/FileStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/camera/CameraMovement.h"
#include "game/characters/carrying/ObjShaker.h"
#include "game/characters/carrying/PlayerObjectTransportation.h"
#include "game/characters/carrying/Trashes.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/UIJoystick.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/save/LocalDatabase.h"
#include "game/core/save/StageData.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/BuildingMoneySpawner.h"
#include "game/progression/areas/AreaManager.h"
#include "game/progression/areas/AreaSet.h"
#include "game/progression/pads/PadKeys.h"
#include "game/progression/pads/PadRecovery.h"
#include "game/progression/stars/LevelUp.h"
#include "game/progression/stars/Status.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "game/ui/hud/UIManager.h"
#include "game/ui/hud/UIPopUpMoney.h"
#include "game/ui/widgets/CanvasSetCam.h"
#include "tests/game/progression/ProgressionTest.h"
#include "tools/playtest/Sights.h"

using namespace engine;
using namespace VELMODEV;

namespace {

class Pads : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        PlayPastTutorial();
    }

    static MoneyTrigger& First() { return Pad(kFirstTriggerKey); }
    static float Remaining() { return First()._moneyAnimation->_currentprise; }
    static std::string FilePath() { return LocalDatabase::PathOfKey("Stage1_Trigger"); }
    static std::set<std::string> OnOffer() {
        std::set<std::string> keys;
        for (const auto& [key, price] : PadFile()._savetriggerdata) keys.insert(key);
        return keys;
    }
};

TEST_F(Pads, FirstVisitWritesOnlyTheTicketOffice) {
    EXPECT_EQ(DecodeBase64(Files().Read(FilePath()).value()),
              R"({"_savetriggerdata":{"TicketOffice_Unlock":)" + std::to_string(First()._prise) +
                  R"(},"_remainingtriggerkeydata":{},"_areatriggerdata":{}})");
}

TEST_F(Pads, WalletThatJustCoversThePricePaysItInOneSecond) {
    Record().StageMoney(static_cast<float>(First()._prise));
    StandAt(First().GetNode().Position());
    Run(0.85f);
    EXPECT_FALSE(First().IsBought());
    Run(0.25f);
    EXPECT_TRUE(First().IsBought());
    EXPECT_EQ(Record().StageMoney(), 0);
}

TEST_F(Pads, EmptyWalletOrMovingEndsThePaymentUntilThePlayerComesAgain) {
    const auto price = static_cast<float>(First()._prise);
    Record().StageMoney(price * 0.25f);
    StandAt(First().GetNode().Position());
    Run(1);
    EXPECT_EQ(Record().StageMoney(), 0);
    EXPECT_NEAR(Remaining(), price * 0.75f, 0.01f);
    EXPECT_TRUE(Says(OutOfMoney(static_cast<int>(std::ceil(price * 0.75f)))));

    Record().StageMoney(1000);
    Run(1);
    EXPECT_EQ(Record().StageMoney(), 1000);

    StepAside();
    StandAt(First().GetNode().Position());
    Run(0.2f);
    thumb.Steer(kForward);
    Step(3);
    thumb.Lift();
    EXPECT_TRUE(RunUntil([] { return Says(kMovedWhilePaying); }, 0.5f));
    Run(1.5f);
    EXPECT_THAT(Remaining(), testing::AllOf(testing::Gt(0), testing::Lt(price * 0.7f)));
}

// A player who only walks across a pad pays nothing, from any side, through its middle or over a corner, in a quick
// window or a slow one: the pad takes money only from one who stands still on it.
TEST_F(Pads, APlayerWhoWalksAcrossAPadPaysNothing) {
    Record().StageMoney(1000);
    const Vec3 pad = First().GetNode().Position();
    const auto price = static_cast<float>(First()._prise);
    for (const float fps : {60.0f, 10.0f, 4.0f}) {
        framesPerSecond = fps;
        for (int side = 0; side < 4; ++side) {
            const float angle = static_cast<float>(side) * kPi / 2 + 0.4f;
            const Vec3 ahead{std::cos(angle), 0, std::sin(angle)};
            for (const float off : {0.0f, 0.6f}) {
                StandAt(pad - ahead * 3.0f + glm::cross(kUp, ahead) * off);
                Run(0.3f);
                for (int frame = 0;
                     frame < 10 * fps && glm::dot(Player::Instance().GetNode().Position() - pad, ahead) < 3; ++frame) {
                    thumb.Steer(ahead);
                    Step();
                }
                thumb.Lift();
                ASSERT_GE(glm::dot(Player::Instance().GetNode().Position() - pad, ahead), 3);
                Run(0.5f);
                EXPECT_EQ(Record().StageMoney(), 1000)
                    << fps << " frames a second, side " << side << ", " << off << " m off";
                EXPECT_EQ(Remaining(), price);
            }
        }
    }
}

// A pad that has taken the last of the money names the amount still to collect as the counters write money, rounded up
// to what they can show, so that a player who collects until the money counter reads it has enough; the words keep
// count as money comes in while the player stands there, until there is enough. A player who comes with no money at
// all is told the whole price.
TEST_F(Pads, APadOutOfMoneyNamesWhatIsStillDueAsTheCountersWriteMoneyAndKeepsCount) {
    constexpr float kCrumb = 0.01f;
    MoneyTrigger& pad = First();
    pad._prise = 4000;
    pad.SetCost();
    Record().StageMoney(0);
    StandAt(pad.GetNode().Position());
    EXPECT_TRUE(RunUntil([] { return Says("No money yet! Collect 4,000, then step on again"); }, 1.5f));
    struct Case {
        int shortfall;
        const char* words;
    };
    for (const Case& c : {Case{1, "Out of money! Collect 1 more, then step on again"},
                          Case{999, "Out of money! Collect 999 more, then step on again"},
                          Case{1000, "Out of money! Collect 1,000 more, then step on again"},
                          Case{1200, "Out of money! Collect 1,200 more, then step on again"},
                          Case{3999, "Out of money! Collect 3,999 more, then step on again"},
                          Case{1201, "Out of money! Collect 1,201 more, then step on again"},
                          Case{1236, "Out of money! Collect 1,236 more, then step on again"}}) {
        StepAside();
        pad.SetCost();
        Record().StageMoney(static_cast<float>(pad._prise - c.shortfall));
        StandAt(pad.GetNode().Position());
        EXPECT_TRUE(RunUntil([&] { return Record().StageMoney() == 0 && Says(c.words); }, 1.5f)) << c.shortfall;
        EXPECT_NEAR(Remaining(), static_cast<float>(c.shortfall), kCrumb) << c.shortfall;
    }

    // The player stays on the pad, 1,236 short, and money comes in.
    Record().StageMoney(1000);
    EXPECT_TRUE(RunUntil([] { return Says("Out of money! Collect 236 more, then step on again"); }, 0.5f));
    EXPECT_FALSE(Says("Out of money! Collect 1,236 more, then step on again")) << "The old count is left on screen.";
    Record().StageMoney(1235.5f);
    EXPECT_TRUE(RunUntil([] { return Says("Out of money! Collect 1 more, then step on again"); }, 0.5f));
    Record().StageMoney(1236);
    EXPECT_TRUE(RunUntil([] { return Says(kStepOnAgainToPay); }, 0.5f));
    EXPECT_NEAR(Remaining(), 1236, kCrumb);
    StepAside();
    StandAt(pad.GetNode().Position());
    EXPECT_TRUE(RunUntil([&] { return pad.IsBought(); }, 1.5f));
}

// A pad that has taken the last of the money says how much is still due, though a pile of takings that the player
// has just emptied reaches into it where they stand, and the arrows show at once a pile that holds money; once that
// is collected, they go back to the pads.
TEST_F(Pads, OutOfMoneyBesideAnEmptiedPileSaysSoAndTheArrowsShowTheMoney) {
    BuyAllBefore("TicketOffice_Staff");
    Settle();
    MoneyTrigger& pad = Pad("TicketOffice_Staff");
    ASSERT_TRUE(pad.IsLive());
    pad._prise = 4000;
    pad.SetCost();
    std::vector<Ref<BuildingMoneySpawner>> piles;
    for (const auto& [key, building] : FacilityManager::Instance()._buildingDic) {
        if (building->_moneySpawner && building->_moneySpawner->GetNode().IsActive() &&
            DataManager::stageData().buildingDatas.at(key).Level >= 0)
            piles.push_back(building->_moneySpawner);
    }
    ASSERT_GE(piles.size(), 2u);
    const auto emptyAll = [&] {
        for (const Ref<BuildingMoneySpawner>& pile : piles) pile->Money = 0;
    };
    BuildingMoneySpawner& beside = *piles[0];
    beside.GetNode().SetPosition(pad.GetNode().Position());
    emptyAll();
    beside.Money = 50;
    Record().StageMoney(100);
    StandAt(pad.GetNode().Position());
    ASSERT_TRUE(RunUntil([] { return Record().StageMoney() == 0; }, 3)) << "the pad took nothing";
    ASSERT_TRUE(BuildingMoneySpawner::HoldsThePlayer()) << "the pile does not reach under the player";
    emptyAll();
    const std::string words = OutOfMoney(pad._moneyAnimation->Shortfall());
    EXPECT_TRUE(RunUntil([&] { return Says(words); }, 0.5f)) << "no \"" << words << "\"";

    BuildingMoneySpawner& elsewhere = *piles[1];
    elsewhere.Money = 50;
    const auto arrowAt = [](const Node& place) {
        const Ref<Node> arrow = ProductionManager::Instance().Arrow3DObj;
        return arrow && arrow->IsActive() && Flat(arrow->Position()) == Flat(place.Position());
    };
    EXPECT_TRUE(RunUntil([&] { return arrowAt(elsewhere.GetNode()); }, 0.3f)) << "the arrows do not show the money";

    Record().StageMoney(4000);
    EXPECT_TRUE(RunUntil([&] { return !arrowAt(elsewhere.GetNode()); }, 1)) << "the arrows stay on the pile";
}

// The words name what is still due to the coin, in groups of three, where the counter and the pads cut a figure of a
// thousand or more down to the hundred: the pad's "1.3k" and the words' "1,350" are the same money, and the player
// knows how much more to collect.
TEST(OutOfMoneyWords, NameWhatIsDueToTheCoinWhereThePadsFigureIsCutDown) {
    struct Case {
        int due;
        const char* figure;
    };
    for (const Case& c : {Case{0, "0"}, Case{1, "1"}, Case{999, "999"}, Case{1000, "1,000"}, Case{1350, "1,350"},
                          Case{10'050, "10,050"}, Case{123'456, "123,456"}, Case{1'234'567, "1,234,567"}}) {
        EXPECT_EQ(OutOfMoney(c.due), fmt::format("Out of money! Collect {} more, then step on again", c.figure));
        EXPECT_EQ(CollectMoneyFirst(c.due), fmt::format("No money yet! Collect {}, then step on again", c.figure));
    }
    EXPECT_EQ(ExtensionMethods::Convert(1350), "1.3k") << "The pad's figure for the same money.";
}

// A wallet that runs dry on a pad leaves one figure for what is still due: the price on the pad, the pad file and the
// words that say how much more to collect agree, whatever the float steps of the payment left, and a wallet with a
// fraction in it leaves the rest in whole coins.
TEST_F(Pads, APadThatEmptiesTheWalletShowsSavesAndNamesOneFigureForWhatIsStillDue) {
    MoneyTrigger& pad = First();
    struct Case {
        int price;
        float wallet;
        int due;
    };
    for (const Case& c :
         {Case{290, 0.5f, 290}, Case{590, 300, 290}, Case{1500, 1465, 35}, Case{1100, 1074, 26}, Case{4000, 3711, 289},
          Case{4000, 3710.6f, 290}, Case{333, 332.25f, 1}, Case{7777, 7000, 777}}) {
        StepAside();
        pad._prise = c.price;
        pad.SetCost();
        Record().StageMoney(c.wallet);
        StandAt(pad.GetNode().Position());
        const std::string words = OutOfMoney(c.due);
        EXPECT_TRUE(RunUntil([&] { return Record().StageMoney() == 0 && Says(words); }, 1.5f))
            << c.price << " " << c.wallet;
        EXPECT_EQ(pad._text->Text(), std::to_string(c.due)) << c.price << " " << c.wallet;
        EXPECT_EQ(PadFile()._savetriggerdata.at(kFirstTriggerKey), c.due) << c.price << " " << c.wallet;
    }
}

// Money and a price that both read "1.5k" may be 35 apart: the price reads in another colour for as long as the wallet
// holds less than the rest of it, before anybody steps on, and takes its own colour again once the money is there.
TEST_F(Pads, APriceReadsShortForAsLongAsTheWalletHoldsLessThanTheRestOfIt) {
    MoneyTrigger& pad = First();
    pad._prise = 1500;
    pad.SetCost();
    Record().StageMoney(9000);
    Run(0.1f);
    const Color own = pad._text->color;
    struct Case {
        float wallet;
        int remaining;
        bool shortOfIt;
    };
    for (const Case& c :
         {Case{1465, 1500, true}, Case{1499.5f, 1500, true}, Case{0, 1500, true}, Case{1500, 1500, false},
          Case{1500.4f, 1500, false}, Case{9000, 1500, false}, Case{34, 35, true}, Case{35, 35, false}}) {
        pad._currentprise = c.remaining;
        pad.SaveDataSetCost();
        Record().StageMoney(c.wallet);
        Run(0.1f);
        EXPECT_EQ(pad._text->Text(), ExtensionMethods::Convert(c.remaining)) << c.wallet;
        EXPECT_EQ(pad._text->color != own, c.shortOfIt) << c.wallet << " against " << c.remaining;
    }
    EXPECT_FALSE(pad._moneyAnimation->isTriggering()) << "Nobody has stepped on the pad.";
}

// A pad tells a player that it has noticed them in the frame in which they come onto it, wherever on its volume
// that is, as far in front as it answers too: its rim lights up for money that it takes, and in another colour when
// there is none to take. The feet hide its middle, but not its rim.
TEST_F(Pads, APadShowsInTheFirstFrameOnItThatItHasNoticedThePlayer) {
    MoneyTrigger& pad = First();
    const auto price = static_cast<float>(pad._prise);
    const ui::Image& rim = *pad.GetNode().Find("Face/Rim")->Get<ui::Image>();
    const Color rest = rim.color;
    Node& self = Player::Instance().GetNode();
    const Collider& body = *self.Get<Collider>();
    const Vec3 bodyAboveFeet = body.WorldShape().center - self.Position();
    const Shape volume = pad.GetNode().Get<Collider>()->WorldShape();
    const Vec3 middle = pad.GetNode().Position();
    const Vec3 towardsCamera = Flat(Euler(0, CameraMovement::kYaw, 0) * -kForward);
    // The front of what it answers.
    float reach = 0;
    for (float off = 0;; off += 0.02f) {
        Shape stands = body.WorldShape();
        stands.center = middle + towardsCamera * off + bodyAboveFeet;
        if (!stands.Overlaps(volume)) break;
        reach = off;
    }
    ASSERT_GT(reach, 1);
    std::set<std::array<float, 3>> looks;
    for (const float wallet : {price * 4, 0.0f}) {
        for (const float off : {0.0f, reach}) {
            StepAside();
            ASSERT_EQ(rim.color, rest);
            Record().StageMoney(wallet);
            Player::Instance().Sibling<NavAgent>()->Warp(middle + towardsCamera * off);
            Step();
            EXPECT_NE(rim.color, rest) << "the rim shows nothing in the first frame " << off << " m before the middle, "
                                       << (wallet > 0 ? "with money" : "with none");
            looks.insert({rim.color.r, rim.color.g, rim.color.b});
        }
    }
    // One look for paying and another for taking nothing, wherever the player stands.
    EXPECT_EQ(looks.size(), 2U);
}

// A player who has begun to pay and shuffles about on the plate pays nothing more until they step off and on; as they
// stand still on it after each shuffle, the toast says so and the rim shows that the pad takes nothing. The words of
// the stop before are cleared each time, so that it shows that every stop is told.
TEST_F(Pads, APlayerWhoShufflesOnAPayingPadIsToldAtEveryStopUntilTheyStepOffAndOn) {
    MoneyTrigger& pad = First();
    const auto price = static_cast<float>(pad._prise);
    const ui::Image& rim = *pad.GetNode().Find("Face/Rim")->Get<ui::Image>();
    const Color rest = rim.color;
    const Collider& body = *Player::Instance().GetNode().Get<Collider>();
    const auto onThePad = [&] { return body.WorldShape().Overlaps(pad.GetNode().Get<Collider>()->WorldShape()); };
    Record().StageMoney(price * 4);
    StandAt(pad.GetNode().Position());
    Run(0.2f);
    const Color paying = rim.color;
    ASSERT_NE(paying, rest);

    for (const Vec3 way : {kRight, -kRight, -kRight, kRight}) {
        for (const Ref<UIMessege>& toast : CurrentScene().FindAll<UIMessege>()) {
            if (toast->GetNode().IsActive()) ObjectPool::Instance().ReturnObjectToPool(toast->GetNode());
        }
        ASSERT_FALSE(Says(kMovedWhilePaying));
        thumb.Steer(way);
        Step(3);
        thumb.Lift();
        ASSERT_TRUE(onThePad());
        EXPECT_TRUE(RunUntil([] { return Says(kMovedWhilePaying); }, 0.5f)) << "after a step to " << way.x;
        EXPECT_TRUE(rim.color != rest && rim.color != paying) << "after a step to " << way.x;
    }
    const float left = Remaining();
    EXPECT_THAT(left, testing::AllOf(testing::Gt(0), testing::Lt(price)));
    Run(1);
    EXPECT_EQ(Remaining(), left);

    StepAside();
    EXPECT_EQ(rim.color, rest);
    StandAt(pad.GetNode().Position());
    EXPECT_TRUE(RunUntil([&] { return pad.IsBought(); }, 1.5f));
}

// However long a player stands still on a pad whose rim shows that it takes nothing, the words say why, and they keep
// up with the reason: money that comes in meanwhile only arms the pad at the next step on it.
TEST_F(Pads, APadThatRefusesAPlayerWhoStandsStillOnItSaysWhyForAsLongAsItsRimShowsIt) {
    MoneyTrigger& pad = First();
    const ui::Image& rim = *pad.GetNode().Find("Face/Rim")->Get<ui::Image>();
    const Color rest = rim.color;
    const auto saysAllAlong = [&](const std::string& why, float seconds) {
        for (float waited = 0; waited < seconds; waited += DeltaTime()) {
            Step();
            if (!Says(why) || rim.color == rest) return false;
        }
        return true;
    };

    Record().StageMoney(0);
    StandAt(pad.GetNode().Position());
    const std::string noMoney = CollectMoneyFirst(pad._prise);
    EXPECT_TRUE(RunUntil([&] { return Says(noMoney); }, 0.5f));
    EXPECT_TRUE(saysAllAlong(noMoney, 4));
    Record().StageMoney(static_cast<float>(pad._prise) * 4);
    EXPECT_TRUE(RunUntil([] { return Says(kStepOnAgainToPay); }, 0.5f));
    EXPECT_TRUE(saysAllAlong(kStepOnAgainToPay, 4));
    EXPECT_EQ(Remaining(), static_cast<float>(pad._prise));

    // A thumb that comes down on a paying pad rests a moment before it moves, and then ends the payment.
    StepAside();
    StandAt(pad.GetNode().Position());
    Run(0.2f);
    PerRun<ui::PointerInput>().Push({ui::PointerEvent::Phase::Down, playtest::ThumbSpot()});
    Step(3);
    thumb.Steer(kRight);
    Step(2);
    thumb.Lift();
    EXPECT_TRUE(RunUntil([] { return Says(kMovedWhilePaying); }, 0.5f));
    EXPECT_TRUE(saysAllAlong(kMovedWhilePaying, 4));
    // A tap on the park is no step off.
    thumb.Tap(playtest::ThumbSpot());
    EXPECT_TRUE(saysAllAlong(kMovedWhilePaying, 2));
}

// A variant chooser that opens while the player pays a pad holds the payment, which goes on once the choice is made.
TEST_F(Pads, AnOpenChooserHoldsAPaymentUnderWayAndItGoesOnAfterwards) {
    MoneyTrigger& pad = First();
    Record().StageMoney(static_cast<float>(pad._prise) * 4);
    StandAt(pad.GetNode().Position());
    Run(0.2f);
    ProductionManager& director = ProductionManager::Instance();
    director.isBuildingChoise = false;
    Step();
    const float held = Remaining();
    Run(1);
    EXPECT_EQ(Remaining(), held);
    EXPECT_LT(held, static_cast<float>(pad._prise));
    director.isBuildingChoise = true;
    EXPECT_TRUE(RunUntil([&] { return pad.IsBought(); }, 1.5f));
}

// So does a popup that opens by itself in front of the park, such as the next star level's.
TEST_F(Pads, APopupThatOpensByItselfHoldsAPaymentUnderWayAndItGoesOnAfterwards) {
    MoneyTrigger& pad = First();
    const auto price = static_cast<float>(pad._prise);
    Record().StageMoney(price * 4);
    StandAt(pad.GetNode().Position());
    Run(0.2f);
    const Task popup = ProductionManager::Instance()._status->SpawnLevelUp_UI_Async();
    AwaitPopup("UI_LevelUp");
    const float held = Remaining();
    Run(1);
    EXPECT_EQ(Remaining(), held);
    EXPECT_LT(held, price);
    EXPECT_NEAR(Record().StageMoney(), price * 4 - (price - held), 0.01f);
    Tap("Continue");
    EXPECT_TRUE(RunUntil([&] { return pad.IsBought(); }, 1.5f));
}

// A player who walks onto a pad as such a popup opens, and whose thumb the game lets go of meanwhile, has not stopped
// there: they pay nothing under it, and walk on once another finger has closed it.
TEST_F(Pads, APlayerWalkingOntoAPadAsAPopupOpensByItselfPaysNothingUnderItAndWalksOnAfterwards) {
    MoneyTrigger& pad = First();
    const auto price = static_cast<float>(pad._prise);
    Record().StageMoney(price * 4);
    StandAt(pad.GetNode().Position() - kForward * 2.5f);
    ASSERT_TRUE(RunUntil([&] {
        thumb.Steer(kForward);
        return pad._moneyAnimation->isTriggering();
    }));
    const Task popup = ProductionManager::Instance()._status->SpawnLevelUp_UI_Async();
    AwaitPopup("UI_LevelUp");
    Run(1);
    EXPECT_EQ(Remaining(), price);

    const Vec2 close = ui::RectOf(*playtest::CoveringScreen()->FindDescendant("Continue")).ScreenRect().Center();
    for (const auto phase : {ui::PointerEvent::Phase::Down, ui::PointerEvent::Phase::Up}) {
        PerRun<ui::PointerInput>().Push({phase, close, 1});
    }
    EXPECT_TRUE(RunUntil([] { return OpenPopup().empty() && UIJoystick::Instance().isDragging; }, 3));
    EXPECT_EQ(Remaining(), price);
    EXPECT_EQ(pad._moneyAnimation->Refusing(), nullptr);
}

// The next star level's card grows in over the park by itself: a tap on its button, where the player sees it or where
// it is on its way to, is taken once the card can have been seen coming up, before it has fully grown; one sooner was
// meant for the park under it.
TEST_F(Pads, TheStarLevelsCardTakesATapOnItsButtonWhileItGrowsInOnceItCanHaveBeenSeen) {
    Run(1);
    struct Case {
        int frames;
        bool whereItWillBe;
        bool takes;
    };
    for (const auto [frames, whereItWillBe, takes] :
         {Case{2, false, false}, Case{2, true, false}, Case{10, false, true}, Case{10, true, true},
          Case{16, false, true}, Case{16, true, true}, Case{22, true, true}}) {
        SCOPED_TRACE(fmt::format("{} frames in, {}", frames, whereItWillBe ? "where it will be" : "where it is"));
        const Task card = ProductionManager::Instance()._status->SpawnLevelUp_UI_Async();
        Step(frames);
        ASSERT_EQ(OpenPopup(), "UI_LevelUp");
        Node& popup = *playtest::CoveringScreen()->Get<Qorn::LevelUp>()->popup;
        ASSERT_NE(popup.LocalScale(), kOne) << "grown already";
        const Vec3 now = popup.LocalScale();
        if (whereItWillBe) popup.SetLocalScale(kOne);
        const Vec2 at = ui::RectOf(*playtest::CoveringScreen()->FindDescendant("Continue")).ScreenRect().Center();
        popup.SetLocalScale(now);
        PerRun<ui::PointerInput>().PushTap(at);
        Step();
        EXPECT_EQ(RunUntil([] { return OpenPopup().empty(); }, 1), takes);
        if (!OpenPopup().empty()) Tap("Continue");
        ASSERT_TRUE(RunUntil([&] { return !card.IsRunning(); }, 2));
    }
}

TEST_F(Pads, RimLightsFromTheFirstStepOnThePadWhileItCanTakeMoneyAndShowsWhenItCannot) {
    const ui::Image& rim = *First().GetNode().Find("Face/Rim")->Get<ui::Image>();
    const Color rest = rim.color;
    const auto lookAfterSteppingOn = [&] {
        StandAt(First().GetNode().Position());
        const Color look = rim.color;
        StepAside();
        return look;
    };
    Record().StageMoney(0);
    const Color refusing = lookAfterSteppingOn();
    EXPECT_TRUE(Says(CollectMoneyFirst(First()._prise)));
    EXPECT_NE(refusing, rest) << "A pad that takes nothing from whoever stands on it says so at once.";
    Record().StageMoney(static_cast<float>(First()._prise));
    const Color paying = lookAfterSteppingOn();
    EXPECT_GT(Record().StageMoney(), 0) << "It lit up before the pad had taken it all.";
    EXPECT_NE(paying, rest);
    EXPECT_NE(paying, refusing);
    EXPECT_EQ(rim.color, rest) << "Stepping off puts it out.";
}

// A pad hidden under a player whom it turns away gets no exit; shown again with nobody on it, it turns nobody away.
TEST_F(Pads, APadHiddenUnderAPlayerItRefusedRefusesNobodyWhenItComesBack) {
    const MoneyTrigger& pad = First();
    const ui::Image& rim = *pad.GetNode().Find("Face/Rim")->Get<ui::Image>();
    const Color rest = rim.color;
    Record().StageMoney(0);
    StandAt(pad.GetNode().Position());
    ASSERT_NE(rim.color, rest);

    TriggerManager::Instance().TriggerOn(false);
    StepAside();
    TriggerManager::Instance().TriggerOn(true);
    Run(1.5f);
    EXPECT_EQ(pad._moneyAnimation->Refusing(), nullptr);
    EXPECT_EQ(rim.color, rest);
}

TEST_F(Pads, APriceIsDrawnOverWhoeverStandsOrSleepsOnThePadAndOverEveryBubble) {
    const auto painterOf = [](const Node& node) {
        const Ref<ui::Canvas> canvas = node.GetInParents<ui::Canvas>();
        EXPECT_TRUE(canvas) << node.name;
        return canvas;
    };
    // The people, their bubbles and the snores of a sleeper are all in the park by now, in their pools if not out.
    std::set<const ui::Canvas*> prices;
    for (const Ref<MoneyTrigger>& pad : CurrentScene().FindAll<MoneyTrigger>(Include::Inactive)) {
        if (!pad->_text) continue;
        const Ref<ui::Canvas> price = painterOf(pad->_text->GetNode());
        ASSERT_EQ(price->placement, Placement::WorldOnTop) << "A price on the ground is hidden by a body on it.";
        prices.insert(&*price);
    }
    ASSERT_FALSE(prices.empty());
    const int lowestPrice = (*std::ranges::min_element(prices, {}, &ui::Canvas::sortOrder))->sortOrder;
    for (const Ref<Painter>& painter : CurrentScene().FindAll<Painter>(Include::Inactive)) {
        // The rest of the park, particles among it, is drawn before anything that is drawn on top.
        if (painter->placement == Placement::WorldOnTop && !prices.contains(dynamic_cast<const ui::Canvas*>(&*painter)))
            EXPECT_LT(painter->sortOrder, lowestPrice) << painter->GetNode().name << " would be drawn over a price.";
    }
}

// What a pad builds reads over a visitor or the chef who stands on the pad, as its price does, and under the price.
TEST_F(Pads, APadsIconsAreDrawnOverWhoeverStandsOnItAndUnderItsPrice) {
    int pads = 0;
    for (const Ref<MoneyTrigger>& pad : CurrentScene().FindAll<MoneyTrigger>(Include::Inactive)) {
        if (!pad->_text) continue;
        ++pads;
        const Ref<ui::Canvas> price = pad->_text->GetNode().GetInParents<ui::Canvas>();
        const Ref<Node> face = pad->GetNode().Find("Face");
        ASSERT_TRUE(face);
        for (const Ref<ui::Image>& icon : face->GetAllInChildren<ui::Image>(Include::Inactive)) {
            // The plate's rim, its gauge and the money's own coin lie on the ground or go with the price.
            if (icon->GetNode().GetInParents<ui::Canvas>() == face->Get<ui::Canvas>() ||
                icon->GetNode().IsUnder(price->GetNode()))
                continue;
            const Ref<ui::Canvas> canvas = icon->GetNode().GetInParents<ui::Canvas>();
            EXPECT_EQ(canvas->placement, Placement::WorldOnTop) << pad->_triggerKey << ": " << icon->GetNode().name;
            EXPECT_LT(canvas->sortOrder, price->sortOrder) << pad->_triggerKey << ": " << icon->GetNode().name;
        }
        const Ref<ui::Canvas> iconCanvas = pad->_TriggerImage->GetNode().GetInParents<ui::Canvas>();
        EXPECT_EQ(iconCanvas->placement, Placement::WorldOnTop) << pad->_triggerKey << " hides its icon under a body";
    }
    EXPECT_GT(pads, 10);
}

// Money picked up by a player by a pad rises clear of the pad's plate and price, and of the guide's arrow over it
// that shows where the way leads, wherever about the pad they stand.
TEST_F(Pads, PickedUpMoneyRisesClearOfAPadsPriceAndOfTheArrowOverIt) {
    MoneyTrigger& pad = First();
    const ui::RectTransform& plate = ui::RectOf(*pad.GetNode().Find("Face"));
    ProductionManager& director = ProductionManager::Instance();
    director.TutorialArrow(pad.GetNode());
    // With nothing to pay the pad with, it stays.
    Record().StageMoney(0);
    for (const Vec3 offset : {Vec3{0}, Vec3{-0.9f, 0, -0.9f}, Vec3{0.9f, 0, 0.9f}, Vec3{-1.2f, 0, 0}}) {
        StandAt(pad.GetNode().Position() + offset);
        Run(1.5f);
        ASSERT_TRUE(director.Arrow3DObj && director.Arrow3DObj->IsActive());
        UIManager::Instance().SetPopUpUI(GoodsType::Gold, Player::Instance().GetNode().Position(), 13);
        const Ref<UIPopUpMoney> amount = CurrentScene().FindActive<UIPopUpMoney>();
        ASSERT_TRUE(amount);
        const ui::RectTransform& figure = ui::RectOf(*amount->_moneyImg->GetNode().Parent());
        for (int frame = 0; amount->GetNode().IsActive() && frame < 90; ++frame) {
            Step();
            const Rect over = figure.ScreenRect();
            const std::optional<Rect> arrow = DrawnOnScreen(*director.Arrow3DObj, *Camera::Main());
            const bool hidesArrow = arrow && over.Overlaps(*arrow);
            if (!over.Overlaps(plate.ScreenRect()) && !hidesArrow) continue;
            ADD_FAILURE() << "The amount lies over the " << (hidesArrow ? "arrow" : "price") << " at frame " << frame
                          << ", from a step to " << offset.x << "," << offset.z;
            break;
        }
        EXPECT_TRUE(pad.GetNode().IsActive());
        StepAside();
        Run(1);
    }
}

// A pad's picture reads over whoever stands or waits on it, but not over the player who stands in front of its plate,
// the head over it on the screen: there it goes faint, so that the player sees that they still stand on it. Its price
// is read whole the whole time: wherever the player stands on or by the plate, at every shape of screen, it lies clear
// of their figure on the screen, whole, and is back at its place once they step aside.
TEST_F(Pads, APadsPriceStaysClearOfThePlayersFigureWhereverTheyStandAndItsPictureGoesFaintUnderIt) {
    MoneyTrigger& pad = First();
    Record().StageMoney(0);
    const Ref<ui::CanvasGroup> icon = pad._TriggerImage->GetNode().Parent()->Get<ui::CanvasGroup>();
    ASSERT_TRUE(icon);
    const auto shown = [&] {
        const Rect a = ui::RectOf(*pad._MoneyIcon).ScreenRect();
        const Rect b = ui::RectOf(*pad._text).ScreenRect();
        const Vec2 low = glm::min(a.min, b.min);
        return Rect{low, glm::max(a.Max(), b.Max()) - low};
    };
    const auto faded = [&] {
        for (Ref<Node> node = pad._text->GetNode(); node; node = node->Parent())
            if (const Ref<ui::CanvasGroup> group = node->Get<ui::CanvasGroup>(); group && group->alpha < 1) return true;
        return false;
    };
    const Node& plate = pad.GetNode();
    // Across the plate, then forward of it towards the camera, in metres; the plate is 1.32 m by 1.48 m.
    const struct {
        Vec2 at;
        bool pictureFaint;
    } kSpots[] = {{{0, -1.2f}, true}, {{0, -0.9f}, true},    {{-0.4f, -1.0f}, false}, {{0.4f, -1.0f}, false},
                  {{0, 0}, false},    {{0.5f, 0.3f}, false}, {{0, 1.0f}, false},      {{0, -4}, false}};
    for (const Vec2 screen : {Vec2{540, 1260}, Vec2{540, 960}, Vec2{720, 960}, Vec2{960, 540}}) {
        device->screenSize = screen;
        StepAside();
        Run(1);
        const Rect home = shown();
        for (const auto& [at, pictureFaint] : kSpots) {
            const std::string where =
                fmt::format("at {}x{}, a step {} m across and {} m behind the plate", screen.x, screen.y, at.x, at.y);
            StandAt(plate.Position() + plate.Rotation() * Vec3{at.x, 0, at.y});
            Run(1);
            const std::optional<Rect> body = Player::Instance().BodyOnScreen(*Camera::Main());
            ASSERT_TRUE(body) << where;
            EXPECT_FALSE(body->Overlaps(shown())) << where;
            EXPECT_FALSE(faded()) << where;
            if (pictureFaint) EXPECT_LT(icon->alpha, 0.5f) << where;
            if (!pictureFaint && !body->Overlaps(ui::RectOf(*icon).ScreenRect())) EXPECT_EQ(icon->alpha, 1) << where;
            StepAside();
            Run(1);
            EXPECT_NEAR(shown().min.x, home.min.x, 0.5f) << where;
            EXPECT_EQ(icon->alpha, 1);
        }
    }
}

// A player who carries a tower of food over the head and stands before a plate, the head clear of its price on the
// screen but the tower over it, reads the price whole through the tower, which goes see-through; it is whole again once
// it lies over nothing to read, and what leaves it is drawn whole wherever it goes.
TEST_F(Pads, ATowerCarriedOverAPadsPriceGoesSeeThroughAndThePriceStaysWhole) {
    MoneyTrigger& pad = First();
    Record().StageMoney(0);
    Player& player = Player::Instance();
    for (int i = 0; i < player._transportation->MaxCount; ++i) {
        Node& item = ObjectPool::Instance().GetObjectFromPool("Trash");
        item.SetActive(true);
        Trashes& food = item.Get<Trashes>();
        food._trashType = TrashType::Food;
        Trashes::SetRenderersActive(food._foodMeshRenderer, true);
        food.ColOnOff(false);
        ASSERT_TRUE(player.PickUpObject(TrashType::Food, item));
    }
    Run(1);
    const ObjShaker& shaker = *player.objShaker;
    Node& price = *pad._text->GetNode().Parent();
    const Camera& camera = *Camera::Main();
    const Vec3 towardsCamera = Flat(pad.GetNode().Rotation() * -kForward);

    // The step back from the plate at which the tower lies over the price and the body does not.
    bool found = false;
    for (float inFront = 0.5f; inFront < 3 && !found; inFront += 0.1f) {
        StandAt(pad.GetNode().Position() + towardsCamera * inFront);
        Run(0.3f);
        const Rect priceBox = ui::RectOf(price).ScreenRect();
        const std::optional<Rect> tower = DrawnOnScreen(*shaker.objHolder, camera);
        const std::optional<Rect> body = player.BodyOnScreen(camera);
        ASSERT_TRUE(tower && body);
        found = tower->Overlaps(priceBox) && !body->Overlaps(priceBox);
    }
    ASSERT_TRUE(found) << "nowhere before the plate does the tower alone lie over the price";
    Run(1);
    const Ref<ui::CanvasGroup> faint = price.Get<ui::CanvasGroup>();
    EXPECT_TRUE(!faint || faint->alpha == 1) << "the price went faint for the tower";
    EXPECT_FLOAT_EQ(shaker.Opacity(), ObjShaker::kSeeThrough);
    std::vector<Ref<MeshRenderer>> carried;
    for (MeshRenderer* renderer : RenderersUnder(*shaker.objHolder)) carried.emplace_back(*renderer);
    ASSERT_FALSE(carried.empty());
    EXPECT_FLOAT_EQ(carried.front()->material.color.a, ObjShaker::kSeeThrough);
    EXPECT_FLOAT_EQ(player._canvas->iconImg->color.a, ObjShaker::kSeeThrough) << "the sign of full hands";

    // Two leave the tower where it gives way; the rest are carried off where there is nothing to read.
    for (int i = 0; i < 2; ++i) {
        Ref<Node> item;
        ASSERT_TRUE(player.GetObject(TrashType::Food, item));
        item->SetParent(nullptr);
    }
    Run(0.1f);
    StepAside();
    Run(1);
    EXPECT_EQ(shaker.Opacity(), 1);
    for (const Ref<MeshRenderer>& renderer : carried) EXPECT_EQ(renderer->material.color.a, 1);
    EXPECT_EQ(player._canvas->iconImg->color.a, 1);
}

// A player whose feet stop just beside a plate, by its back corner, stands half over it and is paid; one who then steps
// further on has moved while paying, which ends the payment until they step off and on, and is told that it was the
// move: they may not have known that the pad was taking their money, and think that they have only now stepped on.
TEST_F(Pads, APlayerPaidAtAPlatesEdgeWhoStepsFurtherOnIsToldThatTheMoveStoppedIt) {
    MoneyTrigger& pad = First();
    const auto price = static_cast<float>(pad._prise);
    Record().StageMoney(price * 4);
    // The plate is 1.32 m across: the feet a few centimetres off its left side, a third of the way to its back.
    const Node& plate = pad.GetNode();
    StandAt(plate.Position() + plate.Rotation() * Vec3{-0.73f, 0, 0.33f});
    Run(0.3f);
    ASSERT_TRUE(pad._moneyAnimation->isTriggering());
    ASSERT_LT(Remaining(), price);
    thumb.Steer(plate.Rotation() * kRight);
    Step(2);
    thumb.Lift();
    EXPECT_TRUE(RunUntil([] { return Says(kMovedWhilePaying); }, 0.5f));
    EXPECT_FALSE(Says(kStepOnAgainToPay));
    const float left = Remaining();
    Run(1);
    EXPECT_EQ(Remaining(), left);
}

// A guide's caption that comes up while the player pays, with the show of another pad that goes on offer, leaves them
// paying: they are paid to the end without a step.
TEST_F(Pads, AGuideCaptionAndTheShowOfAnotherPadThatComeUpWhileThePlayerPaysLeaveThemPayingToTheEnd) {
    MoneyTrigger& pad = First();
    const auto price = static_cast<float>(pad._prise);
    Record().StageMoney(price * 4);
    pad._moneyAnimation->_settingprise = pad._prise / 4;
    StandAt(pad.GetNode().Position());
    Run(0.3f);
    ASSERT_TRUE(pad._moneyAnimation->isTriggering());
    ProductionManager& director = ProductionManager::Instance();
    director.Production_EventStart({}, Pad("KidsRide01_Unlock").GetNode(), false);
    director.TutorialGuideText("Build your first ride!");
    // The show holds the steering while it looks.
    bool shown = false;
    EXPECT_TRUE(RunUntil(
        [&] {
            shown |= !CanSteer();
            return pad.IsBought();
        },
        8));
    EXPECT_TRUE(shown);
    EXPECT_EQ(pad._moneyAnimation->Refusing(), nullptr);
}

// What a pad says of why it takes nothing comes down as soon as it takes money again: a player who steps off and back
// on, with money brought meanwhile where that was the reason, is not told to do what they have just done while the pad
// pays. For every reason a pad gives.
TEST_F(Pads, APadsReasonForTakingNothingGoesAsSoonAsItTakesMoneyAgain) {
    MoneyTrigger& pad = First();
    const auto price = static_cast<float>(pad._prise);
    const auto standOn = [&] { StandAt(pad.GetNode().Position()); };
    const auto moveWhilePaying = [&] {
        standOn();
        Run(0.2f);
        thumb.Steer(kRight);
        Step(3);
        thumb.Lift();
    };
    const auto shownUnder = [&] {
        TriggerManager::Instance().TriggerOn(false);
        standOn();
        TriggerManager::Instance().TriggerOn(true);
    };
    struct Reason {
        const char* what;
        float wallet;
        std::function<void()> refuse;
        std::string words;
    };
    const std::array reasons{
        Reason{"a move while paying", price * 4, moveWhilePaying, kMovedWhilePaying},
        Reason{"an empty wallet", 0, standOn, CollectMoneyFirst(pad._prise)},
        Reason{"a wallet emptied by the pad", price / 4, standOn, OutOfMoney(pad._prise - pad._prise / 4)},
        Reason{"the pad shown under the player", price * 4, shownUnder, kStepOnAgainToPay},
    };
    for (const Reason& reason : reasons) {
        StepAside();
        pad._moneyAnimation->_currentprise = price;
        Record().StageMoney(reason.wallet);
        reason.refuse();
        ASSERT_TRUE(RunUntil([&] { return Says(reason.words); }, 3)) << reason.what;
        Record().StageMoney(price * 4);
        StepAside();
        StandAt(pad.GetNode().Position());
        ASSERT_TRUE(pad._moneyAnimation->isTriggering()) << reason.what;
        // The words fade out at the pace of every toast.
        EXPECT_TRUE(RunUntil([&] { return !Says(reason.words) && !Says(kStepOnAgainToPay); }, 0.25f)) << reason.what;
        EXPECT_LT(Remaining(), price) << reason.what;
    }
}

TEST_F(Pads, PadThatAppearsUnderThePlayerWaitsForTheirNextVisit) {
    TriggerManager::Instance().TriggerOn(false);
    StandAt(First().GetNode().Position());
    TriggerManager::Instance().TriggerOn(true);
    EXPECT_TRUE(RunUntil([] { return Says(kStepOnAgainToPay); }, 3));
    Run(3);
    EXPECT_EQ(Remaining(), static_cast<float>(First()._prise));

    // Leaving while the pad is still too small to touch counts as leaving.
    TriggerManager::Instance().TriggerOn(false);
    TriggerManager::Instance().TriggerOn(true);
    Pay(kFirstTriggerKey);
}

TEST_F(Pads, KillDuringAPaymentNeitherRefundsNorLosesIt) {
    const float margin = Record().StageMoney() - Remaining();
    StandAt(First().GetNode().Position());
    Run(0.5f);
    KillAndResume();
    EXPECT_LT(Remaining(), static_cast<float>(First()._prise));
    EXPECT_NEAR(Record().StageMoney() - Remaining(), margin, 1);
}

TEST_F(Pads, KillRightAfterAnyPaymentKeepsTheGoodsTheStarsAndTheWayOn) {
    int points = 0;
    for (const auto& [key, row] : TriggerManager::TriggerTable(TriggerManager::TriggerSettingDic())) {
        if (key == kEndTriggerKey) break;
        ASSERT_NO_FATAL_FAILURE(Pay(key));
        if (!Pad(key).IsBought()) {
            AwaitPopup("UI_FacilityUpgrade");
            thumb.Tap(*playtest::CoveringScreen()->FindDescendant("Confirm"));
            Step();
        }
        points += row.exp;
        KillAndResume();
        ASSERT_TRUE(Pad(key).IsBought()) << key;
        ASSERT_FALSE(PadFile()._savetriggerdata.contains(key)) << key;
        ASSERT_EQ(Record().StagePoint(), points) << key;
        ASSERT_NO_FATAL_FAILURE(Settle());
    }
    EXPECT_TRUE(playtest::IsStageFinished());
}

/// A device that takes its time: each flush waits until it is let go, or `kHeldFor`, and says on which thread it
/// ran.
class SlowDevice : public Disk {
public:
    /// Far longer than any step takes, also in a sanitised build on a busy machine, so that a step that waited for the
    /// device is told at once from one that did not.
    static constexpr auto kHeldFor = std::chrono::seconds(10);

    void FlushFiles(std::span<const std::string> paths) override {
        Wait(paths);
        Disk::FlushFiles(paths);
    }
    void FlushFolders(std::span<const std::string> paths) override {
        Wait({});
        Disk::FlushFolders(paths);
    }
    void LetGo() {
        {
            const std::scoped_lock lock(mutex);
            held = false;
        }
        letGo.notify_all();
    }
    int FlushesOnTheGameThread() {
        const std::scoped_lock lock(mutex);
        return onTheGameThread;
    }
    std::set<std::string> Flushed() {
        const std::scoped_lock lock(mutex);
        return flushed;
    }

private:
    void Wait(std::span<const std::string> paths) {
        std::unique_lock lock(mutex);
        if (std::this_thread::get_id() == game) ++onTheGameThread;
        flushed.insert(paths.begin(), paths.end());
        letGo.wait_for(lock, kHeldFor, [this] { return !held; });
    }

    std::thread::id game = std::this_thread::get_id();
    std::mutex mutex;
    std::condition_variable letGo;
    bool held = true;
    int onTheGameThread = 0;
    std::set<std::string> flushed;
};

// The step in which an area is paid saves for a power cut; the device's wait for it must not hold the game, and the
// save must already be in place for a game killed as that step ends.
TEST_F(Pads, AnAreasOpeningIsSavedInItsStepWithoutWaitingForTheDevice) {
    BuyAllBefore("Area01_Unlock");
    Files().Settle();
    const auto device = std::make_shared<SlowDevice>();
    Provide<Disk>(device);

    const auto start = std::chrono::steady_clock::now();
    Pay("Area01_Unlock");
    EXPECT_LT(std::chrono::steady_clock::now() - start, SlowDevice::kHeldFor / 2);
    EXPECT_EQ(device->FlushesOnTheGameThread(), 0);
    const auto onDisk = ReadFile(Files().PathOf(FilePath()));
    ASSERT_TRUE(onDisk);
    EXPECT_THAT(DecodeBase64(*onDisk).value_or(""),
                testing::HasSubstr(R"("_areatriggerdata":{"Area01_Unlock":"Unlock"})"));

    device->LetGo();
    Files().Settle();
    EXPECT_TRUE(device->Flushed().contains(Files().PathOf(FilePath())));
    KillAndResume();
    EXPECT_FALSE(AreaManager::Instance()._areaSetsDict.at(Area::Area01_Unlock)->isLock);
}

TEST_F(Pads, LostPadFileIsRebuiltRatherThanReplayed) {
    BuyAllBefore("Area01_Unlock");
    Pay("Area01_Unlock");
    Settle();
    const auto offered = OnOffer();

    Files().Remove(FilePath());
    KillAndResume();
    EXPECT_EQ(OnOffer(), offered);
    EXPECT_FALSE(AreaManager::Instance()._areaSetsDict.at(Area::Area01_Unlock)->isLock);
}

TEST_F(Pads, SavedPadThatTheStageLacksIsSkipped) {
    LocalDatabase::SetData("Stage1_Trigger", R"({"_SAVETRIGGERDATA":{"Zeppelin_Unlock":5,"TicketOffice_Unlock":3}})");
    KillAndResume();
    EXPECT_TRUE(First().IsLive());
    EXPECT_EQ(Remaining(), 3);
}

TEST_F(Pads, SavedPriceThatThePadNeverAskedIsItsFullPrice) {
    for (const int saved : {-50, -1, 1'000'000}) {
        LocalDatabase::SetData("Stage1_Trigger",
                               fmt::format(R"({{"_savetriggerdata":{{"TicketOffice_Unlock":{}}}}})", saved));
        KillAndResume();
        Record().StageMoney(0);
        StandAt(First().GetNode().Position());
        Run(1.5f);
        EXPECT_EQ(Remaining(), static_cast<float>(First()._prise)) << saved;
        EXPECT_FALSE(First().IsBought()) << saved;
        StepAside();
    }
}

TEST_F(Pads, DamagedPadFileOfAnUnbuiltParkIsAFirstVisit) {
    for (const std::string& damaged :
         {std::string("%%%"), EncodeBase64("[1,"), EncodeBase64(R"({"_savetriggerdata":[1]})"),
          EncodeBase64(R"({"_savetriggerdata":null,"_areatriggerdata":null})")}) {
        Files().Write(FilePath(), damaged);
        KillAndResume();
        EXPECT_THAT(OnOffer(), testing::ElementsAre(kFirstTriggerKey)) << damaged;
        EXPECT_TRUE(First().IsLive()) << damaged;
    }
}

TEST_F(Pads, LastPrerequisiteDoesNotOfferAnOpenedAreaAgain) {
    for (const char* area : {"Area01_Unlock", "Area02_Unlock"}) Pad(area)._needkeys = {"Rail01_Unlock"};
    PadFile().OpenArea("Area01_Unlock");
    for (const char* area : {"Area01_Unlock", "Area02_Unlock"}) Pad(area).TriggerOnFullFilledEvent("Rail01_Unlock");
    EXPECT_THAT(OnOffer(), testing::UnorderedElementsAre(kFirstTriggerKey, "Area02_Unlock"));
}

TEST(PadRecovery, WaitingPadsRememberWhatIsPaidAndAreasShowInTheStarPoints) {
    StageSettingData stage;
    stage.AreaInfo[Area::Area01_Unlock] = 3;
    stage.TriggerInfo = {{"Root", {.cost = 10, .exp = 1}},
                         {"Ride", {.cost = 20, .exp = 2, .needkey = {"Root"}}},
                         {"Area01_Unlock", {.cost = 30, .exp = 4}},
                         {"Shop", {.cost = 40, .needkey = {"Ride", "Area01_Unlock"}}}};
    const auto rideIsBuilt = [](const std::string& key) { return key == "Ride"; };

    EXPECT_EQ(RecoverPadState(stage, 3, rideIsBuilt).ToJson(),
              R"({"_savetriggerdata":{},"_remainingtriggerkeydata":{"Shop":["Ride"]},"_areatriggerdata":{}})");
    EXPECT_EQ(RecoverPadState(stage, 7, rideIsBuilt).ToJson(),
              R"({"_savetriggerdata":{"Shop":40},"_remainingtriggerkeydata":{},)"
              R"("_areatriggerdata":{"Area01_Unlock":"Unlock"}})");
}

} // namespace
