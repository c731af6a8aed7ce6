#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <optional>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content/characters/Cast.h"
#include "content/facilities/StandingPad.h"
#include "engine/core/Clock.h"
#include "engine/core/EnumNames.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavVolume.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/camera/CameraMovement.h"
#include "game/characters/camera/MainCamera.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/UIJoystick.h"
#include "game/characters/visitors/VisitorSpawner.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/tables/GameInfo.h"
#include "game/core/tables/TriggerKeys.h"
#include "game/core/text/LanguageManager.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/hub/Building.h"
#include "game/progression/ads/InterstitialAd.h"
#include "game/progression/areas/AreaManager.h"
#include "game/progression/boost/AdBuff.h"
#include "game/progression/boost/MainPlaceRv.h"
#include "game/progression/boost/MainPlaceTriggerController.h"
#include "game/progression/boost/UIBuff.h"
#include "game/progression/rewards/DancingMascotManager.h"
#include "game/progression/rewards/RVCreatePoint.h"
#include "game/progression/rewards/RVItem.h"
#include "game/progression/rewards/RewardOffer.h"
#include "game/progression/rewards/TriggerMoney.h"
#include "game/progression/stars/LevelUp.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "game/progression/tutorial/Wayfinding.h"
#include "game/progression/upgrades/FacilityUpgradeUI.h"
#include "game/progression/upgrades/FacilityUpgradeUIContent.h"
#include "game/ui/developer/Cheat.h"
#include "game/ui/hud/OfficePopUp.h"
#include "game/ui/hud/UIIndicator.h"
#include "game/ui/hud/UIMessege.h"
#include "game/ui/map/StageTravel.h"
#include "platform/standins/AdCard.h"
#include "platform/standins/Script.h"
#include "services/app/ads/AdManager.h"
#include "tests/game/progression/ProgressionTest.h"
#include "tools/playtest/Sights.h"

using namespace engine;
using namespace VELMODEV;

namespace {

BOOST_DEFINE_ENUM_CLASS(Reward, TripleLevelUp, PremiumVariant, OfficeLevel, PlazaBoost, Money, Vehicle, Mascot);
BOOST_DEFINE_ENUM_CLASS(Way, Video, Tickets, SkippedVideo, NoVideoReady, TooFewTickets);

class Rewards : public ProgressionTest {
protected:
    static RVCreatePoint& Spawner() { return TriggerManager::Instance().rvCreatPoint; }

    /// A park with a ride whose pickup points are all taken but the first, where a test puts its pickup.
    RVCreatePoint& OnlyTheFirstPointFree() {
        OpenParkWithARide();
        Settle();
        RVCreatePoint& points = Spawner();
        for (std::size_t i = 1; i < points.rvItemPoints.size(); ++i) points.GetRandomPoint();
        return points;
    }

    void OpenParkWithARide() {
        PlayPastTutorial();
        for (const char* pad : {"TicketOffice_Unlock", "KidsRide01_Unlock"}) {
            Pay(pad);
            Settle();
        }
        StepAside();
    }
    void OpenChooser() {
        Pad("KidsRide01_Lv1").GetNode().SetActive(true);
        Pay("KidsRide01_Lv1");
        AwaitPopup("UI_FacilityUpgrade");
    }
    void StopOn(RVItem& pickup) {
        StandAt(pickup.GetNode().Position());
        AwaitPopup("UI_RVPopUp");
    }
    /// Past the tutorial, a money pickup that shows after a second and lasts five, with its popup open.
    Ref<RVItem> StopOnAShortLivedPickup() {
        PlayPastTutorial();
        RvItemSettingData& timers = GameInfo::RvItemSetting().at("Money");
        timers.InitDelay = 1;
        timers.IdleRespawnTime = 5;
        Spawner().CreateRVItemLoop(RVItemType::Money);
        if (!RunUntil([] { return !Spawner().moneyRVs.empty(); })) return {};
        Ref<RVItem> pickup = Spawner().moneyRVs.front();
        StopOn(*pickup);
        return pickup;
    }
};

/// Each offer of a reward, opened as a player comes to it.
class Offers : public Rewards {
protected:
    struct Offer {
        std::function<bool()> isGranted;
        std::optional<PassTicketCostType> price;
        std::string videoButton = "Video";
        std::string ticketButton = "Tickets";
    };

    Offer Open(Reward reward) {
        using enum PassTicketCostType;
        switch (reward) {
            case Reward::TripleLevelUp: {
                const int plain = GameInfo::SelectedStageSetting().LevelInfo.at(Record().StageLevel() + 1).RewardMoney;
                const float tripled = Record().StageMoney() + static_cast<float>(3 * plain);
                Record().GetStarPoint(Record().StageMaxPoint() - Record().StagePoint());
                DataManager::SaveUser_Data(true);
                AwaitPopup("UI_LevelUp");
                return {[tripled] { return Record().StageMoney() == tripled; }, LevelUp};
            }
            case Reward::PremiumVariant: {
                OpenChooser();
                const BuildingData& ride = DataManager::stageData().buildingDatas.at(FacilityKeys::KidsRide01);
                return {[&ride] { return ride.Level == 1 && ride.ModelingIndex == 2; }, FacilityUp, "Confirm"};
            }
            case Reward::OfficeLevel:
                thumb.Tap(UIIndicator::Instance().officePopUp->officePopUpButton->GetNode());
                AwaitPopup("UI_UpgradeOffice");
                return {[] { return DataManager::stageData().upgradeOfficeData.Power == 1; }};
            case Reward::PlazaBoost:
                StandAt(MainPlaceRv::Instance().trigger->GetNode().Position());
                Run(1);
                return {[] { return AdBuff::Instance().BuffAmount == 2; }, Mainplace, "ADBTN", "PassTicketBTN"};
            case Reward::Money:
                StopOn(Spawner().SetRV(RVItemType::Money, 0));
                return {[before = Record().StageMoney()] { return Record().StageMoney() > before; }, RV};
            case Reward::Vehicle:
                StopOn(Spawner().SetRV(RVItemType::Speed, 0));
                return {
                    [] { return Player::Instance().itemSpeed > 1 && Player::Instance().rideState != RideState::None; },
                    RV};
            case Reward::Mascot:
                StopOn(Spawner().SetRV(RVItemType::Mascot, 0));
                return {[] { return DancingMascotManager::Instance().isOn; }, RV};
        }
        return {};
    }

