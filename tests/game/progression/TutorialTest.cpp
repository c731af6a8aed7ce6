#include <cctype>
#include <limits>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "content/kit/Theme.h"
#include "engine/core/Clock.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavVolume.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerInput.h"
#include "game/characters/CharacterModel.h"
#include "game/characters/camera/CameraMovement.h"
#include "game/characters/camera/MainCamera.h"
#include "game/characters/carrying/PlayerObjectTransportation.h"
#include "game/characters/carrying/Trashes.h"
#include "game/characters/player/JoystickPlayerMovement.h"
#include "game/characters/player/Player.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/pool/ResourcesPoolingManager.h"
#include "game/core/tables/GameInfo.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/BuildingMoneySpawner.h"
#include "game/facilities/hub/ServeTrigger.h"
#include "game/facilities/shops/GoodsShop.h"
#include "game/facilities/shops/GoodsStorageTrigger.h"
#include "game/facilities/shops/SnackShop.h"
#include "game/facilities/shops/SnackShopTable.h"
#include "game/facilities/shops/StaffRoom.h"
#include "game/facilities/upkeep/TrashBox.h"
#include "game/facilities/upkeep/TrashManager.h"
#include "game/progression/ads/InterstitialAd.h"
#include "game/progression/areas/LockTrigger.h"
#include "game/progression/stars/Status.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "game/progression/tutorial/Wayfinding.h"
#include "game/progression/upgrades/FacilityUpgradeUI.h"
#include "game/progression/upgrades/FacilityUpgradeUIContent.h"
#include "game/ui/hud/UI2DArrow.h"
#include "game/ui/hud/UIIndicator.h"
#include "game/ui/hud/UIMessege.h"
#include "tests/game/progression/ProgressionTest.h"
#include "tools/playtest/bot/Bot.h"

using namespace engine;
using namespace VELMODEV;

namespace {

/// Where the camera draws the meshes under a node, but those its show-through leaves out, as a box on the screen.
Bounds DrawnOnScreen(const Node& node) {
    const Camera& camera = *Camera::Main();
    const Ref<ShowThrough> marked = node.Get<ShowThrough>();
    Bounds box{Vec3{std::numeric_limits<float>::max()}, Vec3{std::numeric_limits<float>::lowest()}};
    for (const MeshRenderer* renderer : RenderersUnder(node)) {
        if (marked && !marked->Shows(renderer->GetNode())) continue;
        for (const PackedVertex& vertex : renderer->mesh->Vertices())
            box.Enclose(camera.WorldToScreen(renderer->GetNode().ToWorld(vertex.position)) * Vec3{1, 1, 0});
    }
    return box;
}

class Tutorial : public ProgressionTest {
protected:
    static int CurrentStep() { return IntOf(ProductionManager::Instance().tutorialOrder); }

    [[nodiscard]] bool BotPlaysUntil(const std::function<bool()>& condition, float limitSeconds = 300) {
        playtest::Bot bot(options.seed, 1);
        const bool reached = RunUntil(
            [&] {
                bot.Act(1 / framesPerSecond);
                return condition();
            },
            limitSeconds);
        // The bot's thumb leaves the screen with it, or the player would walk on where it was steering.
        PerRun<ui::PointerInput>().Push({.phase = ui::PointerEvent::Phase::Up});
        return reached;
    }

    /// Just past the ticket seller's hire, with several pads on offer and no money, so that standing on one pays
    /// nothing.
    void PastTheTicketSellerWithNoMoney() {
        PlayPastTutorial();
        BuyAllBefore("TicketOffice_Staff");
        Pay("TicketOffice_Staff");
        Settle();
        Record().StageMoney(0);
    }

    /// Of the frames in this many seconds, those in which the guide arrow is drawn over the player.
    int FramesTheArrowCoversThePlayer(float seconds) {
        const ProductionManager& director = ProductionManager::Instance();
        int covering = 0;
        for (float ran = 0; ran < seconds; ran += 1 / framesPerSecond) {
            Step();
            // A corner that touches leaves both readable.
            constexpr float kTouch = 2;
            const Bounds arrow = DrawnOnScreen(*director.Arrow3DObj);
            const Bounds player = DrawnOnScreen(Player::Instance().GetNode());
            covering += arrow.min.x + kTouch < player.max.x && player.min.x + kTouch < arrow.max.x &&
                        arrow.min.y + kTouch < player.max.y && player.min.y + kTouch < arrow.max.y;
        }
        return covering;
    }
};

TEST_F(Tutorial, ItsStepsComeInOrderAndEndAtTheLast) {
    Play();
    std::vector<int> steps{CurrentStep()};
    ASSERT_TRUE(BotPlaysUntil(
        [&] {
            if (CurrentStep() != steps.back()) steps.push_back(CurrentStep());
            return Pad("Rail01_Unlock").IsBought();
        },
        900));
    // Steps 1 and 7 pass within the frame that begins them.
    EXPECT_EQ(steps, (std::vector{0, 2, 3, 4, 5, 6, 8}));
}

TEST_F(Tutorial, TheCounterCaptionStepsAsideWhileThePlayerSellsTicketsAndComesBackWhenTheyLeave) {
    const std::string asks = GameInfo::TutorialData().at(TutorialOrder::Visit_Themepark01).tutorialGuideText;
    Play();
    const ui::Label& caption = UIIndicator::Instance()._tutoraltext;
    const auto captionShows = [&] { return caption.GetNode().IsActive() && caption.Text() == asks; };
    ASSERT_TRUE(
        BotPlaysUntil([&] { return CurrentStep() == IntOf(TutorialOrder::Visit_Themepark01) && captionShows(); }));
    const Building& office = FacilityManager::Instance()._buildingDic.at(FacilityKeys::TicketOffice);

    const Vec3 counter = office.serveTrigger->GetNode().Position();
    StandAt(counter);
    Run(0.2f);
    ASSERT_TRUE(office.serveTrigger->isTrigger);
    EXPECT_FALSE(caption.GetNode().IsActive());
    StandAt(counter + 5.0f * kForward);
    Run(0.2f);
    ASSERT_FALSE(office.serveTrigger->isTrigger);
    EXPECT_TRUE(captionShows());
}

TEST_F(Tutorial, TheOpeningCelebrationHoldsThePlayerUntilItHasBowedOut) {
    // A hold of 1.5 s, the close-up of 2 s, the way back of 1.5 s, then 3.5 s more before the player is let go.
    constexpr float kShowSeconds = 1.5f + 2 + 1.5f + 3.5f;
    Play();
    const ProductionManager& director = ProductionManager::Instance();
    Pay("TicketOffice_Unlock");
    ASSERT_FALSE(director.tutorialPlay);
    Step();
    float held = 1 / framesPerSecond;
    ASSERT_TRUE(RunUntil(
        [&] {
            held += 1 / framesPerSecond;
            EXPECT_TRUE(director.tutorialPlay || !CanSteer()) << "let go at " << held << " s";
            return director.tutorialPlay;
        },
        kShowSeconds + 1));
    EXPECT_NEAR(held, kShowSeconds, 0.2f);
}

bool ArrowStandsOver(const Node& node) {
    const Ref<Node> arrow = ProductionManager::Instance().Arrow3DObj;
    return arrow && arrow->IsActive() && Flat(arrow->Position()) == Flat(node.Position());
}

TEST_F(Tutorial, AStepsPadThatCostsMoreThanThePlayerHasSendsThemToTheirTakingsFirst) {
    const std::string asks = GameInfo::TutorialData().at(TutorialOrder::Build_Attraction02).tutorialGuideText;
    Play();
    const ui::Label& caption = UIIndicator::Instance()._tutoraltext;
    const MoneyTrigger& pad = Pad("KidsDropTower01_Unlock");
    ASSERT_TRUE(BotPlaysUntil([&] {
        // The caption is up while the camera shows the pad too; the step asks for the money once it is back.
        return CurrentStep() == IntOf(TutorialOrder::Build_Attraction02) && caption.Text() == asks &&
               ArrowStandsOver(pad.GetNode()) && CanSteer();
    }));

    Record().StageMoney(0);
    BuildingMoneySpawner& pile = FacilityManager::Instance()._buildingDic.at(FacilityKeys::KidsRide01)->_moneySpawner;
    pile.Income();
    Run(0.2f);
    EXPECT_TRUE(ArrowStandsOver(pile.GetNode()));
    EXPECT_EQ(caption.Text(), ProductionManager::kPickUpMoney);
    // Wherever the pile is, the arrow at the edge of the screen shows money.
    const Sprite money = ResourcesPoolingManager::Instance().GetSprite(BuildingMoneySpawner::kPicture);
    EXPECT_TRUE(money);
    EXPECT_EQ(UIIndicator::Instance()._arrow2DObj->changeImage->sprite, money);

    Record().StageMoney(static_cast<float>(pad._prise));
    Run(0.2f);
    EXPECT_TRUE(ArrowStandsOver(pad.GetNode()));
    EXPECT_EQ(caption.Text(), asks);
}

/// The pad under the guide arrow, if it stands over one that is on offer.
const MoneyTrigger* PadUnderTheArrow() {
    const Ref<Node> arrow = ProductionManager::Instance().Arrow3DObj;
    if (!arrow || !arrow->IsActive()) return nullptr;
    for (const auto& [key, price] : TriggerManager::Instance()._triggerSaveData._savetriggerdata) {
        const Ref<MoneyTrigger> pad = TriggerManager::Instance().FindPad(key);
        if (pad && pad->IsLive() && Flat(pad->GetNode().Position()) == Flat(arrow->Position())) return pad.Get();
    }
    return nullptr;
}

/// How high over the ground the tip of the guide arrow hangs.
float ArrowTipHeight() { return ProductionManager::Instance().Arrow3DObj->Child(0).Position().y; }

/// Whether any part of the guide arrow is drawn.
bool ArrowDrawn() {
    const Ref<Node> arrow = ProductionManager::Instance().Arrow3DObj;
    return arrow && arrow->IsActive() && arrow->WorldScale().x > 0 && !RenderersUnder(*arrow).empty();
}

// A player who stands on what the arrow points at is not hidden by it. At a counter that serves them they are doing
// what it asks, and it is not drawn; it comes back, down at the place, when they step off.
/// What the guide says at a moment of the first park's first minutes, against what is on the screen then.
enum class Moment {
    /// The second ride's pad costs more than the player has; one pile that pays for it lies nearer than a richer one.
    ShortForTheSecondRide,
    /// The same at the tutorial's last words, which ask for the ticket seller's hire.
    ShortForTheTicketSeller,
    /// A player with no money stops on a pad while a show holds them and its camera looks elsewhere.
    RefusedDuringAShow,
    /// The same once the show has let them go.
    RefusedAfterTheShow,
};

struct Said {
    const char* moment;
    Moment at;
    /// The caption, while it is up; empty for none.
    std::string caption;
    /// Where the arrows stand: "the nearer pile", "the pad" or "elsewhere".
    std::string arrows;
    /// What a toast says; empty for none.
    std::string toast;
    bool operator==(const Said& other) const {
        return caption == other.caption && arrows == other.arrows && toast == other.toast;
    }
};

/// In the table: what this moment is not about, and may say anything.
constexpr const char* kAnything = "(anything)";

void PrintTo(const Said& said, std::ostream* out) {
    *out << said.moment << ": caption \"" << said.caption << "\", arrows over " << said.arrows << ", toast \""
         << said.toast << "\"";
}

class GuideAtTheMoment : public Tutorial, public testing::WithParamInterface<Said> {
protected:
    static BuildingMoneySpawner& PileOf(FacilityKeys key) {
        return FacilityManager::Instance()._buildingDic.at(key)->_moneySpawner;
    }
    static void Fill(BuildingMoneySpawner& pile, int atLeast) {
        while (pile.Money < atLeast) pile.Income();
    }

    /// The step's caption is up over its pad and the player is free; then the wallet is emptied and two piles wait.
    void ShortAt(TutorialOrder step, const std::string& key) {
        Play();
        const std::string asks = GameInfo::TutorialData().at(step).tutorialGuideText;
        const ui::Label& caption = UIIndicator::Instance()._tutoraltext;
        pad = &Pad(key);
        ASSERT_TRUE(BotPlaysUntil(
            [&] {
                return caption.GetNode().IsActive() && caption.Text() == asks && ArrowStandsOver(pad->GetNode()) &&
                       CanSteer();
            },
            600));
        Record().StageMoney(0);
        BuildingMoneySpawner* near = &PileOf(FacilityKeys::TicketOffice);
        BuildingMoneySpawner* far = &PileOf(FacilityKeys::KidsRide01);
        if (WalkFromPlayer(far->GetNode().Position()) < WalkFromPlayer(near->GetNode().Position()))
            std::swap(near, far);
        // A few steps from the nearer, on the side away from the other, and off it, or it would be picked up at once.
        const Vec3 away = Normalized(Flat(near->GetNode().Position() - far->GetNode().Position()));
        StandAt(near->GetNode().Position() + 3.0f * away);
        ASSERT_GT(WalkFromPlayer(near->GetNode().Position()), 1.5f);
        ASSERT_GT(WalkFromPlayer(far->GetNode().Position()), WalkFromPlayer(near->GetNode().Position()) + 3);
        Fill(*near, pad->_prise);
        Fill(*far, 3 * near->Money);
        nearerPile = near->GetNode();
        Run(0.4f);
    }

    void RefusedWhileHeld(bool letGo) {
        PastTheTicketSellerWithNoMoney();
        pad = PadUnderTheArrow();
        ASSERT_NE(pad, nullptr);
        Player::Instance().PlayerMove(false);
        StandAt(pad->GetNode().Position());
        Run(1);
        if (letGo) {
            Player::Instance().PlayerMove(true);
            Run(0.3f);
        }
    }

    Said Now() const {
        const ui::Label& caption = UIIndicator::Instance()._tutoraltext;
        std::string arrows = "elsewhere";
        if (nearerPile && ArrowStandsOver(*nearerPile)) arrows = "the nearer pile";
        if (pad && ArrowStandsOver(pad->GetNode())) arrows = "the pad";
        std::string toast;
        for (const Ref<UIMessege>& shown : CurrentScene().FindAll<UIMessege>())
            if (shown->canvasGroup->alpha > 0) toast = shown->contextText->Text();
        Said now{GetParam().moment, GetParam().at, caption.GetNode().IsActive() ? caption.Text() : "", arrows, toast};
        if (GetParam().caption == kAnything) now.caption = kAnything;
        return now;
    }

