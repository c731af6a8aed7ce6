/*
 * Takes one skin, whose price and bonus are fixed at launch, through buying, wearing and browsing
 * in the shop. Its catalogue entry, its save entry and its card share one index, so a test changes
 * the first two and reads the result from the card, the saved record or the player. The shop opens
 * centred on the worn skin, number 0 at first, and the carousel steps rely on that.
 */
#include "engine/animation/Animator.h"
#include "game/core/sound/SoundManager.h"
#include "game/ui/shop/UIShop.h"
#include "game/ui/shop/UIShopContents.h"
#include "game/ui/shop/UISkinShopShowingText.h"
#include "game/ui/shop/UserSkinStat.h"
#include "services/app/ads/AdManager.h"
#include "tests/game/ui/HudTest.h"

using namespace engine;
using namespace VELMODEV;

namespace {

class SkinShop : public HudTest {
protected:
    static constexpr int kForSale = 1;

    /// Gives one skin a known price and bonus.
    void OnLaunch() override {
        HudTest::OnLaunch();
        // The assignment replaces the whole record: the fields that identify the skin are copied
        // over, and whatever is not named, such as costMoney or the speed bonuses, falls back to
        // its default.
        PlayerSkinData& skin = Skin();
        skin = {.num = skin.num,
                .skinName = skin.skinName,
                .skinCode = skin.skinCode,
                .icon = skin.icon,
                .requireStage = Stage::Stage1,
                .costDia = 10,
                .costVideo = 3,
                .playerPowerUp = 2};
    }

    static PlayerSkinData& Skin() { return GameInfo::skinPackageDatas().at(kForSale); }
    static User::UserSkinData& Entry() { return Record().userHasSkinList.at(kForSale); }
    static UIShopContents& Card() { return *The<UIShop>().contentsList.at(kForSale); }
    static const std::string& WornModel() { return Player::Instance().anim->GetNode().name; }

    void OpenAtTheCard() {
        Tap(Hud(), "Skins");
        Tap(The<UIShop>(), "Next");
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_EQ(The<UIShop>().center, kForSale);
    }