    /// Twice, as an impatient finger does.
    void Press(const std::string& button) {
        const Ref<Node> onPlaza = MainPlaceRv::Instance().GetNode().FindDescendant(button);
        if (onPlaza) thumb.Tap(ui::RectOf(*onPlaza).ScreenRect().Center());
        if (onPlaza) return Step();
        Tap(button);
        if (OpenPopup().starts_with("UI_")) Tap(button);
    }
};

class EveryReward : public Offers, public testing::WithParamInterface<std::tuple<Reward, Way>> {};

TEST_P(EveryReward, IsGrantedOnceWhenPaidForAndOtherwiseCostsNothing) {
    const auto [reward, way] = GetParam();
    platform::ReplyTo(platform::Request::RewardedLoad).silent = way == Way::NoVideoReady;
    OpenParkWithARide();
    ASSERT_EQ(Tamberlo::AdManager::IsRewardedAdReady(), way != Way::NoVideoReady);
    const float tickets = way == Way::TooFewTickets ? 0 : 10;
    Record().PassTicket(tickets);

    const Offer offer = Open(reward);
    const std::string popup = OpenPopup();
    const float money = Record().StageMoney();
    const bool byTickets = way == Way::Tickets || way == Way::TooFewTickets;
    Press(byTickets ? offer.ticketButton : offer.videoButton);
    // The plaza's panel says at once what came of a press on its ticket button: it answers once a stay on its pad.
    const bool told = way == Way::NoVideoReady || (reward == Reward::PlazaBoost && byTickets);
    EXPECT_EQ(static_cast<bool>(CurrentScene().FindActive<UIMessege>()), told);
    if (way == Way::SkippedVideo) {
        Run(1.5f);
        Tap("Skip");
    }
    Run(4);

    const bool paid = way == Way::Video || way == Way::Tickets;
    EXPECT_EQ(offer.isGranted(), paid);
    EXPECT_EQ(tickets - Record().PassTicket(), way == Way::Tickets ? RewardOffer::TicketPrice(offer.price.value()) : 0);
    if (paid) return;
    EXPECT_EQ(Record().StageMoney(), money);
    EXPECT_EQ(OpenPopup(), popup);
    if (!offer.price || popup.empty()) return;

    Record().PassTicket(10);
    Press(offer.ticketButton);
    EXPECT_TRUE(offer.isGranted()) << "The offer did not stay open.";
}

// A popup that stays up after its reward is claimed, while the video answers, the coins fly or it closes, keeps none of
// its buttons in sight from the tap on: one would take a press that does nothing, and the popup would then go as if
// that press had closed it, with nothing to show for it. A level's card shows what was taken, and a press where its
// video button stood chooses nothing more. A video that earns nothing gives the buttons back.
class PopupThatStaysUp : public EveryReward {};

TEST_P(PopupThatStaysUp, AfterAClaimKeepsNoButtonInSight) {
    const auto [reward, way] = GetParam();
    OpenParkWithARide();
    Record().PassTicket(10);
    const Offer offer = Open(reward);
    const Ref<Node> popup = playtest::CoveringScreen();
    const std::vector<Ref<ui::Button>> buttons = popup->GetAllInChildren<ui::Button>();
    ASSERT_GE(buttons.size(), 3u);
    const auto used = [&] {
        return popup->IsActive() && std::ranges::none_of(buttons, [](const auto& button) {
                   return button->GetNode().IsActive() || button->interactable;
               });
    };
    const auto open = [&] {
        return popup->IsActive() && std::ranges::all_of(buttons, [](const auto& button) {
                   return button->GetNode().IsActive() && (button->interactable || button->GetNode().name == "Close");
               });
    };
    ASSERT_TRUE(open());

    if (way == Way::SkippedVideo) {
        Tap(offer.videoButton);
        Run(1.5f);
        Tap("Skip");
        Run(1);
        EXPECT_FALSE(offer.isGranted());
        EXPECT_TRUE(open()) << "A skipped video leaves the offer as it was.";
        return;
    }
    const Vec2 video = ui::RectOf(*popup->FindDescendant(offer.videoButton)).ScreenRect().Center();
    Tap(way == Way::Tickets ? offer.ticketButton : offer.videoButton);
    EXPECT_TRUE(RunUntil(
        [&] {
            EXPECT_TRUE(!popup->IsActive() || used()) << "A claimed popup kept a button in sight.";
            return offer.isGranted();
        },
        10));
    EXPECT_TRUE(used()) << "The popup went before it was seen as claimed.";
    if (reward != Reward::TripleLevelUp) return;

    const LevelUp& card = *popup->Get<LevelUp>();
    const int plain = GameInfo::SelectedStageSetting().LevelInfo.at(Record().StageLevel()).RewardMoney;
    EXPECT_EQ(card._reword_txt->Text(), ExtensionMethods::Convert(3 * plain)) << "The card shows what was taken.";
    const float money = Record().StageMoney();
    thumb.Tap(video);
    Step();
    EXPECT_TRUE(used()) << "Its coins are flying.";
    ASSERT_TRUE(RunUntil([&] { return !popup->IsActive(); }, 5));
    Run(1);
    EXPECT_TRUE(CurrentScene().FindAll<platform::AdCard>().empty()) << "The press showed a video.";
    EXPECT_EQ(Record().StageMoney(), money);
}

std::vector<std::tuple<Reward, Way>> ClaimsOfAPopupThatStaysUp() {
    std::vector<std::tuple<Reward, Way>> cases;
    for (const Reward reward : {Reward::TripleLevelUp, Reward::Money}) {
        for (const Way way : {Way::Video, Way::Tickets, Way::SkippedVideo}) cases.emplace_back(reward, way);
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Claims, PopupThatStaysUp, testing::ValuesIn(ClaimsOfAPopupThatStaysUp()),
                         [](const auto& info) {
                             return NameOf(std::get<Reward>(info.param)) + "_" + NameOf(std::get<Way>(info.param));
                         });

std::vector<std::tuple<Reward, Way>> EveryWayOnOffer() {
    std::vector<std::tuple<Reward, Way>> cases;
    for (const auto& reward : EnumeratorsOf<Reward>()) {
        for (const auto& way : EnumeratorsOf<Way>()) {
            const bool byTickets = way.value == Way::Tickets || way.value == Way::TooFewTickets;
            if (!byTickets || reward.value != Reward::OfficeLevel) cases.emplace_back(reward.value, way.value);
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(ByEveryWay, EveryReward, testing::ValuesIn(EveryWayOnOffer()), [](const auto& info) {
    return NameOf(std::get<Reward>(info.param)) + "_" + NameOf(std::get<Way>(info.param));
});

// Every offer with a video button answers the first tap on it with a video, as soon as it is seen, and as soon as the
// game goes on after it was held still (stopped by the system, or a window dragged about) with the offer up.
class FirstTap : public Offers, public testing::WithParamInterface<std::tuple<Reward, bool>> {};

TEST_P(FirstTap, OnAVideoButtonShowsTheVideo) {
    const auto [reward, heldStill] = GetParam();
    OpenParkWithARide();
    const Offer offer = Open(reward);
    const Ref<Node> onPlaza = MainPlaceRv::Instance().GetNode().FindDescendant(offer.videoButton);
    Ref<Node> button = onPlaza;
    if (!button) {
        for (const Ref<ui::Button>& candidate : playtest::CoveringScreen()->GetAllInChildren<ui::Button>()) {
            if (candidate->GetNode().name == offer.videoButton) button = candidate->GetNode();
        }
    }
    ASSERT_TRUE(button) << "no video button";
    if (heldStill) {
        device->AdvanceCalendar(20);
        runtime->Step(20);
    }
    thumb.Tap(ui::RectOf(*button).ScreenRect().Center());
    EXPECT_TRUE(RunUntil([] { return !CurrentScene().FindAll<platform::AdCard>().empty(); }, 0.5f))
        << "the first tap showed no video";
    Run(5);
    EXPECT_TRUE(offer.isGranted());
}

INSTANTIATE_TEST_SUITE_P(EveryOffer, FirstTap,
                         testing::Combine(testing::ValuesIn([] {
                                              std::vector<Reward> rewards;
                                              for (const auto& reward : EnumeratorsOf<Reward>())
                                                  rewards.push_back(reward.value);
                                              return rewards;
                                          }()),
                                          testing::Bool()),
                         [](const auto& info) {
                             return NameOf(std::get<Reward>(info.param)) +
                                    (std::get<bool>(info.param) ? "_AfterAHold" : "_AsSeen");
                         });

// The plaza's panel answers one press a stay on its pad. Whatever came of it is said at once: the boost and how long it
// runs, with its timer in sight, or why nothing came of it and what to do now; and every later press on the panel is
// told that only a step off and on again gives its buttons back. They answer again after that.
class PlazaOffer : public Rewards, public testing::WithParamInterface<Way> {
protected:
    static bool Shows(const Ref<UIBuff>& timer) {
        if (!timer || !timer->GetNode().IsActive()) return false;
        const Rect drawn = ui::RectOf(timer->GetNode()).ScreenRect();
        const Vec2 screen = Camera::Main()->PixelSize();
        float alpha = 1;
        for (Ref<Node> node{timer->GetNode()}; node; node = node->Parent())
            if (const Ref<ui::CanvasGroup> group = node->Get<ui::CanvasGroup>()) alpha *= group->alpha;
        return alpha == 1 && drawn.min.x >= 0 && drawn.min.y >= 0 && drawn.Max().x <= screen.x &&
               drawn.Max().y <= screen.y;
    }
};

TEST_P(PlazaOffer, SaysAtOnceWhatCameOfAPressAndWhatToDoNow) {
    const Way way = GetParam();
    platform::ReplyTo(platform::Request::RewardedLoad).silent = way == Way::NoVideoReady;
    OpenParkWithARide();
    Record().PassTicket(way == Way::TooFewTickets ? 0 : 10);
    StandAt(MainPlaceRv::Instance().trigger->GetNode().Position());
    // The camera at the player's very offset, where the timer's place at the side is clear: no arrows lean it
    // towards a pad.
    ProductionManager::Instance().TutorialArrow(nullptr);
    Run(1);
    const auto press = [&](const char* button) {
        thumb.Tap(ui::RectOf(*MainPlaceRv::Instance().GetNode().FindDescendant(button)).ScreenRect().Center());
        Step();
    };
    const bool byTickets = way == Way::Tickets || way == Way::TooFewTickets;
    press(byTickets ? "PassTicketBTN" : "ADBTN");
    // The sample video runs for three seconds, and has a button to skip it.
    if (way == Way::SkippedVideo) {
        Run(1.5f);
        Tap("Skip");
    }
    if (way == Way::Video) Run(3);
    const std::map<Way, std::string> words{{Way::Video, "x2 INCOME for 01:30! Its timer counts down at the side"},
                                           {Way::Tickets, "x2 INCOME for 01:30! Its timer counts down at the side"},
                                           {Way::SkippedVideo, kWatchToTheEnd},
                                           {Way::NoVideoReady, LanguageManager::GetLanguageData(17)},
                                           {Way::TooFewTickets, kTooFewTickets}};
    EXPECT_TRUE(
        RunUntil([&] { return Says(words.at(way)); }, way == Way::Video || way == Way::SkippedVideo ? 1.5f : 0.3f))
        << "It is said at once.";
    const bool started = way == Way::Video || way == Way::Tickets;
    EXPECT_EQ(AdBuff::Instance().RvList, started ? MainPlaceRvList::Dollars : MainPlaceRvList::None);
    Run(0.5f);
    if (started) {
        EXPECT_TRUE(Shows(UIIndicator::Instance().RunningBuff(AdBuff::kRowName, MainPlaceRvList::Dollars)));
        return;
    }

    for (const char* button : {"ADBTN", "PassTicketBTN"}) {
        SCOPED_TRACE(button);
        Run(3);
        ASSERT_FALSE(Says(kStepOnAgainForTheBoost));
        press(button);
        EXPECT_TRUE(Says(kStepOnAgainForTheBoost));
    }
    EXPECT_FALSE(AdBuff::Instance().IsBuffActive);

    Record().PassTicket(10);
    StepAside();
    StandAt(MainPlaceRv::Instance().trigger->GetNode().Position());
    Run(1);
    press("PassTicketBTN");
    EXPECT_EQ(AdBuff::Instance().RvList, MainPlaceRvList::Dollars) << "Stepped off and on, the panel answers again.";
}

INSTANTIATE_TEST_SUITE_P(ByEveryWay, PlazaOffer, testing::ValuesIn([] {
                             std::vector<Way> ways;
                             for (const auto& way : EnumeratorsOf<Way>()) ways.push_back(way.value);
                             return ways;
                         }()),
                         [](const auto& info) { return NameOf(info.param); });

TEST_F(Rewards, OfficeTakesExactlyThePriceAndStopsAtTheTop) {
    OpenParkWithARide();
    const std::vector<int> prices = GameInfo::GetUpgradeOfficeCost(Upgrade::Power);
    Record().StageMoney(10000);
    thumb.Tap(UIIndicator::Instance().officePopUp->officePopUpButton->GetNode());
    AwaitPopup("UI_UpgradeOffice");
    for (std::size_t tap = 0; tap < prices.size() + 2; ++tap) Tap("Money");

    KillAndResume();
    EXPECT_EQ(DataManager::stageData().upgradeOfficeData.Power, std::ssize(prices));
    EXPECT_EQ(Record().StageMoney(), static_cast<float>(10000 - std::reduce(prices.begin(), prices.end())));
}

TEST_F(Rewards, TheOfficeButtonCallsWhileTheWalletHoldsAnUpgradeAndNotWhileItIsOpen) {
    OpenParkWithARide();
    const OfficePopUp& office = *UIIndicator::Instance().officePopUp;
    const auto clip = [&office] { return office.animator->CurrentClip().name; };
    const int cheapest = std::min(GameInfo::GetUpgradeOfficeCost(Upgrade::Power).at(0),
                                  GameInfo::GetUpgradeOfficeCost(Upgrade::Speed).at(0));
    const std::vector<std::pair<int, std::string>> wallets{{0, "UpgradePopUp_Idle"},
                                                           {cheapest - 1, "UpgradePopUp_Idle"},
                                                           {cheapest, "UpgradePopUp_alram"},
                                                           {cheapest * 10, "UpgradePopUp_alram"},
                                                           {cheapest - 1, "UpgradePopUp_Idle"},
                                                           {cheapest, "UpgradePopUp_alram"}};
    for (const auto& [money, wanted] : wallets) {
        Record().StageMoney(static_cast<float>(money));
        Run(0.1f);
        EXPECT_EQ(clip(), wanted) << "with " << money << " in the wallet";
    }
    thumb.Tap(office.officePopUpButton->GetNode());
    AwaitPopup("UI_UpgradeOffice");
    Run(0.5f);
    EXPECT_EQ(clip(), "UpgradePopUp_Idle") << "The open office calls for itself.";
}

TEST_F(Rewards, APadThatOpensJustBeforeTheChooserIsShownWhenTheChoiceIsMade) {
    PlayPastTutorial();
    Pay("TicketOffice_Unlock");
    Settle();
    // The drop tower's pad goes on offer with a camera show that waits a moment before it starts.
    Pay("KidsRide01_Unlock");
    OpenChooser();
    const MainCamera& camera = ProductionManager::Instance().mainCamera;
    EXPECT_FALSE(RunUntil([&] { return camera.MainCameraCanMove(); }, 3)) << "the show went on behind the chooser";

    FacilityUpgradeUI::Instance()->contentList.at(0)->OnclickConfirmButton();
    EXPECT_TRUE(RunUntil([&] { return camera.MainCameraCanMove(); }, 3));
    Settle();
    EXPECT_TRUE(Pad("KidsDropTower01_Unlock").IsLive());
}

TEST_F(Rewards, ChooserHoldsThePlayerAndThePadsAndAKillBringsItsPadBack) {
    platform::ReplyTo(platform::Request::RewardedLoad).silent = true;
    PlayPastTutorial();
    BuyAllBefore("KidsRide01_Lv1");
    // Dear enough that a pay step takes more than a coin.
    constexpr int kPrice = 1000;
    Pad("KidsRide01_Lv1")._prise = kPrice;
    Pad("KidsRide01_Lv1").SetCost();
    const float wallet = Record().StageMoney();
    OpenChooser();
    Tap("Confirm");
    Run(1);
    EXPECT_FALSE(CanSteer());

    MoneyTrigger& other = Pad("TicketOffice_Lv2");
    other.GetNode().SetActive(true);
    Run(1.5f);
    Record().StageMoney(5000);
    StandAt(other.GetNode().Position());
    Run(2);
    EXPECT_EQ(Record().StageMoney(), 5000);

    Runtime::Current().SetPaused(true);
    KillAndResume();
    const MoneyTrigger& pad = Pad("KidsRide01_Lv1");
    const int sliver = PadFile()._savetriggerdata.at(pad._triggerKey);
    EXPECT_FALSE(pad.IsBought());
    EXPECT_THAT(sliver, testing::AllOf(testing::Gt(0), testing::Le(kPrice / 40)));
    // The wallet still holds what the sliver will take.
    EXPECT_NEAR(Record().StageMoney() - static_cast<float>(sliver), wallet, 1);
}

TEST_F(Rewards, InterstitialThatEndsOverTheChooserLeavesThePlayerFrozen) {
    OpenParkWithARide();
    Run(130);
    OpenChooser();
    InterstitialAd::Instance().PlayInterstitialAd();
    ASSERT_TRUE(RunUntil([this] { return std::ranges::count(logLines, "<color=#00ff00>전면광고 종료</color>") > 0; }));
    Run(1);
    EXPECT_FALSE(CanSteer());
    Settle();
}

TEST_F(Rewards, TravelClearsAnOpenChooser) {
    OpenParkWithARide();
    OpenChooser();
    StageTravel::Begin(Stage::Stage1);
    AwaitStage();
    EXPECT_FALSE(FacilityUpgradeUI::Instance());
}

TEST_F(Rewards, PickupOutlastsItsOpenPopupAndThenExpires) {
    const Ref<RVItem> pickup = StopOnAShortLivedPickup();
    ASSERT_TRUE(pickup);

    EXPECT_FALSE(RunUntil([&] { return !pickup->IsLive(); }, 20));
    Tap("Close");
    EXPECT_TRUE(RunUntil([&] { return !pickup->IsLive(); }, 1));
}

TEST_F(Rewards, PickupBeingPaidOutOutlastsItsExpiry) {
    ASSERT_TRUE(StopOnAShortLivedPickup());
    Run(6);

    Record().PassTicket(10);
    Tap("Tickets");
    // Its coins are in the air when the popup has gone; the next pickup waits for the use to count.
    EXPECT_FALSE(RunUntil(
        [] { return std::ranges::any_of(Spawner().moneyRVs, [](const RVItem& pickup) { return !pickup.isClaimed; }); },
        3));
    EXPECT_LT(Record().PassTicket(), 10);
}

TEST_F(Rewards, RandomPointsAreDistinctUntilNoneIsFree) {
    PlayPastTutorial();
    std::set<int> drawn;
    for (std::size_t i = 1; i < Spawner().rvItemPoints.size(); ++i) drawn.insert(Spawner().GetRandomPoint());
    EXPECT_EQ(drawn.size(), Spawner().rvItemPoints.size() - 1);
    EXPECT_FALSE(drawn.contains(0));
    EXPECT_EQ(Spawner().GetRandomPoint(), 0);
}

TEST_F(Rewards, WhoeverSharesTheFirstPointGivesBackOnlyTheirOwnHold) {
    OpenParkWithARide();
    RVCreatePoint& points = Spawner();
    for (std::size_t i = 1; i < points.rvItemPoints.size(); ++i) points.GetRandomPoint();
    StandAt(points.PointAt(0));
    ASSERT_EQ(points.GetClosestPoint(), 0);

    // With every point taken, the mascot's visitors stand on the first one too, and leave.
    DancingMascotManager& show = DancingMascotManager::Instance();
    show.Init(points.PointAt(0), points);
    ASSERT_TRUE(RunUntil([&] { return !show.isOn; }, 60));
    Run(10);

    points.ResetRvPoint(1);
    EXPECT_EQ(points.GetClosestPoint(), 1) << "the first point is still held";
}

TEST_F(Rewards, MascotsVisitorLeavesTenPilesOfThirteen) {
    OpenParkWithARide();
    DancingMascotManager& show = DancingMascotManager::Instance();
    show.Init(Spawner().PointAt(0), Spawner());
    const float before = Record().StageMoney();
    ASSERT_TRUE(RunUntil([&] { return !show.isOn; }, 60));
    Run(2);

    for (const Ref<TriggerMoney>& pile : show.GetNode().GetAllInChildren<TriggerMoney>()) {
        StandAt(pile->GetNode().Position());
        Run(0.3f);
    }
    EXPECT_EQ(Record().StageMoney() - before, 130);
}

TEST_F(Rewards, AMascotDancesForOneVisitorMoreForEachAreaWhoWaitOnTheirPointsAndAllGoHome) {
    OpenParkWithARide();
    AreaManager::Instance().lastArea = 2;
    // Even a point set above the ground that visitors walk on.
    std::vector<Vec3> points;
    for (const Ref<Node>& point : Spawner().rvItemPoints) {
        point->SetPosition(point->Position() + kUp * 0.3f);
        points.push_back(point->Position());
    }
    DancingMascotManager& show = DancingMascotManager::Instance();
    show.Init(Spawner().PointAt(0), Spawner());
    const auto waiting = [] {
        std::vector<Ref<VisitorUnit>> visitors;
        for (const Ref<VisitorUnit>& visitor : ObjectPool::Instance().GetNode().GetAllInChildren<VisitorUnit>()) {
            if (visitor->GetNode().name == VisitorSpawner::NoActionVisitorKey) visitors.push_back(visitor);
        }
        return visitors;
    };
    ASSERT_EQ(waiting().size(), 3) << "one visitor, and one more for each area opened";
    // The mascot is dancing for the first.
    Run(10);
    for (const Ref<VisitorUnit>& visitor : waiting()) {
        EXPECT_THAT(points, testing::Contains(visitor->GetNode().Position())) << "stands off every point";
    }

    ASSERT_TRUE(RunUntil([&] { return !show.isOn; }, 120));
    EXPECT_TRUE(RunUntil([&] { return waiting().empty(); }, 60)) << "a visitor stayed behind";
}

/// As fast as the tables let a player go: every office speed upgrade, the fastest skin worn, every skin's lasting
/// bonus and the fastest ride.
float TopSpeed() {
    float skin = 0;
    float lasting = 0;
    for (const auto& [number, row] : GameInfo::skinPackageDatas()) {
        skin = std::max(skin, row.playerSpeedUp);
        lasting += row.passivePlayerSpeed;
    }
    float ride = 1;
    for (const auto& [name, row] : GameInfo::RvItemSetting()) ride = std::max(ride, row.Speedmultiplier);
    const int office = GameInfo::GetUpgradeValue(Upgrade::Speed, GameInfo::GetUpgradeOfficeMaxLevel(Upgrade::Speed));
    return ride * (static_cast<float>(office) + skin + lasting) / 100;
}

TEST_F(Rewards, APileIsCollectedByAWalkOverItAtTopSpeedAndByAStopInFrontThatHidesIt) {
    OpenParkWithARide();
    Player& player = Player::Instance();
    const Vec3 spot = Spawner().PointAt(0);
    const float speed = TopSpeed();
    ASSERT_GT(speed, 2 * player.movingSpeed()) << "the fastest is well above a newcomer's pace";
    int laid = 0;
    const auto lay = [&] {
        Node& pile = ObjectPool::Instance().GetObjectFromPool("TriggerMoney");
        pile.Get<TriggerMoney>()->Init(13);
        pile.SetLocalScale(1).SetPosition(spot).SetRotation(Euler(0, 37.0f * static_cast<float>(laid++), 0));
        pile.SetActive(true);
        return Ref<TriggerMoney>(pile.Get<TriggerMoney>());
    };
    // How far the notes that are shown reach from the middle of the pile, in a direction on the ground.
    const auto notesReach = [&](const TriggerMoney& pile, std::optional<Vec3> towards) {
        float reach = 0;
        for (const Ref<MeshRenderer>& notes : pile.GetNode().GetAllInChildren<MeshRenderer>()) {
            for (const PackedVertex& vertex : notes->mesh->Vertices()) {
                const Vec3 from = Flat(notes->GetNode().ToWorld(vertex.position) - spot);
                reach = std::max(reach, towards ? glm::dot(from, *towards) : glm::length(from));
            }
        }
        return reach;
    };
    const auto collected = [](const TriggerMoney& pile) { return pile.Money == 0; };
    const auto tidy = [](TriggerMoney& pile) {
        if (pile.Money > 0) ObjectPool::Instance().ReturnObjectToPool(pile.GetNode());
    };

    // Drawn in software, the window may show as few as twenty frames a second.
    for (const float rate : {60.0f, 20.0f}) {
        framesPerSecond = rate;
        for (int side = 0; side < 8; ++side) {
            const float angle = static_cast<float>(side) * kPi / 4 + 0.2f;
            const Vec3 ahead{std::cos(angle), 0, std::sin(angle)};
            const Vec3 across{-ahead.z, 0, ahead.x};
            for (const float share : {0.0f, 0.5f, 1.0f}) {
                const Ref<TriggerMoney> pile = lay();
                // At the widest, the body only grazes the notes.
                const float aside = share * (notesReach(*pile, std::nullopt) + 0.9f * content::kBodyRadius);
                StandAt(spot - ahead * 3.0f + across * aside);
                player.movingSpeed(speed);
                for (float walked = 0; walked < 6 / speed; walked += 1 / framesPerSecond) {
                    thumb.Steer(ahead);
                    Step();
                }
                thumb.Lift();
                ASSERT_GT(glm::dot(Flat(Player::Instance().GetNode().Position() - spot), ahead), 2) << "walked past it";
                EXPECT_TRUE(collected(*pile)) << "side " << side << ", " << aside << " aside, at " << speed << " m/s, "
                                              << rate << " frames a second";
                tidy(*pile);
            }
        }
    }
    framesPerSecond = 60;

    // The camera looks down at 40 degrees: feet that stop this short in front of the notes hide them with the body.
    constexpr float kStepShort = 0.75f;
    const Vec3 towardsCamera = -(Euler(0, CameraMovement::kYaw, 0) * kForward);
    for (int turn = 0; turn < 4; ++turn) {
        const Ref<TriggerMoney> pile = lay();
        StandAt(spot + towardsCamera * (notesReach(*pile, towardsCamera) + kStepShort));
        Run(0.5f);
        EXPECT_TRUE(collected(*pile)) << "turn " << turn;
        tidy(*pile);
    }
}

TEST_F(Rewards, PlazaBoostRunsOutCoolsDownAndCanBeHadAgainAsItsBoardShows) {
    using enum MainPlaceRvList;
    OpenParkWithARide();
    const RvItemSettingData& row = GameInfo::RvItemSetting().at(AdBuff::kRowName);
    const AdBuff& boost = AdBuff::Instance();
    const MainPlaceTriggerController& pad = MainPlaceRv::Instance().trigger;
    const float tickets = static_cast<float>(RewardOffer::TicketPrice(PassTicketCostType::Mainplace));
    // Steps onto the pad afresh and pays with tickets, if the panel lets it.
    const auto buyOnThePad = [&] {
        StepAside();
        StandAt(pad.GetNode().Position());
        Run(1);
        Record().PassTicket(tickets);
        const Ref<Node> button = MainPlaceRv::Instance().GetNode().FindDescendant("PassTicketBTN");
        thumb.Tap(ui::RectOf(*button).ScreenRect().Center());
        Run(1);
    };
    // The board shows the face of the phase alone, and the HUD's timer of the phase counts it.
    const auto boardShows = [&](MainPlaceRvList phase, int line) {
        SCOPED_TRACE(testing::Message() << "line " << line << ", " << NameOf(phase));
        for (const MainPlaceRvList face : {None, Dollars, CoolDown}) {
            const Ref<Node> shown = MainPlaceRv::Instance().GetNode().FindDescendant(NameOf(face));
            ASSERT_TRUE(shown) << NameOf(face);
            EXPECT_EQ(shown->IsActive(), face == phase) << NameOf(face);
        }
        if (phase == None) return;
        const Ref<UIBuff> widget = UIIndicator::Instance().RunningBuff(AdBuff::kRowName, phase);
        ASSERT_TRUE(widget);
        EXPECT_NE((phase == CoolDown ? widget->coolDownText : widget->buffText)->Text(), "00:00");
    };

    boardShows(None, __LINE__);
    buyOnThePad();
    EXPECT_EQ(Record().PassTicket(), 0);
    EXPECT_EQ(boost.BuffAmount, Truncate(row.GetMoneyPercent));
    boardShows(Dollars, __LINE__);
    Run(static_cast<float>(row.Duration) - 3);
    EXPECT_EQ(boost.RvList, Dollars);
    boardShows(Dollars, __LINE__);
    Run(3);
    EXPECT_EQ(boost.RvList, CoolDown);
    EXPECT_EQ(boost.BuffAmount, 1);
    boardShows(CoolDown, __LINE__);

    buyOnThePad();
    EXPECT_FALSE(pad.rvCanvas->IsEnabled()) << "the pad answered during the cooldown";
    EXPECT_EQ(Record().PassTicket(), tickets);
    EXPECT_EQ(boost.RvList, CoolDown);
    boardShows(CoolDown, __LINE__);

    Run(static_cast<float>(row.PostUseRespawnTime));
    EXPECT_FALSE(boost.IsBuffActive);
    boardShows(None, __LINE__);
    buyOnThePad();
    EXPECT_EQ(Record().PassTicket(), 0);
    EXPECT_EQ(boost.RvList, Dollars);
    EXPECT_EQ(boost.BuffAmount, Truncate(row.GetMoneyPercent));
    boardShows(Dollars, __LINE__);
}

TEST_F(Rewards, FinishedParksMoneyPickupPaysAShareOfItsLastPrices) {
    PlayPastTutorial();
    Cheat::StageToMoveBTN(false);
    AwaitStage();
    Run(1);
    // As the last payment of a stage leaves it: its successor, the last pad, is all that is on offer.
    PadFile()._savetriggerdata = {{kEndTriggerKey, 0}};

    RVItem& pickup = Spawner().SetRV(RVItemType::Money, 0);
    StopOn(pickup);
    // The last pad of the first park needs Roller03_Lv2 at 1650, the dearest of its pads that give stars (the worker
    // pad at 520 gives none); the two bundles pay 0.4 and 0.6 of that.
    const float expected = pickup.moneyState == MoneyState::Money ? 660 : 990;
    const float before = Record().StageMoney();
    Record().PassTicket(static_cast<float>(RewardOffer::TicketPrice(PassTicketCostType::RV)));
    Tap("Tickets");
    Run(4);
    EXPECT_EQ(Record().StageMoney() - before, expected) << NameOf(pickup.moneyState);
}

/// The HUD's countdown widget of that kind, if one is showing.
Ref<UIBuff> ShownTimer(RVItemType kind) {
    for (const Ref<Node>& widget : UIIndicator::Instance().buffUITrf->Children()) {
        const Ref<UIBuff> timer = widget->Get<UIBuff>();
        if (widget->IsActive() && timer && timer->data && timer->data->rvType == kind) return timer;
    }
    return nullptr;
}

struct Counted {
    RVItemType kind;
    std::function<Ref<Node>()> start;
};

void PrintTo(const Counted& counted, std::ostream* out) { *out << NameOf(counted.kind); }

/// What else is going on when the timer is tapped.
enum class Moment { ThePark, AShopLesson, AnotherShow };

class TimerOnTheHud : public Rewards, public testing::WithParamInterface<std::tuple<Counted, Moment>> {
protected:
    void Begin(Moment moment) {
        const ProductionManager& director = ProductionManager::Instance();
        switch (moment) {
            case Moment::ThePark: break;
            case Moment::AShopLesson:
                BuyAllBefore("GoodsShop_01_Unlock");
                DataManager::tutorialData().GoodsShopTutorial = false;
                Pay("GoodsShop_01_Unlock");
                Settle();
                ASSERT_TRUE(director.isTutorial);
                break;
            case Moment::AnotherShow:
                director.mainCamera->CameraWork(1, 1, false, false, {Pad("TicketOffice_Staff").GetNode()});
                Step();
                ASSERT_TRUE(director.mainCamera->MainCameraCanMove());
                break;
        }
    }
};

std::string CaseName(const testing::TestParamInfo<std::tuple<Counted, Moment>>& info) {
    static constexpr std::array kMoments{"ThePark", "AShopLesson", "AnotherShow"};
    return NameOf(std::get<0>(info.param).kind) + "During" +
           kMoments.at(static_cast<std::size_t>(std::get<1>(info.param)));
}

TEST_P(TimerOnTheHud, TakesTheCameraToWhatItCountsDownWhenTapped) {
    const auto& [counted, moment] = GetParam();
    PlayPastTutorial();
    if (moment == Moment::AShopLesson) Begin(moment);
    const Ref<Node> subject = counted.start();
    ASSERT_TRUE(subject);
    const Ref<UIBuff> timer = ShownTimer(counted.kind);
    ASSERT_TRUE(timer);
    // It grows in.
    Run(0.5f);
    if (moment == Moment::AnotherShow) Begin(moment);
    const Node& camera = Camera::Main()->GetNode();
    const Vec3 offset = MainCamera::kOffset;
    const auto looksAt = [&](const Node& place) { return glm::distance(camera.Position() - offset, place.Position()); };

    // Over a pad of the lesson it gives way and takes no tap: it is pressed as a tap would once it is back.
    const auto press = [&] {
        if (!thumb.Tap(timer->GetNode())) timer->button->onClick();
    };
    press();
    // Tapped again while it waits for its turn, it asks for no second visit.
    Step();
    press();
    EXPECT_TRUE(RunUntil([&] { return looksAt(*subject) < 0.3f; }, 10));
    EXPECT_TRUE(RunUntil([&] { return looksAt(Player::Instance().GetNode()) < 0.3f; }, 5));
    EXPECT_FALSE(RunUntil([&] { return looksAt(*subject) < 0.3f; }, 3)) << "visited twice";
}

INSTANTIATE_TEST_SUITE_P(
    OfEveryPlaceAtEveryMoment, TimerOnTheHud,
    testing::Combine(testing::Values(
                         Counted{
                             RVItemType::Mascot,
                             [] {
                                 return Ref<Node>(
                                     TriggerManager::Instance().rvCreatPoint->SetRV(RVItemType::Mascot, 0).GetNode());
                             }},
                         Counted{RVItemType::MainPlaceRV,
                                 [] {
                                     UIIndicator::Instance().CreateBuff(AdBuff::kRowName, MainPlaceRvList::Dollars);
                                     return Ref<Node>(MainPlaceRv::Instance().trigger->GetNode());
                                 }}),
                     testing::Values(Moment::ThePark, Moment::AShopLesson, Moment::AnotherShow)),
    CaseName);

// The grey timer that takes the plaza boost's place counts down to the next offer: as it comes in it says so, and where
// to find that, and a tap on it shows the sign that will make the offer.
TEST_F(Rewards, ATapOnThePlazaBoostsRestShowsItsSign) {
    PlayPastTutorial();
    RvItemSettingData& row = GameInfo::RvItemSetting().at(AdBuff::kRowName);
    row.Duration = 1;
    row.PostUseRespawnTime = 90;
    UIIndicator::Instance().CreateBuff(AdBuff::kRowName, MainPlaceRvList::Dollars);
    ASSERT_TRUE(RunUntil([] { return AdBuff::Instance().RvList == MainPlaceRvList::CoolDown; }, 2));
    Step();

    const Ref<UIBuff> rest = UIIndicator::Instance().RunningBuff(AdBuff::kRowName, MainPlaceRvList::CoolDown);
    ASSERT_TRUE(rest);
    Run(0.5f);
    const Node& camera = Camera::Main()->GetNode();
    const Node& sign = MainPlaceRv::Instance().trigger->GetNode();
    thumb.Tap(rest->GetNode());
    EXPECT_TRUE(
        RunUntil([&] { return glm::distance(camera.Position() - MainCamera::kOffset, sign.Position()) < 0.3f; }, 10));
}

// A ride from a pickup has nothing in the park to show: tapped, its timer says what it counts down.
TEST_F(Rewards, ARidesTimerSaysHowLongTheRideLastsWhenTapped) {
    PlayPastTutorial();
    const auto speed = std::ranges::find_if(GameInfo::RvItemSetting(),
                                            [](const auto& entry) { return entry.second.rvType == RVItemType::Speed; });
    ASSERT_NE(speed, GameInfo::RvItemSetting().end());
    UIIndicator::Instance().CreateBuff(speed->second.nameKey, MainPlaceRvList::None);
    const Ref<UIBuff> timer = ShownTimer(RVItemType::Speed);
    ASSERT_TRUE(timer);
    Run(0.5f);
    thumb.Tap(timer->GetNode());
    Step();
    std::vector<std::string> said;
    for (const Ref<UIMessege>& toast : CurrentScene().FindAll<UIMessege>()) said.push_back(toast->contextText->Text());
    EXPECT_THAT(said, testing::Contains(testing::MatchesRegex("Your fast ride lasts [0-9]{2}:[0-9]{2} more")));
}

TEST_F(Rewards, AWaitingMascotsTimerGoesWithTheMascotAndLastsAsLongAsItWaits) {
    PlayPastTutorial();
    for (const auto& [name, row] : GameInfo::RvItemSetting()) {
        if (row.rvType == RVItemType::Mascot) EXPECT_EQ(row.Duration, row.IdleRespawnTime) << name;
    }
    RvItemSettingData& timers = GameInfo::RvItemSetting().at(NameOf(static_cast<DollState>(Record().SelectedStage)));
    timers.InitDelay = 1;
    timers.IdleRespawnTime = 5;
    timers.Duration = 30;
    Spawner().CreateRVItemLoop(RVItemType::Mascot);
    ASSERT_TRUE(RunUntil([] { return bool(ShownTimer(RVItemType::Mascot)); }, 3));
    ASSERT_TRUE(RunUntil([] { return Spawner().moneyRVs.empty(); }, 6));
    EXPECT_FALSE(ShownTimer(RVItemType::Mascot));
}

// The mascot waits as long as its timer counts: a player who stops on its spot while the timer shows a second is
// offered the show, and one who comes onto it still walking as the time runs out finds it there when they stop, its
// timer held at nought, while one who stepped off lets it go.
TEST_F(Rewards, AMascotIsThereForAPlayerWhoComesOntoItsSpotBeforeItsTimerRunsOut) {
    OpenParkWithARide();
    Settle();
    RvItemSettingData& timers = GameInfo::RvItemSetting().at(NameOf(static_cast<DollState>(Record().SelectedStage)));
    timers.InitDelay = 1;
    timers.IdleRespawnTime = timers.Duration = 6;
    const auto offered = [] { return OpenPopup() == "UI_RVPopUp"; };
    UIJoystick& joystick = UIJoystick::Instance();
    struct Case {
        const char* what;
        float left; ///< On the timer as the player comes onto the spot.
        bool walking;
        bool stepsOff = false;
    };
    for (const Case& each : {Case{"stops on it with a second left", 1.05f, false},
                             Case{"comes onto it walking with half a second left", 0.5f, true},
                             Case{"walks on and off it with half a second left", 0.5f, true, true}}) {
        SCOPED_TRACE(each.what);
        StepAside();
        Spawner().CreateRVItemLoop(RVItemType::Mascot);
        ASSERT_TRUE(RunUntil([] { return bool(ShownTimer(RVItemType::Mascot)); }, 3));
        const Ref<UIBuff> timer = ShownTimer(RVItemType::Mascot);
        const Ref<RVItem> pickup = Spawner().moneyRVs.back();
        ASSERT_EQ(pickup->rvItemType, RVItemType::Mascot);
        ASSERT_TRUE(RunUntil([&] { return timer->TimeLeft() <= each.left; }, 8));
        ASSERT_TRUE(pickup->IsLive()) << "gone with " << timer->TimeLeft() << " s on its timer";
        joystick.isDragging = each.walking;
        StandAt(pickup->GetNode().Position());
        if (each.stepsOff) {
            StepAside();
            joystick.isDragging = false;
            EXPECT_TRUE(RunUntil([&] { return !pickup->IsLive(); }, 1)) << "held for a player who walked on";
            EXPECT_FALSE(ShownTimer(RVItemType::Mascot));
            continue;
        }
        if (each.walking) {
            Run(1.5f);
            EXPECT_TRUE(pickup->IsLive()) << "gone from under a player who came onto it in time";
            EXPECT_EQ(ShownTimer(RVItemType::Mascot), timer) << "its timer went while it waited";
            EXPECT_EQ(timer->TimeLeft(), 0);
            joystick.isDragging = false;
        }
        EXPECT_TRUE(RunUntil(offered, 1)) << "no show offered";
        Run(0.6f);
        if (offered()) Tap("Close");
        EXPECT_TRUE(RunUntil([&] { return !pickup->IsLive(); }, 1)) << "stayed after its card was closed";
        EXPECT_FALSE(ShownTimer(RVItemType::Mascot));
    }
}

// A waiting mascot's timer counts down what the player has to reach it in: it shows while they can still walk there,
// and is gone once the mascot lies further off than the time left lets them walk, until they come near it again.
TEST_F(Rewards, AWaitingMascotsTimerShowsOnlyWhileThePlayerCanStillReachTheMascot) {
    OpenParkWithARide();
    Settle();
    GameInfo::RvItemSetting().at(NameOf(static_cast<DollState>(Record().SelectedStage))).Duration = 40;
    RVItem& pickup = Spawner().SetRV(RVItemType::Mascot, 0);
    Run(0.5f);
    const Ref<UIBuff> timer = ShownTimer(RVItemType::Mascot);
    ASSERT_TRUE(timer);
    const auto drawn = [&] { return timer->GetNode().LocalScale().x > 0; };
    EXPECT_TRUE(drawn()) << "put by the player";

    // Across the park.
    Ref<Node> far;
    for (const Ref<Node>& point : Spawner().area0Points) {
        if (!far || WalkFromPlayer(point->Position()) > WalkFromPlayer(far->Position())) far = point;
    }
    pickup.GetNode().SetPosition(far->Position());
    const float walk = WalkFromPlayer(far->Position());
    const float speed = Player::Instance().movingSpeed();
    ASSERT_GT(walk / speed, 4) << "no point far enough off";
    ASSERT_GT(timer->TimeLeft(), 2 * walk / speed + 6);
    bool shownWhileInTime = true;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (timer->TimeLeft() > 2 * walk / speed + 5) shownWhileInTime &= drawn();
            return timer->TimeLeft() < walk / speed - 0.5f;
        },
        40));
    EXPECT_TRUE(shownWhileInTime) << "hidden with time enough to walk there twice";
    EXPECT_FALSE(drawn()) << timer->TimeLeft() << " left for a walk of " << walk / speed << " s";

    StandAt(pickup.GetNode().Position() + Vec3{1.5f, 0, 0});
    Run(0.5f);
    EXPECT_TRUE(drawn()) << "by the mascot again";
    Spawner().ReturnRvItemToPool(pickup);
}

// The look that the timer allows for is the camera's visit that a tap on it asks for: once the player has been shown
// the mascot, the timer stays while the walk alone still fits the time left.
TEST_F(Rewards, AWaitingMascotsTimerThatHasShownTheMascotStaysWhileTheWalkAloneFits) {
    OpenParkWithARide();
    Settle();
    GameInfo::RvItemSetting().at(NameOf(static_cast<DollState>(Record().SelectedStage))).Duration = 40;
    RVItem& pickup = Spawner().SetRV(RVItemType::Mascot, 0);
    Ref<Node> far;
    for (const Ref<Node>& point : Spawner().area0Points) {
        if (!far || WalkFromPlayer(point->Position()) > WalkFromPlayer(far->Position())) far = point;
    }
    pickup.GetNode().SetPosition(far->Position());
    Run(0.5f);
    const Ref<UIBuff> timer = ShownTimer(RVItemType::Mascot);
    ASSERT_TRUE(timer);
    const auto drawn = [&] { return timer->GetNode().LocalScale().x > 0; };
    const float walking = WalkFromPlayer(far->Position()) / (Player::Instance().movingSpeed() * 0.75f);
    ASSERT_GT(walking, 3) << "no point far enough off";
    ASSERT_TRUE(drawn());
    thumb.Tap(timer->GetNode());
    Run(4);
    ASSERT_GT(timer->TimeLeft(), walking + 3) << "the visit took the time";

    ASSERT_TRUE(RunUntil([&] { return timer->TimeLeft() < walking + 1.25f; }, 40));
    Run(0.3f);
    EXPECT_TRUE(drawn()) << timer->TimeLeft() << " s left, the walk " << walking << " s, after a look at the mascot";
    ASSERT_TRUE(RunUntil([&] { return timer->TimeLeft() < walking - 0.5f; }, 5));
    EXPECT_FALSE(drawn()) << timer->TimeLeft() << " s left, the walk " << walking << " s";
    Spawner().ReturnRvItemToPool(pickup);
}

// From the camera the body hides what it stands on: a player who stops on the rim of a pickup's podium, or a step
// short of it on the camera's side, has stopped on the pickup as far as the eye can tell.
TEST_F(Rewards, APickupOffersItselfToAPlayerWhoStopsOnItsPodiumFromAnySideOrHidesItFromInFront) {
    OpenParkWithARide();
    Settle();
    const Vec3 towardsCamera = -(Euler(0, CameraMovement::kYaw, 0) * kForward);
    constexpr float kStepShort = 0.75f;
    for (const RVItemType kind : {RVItemType::Money, RVItemType::Speed, RVItemType::Mascot}) {
        RVItem& pickup = Spawner().SetRV(kind, 0);
        const Vec3 middle = pickup.GetNode().Position();
        float rim = 0;
        const Node& podium = *pickup.GetNode().Find("Podium");
        for (const PackedVertex& vertex : podium.Get<MeshRenderer>()->mesh->Vertices()) {
            rim = std::max(rim, glm::length(Flat(podium.ToWorld(vertex.position) - middle)));
        }
        std::vector<std::pair<std::string, Vec3>> stops{{"in front", middle + towardsCamera * (rim + kStepShort)}};
        for (int side = 0; side < 8; ++side) {
            const float angle = static_cast<float>(side) * kPi / 4;
            stops.emplace_back(fmt::format("on the rim, side {}", side),
                               middle + rim * Vec3{std::cos(angle), 0, std::sin(angle)});
        }
        for (const auto& [where, stop] : stops) {
            StepAside();
            StandAt(stop);
            EXPECT_TRUE(RunUntil([] { return OpenPopup() == "UI_RVPopUp"; }, 1)) << NameOf(kind) << ", " << where;
            if (OpenPopup() == "UI_RVPopUp") Tap("Close");
            Run(0.5f);
        }
        StepAside();
        Spawner().ReturnRvItemToPool(pickup);
    }
}

// The physics steps of a frame come before the walk of its updates. A drag let go late in a slow frame finds the
// thumb already up in those steps, while the player still walks on for the part of the frame it was held: a player
// let go as they walk over a pickup stops wherever that walk ends, and only one who stops on it is offered it.
TEST_F(Rewards, APickupWalkedOverIsOfferedOnlyToAPlayerWhoStopsOnIt) {
    OpenParkWithARide();
    Settle();
    Player& player = Player::Instance();
    Node& self = player.GetNode();
    NavAgent& agent = *player.Sibling<NavAgent>();
    playtest::Thumb thumb;
    framesPerSecond = 1 / Clock::kLongestFrame;
    constexpr float kOff = 3;
    const Vec3 towardsCamera = Flat(Euler(0, CameraMovement::kYaw, 0) * -kForward);
    const Vec3 aside = Euler(0, 90, 0) * towardsCamera;
    const float broom = GameInfo::RvItemSetting().at(NameOf(RideState::Broom)).Speedmultiplier;
    player.itemSpeed = broom;
    player.PlayerSpeedSetting();
    int stoppedOn = 0;
    int walkedOff = 0;
    for (const RVItemType kind : {RVItemType::Money, RVItemType::Speed, RVItemType::Mascot}) {
        RVItem& pickup = Spawner().SetRV(kind, 0);
        const Vec3 middle = pickup.GetNode().Position();
        for (const Vec3 from : {towardsCamera, -towardsCamera, aside, -aside}) {
            for (int frames = 0; frames < 2 * kOff / (Clock::kLongestFrame * agent.speed); ++frames) {
                agent.Warp(middle + from * kOff);
                Run(0.3f);
                if (glm::distance(Flat(self.Position()), Flat(middle + from * kOff)) > 0.1f) break;
                for (int i = 0; i <= frames; ++i) {
                    thumb.Steer(-from);
                    Step();
                }
                // Let go at the very end of the frame, which walks nearly all of it.
                thumb.Lift(Clock::kLongestFrame / 50);
                Step();
                Run(0.5f);
                const bool on = pickup.PlayerStandsOnIt();
                const bool offered = OpenPopup() == "UI_RVPopUp";
                EXPECT_EQ(offered, on) << NameOf(kind) << " walked onto from (" << from.x << ", " << from.z
                                       << "), let go after " << frames + 1 << " frames, "
                                       << glm::distance(Flat(self.Position()), Flat(middle)) << " m from its middle";
                stoppedOn += on;
                walkedOff += !on && glm::dot(self.Position() - middle, -from) > 0;
                if (offered) Tap("Close");
                Run(0.3f);
                if (glm::dot(self.Position() - middle, -from) > kOff) break;
            }
        }
        StepAside();
        Spawner().ReturnRvItemToPool(pickup);
    }
    EXPECT_GT(stoppedOn, 0);
    EXPECT_GT(walkedOff, 0);
}

// When every other point is held, the spawner puts a pickup under a player who stands on the one left, and back under
// one who closed its card when it goes and comes again. Neither stopped for it, so its card waits until they have
// stepped off and on.
TEST_F(Rewards, APickupThatAppearsUnderThePlayerOffersItselfOnlyOnceTheyStepOffAndOn) {
    OpenParkWithARide();
    Settle();
    for (std::size_t i = 1; i < Spawner().rvItemPoints.size(); ++i) Spawner().GetRandomPoint();
    const auto offered = [] { return OpenPopup() == "UI_RVPopUp"; };
    // Steps off the pickup and back on, and closes the card that it offers: whether it offered one.
    const auto stepOnAndClose = [&](const RVItem& pickup) {
        StepAside();
        StandAt(pickup.GetNode().Position());
        const bool shown = RunUntil(offered, 1);
        Run(0.6f);
        if (shown) Tap("Close");
        Run(0.6f);
        return shown;
    };
    for (const RVItemType kind : {RVItemType::Money, RVItemType::Speed, RVItemType::Mascot}) {
        SCOPED_TRACE(NameOf(kind));
        const int point = Spawner().GetClosestPoint();
        Spawner().ResetRvPoint(point);
        StandAt(Spawner().PointAt(point));
        Ref<RVItem> pickup = Spawner().SetRV(kind, 0);
        ASSERT_EQ(pickup->getRandomNum, point);
        EXPECT_FALSE(RunUntil(offered, 2)) << "offered as it appeared under the player";

        ASSERT_TRUE(stepOnAndClose(*pickup)) << "not offered to a player who stepped on";
        ASSERT_FALSE(offered()) << "its card did not close";
        EXPECT_FALSE(RunUntil(offered, 2)) << "offered again to a player who stood still after closing it";

        // It expires and the next one comes back to the same point, under the player who closed its card.
        Spawner().ReturnRvItemToPool(pickup);
        Step();
        pickup = Spawner().SetRV(kind, 0);
        ASSERT_EQ(pickup->getRandomNum, point);
        EXPECT_FALSE(RunUntil(offered, 2)) << "offered again as it came back under the player";

        EXPECT_TRUE(stepOnAndClose(*pickup)) << "the one that came back is not offered to a player who stepped on";
        StepAside();
        Spawner().ReturnRvItemToPool(pickup);
        Step();
    }
    for (std::size_t i = 1; i < Spawner().rvItemPoints.size(); ++i) Spawner().ResetRvPoint(static_cast<int>(i));
}

// A pickup takes its volume from what it shows: one that comes from the pool with the last mascot's look, and now
// shows money, is under a player beside it whom the money's wider volume takes in, and waits for them to step off.
TEST_F(Rewards, APickupThatWasAMascotAndAppearsBesideThePlayerWaitsForThemToStepOffAndOn) {
    RVCreatePoint& points = OnlyTheFirstPointFree();
    const Vec3 towardsCamera = -(Euler(0, CameraMovement::kYaw, 0) * kForward);
    const Vec3 beside = glm::cross(kUp, towardsCamera);
    StandAt(points.PointAt(0) + beside * 1.1f + towardsCamera * 0.4f);
    Ref<RVItem> pickup = points.SetRV(RVItemType::Mascot, 0);
    ASSERT_EQ(pickup->getRandomNum, 0);
    Run(0.5f);
    ASSERT_NE(OpenPopup(), "UI_RVPopUp") << "the mascot's volume reaches the player beside it";
    points.ReturnRvItemToPool(pickup);
    Step();
    pickup = points.SetRV(RVItemType::Money, 0);
    Run(0.5f);
    ASSERT_TRUE(pickup->GetNode().Get<Collider>()->WorldShape().Overlaps(
        Player::Instance().GetNode().Get<Collider>()->WorldShape()))
        << "the money's volume does not reach the player";
    EXPECT_FALSE(RunUntil([] { return OpenPopup() == "UI_RVPopUp"; }, 2)) << "offered as it appeared by the player";
    if (OpenPopup() == "UI_RVPopUp") Tap("Close");
    StepAside();
    points.ReturnRvItemToPool(pickup);
    for (std::size_t i = 1; i < points.rvItemPoints.size(); ++i) points.ResetRvPoint(static_cast<int>(i));
}

// A mascot's volume is a podium-wide rod along the camera's way: a player who stands on its podium beside that line
// when it appears is in it, and waits to step off and on like one on its middle.
TEST_F(Rewards, AMascotThatAppearsUnderThePlayerBesideItsMiddleWaitsForThemToStepOffAndOn) {
    RVCreatePoint& points = OnlyTheFirstPointFree();
    const Vec3 towardsCamera = -(Euler(0, CameraMovement::kYaw, 0) * kForward);
    const Vec3 beside = glm::cross(kUp, towardsCamera);
    for (const float side : {-0.6f, 0.6f}) {
        StandAt(points.PointAt(0) + beside * side);
        Ref<RVItem> pickup = points.SetRV(RVItemType::Mascot, 0);
        ASSERT_EQ(pickup->getRandomNum, 0);
        EXPECT_TRUE(pickup->PlayerStandsOnIt()) << side << " m aside";
        EXPECT_FALSE(RunUntil([] { return OpenPopup() == "UI_RVPopUp"; }, 2)) << "offered " << side << " m aside";
        if (OpenPopup() == "UI_RVPopUp") Tap("Close");
        StepAside();
        points.ReturnRvItemToPool(pickup);
        Step();
    }
    for (std::size_t i = 1; i < points.rvItemPoints.size(); ++i) points.ResetRvPoint(static_cast<int>(i));
}

// A new pickup of any kind lands on the free point nearest the player that is neither under their feet nor the spot
// that a pickup has just left, taken or gone: else the money after a show stands where the mascot was, and a player
// who walks to a mascot that went finds a boost on its spot. The spot is free again after its rest.
TEST_F(Rewards, ANewPickupLandsNeitherUnderThePlayerNorOnTheSpotThatOneHasJustLeft) {
    OpenParkWithARide();
    Settle();
    RVCreatePoint& points = Spawner();
    const auto flat = [](Vec3 a, Vec3 b) { return glm::distance(Flat(a), Flat(b)); };
    int spot = 0;
    Vec3 away{0};
    for (const RVItemType kind : {RVItemType::Money, RVItemType::Speed, RVItemType::Mascot}) {
        SCOPED_TRACE(NameOf(kind));
        const int nearest = points.GetClosestPoint();
        points.ResetRvPoint(nearest);
        StandAt(points.PointAt(nearest));
        Ref<RVItem> pickup = points.SetRV(kind, 0);
        EXPECT_NE(pickup->getRandomNum, nearest) << "on the point the player stands on";
        EXPECT_FALSE(pickup->isOne) << "the player's body is in its volume";
        EXPECT_GE(flat(pickup->GetNode().Position(), Player::Instance().GetNode().Position()),
                  RVCreatePoint::kUnderThePlayer);

        // Taken, and the player a few steps off, on the side away from every other point.
        spot = pickup->getRandomNum;
        const Vec3 at = points.PointAt(spot);
        pickup->ReturnObject();
        Step();
        std::optional<Vec3> found;
        for (int side = 0; side < 16 && !found; ++side) {
            const float angle = static_cast<float>(side) * kPi / 8;
            const Vec3 stand = at + (RVCreatePoint::kUnderThePlayer + 0.5f) * Vec3{std::cos(angle), 0, std::sin(angle)};
            bool spotNearest = NearestNavPoint(stand, 0.05f).has_value();
            for (int other = 0; other < std::ssize(points.rvItemPoints); ++other) {
                if (other != spot && flat(points.PointAt(other), stand) <= flat(at, stand)) spotNearest = false;
            }
            if (spotNearest) found = stand;
        }
        ASSERT_TRUE(found) << "no place from which the spot is the nearest point";
        away = *found;
        StandAt(away);
        pickup = points.SetRV(kind, 0);
        EXPECT_NE(pickup->getRandomNum, spot) << "on the spot just left";
        points.ReturnRvItemToPool(pickup);
        StepAside();
        Step();
    }

    // Rested: the nearest point again.
    Run(RVCreatePoint::kSpotRests + 1);
    StandAt(away);
    Ref<RVItem> pickup = points.SetRV(RVItemType::Money, 0);
    EXPECT_EQ(pickup->getRandomNum, spot) << "still passed over after its rest";
    points.ReturnRvItemToPool(pickup);
}

TEST_F(Rewards, PlazaBoostAnswersAPlayerWalkingInFromAnySideAtTheEdgeOfItsDisc) {
    OpenParkWithARide();
    Settle();
    const MainPlaceTriggerController& plaza = MainPlaceRv::Instance().trigger;
    const Vec3 pad = plaza.GetNode().Position();
    const auto distance = [&] { return glm::distance(Flat(Player::Instance().GetNode().Position()), Flat(pad)); };
    for (int side = 0; side < 8; ++side) {
        const float angle = static_cast<float>(side) * kPi / 4;
        StandAt(pad + 2.2f * Vec3{std::cos(angle), 0, std::sin(angle)});
        Run(0.6f);
        ASSERT_FALSE(plaza.rvCanvas->IsEnabled()) << "side " << side;
        // A player whose middle is over the disc, a step inside its edge at most, is on it.
        EXPECT_TRUE(RunUntil(
            [&] {
                thumb.Steer(Flat(pad - Player::Instance().GetNode().Position()));
                return plaza.rvCanvas->IsEnabled() || distance() < content::kStandingPadRadius - 0.08f;
            },
            4));
        EXPECT_TRUE(plaza.rvCanvas->IsEnabled()) << "side " << side << " answered only at " << distance();
        thumb.Lift();
    }
}

TEST_F(Rewards, InterstitialIsAskedForAfterTheFirstDelayAndThenEveryTwoMinutes) {
    const auto requests = [this] { return std::ranges::count(logLines, "<color=#00ff00>전면광고 송출</color>"); };
    PlayPastTutorial();
    Run(130);
    InterstitialAd::Instance().StartInterstitialAdLoop(15);
    Run(14);
    EXPECT_EQ(requests(), 0);
    Run(115);
    EXPECT_EQ(requests(), 1);
    Run(10);
    EXPECT_EQ(requests(), 2);
    InterstitialAd::Instance().StopInterstitialAdLoop();
    Run(130);
    EXPECT_EQ(requests(), 2);
}

TEST(BuffTimer, ShowsMinutesAndSecondsAndNeverLessThanNothing) {
    EXPECT_EQ(UIBuff::FormatTime(65.3f), "01:05");
    EXPECT_EQ(UIBuff::FormatTime(3601), "00:01");
    EXPECT_EQ(UIBuff::FormatTime(-0.01f), "00:00");
}

} // namespace