    const MoneyTrigger* pad = nullptr;
    Ref<Node> nearerPile;
};

TEST_P(GuideAtTheMoment, SaysWhatIsTrueOfTheScreenThen) {
    switch (GetParam().at) {
        case Moment::ShortForTheSecondRide: ShortAt(TutorialOrder::Build_Attraction02, "KidsDropTower01_Unlock"); break;
        case Moment::ShortForTheTicketSeller: ShortAt(TutorialOrder::TutorialEnd_Trigger, "TicketOffice_Staff"); break;
        case Moment::RefusedDuringAShow: RefusedWhileHeld(false); break;
        case Moment::RefusedAfterTheShow: RefusedWhileHeld(true); break;
    }
    if (HasFatalFailure()) return;
    Said expected = GetParam();
    // The words name the pad's price, which the table cannot know.
    if (expected.toast == "no money yet") expected.toast = CollectMoneyFirst(pad->_prise);
    EXPECT_EQ(Now(), expected);
}

INSTANTIATE_TEST_SUITE_P(FirstMinutes, GuideAtTheMoment,
                         testing::Values(Said{"short for the second ride", Moment::ShortForTheSecondRide,
                                              ProductionManager::kPickUpMoney, "the nearer pile", ""},
                                         Said{"short for the ticket seller", Moment::ShortForTheTicketSeller,
                                              ProductionManager::kPickUpMoney, "the nearer pile", ""},
                                         Said{"refused while a show holds the player", Moment::RefusedDuringAShow,
                                              kAnything, "the pad", ""},
                                         Said{"refused once the show is over", Moment::RefusedAfterTheShow, kAnything,
                                              "the pad", "no money yet"}),
                         [](const testing::TestParamInfo<Said>& info) {
                             std::string name;
                             for (const char* c = info.param.moment; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

TEST_F(Tutorial, TheArrowGoesWhileThePlayerSellsAtTheCounterItPointsAtAndComesBackDownWhenTheyLeave) {
    Play();
    const Building& office = *FacilityManager::Instance()._buildingDic.at(FacilityKeys::TicketOffice);
    const Node& counter = office.serveTrigger->GetNode();
    ASSERT_TRUE(BotPlaysUntil([&] {
        return CurrentStep() == IntOf(TutorialOrder::Visit_Themepark01) && ArrowStandsOver(counter) &&
               ProductionManager::Instance().Arrow3DObj->WorldScale().x > 0;
    }));
    // The bot's thumb may still hold the joystick.
    thumb.Steer(kRight);
    thumb.Lift();
    StepAside();
    Run(1);
    const float resting = ArrowTipHeight();
    EXPECT_LT(resting - counter.Position().y, 1.2f) << "the arrow points at the counter from close over it";

    ASSERT_TRUE(ArrowDrawn());

    StandAt(counter.Position());
    ASSERT_TRUE(office.serveTrigger->isTrigger);
    Run(1);
    EXPECT_FALSE(ArrowDrawn());
    EXPECT_EQ(FramesTheArrowCoversThePlayer(2.5f), 0);
    ASSERT_TRUE(ArrowStandsOver(counter));
    StepAside();
    Run(1);
    EXPECT_TRUE(ArrowDrawn());
    EXPECT_NEAR(ArrowTipHeight(), resting, 0.35f);
}

// Close behind what the arrow points at, the player is not hidden by it either: it turns see-through over them, so that
// they see they are not on it yet. On it, it stands clear over their head, drawn whole.
TEST_F(Tutorial, AroundAPadThatTheWalletCannotPayTheArrowNeverHidesThePlayer) {
    PastTheTicketSellerWithNoMoney();
    const MoneyTrigger* pointed = PadUnderTheArrow();
    ASSERT_NE(pointed, nullptr);
    StandAt(pointed->GetNode().Position());
    Run(1);
    ASSERT_EQ(PadUnderTheArrow(), pointed);
    // Nothing is done for the player there: the arrow still says that this is the place.
    EXPECT_TRUE(ArrowDrawn()) << pointed->_triggerKey;
    EXPECT_EQ(FramesTheArrowCoversThePlayer(2.5f), 0) << pointed->_triggerKey;

    const Node& arrow = *ProductionManager::Instance().Arrow3DObj;
    const auto alphas = [&] {
        std::vector<float> each;
        for (const MeshRenderer* mesh : RenderersUnder(arrow)) each.push_back(mesh->material.color.a);
        return each;
    };
    const auto covers = [&] {
        const Bounds over = DrawnOnScreen(arrow);
        const Bounds player = DrawnOnScreen(Player::Instance().GetNode());
        return over.min.x < player.max.x && player.min.x < over.max.x && over.min.y < player.max.y &&
               player.min.y < over.max.y;
    };
    // Behind it as the camera looks, at a few distances over the ground.
    const Vec3 away = Euler(0, CameraMovement::kYaw, 0) * kForward;
    int behind = 0;
    for (const float distance : {0.9f, 1.3f, 1.7f, 2.1f}) {
        SCOPED_TRACE(fmt::format("{} m behind {}", distance, pointed->_triggerKey));
        StandAt(pointed->GetNode().Position() + distance * away);
        Run(1);
        ASSERT_EQ(PadUnderTheArrow(), pointed);
        if (!covers()) continue;
        ++behind;
        EXPECT_THAT(alphas(), testing::Each(testing::Le(0.35f))) << "the arrow hides the player";
    }
    EXPECT_GT(behind, 0) << "no place behind the pad lay under the arrow";
    StandAt(pointed->GetNode().Position());
    Run(1);
    EXPECT_THAT(alphas(), testing::Each(testing::Ge(0.99f))) << "over the head of a player on it";
    StepAside();
    Run(1);
    EXPECT_THAT(alphas(), testing::Each(testing::Ge(0.99f))) << "away from the player";
}

TEST_F(Tutorial, AfterItEveryPadThatOpensIsPointedAtUntilItIsPaidEvenWhenSeveralOpenAtOnce) {
    PlayPastTutorial();
    // The ticket seller opens three pads at once, one with the arrow and two with the camera, and raises a star level.
    BuyAllBefore("TicketOffice_Staff");
    Pay("TicketOffice_Staff");
    Settle();
    for (int paid = 0; paid < 8; ++paid) {
        const MoneyTrigger* pointed = PadUnderTheArrow();
        ASSERT_NE(pointed, nullptr) << "nothing is pointed at after " << paid << " pads";
        Pay(pointed->_triggerKey);
        Settle();
    }
}

/// The pads that the player could walk to now.
std::vector<const MoneyTrigger*> PadsOnOffer() {
    std::vector<const MoneyTrigger*> pads;
    for (const auto& [key, price] : TriggerManager::Instance()._triggerSaveData._savetriggerdata) {
        const Ref<MoneyTrigger> pad = TriggerManager::Instance().FindPad(key);
        if (pad && pad->IsLive()) pads.push_back(pad.Get());
    }
    return pads;
}

/// The nearest of these pads to a place, on foot.
const MoneyTrigger* NearestTo(Vec3 place, const std::vector<const MoneyTrigger*>& pads) {
    return std::ranges::min(pads, {},
                            [&](const MoneyTrigger* pad) { return WalkBetween(place, pad->GetNode().Position()); });
}

std::vector<const MoneyTrigger*> GivingStars(std::vector<const MoneyTrigger*> pads) {
    std::erase_if(pads, [](const MoneyTrigger* pad) { return pad->_getexp <= 0; });
    return pads;
}

class PadsOpeningTogether : public Tutorial, public testing::WithParamInterface<const char*> {};

TEST_P(PadsOpeningTogether, LeaveTheArrowOnTheNearestOnceTheyHaveBeenShown) {
    PlayPastTutorial();
    BuyAllBefore(GetParam());
    Pay(GetParam());
    Settle();

    const std::vector<const MoneyTrigger*> pads = PadsOnOffer();
    ASSERT_GT(pads.size(), 1u);
    // Short of the top level, the way on goes through the pads that give stars.
    const std::vector<const MoneyTrigger*> starred = GivingStars(pads);
    ASSERT_FALSE(starred.empty());
    const MoneyTrigger* pointed = PadUnderTheArrow();
    ASSERT_NE(pointed, nullptr);
    EXPECT_EQ(pointed->_triggerKey, NearestTo(Player::Instance().GetNode().Position(), starred)->_triggerKey);
}

TEST_F(Tutorial, TheArrowPassesOverANearerPadThatGivesNoStarsUntilTheTopLevel) {
    PlayPastTutorial();
    BuyAllBefore("TicketOffice_Staff");
    Pay("TicketOffice_Staff");
    Settle();
    const MoneyTrigger& starless = Pad("Repair01Worker_Unlock");
    ASSERT_TRUE(starless.IsLive());
    ASSERT_EQ(starless._getexp, 0);

    // Beside the worker's pad, nearer to it than to any other.
    const Vec3 pad = starless.GetNode().Position();
    StandAt(pad + 0.3f * (start - pad));
    const Vec3 here = Player::Instance().GetNode().Position();
    ASSERT_EQ(NearestTo(here, PadsOnOffer()), &starless);
    const auto pointedAt = [] {
        ProductionManager::Instance().PointAtNearestPadOnOffer();
        const MoneyTrigger* pointed = PadUnderTheArrow();
        return pointed ? pointed->_triggerKey : "nothing";
    };
    EXPECT_EQ(pointedAt(), NearestTo(here, GivingStars(PadsOnOffer()))->_triggerKey);

    // With no level left to reach, stars no longer count.
    Record().stageStarData[Record().SelectedStage].StarLevel = GameInfo::SelectedStageSetting().MaxLevel;
    EXPECT_EQ(pointedAt(), starless._triggerKey);
}

/// The fourth level of the first park but for the train's upgrade and the photo spot, which wait for the mechanic's
/// upgrade and the carrier of boxes. The serving worker, who leads to no stars, is left on offer too. The player stands
/// beside the serving worker's pad, nearer to it than to the others, with no money, so that standing on a pad pays
/// nothing.
class WaysToStars : public Tutorial {
protected:
    void LeaveOnlyTheWaysOnOffer() {
        const std::set<std::string> leftOnOffer{"Serve01Worker_Unlock", "Repair01Worker_Lv1",
                                                "Delivery01Worker_Unlock"};
        PlayPastTutorial();
        for (const auto& [key, row] : TriggerManager::TriggerSettingDic()) {
            if (leftOnOffer.contains(key) || !Pad(key).IsLive()) continue;
            ASSERT_NO_FATAL_FAILURE(Pay(key));
            ASSERT_NO_FATAL_FAILURE(Settle());
            if (key == "TicketOffice_Lv2") break;
        }
        std::set<std::string> onOffer;
        for (const MoneyTrigger* pad : PadsOnOffer()) onOffer.insert(pad->_triggerKey);
        ASSERT_EQ(onOffer, leftOnOffer);
        ASSERT_FALSE(ProductionManager::Instance()._status->MaxLevel());
        Record().StageMoney(0);
        const MoneyTrigger& nowhere = Pad("Serve01Worker_Unlock");
        beside = nowhere.GetNode().Position() + 0.3f * (start - nowhere.GetNode().Position());
        StandAt(beside);
        ASSERT_EQ(NearestTo(Player::Instance().GetNode().Position(), PadsOnOffer()), &nowhere);
        Run(1);
    }

    static std::string Says() {
        const ui::Label& caption = UIIndicator::Instance()._tutoraltext;
        return caption.GetNode().IsActive() ? caption.Text() : "nothing";
    }
    static std::string PointedAt() {
        const MoneyTrigger* pointed = PadUnderTheArrow();
        return pointed ? pointed->_triggerKey : "nothing";
    }

    // It names the pad under the arrow and what to do there.
    const std::map<std::string, std::string> named{
        {"Repair01Worker_Lv1", "Upgrade the mechanic at the arrow! New pads with stars come after it"},
        {"Delivery01Worker_Unlock", "Hire a carrier at the arrow! New pads with stars come after it"}};
    Vec3 beside{0};
};

TEST_F(WaysToStars, ShortOfALevelThatNoPadOnOfferGivesStarsForTheArrowLeadsToThoseThatOpenTheWayAndSaysSo) {
    ASSERT_NO_FATAL_FAILURE(LeaveOnlyTheWaysOnOffer());
    const auto says = [] { return Says(); };
    const auto pointedAt = [] { return PointedAt(); };
    const Vec3 pad = Pad("Serve01Worker_Unlock").GetNode().Position();
    ASSERT_TRUE(named.contains(pointedAt())) << pointedAt();
    const std::string pointed = pointedAt();
    EXPECT_EQ(says(), named.at(pointed));
    // A popup has the screen: the caption steps aside, and its time waits.
    ProductionManager& director = ProductionManager::Instance();
    director.tutorialPlay = false;
    Run(ProductionManager::kWayCaptionSeconds);
    EXPECT_EQ(says(), "nothing");
    director.tutorialPlay = true;
    Run(1);
    EXPECT_EQ(says(), named.at(pointed));
    // Once said, it goes, and is not said again while the arrow stays there.
    Run(ProductionManager::kWayCaptionSeconds);
    EXPECT_EQ(says(), "nothing");
    Run(2);
    EXPECT_EQ(pointedAt(), pointed);
    EXPECT_EQ(says(), "nothing");

    // The mechanic's upgrade opens the train's, which gives stars: no more to say.
    StepAside();
    Pay("Repair01Worker_Lv1");
    Settle();
    Record().StageMoney(0);
    StandAt(pad + 0.3f * (start - pad));
    Run(1);
    EXPECT_EQ(pointedAt(), "Rail01_Lv1");
    EXPECT_EQ(says(), "nothing");
}

// A pad paid while its caption is up may open nothing yet, and the arrows move on to the other pad: the caption never
// names a pad that is no longer on offer, and always the one under the arrow.
TEST_F(WaysToStars, TheCaptionGoesWithThePadItNames) {
    ASSERT_NO_FATAL_FAILURE(LeaveOnlyTheWaysOnOffer());
    const std::string first = PointedAt();
    ASSERT_TRUE(named.contains(first)) << first;
    ASSERT_EQ(Says(), named.at(first));
    const std::string other = first == "Repair01Worker_Lv1" ? "Delivery01Worker_Unlock" : "Repair01Worker_Lv1";

    // As the pad looks once paid, with nothing opened by it.
    Pad(first)._moneyAnimation->_onFullFilled = nullptr;
    for (float waited = 0; waited < 2; waited += 0.1f) {
        Run(0.1f);
        EXPECT_NE(Says(), named.at(first)) << "still said " << waited << " s after the pad was paid";
        if (PointedAt() == other) EXPECT_TRUE(Says() == named.at(other) || Says() == "nothing") << Says();
    }
    EXPECT_EQ(PointedAt(), other);
    EXPECT_EQ(Says(), named.at(other));
}

TEST_F(Tutorial, ThePictureAtTheEdgeBearsTheUpgradesMarkWhereTheArrowLeadsToAnUpgrade) {
    PlayPastTutorial();
    BuyAllBefore("TicketOffice_Staff");
    Pay("TicketOffice_Staff");
    Settle();
    const UI2DArrow& edge = *UIIndicator::Instance()._arrow2DObj;
    ASSERT_TRUE(edge.upgradeMark);
    // The ride's upgrade and a new ride both show a ride; only the upgrade's pad and picture bear the mark. The arrows
    // go back to the nearest pad on offer at the next look along the player's walk, so the picture is read for as long
    // as they still lead to this one.
    ProductionManager& director = ProductionManager::Instance();
    for (const auto& [key, upgrade] : {std::pair{"KidsRide01_Lv1", true}, std::pair{"KidsDropTower02_Unlock", false}}) {
        SCOPED_TRACE(key);
        MoneyTrigger& pad = Pad(key);
        ASSERT_TRUE(pad.IsLive());
        director.TutorialArrow(pad.GetNode());
        for (int frame = 0; frame < 12 && director.arrowTarget.Get() == &pad.GetNode(); ++frame) {
            SCOPED_TRACE(fmt::format("{} frames after", frame));
            EXPECT_EQ(edge.changeImage->sprite, pad._TriggerImage->sprite);
            EXPECT_EQ(edge.upgradeMark->GetNode().IsActiveSelf(), upgrade);
            Step();
        }
    }
}

class PadsGoingOnOffer : public Tutorial, public testing::WithParamInterface<const char*> {};

TEST_P(PadsGoingOnOffer, AreNotPointedAtBeforeTheyAreDrawn) {
    PlayPastTutorial();
    BuyAllBefore(GetParam());
    Pay(GetParam());
    const ProductionManager& director = ProductionManager::Instance();
    const UI2DArrow& edge = *UIIndicator::Instance()._arrow2DObj;
    int pointing = 0;
    Settle([&] {
        const Ref<Node> arrow = director.Arrow3DObj;
        const bool above = arrow && arrow->IsActive() && arrow->WorldScale().x > 0;
        const bool atTheEdge = edge.arrow->IsActive() && edge.arrowImage->IsLive();
        if (!above && !atTheEdge) return;
        ++pointing;
        const Ref<Node> target = director.arrowTarget;
        ASSERT_TRUE(target);
        const Ref<MoneyTrigger> pad = target->Get<MoneyTrigger>();
        EXPECT_TRUE(target->IsActive() && target->WorldScale().x > 0)
            << (pad ? pad->_triggerKey : target->name)
            << (above ? " has an arrow over it" : " has the arrow at the edge") << " before it is drawn";
    });
    EXPECT_GT(pointing, 0);
}

// The ticket seller opens a pad with the arrow and two with the camera; the last ride of the third level lets a lock
// sign offer its area.
INSTANTIATE_TEST_SUITE_P(AfterTheTutorial, PadsGoingOnOffer, testing::Values("TicketOffice_Staff", "KidsRide01_Lv2"));

TEST_F(Tutorial, TheArrowTurnsToThePadOnOfferThatThePlayerWalksTo) {
    PastTheTicketSellerWithNoMoney();
    const std::vector<const MoneyTrigger*> starred = GivingStars(PadsOnOffer());
    ASSERT_GE(starred.size(), 2u);
    int visited = 0;
    for (int round = 0; round < 2; ++round) {
        for (const MoneyTrigger* pad : starred) {
            const Vec3 place = pad->GetNode().Position();
            const bool apart = std::ranges::all_of(starred, [&](const MoneyTrigger* other) {
                return other == pad || WalkBetween(place, other->GetNode().Position()) > 3;
            });
            if (!apart) continue;
            StandAt(place);
            Run(1);
            const MoneyTrigger* pointed = PadUnderTheArrow();
            EXPECT_EQ(pointed ? pointed->_triggerKey : "nothing", pad->_triggerKey);
            ++visited;
        }
    }
    EXPECT_GE(visited, 4);
}

// Walking from one pad towards another, the arrows keep to the first until the other is clearly nearer. Whatever
// points them afresh meanwhile (a show that ends, a lesson that ends, hands emptied in a bin) brings them back to it.
TEST_F(Tutorial, AFreshLookAtThePadsOnOfferKeepsThePadTheArrowsLeadToUntilAnotherIsClearlyNearer) {
    PastTheTicketSellerWithNoMoney();
    const std::vector<const MoneyTrigger*> starred = GivingStars(PadsOnOffer());
    ASSERT_GE(starred.size(), 2u);
    ProductionManager& director = ProductionManager::Instance();
    int tried = 0;
    for (const MoneyTrigger* kept : starred) {
        for (const MoneyTrigger* other : starred) {
            if (kept == other) continue;
            const Vec3 from = kept->GetNode().Position();
            const Vec3 to = other->GetNode().Position();
            StandAt(from);
            Run(1);
            if (PadUnderTheArrow() != kept) continue;
            // Step by step towards the other, to where it is the nearer, but not yet by two metres.
            bool between = false;
            for (float along = 0.1f; along < 1 && !between; along += 0.01f) {
                StandAt(from + along * (to - from));
                Run(0.6f);
                if (PadUnderTheArrow() != kept) break;
                const Vec3 here = Player::Instance().GetNode().Position();
                const float toKept = WalkBetween(here, from);
                const float toOther = WalkBetween(here, to);
                between = toOther + 0.3f < toKept && toKept < toOther + 1.7f &&
                          NearestTo(Player::Instance().GetNode().Position(), starred) == other;
            }
            if (!between) continue;
            ++tried;
            director.PointAtNearestPadOnOffer();
            Run(0.6f);
            const MoneyTrigger* pointed = PadUnderTheArrow();
            EXPECT_EQ(pointed ? pointed->_triggerKey : "nothing", kept->_triggerKey)
                << "walking from " << kept->_triggerKey << " towards " << other->_triggerKey;
        }
    }
    EXPECT_GT(tried, 0) << "no spot between two pads was found";
}

TEST_F(Tutorial, TheScreenArrowTurnsTowardsThePadItShowsFromAnywhereInThePark) {
    // The carrier of boxes opens the photo spot, at the near end of the park. (A target so far below the player that
    // it lies behind the lens is one of the cases of the HUD's own test of the arrow.)
    PlayPastTutorial();
    BuyAllBefore("Delivery01Worker_Unlock");
    Pay("Delivery01Worker_Unlock");
    Settle();
    ProductionManager::Instance().TutorialArrow(Pad("PhotoZone_Unlock").GetNode());
    const UI2DArrow& guide = *UIIndicator::Instance()._arrow2DObj;
    const Node& eye = Camera::Main()->GetNode();

    // From the places of every pad of the park. Short of money, standing on a pad pays nothing. Where a ride, a fence
    // or a building stands across the straight line, the arrow points along the first leg of the walk round it, whose
    // corner lies beyond where the player stands.
    constexpr float kBeyond = 1.2f;
    Record().StageMoney(0);
    int seen = 0;
    int round = 0;
    for (const Ref<MoneyTrigger>& place : CurrentScene().FindAll<MoneyTrigger>(Include::Inactive)) {
        StandAt(place->GetNode().Position());
        // Long enough for it to turn from the way from the place before.
        Run(1.5f);
        const MoneyTrigger* pointed = PadUnderTheArrow();
        if (!pointed || !guide.arrow->IsActive()) continue;
        ++seen;
        const Vec3 here = Player::Instance().GetNode().Position();
        const Vec3 there = pointed->GetNode().Position();
        std::vector<Vec3> walk = WayFromPlayer(there);
        std::erase_if(walk, [&](Vec3 corner) { return glm::distance(Flat(corner), Flat(here)) < kBeyond; });
        const bool goesRound = walk.size() > 1 && glm::distance(Flat(walk.back()), Flat(there)) < 1;
        round += goesRound ? 1 : 0;
        const Vec3 toPad = (goesRound ? Flat(walk.front()) : Flat(there)) - Flat(here);
        const Vec2 onScreen = Normalized(Vec2{glm::dot(toPad, eye.Right()), glm::dot(toPad, eye.Up())});
        EXPECT_GT(glm::dot(Vec2{guide.GetNode().Up()}, onScreen), goesRound ? 0.87f : 0.98f)
            << "from " << place->_triggerKey << " to " << pointed->_triggerKey << (goesRound ? ", round" : "");
        EXPECT_EQ(guide.changeImage->sprite, pointed->_TriggerImage->sprite) << pointed->_triggerKey;
    }
    EXPECT_GT(seen, 10) << "The arrow was seen from too few places to tell.";
    EXPECT_GT(round, 0) << "Nothing stood across the way from any place.";
}

// Each raises a star level and opens two or three pads, shown one after the other.
INSTANTIATE_TEST_SUITE_P(AfterTheTutorial, PadsOpeningTogether,
                         testing::Values("TicketOffice_Staff", "SnackShop_Unlock"));

/// A park played in the order of its table at a shape of screen, past the first park's tutorial, which points the way
/// itself.
class TheWayOn : public Tutorial, public testing::WithParamInterface<std::tuple<int, Vec2>> {
protected:
    /// Whether the screen is another's for now: a popup, a show of the camera or of a worker, a lesson, a ride, the
    /// choice of a variant. The way on is shown again when it is over.
    static bool ScreenIsTaken() {
        const ProductionManager& director = ProductionManager::Instance();
        return !OpenPopup().empty() || !director.IsStageFree() || !director.isBuildingChoise ||
               director.mainCamera->MainCameraCanMove() || Player::Instance().playerAllStop || !CanSteer();
    }

    /// The pads on offer whose rows present them with the camera or the arrow, by key; the others are shown as they
    /// are, and found where they stand.
    static std::string PresentedPadsOnOffer() {
        const TriggerManager::TriggerTable& table = TriggerManager::TriggerSettingDic();
        std::string keys;
        for (const MoneyTrigger* pad : PadsOnOffer()) {
            const auto row = table.find(pad->_triggerKey);
            if (row != table.end() && (row->second.isCamMove || row->second.isOnlyArrow))
                keys += (keys.empty() ? "" : ", ") + pad->_triggerKey;
        }
        return keys;
    }

    /// Empty while the arrows point at a pad on offer, over it in view or from the edge of the screen, or at a place
    /// where the words say what to do first; else what is amiss. A pad going on offer grows in before they are drawn.
    static std::string WhyTheWayOnIsNotShown() {
        const ProductionManager& director = ProductionManager::Instance();
        const UI2DArrow& edge = *UIIndicator::Instance()._arrow2DObj;
        const Ref<Node> target = director.arrowTarget;
        if (!target || !director.Arrow3DObj || !director.Arrow3DObj->IsActive()) return "the arrows point at nothing";
        const MoneyTrigger* pad = PadUnderTheArrow();
        const std::string name = pad ? pad->_triggerKey : target->name;
        if (!pad && !UIIndicator::Instance()._tutoraltext->GetNode().IsActive())
            return fmt::format("the arrows point at {}, and no words say why", name);
        if (pad && pad->GetNode().LocalScale().x < 1) return "";
        if (!edge.ArrowBool) return fmt::format("the arrow at the edge has stopped following {}", name);
        if (!edge.arrow->IsActive()) return ArrowDrawn() ? "" : fmt::format("the arrow over {} is not drawn", name);
        // At the edge it is seen: not switched off, and not given way to what lies under it.
        const Ref<ui::CanvasGroup> faded = edge.GetNode().Get<ui::CanvasGroup>();
        if (!edge.arrowImage->IsLive() || (faded && faded->alpha < 0.5f)) {
            const Vec3 player = Player::Instance().GetNode().Position();
            return fmt::format("the arrow at the edge to {} is not seen from ({:.1f}, {:.1f})", name, player.x,
                               player.z);
        }
        return "";
    }
};

// Whenever the screen is the player's and a pad that its row presents is on offer, the arrows show the way on to a
// pad on offer, or to what the words say to do first: after a show, a popup or a chooser, when several pads open at
// once, while the next stars wait for a worker's pad, wherever the player stands, in every park and shape of screen.
TEST_P(TheWayOn, IsShownWheneverThereIsAPadToGoTo) {
    const auto [stage, shape] = GetParam();
    // A whole park is long to play, and thirty frames a second are enough to see a gap.
    framesPerSecond = 30;
    // Between what ends and what begins, a frame may pass.
    constexpr float kBlink = 0.2f;
    // Not a moment more: the arrow at the edge finds room somewhere along it, and where none is clear it is seen all
    // the same.
    constexpr float kLeft = 0;
    SkipTutorial();
    Play(Stage{stage});
    device->screenSize = shape;
    start = Player::Instance().GetNode().Position();
    InterstitialAd::Instance().StopInterstitialAdLoop();
    Run(1.5f);

    float lost = 0;
    float lostInAll = 0;
    std::string worst;
    float longest = 0;
    const auto watch = [&] {
        if (OpenPopup() == "UI_RVPopUp") Tap("Close");
        const std::string onOffer = ScreenIsTaken() ? "" : PresentedPadsOnOffer();
        const std::string why = onOffer.empty() ? "" : WhyTheWayOnIsNotShown();
        if (why.empty() && lost > kBlink) lostInAll += lost;
        lost = why.empty() ? 0 : lost + 1 / framesPerSecond;
        if (lost > longest) {
            longest = lost;
            worst = fmt::format("for {:.1f} s {} at {:.1f} s, with {} on offer", lost, why, GameTime(), onOffer);
        }
    };
    int paid = 0;
    for (const auto& [key, row] : TriggerManager::TriggerSettingDic()) {
        MoneyTrigger& pad = Pad(key);
        if (pad.IsBought() || !pad._text) continue;
        StepAside();
        ASSERT_TRUE(RunUntil([&] {
            watch();
            return pad.IsLive() && pad.GetNode().LocalScale() == kOne;
        })) << key
            << " is not on offer";
        Record().AddMoney(pad._prise);
        // A pad that appeared under the player, or was held by a popup, waits for the next step on it.
        for (int step = 0; step < 3 && pad.IsLive(); ++step) {
            StandAt(pad.GetNode().Position());
            (void)RunUntil(
                [&] {
                    watch();
                    return !pad.IsLive();
                },
                4);
            if (pad.IsLive()) StepAside();
        }
        if (pad.IsLive()) break;
        ++paid;
        ASSERT_NO_FATAL_FAILURE(Settle(watch));
    }
    EXPECT_GT(paid, 30);
    // A gap still open when the park is done counts too.
    if (lost > kBlink) lostInAll += lost;
    EXPECT_LE(lostInAll, kLeft) << "The longest: " << worst;
    RecordProperty("unguided seconds", fmt::format("{:.2f}", lostInAll));
}

INSTANTIATE_TEST_SUITE_P(EveryStageAndShape, TheWayOn,
                         testing::Combine(testing::Range(0, content::kStageCount),
                                          testing::Values(Vec2{540, 1260}, Vec2{540, 960}, Vec2{720, 960},
                                                          Vec2{960, 540})),
                         [](const auto& info) {
                             const Vec2 shape = std::get<1>(info.param);
                             return fmt::format("Stage{}At{}x{}", std::get<0>(info.param) + 1, shape.x, shape.y);
                         });

/// The step, and for how many seconds it has run.
class InterruptedTutorial : public Tutorial, public testing::WithParamInterface<std::tuple<int, float>> {};

TEST_P(InterruptedTutorial, CanStillBeFinished) {
    const auto [step, seconds] = GetParam();
    Play();
    ASSERT_TRUE(BotPlaysUntil([&] { return CurrentStep() >= step; }));
    EXPECT_FALSE(BotPlaysUntil([] { return false; }, seconds));

    KillAndResume();
    EXPECT_TRUE(BotPlaysUntil([] { return CurrentStep() == IntOf(TutorialOrder::TutorialEnd); }));
}

INSTANTIATE_TEST_SUITE_P(AtEveryStep, InterruptedTutorial,
                         testing::Combine(testing::Values(0, 2, 3, 4, 5, 6), testing::Values(0.0f, 3.0f, 14.0f)));

struct Lesson {
    const char* pad;
    bool TutorialData::* done;
};

void PrintTo(const Lesson& lesson, std::ostream* out) { *out << lesson.pad; }

class ShopLesson : public Tutorial, public testing::WithParamInterface<Lesson> {};

TEST_P(ShopLesson, SurvivesAKillAtItsStartAndAnotherWithFullHands) {
    const auto isDone = [] { return DataManager::tutorialData().*GetParam().done; };
    PlayPastTutorial();
    BuyAllBefore(GetParam().pad);
    DataManager::tutorialData().*GetParam().done = false;
    DataManager::SaveTutorial();
    Pay(GetParam().pad);
    Step(2);
    EXPECT_TRUE(ProductionManager::Instance().isTutorial);

    KillAndResume();
    ASSERT_TRUE(BotPlaysUntil([] { return Player::Instance().GetObjectCount() > 0; }));
    ASSERT_FALSE(isDone());
    KillAndResume();
    ASSERT_TRUE(BotPlaysUntil(isDone));
    // The snack lesson looks for the food on a table a few times a second, and closes at the next look.
    ASSERT_TRUE(RunUntil([] { return !ProductionManager::Instance().isTutorial; }, 1)) << "the lesson stays open";

    Settle();
    for (const auto& [key, price] : PadFile()._savetriggerdata) EXPECT_TRUE(Pad(key).IsLive()) << key;
    KillAndResume();
    EXPECT_TRUE(isDone());
}

TEST_P(ShopLesson, KeepsAnAreasPadWaitingUntilItIsOver) {
    PlayPastTutorial();
    BuyAllBefore(GetParam().pad);
    DataManager::tutorialData().*GetParam().done = false;
    Pay(GetParam().pad);
    Settle();

    const MoneyTrigger& area = Pad("Area03_Unlock");
    TriggerManager::Instance().lockTriggers.back()->_unlocklevel = Record().StageLevel();
    TriggerManager::Instance().LockTrigger_Check();
    EXPECT_FALSE(area.IsLive());
    ASSERT_TRUE(BotPlaysUntil([] { return !ProductionManager::Instance().isTutorial; }));
    EXPECT_TRUE(area.IsLive());
}

/// What the player holds when the goods lesson begins, and what it asks of them first.
struct Hands {
    const char* holding;
    TrashType kind;
    const char* asks;
};

void PrintTo(const Hands& hands, std::ostream* out) { *out << hands.holding; }

constexpr const char* kEmptyHands = "Empty your hands in a bin first";

/// A shop's lesson has begun, the goods shop's unless told otherwise; or, with its lesson over, what the hands do
/// there.
template <class Case>
class HandsAt : public Tutorial, public testing::WithParamInterface<Case> {
protected:
    void Begin(TrashType kind, const std::string& pad = "GoodsShop_01_Unlock",
               bool TutorialData::* done = &TutorialData::GoodsShopTutorial) {
        PlayPastTutorial();
        BuyAllBefore(pad);
        DataManager::tutorialData().*done = false;
        Player& player = Player::Instance();
        // The earlier lessons leave food in the hands.
        std::vector<Ref<Node>> held;
        player.GetAllObject(player.GetTransportableObjectType(), held);
        for (const Ref<Node>& item : held) ObjectPool::Instance().ReturnObjectToPool(item);
        if (kind != TrashType::None) Hold(kind, 2);
        ASSERT_EQ(player.GetObjectCount(), kind == TrashType::None ? 0 : 2);
        Pay(pad);
    }

    /// Waits that long for a table of the shop with a diner who waits for food.
    Ref<SnackShopTable> TableWaitingForFood(const SnackShop& shop, float seconds) {
        Ref<SnackShopTable> table;
        EXPECT_TRUE(RunUntil(
            [&] {
                for (const Ref<SnackShopTable>& each : shop.tableList)
                    if (each->GetNode().IsActive() && each->WantsFood()) table = each;
                return bool(table);
            },
            seconds));
        return table;
    }

    /// The park's food court built, with its lesson done and no diner yet, and two foods in the player's hands.
    void FoodInHandInAFreshFoodCourt(int park) {
        SkipTutorial();
        Play(Stage{park});
        start = Player::Instance().GetNode().Position();
        Run(1.5f);
        ASSERT_TRUE(TriggerManager::TriggerSettingDic().contains("SnackShop_Unlock"));
        ASSERT_NO_FATAL_FAILURE(BuyAllBefore("SnackShop_Unlock"));
        // The food court opens from the run's first throw of the dice, whatever was thrown on the way there, such as
        // the notes flying from a pile: whether a visitor sits down before the food is taken is not left to them.
        Dice() = Random(options.seed);
        ASSERT_NO_FATAL_FAILURE(Pay("SnackShop_Unlock"));
        Settle();
        ASSERT_FALSE(ProductionManager::Instance().isTutorial);
        ASSERT_FALSE(ADinerWaits(FacilityManager::Instance()._buildingDic.at(FacilityKeys::SnackShop)->_snackShop))
            << "a diner sat down before the food was taken";
        ASSERT_FALSE(OpenBins().empty());
        StepAside();
        Hold(TrashType::Food, 2);
        ASSERT_EQ(Player::Instance().GetObjectCount(), 2);
    }

    static bool ADinerWaits(const SnackShop& shop) {
        return std::ranges::any_of(shop.tableList, [](const Ref<SnackShopTable>& table) {
            return table->GetNode().IsActive() && table->WantsFood();
        });
    }

    /// Drops that many things of a kind where the player stands, which they pick up.
    void Hold(TrashType kind, int count) {
        for (int dropped = 0; dropped < count; ++dropped) {
            Node& node = ObjectPool::Instance().GetObjectFromPool("Trash");
            node.SetPosition(Player::Instance().GetNode().Position()).SetActive(true);
            Trashes& item = node.Get<Trashes>();
            item._trashType = kind;
            // Food looks like the park's, as the counter makes it.
            if (kind == TrashType::Food)
                item.createSnackShopTrash.at(IntOf(DataManager::user().SelectedStage))->SetActive(true);
            item.ResetTrash({}, {}, {});
            item.Init();
            Run(0.3f);
        }
    }

    /// The toasts on the screen that say these words.
    static int ToastsSaying(const std::string& words) {
        int saying = 0;
        for (const Ref<UIMessege>& toast : CurrentScene().FindAll<UIMessege>())
            saying += toast->GetNode().IsActive() && toast->contextText->Text() == words;
        return saying;
    }

    /// What the guide shows now: the kind of place under the arrow, and the caption's words while it is up.
    struct Said {
        std::string place;
        std::string words;
        bool operator==(const Said&) const = default;
    };
    static Said WhatTheGuideSays() {
        const ui::Label& caption = UIIndicator::Instance()._tutoraltext;
        std::string place = "nothing";
        if (BinUnderTheArrow()) place = "bin";
        const Ref<Building> hub = FacilityManager::Instance()._buildingDic.contains(FacilityKeys::SnackShop)
                                      ? FacilityManager::Instance()._buildingDic.at(FacilityKeys::SnackShop)
                                      : nullptr;
        if (hub && hub->_snackShop) {
            for (const Ref<SnackShopTable>& table : hub->_snackShop->tableList)
                if (table->GetNode().IsActive() && ArrowStandsOver(table->GetNode())) place = "table";
        }
        return {place, caption.GetNode().IsActive() ? caption.Text() : ""};
    }

    [[nodiscard]] bool AwaitCaption(const std::string& text, float limitSeconds = 30) {
        const ui::Label& caption = UIIndicator::Instance()._tutoraltext;
        return RunUntil([&] { return caption.GetNode().IsActive() && caption.Text() == text; }, limitSeconds);
    }

    static std::vector<Ref<TrashBox>> OpenBins() {
        std::vector<Ref<TrashBox>> bins = TrashManager::Instance().trashBoxes;
        std::erase_if(bins, [](const Ref<TrashBox>& bin) { return !bin || !bin->GetNode().IsActive(); });
        return bins;
    }

    static Ref<TrashBox> BinUnderTheArrow() {
        for (const Ref<TrashBox>& bin : OpenBins()) {
            if (ArrowStandsOver(bin->GetNode())) return bin;
        }
        return nullptr;
    }

    static float WalkTo(const Node& place) {
        return WalkBetween(Player::Instance().GetNode().Position(), place.Position());
    }
};

using GoodsLesson = HandsAt<Hands>;

TEST_P(GoodsLesson, AsksFirstForWhatTheHandsCanDoAndPointsThere) {
    Begin(GetParam().kind);
    ASSERT_TRUE(AwaitCaption(GetParam().asks));
    Run(0.5f);
    Player& player = Player::Instance();
    if (GetParam().kind == TrashType::None) {
        EXPECT_TRUE(ArrowStandsOver(StaffRoom::Instance().goodsBoxPos));
        return;
    }
    if (GetParam().kind == TrashType::GoodsBox) {
        const Building& shop = *FacilityManager::Instance()._buildingDic.at(FacilityKeys::GoodsShop_01);
        // Over the pad where the boxes are put down, not over the pallet behind it.
        EXPECT_TRUE(ArrowStandsOver(shop._goodsShop->shadow));
        return;
    }

    // The bin that the player reaches soonest on foot.
    const Ref<TrashBox> soonest =
        std::ranges::min(OpenBins(), {}, [](const Ref<TrashBox>& bin) { return WalkTo(bin->GetNode()); });
    const Ref<TrashBox> pointed = BinUnderTheArrow();
    ASSERT_NE(pointed, nullptr);
    EXPECT_LT(WalkTo(pointed->GetNode()), WalkTo(soonest->GetNode()) + 2.5f);

    // The storage turns the hands away too, for the reason that the caption gives: it is not said twice at once.
    StandAt(StaffRoom::Instance().goodsStorageTrigger->GetNode().Position());
    for (float ran = 0; ran < 1.5f; ran += 1 / framesPerSecond) {
        Step();
        ASSERT_FALSE(Says(GetParam().asks)) << "after " << ran << " s";
    }
    ASSERT_TRUE(AwaitCaption(GetParam().asks, 0.1f));

    // Far from every bin the arrow at the edge of the screen shows a bin. Food may go to a diner who has sat down
    // meanwhile, nearer than any bin: that has its own test.
    StandAt(start);
    const UI2DArrow& guide = *UIIndicator::Instance()._arrow2DObj;
    ASSERT_TRUE(RunUntil([&] { return guide.arrow->IsActive(); }, 10));
    if (GetParam().kind == TrashType::Food && WhatTheGuideSays().place == "table") return;
    EXPECT_TRUE(guide.picture->IsActive());
    EXPECT_TRUE(guide.changeImage->sprite);
    EXPECT_EQ(guide.changeImage->sprite, ResourcesPoolingManager::Instance().GetSprite(TrashBox::kPicture));

    StandAt(BinUnderTheArrow()->GetNode().Position());
    ASSERT_TRUE(RunUntil([&] { return player.GetObjectCount() == 0; }, 30));
    ASSERT_TRUE(AwaitCaption("Pick up goods from a storage", 5));
    EXPECT_TRUE(ArrowStandsOver(StaffRoom::Instance().goodsBoxPos));
}

INSTANTIATE_TEST_SUITE_P(Holding, GoodsLesson,
                         testing::Values(Hands{"cupcakes", TrashType::Food, kEmptyHands},
                                         Hands{"litter", TrashType::Trash, kEmptyHands},
                                         Hands{"nothing", TrashType::None, "Pick up goods from a storage"},
                                         Hands{"goods", TrashType::GoodsBox, "Put the goods on display"}));

/// Whether the guide shows the way to what it points at now: by the arrow at the edge of the screen, or by the arrow
/// over it, drawn mostly on the screen.
bool WayShown() {
    const UI2DArrow& edge = *UIIndicator::Instance()._arrow2DObj;
    if (edge.ArrowBool && edge.arrow->IsActive()) return true;
    const Ref<Node> arrow = ProductionManager::Instance().Arrow3DObj;
    if (!ArrowDrawn()) return false;
    const Camera& camera = *Camera::Main();
    const std::optional<Rect> drawn = DrawnOnScreen(*arrow, camera);
    const Vec2 screen = camera.PixelSize();
    if (!drawn) return false;
    const Vec2 shared = glm::max(glm::min(drawn->Max(), screen) - glm::max(drawn->min, Vec2{0}), Vec2{0});
    return shared.x * shared.y >= 0.5f * drawn->size.x * drawn->size.y;
}

// The words that ask to empty the hands come with the way to the bin, from the first frame that the camera is back
// with the player: not during the shop's tour, when the arrows cannot lead from the player, and not with a bin at the
// very edge of the screen, drawn mostly beyond it with the arrow over it, taken for one in sight.
TEST_F(GoodsLesson, TheWordsThatAskForABinComeWithTheWayThere) {
    Begin(TrashType::Food);
    const ui::Label& caption = UIIndicator::Instance()._tutoraltext;
    const ProductionManager& director = ProductionManager::Instance();
    int said = 0;
    int unshown = 0;
    std::string when;
    ASSERT_TRUE(RunUntil(
        [&] {
            const bool away = director.mainCamera->MainCameraCanMove();
            if (!caption.GetNode().IsActive() || caption.Text() != kEmptyHands) return false;
            ++said;
            if (away || !WayShown()) {
                ++unshown;
                if (when.empty()) when = fmt::format("{:.2f} s, camera {}", GameTime(), away ? "away" : "back");
            }
            return said > 120;
        },
        30));
    EXPECT_EQ(unshown, 0) << "frames of the words with no way shown, from " << when;
}

TEST_F(GoodsLesson, TheArrowChangesBinOnceAsThePlayerWalksFromOneToAnother) {
    Begin(TrashType::Food);
    ASSERT_TRUE(AwaitCaption(kEmptyHands));
    std::vector<Ref<TrashBox>> bins = OpenBins();
    ASSERT_GE(bins.size(), 2u);
    // Beside the first bin, off its ring, so that the hands stay full.
    const Vec3 from = bins[0]->GetNode().Position();
    const Vec3 to = bins[1]->GetNode().Position();
    std::vector<Vec3> way =
        FindNavPath(from + 2.5f * Normalized(Flat(to - from)), Flat(to) - 2.5f * Normalized(Flat(to - from)));
    ASSERT_GE(way.size(), 2u);

    // Short of money, standing on a pad on the way pays nothing.
    Record().StageMoney(0);
    std::vector<Ref<TrashBox>> pointed;
    bool swayed = false;
    const auto stand = [&](Vec3 place) {
        StandAt(place);
        Run(0.3f);
        const Ref<TrashBox> bin = BinUnderTheArrow();
        if (pointed.empty() || pointed.back() != bin) pointed.push_back(bin);
    };
    for (std::size_t leg = 1; leg < way.size(); ++leg) {
        const Vec3 stretch = way[leg] - way[leg - 1];
        for (float along = 0; along < glm::length(stretch); along += 0.5f) {
            const Vec3 here = way[leg - 1] + along * Normalized(stretch);
            stand(here);
            // Where the two are nearly as far, a step back and forth changes nothing.
            if (!swayed && pointed.size() == 2) {
                swayed = true;
                for (int sway = 0; sway < 3; ++sway) {
                    stand(here - 0.5f * Normalized(stretch));
                    stand(here);
                }
            }
        }
    }
    stand(way.back());
    ASSERT_EQ(Player::Instance().GetObjectCount(), 2) << "The walk passed over a bin";
    EXPECT_EQ(pointed, (std::vector{bins[0], bins[1]}));
}

// Food in the hands as the goods lesson begins can go to a diner who waits for it as well as to a bin: where the diner
// is the sooner reached, the arrows show that table and the words say to take the food there, and once it is served
// the lesson goes on.
TEST_F(GoodsLesson, FoodInTheHandsIsLedToADinerWhoWaitsForItWhereTheyAreNearerThanABin) {
    Begin(TrashType::Food);
    // The lesson has begun once it says where the food goes.
    ASSERT_TRUE(RunUntil(
        [] { return WhatTheGuideSays().words == kEmptyHands || WhatTheGuideSays().words == kFoodToTheTable; }, 30));
    const SnackShop& shop = FacilityManager::Instance()._buildingDic.at(FacilityKeys::SnackShop)->_snackShop;
    // A diner may be served by someone else, or leave, just as the player comes near: then the food rightly goes to a
    // bin, and the player looks for another who waits.
    Ref<SnackShopTable> table;
    for (int tries = 0; tries < 5; ++tries) {
        table = TableWaitingForFood(shop, 90);
        ASSERT_TRUE(table);
        // A couple of steps from the table, off it, where every bin is further to walk.
        const Vec3 at = table->GetNode().Position();
        std::optional<Vec3> off;
        for (int turn = 0; turn < 8 && !off; ++turn) {
            const Vec3 spot = at + Euler(0, 45.0f * static_cast<float>(turn), 0) * Vec3{0, 0, 2.2f};
            float toBins = std::numeric_limits<float>::max();
            for (const Ref<TrashBox>& bin : OpenBins())
                toBins = std::min(toBins, WalkBetween(spot, bin->GetNode().Position()));
            if (WalkBetween(spot, at) + 1.5f < toBins) off = spot;
        }
        ASSERT_TRUE(off) << "no place beside the table is nearer it than a bin";
        StandAt(*off);
        ASSERT_EQ(Player::Instance().GetObjectCount(), 2);
        ASSERT_TRUE(RunUntil([&] { return WhatTheGuideSays().place == "table" || !table->WantsFood(); }, 1))
            << WhatTheGuideSays().place;
        if (table->WantsFood()) break;
    }
    ASSERT_TRUE(table->WantsFood()) << "every diner found was served before the player came";
    EXPECT_EQ(WhatTheGuideSays(), (Said{"table", kFoodToTheTable}));

    StandAt(table->GetNode().Position());
    EXPECT_TRUE(RunUntil([] { return Player::Instance().GetObjectCount() < 2; }, 5)) << "the diner was not served";
}

TEST_F(GoodsLesson, TheFoodLessonSendsHandsFullOfLitterToABinBeforeTheFood) {
    Begin(TrashType::Trash, "SnackShop_Unlock", &TutorialData::SnackShopTutorial);
    ASSERT_TRUE(AwaitCaption(kEmptyHands));
    Run(0.5f);
    const Ref<TrashBox> bin = BinUnderTheArrow();
    ASSERT_NE(bin, nullptr);

    StandAt(bin->GetNode().Position());
    ASSERT_TRUE(RunUntil([] { return Player::Instance().GetObjectCount() == 0; }, 30));
    ASSERT_TRUE(AwaitCaption("Pick up the food", 5));
    const Building& hub = *FacilityManager::Instance()._buildingDic.at(FacilityKeys::SnackShop);
    // Over the pad where the food is taken, not over the counter behind it.
    EXPECT_TRUE(ArrowStandsOver(hub._snackShop->shadow));
}

// Where the words ask for a bin, the arrows show the bin that the player reaches soonest, not one further off that lies
// on the way to the pad on offer, though the nearer one is in plain view. A show that ends meanwhile takes its caption
// down, and the words come back with the screen.
TEST_F(GoodsLesson, WordsThatAskForABinPointAtTheNearest) {
    PlayPastTutorial();
    BuyAllBefore("TicketOffice_Staff");
    Settle();
    StepAside();
    const MoneyTrigger* pad = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (pad = PadUnderTheArrow()) && CanSteer(); }, 20)) << "no pad is pointed at";
    std::vector<Ref<TrashBox>> bins = OpenBins();
    ASSERT_GE(bins.size(), 2u);
    // One bin several steps ahead on the walk to the pad, and another nearer, behind the player.
    const std::vector<Vec3> way = WayBetween(start, pad->GetNode().Position());
    ASSERT_GE(way.size(), 2u);
    const float ahead = std::min(8.0f, 0.7f * WalkTo(pad->GetNode()));
    Vec3 onTheWay = way.back();
    float walked = 0;
    for (std::size_t leg = 1; leg < way.size(); ++leg) {
        const float stretch = glm::distance(Flat(way[leg]), Flat(way[leg - 1]));
        if (walked + stretch >= ahead) {
            onTheWay = way[leg - 1] + (ahead - walked) * Normalized(Flat(way[leg] - way[leg - 1]));
            break;
        }
        walked += stretch;
    }
    const Vec3 behind = start - 2.0f * Normalized(Flat(onTheWay - start));
    ASSERT_LT(WalkBetween(start, behind) + 2.5f, WalkBetween(start, onTheWay));
    bins[0]->GetNode().SetPosition(onTheWay);
    bins[1]->GetNode().SetPosition(behind);
    for (std::size_t other = 2; other < bins.size(); ++other) bins[other]->GetNode().SetActive(false);

    Hold(TrashType::Trash, 1);
    ASSERT_EQ(Player::Instance().GetObjectCount(), 1);
    ASSERT_TRUE(AwaitCaption(kLitterGoesInABin, 1));
    Run(0.5f);
    EXPECT_EQ(BinUnderTheArrow(), bins[1]) << "the arrows show the bin on the way, further off";

    ProductionManager::Instance().TutorialGuideText(std::nullopt);
    EXPECT_TRUE(AwaitCaption(kLitterGoesInABin, 1)) << "the arrows led to a bin with no words";
    EXPECT_EQ(BinUnderTheArrow(), bins[1]);
}

/// After the lessons, what the player holds when the goods storage turns them away.
class HandsTurnedAway : public GoodsLesson {};

TEST_P(HandsTurnedAway, AreLedToTheSoonestBinAndThenBackToThePadsOnOffer) {
    // The goods shop's lesson is over; that of the snack shop, which comes later, says nothing here.
    Begin(GetParam().kind, "GoodsShop_01_Unlock", &TutorialData::SnackShopTutorial);
    Settle();
    ASSERT_FALSE(ProductionManager::Instance().isTutorial);
    Player& player = Player::Instance();
    ASSERT_EQ(player.GetObjectCount(), 2);

    // Whatever the pick-up said, the storage's refusal has the last word.
    StandAt(StaffRoom::Instance().goodsStorageTrigger->GetNode().Position());
    ASSERT_TRUE(AwaitCaption(GetParam().asks, 3));
    // The toast says why, the caption what to do: never the same words twice at once.
    for (float ran = 0; ran < 1.5f; ran += 1 / framesPerSecond) {
        Step();
        ASSERT_EQ(ToastsSaying(GetParam().asks), 0) << "after " << ran << " s";
    }
    EXPECT_EQ(WhatTheGuideSays(), (Said{"bin", GetParam().asks}));
    const Ref<TrashBox> soonest =
        std::ranges::min(OpenBins(), {}, [](const Ref<TrashBox>& bin) { return WalkTo(bin->GetNode()); });
    const Ref<TrashBox> pointed = BinUnderTheArrow();
    ASSERT_NE(pointed, nullptr);
    EXPECT_LT(WalkTo(pointed->GetNode()), WalkTo(soonest->GetNode()) + 2.5f);

    StandAt(pointed->GetNode().Position());
    ASSERT_TRUE(RunUntil([&] { return player.GetObjectCount() == 0; }, 30));
    Run(0.5f);
    EXPECT_EQ(BinUnderTheArrow(), nullptr);
    EXPECT_NE(PadUnderTheArrow(), nullptr);
    const ui::Label& caption = UIIndicator::Instance()._tutoraltext;
    EXPECT_FALSE(caption.GetNode().IsActive() && caption.Text() == GetParam().asks);
}

TEST_F(HandsTurnedAway, WithFoodTheyAreLedToTheTableWhereADinerWaitsForIt) {
    Begin(TrashType::Food, "SnackShop_Unlock", &TutorialData::GoodsShopTutorial);
    Settle();
    ASSERT_FALSE(ProductionManager::Instance().isTutorial);
    const SnackShop& shop = FacilityManager::Instance()._buildingDic.at(FacilityKeys::SnackShop)->_snackShop;
    const auto waiting = [&]() -> Ref<SnackShopTable> {
        for (const Ref<SnackShopTable>& table : shop.tableList) {
            if (table->GetNode().IsActive() && table->WantsFood()) return table;
        }
        return nullptr;
    };
    ASSERT_TRUE(RunUntil([&] { return bool(waiting()); }, 90));
    ASSERT_EQ(Player::Instance().GetObjectCount(), 2);
    const Ref<SnackShopTable> table = waiting();

    ProductionManager::Instance().SendToEmptyHands(true);
    Run(0.5f);
    EXPECT_TRUE(ArrowStandsOver(table->GetNode()));
    EXPECT_TRUE(AwaitCaption(kFoodToTheTable, 1));
}

// A diner at a table waits for food whether or not the player has been by: one who came up to the table with empty
// hands and went for food is led back there with it, not told that nobody waits and sent to a bin.
TEST_F(HandsTurnedAway, ADinerStillWaitsForFoodOnceThePlayerHasWalkedPastTheirTable) {
    Begin(TrashType::None, "SnackShop_Unlock", &TutorialData::GoodsShopTutorial);
    Settle();
    ASSERT_FALSE(ProductionManager::Instance().isTutorial);
    const SnackShop& shop = FacilityManager::Instance()._buildingDic.at(FacilityKeys::SnackShop)->_snackShop;
    const Ref<SnackShopTable> table = TableWaitingForFood(shop, 90);
    ASSERT_TRUE(table);
    StandAt(table->GetNode().Position());
    Run(0.5f);
    StandAt(start);
    Run(0.5f);
    ASSERT_EQ(Player::Instance().GetObjectCount(), 0);
    EXPECT_TRUE(table->WantsFood()) << "the diner stopped waiting once the player walked off";

    // Food picked up now is led to the table, and so it is once the food counter has turned full hands away.
    Hold(TrashType::Food, 1);
    ASSERT_TRUE(RunUntil([] { return WhatTheGuideSays().place != "nothing"; }, 0.6f)) << "no arrow at once";
    EXPECT_EQ(WhatTheGuideSays(), (Said{"table", "Please bring food to the visitors"}));
    ProductionManager::Instance().SendToEmptyHands(true);
    Run(0.5f);
    EXPECT_EQ(WhatTheGuideSays(), (Said{"table", kFoodToTheTable}));

    // Taken there, it is served.
    StandAt(table->GetNode().Position());
    EXPECT_TRUE(RunUntil([] { return Player::Instance().GetObjectCount() == 0; }, 5)) << "the diner was not served";
}

TEST_F(HandsTurnedAway, WithMoreFoodThanDinersTheWordsFollowTheArrowFromTheTableToABin) {
    Begin(TrashType::Food, "SnackShop_Unlock", &TutorialData::GoodsShopTutorial);
    Settle();
    const SnackShop& shop = FacilityManager::Instance()._buildingDic.at(FacilityKeys::SnackShop)->_snackShop;
    const auto waitingTables = [&] {
        return std::ranges::count_if(shop.tableList, [](const Ref<SnackShopTable>& table) {
            return table->GetNode().IsActive() && table->WantsFood();
        });
    };
    ASSERT_TRUE(RunUntil([&] { return waitingTables() > 0; }, 90));
    // More than a table's diners can eat.
    Hold(TrashType::Food, 2);
    Player& player = Player::Instance();
    ASSERT_EQ(player.GetObjectCount(), 4);
    ProductionManager::Instance().SendToEmptyHands(true);
    Run(0.5f);
    ASSERT_EQ(WhatTheGuideSays(), (Said{"table", kFoodToTheTable}));

    // Served, and stepped off the table, with food left over: wherever the arrow goes, the words say what to do there.
    Ref<SnackShopTable> table;
    for (const Ref<SnackShopTable>& each : shop.tableList)
        if (each->GetNode().IsActive() && ArrowStandsOver(each->GetNode())) table = each;
    ASSERT_NE(table, nullptr);
    StandAt(table->GetNode().Position());
    ASSERT_TRUE(RunUntil([&] { return !table->WantsFood(); }, 10));
    const std::optional<Vec3> off = NearestNavPoint(table->GetNode().Position() + Vec3{2.5f, 0, 0}, 1.5f);
    ASSERT_TRUE(off);
    StandAt(*off);
    ASSERT_GT(player.GetObjectCount(), 0);
    const std::map<std::string, std::string> wordsAt{{"table", kFoodToTheTable}, {"bin", kNoDinerWaits}};
    std::set<std::string> pointedAt;
    for (float ran = 0; ran < 6 && player.GetObjectCount() > 0; ran += 1 / framesPerSecond) {
        Step();
        const Said said = WhatTheGuideSays();
        // The arrow moves at its next look, the words with it.
        if (said.place == "nothing" || (said.place == "table" && waitingTables() == 0)) continue;
        pointedAt.insert(said.place);
        ASSERT_EQ(said.words, wordsAt.at(said.place)) << "after " << ran << " s";
        ASSERT_FALSE(Says(said.words)) << "said twice after " << ran << " s";
    }
    EXPECT_TRUE(pointedAt.contains("bin")) << "No bin was pointed at while no diner waited";
}

INSTANTIATE_TEST_SUITE_P(Holding, HandsTurnedAway,
                         testing::Values(Hands{"cupcakes", TrashType::Food, kHandsToTheBin},
                                         Hands{"litter", TrashType::Trash, kHandsToTheBin}));

/// The hints of the shop's lessons and of hands led after them: the guide's caption and the toasts, one at a time.
class OneHintAtATime : public GoodsLesson {
protected:
    /// Begins the food lesson and picks up the food it asks for, until it says to take it to the visitors.
    const SnackShop& FoodInHandInTheFoodLesson() {
        Begin(TrashType::None, "SnackShop_Unlock", &TutorialData::SnackShopTutorial);
        EXPECT_TRUE(AwaitCaption("Pick up the food"));
        const SnackShop& shop = FacilityManager::Instance()._buildingDic.at(FacilityKeys::SnackShop)->_snackShop;
        StandAt(shop.WorkerStackingPos());
        EXPECT_TRUE(RunUntil([] { return Player::Instance().GetObjectCount() > 0; }, 10));
        EXPECT_TRUE(AwaitCaption(kFoodToTheVisitors, 5));
        return shop;
    }