    void WatchVideo() {
        ASSERT_TRUE(RunUntil(Tamberlo::AdManager::IsRewardedAdReady));
        const int watched = Entry().currentVideoCount;
        // Two taps reach the button for one video, yet the count may rise by one only; otherwise
        // the card would not read 2/3 after two videos.
        QueueTap(Widget(Card(), "Video"));
        Tap(Card(), "Video");
        ASSERT_TRUE(RunUntil([&] { return Entry().currentVideoCount != watched; }));
        Run(1);
    }
};

TEST_F(SkinShop, ASkinBoughtWithVideosIsWornAndStillWornAfterARestart) {
    PlayFinishedPark();
    const int capacity = Player::Instance().maxCount();
    OpenAtTheCard();

    WatchVideo();
    WatchVideo();
    EXPECT_EQ(Card().costVideoBTNText->Text(), "2/3");
    // Two videos took 6 off the price of 10, which is 3 tickets each.
    EXPECT_EQ(Card().costPassTicketBTNText->Text(), "4");
    EXPECT_TRUE(Entry().isLocked);
    WatchVideo();
    EXPECT_FALSE(Entry().isLocked);
    EXPECT_EQ(Record().currentSkinNum, 0) << "Buying does not put it on.";

    Tap(Card(), "Wear");
    EXPECT_EQ(WornModel(), Skin().skinCode);

    Relaunch();
    Play();
    EXPECT_EQ(WornModel(), Skin().skinCode);
    EXPECT_EQ(Player::Instance().maxCount(), capacity + 2);
}

TEST_F(SkinShop, TappingACardOnlyBrowses) {
    PlayFinishedPark();
    const int capacity = Player::Instance().maxCount();
    Tap(Hud(), "Skins");

    Card().PushContentMainUIBTN();
    Card().PushSelectBTN();
    Run(0.5f);
    EXPECT_EQ(The<UIShop>().skinTrf->Child(0).name, Skin().skinCode);
    EXPECT_EQ(The<UISkinShopShowingText>().ValueText->Text(), "+2");

    Entry().isLocked = false;
    Card().PushContentMainUIBTN();
    EXPECT_EQ(Record().currentSkinNum, 0);
    EXPECT_EQ(Player::Instance().maxCount(), capacity);
}

TEST_F(SkinShop, TicketsAreTakenOnceAndOnlyOnTheCentredCard) {
    PlayFinishedPark();
    Record().PassTicket(25);
    Tap(Hud(), "Skins");

    // The card is still off-centre, so this tap only brings it to the middle and the 25 tickets
    // stay.
    Tap(Card(), "Tickets");
    EXPECT_EQ(The<UIShop>().center, kForSale);
    EXPECT_EQ(Record().PassTicket(), 25);

    // No frame runs between the two calls, so the first must take effect at once to stop the
    // second: 25 - 10 = 15, not 5.
    Card().PushBuyOnDiamond();
    Card().PushBuyOnDiamond();
    EXPECT_EQ(Record().PassTicket(), 15);
    EXPECT_FALSE(Entry().isLocked);
}

TEST_F(SkinShop, ARefusedPurchaseIsMutedWithTheOtherEffects) {
    PlayFinishedPark();
    Skin().costMoney = 1'000'000;
    Record().PassTicket(0);
    OpenAtTheCard();
    // Out of reach, the ticket button is not offered, and money has no button of its own.
    Card().PushBuyOnDiamond();
    Card().PushBuyOnMoney();
    Step();

    std::vector<std::string> heard;
    for (const auto& playback : audio->Audible()) heard.push_back(playback.name);
    // Started but not audible: the first check proves that the refusal did play its sound, without
    // which the second would pass on mere silence.
    EXPECT_THAT(audio->started, testing::Contains("SE_Btn_Cancel.wav"));
    EXPECT_THAT(heard, testing::Not(testing::Contains("SE_Btn_Cancel.wav")));
    EXPECT_TRUE(Entry().isLocked);
}

TEST_F(SkinShop, VideosNeverBringTheTicketPriceBelowZero) {
    Skin().costVideo = 9;
    // At 3 tickets off per video, five videos would take 15 from a price of 10, so the price stops
    // at 0. The tap then neither takes the ticket nor unlocks the skin.
    Entry().currentVideoCount = 5;
    PlayFinishedPark();
    Record().PassTicket(1);
    OpenAtTheCard();

    EXPECT_EQ(Card().costPassTicketBTNText->Text(), "0");
    Tap(Card(), "Tickets");
    EXPECT_EQ(Record().PassTicket(), 1);
    EXPECT_FALSE(Entry().isLocked);
}

TEST_F(SkinShop, ASkinForTheFinishedGameNamesNoStageThatIsNot) {
    Skin().requireStage = Stage::End;
    PlayFinishedPark();
    OpenAtTheCard();
    EXPECT_EQ(Card().requireText->Text(), "END");
}

TEST_F(SkinShop, AFreeSkinWaitsForItsStageAndTheShopSurvivesTheJourneyThere) {
    // With both prices at 0 the stage alone decides, and reaching it unlocks the skin without a
    // purchase.
    Skin().costDia = Skin().costVideo = 0;
    Skin().requireStage = Stage::Stage2;
    PlayFinishedPark();
    OpenAtTheCard();
    EXPECT_TRUE(Entry().isLocked);
    EXPECT_EQ(Card().requireText->Text(), "STAGE 2");
    EXPECT_TRUE(SoundManager::Instance().Mute());
    Tap(The<UIShop>(), "Close");
    EXPECT_FALSE(SoundManager::Instance().Mute());

    FinishStage(true);
    Hud().PushUIShopBTN();
    Run(0.5f);
    EXPECT_FALSE(Entry().isLocked);
    EXPECT_EQ(Showing<UIShopContents>().size(), GameInfo::skinPackageDatas().size());
    EXPECT_EQ(The<UIShop>().center, Record().currentSkinNum);
}

TEST_F(SkinShop, TheCarouselSnapsToTheNearestCardAfterADrag) {
    using Phase = ui::PointerEvent::Phase;
    PlayFinishedPark();
    Tap(Hud(), "Skins");
    const Vec2 grip = MiddleOf(The<UIShop>().contentsList.at(2)->GetNode()) - Vec2{20, 0};
    // Card 2 lies two places from the middle of the screen, so half its distance is the width of
    // one step; adding 20 undoes the offset of the grip.
    const float step = (grip.x + 20 - device->screenSize.x / 2) / 2;

    auto& input = PerRun<ui::PointerInput>();
    input.Push({Phase::Down, grip});
    // Each move adds a tenth of a step, so 23 of them drag 2.3 steps, and the nearest card is 2.
    for (int i = 1; i <= 23; ++i) {
        input.Push({Phase::Move, grip - Vec2{step * static_cast<float>(i) / 10, 0}});
        Step();
    }
    input.Push({Phase::Up, grip - Vec2{step * 2.3f, 0}});
    Run(1.5f);

    EXPECT_EQ(The<UIShop>().center, 2);
    EXPECT_NEAR(MiddleOf(The<UIShop>().contentsList.at(2)->GetNode()).x, device->screenSize.x / 2, 1);
}

TEST_F(SkinShop, PassiveSpeedCountsOnceForEveryOwnedSkinAndIsShownAsAPercentage) {
    Play();
    const float plain = Player::Instance().movingSpeed();
    Skin().passivePlayerSpeed = 10;
    Entry().isLocked = false;

    UserSkinStat::StatUpdate();
    UserSkinStat::StatUpdate();
    // A passive value of 10 adds 10 / 100 = 0.1 to the speed, and the second update must not add
    // it again.
    EXPECT_FLOAT_EQ(Player::Instance().movingSpeed(), plain + 0.1f);

    UserSkinStat::SetData(kForSale);
    // As a percentage of the default speed, 0.1 / default * 100 is the same as 10 / default.
    EXPECT_FLOAT_EQ(UserSkinStat::GetModelingPassivePlayerSpeed(), 10 / Player::Instance().DefaultSpeed());
}

TEST_F(SkinShop, BonusesAreShownWithOneDecimalAtMostWhileGameplayKeepsThemExact) {
    PlayFinishedPark();
    // Percentages such as 16 / 6.9 = 2.3188...
    Skin().playerSpeedUp = 16 * Player::Instance().DefaultSpeed() / 6.9f;
    Skin().passivePlayerSpeed = 32 * Player::Instance().DefaultSpeed() / 6.9f;
    OpenAtTheCard();

    std::vector<std::string> shown;
    // Active bonuses are read before passive ones and hidden rows are skipped. The passive value
    // is 32 / 6.9 = 4.637..., shown as 4.6.
    for (const auto& list : {The<UIShop>().activeSkillListTrf, The<UIShop>().passiveSkillListTrf}) {
        for (const auto& row : list->Children()) {
            if (row->IsActive()) shown.push_back(row->Get<UISkinShopShowingText>()->ValueText->Text());
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"+2", "+2.3%", "+4.6"}));
    UserSkinStat::SetData(kForSale);
    EXPECT_NEAR(UserSkinStat::GetPlayerSpeedUp(UserSkinStat::kShown), 16 / 6.9f, 1e-4f);
}

} // namespace
