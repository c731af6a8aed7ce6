#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "content/kit/Theme.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/tables/GameInfo.h"
#include "game/progression/ads/InterstitialAd.h"
#include "game/progression/boost/UIBuff.h"
#include "game/progression/stars/LevelUp.h"
#include "game/progression/stars/Status.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "game/progression/upgrades/FacilityUpgradeUI.h"
#include "game/progression/upgrades/FacilityUpgradeUIContent.h"
#include "game/ui/hud/MoneyUI.h"
#include "game/ui/hud/UIIndicator.h"
#include "game/ui/hud/UIPopUpMoney.h"
#include "game/ui/map/UIMap.h"
#include "game/ui/map/UI_MapBTN.h"
#include "platform/standins/AdCard.h"
#include "tests/game/progression/ProgressionTest.h"
#include "tools/playtest/Sights.h"

using namespace engine;
using namespace VELMODEV;

namespace {

class Stars : public ProgressionTest {
protected:
    static const LevelSetting& Level(int level) { return GameInfo::SelectedStageSetting().LevelInfo.at(level); }

    /// Enters a stage some levels short of its top, with more points than even the top level asks for.
    void ArriveBelowTheTop(Stage stage, int levelsShort = 1) {
        const StageSettingData& table = GameInfo::StageSettingInfo().at(stage);
        const int level = table.MaxLevel - levelsShort;
        Record().stageStarData[stage] = {.StarLevel = level,
                                         .StarPoint = table.LevelInfo.at(table.MaxLevel).MaxStarPoint};
        SkipTutorial();
        Play(stage);
        AwaitPopup("UI_LevelUp");
    }
};

TEST_F(Stars, EachThresholdRaisesOneLevelHoweverOftenItIsReported) {
    PlayPastTutorial();
    // Points for two thresholds at once, reported once and then three times over.
    for (const int reports : {1, 3}) {
        const int level = Record().StageLevel();
        const float before = Record().StageMoney();
        Record().GetStarPoint(Level(level + 1).MaxStarPoint - Record().StagePoint());
        for (int report = 0; report < reports; ++report) DataManager::SaveUser_Data(true);

        Settle();
        EXPECT_EQ(Record().StageLevel(), level + 2) << reports;
        EXPECT_EQ(Record().StageMoney(),
                  before + static_cast<float>(Level(level + 1).RewardMoney + Level(level + 2).RewardMoney))
            << reports;
    }
}

TEST_F(Stars, WorkerPadThatReachesAThresholdRaisesTheLevel) {
    const std::string key = "Repair01Worker_Unlock";
    PlayPastTutorial();
    BuyAllBefore(key);
    const int level = Record().StageLevel();
    Pad(key)._getexp = Record().StageMaxPoint() - Record().StagePoint();

    Pay(key);
    AwaitPopup("UI_LevelUp");
    EXPECT_EQ(Record().StageLevel(), level + 1);
}

TEST_F(Stars, LevelWaitsForTheStarsAndForAStaffVisit) {
    PlayPastTutorial();
    ProductionManager& director = ProductionManager::Instance();
    director.staffCamMove = false;
    director._status->StarPointProduction(director.GetNode(), Level(1).MaxStarPoint);
    DataManager::SaveUser_Data(true);
    Run(8);
    EXPECT_EQ(Record().StageLevel(), 1);
    EXPECT_FALSE(CanSteer());

    director.staffCamMove = true;
    AwaitPopup("UI_LevelUp");
    EXPECT_EQ(Record().StageLevel(), 2);
}

// The stars of an upgrade fly only once the camera is back on the player, and those of a pad a moment after it is
// paid: the gauge says at once how many are on their way, beside the count that has not taken them in yet, and says
// no more once it has.
TEST_F(Stars, TheGaugeSaysAtOnceHowManyStarsAreComingUntilItHasCountedThemIn) {
    PlayPastTutorial();
    const Status& gauge = *ProductionManager::Instance()._status;
    // What the gauge shows as written, read from its labels in sight: the count, and anything said beside it.
    const auto written = [&] {
        std::vector<std::string> texts;
        for (const Ref<ui::Label>& label : gauge.GetNode().GetAllInChildren<ui::Label>())
            if (!label->Text().empty()) texts.push_back(label->Text());
        return texts;
    };
    const auto says = [&](const std::string& text) {
        const std::vector<std::string> texts = written();
        return std::ranges::find(texts, text) != texts.end();
    };
    const auto countedIn = [&] { return says(std::to_string(Record().StagePoint())) && !says("+2") && !says("+3"); };

    struct Grant {
        std::string how;
        std::function<int()> grant;
    };
    const std::vector<Grant> grants = {
        {"an upgrade's variant chosen",
         [&] {
             Pay("KidsRide01_Lv1");
             AwaitPopup("UI_FacilityUpgrade");
             FacilityUpgradeUIContent& card = *FacilityUpgradeUI::Instance()->contentList.at(0);
             // What the card promised, as the player read it.
             const int promised = std::stoi(card.starPointText->Text());
             card.OnclickConfirmButton();
             return promised;
         }},
        {"a pad's stars flown",
         [&] {
             ProductionManager& director = ProductionManager::Instance();
             director._status->StarPointProduction(director.GetNode(), 3);
             DataManager::SaveUser_Data(true);
             return 3;
         }},
    };
    BuyAllBefore("KidsRide01_Lv1");
    for (const Grant& each : grants) {
        SCOPED_TRACE(each.how);
        ASSERT_NO_FATAL_FAILURE(Settle());
        ASSERT_TRUE(countedIn());
        const int before = Record().StagePoint();
        const int coming = each.grant();
        ASSERT_GT(coming, 0);
        ASSERT_EQ(Record().StagePoint(), before + coming);
        Run(0.1f);
        EXPECT_TRUE(says(std::to_string(before))) << "the count took the points in before their stars came";
        EXPECT_TRUE(says(fmt::format("+{}", coming))) << "nothing said that " << coming << " stars are coming";
        ASSERT_NO_FATAL_FAILURE(Settle());
        EXPECT_TRUE(countedIn()) << fmt::format("{}", fmt::join(written(), " "));
    }
}

// The plain reward is in the wallet as soon as the level rises, so that a kill while the popup is up does not lose it,
// but the money counter counts it only once the player has chosen how to take it, plainly or three times over.
TEST_F(Stars, TheMoneyCounterCountsALevelsRewardOnlyOnceTheWayToTakeItIsChosen) {
    enum class Way { Continue, Tickets, Kill };
    PlayPastTutorial();
    const auto counter = [] { return MoneyUI::Instance().moneyText->Text(); };
    for (const Way way : {Way::Continue, Way::Tickets, Way::Kill}) {
        Record().StageMoney(5);
        Record().PassTicket(10);
        const int reward = Level(Record().StageLevel() + 1).RewardMoney;
        Record().GetStarPoint(Record().StageMaxPoint() - Record().StagePoint());
        DataManager::SaveUser_Data(true);
        AwaitPopup("UI_LevelUp");
        EXPECT_EQ(counter(), "5") << IntOf(way);
        EXPECT_EQ(Record().StageMoney(), static_cast<float>(5 + reward)) << IntOf(way);

        LevelUp& popup = *playtest::CoveringScreen()->Get<LevelUp>();
        if (way == Way::Kill) {
            KillAndResume();
            EXPECT_EQ(counter(), ExtensionMethods::Convert(5 + reward));
            continue;
        }
        const int taken = way == Way::Tickets ? 3 * reward : reward;
        way == Way::Tickets ? popup.Pass_Click() : popup.CountinueButton_click();
        EXPECT_EQ(counter(), ExtensionMethods::Convert(5 + taken)) << IntOf(way);
        Settle();
        EXPECT_EQ(counter(), ExtensionMethods::Convert(5 + taken)) << IntOf(way);
    }
}

// A level whose picture is of an upgrade shows a facility that may stand in the park already, in a plainer look: the
// pad's upgrade arrow over the picture says that it is the grander look to come. Blossom Meadow's seventh level
// opens the slide tower's top upgrade and its third the teacups' first; its second and fourth open new rides, and its
// last pictures the next park's pride.
TEST_F(Stars, ThePictureOfALevelThatOpensAnUpgradeCarriesTheUpgradeArrow) {
    const int top = GameInfo::StageSettingInfo().at(Stage::Stage1).MaxLevel;
    ArriveBelowTheTop(Stage::Stage1, top - 6);
    LevelUp& popup = *playtest::CoveringScreen()->Get<LevelUp>();
    for (const auto& [level, upgrade] :
         std::vector<std::pair<int, bool>>{{7, true}, {2, false}, {top, false}, {3, true}, {4, false}}) {
        Record().stageStarData[Stage::Stage1].StarLevel = level;
        popup.Init();
        Run(0.1f);
        EXPECT_EQ(popup._level_txt->Text(), std::to_string(level));
        EXPECT_EQ(popup.GetNode().FindDescendant("UpgradeBadge")->IsActive(), upgrade) << level;
    }
}

TEST_F(Stars, KillAtTheTopLevelsPopupLeavesTheNextStageItsMoney) {
    Record().SetNextStageMoney(Stage::Stage2, 7);
    ArriveBelowTheTop(Stage::Stage1);
    KillAndResume();

    const int top = GameInfo::SelectedStageSetting().MaxLevel;
    EXPECT_EQ(Record().StageLevel(), top);
    EXPECT_EQ(Record().stageMoney().at(1), static_cast<float>(Level(top).RewardMoney));
}

// No counter of this park moves for the next park's money, so what the coins bring rises from the map where they land,
// in that park's money: before, they went into the map button and the amount was seen nowhere.
TEST_F(Stars, TheRewardOfAParksTopLevelFliesToTheMapInTheNextParksMoneyAndRisesThereAsItsAmount) {
    for (const bool tripled : {false, true}) {
        SCOPED_TRACE(tripled ? "three times" : "plainly");
        Record().PassTicket(10);
        ArriveBelowTheTop(Stage::Stage1);
        LevelUp& popup = *playtest::CoveringScreen()->Get<LevelUp>();
        tripled ? popup.Pass_Click() : popup.CountinueButton_click();

        // Where each coin was last seen before it landed, and what it showed.
        UIIndicator& hud = UIIndicator::Instance();
        const float money = Record().StageMoney();
        std::map<Ref<Node>, Vec3> landed;
        std::set<std::string> shown;
        ASSERT_TRUE(RunUntil([&] {
            for (const Ref<Node>& coin : hud.moneyUITrf->Children()) {
                landed[coin] = coin->Position();
                shown.insert(coin->Get<ui::Image>()->sprite.Name());
            }
            return !landed.empty() && hud.moneyUITrf->ChildCount() == 0;
        }));
        EXPECT_EQ(shown, std::set<std::string>{"UI_Money_Icon_st2"});
        const Vec3 map = hud._mapBtn->GetNode().Position();
        const Vec3 wallet = hud.moneyBarUITrf->Position();
        for (const auto& [coin, at] : landed) EXPECT_LT(glm::distance(at, map), glm::distance(at, wallet));
        EXPECT_EQ(Record().StageMoney(), money);

        const int brought = (tripled ? 3 : 1) * Level(Record().StageLevel()).RewardMoney;
        std::vector<Ref<UIPopUpMoney>> rising;
        for (const Ref<UIPopUpMoney>& figure : CurrentScene().FindAll<UIPopUpMoney>())
            if (figure->GetNode().IsActive()) rising.push_back(figure);
        ASSERT_EQ(rising.size(), 1u) << "The amount rises as the coins land.";
        const UIPopUpMoney& figure = *rising.front();
        EXPECT_EQ(figure._moneyTxt->Text(), fmt::format("+{}", brought));
        EXPECT_EQ(figure._moneyImg->sprite.Name(), "UI_Money_Icon_st2");
        // It starts level with the map button, beside it and not under it, and whole on the screen.
        const Rect button = ui::RectOf(*hud._mapBtn).ScreenRect();
        const Rect drawn = ui::RectOf(*figure._moneyTxt->GetNode().Parent()).ScreenRect();
        EXPECT_FALSE(drawn.Overlaps(button));
        EXPECT_NEAR(drawn.Center().y, button.Center().y, button.size.y / 2);
        EXPECT_GE(drawn.min.x, 0);
        EXPECT_LE(drawn.Max().x, Camera::Main()->PixelSize().x);
        Relaunch();
    }
}

TEST_F(Stars, LastLevelOfTheGameOffersNothingButOkay) {
    ArriveBelowTheTop(Stage::Stage7);
    const LevelUp& popup = playtest::CoveringScreen()->Get<LevelUp>();
    const std::vector<float> wallets = Record().stageMoney();
    EXPECT_EQ(popup._continueText->Text(), "OKAY");
    EXPECT_FALSE(popup._adsButton->IsActive() || popup.passTicketButton->IsActive() || popup.RewardObject->IsActive());

    Settle();
    EXPECT_EQ(Record().stageMoney(), wallets);
    EXPECT_TRUE(popup.RewardObject);
}

// A card that comes up under a finger already down, on a timer of the HUD, on the park or dragging the player, takes
// nothing of that press: its release, held still or moved onto one of the card's buttons, chooses no way to take the
// reward. The next tap does.
TEST_F(Stars, ALevelUpCardTakesNoReleaseOfAPressThatBeganBeforeItCameUp) {
    using Phase = ui::PointerEvent::Phase;
    constexpr int kFinger = 5;
    PlayPastTutorial();
    const auto levelUp = [&] {
        Record().GetStarPoint(Record().StageMaxPoint() - Record().StagePoint());
        DataManager::SaveUser_Data(true);
    };
    const auto middleOf = [](const Ref<Node>& node) { return ui::RectOf(*node).ScreenRect().Center(); };
    // Where the card's buttons stand once it has grown in.
    levelUp();
    AwaitPopup("UI_LevelUp");
    Run(1);
    const Vec2 continues = middleOf(playtest::CoveringScreen()->Get<LevelUp>()->_countinueButton);
    const Vec2 video = middleOf(playtest::CoveringScreen()->Get<LevelUp>()->_adsButton);
    Tap("Continue");
    ASSERT_TRUE(RunUntil([] { return !playtest::CoveringScreen(); }, 10));

    GameInfo::RvItemSetting().at("Mascot1").Duration = 1000;
    UIIndicator::Instance().CreateBuff("Mascot1", MainPlaceRvList::None);
    Run(0.5f);
    const Vec2 timer = middleOf(UIIndicator::Instance().RunningBuff("Mascot1", MainPlaceRvList::None)->GetNode());
    struct Case {
        const char* what;
        Vec2 down;
        /// Where it is dragged before the card comes up, if anywhere.
        std::optional<Vec2> dragged;
        Vec2 up;
    };
    const std::vector<Case> cases{
        {"held on a timer, let go over CONTINUE", timer, {}, continues},
        {"held on the park where CONTINUE comes up", continues, {}, continues},
        {"held on the park, let go over the video", continues, {}, video},
        {"dragging the player, let go over CONTINUE", continues + Vec2{0, -80}, continues, continues},
        {"dragging the player, let go over the video", video + Vec2{0, -80}, video, video},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        ASSERT_FALSE(playtest::CoveringScreen());
        auto& pointers = PerRun<ui::PointerInput>();
        pointers.Push({Phase::Down, each.down, kFinger});
        Step();
        if (each.dragged) {
            pointers.Push({Phase::Move, *each.dragged, kFinger});
            Step(2);
        }
        levelUp();
        AwaitPopup("UI_LevelUp");
        Run(1);
        pointers.Push({Phase::Move, each.up, kFinger});
        Step();
        pointers.Push({Phase::Up, each.up, kFinger});
        Run(0.5f);
        const Ref<Node> front = playtest::CoveringScreen();
        ASSERT_TRUE(front && front->Get<LevelUp>()) << "The release chose a way to take the reward.";
        LevelUp& card = *front->Get<LevelUp>();
        EXPECT_EQ(middleOf(card._countinueButton), continues) << "The card is not where it was.";
        Tap("Continue");
        EXPECT_TRUE(RunUntil([] { return !playtest::CoveringScreen(); }, 10)) << "A tap of its own did not close it.";
    }
}

// The card goes once the reward is taken, plainly or three times over for a video: a press on the map a moment later
// opens the map.
TEST_F(Stars, APressOnTheMapJustAfterALevelUpCardHasGoneOpensIt) {
    // The map button shows once the drop tower stands.
    PlayPastTutorial();
    BuyAllBefore("KidsDropTower01_Unlock");
    Pay("KidsDropTower01_Unlock");
    Settle();
    InterstitialAd::Instance().StopInterstitialAdLoop();
    const auto adIsUp = [] { return !CurrentScene().FindAll<platform::AdCard>().empty(); };
    const auto mapIsOpen = [] { return static_cast<bool>(CurrentScene().FindActive<UIMap>()); };
    const auto middleOf = [](const Ref<Node>& node) { return ui::RectOf(*node).ScreenRect().Center(); };
    Node& map = *UIIndicator::Instance().GetNode().FindDescendant("Map");
    for (const bool byVideo : {true, false}) {
        SCOPED_TRACE(byVideo ? "three times over for a video" : "plainly");
        Record().GetStarPoint(Record().StageMaxPoint() - Record().StagePoint());
        DataManager::SaveUser_Data(true);
        AwaitPopup("UI_LevelUp");
        Run(1);
        ASSERT_TRUE(map.IsActive());
        if (byVideo) {
            PerRun<ui::PointerInput>().PushTap(middleOf(playtest::CoveringScreen()->Get<LevelUp>()->_adsButton));
            ASSERT_TRUE(RunUntil(adIsUp, 2)) << "no video";
        } else {
            Tap("Continue");
        }
        ASSERT_TRUE(RunUntil([&] { return !adIsUp() && !playtest::CoveringScreen(); }, 10));
        Run(0.1f);
        PerRun<ui::PointerInput>().PushTap(middleOf(map));
        EXPECT_TRUE(RunUntil(mapIsOpen, 1)) << "The press on the map was lost.";
        if (mapIsOpen()) {
            Run(0.6f);
            PerRun<ui::PointerInput>().PushTap(
                middleOf(CurrentScene().FindActive<UIMap>()->GetNode().FindDescendant("Close")));
            ASSERT_TRUE(RunUntil([&] { return !mapIsOpen(); }, 2));
        }
        Run(1);
    }
}

class StarsAtEachShape : public Stars, public testing::WithParamInterface<Vec2> {};

// Every level's card is drawn at one size, with CONTINUE in one place, whatever it shows and however far the park has
// come: a player who has tapped CONTINUE once finds it there again.
TEST_P(StarsAtEachShape, EveryLevelUpCardIsOneSizeWithContinueInOnePlace) {
    device->screenSize = GetParam();
    PlayPastTutorial();
    const auto screenRect = [](Node& node) { return ui::RectOf(node).ScreenRect(); };
    std::optional<Rect> card;
    std::optional<Rect> button;
    const int top = GameInfo::SelectedStageSetting().MaxLevel;
    for (int level = Record().StageLevel() + 1; level <= top; ++level) {
        Record().GetStarPoint(Record().StageMaxPoint() - Record().StagePoint());
        DataManager::SaveUser_Data(true);
        AwaitPopup("UI_LevelUp");
        ASSERT_EQ(Record().StageLevel(), level);
        // Once it has swelled in.
        Run(1);
        const LevelUp& popup = *playtest::CoveringScreen()->Get<LevelUp>();
        const Rect window = screenRect(*popup.popup);
        const Rect continues = screenRect(*popup._countinueButton);
        if (!card) card = window, button = continues;
        const float pixel = 1;
        EXPECT_NEAR(window.size.x, card->size.x, pixel) << "level " << level;
        EXPECT_NEAR(window.size.y, card->size.y, pixel) << "level " << level;
        EXPECT_NEAR(glm::distance(window.Center(), card->Center()), 0, pixel) << "level " << level;
        EXPECT_NEAR(glm::distance(continues.Center(), button->Center()), 0, pixel) << "level " << level;
        EXPECT_NEAR(continues.size.x, button->size.x, pixel) << "level " << level;
        Tap("Continue");
        ASSERT_TRUE(RunUntil([] { return !playtest::CoveringScreen(); }, 10)) << "level " << level;
    }
    EXPECT_TRUE(card);
}

INSTANTIATE_TEST_SUITE_P(Shapes, StarsAtEachShape,
                         testing::Values(Vec2{540, 1260}, Vec2{540, 960}, Vec2{720, 960}, Vec2{960, 540}),
                         [](const auto& info) {
                             return fmt::format("{}x{}", static_cast<int>(info.param.x),
                                                static_cast<int>(info.param.y));
                         });

class StarsOfEachPark : public Stars, public testing::WithParamInterface<Stage> {};

// The top level's card pictures a ride of the next park, and says whose it is: without that, the player takes it for
// one that they have had here.
TEST_P(StarsOfEachPark, OnlyTheTopLevelBeforeTheLastParkSaysItsRewardAndPictureAreTheNextParks) {
    const Stage stage = GetParam();
    const auto caption = [] { return playtest::CoveringScreen()->Get<LevelUp>()->RewardTextObject->Get<ui::Label>(); };
    const auto park = [this] {
        Run(0.1f);
        return playtest::CoveringScreen()->FindDescendant("NextPark");
    };
    ArriveBelowTheTop(stage, 2);
    EXPECT_EQ(caption()->Text(), "REWARD");
    ASSERT_TRUE(park());
    EXPECT_FALSE(park()->IsActive());

    // The same popup comes back from the pool for the top level.
    Tap("Continue");
    AwaitPopup("UI_LevelUp");
    ASSERT_EQ(Record().StageLevel(), GameInfo::SelectedStageSetting().MaxLevel);
    if (stage == kStages.back()) {
        EXPECT_FALSE(caption()->GetNode().IsActive());
        EXPECT_FALSE(park()->IsActive());
    } else {
        EXPECT_TRUE(caption()->GetNode().IsActive());
        EXPECT_EQ(caption()->Text(), "FOR YOUR NEXT PARK");
        ASSERT_TRUE(park()->IsActive());
        EXPECT_EQ(park()->GetInChildren<ui::Label>()->Text(), content::ThemeOf(IntOf(stage) + 1).name + " is open!");
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStage, StarsOfEachPark, testing::ValuesIn(kStages),
                         [](const auto& info) { return NameOf(info.param); });

} // namespace