    /// Takes the food of the food lesson to the first diner who waits for it, which ends the lesson.
    void ServeTheFirstDiner() {
        const SnackShop& shop = FoodInHandInTheFoodLesson();
        ASSERT_FALSE(HasFailure());
        const Ref<SnackShopTable> table = TableWaitingForFood(shop, 60);
        ASSERT_TRUE(table);
        StandAt(table->GetNode().Position() + kForward * 0.6f);
        ASSERT_TRUE(RunUntil([] { return DataManager::tutorialData().SnackShopTutorial; }, 2));
        ASSERT_TRUE(AwaitCaption(kFirstDinerServed, 0.5f));
    }

    /// The hint boxes that are drawn now, however faint.
    static int HintBoxesDrawn() {
        constexpr float kSeen = 0.05f;
        int drawn = 0;
        const ui::Label& caption = UIIndicator::Instance()._tutoraltext;
        if (caption.GetNode().IsActive()) {
            const Ref<ui::CanvasGroup> group = caption.GetNode().Get<ui::CanvasGroup>();
            drawn += !group || group->alpha > kSeen;
        }
        for (const Ref<UIMessege>& toast : CurrentScene().FindAll<UIMessege>())
            drawn += toast->GetNode().IsActive() && toast->canvasGroup->alpha > kSeen;
        return drawn;
    }

    /// Lays a diner's leftovers where the player stands, which hands that hold food cannot pick up.
    static void LeftoversUnderfoot() {
        Node& node = ObjectPool::Instance().GetObjectFromPool("Trash");
        node.SetPosition(Player::Instance().GetNode().Position()).SetActive(true);
        Trashes& item = node.Get<Trashes>();
        item._trashType = TrashType::FoodTrash;
        item.ResetTrash({}, {}, {});
        item.Init();
    }

    /// Stops with food in hand on leftovers, and watches every frame for a while: the words that the guide's caption
    /// said, or "more than one hint" or "a toast: ..." where something else was said.
    std::set<std::string> StopOnLeftovers() {
        StandAt(start);
        Run(0.5f);
        EXPECT_EQ(Player::Instance().GetTransportableObjectType(), TrashType::Food);
        LeftoversUnderfoot();
        std::set<std::string> said;
        for (float ran = 0; ran < 3; ran += 1 / framesPerSecond) {
            Step();
            if (HintBoxesDrawn() > 1) said.insert("more than one hint");
            for (const Ref<UIMessege>& toast : CurrentScene().FindAll<UIMessege>())
                if (toast->GetNode().IsActive()) said.insert("a toast: " + toast->contextText->Text());
            const ui::Label& caption = UIIndicator::Instance()._tutoraltext;
            if (caption.GetNode().IsActive()) said.insert(caption.Text());
        }
        EXPECT_EQ(Player::Instance().GetTransportableObjectType(), TrashType::Food) << "the leftovers were taken";
        return said;
    }
};

// In the food lesson the leftovers of a meal turn the food in hand away; the lesson's own words, which say where it
// goes, are what the player reads, alone.
TEST_F(OneHintAtATime, InTheFoodLessonFoodInHandOverLeftoversIsToldOnlyWhereItGoes) {
    FoodInHandInTheFoodLesson();
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(StopOnLeftovers(), (std::set<std::string>{kFoodToTheVisitors}));
}

// The food lesson ends on the first food put on a table, and its last words say that it went well and what comes next,
// for long enough to be read, and then go.
TEST_F(OneHintAtATime, TheFoodLessonSaysThatTheDinerIsServedAndWhatIsNext) {
    ASSERT_NO_FATAL_FAILURE(ServeTheFirstDiner());
    EXPECT_FALSE(ProductionManager::Instance().isTutorial);
    const ui::Label& caption = UIIndicator::Instance()._tutoraltext;
    const auto saysIt = [&] { return caption.GetNode().IsActive() && caption.Text() == kFirstDinerServed; };
    // A pad that opened during the lesson is shown now, and the words come back after the show.
    float shown = 0;
    for (float ran = 0; ran < 20; ran += 1 / framesPerSecond) {
        Step();
        if (saysIt()) shown += 1 / framesPerSecond;
    }
    EXPECT_GT(shown, ProductionManager::kClosingCaptionSeconds - 0.5f);
    EXPECT_LT(shown, ProductionManager::kClosingCaptionSeconds + 0.5f);
    EXPECT_FALSE(saysIt());
}

// Those last words send the player to the money by the shop, and the arrows show it for as long as they stand; once the
// money is taken the words have been done, and the arrows go back to a pad on offer.
TEST_F(OneHintAtATime, TheFoodLessonsLastWordsHaveTheArrowsOnTheMoneyTheyNameUntilItIsTaken) {
    ASSERT_NO_FATAL_FAILURE(ServeTheFirstDiner());
    const BuildingMoneySpawner& pile =
        FacilityManager::Instance()._buildingDic.at(FacilityKeys::SnackShop)->_moneySpawner;
    ASSERT_GT(pile.Money, 0) << "the diner paid nothing into the pile";
    const ui::Label& caption = UIIndicator::Instance()._tutoraltext;
    const auto saysIt = [&] { return caption.GetNode().IsActive() && caption.Text() == kFirstDinerServed; };
    // Over a show of a pad that opened during the lesson the arrows may be its own; while the words are up on a free
    // stage they are on the pile.
    float said = 0;
    float onThePile = 0;
    for (float ran = 0; ran < 20 && said < 2; ran += 1 / framesPerSecond) {
        Step();
        if (!saysIt() || !ProductionManager::Instance().IsStageFree()) continue;
        said += 1 / framesPerSecond;
        onThePile += ArrowStandsOver(pile.GetNode()) ? 1 / framesPerSecond : 0;
    }
    ASSERT_GE(said, 2) << "the words were not up for long";
    EXPECT_GT(onThePile, said - 0.1f) << "the arrows were elsewhere while the words named the money";

    StandAt(pile.GetNode().Position());
    ASSERT_TRUE(RunUntil([&] { return pile.Money == 0; }, 3));
    EXPECT_TRUE(RunUntil([&] { return !saysIt(); }, 0.5f)) << "the words stayed once the money was taken";
    EXPECT_FALSE(ArrowStandsOver(pile.GetNode()));
    EXPECT_TRUE(ProductionManager::Instance().Arrow3DObj && ProductionManager::Instance().Arrow3DObj->IsActive())
        << "no arrow to a pad once the money was taken";
}

// After it, the same leftovers start the guide's lead of the food, and its words are what the player reads.
TEST_F(OneHintAtATime, AfterTheFoodLessonFoodInHandOverLeftoversIsToldOnlyWhereItGoes) {
    Begin(TrashType::Food, "SnackShop_Unlock", &TutorialData::GoodsShopTutorial);
    Settle();
    ASSERT_FALSE(ProductionManager::Instance().isTutorial);
    const std::set<std::string> said = StopOnLeftovers();
    EXPECT_FALSE(said.empty());
    EXPECT_THAT(said, testing::Each(testing::AnyOf(std::string{kFoodToTheVisitors}, std::string{kFoodToTheTable},
                                                   std::string{kNoDinerWaits})));
}

// Whatever else is said over a hint, a toast that comes while another is up or the guide's caption shows: the one on
// the screen gives way, and it grows back in once the toast has gone.
TEST_F(OneHintAtATime, AToastTakesTheCaptionsOrAnotherToastsTurn) {
    Begin(TrashType::None, "SnackShop_Unlock", &TutorialData::SnackShopTutorial);
    ASSERT_TRUE(AwaitCaption("Pick up the food"));
    // Nothing under the caption by chance, where it would give way: a pile's count, which the visitors fill.
    for (const Ref<BuildingMoneySpawner>& pile : CurrentScene().FindAll<BuildingMoneySpawner>())
        pile->GetNode().SetActive(false);
    Run(1);
    ASSERT_EQ(HintBoxesDrawn(), 1);
    UIMessege::Explain(kLitterGoesInABin);
    int most = 0;
    for (float ran = 0; ran < 0.5f; ran += 1 / framesPerSecond) {
        Step();
        most = std::max(most, HintBoxesDrawn());
    }
    UIMessege::ShowNoVideo();
    for (float ran = 0; ran < 0.5f; ran += 1 / framesPerSecond) {
        Step();
        most = std::max(most, HintBoxesDrawn());
    }
    EXPECT_EQ(most, 1);
    EXPECT_FALSE(Says(kLitterGoesInABin)) << "the first toast stayed under the second";
    const ui::Label& caption = UIIndicator::Instance()._tutoraltext;
    const auto whole = [&] {
        const Ref<ui::CanvasGroup> group = caption.GetNode().Get<ui::CanvasGroup>();
        return !UIMessege::OnScreen() && caption.GetNode().IsActive() && (!group || group->alpha > 0.95f);
    };
    EXPECT_TRUE(RunUntil(whole, 4)) << "the caption did not come back";
}

/// After the lessons, hands that fill with what the player walks over: the storage's boxes, a table's plates, the
/// counter's food.
struct PickedUp {
    const char* what;
    TrashType kind;
    const char* place;
    const char* words;
};

void PrintTo(const PickedUp& picked, std::ostream* out) { *out << picked.what; }

class HandsFilledOnTheWay : public HandsAt<PickedUp> {
protected:
    /// The guide's place and words now, with a goods shop's storage told apart.
    static Said Now() {
        Said said = WhatTheGuideSays();
        for (const auto& [key, building] : FacilityManager::Instance()._buildingDic)
            if (building->_goodsShop && ArrowStandsOver(building->_goodsShop->shadow)) said.place = "goods shop";
        return said;
    }
};

TEST_P(HandsFilledOnTheWay, AreToldAtOnceWhatTheyHoldAndWhereItGoesUntilTheyAreEmpty) {
    Begin(TrashType::None, "GoodsShop_01_Unlock", &TutorialData::SnackShopTutorial);
    Settle();
    ASSERT_FALSE(ProductionManager::Instance().isTutorial);
    Player& player = Player::Instance();
    ASSERT_EQ(player.GetObjectCount(), 0);
    const SnackShop& shop = FacilityManager::Instance()._buildingDic.at(FacilityKeys::SnackShop)->_snackShop;
    if (GetParam().kind == TrashType::Food)
        ASSERT_TRUE(RunUntil(
            [&] {
                return std::ranges::any_of(shop.tableList, [](const Ref<SnackShopTable>& table) {
                    return table->GetNode().IsActive() && table->WantsFood();
                });
            },
            90));

    if (GetParam().kind == TrashType::GoodsBox) {
        StandAt(StaffRoom::Instance().goodsStorageTrigger->GetNode().Position());
        ASSERT_TRUE(RunUntil([&] { return player.GetObjectCount() > 0; }, 10));
    } else {
        Hold(GetParam().kind, 1);
        ASSERT_EQ(player.GetObjectCount(), 1);
    }
    const Said expected{GetParam().place, GetParam().words};
    ASSERT_TRUE(RunUntil([] { return Now().place != "nothing"; }, 0.6f)) << "no arrow at once";
    EXPECT_EQ(Now(), expected);
    EXPECT_EQ(ToastsSaying(kLitterGoesInABin), 0) << "a toast said it over the guide's words";

    // Carried about elsewhere, the hands are still told; food, once no diner waits for it, goes to a bin.
    StandAt(start);
    Run(0.5f);
    ASSERT_GT(player.GetObjectCount(), 0);
    const Said later = Now();
    if (GetParam().kind == TrashType::Food && later.place == "bin")
        EXPECT_EQ(later.words, kNoDinerWaits);
    else
        EXPECT_EQ(later, expected);
}

/// How a player with food that no diner waits for goes on, and what the guide says of the food then: while they wait
/// as the words ask, the words stay with the arrows on a bin; once they plainly go on with other things, walking away
/// or paying for a pad, the arrows go back to the pads and the words go, until a diner sits down and asks for food.
struct GoingOn {
    const char* how;
    /// Whether the words and the bin's arrow stay.
    bool stays;
    /// What the words say once a diner asks.
    const char* whenADinerAsks;
};

void PrintTo(const GoingOn& going, std::ostream* out) { *out << going.how; }

class FoodNoDinerWaitsFor : public HandsAt<std::tuple<int, GoingOn>> {
protected:
    /// Of the points on the ground round the player, the one from which the walk to the nearest bin is longest.
    static Vec3 WellAwayFromTheBins() {
        const Vec3 here = Player::Instance().GetNode().Position();
        const auto toABin = [](Vec3 from) {
            float nearest = std::numeric_limits<float>::max();
            for (const Ref<TrashBox>& bin : OpenBins())
                nearest = std::min(nearest, WalkBetween(from, bin->GetNode().Position()));
            return nearest;
        };
        Vec3 best = here;
        for (int turn = 0; turn < 16; ++turn) {
            const float angle = glm::two_pi<float>() * static_cast<float>(turn) / 16;
            const std::optional<Vec3> there =
                NearestNavPoint(here + 14.0f * Vec3{std::cos(angle), 0, std::sin(angle)}, 3);
            if (there && toABin(*there) > toABin(best)) best = *there;
        }
        return best;
    }
};

TEST_P(FoodNoDinerWaitsFor, IsToldSoUntilThePlayerPlainlyGoesOnAndADinerWhoAsksAfterThatHasTheArrows) {
    const auto& [park, going] = GetParam();
    ASSERT_NO_FATAL_FAILURE(FoodInHandInAFreshFoodCourt(park));
    const SnackShop& shop = FacilityManager::Instance()._buildingDic.at(FacilityKeys::SnackShop)->_snackShop;
    Player& player = Player::Instance();
    ASSERT_TRUE(RunUntil([] { return WhatTheGuideSays() == Said{"bin", kNoDinerWaits}; }, 0.6f))
        << "the food was not told where it goes";

    const std::string how = going.how;
    if (how == "walks well away") {
        StandAt(WellAwayFromTheBins());
    } else if (how == "pays for a pad beside them") {
        const std::vector<const MoneyTrigger*> pads = PadsOnOffer();
        ASSERT_FALSE(pads.empty());
        MoneyTrigger& pad = Pad(pads.front()->_triggerKey);
        const std::optional<Vec3> beside = NearestNavPoint(player.GetNode().Position() + Vec3{1.5f, 0, 0}, 1);
        ASSERT_TRUE(beside);
        pad.GetNode().SetPosition(*beside);
        Record().AddMoney(pad._prise);
        StandAt(*beside);
        ASSERT_TRUE(RunUntil([&] { return !pad.IsLive(); }, 3)) << "the pad took no money";
        StandAt(*beside + Vec3{0, 0, 0.5f});
        Settle();
    }
    // What is said meanwhile, while the hands still hold the food, up to the moment a diner asks for it.
    bool saidIt = false;
    bool onABin = false;
    float without = 0;
    float watched = 0;
    // Whether the arrows stood on a pad at the last moment judged.
    bool onAPad = false;
    for (float ran = 0; ran < 90 && !ADinerWaits(shop); ran += 1 / framesPerSecond) {
        Step();
        // A diner who sits down in this step has the food's lead, words and arrows, at once: that is judged below.
        if (ADinerWaits(shop)) break;
        // The lead looks again a few times a second.
        if (!going.stays && ran < 1) continue;
        ASSERT_GT(player.GetObjectCount(), 0);
        const Said now = WhatTheGuideSays();
        saidIt = saidIt || now.words == kNoDinerWaits;
        onABin = onABin || now.place == "bin";
        if (now != Said{"bin", kNoDinerWaits}) without += 1 / framesPerSecond;
        onAPad = PadUnderTheArrow() != nullptr;
        watched += 1 / framesPerSecond;
        if (!going.stays && ran > 6) break;
    }
    if (going.stays) {
        EXPECT_GT(watched, 2) << "a diner sat down too soon to see whether the words stay";
        EXPECT_EQ(without, 0) << "seconds without the words and the bin's arrow while the player did as they asked";
    } else {
        EXPECT_FALSE(saidIt) << "the words stayed once the player had gone on";
        EXPECT_FALSE(onABin) << "the arrows stayed on a bin once the player had gone on";
        // The lead looks again a few times a second: one look after the first second is enough to judge it.
        EXPECT_GT(watched, 0.25f) << "a diner sat down too soon to see whether the player's going on was taken";
        EXPECT_TRUE(onAPad) << "the arrows did not go back to a pad";
    }
    ASSERT_TRUE(RunUntil([&] { return ADinerWaits(shop); }, 90)) << "no diner sat down";
    EXPECT_TRUE(RunUntil([&] { return WhatTheGuideSays() == Said{"table", going.whenADinerAsks}; }, 0.6f))
        << "a diner who asks has not the arrows and the words";
}

INSTANTIATE_TEST_SUITE_P(EveryStage, FoodNoDinerWaitsFor,
                         testing::Combine(testing::Range(0, content::kStageCount),
                                          testing::Values(GoingOn{"waits where they are", true, kFoodToTheVisitors},
                                                          GoingOn{"walks well away", false, kFoodToTheTable},
                                                          GoingOn{"pays for a pad beside them", false,
                                                                  kFoodToTheTable})),
                         [](const auto& info) {
                             std::string how = std::get<1>(info.param).how;
                             std::erase(how, ' ');
                             return NameOf(Stage{std::get<0>(info.param)}) + "_" + how;
                         });

// Food that no diner waits for is told to wait for one only while one may come: with every table dirty and nobody at
// work to clear them, the hands that hold the food must go to a bin before they can.
class FoodOverDirtyTables : public HandsAt<int> {};

TEST_P(FoodOverDirtyTables, IsToldToClearThemFirstWhileNobodyIsAtWorkToDoIt) {
    ASSERT_NO_FATAL_FAILURE(FoodInHandInAFreshFoodCourt(GetParam()));
    const SnackShop& shop = FacilityManager::Instance()._buildingDic.at(FacilityKeys::SnackShop)->_snackShop;
    ASSERT_FALSE(shop.tableList.empty());
    for (const Ref<SnackShopTable>& table : shop.tableList) table->isDirty = true;
    EXPECT_TRUE(RunUntil([] { return WhatTheGuideSays() == Said{"bin", kTablesToClear}; }, 0.6f));
    shop.tableList.front()->isDirty = false;
    EXPECT_TRUE(RunUntil([] { return WhatTheGuideSays() == Said{"bin", kNoDinerWaits}; }, 0.6f));
}

INSTANTIATE_TEST_SUITE_P(EveryStage, FoodOverDirtyTables, testing::Range(0, content::kStageCount),
                         [](const auto& info) { return NameOf(Stage{info.param}); });

/// Litter picked up in passing keeps the arrows on the pad the player walks to: a bin a few metres off to its side or
/// behind the player is a detour, one on the way takes them, and so does any bin once the hands are full. (Food, which
/// blocks the counter, goes on being led to a table or a bin: `HandsFilledOnTheWay`.)
class LitterInPassing : public HandsAt<PickedUp> {
protected:
    /// Every bin but one put away, and that one where it is wanted.
    void OnlyBinAt(Vec3 place) {
        for (const Ref<TrashBox>& bin : OpenBins())
            if (bin != kept) bin->GetNode().SetActive(false);
        kept->GetNode().SetPosition(place);
    }
    /// Emptied where the player stands, who steps off and back so that what is dropped there next is walked into.
    void EmptyHands() {
        Player& player = Player::Instance();
        std::vector<Ref<Node>> held;
        player.GetAllObject(player.GetTransportableObjectType(), held);
        for (const Ref<Node>& item : held) ObjectPool::Instance().ReturnObjectToPool(item);
        player._transportation->UpdateQueue();
        const Vec3 here = player.GetNode().Position();
        StandAt(here + Vec3{3, 0, 0});
        Run(0.3f);
        StandAt(here);
        Run(0.5f);
    }

    Ref<TrashBox> kept;
};

// Litter carried a long while has been forgotten: it is led to a bin, with the words, however far off the way that is;
// until then the arrows stay with the pad.
TEST_F(LitterInPassing, CarriedALongWhileIsLedToABinAfterAll) {
    Begin(TrashType::None, "GoodsShop_01_Unlock", &TutorialData::SnackShopTutorial);
    Settle();
    ASSERT_FALSE(ProductionManager::Instance().isTutorial);
    const MoneyTrigger* ahead = PadUnderTheArrow();
    ASSERT_NE(ahead, nullptr);
    // The one bin well behind the player, away from the pad.
    const Vec3 here = Flat(Player::Instance().GetNode().Position());
    const Vec3 toPad = Flat(ahead->GetNode().Position()) - here;
    const Vec3 away = glm::length(toPad) > 0.1f ? -glm::normalize(toPad) : Vec3{1, 0, 0};
    kept = OpenBins().front();
    std::optional<Vec3> behind;
    for (float far = 8; far > 2 && !behind; far -= 1) behind = NearestNavPoint(here + far * away, 0.5f);
    ASSERT_TRUE(behind);
    OnlyBinAt(*behind);

    Hold(TrashType::FoodTrash, 1);
    ASSERT_EQ(Player::Instance().GetObjectCount(), 1);
    Run(ProductionManager::kLitterForgottenAfter - 5);
    EXPECT_EQ(PadUnderTheArrow(), ahead) << "the arrows left the pad before the litter was carried long";
    EXPECT_EQ(BinUnderTheArrow(), nullptr);
    ASSERT_TRUE(RunUntil([] { return WhatTheGuideSays().place == "bin"; }, 10))
        << "litter carried " << ProductionManager::kLitterForgottenAfter + 5 << " s was not led to a bin";
    EXPECT_EQ(BinUnderTheArrow(), kept);
    EXPECT_EQ(WhatTheGuideSays().words, kLitterGoesInABin);
    // Emptied, the arrows go back to the pad.
    StandAt(kept->GetNode().Position());
    ASSERT_TRUE(RunUntil([] { return Player::Instance().GetObjectCount() == 0; }, 5));
    EXPECT_TRUE(RunUntil([&] { return PadUnderTheArrow() != nullptr; }, 2));
}

TEST_F(LitterInPassing, LeavesTheArrowsWithThePadUnlessABinLiesOnTheWayOrTheHandsAreFull) {
    constexpr float kAway = 10;
    constexpr float kAside = 4;
    constexpr float kBehind = 3;
    Begin(TrashType::None, "GoodsShop_01_Unlock", &TutorialData::SnackShopTutorial);
    Settle();
    ASSERT_FALSE(ProductionManager::Instance().isTutorial);
    const MoneyTrigger* near = PadUnderTheArrow();
    ASSERT_NE(near, nullptr);
    // A spot on the ground about 10 m from the pad, with a straight walk to it.
    const Vec3 pad = Flat(near->GetNode().Position());
    std::optional<Vec3> from;
    for (int heading = 0; heading < 16 && !from; ++heading) {
        const Vec3 spot = pad + kAway * Vec3{std::cos(heading * 0.3927f), 0, std::sin(heading * 0.3927f)};
        const std::optional<Vec3> ground = NearestNavPoint(spot, 0.2f);
        if (ground && WalkBetween(spot, pad) < kAway + 0.5f) from = spot;
    }
    ASSERT_TRUE(from) << "no open ground round " << near->_triggerKey;
    StandAt(*from);
    Run(1);
    const MoneyTrigger* ahead = PadUnderTheArrow();
    ASSERT_NE(ahead, nullptr);
    const Vec3 goal = Flat(ahead->GetNode().Position());
    const float straight = glm::distance(Flat(*from), goal);
    ASSERT_GT(straight, 6) << ahead->_triggerKey;
    const Vec3 along = (goal - Flat(*from)) / straight;
    const Vec3 side{-along.z, 0, along.x};
    kept = OpenBins().front();
    OnlyBinAt(goal + kAside * side);

    // One cup: the bin beside the pad would be a detour.
    Player& player = Player::Instance();
    Hold(TrashType::Cup, 1);
    ASSERT_EQ(player.GetObjectCount(), 1);
    Run(1);
    EXPECT_EQ(PadUnderTheArrow(), ahead) << "the arrows left the pad for a bin " << kAside << " m off its side";
    EXPECT_EQ(BinUnderTheArrow(), nullptr);
    EXPECT_NE(WhatTheGuideSays().words, kLitterGoesInABin);

    // Nor does a bin a few steps behind the player, nearer than the pad but away from it.
    OnlyBinAt(Flat(*from) - kBehind * along);
    Run(1);
    EXPECT_EQ(PadUnderTheArrow(), ahead) << "the arrows left the pad for a bin " << kBehind << " m behind the player";
    EXPECT_EQ(BinUnderTheArrow(), nullptr);

    // Full hands go to the bin by the pad all the same.
    OnlyBinAt(goal + kAside * side);
    for (int tries = 0; tries < 16 && player.GetObjectCount() < player._transportation->MaxCount; ++tries)
        Hold(TrashType::Cup, 1);
    ASSERT_EQ(player.GetObjectCount(), player._transportation->MaxCount);
    ASSERT_TRUE(RunUntil([] { return WhatTheGuideSays().place == "bin"; }, 1)) << "full hands were not led to a bin";
    EXPECT_EQ(BinUnderTheArrow(), kept);
    EXPECT_EQ(WhatTheGuideSays().words, kLitterGoesInABin);

    // One cup again, with the bin by the way to the pad: it takes the arrows, with the words.
    EmptyHands();
    OnlyBinAt(Flat(*from) + straight / 2 * along + 0.5f * side);
    Hold(TrashType::Cup, 1);
    ASSERT_EQ(player.GetObjectCount(), 1);
    ASSERT_TRUE(RunUntil([] { return WhatTheGuideSays().place == "bin"; }, 1))
        << "the bin on the way did not take the arrows";
    EXPECT_EQ(BinUnderTheArrow(), kept);
    EXPECT_EQ(WhatTheGuideSays().words, kLitterGoesInABin);
}

/// A park paid in the order of its table but for its last pads, several of which are on offer at a time. A newcomer
/// follows the arrows from the pad just paid to the next, dragging the way the arrow at the edge points, or at the pad
/// once it is in sight, a little aslant as a thumb drags, and looking again every half second; it sets off as soon as
/// it may, while the stars fly and the new pads are shown. Halfway there a cup is dropped at its feet: the arrows may
/// lead it to a bin, and then back. The pad that the arrows lead to changes only when it is paid, or when one that goes
/// on offer on the way is clearly nearer: never for one that was on offer all along, nor after a detour to a bin, a
/// show or a popup.
class KeptWay : public HandsAt<int> {
protected:
    /// The pads left to pay at the start of the walks, of those that the table lists with a price.
    static constexpr int kLeft = 10;
    static constexpr float kClearlyNearer = 2;
    static constexpr float kLookAgain = 0.5f;
    /// In degrees: how far aslant of the arrow a thumb drags, to one side on one walk and to the other on the next.
    static constexpr float kAslant = 25;

    /// The park of the case, past its tutorial and with no interstitials, and all but the last pads paid.
    void PlayWithAllButTheLastPaid() {
        SkipTutorial();
        Play(Stage{GetParam()});
        start = Player::Instance().GetNode().Position();
        InterstitialAd::Instance().StopInterstitialAdLoop();
        Run(1.5f);
        ASSERT_NO_FATAL_FAILURE(PayAllButTheLast());
    }

    /// Pays the pads of the table in its order until kLeft are left.
    void PayAllButTheLast() {
        std::vector<std::string> keys;
        for (const auto& [key, row] : TriggerManager::TriggerSettingDic()) {
            if (!Pad(key).IsBought() && Pad(key)._text) keys.push_back(key);
        }
        for (std::size_t i = 0; i + kLeft < keys.size(); ++i) {
            ASSERT_NO_FATAL_FAILURE(Pay(keys[i])) << keys[i];
            ASSERT_NO_FATAL_FAILURE(Settle());
        }
    }

    static std::set<const MoneyTrigger*> OnOffer() {
        const std::vector<const MoneyTrigger*> pads = PadsOnOffer();
        return {pads.begin(), pads.end()};
    }

    /// The way the newcomer drags now: the way the arrow at the edge points, or, with the pad in sight, at the arrows'
    /// target, both read off the screen as the joystick walks them, turned by `aslant` degrees.
    static Vec3 Heading(float aslant) {
        const UI2DArrow& edge = *UIIndicator::Instance()._arrow2DObj;
        const Camera& lens = *Camera::Main();
        const Ref<Node> target = ProductionManager::Instance().arrowTarget;
        const Vec3 here = Player::Instance().GetNode().Position();
        Vec2 way{0};
        if (edge.arrow->IsActive()) {
            const Vec3 up = edge.GetNode().LocalRotation() * Vec3{0, 1, 0};
            way = Vec2{up.x, up.y};
        } else if (target) {
            way = Vec2{lens.WorldToScreen(target->Position())} - Vec2{lens.WorldToScreen(here)};
        }
        if (glm::length(way) < 1e-3f) return kZero;
        // Near the target, the thumb aims true.
        if (target && glm::distance(Flat(target->Position()), Flat(here)) < 3) aslant = 0;
        return Normalized(Euler(0, aslant, 0) * LookRotation(Flat(lens.GetNode().Forward())) * Vec3{way.x, 0, way.y});
    }

    static void EmptyTheHands() {
        Player& player = Player::Instance();
        std::vector<Ref<Node>> held;
        player.GetAllObject(player.GetTransportableObjectType(), held);
        for (const Ref<Node>& item : held) ObjectPool::Instance().ReturnObjectToPool(item);
        player._transportation->UpdateQueue();
    }

    /// Gives each popup its plain answer.
    void AnswerPopups() {
        const std::string popup = OpenPopup();
        if (popup == "UI_LevelUp") Tap("Continue");
        if (popup == "UI_RVPopUp") Tap("Close");
        if (const auto chooser = FacilityUpgradeUI::Instance()) chooser->contentList.at(0)->OnclickConfirmButton();
    }
};

TEST_P(KeptWay, TheArrowsKeepToOnePadUntilItIsPaidOrAnotherGoesOnOfferClearlyNearer) {
    constexpr int kWalks = 6;
    // At most this long, in seconds, for the arrows to lead to a pad again and for the walk to it.
    constexpr float kLongest = 90;
    ASSERT_NO_FATAL_FAILURE(PlayWithAllButTheLastPaid());
    framesPerSecond = 30;
    device->screenSize = {540, 960};
    Player& player = Player::Instance();
    player.Sibling<JoystickPlayerMovement>()->SetEnabled(false);
    NavAgent& walker = *player.Sibling<NavAgent>();
    const ProductionManager& director = ProductionManager::Instance();

    std::string turns;
    std::string walks;
    int paid = 0;
    const MoneyTrigger* led = PadUnderTheArrow();
    std::set<const MoneyTrigger*> offered = OnOffer();
    float toLedAtFirst = led ? WalkTo(led->GetNode()) : 0;
    bool dropped = false;
    float free = 0;
    float sinceLooked = kLookAgain;
    Vec3 heading = kZero;
    while (paid < kWalks) {
        const bool arrived = RunUntil(
            [&] {
                AnswerPopups();
                Record().StageMoney(0);
                // The screen is the player's, and has been for a moment: a show points at what it shows.
                const bool screenFree = CanSteer() && OpenPopup().empty() && director.IsStageFree() &&
                                        director.isBuildingChoise && !director.mainCamera->MainCameraCanMove();
                free = screenFree ? free + 1 / framesPerSecond : 0;
                if ((sinceLooked += 1 / framesPerSecond) >= kLookAgain && free > kLookAgain) {
                    sinceLooked = 0;
                    const MoneyTrigger* now = PadUnderTheArrow();
                    if (now && now != led) {
                        const bool newlyOffered = !offered.contains(now);
                        const float toNow = WalkTo(now->GetNode());
                        const float toLed = led ? WalkTo(led->GetNode()) : 0;
                        if (led && led->IsLive() && !(newlyOffered && toNow + kClearlyNearer < toLed)) {
                            const Vec3 at = player.GetNode().Position();
                            turns += fmt::format(
                                "\n  at {:.1f} s, at ({:.1f}, {:.1f}), from {} ({:.1f} m) to {} "
                                "({:.1f} m){}{}",
                                GameTime(), at.x, at.z, led->_triggerKey, toLed, now->_triggerKey, toNow,
                                newlyOffered ? ", newly on offer" : "",
                                player.GetObjectCount() > 0 ? ", with litter in hand" : "");
                        }
                        if (!led || !led->IsLive()) {
                            toLedAtFirst = toNow;
                            dropped = false;
                            walks += fmt::format("\n  {:.1f} m to {}", toNow, now->_triggerKey);
                        }
                        led = now;
                        offered = OnOffer();
                    }
                    // Picked up where a bin takes it at once, it would never be carried.
                    const bool byABin = std::ranges::any_of(OpenBins(), [&](const Ref<TrashBox>& bin) {
                        return glm::distance(Flat(bin->GetNode().Position()), Flat(player.GetNode().Position())) < 3;
                    });
                    if (led && led->IsLive() && !dropped && !byABin && WalkTo(led->GetNode()) < toLedAtFirst / 2) {
                        dropped = true;
                        Hold(TrashType::Cup, 1);
                    }
                    heading = Heading(paid % 2 == 0 ? kAslant : -kAslant);
                }
                if (!screenFree || !led || !led->IsLive()) return false;
                const Vec3 at = Flat(player.GetNode().Position());
                if (glm::distance(at, Flat(led->GetNode().Position())) < 0.5f) return true;
                // At a bin it stops, for the hands to be emptied.
                const Ref<Node> target = director.arrowTarget;
                if (target && !target->Get<MoneyTrigger>() && glm::distance(at, Flat(target->Position())) < 0.6f) {
                    walker.SetDestination(at);
                    return false;
                }
                walker.SetDestination(at + heading * walker.speed * 3.0f / framesPerSecond);
                return false;
            },
            kLongest);
        if (!arrived) {
            const Vec3 at = player.GetNode().Position();
            const Ref<Node> target = director.arrowTarget;
            walks +=
                fmt::format(": not reached, at ({:.1f}, {:.1f}), the arrows on {}, {} in hand, {} on offer", at.x, at.z,
                            target ? target->name : "nothing", player.GetObjectCount(), PadsOnOffer().size());
            break;
        }
        // Walked on with an empty wallet, it is paid by stepping off and on again; the walk on begins there.
        const std::string key = led->_triggerKey;
        ASSERT_NO_FATAL_FAILURE(Pay(key));
        Record().StageMoney(0);
        EmptyTheHands();
        ++paid;
    }
    RecordProperty("walks", walks);
    EXPECT_TRUE(turns.empty()) << "The arrows turned from a pad still on offer:" << turns << "\nThe walks:" << walks;
    EXPECT_GE(paid, 3) << walks;
}

INSTANTIATE_TEST_SUITE_P(EveryStage, KeptWay, testing::Range(0, content::kStageCount),
                         [](const auto& info) { return fmt::format("Stage{}", info.param + 1); });

using HeldWay = KeptWay;

// A player who walks off for money or round a crowd, to where another pad on offer is clearly nearer, still has the
// arrows on the pad they showed until it is paid. (One who stands at the other has chosen it: the arrows turn there.)
TEST_P(HeldWay, TheArrowsHoldTheirPadWhereverThePlayerWalksMeanwhile) {
    // In metres: the least and the step of how far aside of the other pad the player walks.
    constexpr float kAside = 2;
    ASSERT_NO_FATAL_FAILURE(PlayWithAllButTheLastPaid());
    Record().StageMoney(0);
    Run(1);
    const std::vector<const MoneyTrigger*> pads = PadsOnOffer();
    // The ranking leads to pads that give stars while there are such.
    const std::vector<const MoneyTrigger*> starred = GivingStars(pads);
    const std::vector<const MoneyTrigger*>& ranked = starred.empty() ? pads : starred;
    const MoneyTrigger* kept = PadUnderTheArrow();
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(std::ranges::find(ranked, kept), ranked.end());
    int tried = 0;
    for (const MoneyTrigger* other : ranked) {
        if (other == kept) continue;
        const Vec3 at = other->GetNode().Position();
        // Beside the other pad, which is then the nearest by far, but not at it.
        std::optional<Vec3> aside;
        for (int turn = 0; turn < 48 && !aside; ++turn) {
            const float angle = glm::two_pi<float>() * static_cast<float>(turn) / 16;
            const float away = kAside * static_cast<float>(1 + turn / 16);
            const std::optional<Vec3> there = NearestNavPoint(at + away * Vec3{std::cos(angle), 0, std::sin(angle)}, 1);
            if (!there || WalkBetween(*there, at) < kAside - 0.2f || NearestTo(*there, ranked) != other ||
                WalkBetween(*there, at) + kClearlyNearer + 0.2f > WalkBetween(*there, kept->GetNode().Position()))
                continue;
            aside = there;
        }
        if (!aside) continue;
        ++tried;
        StandAt(*aside);
        Run(1.5f);
        const MoneyTrigger* held = PadUnderTheArrow();
        EXPECT_EQ(held ? held->_triggerKey : "nothing", kept->_triggerKey)
            << "beside " << other->_triggerKey << ", " << WalkBetween(*aside, at) << " m from it";
    }
    EXPECT_GT(tried, 0) << "no pad on offer was found to walk by, of " << ranked.size()
                        << " that the arrows may lead to";
}

INSTANTIATE_TEST_SUITE_P(EveryStage, HeldWay, testing::Range(0, content::kStageCount),
                         [](const auto& info) { return fmt::format("Stage{}", info.param + 1); });

INSTANTIATE_TEST_SUITE_P(
    Walking, HandsFilledOnTheWay,
    testing::Values(PickedUp{"storage", TrashType::GoodsBox, "goods shop", "Put the goods on display"},
                    PickedUp{"food", TrashType::Food, "table", "Please bring food to the visitors"}));

INSTANTIATE_TEST_SUITE_P(BothShops, ShopLesson,
                         testing::Values(Lesson{"GoodsShop_01_Unlock", &TutorialData::GoodsShopTutorial},
                                         Lesson{"SnackShop_Unlock", &TutorialData::SnackShopTutorial}));

/// What is drawn within `within` of a place, seen from above, but the arrows, whoever walks about and the paving that
/// lies under all: the name of the nearest, or empty where there is none.
std::string DrawnNear(Vec3 place, float within) {
    std::vector<const Node*> walkers{&Player::Instance().GetNode()};
    CharacterModel::ForEachShown([&](CharacterModel& body) { walkers.push_back(&body.GetNode()); });
    const Ref<Node> arrow = ProductionManager::Instance().Arrow3DObj;
    const auto leftOut = [&](const Node& node) {
        return (arrow && node.IsUnder(*arrow)) ||
               std::ranges::any_of(walkers, [&](const Node* walker) { return node.IsUnder(*walker); });
    };
    std::string nearest;
    float best = within;
    const auto consider = [&](const Node& node, const Bounds& bounds) {
        // A forecourt or a patio is as empty a place as the path it lies on.
        constexpr float kFlat = 0.1f;
        constexpr float kWide = 2.5f;
        const Vec3 size = bounds.Size();
        if (size.y < kFlat && size.x > kWide && size.z > kWide) return;
        const Vec3 flat = Flat(place);
        const float gap = glm::distance(flat, glm::clamp(flat, Flat(bounds.min), Flat(bounds.max)));
        if (gap > best || leftOut(node)) return;
        best = gap;
        nearest = node.name + (node.Parent() ? " of " + node.Parent()->name : "");
    };
    for (const Ref<MeshRenderer>& renderer : CurrentScene().FindAll<MeshRenderer>()) {
        const Node& node = renderer->GetNode();
        if (renderer->mesh && renderer->IsLive() && renderer->material.color.a > 0.1f && node.WorldScale().x > 0)
            consider(node, renderer->WorldBounds());
    }
    // The discs, signs and prices drawn in the world.
    for (const ui::Canvas* canvas : ui::Canvas::BackToFront()) {
        if (canvas->IsOverlay()) continue;
        for (const Ref<ui::Graphic>& graphic : canvas->GetNode().GetAllInChildren<ui::Graphic>()) {
            Node& node = graphic->GetNode();
            if (!graphic->IsLive() || graphic->color.a <= 0.1f || node.WorldScale().x <= 0) continue;
            const Vec2 half = ui::RectOf(node).Size() / 2.0f;
            Bounds bounds{node.ToWorld({-half.x, -half.y, 0}), node.ToWorld({-half.x, -half.y, 0})};
            for (const Vec2 corner : {Vec2{half.x, -half.y}, Vec2{-half.x, half.y}, half})
                bounds.Enclose(node.ToWorld({corner.x, corner.y, 0}));
            consider(node, bounds);
        }
    }
    return nearest;
}

/// Whether what the arrows point at is drawn: the place itself where it has a look of its own, such as a pad, and else
/// what stands on a bare point, such as the counter's food or a ride's seat.
bool Drawn(const Node& place) {
    // Right under the arrow's tip: a neighbour a step away, such as a pile's empty tray, is not what it points at.
    constexpr float kWithin = 0.4f;
    const auto shows = [](const Node& node, float alpha) { return alpha > 0.1f && node.WorldScale().x > 0; };
    const std::vector<Ref<MeshRenderer>> meshes = place.GetAllInChildren<MeshRenderer>(Include::Inactive);
    const std::vector<Ref<ui::Graphic>> pictures = place.GetAllInChildren<ui::Graphic>(Include::Inactive);
    if (meshes.empty() && pictures.empty()) return !DrawnNear(place.Position(), kWithin).empty();
    return place.IsActive() && (std::ranges::any_of(meshes,
                                                    [&](const Ref<MeshRenderer>& mesh) {
                                                        return mesh->IsLive() &&
                                                               shows(mesh->GetNode(), mesh->material.color.a);
                                                    }) ||
                                std::ranges::any_of(pictures, [&](const Ref<ui::Graphic>& picture) {
                                    return picture->IsLive() && shows(picture->GetNode(), picture->color.a);
                                }));
}

/// Watches the guide's arrows frame by frame: whenever one is drawn, over its place or at the edge of the screen, what
/// it points at must be drawn there, or the player is sent to look for nothing.
class ArrowsAtNothing {
public:
    void Watch() {
        const ProductionManager& director = ProductionManager::Instance();
        const UI2DArrow& edge = *UIIndicator::Instance()._arrow2DObj;
        const Ref<Node> target = director.arrowTarget;
        const bool shown = ArrowDrawn() || (edge.ArrowBool && edge.arrow->IsActive());
        watched += shown;
        if (!shown || !target || Drawn(*target)) return;
        ++nothing;
        if (examples.size() < 400) {
            const ui::Label& caption = UIIndicator::Instance()._tutoraltext;
            examples += fmt::format(" ({:.2f} s, step {}, at {} of {}{})", GameTime(), IntOf(director.tutorialOrder),
                                    target->name, target->Parent() ? target->Parent()->name : "",
                                    caption.GetNode().IsActive() ? ", saying \"" + caption.Text() + "\"" : "");
        }
    }

    int watched = 0;
    int nothing = 0;
    std::string examples;
};

// The arrows of the tutorial and after it point at a pad, a counter or a ride there to see: not at the place where a
// repair pad was, once the repair is done and until the next step's show turns them.
TEST_F(Tutorial, ItsArrowsPointOnlyAtWhatIsDrawnThere) {
    Play();
    ArrowsAtNothing arrows;
    ASSERT_TRUE(BotPlaysUntil(
        [&] {
            arrows.Watch();
            return Pad("TicketOffice_Staff").IsBought();
        },
        400));
    EXPECT_GT(arrows.watched, 1000);
    EXPECT_EQ(arrows.nothing, 0) << "frames with the arrows at nothing drawn, e.g." << arrows.examples;
}

class ShopLessonsInEveryPark : public Tutorial, public testing::WithParamInterface<int> {};

// Each shop's lesson, held wherever a park has the shop: every place that its arrows point at, a storage, a shelf, the
// counter's food, a table or a bin, is drawn there while they do.
TEST_P(ShopLessonsInEveryPark, PointOnlyAtWhatIsDrawnThere) {
    SkipTutorial();
    Play(Stage{GetParam()});
    start = Player::Instance().GetNode().Position();
    Run(1.5f);
    std::vector<Lesson> lessons{{"GoodsShop_01_Unlock", &TutorialData::GoodsShopTutorial},
                                {"SnackShop_Unlock", &TutorialData::SnackShopTutorial}};
    // In the order in which the park opens them.
    const TriggerManager::TriggerTable& table = TriggerManager::TriggerSettingDic();
    const auto position = [&](const Lesson& lesson) { return std::distance(table.begin(), table.find(lesson.pad)); };
    std::erase_if(lessons, [&](const Lesson& lesson) { return !table.contains(lesson.pad); });
    std::ranges::sort(lessons, {}, position);
    ASSERT_FALSE(lessons.empty());
    for (const Lesson& lesson : lessons) {
        ASSERT_NO_FATAL_FAILURE(BuyAllBefore(lesson.pad));
        DataManager::tutorialData().*lesson.done = false;
        ASSERT_NO_FATAL_FAILURE(Pay(lesson.pad));
        ArrowsAtNothing arrows;
        ASSERT_TRUE(BotPlaysUntil([&] {
            arrows.Watch();
            return DataManager::tutorialData().*lesson.done && !ProductionManager::Instance().isTutorial;
        })) << lesson.pad;
        EXPECT_GT(arrows.watched, 30) << lesson.pad;
        EXPECT_EQ(arrows.nothing, 0) << lesson.pad << ": frames with the arrows at nothing drawn, e.g."
                                     << arrows.examples;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStage, ShopLessonsInEveryPark, testing::Range(0, content::kStageCount),
                         [](const auto& info) { return NameOf(Stage{info.param}); });

} // namespace
