#include <array>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>

#include "content/facilities/FacilityRig.h"
#include "content/kit/Outlines.h"
#include "content/kit/Theme.h"
#include "content/ui/Hud.h"
#include "content/ui/Screens.h"
#include "engine/core/Clock.h"
#include "engine/core/EnumNames.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/characters/camera/MainCamera.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/characters/workers/WorkerStaff.h"
#include "game/core/pool/ObjectPool.h"
#include "game/facilities/WorkerManager.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/BuildingMoneySpawner.h"
#include "game/facilities/hub/Facility.h"
#include "game/facilities/hub/FacilityKinds.h"
#include "game/facilities/hub/ServeTrigger.h"
#include "game/facilities/shops/GoodsShop.h"
#include "game/facilities/shops/GoodsStorageTrigger.h"
#include "game/facilities/shops/SnackShop.h"
#include "game/facilities/shops/StorageRetrun.h"
#include "game/facilities/upkeep/TrashBox.h"
#include "game/progression/ads/InterstitialAd.h"
#include "game/progression/areas/LockTrigger.h"
#include "game/progression/boost/AdBuff.h"
#include "game/progression/boost/MainPlaceRVHandler.h"
#include "game/progression/boost/MainPlaceRv.h"
#include "game/progression/boost/MainPlaceTriggerController.h"
#include "game/progression/boost/UIBuff.h"
#include "game/progression/pads/MoneyTrigger.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/progression/rewards/RVCreatePoint.h"
#include "game/progression/rewards/RVItem.h"
#include "game/progression/stars/Status.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "game/progression/upgrades/FacilityUpgradeUI.h"
#include "game/progression/upgrades/UpgradeUI.h"
#include "game/ui/hud/MoneyUI.h"
#include "game/ui/hud/OfficePopUp.h"
#include "game/ui/hud/ShowBands.h"
#include "game/ui/hud/UI2DArrow.h"
#include "game/ui/hud/UIManager.h"
#include "game/ui/hud/UIMessege.h"
#include "game/ui/hud/UIPopUpMoney.h"
#include "game/ui/map/UIMap.h"
#include "game/ui/settings/SnsPopUp.h"
#include "game/ui/settings/UISetting.h"
#include "game/ui/shop/UIShop.h"
#include "game/ui/widgets/UITubeShopCount.h"
#include "platform/standins/AdCard.h"
#include "services/app/review/InappReview.h"
#include "tests/game/ui/HudTest.h"

using namespace engine;
using namespace VELMODEV;

namespace {

using HudService = HudTest;

/// How opaque a part is drawn: its group's alpha, whole where it has none.
float AlphaOf(const Node& part) {
    const Ref<ui::CanvasGroup> group = part.Get<ui::CanvasGroup>();
    return group ? group->alpha : 1.0f;
}

/// How opaque a part is drawn, with all the groups over it.
float Opacity(Node& part) {
    float alpha = 1;
    for (Ref<Node> node{part}; node; node = node->Parent()) alpha *= AlphaOf(*node);
    return alpha;
}

/// Where a part of a widget lies on the screen as its layout put it, before the widget stepped out of the way.
Rect LaidOut(Node& part) {
    Rect at = ui::RectOf(part).ScreenRect();
    if (const Ref<ui::GivesWay> marked = part.GetInParents<ui::GivesWay>())
        at.min -= marked->steppedBy * ui::OverlayScale();
    return at;
}

/// The middle of what is on the screen of a widget where it stands now.
Vec2 InSight(Node& widget) {
    const Rect drawn = ui::DrawnBox(widget);
    const Vec2 screen = Camera::Main()->PixelSize();
    return (glm::max(drawn.min, Vec2{0}) + glm::min(drawn.Max(), screen)) / 2.0f;
}

/// How faint a widget that gives way is drawn: the least opaque of the parts that go faint.
float Faded(Node& widget) {
    const Ref<ui::GivesWay> marked = widget.Get<ui::GivesWay>();
    if (!marked) return AlphaOf(widget);
    float least = 1;
    for (const Ref<Node>& part : marked->Fading()) least = std::min(least, Opacity(*part));
    return least;
}

TEST_F(HudService, AnUntouchedStageStartsWithTheRewardOfTheStageBefore) {
    Play(Stage::Stage2);

    const StageSettingData& first = GameInfo::StageSettingInfo().at(Stage::Stage1);
    EXPECT_EQ(Record().StageMoney(), first.LevelInfo.at(first.MaxLevel).RewardMoney);

    Record().StageMoney(12'345.9f);
    EXPECT_EQ(MoneyUI::Instance().moneyText->Text(), "12.3k");
}

TEST_F(HudService, AnEmptyWalletStaysEmptyOnceSomethingIsBuilt) {
    DataManager::stageDataDic().at(Stage::Stage2).buildingDatas[FacilityKeys::TicketOffice].Level = 0;
    Play(Stage::Stage2);
    EXPECT_EQ(Record().StageMoney(), 0);
}

TEST_F(HudService, ANewRideBoostEndsTheOldOneAndThenRunsItsFullTime) {
    Play();
    GameInfo::RvItemSetting().at("KickScooter").Duration = 2;
    RvItemSettingData& broom = GameInfo::RvItemSetting().at("Broom");
    broom.Duration = 4;

    Hud().CreateBuff("KickScooter", MainPlaceRvList::None);
    Run(1);
    Hud().CreateBuff("Broom", MainPlaceRvList::None);
    Run(3);
    EXPECT_EQ(Showing<UIBuff>().size(), 1U);
    EXPECT_EQ(Player::Instance().itemSpeed, broom.Speedmultiplier);

    Run(1.2f);
    EXPECT_TRUE(Showing<UIBuff>().empty());
    EXPECT_EQ(Player::Instance().itemSpeed, 1);
}

/// What the latest toast says.
class PlazaRest : public HudService {
protected:
    std::string LastToast() {
        const std::vector<Ref<UIMessege>> toasts = Showing<UIMessege>();
        return toasts.empty() ? std::string("nothing") : toasts.back()->contextText->Text();
    }
};

TEST_F(PlazaRest, ThePadSaysWhenTheBoostIsBack) {
    PlayFinishedPark();
    RvItemSettingData& row = GameInfo::RvItemSetting().at(AdBuff::kRowName);
    row.Duration = 1;
    row.PostUseRespawnTime = 6;
    Hud().CreateBuff(AdBuff::kRowName, MainPlaceRvList::Dollars);
    ASSERT_TRUE(RunUntil([] { return AdBuff::Instance().RvList == MainPlaceRvList::CoolDown; }));
    Run(1);
    ASSERT_EQ(LastToast(), "nothing");
    Node& pad = MainPlaceRv::Instance().trigger->GetNode();
    ASSERT_TRUE(pad.IsActive());
    Player::Instance().Sibling<NavAgent>()->Warp(pad.Position());
    Run(0.1f);
    EXPECT_THAT(LastToast(), testing::MatchesRegex("x2 INCOME again in 00:0[45]"));
}

TEST_F(PlazaRest, TheBoostGivesWayToOneCooldownTimerWhichSaysWhatItCountsDownWhenTapped) {
    Play();
    RvItemSettingData& row = GameInfo::RvItemSetting().at("MainPlace");
    row.Duration = 2;
    row.PostUseRespawnTime = 6;

    Hud().CreateBuff("MainPlace", MainPlaceRvList::Dollars);
    EXPECT_EQ(AdBuff::Instance().RvList, MainPlaceRvList::Dollars);
    Run(3);
    EXPECT_EQ(AdBuff::Instance().RvList, MainPlaceRvList::CoolDown);
    EXPECT_EQ(Showing<UIBuff>().size(), 1U);
    // Tapped, the grey timer says what it counts down.
    Showing<UIBuff>().front()->ShowSubject();
    EXPECT_THAT(LastToast(), testing::MatchesRegex("x2 INCOME again in 00:0[45]"));
    Run(5.5f);
    EXPECT_FALSE(AdBuff::Instance().IsBuffActive);
    EXPECT_TRUE(Showing<UIBuff>().empty());
}

// The plaza's panel takes a tap on its video button as it grows in, wherever the player sees it or where it is on its
// way to, from the moment it can have been seen coming up.
TEST_F(PlazaRest, ThePanelsVideoButtonAnswersATapAsThePanelGrowsIn) {
    PlayFinishedPark();
    InterstitialAd::Instance().StopInterstitialAdLoop();
    const auto adIsUp = [] { return !Showing<platform::AdCard>().empty(); };
    Node& pad = MainPlaceRv::Instance().trigger->GetNode();
    const MainPlaceRVHandler& panel = *MainPlaceRv::Instance().handler;
    RvItemSettingData& row = GameInfo::RvItemSetting().at(AdBuff::kRowName);
    row.Duration = 1;
    row.PostUseRespawnTime = 1;
    struct Case {
        const char* when;
        float after;
        bool whereItWillBe;
    };
    for (const auto& [when, after, whereItWillBe] :
         {Case{"where it is", 0.25f, false}, Case{"where it will be", 0.25f, true},
          Case{"just come up, where it will be", 0.16f, true}}) {
        SCOPED_TRACE(when);
        Player::Instance().Sibling<NavAgent>()->Warp(pad.Position() + Vec3{6, 0, 6});
        Run(1.5f);
        ASSERT_FALSE(panel.canvas->IsLive());
        Player::Instance().Sibling<NavAgent>()->Warp(pad.Position());
        ASSERT_TRUE(RunUntil([&] { return panel.canvas->IsLive(); }, 3));
        Run(after);
        Node& card = panel.canvas->GetNode();
        Node& video = *card.FindDescendant("ADBTN");
        const Vec3 now = card.LocalScale();
        ASSERT_NE(now, MainPlaceRv::Instance().trigger->maxScale) << "grown already";
        if (whereItWillBe) card.SetLocalScale(MainPlaceRv::Instance().trigger->maxScale);
        const Vec2 at = ui::RectOf(video).ScreenRect().Center();
        card.SetLocalScale(now);
        PerRun<ui::PointerInput>().PushTap(at);
        EXPECT_TRUE(RunUntil(adIsUp, 0.5f)) << "no video came";
        ASSERT_TRUE(RunUntil([&] { return !adIsUp(); }, 6));
        Run(1);
        EXPECT_TRUE(AdBuff::Instance().IsBuffActive);
        ASSERT_TRUE(RunUntil([] { return !AdBuff::Instance().IsBuffActive; }, 5));
    }
}

TEST_F(HudService, ACoinFlightHasTwoToTwelveCoinsAndCreditsNothing) {
    Play();
    const float money = Record().StageMoney();
    for (const auto& [amount, coins] : {std::pair{0, 2}, {7, 7}, {5000, 12}}) {
        const Task flight = Hud().MoneyMoveToUI(amount, Hud().buffUITrf);
        std::set<Ref<Node>> seen;
        ASSERT_TRUE(RunUntil([&] {
            for (const auto& coin : Hud().moneyUITrf->Children()) seen.insert(coin);
            return !flight.IsRunning() && Hud().moneyUITrf->ChildCount() == 0;
        }));
        EXPECT_EQ(std::ssize(seen), coins);
    }
    EXPECT_EQ(Record().StageMoney(), money);
}

TEST_F(HudService, ToastsAndFloatingMoneyPutThemselvesAway) {
    Play();
    UIMessege::ShowNoVideo();
    UIManager::Instance().SetPopUpUI(GoodsType::Gold, Player::Instance().GetNode().Position(), 1500);
    EXPECT_EQ(The<UIPopUpMoney>()._moneyTxt->Text(), "1500");
    EXPECT_EQ(Showing<UIMessege>().size(), 1U);

    Run(1.5f);
    EXPECT_TRUE(Showing<UIMessege>().empty());
    EXPECT_TRUE(Showing<UIPopUpMoney>().empty());
}

TEST_F(HudService, TheGuideArrowPointsAtItsLatestTargetUntilItIsStopped) {
    PlayFinishedPark();
    MainCamera& camera = The<MainCamera>();
    UI2DArrow& guide = *Hud()._arrow2DObj;
    const auto aside = [&](float units) -> Node& {
        return Node::Create("Target").SetPosition(Player::Instance().GetNode().Position() +
                                                  camera.GetNode().Right() * units);
    };

    guide.Start2DArrow_co(aside(-40), camera);
    guide.Start2DArrow_co(aside(40), camera);
    Step(3);
    EXPECT_TRUE(guide.arrow->IsActive());
    EXPECT_GT(guide.GetNode().Up().x, 0.99f);

    guide.Start2DArrow_co(aside(1), camera);
    Step(3);
    EXPECT_FALSE(guide.arrow->IsActive()) << "The target is on screen.";

    camera.SetCamOnOff(true);
    guide.Start2DArrow_co(aside(40), camera);
    Step(3);
    guide.Stop2DArrow();
    camera.SetCamOnOff(false);
    Step(3);
    EXPECT_FALSE(guide.arrow->IsActive()) << "It was stopped while it waited for the camera.";
}

/// Moves a thing over the ground, at its height, so that a part of it lies under a point of the screen: a face by its
/// middle, anything else by where it stands.
void PutUnder(Node& thing, const Node& part, Vec2 point) {
    const Camera& camera = *Camera::Main();
    const Ref<ui::RectTransform> rect = part.Get<ui::RectTransform>();
    const Vec2 seen = rect ? rect->ScreenRect().Center() : Vec2{camera.WorldToScreen(part.Position())};
    const float height = part.Position().y;
    const auto ground = [&](Vec2 at) {
        const Ray ray = camera.ScreenToRay(at);
        return ray.origin + ray.direction * ((height - ray.origin.y) / ray.direction.y);
    };
    thing.SetPosition(thing.Position() + ground(point) - ground(seen));
}

/// The box on the screen that the player's body is drawn in.
Rect PlayerOnScreen() {
    const Camera& camera = *Camera::Main();
    const Vec3 feet = Player::Instance().GetNode().Position();
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high = -low;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 at = feet + Vec3{corner & 1 ? 0.35f : -0.35f, corner & 2 ? 1.8f : 0, corner & 4 ? 0.35f : -0.35f};
        low = glm::min(low, Vec2{camera.WorldToScreen(at)});
        high = glm::max(high, Vec2{camera.WorldToScreen(at)});
    }
    return {low, high - low};
}

/// The outline on the screen round the corners of the box the player's body is drawn in.
content::Outline PlayerOutline() {
    const Camera& camera = *Camera::Main();
    const Vec3 feet = Player::Instance().GetNode().Position();
    std::vector<Vec2> corners;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 at = feet + Vec3{corner & 1 ? 0.35f : -0.35f, corner & 2 ? 1.8f : 0, corner & 4 ? 0.35f : -0.35f};
        corners.emplace_back(camera.WorldToScreen(at));
    }
    return content::ConvexHull(std::move(corners));
}

/// The point on the ground, at the player's height, under a point of the screen.
Vec3 GroundUnder(Vec2 point) {
    const Ray ray = Camera::Main()->ScreenToRay(point);
    const float ground = Player::Instance().GetNode().Position().y;
    return ray.origin + ray.direction * ((ground - ray.origin.y) / ray.direction.y);
}

/// Whether a box covers more of another than a corner that touches: that share of the smaller one.
bool Covers(const Rect& a, const Rect& b, float share) {
    const Vec2 shared = glm::min(a.Max(), b.Max()) - glm::max(a.min, b.min);
    return shared.x > 0 && shared.y > 0 &&
           shared.x * shared.y >= share * std::min(a.size.x * a.size.y, b.size.x * b.size.y);
}

/// The pad farthest from the player, to point the guide at off the screen.
Ref<MoneyTrigger> FarthestPad() {
    const Vec3 player = Player::Instance().GetNode().Position();
    return std::ranges::max(
        CurrentScene().FindAll<MoneyTrigger>(Include::Inactive), {},
        [&](const Ref<MoneyTrigger>& each) { return glm::distance(Flat(each->GetNode().Position()), Flat(player)); });
}

TEST_F(HudService, TheGuideArrowAndThePictureOfItsPadLieTowardsTheTargetNearTheEdgeOfTheScreen) {
    PlayFinishedPark();
    MainCamera& camera = The<MainCamera>();
    UI2DArrow& guide = *Hud()._arrow2DObj;
    // The pad farthest from the player, taken round the player.
    const Vec3 player = Player::Instance().GetNode().Position();
    const Ref<MoneyTrigger> pad = FarthestPad();
    Node& plain = Node::Create("Target");
    // What the piles hold, which visitors fill, lies on the ground here and there, and the staff at the counters and
    // the visitors who wait for the player stand there: the arrow keeps clear of them too.
    for (const Ref<BuildingMoneySpawner>& pile : Showing<BuildingMoneySpawner>()) pile->GetNode().SetActive(false);
    for (const Ref<WorkerStaff>& staff : WorkerManager::Instance().allStaff) staff->GetNode().SetActive(false);

    for (const Vec2 size : {Vec2{540, 960}, Vec2{540, 1260}, Vec2{720, 960}, Vec2{960, 540}}) {
        device->screenSize = size;
        Run(0.2f);
        for (const Ref<VisitorUnit>& visitor : Showing<VisitorUnit>()) visitor->GetNode().SetActive(false);
        const auto within = [&](const Rect& rect) {
            return rect.min.x >= 0 && rect.min.y >= 0 && rect.Max().x <= size.x && rect.Max().y <= size.y;
        };
        // Round the player in even steps, and then out through each corner of the screen, where the counters and
        // the star gauge stand at the top, each way both to a pad and to no pad.
        const Vec2 from{Camera::Main()->WorldToScreen(player)};
        struct Way {
            float degrees;
            bool toPad;
            bool throughACorner;
        };
        std::vector<Way> ways;
        for (int step = 0; step < 16; ++step) ways.push_back({22.5f * static_cast<float>(step), step % 2 == 0, false});
        for (const Vec2 corner : {Vec2{0, 0}, Vec2{size.x, 0}, size, Vec2{0, size.y}}) {
            const Vec2 toCorner = corner - from;
            for (const bool toPad : {true, false})
                ways.push_back({glm::degrees(std::atan2(toCorner.y, toCorner.x)), toPad, true});
        }
        for (const auto& [degrees, toPad, throughACorner] : ways) {
            const float angle = glm::radians(degrees);
            const Vec2 way{std::cos(angle), std::sin(angle)};
            Node& target = toPad ? pad->GetNode() : plain;
            target.SetPosition(GroundUnder(from + 3 * size.y * way));
            guide.Start2DArrow_co(target, camera);
            Run(0.5f);
            SCOPED_TRACE(
                fmt::format("{}x{}, {:.1f} degrees, {}", size.x, size.y, degrees, toPad ? "to a pad" : "to no pad"));
            // Out through a corner that a counter or the star gauge fills, the arrow and the picture on its line
            // must leave the line, a little further off it and in from the corner than elsewhere.
            const float onTheLine = throughACorner ? 0.98f : 0.99f;
            const float deepest = (throughACorner ? 0.5f : 0.4f) * std::min(size.x, size.y);
            ASSERT_TRUE(guide.arrowImage->GetNode().IsActive());
            ASSERT_EQ(guide.picture->IsActive(), toPad);
            const Rect arrow = ui::RectOf(guide.arrowImage->GetNode()).ScreenRect();
            const Rect picture = ui::RectOf(*guide.picture).ScreenRect();
            // The arrow points on past the edge, the picture just inside it: "that, over there".
            const Rect& outer = arrow;
            // How far from the player the line towards the target leaves the screen.
            float edge = std::numeric_limits<float>::max();
            for (int axis = 0; axis < 2; ++axis) {
                if (std::abs(way[axis]) > 1e-4f)
                    edge = std::min(edge, ((way[axis] > 0 ? size[axis] : 0) - from[axis]) / way[axis]);
            }
            const float out = glm::distance(outer.Center(), from);
            const std::string where =
                fmt::format("arrow at {:.0f},{:.0f}, picture at {:.0f},{:.0f}, {:.0f} of {:.0f}", arrow.Center().x,
                            arrow.Center().y, picture.Center().x, picture.Center().y, out, edge);
            EXPECT_TRUE(within(arrow) && (!toPad || within(picture))) << where;
            EXPECT_GT(glm::dot(Normalized(arrow.Center() - from), way), onTheLine) << where;
            EXPECT_GT(glm::dot(Normalized(outer.Center() - from), way), onTheLine) << where;
            EXPECT_GE(out, 0.5f * edge) << "Near the edge: " << where;
            // Mid-screen it reads as pointing at what lies there, not the way off the screen.
            EXPECT_LE(edge - out, deepest) << "Near the edge: " << where;
            // At the edge, or drawn in only as far as it takes to keep clear of the HUD: of all that is drawn of it,
            // the icon at a counter's end too.
            constexpr float kNear = 20;
            const bool atEdge = outer.min.x < kNear || outer.min.y < kNear || outer.Max().x > size.x - kNear ||
                                outer.Max().y > size.y - kNear;
            std::string covered;
            const auto clearOf = [&](bool countersOnly) {
                return std::ranges::none_of(ui::GivesWay::All(), [&](ui::GivesWay* marked) {
                    if (countersOnly && marked->fading.empty()) return false;
                    const Rect over = ui::DrawnBox(marked->GetNode());
                    const bool covers = Covers(over, arrow, 0.05f) || (toPad && Covers(over, picture, 0.05f));
                    if (covers) covered = marked->GetNode().name;
                    return covers;
                });
            };
            const bool clear = clearOf(false);
            const bool clearOfCounters = clearOf(true);
            EXPECT_TRUE(atEdge || clear || clearOfCounters) << where;
            EXPECT_TRUE(clearOfCounters) << "Over " << covered << ", whose figures are read all the time: " << where;
            EXPECT_FALSE(arrow.Overlaps(PlayerOnScreen()) || (toPad && picture.Overlaps(PlayerOnScreen())))
                << "Over the player: " << where;
            if (toPad) {
                EXPECT_GT(out, glm::distance(picture.Center(), from)) << "The arrow lies beyond the picture: " << where;
                EXPECT_FALSE(arrow.Overlaps(picture)) << where;
            }
            // Where it lies over a button or a counter of the HUD, that gives way to it.
            for (const ui::GivesWay* marked : ui::GivesWay::All()) {
                const Rect over = ui::RectOf(marked->GetNode()).ScreenRect();
                if (Covers(over, arrow, 0.2f) || (toPad && Covers(over, picture, 0.2f)))
                    EXPECT_LT(Faded(marked->GetNode()), 1) << marked->GetNode().name;
            }
        }
    }
    guide.Start2DArrow_co(pad->GetNode(), camera);
    Run(0.5f);
    EXPECT_EQ(guide.changeImage->sprite, pad->_TriggerImage->sprite);
    guide.ArrowOff(true);
    EXPECT_FALSE(guide.picture->Get<ui::Image>()->IsEnabled()) << "It hides with the arrow during a camera show.";
    guide.ArrowOff(false);
    guide.Stop2DArrow();
    EXPECT_FALSE(guide.picture->IsActive());
}

// A bin whose foot lies just inside the edge of the screen, under a button that stands there, is drawn for the most
// part beyond the edge or under the button: the guide shows the way to it at the edge, as it does to one out of sight.
TEST_F(HudService, TheEdgeArrowShowsTheWayToABinThatStandsJustInsideTheEdgeUnderAButton) {
    PlayFinishedPark();
    MainCamera& camera = The<MainCamera>();
    UI2DArrow& guide = *Hud()._arrow2DObj;
    const std::vector<Ref<TrashBox>> bins = Showing<TrashBox>();
    ASSERT_FALSE(bins.empty());
    Node& bin = bins.front()->GetNode();
    const Vec3 home = bin.Position();
    for (const Vec2 size : {Vec2{540, 960}, Vec2{960, 540}}) {
        device->screenSize = size;
        Run(0.2f);
        for (const ui::GivesWay* button : ui::GivesWay::All()) {
            const Rect box = ui::RectOf(button->GetNode()).ScreenRect();
            const bool left = box.Max().x < size.x / 4;
            if (!left && box.min.x < size.x * 3 / 4) continue;
            for (const float inside : {4.0f, 16.0f}) {
                const Vec2 foot{left ? inside : size.x - inside, box.Center().y};
                bin.SetPosition(GroundUnder(foot));
                guide.Start2DArrow_co(bin, camera);
                Run(0.5f);
                SCOPED_TRACE(fmt::format("{}x{}, {:.0f} inside the edge under {}", size.x, size.y, inside,
                                         button->GetNode().name));
                EXPECT_TRUE(guide.arrowImage->GetNode().IsActive()) << "No arrow shows the way to the bin.";
                guide.Stop2DArrow();
            }
        }
    }
    bin.SetPosition(home);
}

// As the player walks the way on turns and the first clear spot at the edge changes with what lies there; the arrow
// and the picture of its pad glide from spot to spot rather than jump, and show that pad's own picture all the while.
TEST_F(HudService, TheEdgeArrowAndItsPictureGlideAsThePlayerWalksAndKeepTheTargetsOwnPicture) {
    PlayFinishedPark();
    MainCamera& camera = The<MainCamera>();
    UI2DArrow& guide = *Hud()._arrow2DObj;
    NavAgent& agent = *Player::Instance().Sibling<NavAgent>();
    const Vec3 start = Player::Instance().GetNode().Position();
    std::vector<Ref<MoneyTrigger>> pads;
    for (const Ref<MoneyTrigger>& pad : CurrentScene().FindAll<MoneyTrigger>(Include::Inactive))
        if (pad->_TriggerImage && pad->_TriggerImage->sprite) pads.push_back(pad);
    ASSERT_GE(pads.size(), 2u);
    for (const Vec2 size : {Vec2{540, 960}, Vec2{960, 540}}) {
        device->screenSize = size;
        // The most a frame may carry either of them, with a pixel for rounding and two for the turn of the line as
        // the player walks, which swings the picture round the arrow.
        const float most = UI2DArrow::kGlide * ui::OverlayScale() / framesPerSecond + 3;
        int framesSeen = 0;
        for (const Ref<MoneyTrigger>& pad : {FarthestPad(), pads.front(), pads.back()}) {
            agent.Warp(Flat(start));
            Run(0.3f);
            guide.Start2DArrow_co(pad->GetNode(), camera);
            Run(0.5f);
            EXPECT_EQ(guide.changeImage->sprite, pad->_TriggerImage->sprite) << pad->GetNode().name;
            std::optional<Vec2> arrowWas;
            std::optional<Vec2> pictureWas;
            float worst = 0;
            // Out and back along eight headings, at a walk.
            for (int heading = 0; heading < 8; ++heading) {
                const float angle = glm::radians(45.0f * static_cast<float>(heading));
                const Vec3 way{std::cos(angle), 0, std::sin(angle)};
                const int frames = static_cast<int>(framesPerSecond * 1.5f);
                for (int frame = 0; frame < 2 * frames; ++frame) {
                    const float out = static_cast<float>(frame < frames ? frame : 2 * frames - frame);
                    agent.Warp(Flat(start + way * (3.2f * out / framesPerSecond)));
                    Step();
                    if (!guide.arrowImage->GetNode().IsActive()) {
                        arrowWas.reset();
                        pictureWas.reset();
                        continue;
                    }
                    ++framesSeen;
                    const Vec2 arrow = ui::RectOf(*guide.arrow).ScreenRect().Center();
                    const Vec2 picture = ui::RectOf(*guide.picture).ScreenRect().Center();
                    if (arrowWas) worst = std::max(worst, glm::distance(arrow, *arrowWas));
                    if (pictureWas && guide.picture->IsActive())
                        worst = std::max(worst, glm::distance(picture, *pictureWas));
                    arrowWas = arrow;
                    pictureWas = guide.picture->IsActive() ? std::optional{picture} : std::nullopt;
                    EXPECT_EQ(guide.changeImage->sprite, pad->_TriggerImage->sprite);
                }
            }
            EXPECT_LE(worst, most) << pad->GetNode().name << " at " << size.x << "x" << size.y
                                   << ": moved that far in one frame";
            guide.Stop2DArrow();
        }
        EXPECT_GT(framesSeen, 0) << "The arrow was never at the edge.";
    }
    agent.Warp(Flat(start));
}

// While the target stays and the player walks, the way on slides along the edge of the screen a little each frame, past
// the buttons down its side. Where the spot the arrow heads for moves to the other side of a button, a step or two back
// and forth there, as a walk goes, does not send it back and forth: taken afresh each frame, the nearest clear spot
// swapped sides at each step and the arrow flew to and fro across the button.
TEST_F(HudService, TheEdgeArrowKeepsToOneSideOfAButtonWhileTheWayOnSlidesToAndFroPastIt) {
    PlayFinishedPark();
    InterstitialAd::Instance().StopInterstitialAdLoop();
    for (const Ref<BuildingMoneySpawner>& pile : Showing<BuildingMoneySpawner>()) pile->GetNode().SetActive(false);
    MainCamera& camera = The<MainCamera>();
    UI2DArrow& guide = *Hud()._arrow2DObj;
    Node& target = Node::Create("Target");
    int moves = 0;
    for (const Vec2 shape : {Vec2{540, 960}, Vec2{720, 960}, Vec2{960, 540}}) {
        SCOPED_TRACE(fmt::format("at {}x{}", shape.x, shape.y));
        device->screenSize = shape;
        Run(1);
        const Vec2 from{Camera::Main()->WorldToScreen(Player::Instance().GetNode().Position())};
        // Down the column of buttons at the right, from below the lowest to above the highest.
        float low = shape.y;
        float high = 0;
        for (const char* name : {"Settings", "Map"}) {
            const Rect button = ui::DrawnBox(Widget(Hud(), name));
            low = std::min(low, button.min.y);
            high = std::max(high, button.Max().y);
        }
        ASSERT_LT(low, high);
        // The way on leaves the screen by its right side at that height.
        const auto leaveAt = [&](float y) { target.SetPosition(GroundUnder(from + (Vec2{shape.x, y} - from) * 2.0f)); };
        const auto heading = [&] { return ui::RectOf(*guide.arrow).ScreenRect().Center() + guide.arrowGoesBy; };
        leaveAt(low - 40);
        guide.Start2DArrow_co(target, camera);
        Run(0.5f);
        ASSERT_TRUE(guide.arrow->IsActive());
        constexpr float kJump = 40;
        Vec2 was = heading();
        for (float y = low - 40; y < high + 40; y += 1) {
            leaveAt(y);
            Step();
            Vec2 now = heading();
            if (glm::distance(now, was) <= kJump) {
                was = now;
                continue;
            }
            ++moves;
            // Back by a few pixels and on again, twice.
            for (int turn = 0; turn < 2; ++turn) {
                for (const float by : {-4.0f, -8.0f, -12.0f, -8.0f, -4.0f, 0.0f}) {
                    leaveAt(y + by);
                    Step();
                    const Vec2 then = heading();
                    EXPECT_LE(glm::distance(then, now), kJump)
                        << "Back by " << -by << " px from " << y << ", it went from (" << now.x << ", " << now.y
                        << ") to (" << then.x << ", " << then.y << ")";
                    now = then;
                }
            }
            was = now;
        }
        guide.Stop2DArrow();
    }
    EXPECT_GT(moves, 0) << "It never moved round a button: the case is not met.";
}

TEST_F(HudService, TheGuideArrowTakesNoTapAndMovesClearOfThePlazaPanelsButtonsAndOfPrices) {
    PlayFinishedPark();
    Record().PassTicket(10);
    Node& plaza = MainPlaceRv::Instance().trigger->GetNode();
    Player::Instance().Sibling<NavAgent>()->Warp(plaza.Position());
    Run(1);
    const MainPlaceRVHandler& panel = *MainPlaceRv::Instance().handler;
    ASSERT_TRUE(panel.canvas->IsLive()) << "The panel opens on the pad.";
    UI2DArrow& guide = *Hud()._arrow2DObj;
    const Ref<MoneyTrigger> pad = FarthestPad();
    guide.Start2DArrow_co(pad->GetNode(), The<MainCamera>());
    Run(0.5f);
    ASSERT_TRUE(guide.picture->IsActive());
    ASSERT_EQ(AlphaOf(guide.GetNode()), 1);

    // The panel's ticket button under the picture, then its video button under the arrow: each time they move along
    // the edge to a spot clear of it, and are seen there whole, rather than giving way to it where they were.
    Node& tickets = *panel.canvas->GetNode().FindDescendant("PassTicketBTN");
    Node& video = *panel.canvas->GetNode().FindDescendant("ADBTN");
    const auto pictureNow = [&] { return ui::RectOf(*guide.picture).ScreenRect(); };
    const auto arrowNow = [&] { return ui::RectOf(guide.arrowImage->GetNode()).ScreenRect(); };
    const auto movesClearOf = [&](Node& thing, const char* what) {
        SCOPED_TRACE(what);
        const Rect under = ui::RectOf(thing).ScreenRect();
        EXPECT_FALSE(pictureNow().Overlaps(under)) << "The picture moves off it.";
        EXPECT_FALSE(arrowNow().Overlaps(under)) << "The arrow moves off it.";
        EXPECT_FALSE(guide.nowhereClear);
        EXPECT_EQ(AlphaOf(guide.GetNode()), 1) << "The arrow is seen.";
        EXPECT_EQ(AlphaOf(*guide.picture), 1) << "The picture is seen.";
    };
    PutUnder(panel.canvas->GetNode(), tickets, pictureNow().Center());
    Run(0.5f);
    movesClearOf(tickets, "the ticket button");
    const auto parts = [&](Vec2 point) {
        std::vector<std::string> names;
        for (const Ref<Node>& hit : ui::HitsAt(point)) {
            if (hit->IsUnder(guide.GetNode()) || hit->IsUnder(*guide.picture)) names.push_back(hit->name);
        }
        return names;
    };
    EXPECT_THAT(parts(pictureNow().Center()), testing::IsEmpty());
    EXPECT_THAT(parts(arrowNow().Center()), testing::IsEmpty());

    // Put there, the video button is the first thing under the arrow while the arrow still lies over it: the panel's
    // own rule, the first hit, the joystick looked through, decides.
    const Vec2 arrow = arrowNow().Center();
    PutUnder(panel.canvas->GetNode(), video, arrow);
    ASSERT_TRUE(arrowNow().Overlaps(ui::RectOf(video).ScreenRect()));
    const std::vector<Ref<Node>> hits = ui::HitsAt(arrow);
    const auto first =
        std::ranges::find_if(hits, [](const Ref<Node>& hit) { return !hit->GetInParents<UIJoystick>(); });
    ASSERT_NE(first, hits.end());
    EXPECT_EQ(*first, &video) << "The video button is the first thing under the arrow, not " << (*first)->name;
    Run(0.5f);
    movesClearOf(video, "the video button");

    // With the panel drawn over all the park there is no clear spot at the edge: they are seen all the same, whole,
    // clear of the counters, whose figures are read all the time.
    Node& panelNode = panel.canvas->GetNode();
    const Vec3 panelScale = panelNode.LocalScale();
    const Vec3 panelPlace = panelNode.Position();
    panelNode.SetLocalScale(panelScale * 40.0f);
    PutUnder(panelNode, panelNode, Camera::Main()->PixelSize() / 2.0f);
    Run(0.5f);
    EXPECT_TRUE(guide.nowhereClear);
    EXPECT_EQ(AlphaOf(guide.GetNode()), 1) << "The arrow is seen.";
    EXPECT_EQ(AlphaOf(*guide.picture), 1) << "The picture is seen.";
    for (ui::GivesWay* marked : ui::GivesWay::All()) {
        if (marked->fading.empty()) continue;
        const Rect counter = ui::DrawnBox(marked->GetNode());
        EXPECT_FALSE(counter.Overlaps(arrowNow()) || counter.Overlaps(pictureNow())) << marked->GetNode().name;
    }
    panelNode.SetLocalScale(panelScale);
    panelNode.SetPosition(panelPlace);
    Run(0.5f);
    EXPECT_FALSE(guide.nowhereClear);

    // A tap where the picture is drawn, the ticket button put under it, reaches the button before the picture moves.
    const Vec2 onPicture = pictureNow().Center();
    PutUnder(panel.canvas->GetNode(), tickets, onPicture);
    ASSERT_TRUE(pictureNow().Contains(ui::RectOf(tickets).ScreenRect().Center()));
    PerRun<ui::PointerInput>().PushTap(onPicture);
    Run(0.5f);
    EXPECT_EQ(AdBuff::Instance().RvList, MainPlaceRvList::Dollars) << "The tap reached the ticket button.";
    EXPECT_LT(Record().PassTicket(), 10);
    ASSERT_TRUE(RunUntil([&] { return !panel.canvas->IsLive(); }, 2)) << "The panel closes once paid.";
    Run(0.5f);
    EXPECT_EQ(AlphaOf(guide.GetNode()), 1) << "Nothing is under it any more.";

    // Another pad on offer, its price under the picture.
    const auto others = CurrentScene().FindAll<MoneyTrigger>(Include::Inactive);
    const auto other = std::ranges::find_if(others, [&](const Ref<MoneyTrigger>& each) {
        return each != pad && each->_text && each->GetNode().GetInParents<MoneyTrigger>() == each;
    });
    ASSERT_NE(other, others.end());
    Node& offered = (*other)->GetNode();
    const Vec3 home = offered.Position();
    const bool wasActive = offered.IsActive();
    offered.SetActive(true);
    PutUnder(offered, (*other)->_text->GetNode(), pictureNow().Center());
    // It pops up first.
    ASSERT_TRUE(RunUntil([&] { return offered.LocalScale() == kOne; }, 2));
    Run(0.5f);
    movesClearOf((*other)->_text->GetNode(), "a price");
    offered.SetPosition(home);
    offered.SetActive(wasActive);
    Run(0.5f);
    EXPECT_EQ(AlphaOf(*guide.picture), 1);
    guide.Stop2DArrow();
}

constexpr std::array kScreenButtons{"Settings", "Map", "Skins", "Social", "Office"};

int OpenScreens() {
    const Scene& scene = CurrentScene();
    return static_cast<int>(scene.FindAll<UISetting>().size() + scene.FindAll<UIMap>().size() +
                            scene.FindAll<UIShop>().size() + scene.FindAll<UpgradeUI>().size() +
                            scene.FindAll<SnsPopUp>().size() - 1);
}

/// The closing button of whichever screen is open.
Node& Closer() {
    for (const auto& button : CurrentScene().FindAll<ui::Button>()) {
        if (button->GetNode().name == "Close") return button->GetNode();
    }
    throw std::runtime_error("No screen is open");
}

// Notes in flight to the money counter or to the map are on their way to the HUD: nothing the player needs to see or
// press. The buttons they pass over stay whole, and a press on the map while they fly opens it.
TEST_F(HudService, NotesFlyingPastTheButtonsLeaveThemWholeAndAPressOnTheMapOpensIt) {
    PlayFinishedPark();
    InterstitialAd::Instance().StopInterstitialAdLoop();
    Run(1);
    Node& map = Widget(Hud(), "Map");
    const std::vector<Ref<Node>> column{Widget(Hud(), "Social"), map, Widget(Hud(), "Skins")};
    // From beside the column, as a reward's notes leave the card, to the money counter and, the park's last, to the
    // map.
    Node& from =
        Node::Create("RewardShown").SetPosition(map.Position() - Vec3{ui::RectOf(map).ScreenRect().size.x, 0, 0});
    for (const Ref<Node>& to : {Hud().moneyBarUITrf, Ref<Node>{map}}) {
        SCOPED_TRACE(to->name);
        ASSERT_EQ(OpenScreens(), 0);
        const Task flight = Hud().MoneyMoveToUI(5000, from, to);
        bool pressed = false;
        int passed = 0;
        ASSERT_TRUE(RunUntil([&] {
            const Rect button = ui::RectOf(map).ScreenRect();
            for (const Ref<Node>& coin : Hud().moneyUITrf->Children()) {
                if (!button.Contains(Vec2{ui::RectOf(*coin).ScreenRect().Center()})) continue;
                ++passed;
                if (!pressed) {
                    QueueTap(map);
                    pressed = true;
                }
            }
            for (const Ref<Node>& widget : column) {
                if (OpenScreens() == 0) EXPECT_EQ(Faded(*widget), 1) << widget->name << " gave way to the notes.";
            }
            return !flight.IsRunning() && Hud().moneyUITrf->ChildCount() == 0;
        }));
        EXPECT_GT(passed, 0) << "No note flew over the map button.";
        Run(0.6f);
        EXPECT_EQ(OpenScreens(), 1) << "The press on the map while the notes flew opened nothing.";
        if (OpenScreens() == 1) QueueTap(Closer());
        Run(1);
    }
}

// What the park says of what the player stands on waits, unseen, under a screen opened over it, and is said whole once
// the screen has gone; what answers a button of the screen is said over it.
TEST_F(HudService, UnderAScreenOverTheParkWhatTheParkSaysWaitsAndWhatTheScreenAnswersShows) {
    PlayFinishedPark();
    InterstitialAd::Instance().StopInterstitialAdLoop();
    const auto seen = [](const UIMessege& toast) {
        return toast.GetNode().IsActive() && toast.canvasGroup->alpha > 0.5f;
    };
    for (const char* button : kScreenButtons) {
        SCOPED_TRACE(button);
        UIMessege::Explain(kLitterBeforePhotos);
        const std::vector<Ref<UIMessege>> said = Showing<UIMessege>();
        ASSERT_EQ(said.size(), 1U);
        const Ref<UIMessege>& ofThePark = said.front();
        Tap(Hud(), button);
        Run(0.6f);
        ASSERT_EQ(OpenScreens(), 1);
        EXPECT_FALSE(seen(*ofThePark));
        UIMessege& answer = UIMessege::Show("No video yet");
        Step();
        EXPECT_TRUE(seen(answer));
        // Far longer than a toast lasts.
        Run(3);
        EXPECT_TRUE(ofThePark->GetNode().IsActive());
        EXPECT_FALSE(seen(*ofThePark));

        QueueTap(Closer());
        Run(0.6f);
        ASSERT_EQ(OpenScreens(), 0);
        EXPECT_TRUE(seen(*ofThePark));
        EXPECT_EQ(ofThePark->contextText->Text(), kLitterBeforePhotos);
        Run(3);
        EXPECT_TRUE(Showing<UIMessege>().empty());
    }
}

// A tap meant for what was on the screen a moment before - an ad that has just closed itself, the button that opened a
// screen - presses nothing that has only just come into its place: not what the ad leaves in sight, nor anything of a
// screen that has only just opened over the park. A moment later the same tap does.
TEST_F(HudService, ATapPressesNothingThatHasOnlyJustComeIntoItsPlace) {
    const auto adIsUp = [] { return !Showing<platform::AdCard>().empty(); };
    PlayFinishedPark();
    InterstitialAd::Instance().StopInterstitialAdLoop();
    struct Case {
        const char* name;
        std::function<void()> before;
        std::function<Node&()> target;
        std::function<bool()> pressed;
    };
    const std::vector<Case> cases{{"a screen that has just opened",
                                   [this] {
                                       QueueTap(Widget(Hud(), "Settings"));
                                       Step(2);
                                   },
                                   []() -> Node& { return Closer(); }, [] { return OpenScreens() == 0; }},
                                  {"an ad that has just closed itself",
                                   [&] {
                                       for (int wait = 0; wait < 30 && !adIsUp(); ++wait) {
                                           Run(10);
                                           InterstitialAd::Instance().PlayInterstitialAd();
                                           Step();
                                       }
                                       ASSERT_TRUE(adIsUp());
                                       ASSERT_TRUE(RunUntil([&] { return !adIsUp(); }, 3));
                                   },
                                   []() -> Node& { return Widget(Hud(), "Map"); }, [] { return OpenScreens() == 1; }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(OpenScreens(), 0);
        ASSERT_NO_FATAL_FAILURE(c.before());
        Node& target = c.target();
        QueueTap(target);
        Run(0.6f);
        EXPECT_FALSE(c.pressed()) << "pressed at once";
        QueueTap(target);
        Run(0.6f);
        EXPECT_TRUE(c.pressed()) << "not pressed a moment later";
        if (OpenScreens() == 1) QueueTap(Closer());
        Run(0.6f);
        ASSERT_TRUE(CanSteer());
    }
}

// A video that ends by itself took taps only on its skip button: a press elsewhere just after it has gone, on the map,
// is meant for the map and opens it, while one where the skip button was still presses nothing.
TEST_F(HudService, JustAfterAVideoHasEndedByItselfOnlyATapWhereItsSkipButtonWasPressesNothing) {
    const auto adIsUp = [] { return !Showing<platform::AdCard>().empty(); };
    PlayFinishedPark();
    InterstitialAd::Instance().StopInterstitialAdLoop();
    Node& map = Widget(Hud(), "Map");
    for (const bool onTheMap : {true, false}) {
        SCOPED_TRACE(onTheMap ? "on the map" : "where the skip button was");
        ASSERT_EQ(OpenScreens(), 0);
        platform::AdCard::Show(platform::AdCard::Kind::Video, [](bool) {});
        ASSERT_TRUE(RunUntil(adIsUp, 1));
        Node& skip = *Showing<platform::AdCard>().front()->GetNode().FindDescendant("Skip");
        // The map, put where the skip button is for the second press.
        const Vec3 home = map.Position();
        if (!onTheMap) map.SetPosition(skip.Position());
        ASSERT_TRUE(RunUntil([&] { return !adIsUp(); }, 5));
        QueueTap(map);
        Run(0.6f);
        map.SetPosition(home);
        EXPECT_EQ(OpenScreens(), onTheMap ? 1 : 0);
        if (OpenScreens() == 1) QueueTap(Closer());
        Run(0.6f);
    }
}

// A card that opens grows in over a little under half a second, and its buttons move meanwhile: in a window whose
// frames come slowly it takes no longer, or a player who aims at a button of the small card misses it.
TEST_F(HudService, ACardGrowsInWithinItsTimeHoweverSlowlyTheFramesCome) {
    Play();
    framesPerSecond = 4;
    Hud().PushSettingBTN();
    const std::vector<Ref<UISetting>> shown = Showing<UISetting>();
    ASSERT_EQ(shown.size(), 1U);
    Step(2);
    EXPECT_EQ(shown.front()->popup->LocalScale(), kOne) << "half a second after it opened";
}

// The store's question about the park lies in the strip between the banner and where the game's own words stand, at
// every shape of screen: it hides neither, nor more of the park than that strip.
TEST_F(HudService, TheReviewPromptHidesNeitherTheBannerNorTheGamesWords) {
    PlayFinishedPark();
    InterstitialAd::Instance().StopInterstitialAdLoop();
    InterstitialAd::Instance().BannerADStart();
    const auto shown = [](std::string_view name) -> Ref<Node> {
        const Ref<Node> node = CurrentScene().PersistentRoot().FindDescendant(name);
        return node && node->IsActive() ? node : nullptr;
    };
    for (const Vec2 size : {Vec2{540, 1260}, Vec2{540, 960}, Vec2{720, 960}, Vec2{960, 540}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        device->screenSize = size;
        Tamberlo::Core::InappReview::Show();
        Run(1);
        const Ref<Node> notice = shown("ReviewNotice");
        ASSERT_TRUE(notice);
        const Ref<ui::GivesWay> board = notice->GetInChildren<ui::GivesWay>();
        ASSERT_TRUE(board);
        const Rect asked = ui::RectOf(board->GetNode()).ScreenRect();
        const Rect words = ui::RectOf(UIMessege::Show("Out of money!").canvasGroup->GetNode()).ScreenRect();
        EXPECT_FALSE(Covers(asked, words, 0)) << "over the game's words";
        Ref<Node> banner;
        for (const Ref<Node>& node : CurrentScene().PersistentRoot().Descendants())
            if (node->name == "Ground" && node->IsActive()) banner = node;
        ASSERT_TRUE(banner);
        EXPECT_FALSE(Covers(asked, ui::RectOf(*banner).ScreenRect(), 0)) << "over the banner";
        EXPECT_LE(asked.Max().y, content::widgets::kBannerRoom * ui::OverlayScale()) << "up in the park";
        EXPECT_TRUE(RunUntil([&] { return !shown("ReviewNotice"); }, 5));
    }
}

TEST_F(HudService, TwoFingersOnAnyTwoButtonsOpenOneScreenAndHammeringItShutFreesThePlayer) {
    PlayFinishedPark();
    for (const char* first : kScreenButtons) {
        for (const char* second : kScreenButtons) {
            SCOPED_TRACE(std::string(first) + " and " + second);
            QueueTaps(Widget(Hud(), first), Widget(Hud(), second));
            Run(0.6f);
            ASSERT_EQ(OpenScreens(), 1);

            const Vec2 closer = MiddleOf(Closer());
            for (int tap = 0; tap < 4; ++tap) {
                PerRun<ui::PointerInput>().PushTap(closer);
                Step(3);
            }
            Run(0.4f);
            ASSERT_EQ(OpenScreens(), 0);
            ASSERT_TRUE(CanSteer());
        }
    }
}

TEST_F(HudService, AScreenOpenedAroundACameraShowLeavesThePlayerFree) {
    PlayFinishedPark();
    const Ref<Node> sight = Node::Create("Sight").SetPosition(Player::Instance().GetNode().Position() + kRight * 9.0f);
    // Each show with the seconds it holds the player at most.
    const std::map<std::string, std::pair<float, std::function<void()>>> shows{
        {"a tour", {6, [&] { The<MainCamera>().CameraWork(0.5f, 0.5f, false, false, {sight}); }}},
        {"a visit", {6, [&] { The<MainCamera>().TrackingCameraWork(sight); }}},
        {"a dance", {9, [] { ProductionManager::Instance().DancingStart(); }}}};

    InterstitialAd::Instance().StopInterstitialAdLoop();
    // The piles fill as visitors come and go, and one may lie behind a button, which is then out of its way.
    for (const Ref<BuildingMoneySpawner>& pile : Showing<BuildingMoneySpawner>()) pile->GetNode().SetActive(false);
    framesPerSecond = 20;
    for (const auto& [name, held] : shows) {
        const auto& [seconds, show] = held;
        for (const char* button : kScreenButtons) {
            for (const bool tapFirst : {true, false}) {
                SCOPED_TRACE(fmt::format("{} {} {}", button, tapFirst ? "before" : "during", name));
                if (tapFirst) Tap(Hud(), button);
                show();
                Step(3);
                if (!tapFirst) QueueTap(Widget(Hud(), button));
                Run(seconds);
                ASSERT_LE(OpenScreens(), 1);
                if (OpenScreens() == 1) QueueTap(Closer());
                Run(0.6f);
                ASSERT_EQ(OpenScreens(), 0);
                ASSERT_TRUE(CanSteer());
            }
        }
    }
}

TEST_F(HudService, TapsDoNotReachTheScreenUnderAnInterstitial) {
    const auto adIsUp = [] { return !Showing<platform::AdCard>().empty(); };
    PlayFinishedPark();
    Tap(Hud(), "Map");
    for (int wait = 0; wait < 30 && !adIsUp(); ++wait) {
        Run(10);
        InterstitialAd::Instance().PlayInterstitialAd();
        Run(0.3f);
    }
    ASSERT_TRUE(adIsUp());

    QueueTap(Widget(The<UIMap>(), "Stage2"));
    Run(2);
    EXPECT_FALSE(adIsUp());
    EXPECT_FALSE(StageTravel::IsUnderWay());
    Tap(The<UIMap>(), "Close");
    EXPECT_TRUE(CanSteer());
}

// A finger that went down on an ad or a screen and is still held, dragged up the screen, when it goes away (the ad by
// itself, the screen by a tap of another finger) walks at once, up the screen, as though it had gone down on the park;
// and a drag begun after it walks too.
TEST_F(HudService, AFingerHeldWhereAnAdOrAScreenWentAwayWalksAtOnce) {
    using Phase = ui::PointerEvent::Phase;
    constexpr int kFinger = 7;
    constexpr Vec2 kPress{270, 350};
    constexpr Vec2 kUp{0, 100};
    const auto adIsUp = [] { return !Showing<platform::AdCard>().empty(); };
    PlayFinishedPark();
    InterstitialAd::Instance().StopInterstitialAdLoop();
    framesPerSecond = 30;
    const std::map<std::string, std::pair<std::function<bool()>, std::function<void()>>> fronts{
        {"an ad that closes by itself", {adIsUp, [] { InterstitialAd::Instance().PlayInterstitialAd(); }}},
        {"the map, shut by another finger", {[] { return OpenScreens() == 1; }, [this] { Tap(Hud(), "Map"); }}},
    };
    for (const auto& [name, front] : fronts) {
        const auto& [isUp, open] = front;
        SCOPED_TRACE(name);
        open();
        ASSERT_TRUE(RunUntil(isUp, 2));
        PerRun<ui::PointerInput>().Push({Phase::Down, kPress, kFinger});
        Step();
        PerRun<ui::PointerInput>().Push({Phase::Move, kPress + kUp, kFinger});
        Step();
        ASSERT_TRUE(isUp()) << "went before the finger was on it";
        if (OpenScreens() == 1) QueueTap(Closer());
        ASSERT_TRUE(RunUntil([&] { return !isUp(); }, 3));
        const Vec3 there = Player::Instance().GetNode().Position();
        Step(3);
        const Vec3 walked = Player::Instance().GetNode().Position() - there;
        EXPECT_GT(glm::length(walked), 0.1f) << "the held finger does not walk";
        // Up the screen is away from the camera.
        EXPECT_GT(glm::dot(walked, Normalized(Vec3{1, 0, 1})), 0.7f * glm::length(walked));
        PerRun<ui::PointerInput>().Push({Phase::Up, kPress + kUp, kFinger});
        Run(0.5f);
        // And a drag begun afterwards walks as well.
        const Vec3 stopped = Player::Instance().GetNode().Position();
        PerRun<ui::PointerInput>().Push({Phase::Down, kPress, kFinger});
        PerRun<ui::PointerInput>().Push({Phase::Move, kPress + kUp, kFinger});
        Step(3);
        EXPECT_GT(glm::distance(Player::Instance().GetNode().Position(), stopped), 0.1f) << "a new drag does not walk";
        PerRun<ui::PointerInput>().Push({Phase::Up, kPress + kUp, kFinger});
        Run(0.5f);
    }
}

/// Where on a grid over the screen a press would not take up the joystick, though no button of the HUD is there.
std::vector<std::string> PressesThatMissTheJoystick(Vec2 screen, const Node& hud) {
    constexpr float kStep = 20;
    const Ref<Node> joystick = UIJoystick::Instance().GetNode();
    std::vector<std::string> missed;
    for (float y = kStep / 2; y < screen.y; y += kStep) {
        for (float x = kStep / 2; x < screen.x; x += kStep) {
            const Ref<Node> hit = ui::HitAt({x, y});
            if (ui::NearestWith<ui::DragHandler>(hit) == joystick) continue;
            const Ref<Node> button = ui::TapTargetAt({x, y});
            if (button && button->Get<ui::Button>() && button->IsUnder(hud)) continue;
            missed.push_back(fmt::format("{},{} on {}", x, y, hit ? hit->name : "nothing"));
        }
    }
    return missed;
}

TEST_F(HudService, APressAnywhereButOnTheButtonsWalks) {
    Play();
    Run(3);
    EXPECT_THAT(PressesThatMissTheJoystick(device->screenSize, Hud().GetNode()), testing::IsEmpty())
        << "at the start of a new game";

    // A finished park has every sign, plate and price in the world, and visitors with their bubbles.
    FinishStage();
    InterstitialAd::Instance().StopInterstitialAdLoop();
    Run(20);
    for (const Vec2 size : {Vec2{540, 1260}, Vec2{540, 960}, Vec2{720, 960}, Vec2{960, 540}}) {
        device->screenSize = size;
        Run(0.5f);
        EXPECT_THAT(PressesThatMissTheJoystick(size, Hud().GetNode()), testing::IsEmpty())
            << "in a finished park at " << size.x << "x" << size.y;
    }
}

TEST_F(HudService, AButtonThatShowsLaterMovesNoneAlreadyThereAndTakesAFreeSlotAtEveryShapeOfScreen) {
    PlayFinishedPark();
    InterstitialAd::Instance().StopInterstitialAdLoop();
    const std::vector<std::string> names{"Settings", "Map", "Social", "Skins"};
    std::map<std::string, Ref<Node>> buttons;
    for (const std::string& name : names) buttons.emplace(name, Widget(Hud(), name));
    const auto button = [&](const std::string& name) -> Node& { return *buttons.at(name); };
    struct Change {
        std::string what;
        std::string name;
        bool shows;
        /// Where each button shown stands, from the top of the column.
        std::map<std::string, int> slots;
    };
    // As the first park brings them in: the social button once the first ride is upgraded, the skins' once the drop
    // tower is; and one that hides leaves the others where they are.
    const std::vector<Change> changes{
        {"the social button shows", "Social", true, {{"Settings", 0}, {"Map", 1}, {"Social", 2}}},
        {"the skins' shows", "Skins", true, {{"Settings", 0}, {"Map", 1}, {"Social", 2}, {"Skins", 3}}},
        {"the social one hides", "Social", false, {{"Settings", 0}, {"Map", 1}, {"Skins", 3}}},
        {"and shows again", "Social", true, {{"Settings", 0}, {"Map", 1}, {"Social", 2}, {"Skins", 3}}},
        {"the map hides", "Map", false, {{"Settings", 0}, {"Social", 2}, {"Skins", 3}}},
        {"and shows again", "Map", true, {{"Settings", 0}, {"Map", 1}, {"Social", 2}, {"Skins", 3}}},
    };
    for (const Vec2 size : {Vec2{540, 1260}, Vec2{540, 960}, Vec2{720, 960}, Vec2{960, 540}}) {
        device->screenSize = size;
        for (const char* later : {"Social", "Skins"}) button(later).SetActive(false);
        Run(0.2f);
        const Rect first = LaidOut(button("Settings"));
        const float pitch = first.Center().y - LaidOut(button("Map")).Center().y;
        ASSERT_GT(pitch, first.size.y) << "The column runs down from the top, a gap between its buttons.";
        for (const Change& change : changes) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", change.what, size.x, size.y));
            std::map<std::string, Vec2> before;
            for (const std::string& name : names) {
                if (button(name).IsActive()) before.emplace(name, LaidOut(button(name)).Center());
            }
            button(change.name).SetActive(change.shows);
            Step();
            for (const std::string& name : names) {
                const auto slot = change.slots.find(name);
                ASSERT_EQ(button(name).IsActive(), slot != change.slots.end()) << name;
                if (slot == change.slots.end()) continue;
                // Its slot, where it stands unless it steps out of the way of what lies under it.
                const Vec2 at = LaidOut(button(name)).Center();
                constexpr float kSame = 0.01f;
                EXPECT_LT(glm::distance(at, first.Center() - Vec2{0, pitch * static_cast<float>(slot->second)}), kSame)
                    << name;
                // A press aimed at a button already there lands on it.
                if (before.contains(name)) EXPECT_LT(glm::distance(at, before.at(name)), kSame) << name << " moved";
            }
        }
    }
}

/// What a sign that says what opens an area is read by.
Node& FaceOf(const LockTrigger& sign) { return sign.textHead->GetNode().GetInParents<ui::Canvas>()->GetNode(); }

/// The banner at the foot of the screen, once it is shown.
Node& Banner() {
    const std::vector<ui::GivesWay*> marked = ui::GivesWay::All();
    return (*std::ranges::find(marked, "Ground", [](const ui::GivesWay* widget) { return widget->GetNode().name; }))
        ->GetNode();
}

/// How long a widget that gave way takes to come back whole once the spot behind it is clear.
constexpr float kBackWhole = content::kClearSeconds + content::kComeBackSeconds + 0.1f;

/// The outlines on the screen of the parts drawn of a thing: the face of a sign; each mesh (as turned) and each face of
/// anything else.
std::vector<content::Outline> SeenParts(const Node& thing) {
    const Camera& camera = *Camera::Main();
    std::vector<content::Outline> parts;
    const auto add = [&](const std::vector<Vec3>& corners) {
        std::vector<Vec2> points;
        points.reserve(corners.size());
        for (const Vec3 corner : corners) points.emplace_back(camera.WorldToScreen(corner));
        content::Outline part = content::ConvexHull(std::move(points));
        if (content::SignedArea(part) > 0) parts.push_back(std::move(part));
    };
    const auto addFace = [&](const Node& face) {
        const Rect local = face.Get<ui::RectTransform>()->LocalRect();
        std::vector<Vec3> corners;
        for (const Vec2 corner : {ui::kBottomLeft, ui::kTopLeft, ui::kTopRight, ui::kBottomRight})
            corners.push_back(face.ToWorld({local.min + local.size * corner, 0}));
        add(corners);
    };
    if (const Ref<LockTrigger> sign = thing.Get<LockTrigger>()) {
        addFace(FaceOf(*sign));
        return parts;
    }
    for (const MeshRenderer* mesh : RenderersUnder(thing)) {
        const Bounds box = mesh->mesh->LocalBounds();
        std::vector<Vec3> corners;
        corners.reserve(8);
        for (int corner = 0; corner < 8; ++corner)
            corners.emplace_back(mesh->GetNode().WorldMatrix() * Vec4{box.Corner(corner), 1});
        add(corners);
    }
    for (const Ref<ui::Canvas>& face : thing.GetAllInChildren<ui::Canvas>())
        if (!face->IsOverlay()) addFace(face->GetNode());
    return parts;
}

/// The outline on the screen round all that is drawn of a thing.
content::Outline SeenOutline(const Node& thing) {
    std::vector<Vec2> points;
    for (const content::Outline& part : SeenParts(thing)) points.insert(points.end(), part.begin(), part.end());
    return content::ConvexHull(std::move(points));
}

/// The box on the screen of what is drawn of a thing.
Rect SeenOnScreen(const Node& thing) {
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high = -low;
    for (const Vec2 point : SeenOutline(thing)) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low, glm::max(high - low, Vec2{0})};
}

/// How much of what is drawn of a thing is on the screen, and how many pixels on the screen of its part that lies most
/// under a box.
std::pair<float, float> ShownAndUnder(const Node& thing, const Rect& box) {
    const Rect screen{{0, 0}, Camera::Main()->PixelSize()};
    const content::Outline seen = SeenOutline(thing);
    const float all = content::SignedArea(seen);
    float under = 0;
    for (const content::Outline& part : SeenParts(thing))
        under = std::max(under, content::SignedArea(content::ClippedTo(content::ClippedTo(part, screen), box)));
    return {all > 0 ? content::SignedArea(content::ClippedTo(seen, screen)) / all : 0, under};
}

/// Moves a thing, as `PutUnder` does, under the point from `from` towards `to` at which `measure` of it, which shrinks
/// on the way, comes down to `want`.
void PutWhere(Node& thing, const Node& part, Vec2 from, Vec2 to, const std::function<float()>& measure, float want) {
    float near = 0;
    float far = 1;
    for (int step = 0; step < 24; ++step) {
        const float middle = (near + far) / 2;
        PutUnder(thing, part, glm::mix(from, to, middle));
        (measure() > want ? near : far) = middle;
    }
    PutUnder(thing, part, glm::mix(from, to, (near + far) / 2));
}

TEST_F(HudService, AWidgetOverAPadOrASignGivesWayLetsADragThroughAndComesBackOnceItIsClearAtEveryShapeOfScreen) {
    PlayFinishedPark();
    // An interstitial would cover the HUD now and then over the length of the test.
    InterstitialAd::Instance().StopInterstitialAdLoop();
    Ads::InterstitialAd::Instance().BannerADStart();
    Run(1);
    // Every area of a finished park is open: a sign that says what opens one is shown again for the test.
    Node& sign = CurrentScene().FindAll<LockTrigger>(Include::Inactive).at(0)->GetNode();
    sign.SetActive(true);
    MoneyTrigger& offered = PadOnOfferAgain();
    Node& pad = offered.GetNode();
    const Ref<Node> price = offered._text->GetNode().Parent();
    Run(0.5f);

    BuildingMoneySpawner& pile = The<BuildingMoneySpawner>();
    // A pile is seen by its stacks of notes, which a visit's takings raise.
    for (int visit = 0; visit < 100 && pile.Money < 50; ++visit) pile.Income();
    ASSERT_GE(pile.Money, 50);
    // The others fill as visitors come and go, and lie behind one widget or another at some shape of the screen.
    for (const Ref<BuildingMoneySpawner>& other : Showing<BuildingMoneySpawner>())
        if (other != &pile) other->GetNode().SetActive(false);
    const GoodsShop& shop = The<GoodsShop>();
    // The counter on the ground in front of the pile, which reads what it holds.
    Node& takings = pile.GetNode().Parent()->GetInChildren<content::TakingsCounter>(Include::Inactive)->GetNode();
    // The plaza's board is read by its face, as a sign is.
    Node& board = MainPlaceRv::Instance().GetNode().Find("Sign")->GetInChildren<ui::Canvas>()->GetNode();
    const std::vector<std::pair<std::string, Ref<Node>>> needed{
        {"a pad on offer", pad},
        {"the words of the plaza's board", board},
        {"a serve pad", The<ServeTrigger>().GetNode()},
        {"the plaza's pad", MainPlaceRv::Instance().trigger->GetNode()},
        {"a lock sign", sign},
        {"money on a pile", pile.GetNode()},
        {"the pad where goods are taken", The<GoodsStorageTrigger>().shadow},
        {"the pad where they are handed back", The<StorageRetrun>().GetNode()},
        {"the pad where a shop's goods are put down", shop.shadow},
        {"the pallet's count of boxes", shop.countUI->GetNode()},
        {"the snack shop's pad", The<SnackShop>().shadow},
        {"a bin", The<TrashBox>().shadow},
        {"what the pile holds", takings.Parent()}};
    // What a counter's figure would garble or hide, lying whole over it: whatever is written in the park, a sign by
    // its face, and a pad on offer whole, where the way on leads. The plaza's disc bears a picture and no words: the
    // money reads whole over it, as over any other pad to stand on.
    const std::set<std::string> garbled{"a pad on offer", "the words of the plaza's board",
                                        "the pallet's count of boxes", "what the pile holds"};
    // What is read of a sign is its face; it stands on posts.
    const auto readOf = [&](const Ref<Node>& thing) -> Node& {
        return thing == sign ? FaceOf(*sign.Get<LockTrigger>()) : *thing;
    };
    // Each waits far out of sight between its turns, lest a sliver of it at the edge of the screen lie under a widget.
    for (const auto& [what, thing] : needed) thing->SetPosition(thing->Position() + Vec3{1000, 0, 0});
    const Ref<Node> joystick = UIJoystick::Instance().GetNode();
    struct Case {
        Ref<Node> widget;
        /// What of it must read whatever lies under it.
        std::vector<Ref<Node>> figures;
    };
    const Status& gauge = *Hud()._status;
    // A button at the screen's edge, the banner; the money counter, the ticket counter and the star gauge, whose
    // figures are read all the time.
    const std::vector<Case> cases{
        {Widget(Hud(), "Settings"), {}},
        {Banner(), {}},
        {Hud().moneyBarUITrf, {MoneyUI::Instance().moneyText->GetNode()}},
        {MoneyUI::Instance().passticket->GetNode().GetInParents<ui::GivesWay>()->GetNode(),
         {MoneyUI::Instance().passticket->GetNode()}},
        {gauge.GetNode(),
         {gauge._currentexp_txt->GetNode(), gauge._maxexp_txt->GetNode(), gauge._StarLevel->GetNode()}}};

    // Where a thing lies under a widget: any of what is drawn of it, however little of it is on the screen.
    struct Placing {
        std::string what;
        std::function<void(Node& thing, const Node& part, Node& widget)> put;
    };
    const auto screen = [] { return Camera::Main()->PixelSize(); };
    const std::vector<Placing> placings{
        {"its middle under the widget's",
         [](Node& thing, const Node& part, Node& widget) { PutUnder(thing, part, ui::DrawnBox(widget).Center()); }},
        // Out past the edge of the screen nearest the widget, a third of it in, some of that under the widget.
        {"a third of it on the screen",
         [&](Node& thing, const Node& part, Node& widget) {
             const Rect over = ui::DrawnBox(widget);
             const Vec2 size = screen();
             const std::array<float, 4> gaps{over.min.x, size.x - over.Max().x, over.min.y, size.y - over.Max().y};
             const auto nearest = std::ranges::min_element(gaps) - gaps.begin();
             const std::array<Vec2, 4> outwards{Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, -1}, Vec2{0, 1}};
             PutWhere(
                 thing, part, over.Center(), over.Center() + outwards.at(nearest) * size.y,
                 [&] { return ShownAndUnder(thing, over).first; }, 1.0f / 3);
         }},
        // Moved in towards the middle of the screen until only an edge or a corner of it is under the widget's.
        {"a sliver of it under the widget's edge",
         [&](Node& thing, const Node& part, Node& widget) {
             const Rect over = ui::DrawnBox(widget);
             const Vec2 inwards = Normalized(screen() / 2.0f - over.Center());
             const float sliver =
                 0.02f * std::min(over.size.x * over.size.y, SeenOnScreen(thing).size.x * SeenOnScreen(thing).size.y);
             PutWhere(
                 thing, part, over.Center(), over.Center() + inwards * screen().y,
                 [&] { return ShownAndUnder(thing, over).second; }, std::max(sliver, 4.0f));
         }},
    };
    for (const Vec2 size : {Vec2{540, 1260}, Vec2{540, 960}, Vec2{720, 960}, Vec2{960, 540}}) {
        device->screenSize = size;
        Run(kBackWhole);
        for (const auto& [widget, figures] : cases) {
            ASSERT_EQ(Faded(*widget), 1) << widget->name << " at " << size.x << "x" << size.y;
            for (const auto& [what, thing] : needed) {
                for (const Placing& placing : placings) {
                    SCOPED_TRACE(
                        fmt::format("{} over {}, {}, at {}x{}", widget->name, what, placing.what, size.x, size.y));
                    const Vec3 home = thing->Position();
                    placing.put(*thing, readOf(thing), *widget);
                    const auto [shown, under] = ShownAndUnder(*thing, ui::DrawnBox(*widget));
                    ASSERT_GT(under, 1) << "Some of it lies under the widget, " << shown << " of it on the screen.";
                    Run(0.5f);
                    const ui::GivesWay& marked = *widget->Get<ui::GivesWay>();
                    // A button steps out of the way where it can, whole.
                    const bool steppedOut = marked.stepsOut && Faded(*widget) == 1;
                    // A pile's count under or beside a widget whose figures are read all the time would be read as
                    // one of them: it goes while it lies there, and the widget has nothing to give way to.
                    const bool countGoes = thing == takings.Parent() && !marked.fading.empty();
                    if (countGoes) {
                        EXPECT_FALSE(takings.IsActive()) << "It reads as one of the widget's figures.";
                        thing->SetPosition(home);
                        Run(kBackWhole);
                        continue;
                    }
                    if (steppedOut) {
                        EXPECT_LT(ShownAndUnder(*thing, ui::DrawnBox(*widget)).second, 1)
                            << "Whole, it still lies over it.";
                    } else {
                        // Faint, what lies under it reads through it, and it is still there: gone, it read as gone
                        // for good.
                        EXPECT_EQ(Faded(*widget), content::kGivingWayAlpha)
                            << "It gives way to " << under << " pixels, " << shown << " of it on the screen.";
                    }
                    // A figure reads whole over its faint plate, but over what it would garble or hide it goes as
                    // faint as the rest, with the figures it stands among.
                    const Ref<Node> words =
                        thing == sign || garbled.contains(what) ? Ref<Node>{readOf(thing)} : nullptr;
                    for (const Ref<Node>& figure : figures) {
                        Ref<Node> among = figure;
                        while (among->Parent() != widget) among = among->Parent();
                        const Rect painted = content::PaintedRect(*figure->Get<ui::Label>());
                        if (words && ShownAndUnder(*words, painted).second >= 4)
                            EXPECT_EQ(Opacity(*figure), content::kGivingWayAlpha) << figure->name << " lies over it.";
                        else if (!words || ShownAndUnder(*words, ui::DrawnBox(*among)).second < 1)
                            EXPECT_EQ(Opacity(*figure), 1) << figure->name << " reads over its faint plate.";
                    }
                    // A thing as large as a bin's mat may reach under the next button too.
                    Node& social = Widget(Hud(), "Social");
                    if (ShownAndUnder(*thing, ui::DrawnBox(social)).second < 1)
                        EXPECT_EQ(Faded(social), 1) << "Only what covers it gives way.";
                    // Where it stands now, on the screen: one that stepped out is partly past its edge.
                    const Rect drawn = ui::DrawnBox(*widget);
                    const Vec2 low = glm::max(drawn.min, Vec2{0});
                    const Vec2 inSight = (low + glm::min(drawn.Max(), size)) / 2.0f;
                    if (!steppedOut)
                        EXPECT_EQ(ui::NearestWith<ui::DragHandler>(ui::HitAt(inSight)), joystick)
                            << "A press on what shows there walks, as anywhere in the park.";

                    thing->SetPosition(home);
                    Run(kBackWhole);
                    EXPECT_EQ(Faded(*widget), 1);
                    if (widget->name == "Settings")
                        EXPECT_EQ(ui::TapTargetAt(MiddleOf(*widget)), widget) << "Back, it answers again.";
                }
            }
        }
    }
}

// A button or a timer down a side of the screen steps out towards that side over a pad, whole, as far as it takes to
// lie over none of it, and back once the spot has been clear for a moment: a faint button over a plate read as half
// covering it. Only what is left of it in sight, at the very edge, goes faint over a pad that reaches under that too.
// A sign that says what opens an area is read as well: the star gauge goes faint over it, its figures with it, and a
// timer and a button step out of its way, as from a pad; drawn whole, the star badge cut "NEW AREA" to "…EA".
TEST_F(HudService, ASideWidgetStepsOutWholeFromAPadOrASignAndBackOnceItIsClearAndTheGaugeGoesFaintOverASign) {
    PlayFinishedPark();
    InterstitialAd::Instance().StopInterstitialAdLoop();
    Run(1);
    Node& pad = PadOnOfferAgain().GetNode();
    Node& sign = CurrentScene().FindAll<LockTrigger>(Include::Inactive).at(0)->GetNode();
    sign.SetActive(true);
    // Nothing else there is to see lies under a widget by chance: nor the edge arrow to the pad, which a widget gives
    // way to by fading, and which is judged on its own.
    Hud()._arrow2DObj->Stop2DArrow();
    for (const Ref<BuildingMoneySpawner>& pile : Showing<BuildingMoneySpawner>()) pile->GetNode().SetActive(false);
    GameInfo::RvItemSetting().at("Mascot1").Duration = 1000;
    Hud().CreateBuff("Mascot1", MainPlaceRvList::None);
    Run(0.5f);
    Node& timer = Hud().RunningBuff("Mascot1", MainPlaceRvList::None)->GetNode();
    for (Node* thing : {&pad, &sign}) thing->SetPosition(thing->Position() + Vec3{1000, 0, 0});
    Node& settings = Widget(Hud(), "Settings");
    Node& office = Widget(Hud(), "OfficeHolder");
    for (const Vec2 shape : {Vec2{540, 1260}, Vec2{540, 960}, Vec2{720, 960}, Vec2{960, 540}}) {
        device->screenSize = shape;
        Run(kBackWhole);
        const Rect screen{{0, 0}, shape};
        for (Node* widget : {&settings, &office, &timer}) {
            const Rect home = ui::DrawnBox(*widget);
            ASSERT_EQ(Faded(*widget), 1) << widget->name;
            const bool right = home.Center().x > shape.x / 2;
            // Its outer part, out to the edge of the screen, which the pad is kept out of.
            const Rect outer = right ? Rect{{home.Max().x - home.size.x * 0.45f, home.min.y},
                                            {shape.x - home.Max().x + home.size.x * 0.45f, home.size.y}}
                                     : Rect{{0, home.min.y}, {home.min.x + home.size.x * 0.45f, home.size.y}};
            const Vec2 inwards{right ? -1.0f : 1.0f, 0};
            const Vec3 away = pad.Position();
            struct Case {
                std::string what;
                std::function<void()> put;
                /// Whether stepping out clears it.
                bool clears;
            };
            const std::vector<Case> cases{{"under its inner part",
                                           [&] {
                                               PutWhere(
                                                   pad, pad, home.Center(), home.Center() + inwards * shape.x,
                                                   [&] { return ShownAndUnder(pad, outer).second; }, 0.5f);
                                           },
                                           true},
                                          {"a third of it on the screen at the edge beside it",
                                           [&] {
                                               PutWhere(
                                                   pad, pad, home.Center(), home.Center() - inwards * shape.x,
                                                   [&] { return ShownAndUnder(pad, home).first; }, 1.0f / 3);
                                           },
                                           false}};
            for (const Case& each : cases) {
                SCOPED_TRACE(fmt::format("a pad {} of {} at {}x{}", each.what, widget->name, shape.x, shape.y));
                each.put();
                ASSERT_GT(ShownAndUnder(pad, home).second, 1) << "Some of the pad lies under it.";
                Run(0.5f);
                const Rect now = ui::DrawnBox(*widget);
                const Rect inSight{glm::max(now.min, screen.min),
                                   glm::min(now.Max(), screen.Max()) - glm::max(now.min, screen.min)};
                EXPECT_NEAR(now.min.y, home.min.y, 0.5f) << "It keeps its height down its side.";
                EXPECT_GE(inSight.size.x, 0.25f * home.size.x) << "Enough of it is left in sight to be known by.";
                if (each.clears) {
                    EXPECT_EQ(Faded(*widget), 1) << "It stands aside whole.";
                    EXPECT_LT(ShownAndUnder(pad, now).second, 1) << "It still lies over the pad.";
                    if (widget == &settings)
                        EXPECT_EQ(ui::TapTargetAt(inSight.Center()), widget) << "Drawn over nothing, it answers.";
                } else {
                    EXPECT_EQ(Faded(*widget), content::kGivingWayAlpha) << "The pad reads through what is left.";
                    const Ref<Node> tapped = ui::TapTargetAt(inSight.Center());
                    EXPECT_TRUE(tapped && (tapped == widget || tapped->IsUnder(*widget)))
                        << "Faint, a tap on it still answers.";
                    EXPECT_EQ(ui::NearestWith<ui::DragHandler>(ui::HitAt(inSight.Center())),
                              Ref<Node>{UIJoystick::Instance().GetNode()})
                        << "A drag from it walks.";
                }
                pad.SetPosition(away);
                Run(kBackWhole + content::kComeBackSeconds);
                EXPECT_LT(glm::distance(ui::DrawnBox(*widget).min, home.min), 0.5f) << "It is back in its place.";
                EXPECT_EQ(Faded(*widget), 1);
            }
        }
        // A sign under the gauge, a timer or a button.
        const Status& gauge = *Hud()._status;
        Node& face = FaceOf(*sign.Get<LockTrigger>());
        for (Node* widget : {&gauge.GetNode(), &timer, &settings}) {
            SCOPED_TRACE(fmt::format("a sign under {} at {}x{}", widget->name, shape.x, shape.y));
            const Rect home = ui::DrawnBox(*widget);
            const Vec3 away = sign.Position();
            PutUnder(sign, face, home.Center());
            ASSERT_GT(ShownAndUnder(sign, home).second, 1);
            Run(0.5f);
            if (widget == &gauge.GetNode()) {
                EXPECT_EQ(Faded(*widget), content::kGivingWayAlpha) << "The sign reads through it.";
                bool overTheWords = false;
                for (const Ref<Node>& figure : widget->Children()) {
                    const Ref<ui::Label> label = figure->Get<ui::Label>();
                    if (!label || !figure->IsActive() || ShownAndUnder(face, content::PaintedRect(*label)).second < 4)
                        continue;
                    overTheWords = true;
                    EXPECT_EQ(Opacity(*figure), content::kGivingWayAlpha) << figure->name << " is drawn over the sign.";
                }
                EXPECT_TRUE(overTheWords) << "No figure lies over the sign's words.";
            } else {
                EXPECT_TRUE(Faded(*widget) < 1 || ShownAndUnder(sign, ui::DrawnBox(*widget)).second < 1)
                    << "It lies whole over the sign.";
            }
            sign.SetPosition(away);
            Run(kBackWhole + content::kComeBackSeconds);
            EXPECT_LT(glm::distance(ui::DrawnBox(*widget).min, home.min), 0.5f) << "It is back in its place.";
            EXPECT_EQ(Faded(*widget), 1);
        }
    }
}

// A timer is read by its countdown. Wherever it gives way to a pad - stepped out towards the edge of the screen, or
// faint where what is left of it in sight still lies over one - its countdown is whole in sight and drawn, reading over
// the faint dial as a counter's figure does over its plate: cut by the edge, "00:43" read as "43", faint or not drawn
// while the timer stands far out, the time left could not be read.
TEST_F(HudService, ATimersCountdownStaysWholeInSightWhereverTheTimerGivesWayAtEveryShapeOfScreen) {
    using enum MainPlaceRvList;
    PlayFinishedPark();
    InterstitialAd::Instance().StopInterstitialAdLoop();
    Run(1);
    // Nothing else lies under a timer by chance.
    Hud()._arrow2DObj->Stop2DArrow();
    for (const Ref<BuildingMoneySpawner>& pile : Showing<BuildingMoneySpawner>()) pile->GetNode().SetActive(false);
    RvItemSettingData& plaza = GameInfo::RvItemSetting().at(AdBuff::kRowName);
    plaza.Duration = 1;
    plaza.PostUseRespawnTime = 1000;
    GameInfo::RvItemSetting().at("Mascot1").Duration = 1000;
    Hud().CreateBuff("Mascot1", None);
    Hud().CreateBuff(AdBuff::kRowName, Dollars);
    ASSERT_TRUE(RunUntil([] { return Hud().RunningBuff(AdBuff::kRowName, CoolDown) != nullptr; }, 3));
    // A mascot's countdown, and the wait for the plaza's boost to come back.
    const std::vector<Ref<UIBuff>> timers{Hud().RunningBuff("Mascot1", None),
                                          Hud().RunningBuff(AdBuff::kRowName, CoolDown)};
    const auto countOf = [](const UIBuff& timer) -> Node& {
        return timer.coolDownText->GetNode().IsActive() ? timer.coolDownText->GetNode() : timer.buffText->GetNode();
    };
    // A pad to stand on, with no words of its own that a countdown would garble.
    Node& pad = The<ServeTrigger>().GetNode();
    const Vec3 away = pad.Position() + Vec3{1000, 0, 0};
    pad.SetPosition(away);
    for (const Vec2 shape : {Vec2{540, 1260}, Vec2{540, 960}, Vec2{720, 960}, Vec2{960, 540}}) {
        device->screenSize = shape;
        Run(kBackWhole);
        for (const Ref<UIBuff>& timer : timers) {
            Node& widget = timer->GetNode();
            Node& count = countOf(*timer);
            const Rect home = ui::DrawnBox(widget);
            const Vec2 countHome = content::InkBox(count).Center();
            const Vec2 outwards{home.Center().x > shape.x / 2 ? 1.0f : -1.0f, 0};
            struct Case {
                std::string what;
                std::function<void()> put;
            };
            const std::vector<Case> cases{
                {"under its middle", [&] { PutUnder(pad, pad, home.Center()); }},
                {"under its countdown", [&] { PutUnder(pad, pad, content::InkBox(count).Center()); }},
                // Cleared only far out, where the edge of the screen cuts into the middle of the timer.
                {"under its inner side", [&] { PutUnder(pad, pad, home.Center() - outwards * home.size.x * 0.3f); }},
                {"under its inner edge", [&] { PutUnder(pad, pad, home.Center() - outwards * home.size.x * 0.45f); }},
                {"a third of it on the screen at the edge beside it", [&] {
                     PutWhere(
                         pad, pad, home.Center(), home.Center() + outwards * shape.x,
                         [&] { return ShownAndUnder(pad, home).first; }, 1.0f / 3);
                 }}};
            for (const Case& each : cases) {
                SCOPED_TRACE(fmt::format("a pad {} of {} at {}x{}", each.what, widget.name, shape.x, shape.y));
                ASSERT_EQ(Faded(widget), 1);
                each.put();
                ASSERT_GT(ShownAndUnder(pad, home).second, 1) << "Some of the pad lies under it.";
                Run(0.5f);
                const Rect ink = content::InkBox(count);
                EXPECT_TRUE(ink.min.x >= -1 && ink.Max().x <= shape.x + 1)
                    << "The edge of the screen cuts its countdown, from " << ink.min.x << " to " << ink.Max().x;
                EXPECT_EQ(Opacity(count), 1) << "Its countdown cannot be read.";
                Node& dial = *widget.Find("Dial");
                EXPECT_TRUE(ShownAndUnder(pad, ui::DrawnBox(dial)).second < 1 ||
                            Faded(widget) == content::kGivingWayAlpha)
                    << "Its dial hides the pad.";
                pad.SetPosition(away);
                Run(kBackWhole + content::kComeBackSeconds);
                EXPECT_LT(glm::distance(ui::DrawnBox(widget).min, home.min), 0.5f) << "It is back in its place.";
                EXPECT_LT(glm::distance(content::InkBox(count).Center(), countHome), 0.5f)
                    << "Its countdown is back in its place.";
            }
        }
    }
}

TEST_F(HudService, TheEdgeArrowAndItsPictureLieOverNothingThePlayerNeedsAtEveryShapeOfScreen) {
    PlayFinishedPark();
    Ads::InterstitialAd::Instance().BannerADStart();
    Run(1);
    Node& sign = CurrentScene().FindAll<LockTrigger>(Include::Inactive).at(0)->GetNode();
    sign.SetActive(true);
    BuildingMoneySpawner& pile = The<BuildingMoneySpawner>();
    for (int visit = 0; visit < 100 && pile.Money < 50; ++visit) pile.Income();
    ASSERT_GE(pile.Money, 50);
    for (const Ref<BuildingMoneySpawner>& other : Showing<BuildingMoneySpawner>())
        if (other != &pile) other->GetNode().SetActive(false);
    // The counter on the ground in front of the pile, which reads what it holds: a stray digit of it beside the
    // picture read as another amount.
    Node& takings = pile.GetNode().Parent()->GetInChildren<content::TakingsCounter>(Include::Inactive)->GetNode();
    UI2DArrow& guide = *Hud()._arrow2DObj;
    const Ref<MoneyTrigger> target = FarthestPad();
    // A pad on offer with its price, besides the one the arrow leads to.
    const auto pads = CurrentScene().FindAll<MoneyTrigger>(Include::Inactive);
    const auto offered = std::ranges::find_if(pads, [&](const Ref<MoneyTrigger>& each) {
        return each != target && each->_text && each->GetNode().GetInParents<MoneyTrigger>() == each;
    });
    ASSERT_NE(offered, pads.end());
    // Visitors who wait for the player to serve them: a diner at a table, one in line at a counter the player serves,
    // its staff gone. They stand still, out of sight, but where the test puts them.
    ServeTrigger& counter = The<ServeTrigger>();
    const Vec3 counterHome = counter.GetNode().Position();
    const bool counterWasActive = counter.GetNode().IsActive();
    counter.GetNode().SetPosition(counterHome + Vec3{1000, 0, 0});
    counter.GetNode().SetActive(true);
    std::vector<Ref<VisitorUnit>> visitors = Showing<VisitorUnit>();
    ASSERT_GE(visitors.size(), 2U);
    visitors.resize(2);
    for (const Ref<VisitorUnit>& visitor : visitors) {
        visitor->StopMove();
        visitor->GetNode().SetPosition(visitor->GetNode().Position() + Vec3{1000, 0, 0});
    }
    SnackShop& shop = The<SnackShop>();
    shop.serveList.emplace_back(visitors[0], false);
    std::vector<Building::VisitorList>& lines = counter._building->_visitorQueueList;
    ASSERT_FALSE(lines.empty());
    lines.front().push_back(visitors[1]);
    const std::vector<std::pair<std::string, Ref<Node>>> needed{
        {"a pad on offer", (*offered)->GetNode()},
        {"a serve pad", counter.GetNode()},
        {"the plaza's pad", MainPlaceRv::Instance().trigger->GetNode()},
        {"a lock sign", sign},
        {"money on a pile", pile.GetNode()},
        {"what the pile holds", takings.Parent()},
        {"a diner waiting for food", visitors[0]->GetNode()},
        {"a visitor in line at a counter the player serves", visitors[1]->GetNode()}};
    const std::vector<Vec2> shapes{{540, 1260}, {540, 960}, {720, 960}, {960, 540}};
    const auto standsClearOf = [&](const std::string& what, const Ref<Node>& thing, Vec2 size) {
        for (const bool underPicture : {true, false}) {
            guide.Start2DArrow_co(target->GetNode(), The<MainCamera>());
            Run(0.5f);
            ASSERT_TRUE(guide.picture->IsActive());
            ASSERT_EQ(AlphaOf(*guide.picture), 1);
            const Rect was = ui::RectOf(underPicture ? *guide.picture : guide.arrowImage->GetNode()).ScreenRect();
            SCOPED_TRACE(fmt::format("{} under the {} at {:.0f},{:.0f} at {}x{}", what,
                                     underPicture ? "picture" : "arrow", was.Center().x, was.Center().y, size.x,
                                     size.y));
            const Vec3 home = thing->Position();
            const bool wasActive = thing->IsActive();
            thing->SetActive(true);
            PutUnder(*thing,
                     thing == sign               ? FaceOf(*sign.Get<LockTrigger>())
                     : thing == takings.Parent() ? takings
                                                 : *thing,
                     was.Center());
            // A pad pops up first.
            ASSERT_TRUE(RunUntil([&] { return thing->LocalScale() == kOne; }, 2));
            Run(0.5f);
            const Rect seen = SeenOnScreen(*thing);
            ASSERT_GT(seen.size.x * seen.size.y, 0);
            // It stands aside along its line, or is out of the way: a ghost of the picture over a pad reads as that
            // pad's, a ghost of the arrow as pointing at it.
            for (const Ref<Node>& part : {Ref<Node>{guide.arrowImage->GetNode()}, guide.picture}) {
                const float drawn = part == guide.picture ? AlphaOf(*guide.picture) : AlphaOf(guide.GetNode());
                const Rect over = ui::RectOf(*part).ScreenRect();
                EXPECT_FALSE(part->IsActive() && drawn > 0.05f && Covers(over, seen, 0.15f))
                    << part->name << " at " << over.Center().x << "," << over.Center().y << " drawn at " << drawn
                    << " over " << seen.min.x << "," << seen.min.y << " " << seen.size.x << "x" << seen.size.y;
            }
            thing->SetPosition(home);
            thing->SetActive(wasActive);
            Run(0.5f);
            EXPECT_EQ(AlphaOf(*guide.picture), 1) << "Nothing is under it any more.";
            guide.Stop2DArrow();
        }
    };
    for (const Vec2 size : shapes) {
        device->screenSize = size;
        for (const auto& [what, thing] : needed) standsClearOf(what, thing, size);
    }
    std::erase(shop.serveList, std::pair{visitors[0], false});
    std::erase(lines.front(), visitors[1]);
    counter.GetNode().SetPosition(counterHome);
    counter.GetNode().SetActive(counterWasActive);
    // Who sells tickets at a counter its staff serve, looked at last.
    const std::vector<Ref<WorkerStaff>> staff = WorkerManager::Instance().allStaff;
    const auto seller = std::ranges::find_if(staff, [](const Ref<WorkerStaff>& each) {
        const Ref<Node> post = each->GetNode().Parent();
        const Ref<Facility> facility = post ? post->Get<Facility>() : nullptr;
        return each->GetNode().IsActive() && facility && facility->_building && facility->_building->serveTrigger;
    });
    ASSERT_NE(seller, staff.end());

    // Out by a side of the screen at any height, down the buttons and a timer there: it lies over none of them, nor
    // squeezed into the gap between two, where it read as lying under the one and the timer below it. What lies in
    // the park under it is out of the way here.
    for (const Ref<BuildingMoneySpawner>& each : Showing<BuildingMoneySpawner>()) each->GetNode().SetActive(false);
    for (const Ref<VisitorUnit>& visitor : Showing<VisitorUnit>()) visitor->GetNode().SetActive(false);
    for (const Ref<WorkerStaff>& each : staff) each->GetNode().SetActive(false);
    Hud().CreateBuff("KickScooter", MainPlaceRvList::None);
    Node& plain = Node::Create("Target");
    for (const Vec2 size : {Vec2{540, 1260}, Vec2{540, 960}, Vec2{720, 960}, Vec2{960, 540}}) {
        device->screenSize = size;
        Run(1);
        const Vec2 from{Camera::Main()->WorldToScreen(Player::Instance().GetNode().Position())};
        // Room that reads as a gap, not a squeeze.
        const float room = 8 * ui::OverlayScale();
        for (const bool toPad : {true, false}) {
            for (const float side : {0.0f, size.x}) {
                for (float height = 0.1f * size.y; height < 0.9f * size.y; height += 20) {
                    Node& aim = toPad ? target->GetNode() : plain;
                    const Vec3 home = aim.Position();
                    aim.SetPosition(GroundUnder(from + (Vec2{side, height} - from) * 3.0f));
                    guide.Start2DArrow_co(aim, The<MainCamera>());
                    Run(0.5f);
                    if (!guide.arrowImage->GetNode().IsActive()) {
                        aim.SetPosition(home);
                        continue;
                    }
                    const Vec2 half = ui::RectOf(guide.arrowImage->GetNode()).ScreenRect().size / 2.0f +
                                      guide.swing * ui::OverlayScale();
                    const Rect arrow{ui::RectOf(*guide.arrow).ScreenRect().Center() - half, 2.0f * half};
                    const Rect picture = ui::RectOf(*guide.picture).ScreenRect();
                    for (ui::GivesWay* marked : ui::GivesWay::All()) {
                        // On a narrow upright screen the buttons down a side fill it, from the corner down, with
                        // no gap the arrow fits in, and beside them it would lie by the player: there it lies over
                        // one or two, which give way, though never against a counter or a timer.
                        const bool filled = size.x < 0.6f * size.y && marked->fading.empty() && marked->stepsOut;
                        if (filled && (Faded(marked->GetNode()) < 1 || marked->steppedBy != Vec2{0})) continue;
                        // A touch there is no squeeze: the bounds of the turned arrow reach past its corners.
                        const float apart = filled ? -6 * ui::OverlayScale() : room;
                        Rect over = ui::DrawnBox(marked->GetNode());
                        over.min -= marked->steppedBy * ui::OverlayScale() + apart;
                        over.size += 2 * apart;
                        const auto under = [&](const Rect& part) {
                            const Vec2 shared = glm::min(part.Max(), over.Max()) - glm::max(part.min, over.min);
                            return shared.x > 0 && shared.y > 0;
                        };
                        EXPECT_FALSE(under(arrow) || (guide.picture->IsActive() && under(picture)))
                            << (toPad ? "to a pad" : "to no pad") << " out at " << side << "," << height << " at "
                            << size.x << "x" << size.y << ": over or against " << marked->GetNode().name
                            << ", arrow at " << arrow.Center().x << "," << arrow.Center().y << ", picture at "
                            << picture.Center().x << "," << picture.Center().y << ", it at " << over.min.x << ","
                            << over.min.y << " " << over.size.x << "x" << over.size.y;
                    }
                    guide.Stop2DArrow();
                    aim.SetPosition(home);
                }
            }
        }
    }

    // Over the ticket seller the picture hid where tickets are sold.
    for (const Vec2 size : shapes) {
        device->screenSize = size;
        standsClearOf("the staff who sell tickets at a counter", (*seller)->GetNode(), size);
    }
}

// The plaza's sign says what it offers, what it doubles while the boost runs and that it rests after: whatever the
// boost is doing, a widget over it gives way, lest a counter's figure over it read as one with what peeks out round it
// ("0 INCOME"). The counters and the gauge keep their figures whole over a faint plate; the boost's own timer, which
// looks like the sign, goes faint in its place as the buttons do.
TEST_F(HudService, EveryWidgetGivesWayToThePlazasSignWhateverItsBoostIsDoingAtEveryShapeOfScreen) {
    using enum MainPlaceRvList;
    PlayFinishedPark();
    InterstitialAd::Instance().StopInterstitialAdLoop();
    RvItemSettingData& row = GameInfo::RvItemSetting().at(AdBuff::kRowName);
    row.Duration = row.PostUseRespawnTime = 1000;
    Node& plaza = MainPlaceRv::Instance().trigger->GetNode();
    const Vec3 home = plaza.Position();
    // Visitors' takings fill the piles, which lie under one widget or another at some shape of the screen.
    for (const Ref<BuildingMoneySpawner>& pile : Showing<BuildingMoneySpawner>()) pile->GetNode().SetActive(false);
    const Status& gauge = *Hud()._status;
    const std::vector<Ref<Node>> widgets{
        Widget(Hud(), "Settings"), Banner(), Hud().moneyBarUITrf,
        MoneyUI::Instance().passticket->GetNode().GetInParents<ui::GivesWay>()->GetNode(), gauge.GetNode()};
    for (const MainPlaceRvList phase : {None, Dollars, CoolDown}) {
        if (phase == Dollars) Hud().CreateBuff(AdBuff::kRowName, Dollars);
        if (phase == CoolDown) Hud().RemoveBuff(row);
        ASSERT_TRUE(RunUntil([&] { return AdBuff::Instance().RvList == phase; }));
        std::vector<Ref<Node>> over = widgets;
        if (phase != None) over.emplace_back(Hud().RunningBuff(AdBuff::kRowName, phase)->GetNode());
        for (const Vec2 size : {Vec2{540, 1260}, Vec2{540, 960}, Vec2{720, 960}, Vec2{960, 540}}) {
            device->screenSize = size;
            plaza.SetPosition(home + Vec3{1000, 0, 0});
            Run(kBackWhole);
            for (const Ref<Node>& widget : over) {
                SCOPED_TRACE(
                    fmt::format("{} over the plaza's sign, {}, at {}x{}", widget->name, NameOf(phase), size.x, size.y));
                ASSERT_EQ(Faded(*widget), 1);
                PutUnder(plaza, plaza, ui::DrawnBox(*widget).Center());
                Run(0.5f);
                EXPECT_EQ(Faded(*widget), content::kGivingWayAlpha);
                plaza.SetPosition(home + Vec3{1000, 0, 0});
                Run(kBackWhole);
            }
        }
    }
}

// A running boost's timer is found where it was, every time: it keeps its place while it counts, whatever starts or
// ends meanwhile, and never lies where the toasts or the banner stand. Over a pad it gives way there, as the buttons
// do, and is whole in the same place once the pad is clear.
TEST_F(HudService, ABoostsTimerKeepsItsPlaceWhileItRunsAndGivesWayThereAtEveryShapeOfScreen) {
    using enum MainPlaceRvList;
    PlayFinishedPark();
    RvItemSettingData& plaza = GameInfo::RvItemSetting().at(AdBuff::kRowName);
    plaza.Duration = 1;
    plaza.PostUseRespawnTime = 1000;
    // The piles fill as visitors come and go, and one may lie behind a timer, which is then out of its way.
    for (const Ref<BuildingMoneySpawner>& pile : Showing<BuildingMoneySpawner>()) pile->GetNode().SetActive(false);
    const auto dialOf = [](const Ref<UIBuff>& timer) -> Node& { return *timer->GetNode().Find("Dial"); };
    // Its place, where it stands unless it steps out of the way of what lies under it.
    const auto placeOf = [&](const Ref<UIBuff>& timer) { return LaidOut(dialOf(timer)); };
    const auto same = [](const Rect& a, const Rect& b) { return glm::distance(a.min, b.min) < 0.5f; };
    Node& serve = The<ServeTrigger>().GetNode();
    const Vec3 home = serve.Position();
    for (const Vec2 size : {Vec2{540, 1260}, Vec2{540, 960}, Vec2{720, 960}, Vec2{960, 540}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        device->screenSize = size;
        Hud().CreateBuff("KickScooter", None);
        Hud().CreateBuff(AdBuff::kRowName, Dollars);
        Hud().CreateBuff("Mascot1", None);
        Run(0.2f);
        const Ref<UIBuff> boost = Hud().RunningBuff(AdBuff::kRowName, Dollars);
        const Ref<UIBuff> mascot = Hud().RunningBuff("Mascot1", None);
        ASSERT_TRUE(boost && mascot);
        const Rect boostAt = placeOf(boost);
        const Rect mascotAt = placeOf(mascot);
        const Rect rideAt = placeOf(Hud().RunningBuff("KickScooter", None));

        // The boost ends, and its rest takes its place; the ride is swapped for another, which takes the ride's.
        ASSERT_TRUE(RunUntil([] { return Hud().RunningBuff(AdBuff::kRowName, CoolDown) != nullptr; }, 2));
        EXPECT_TRUE(same(placeOf(Hud().RunningBuff(AdBuff::kRowName, CoolDown)), boostAt)) << "The rest moved.";
        EXPECT_TRUE(same(placeOf(mascot), mascotAt)) << "The mascot's moved when the boost ended.";
        Hud().CreateBuff("Segway", None);
        Run(0.1f);
        EXPECT_TRUE(same(placeOf(Hud().RunningBuff("Segway", None)), rideAt)) << "The new ride stands elsewhere.";
        EXPECT_TRUE(same(placeOf(mascot), mascotAt));
        // The ride ends: what stands below it stays where it is, and a new one comes back to the gap.
        Hud().RunningBuff("Segway", None)->StopBuff();
        Run(0.1f);
        EXPECT_TRUE(same(placeOf(mascot), mascotAt)) << "The mascot's moved up when the ride ended.";
        Hud().CreateBuff("Broom", None);
        Run(0.1f);
        EXPECT_TRUE(same(placeOf(Hud().RunningBuff("Broom", None)), rideAt));

        // Each in sight, clear of the toasts' band and the banner's at the foot, of the office button above them and
        // of one another.
        const float scale = ui::OverlayScale();
        const Rect office = LaidOut(Widget(Hud(), "Office"));
        const std::array timers{boostAt, mascotAt, rideAt};
        for (std::size_t i = 0; i < timers.size(); ++i) {
            EXPECT_FALSE(timers.at(i).Overlaps(office)) << "Timer " << i << " lies over the office button.";
            for (std::size_t j = i + 1; j < timers.size(); ++j)
                EXPECT_FALSE(timers.at(i).Overlaps(timers.at(j))) << "Timers " << i << " and " << j << " overlap.";
        }
        for (const Rect& at : timers) {
            EXPECT_GE(at.min.x, 0);
            EXPECT_LE(at.Max().y, size.y);
            EXPECT_GE(at.min.y, (content::widgets::kBannerRoom + content::widgets::kToastRoom) * scale)
                << "Down where the toasts and the banner stand.";
        }

        // A pad under one: it gives way where it stands, a drag from it walks and a tap still answers; it is still
        // there after.
        const Ref<UIBuff> rest = Hud().RunningBuff(AdBuff::kRowName, CoolDown);
        PutUnder(serve, serve, boostAt.Center());
        Run(0.5f);
        EXPECT_FLOAT_EQ(Faded(rest->GetNode()), content::kGivingWayAlpha) << "It hides the pad, or has gone.";
        EXPECT_TRUE(same(placeOf(rest), boostAt)) << "It moved away from the pad.";
        EXPECT_EQ(ui::TapTargetAt(boostAt.Center()), &rest->GetNode());
        EXPECT_EQ(ui::NearestWith<ui::DragHandler>(ui::HitAt(boostAt.Center())),
                  Ref<Node>{UIJoystick::Instance().GetNode()});
        serve.SetPosition(home);
        Run(1.5f);
        EXPECT_TRUE(same(placeOf(rest), boostAt));

        for (const auto& [key, timer] : std::map(Hud().timerDictionary)) Ref(timer)->StopBuff();
        for (const auto& [key, timer] : std::map(Hud().timerDictionary)) Ref(timer)->StopBuff();
        ASSERT_TRUE(Hud().timerDictionary.empty());
    }
}

TEST_F(HudService, UnderAScreenOpenOverTheParkNothingOfTheHudGivesWayToThePark) {
    PlayFinishedPark();
    Node& sign = CurrentScene().FindAll<LockTrigger>(Include::Inactive).at(0)->GetNode();
    sign.SetActive(true);
    Node& settings = Widget(Hud(), "Settings");
    PutUnder(sign, FaceOf(*sign.Get<LockTrigger>()), MiddleOf(settings));
    Run(0.5f);
    ASSERT_LT(AlphaOf(settings), 0.5f) << "The sign behind the button is what it gives way to.";

    // The upgrade chooser leaves the park in view behind a clear veil, and the park cannot be played under it.
    Ref<Facility> ride;
    for (const Ref<Facility>& facility : CurrentScene().FindAll<Facility>())
        if (IsRideKey(facility->_FacilityKey)) ride = facility;
    ASSERT_TRUE(ride);
    // The guide points the way on, off the screen; its white picture would read through the veil as the screen's.
    UI2DArrow& guide = *Hud()._arrow2DObj;
    guide.Start2DArrow_co(FarthestPad()->GetNode(), The<MainCamera>());
    Run(0.5f);
    ASSERT_TRUE(guide.picture->IsActive());
    ASSERT_GT(AlphaOf(*guide.picture), 0.5f);
    const Ref<FacilityUpgradeUI> chooser = FacilityUpgradeUI::Show(*ride, 0, {});
    Run(0.5f);
    EXPECT_EQ(AlphaOf(settings), 1);
    EXPECT_EQ(AlphaOf(guide.GetNode()), 0) << "Nothing of the guide is drawn over the screen.";
    EXPECT_EQ(AlphaOf(*guide.picture), 0);

    chooser->Dismiss();
    Run(0.5f);
    EXPECT_LT(AlphaOf(settings), 0.5f) << "Once the screen is shut the park is played again.";
    EXPECT_GT(AlphaOf(*guide.picture), 0.5f) << "and the way on shows again.";
    guide.Stop2DArrow();
}

TEST_F(HudService, AWidgetStaysWhereItHidesNoRealPartOfWhatIsDrawnOnTheScreen) {
    PlayFinishedPark();
    LockTrigger& sign = *CurrentScene().FindAll<LockTrigger>(Include::Inactive).at(0);
    sign.GetNode().SetActive(true);
    const Vec3 home = sign.GetNode().Position();
    Node& face = FaceOf(sign);
    Node& settings = Widget(Hud(), "Settings");
    const float right = Camera::Main()->PixelSize().x;
    Run(0.5f);
    const Vec2 size = ui::RectOf(face).ScreenRect().size;
    ASSERT_GT(size.x * size.y, 0);
    const Rect button = ui::DrawnBox(settings);
    ASSERT_GT(size.x / 5, right - button.Max().x) << "The fifth of the face on the screen reaches under the button.";

    struct Case {
        std::string what;
        Node& widget;
        Node& part; ///< Of the sign, put under the point.
        Vec2 point;
        bool hides;
    };
    // The corner of the face at the button's lower left corner, `by` pixels into it each way (out of it, if less than
    // nothing).
    const auto atCorner = [&](float by) {
        return Vec2{button.min.x, button.min.y} + Vec2{-size.x, -size.y} / 2.0f + Vec2{by, by};
    };
    const std::vector<Case> cases{
        {"its face under a button", settings, face, MiddleOf(settings), true},
        {"its face four fifths past the side of the screen, the rest under a button",
         settings,
         face,
         {right + size.x * 0.3f, MiddleOf(settings).y},
         true},
        {"its posts under a button, its face just clear above it", settings, sign.GetNode(),
         MiddleOf(settings) + Vec2{0, 6}, false},
        {"a corner of its face on a corner of a button", settings, face, atCorner(4), true},
        {"a corner of its face just clear of a corner of a button", settings, face, atCorner(-3), false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        PutUnder(sign.GetNode(), each.part, each.point);
        Run(0.5f);
        // Faint, or stepped out of the way.
        const bool gaveWay = AlphaOf(each.widget) < 1 || each.widget.Get<ui::GivesWay>()->steppedBy != Vec2{0};
        EXPECT_EQ(gaveWay, each.hides) << AlphaOf(each.widget);
        sign.GetNode().SetPosition(home);
        Run(kBackWhole + content::kComeBackSeconds);
        ASSERT_EQ(AlphaOf(each.widget), 1);
    }
}

TEST_F(HudService, AWidgetStaysWhereOnlyTheBoxRoundATurnedThingReachesUnderIt) {
    PlayFinishedPark();
    LockTrigger& sign = *CurrentScene().FindAll<LockTrigger>(Include::Inactive).at(0);
    sign.GetNode().SetActive(true);
    Node& face = FaceOf(sign);
    // Turned about its own face, the sign is seen as a diamond, whose box reaches well past its corners.
    face.SetRotation(AngleAxis(45, face.Forward()) * face.Rotation());
    Node& settings = Widget(Hud(), "Settings");
    Run(0.5f);
    const Rect button = ui::DrawnBox(settings);
    // The top right corner of the diamond's box a few pixels into the button's lower left corner.
    const Vec2 corner = button.min + Vec2{6, 6};
    for (int step = 0; step < 6; ++step) {
        const Vec2 by = corner - SeenOnScreen(sign.GetNode()).Max();
        PutUnder(sign.GetNode(), face, ui::RectOf(face).ScreenRect().Center() + by);
    }
    const Rect box = SeenOnScreen(sign.GetNode());
    const Rect meet{glm::max(box.min, button.min),
                    glm::max(glm::min(box.Max(), button.Max()) - glm::max(box.min, button.min), Vec2{0})};
    ASSERT_GT(meet.size.x * meet.size.y, 16) << "The box reaches under the button.";
    ASSERT_LT(content::SignedArea(content::ClippedTo(SeenOutline(sign.GetNode()), button)), 0.5f)
        << "The diamond itself does not.";
    Run(0.5f);
    EXPECT_EQ(AlphaOf(settings), 1) << "It gave way to the box round the sign rather than to the sign.";
}

/// The office button calls with a wiggle and a swelling dot. Beside a pad that its swell reaches over but its plate and
/// its dot at rest do not, it stands still through the beats, whole, and answers a press wherever it shows.
TEST_F(HudService, ACallingButtonStandsStillToItsOwnSwellAndAnswersWhereItShows) {
    PlayFinishedPark();
    InterstitialAd::Instance().StopInterstitialAdLoop();
    for (const Ref<BuildingMoneySpawner>& pile : Showing<BuildingMoneySpawner>()) pile->GetNode().SetActive(false);
    Node& pad = PadOnOfferAgain().GetNode();
    pad.SetPosition(pad.Position() + Vec3{1000, 0, 0});
    OfficePopUp& office = *Hud().officePopUp;
    Node& holder = Widget(Hud(), "OfficeHolder");
    Node& button = office.officePopUpButton->GetNode();
    const int cheapest = std::min(GameInfo::GetUpgradeOfficeCost(Upgrade::Power).at(0),
                                  GameInfo::GetUpgradeOfficeCost(Upgrade::Speed).at(0));
    DataManager::stageData().upgradeOfficeData = {};
    Record().StageMoney(static_cast<float>(cheapest));
    for (const Vec2 shape : {Vec2{540, 960}, Vec2{960, 540}}) {
        SCOPED_TRACE(fmt::format("at {}x{}", shape.x, shape.y));
        device->screenSize = shape;
        Run(kBackWhole);
        ASSERT_EQ(office.animator->CurrentClip().name, "UpgradePopUp_alram") << "It calls.";
        // Its box at rest, and at the top of a beat, where the swell reaches furthest.
        office.animator->Play("UpgradePopUp_alram", 0);
        const Rect rest = ui::DrawnBox(holder);
        office.animator->Play("UpgradePopUp_alram", 0.2f / 1.3f);
        const Rect swell = ui::DrawnBox(holder);
        ASSERT_GT(swell.Max().x, rest.Max().x + 2);
        PutWhere(
            pad, pad, rest.Center(), rest.Center() + Vec2{shape.x, 0}, [&] { return ShownAndUnder(pad, rest).second; },
            0.5f);
        ASSERT_LT(ShownAndUnder(pad, rest).second, 1);
        ASSERT_GT(ShownAndUnder(pad, swell).second, 1) << "Its swell reaches over the pad.";
        const Rect laid = ui::RectOf(button).ScreenRect();
        for (float waited = 0; waited < 2.6f; waited += DeltaTime()) {
            Step();
            ASSERT_LT(glm::distance(ui::RectOf(button).ScreenRect().min, laid.min), 0.5f)
                << "It stepped away from its own swell " << waited << " s into the call.";
            ASSERT_EQ(Faded(holder), 1);
            ASSERT_EQ(ui::TapTargetAt(InSight(button)), &button) << waited << " s into the call.";
        }
        pad.SetPosition(pad.Position() + Vec3{1000, 0, 0});
    }
}

TEST_F(HudService, AWidgetThatGaveWayComesBackOnlyOnceTheSpotHasStayedClearForAMoment) {
    using content::kClearSeconds;
    using content::kComeBackSeconds;
    using content::kGiveWaySeconds;
    using content::kGivingWayAlpha;
    PlayFinishedPark();
    LockTrigger& sign = *CurrentScene().FindAll<LockTrigger>(Include::Inactive).at(0);
    sign.GetNode().SetActive(true);
    const Vec3 home = sign.GetNode().Position();
    Node& settings = Widget(Hud(), "Settings");
    Run(0.5f);
    ASSERT_EQ(AlphaOf(settings), 1);
    const Ref<Node> joystick = UIJoystick::Instance().GetNode();

    struct Stretch {
        std::string what;
        bool under;
        float seconds;
        /// How whole it is drawn, at every frame of the stretch or only at its end.
        float least;
        float most;
        bool throughout;
        bool walks;
    };
    // A player walking by a pad at the edge of the screen brings it in and out from under a button, a few times a
    // second.
    constexpr float kStep = 0.3f;
    const std::vector<Stretch> stretches{
        {"a sign comes under it: it is on its way out at once", true, kGiveWaySeconds / 2, 0.2f, 0.8f, false, true},
        {"and soon faint", true, kGiveWaySeconds / 2 + 0.05f, kGivingWayAlpha, kGivingWayAlpha, false, true},
        {"the spot clears: it waits", false, kClearSeconds * 0.8f, kGivingWayAlpha, kGivingWayAlpha, true, true},
        {"back before it came back", true, kStep, kGivingWayAlpha, kGivingWayAlpha, true, true},
        {"walked past", false, kStep, kGivingWayAlpha, kGivingWayAlpha, true, true},
        {"walked over", true, kStep, kGivingWayAlpha, kGivingWayAlpha, true, true},
        {"walked past again, and on, for less than the moment", false, kClearSeconds * 0.8f, kGivingWayAlpha,
         kGivingWayAlpha, true, true},
        {"clear for a moment: it fades back in", false, kClearSeconds * 0.2f + kComeBackSeconds / 2, 0.2f, 0.8f, false,
         false},
        {"and is whole", false, kComeBackSeconds / 2 + 0.05f, 1, 1, false, false},
    };
    for (const Stretch& each : stretches) {
        SCOPED_TRACE(each.what);
        if (each.under)
            PutUnder(sign.GetNode(), FaceOf(sign), MiddleOf(settings));
        else
            sign.GetNode().SetPosition(home);
        for (float waited = 0; waited < each.seconds; waited += DeltaTime()) {
            Step();
            if (each.throughout)
                ASSERT_THAT(AlphaOf(settings), testing::AllOf(testing::Ge(each.least), testing::Le(each.most)));
        }
        EXPECT_THAT(AlphaOf(settings), testing::AllOf(testing::Ge(each.least), testing::Le(each.most)));
        // Where it was laid out, which it has stepped out of.
        const Ref<Node> hit = ui::HitAt(LaidOut(settings).Center());
        if (each.walks)
            EXPECT_EQ(ui::NearestWith<ui::DragHandler>(hit), joystick) << "A press there walks while it is away.";
        else
            EXPECT_EQ(ui::TapTargetAt(InSight(settings)), &settings) << "It answers as it comes back.";
    }
}

// A button that has given way, faint at the edge over a sign, reads as still there: a click on it opens its screen, as
// a click on it whole does, and a drag from it walks, as a drag from anywhere in the park does, and opens nothing.
TEST_F(HudService, AFaintButtonAnswersAClickAndADragFromItWalks) {
    using Phase = ui::PointerEvent::Phase;
    PlayFinishedPark();
    InterstitialAd::Instance().StopInterstitialAdLoop();
    LockTrigger& sign = *CurrentScene().FindAll<LockTrigger>(Include::Inactive).at(0);
    sign.GetNode().SetActive(true);
    const Vec3 home = sign.GetNode().Position();
    Run(0.5f);
    const auto touch = [this](Phase phase, Vec2 at) {
        PerRun<ui::PointerInput>().Push({phase, at});
        Step();
    };
    for (const char* name : {"Settings", "Map", "Skins"}) {
        SCOPED_TRACE(name);
        Node& button = Widget(Hud(), name);
        PutUnder(sign.GetNode(), FaceOf(sign), MiddleOf(button));
        Run(0.5f);
        ASSERT_EQ(Faded(button), content::kGivingWayAlpha) << "It gave way, faint.";
        const Vec2 at = InSight(button);

        touch(Phase::Down, at);
        touch(Phase::Up, at);
        Run(0.6f);
        EXPECT_EQ(OpenScreens(), 1) << "A click on it, faint, opened nothing.";
        if (OpenScreens() == 1) QueueTap(Closer());
        Run(0.6f);
        ASSERT_EQ(OpenScreens(), 0);
        PutUnder(sign.GetNode(), FaceOf(sign), MiddleOf(button));
        Run(0.5f);
        ASSERT_EQ(Faded(button), content::kGivingWayAlpha);

        const Vec3 before = Player::Instance().GetNode().Position();
        const Vec2 towards{0, -150};
        touch(Phase::Down, at);
        for (int frame = 1; frame <= 10; ++frame) touch(Phase::Move, at + towards * (frame / 10.0f));
        Run(0.5f);
        const Vec3 walked = Player::Instance().GetNode().Position() - before;
        EXPECT_GT(glm::length(Flat(walked)), 0.5f) << "A drag from it did not walk.";
        touch(Phase::Up, at + towards);
        Run(0.6f);
        EXPECT_EQ(OpenScreens(), 0) << "A drag from it opened its screen.";
        sign.GetNode().SetPosition(home);
        Run(1.5f);
    }
}

/// The box on the screen round all that is drawn below a widget, a backdrop's margin round a text included, however
/// faded it is now.
Rect PaintedBox(const Node& widget) {
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high = -low;
    for (const Ref<ui::Graphic>& graphic : widget.GetAllInChildren<ui::Graphic>()) {
        if (!graphic->IsEnabled()) continue;
        const Rect painted = content::PaintedRect(*graphic);
        if (painted.size.x <= 0 || painted.size.y <= 0) continue;
        low = glm::min(low, painted.min);
        high = glm::max(high, painted.Max());
    }
    return {low, glm::max(high - low, Vec2{0})};
}

TEST_F(HudService, NoToastOrHintLiesOverAButtonOfTheHudAtEveryShapeOfScreenDuringARideOrNot) {
    PlayFinishedPark();
    Ads::InterstitialAd::Instance().BannerADStart();
    // Two timers in the left column, under the office.
    Hud().CreateBuff("KickScooter", MainPlaceRvList::None);
    Hud().CreateBuff(AdBuff::kRowName, MainPlaceRvList::Dollars);
    Run(1);
    ASSERT_EQ(Showing<UIBuff>().size(), 2U);
    // Every reason a toast gives, a long amount still due among them.
    std::vector<std::string> toasts{OutOfMoney(123'456), fmt::format(fmt::runtime(kBoostAgainIn), "01:28")};
    for (const char* why :
         {kEmptyHandsFirst,  kEmptyHandsForBoxes, kEmptyHandsForLitter, kOnlyBoxesGoBack,    kBoxesGoToStorage,
          kBringBoxes,       kShopStorageFull,    kBringFood,           kLitterThenFood,     kServeFoodFirst,
          kBoxesToShopFirst, kLitterBeforePhotos, kFoodBeforePhotos,    kBoxesBeforePhotos,  kLitterBeforeRiding,
          kFoodBeforeRiding, kBoxesBeforeRiding,  kClearTheRideFirst,   kWaitForTheNextRide, kRidersOnTheirWay,
          kLitterGoesInABin, kCollectMoneyFirst,  kStepOnAgainToPay,    kMovedWhilePaying})
        toasts.emplace_back(why);
    // The longest caption, shown to keep its places.
    Hud()._tutoraltext->GetNode().SetActive(true);
    Hud()._tutoraltext->SetText("Upgrade the second mechanic at the arrow! New pads with stars come after it");
    Run(0.2f);
    ui::GivesWay& caption = *Hud()._tutoraltext->GetNode().Get<ui::GivesWay>();
    ASSERT_TRUE(caption.home && !caption.asides.empty());
    Player& player = Player::Instance();

    for (const Vec2 size : {Vec2{540, 1260}, Vec2{540, 960}, Vec2{720, 960}, Vec2{960, 540}}) {
        for (const bool riding : {false, true}) {
            device->screenSize = size;
            player.PlayerRideAttraction(riding);
            Run(0.5f);
            const std::string when = fmt::format("at {}x{}{}", size.x, size.y, riding ? " during a ride" : "");
            // The buttons of the HUD and its timers, where they are drawn whole, faded out or not.
            std::vector<std::pair<std::string, Rect>> buttons;
            for (ui::GivesWay* marked : ui::GivesWay::All()) {
                if (marked->GetNode().GetInChildren<ui::Button>())
                    buttons.emplace_back(marked->GetNode().name, PaintedBox(marked->GetNode()));
            }
            ASSERT_EQ(std::ranges::count(buttons, "RideCamera", &std::pair<std::string, Rect>::first), riding ? 1 : 0)
                << when;
            const auto clearOfButtons = [&](const Rect& box, const std::string& what) {
                for (const auto& [name, button] : buttons)
                    EXPECT_FALSE(Covers(box, button, 0)) << what << " lies over " << name << " " << when;
            };
            // The guide text in its own place and in the one it steps aside to.
            std::vector<Rect> hints;
            ui::RectTransform& text = ui::RectOf(*Hud()._tutoraltext);
            for (const ui::Anchoring* place : {&*caption.home, &caption.asides.front()}) {
                text.Place(*place);
                hints.push_back(PaintedBox(text.GetNode()));
                clearOfButtons(hints.back(), place == &*caption.home ? "The guide text" : "The guide text aside");
            }
            text.Place(*caption.home);

            for (const std::string& said : toasts) {
                UIMessege& toast = UIMessege::Show(said);
                Run(0.3f);
                ASSERT_TRUE(toast.GetNode().IsActive());
                // In its own place and in the one that it steps aside to.
                ui::GivesWay& place = *toast.canvasGroup->GetNode().GetInParents<ui::GivesWay>();
                ASSERT_FALSE(place.asides.empty());
                for (const ui::Anchoring* at : {&*place.home, &place.asides.front()}) {
                    ui::RectOf(place.GetNode()).Place(*at);
                    const Rect plate = PaintedBox(toast.canvasGroup->GetNode());
                    const std::string what = "\"" + said + "\"" + (at == &*place.home ? "" : " aside");
                    clearOfButtons(plate, what);
                    for (const Rect& hint : hints)
                        EXPECT_FALSE(Covers(plate, hint, 0)) << what << " lies over the guide text " << when;
                }
                ui::RectOf(place.GetNode()).Place(*place.home);
                const ui::Label& words = *toast.contextText;
                EXPECT_LE(words.PreferredSize().y, ui::RectOf(words).LocalRect().size.y)
                    << "\"" << said << "\" reads whole at its full size " << when;
                ObjectPool::Instance().ReturnObjectToPool(toast.GetNode());
            }
        }
    }
    player.PlayerRideAttraction(false);
}

TEST_F(HudService, TheGuideTextStepsAsideFromWhatItWouldHideAndFadesOnlyWhereItCannot) {
    PlayFinishedPark();
    // The plaza's board is a sign, which the words keep off too: it stays out of the way.
    MainPlaceRv::Instance().GetNode().Find("Sign")->SetActive(false);
    ui::Label& guide = *Hud()._tutoraltext;
    guide.GetNode().SetActive(true);
    guide.SetText("Stand at the counter to sell tickets!");
    Run(0.5f);
    const Rect home = ui::RectOf(guide).ScreenRect();
    const auto alpha = [&guide] { return AlphaOf(guide.GetNode()); };
    // Lays a pad flat on the ground under a point of the screen.
    const auto under = [](Node& pad, Vec2 point) {
        const Ray ray = Camera::Main()->ScreenToRay(point);
        const float ground = pad.Position().y;
        pad.SetPosition(ray.origin + ray.direction * ((ground - ray.origin.y) / ray.direction.y));
    };
    Node& plaza = MainPlaceRv::Instance().trigger->GetNode();
    Node& serve = The<ServeTrigger>().GetNode();
    const Vec3 plazaHome = plaza.Position();
    const Vec3 serveHome = serve.Position();

    under(plaza, home.Center());
    Run(0.5f);
    const Rect aside = ui::RectOf(guide).ScreenRect();
    EXPECT_LT(aside.Max().y, home.min.y) << "It went down out of the way.";
    EXPECT_EQ(alpha(), 1) << "and stays readable there.";

    plaza.SetPosition(plazaHome);
    Run(0.5f);
    EXPECT_EQ(ui::RectOf(guide).ScreenRect().Center(), home.Center()) << "Back once its place is clear.";

    under(plaza, home.Center());
    under(serve, aside.Center());
    Run(0.5f);
    EXPECT_EQ(ui::RectOf(guide).ScreenRect().Center(), home.Center()) << "Nowhere is clear: it stays,";
    EXPECT_FLOAT_EQ(alpha(), content::kWordsGivingWayAlpha) << "and fades, only so far that it still reads.";
    plaza.SetPosition(plazaHome);
    serve.SetPosition(serveHome);

    // Money on a pile waits there for the player, and is still there once the tip has been read: where no place is
    // clear, the words read whole where they lie over nothing more than that, their own place first. Half faded over
    // a pile, a tip could hardly be read.
    BuildingMoneySpawner& pile = The<BuildingMoneySpawner>();
    for (int visit = 0; visit < 100 && pile.Money < 50; ++visit) pile.Income();
    ASSERT_GE(pile.Money, 50);
    for (const Ref<BuildingMoneySpawner>& other : Showing<BuildingMoneySpawner>())
        if (other != &pile) other->GetNode().SetActive(false);
    Node& notes = pile.GetNode();
    const Vec3 pileHome = notes.Position();
    const auto putAway = [&] {
        plaza.SetPosition(plazaHome + Vec3{1000, 0, 0});
        serve.SetPosition(serveHome + Vec3{1000, 0, 0});
        notes.SetPosition(pileHome + Vec3{1000, 0, 0});
    };
    struct Case {
        std::string what;
        Node* inItsPlace;
        Node* aside;
        bool goesAside;
        float alpha;
    };
    const std::vector<Case> cases{{"a pile in its place and a pad aside", &notes, &plaza, false, 1},
                                  {"a pad in its place and a pile aside", &plaza, &notes, true, 1},
                                  {"pads in both", &plaza, &serve, false, content::kWordsGivingWayAlpha}};
    for (const Vec2 shape : {Vec2{540, 1260}, Vec2{540, 960}, Vec2{720, 960}, Vec2{960, 540}}) {
        device->screenSize = shape;
        putAway();
        Run(1);
        const Rect own = ui::RectOf(guide).ScreenRect();
        under(plaza, own.Center());
        Run(0.5f);
        const Rect away = ui::RectOf(guide).ScreenRect();
        ASSERT_LT(away.Max().y, own.min.y) << "It goes down out of the way at " << shape.x << "x" << shape.y;
        for (const Case& each : cases) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", each.what, shape.x, shape.y));
            putAway();
            Run(1);
            ASSERT_EQ(ui::RectOf(guide).ScreenRect().Center(), own.Center());
            under(*each.inItsPlace, own.Center());
            under(*each.aside, away.Center());
            Run(0.5f);
            EXPECT_EQ(ui::RectOf(guide).ScreenRect().Center(), (each.goesAside ? away : own).Center());
            EXPECT_FLOAT_EQ(alpha(), each.alpha);
        }
    }
    putAway();
    plaza.SetPosition(plazaHome);
    serve.SetPosition(serveHome);
    notes.SetPosition(pileHome);
}

/// The box on the screen round points of the park.
Rect ScreenBox(const std::vector<Vec3>& points) {
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high = -low;
    for (const Vec3 point : points) {
        low = glm::min(low, Vec2{Camera::Main()->WorldToScreen(point)});
        high = glm::max(high, Vec2{Camera::Main()->WorldToScreen(point)});
    }
    return {low, high - low};
}

/// How much of a box is on the screen.
float ShareOnScreen(const Rect& box) {
    const Vec2 shown = glm::min(box.Max(), Camera::Main()->PixelSize()) - glm::max(box.min, Vec2{0});
    return shown.x > 0 && shown.y > 0 ? shown.x * shown.y / (box.size.x * box.size.y) : 0;
}

/// The box on the screen that the arrow in the park is drawn in.
Rect ArrowOnScreen() {
    std::vector<Vec3> corners;
    for (const Ref<MeshRenderer>& mesh : ProductionManager::Instance().Arrow3DObj->GetAllInChildren<MeshRenderer>()) {
        const Bounds box = mesh->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) corners.push_back(box.Corner(corner));
    }
    return ScreenBox(corners);
}

// A toast stands low on the screen, where the guide arrow points down at a pad below the player: it steps up out of the
// way of the arrow, whole, and comes back once the arrow has gone.
TEST_F(HudService, AToastStepsAsideFromTheGuideArrowAtEveryShapeOfScreen) {
    PlayFinishedPark();
    Ads::InterstitialAd::Instance().BannerADStart();
    // The piles, which fill as visitors come and go, would lie here and there under the place aside.
    for (const Ref<BuildingMoneySpawner>& pile : Showing<BuildingMoneySpawner>()) pile->GetNode().SetActive(false);
    Run(1);
    Node& target = Node::Create("Target");
    UIMessege& toast = UIMessege::Show(kLitterGoesInABin);
    toast.delay = 1000;
    toast.Init(kLitterGoesInABin);
    Node& plate = toast.canvasGroup->GetNode();
    const float ground = Player::Instance().GetNode().Position().y;

    for (const Vec2 size : {Vec2{540, 1260}, Vec2{540, 960}, Vec2{720, 960}, Vec2{960, 540}}) {
        device->screenSize = size;
        ProductionManager::Instance().TutorialArrow(nullptr);
        Run(1);
        const std::string when = fmt::format("at {}x{}", size.x, size.y);
        const Rect home = PaintedBox(plate);
        // The arrow floats over what it points at: it is laid across the line of sight through the toast's middle.
        target.SetPosition(Player::Instance().GetNode().Position() + 3.0f * kRight);
        ProductionManager::Instance().TutorialArrow(target);
        Run(0.5f);
        const float drawnAbove =
            ProductionManager::Instance().Arrow3DObj->GetInChildren<MeshRenderer>()->WorldBounds().Center().y - ground;
        const Ray ray = Camera::Main()->ScreenToRay(home.Center());
        target.SetPosition(ray.origin + ray.direction * ((ground + drawnAbove - ray.origin.y) / ray.direction.y) -
                           drawnAbove * kUp);
        ProductionManager::Instance().TutorialArrow(target);
        Run(0.5f);
        const Rect arrow = ArrowOnScreen();
        ASSERT_TRUE(Covers(home, arrow, 0)) << "The arrow lies under the toast's own place " << when;
        const Rect aside = PaintedBox(plate);
        EXPECT_FALSE(Covers(aside, arrow, 0)) << "The toast lies over the arrow " << when;
        EXPECT_GT(aside.min.y, home.Max().y) << "It stepped up " << when;
        EXPECT_EQ(Opacity(plate), 1) << "and reads whole there " << when;

        ProductionManager::Instance().TutorialArrow(nullptr);
        Run(1);
        EXPECT_EQ(PaintedBox(plate).Center(), home.Center()) << "Back once its place is clear " << when;
    }
    ObjectPool::Instance().ReturnObjectToPool(toast.GetNode());
}

TEST_F(HudService, TheBannerAndTheButtonsGiveWayToAPadFromTheFirstOfItOnTheScreenWhetherTheArrowPointsAtItOrNot) {
    PlayFinishedPark();
    Ads::InterstitialAd::Instance().BannerADStart();
    Run(1);
    Node& banner = Banner();
    Node& settings = Widget(Hud(), "Settings");
    ProductionManager& director = ProductionManager::Instance();
    Node& pad = The<ServeTrigger>().GetNode();
    const Vec3 home = pad.Position();
    const Vec2 screen = Camera::Main()->PixelSize();
    // The disc the player stands on, as drawn.
    const auto plate = [&] { return SeenOnScreen(pad); };
    // Slides a thing over the ground until the middle of its box on the screen is where `where` puts it.
    const auto slide = [](Node& thing, const auto& box, const auto& where) {
        for (int pass = 0; pass < 4; ++pass) {
            const Rect now = box();
            const Vec3 by = GroundUnder(where(now)) - GroundUnder(now.Center());
            thing.SetPosition(thing.Position() + Vec3{by.x, 0, by.z});
        }
    };
    // How much of the pad's plate is to be on the screen, below the banner or out past a button at the side.
    const auto atBottom = [&](float share) {
        return [&, share](const Rect& box) { return Vec2{MiddleOf(banner).x, (share - 0.5f) * box.size.y}; };
    };
    const auto atSide = [&](float share) {
        return
            [&, share](const Rect& box) { return Vec2{screen.x + (0.5f - share) * box.size.x, MiddleOf(settings).y}; };
    };

    struct Case {
        std::string what;
        Node& widget;
        std::function<Vec2(const Rect&)> where;
        float share;
        bool pointedAt;
    };
    const std::vector<Case> cases{
        {"a quarter of it under the banner", banner, atBottom(0.25f), 0.25f, true},
        {"half of it under the banner", banner, atBottom(0.5f), 0.5f, true},
        {"all of it under the banner", banner, atBottom(1), 1, true},
        {"a quarter of it under a button at the side", settings, atSide(0.25f), 0.25f, true},
        {"half of it under a button at the side", settings, atSide(0.5f), 0.5f, true},
        {"all of it under a button at the side", settings, atSide(1), 1, true},
        {"a quarter of it under the banner, nothing pointing at it", banner, atBottom(0.25f), 0.25f, false},
        {"a quarter of it under a button, nothing pointing at it", settings, atSide(0.25f), 0.25f, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        ASSERT_EQ(AlphaOf(each.widget), 1) << "Nothing is behind it to begin with.";
        if (each.pointedAt) {
            director.TutorialArrow(pad);
            // The arrow is judged on its own below; the edge arrow is out while the pad is on the screen.
            director.Arrow3DObj->SetPosition(director.Arrow3DObj->Position() + Vec3{1000, 0, 0});
            Hud()._arrow2DObj->Stop2DArrow();
        }
        slide(pad, plate, each.where);
        Run(0.5f);
        ASSERT_NEAR(ShareOnScreen(plate()), each.share, 0.1f);
        // The player sees a pad at the edge half hidden, and walks towards it to read it.
        EXPECT_EQ(Faded(each.widget), content::kGivingWayAlpha) << "It gives way to the pad.";
        director.TutorialArrow(nullptr);
        pad.SetPosition(home);
        Run(kBackWhole);
    }

    // The arrow itself, by what is drawn of it, with what it points at nowhere on the screen.
    Node& spot = Node::Create("Spot");
    spot.SetPosition(GroundUnder(screen * 0.5f));
    director.TutorialArrow(spot);
    Hud()._arrow2DObj->Stop2DArrow();
    Node& arrow = *director.Arrow3DObj;
    const auto drawn = [] { return ArrowOnScreen(); };
    slide(arrow, drawn, atBottom(0.3f));
    Run(0.5f);
    const float shown = ShareOnScreen(drawn());
    ASSERT_GT(shown, 0);
    ASSERT_LT(shown, 0.5f) << "Less than would make it count, were it anything else.";
    EXPECT_LT(AlphaOf(banner), 0.5f) << "The banner gives way to the tip of the arrow.";
    director.TutorialArrow(nullptr);
}

// What lies behind the bands of a show cannot be seen, so the banner, drawn over the bottom band, has nothing there to
// give way to: faint over the dark band it read as an empty pill with no words on it.
TEST_F(HudService, TheBannerStaysWholeOverTheBandOfAShowWhatLiesBehindIt) {
    PlayFinishedPark();
    Ads::InterstitialAd::Instance().BannerADStart();
    Run(1);
    Node& banner = Banner();
    Node& pad = The<ServeTrigger>().GetNode();
    const auto plate = [&] { return SeenOnScreen(pad); };
    for (int pass = 0; pass < 4; ++pass) {
        const Vec3 by = GroundUnder(MiddleOf(banner)) - GroundUnder(plate().Center());
        pad.SetPosition(pad.Position() + Vec3{by.x, 0, by.z});
    }
    Run(0.5f);
    ASSERT_EQ(Faded(banner), content::kGivingWayAlpha) << "Out of a show, it gives way to the pad under it.";

    // A tour that holds on where the camera is already, so that the pad stays where it lies on the screen.
    const Ref<Node> here = Node::Create("Here").SetPosition(Player::Instance().GetNode().Position());
    The<MainCamera>().CameraWork(4, 0.5f, false, false, {here, here});
    ASSERT_TRUE(RunUntil([] { return BandsIn() == 1; }, 3));
    const ShowBands& bands = *CurrentScene().FindActive<ShowBands>();
    ASSERT_LE(plate().Max().y, ui::RectOf(*bands.bottom).ScreenRect().Max().y) << "The pad lies behind the band.";
    Run(kBackWhole);
    EXPECT_EQ(Faded(banner), 1) << "Nothing behind the band is to be seen.";
}

/// Points the arrows at a spot on the ground and slides both over it until, at the lowest of its bob, the arrow's tip
/// lies `depth` of its height into the top of a widget, at its middle.
Node& ArrowDippingInto(Node& widget, float depth, const std::function<void(float)>& Run) {
    ProductionManager& director = ProductionManager::Instance();
    Node& spot = Node::Create("Spot");
    spot.SetPosition(GroundUnder(Camera::Main()->PixelSize() * 0.5f));
    director.TutorialArrow(spot);
    const Rect over = ui::RectOf(widget).ScreenRect();
    for (int pass = 0; pass < 3; ++pass) {
        Rect lowest = ArrowOnScreen();
        for (int frame = 0; frame < 40; ++frame) {
            Run(0.05f);
            if (const Rect now = ArrowOnScreen(); now.min.y < lowest.min.y) lowest = now;
        }
        const Vec2 want{over.Center().x, over.Max().y - depth * lowest.size.y + lowest.size.y / 2};
        const Vec3 by = GroundUnder(want) - GroundUnder(lowest.Center());
        for (Node* moved : {&spot, &*director.Arrow3DObj}) moved->SetPosition(moved->Position() + Vec3{by.x, 0, by.z});
    }
    return spot;
}

TEST_F(HudService, TheBannerGivesWayToTheArrowThatPointsIntoItHoweverLittleOfTheArrowItCovers) {
    PlayFinishedPark();
    Ads::InterstitialAd::Instance().BannerADStart();
    Run(1);
    Node& banner = Banner();
    const Ref<ui::CanvasGroup> faded = banner.Get<ui::CanvasGroup>();
    ASSERT_TRUE(!faded || faded->alpha == 1);
    // Where its layout puts it: it steps down out of the way from there.
    const Rect laidOut = ui::RectOf(banner).ScreenRect();
    ArrowDippingInto(banner, 0.08f, [this](float seconds) { Run(seconds); });
    Hud()._arrow2DObj->Stop2DArrow();
    float least = 1;
    int dipping = 0;
    int clear = 0;
    for (int frame = 0; frame < 40; ++frame) {
        Run(0.05f);
        const Rect arrow = ArrowOnScreen();
        ASSERT_GT(arrow.min.y, 0) << "The arrow is drawn whole on the screen,";
        ASSERT_LT(laidOut.Max().y - arrow.min.y, 0.12f * arrow.size.y) << "its tip at most a little into the banner.";
        if (arrow.min.y >= laidOut.Max().y) continue;
        ++dipping;
        if (ui::RectOf(banner).ScreenRect().Max().y <= arrow.min.y)
            ++clear;
        else
            least = std::min(least, banner.Get<ui::CanvasGroup>()->alpha);
    }
    ASSERT_GT(dipping, 0) << "Its tip lies where the banner was laid out for a part of its bob.";
    EXPECT_TRUE(clear == dipping || least < 0.5f) << "The banner gives way to where the arrow leads: " << clear
                                                  << " of " << dipping << " clear, " << least << " faint.";
    ProductionManager::Instance().TutorialArrow(nullptr);
}

// The banner steps down past the foot of the screen from a pad whose near edge reaches into it, whole, as the buttons
// down a side step out towards theirs: faint, it still read as lying over the pad and its price. Some of it stays in
// sight, and it is back in its place once the pad has gone.
TEST_F(HudService, TheBannerStepsDownWholeFromAPadThatReachesIntoItAtEveryShapeOfScreen) {
    PlayFinishedPark();
    InterstitialAd::Instance().StopInterstitialAdLoop();
    Ads::InterstitialAd::Instance().BannerADStart();
    Run(1);
    Node& banner = Banner();
    MoneyTrigger& offered = PadOnOfferAgain();
    const std::vector<std::pair<std::string, Ref<Node>>> pads{{"a pad on offer", offered.GetNode()},
                                                              {"a serve pad", The<ServeTrigger>().GetNode()}};
    for (const auto& [what, pad] : pads) pad->SetPosition(pad->Position() + Vec3{1000, 0, 0});
    for (const Vec2 size : {Vec2{540, 1260}, Vec2{540, 960}, Vec2{720, 960}, Vec2{960, 540}}) {
        device->screenSize = size;
        Run(kBackWhole);
        const Rect laidOut = ui::DrawnBox(banner);
        ASSERT_EQ(Faded(banner), 1);
        ASSERT_EQ(banner.Get<ui::GivesWay>()->steppedBy.y, 0) << "Nothing is under it to begin with.";
        for (const auto& [what, pad] : pads) {
            for (const float depth : {0.15f, 0.4f}) {
                SCOPED_TRACE(
                    fmt::format("{}, {} of the banner's height into it, at {}x{}", what, depth, size.x, size.y));
                const Vec3 home = pad->Position();
                // Its plate's near edge that far into the banner, across its middle.
                for (int pass = 0; pass < 4; ++pass) {
                    const Rect seen = SeenOnScreen(*pad);
                    const Vec2 want{laidOut.Center().x, laidOut.Max().y - depth * laidOut.size.y + seen.size.y / 2};
                    const Vec3 by = GroundUnder(want) - GroundUnder(seen.Center());
                    pad->SetPosition(pad->Position() + Vec3{by.x, 0, by.z});
                }
                ASSERT_GT(ShownAndUnder(*pad, laidOut).second, 1) << "It reaches into the banner as laid out.";
                Run(0.5f);
                EXPECT_EQ(Faded(banner), 1) << "It stands whole,";
                EXPECT_LT(ShownAndUnder(*pad, ui::DrawnBox(banner)).second, 1) << "over none of the pad,";
                EXPECT_GT(ui::DrawnBox(banner).Max().y, 0.4f * laidOut.size.y) << "still in sight at the foot.";
                pad->SetPosition(home);
                Run(kBackWhole);
                EXPECT_NEAR(ui::DrawnBox(banner).min.y, laidOut.min.y, 0.5f) << "Back in its place.";
            }
        }
    }
}

TEST_F(HudService, TheEdgeArrowLeadsFromAboveTheBannerToWhatIsUnderItAndNeverDoublesTheArrowOverATargetInSight) {
    PlayFinishedPark();
    Ads::InterstitialAd::Instance().BannerADStart();
    Run(1);
    MainCamera& camera = The<MainCamera>();
    UI2DArrow& guide = *Hud()._arrow2DObj;
    ProductionManager& director = ProductionManager::Instance();
    Node& banner = Banner();
    Node& pad = The<ServeTrigger>().GetNode();
    const Vec3 home = pad.Position();

    for (const Vec2 size : {Vec2{540, 1260}, Vec2{540, 960}, Vec2{720, 960}, Vec2{960, 540}}) {
        device->screenSize = size;
        Run(0.2f);
        const Rect over = ui::DrawnBox(banner);
        struct Case {
            std::string what;
            /// Where on the screen the pad's middle lies, below the middle of the banner.
            float y;
            bool arrowOverIt;
            bool edgeArrow;
        };
        const std::vector<Case> cases{
            {"in the band under the banner", over.Center().y, false, true},
            {"below the screen", -0.3f * size.y, false, true},
            {"just above the banner", over.Max().y + 0.05f * size.y, false, false},
            {"in the band, the arrow over it in sight", over.Center().y, true, false},
            {"just below the screen, the arrow over it in sight", -0.01f * size.y, true, false},
            {"far below the screen, the arrow over it too", -size.y, true, true},
        };
        for (const Case& each : cases) {
            SCOPED_TRACE(fmt::format("{}x{}, {}", size.x, size.y, each.what));
            pad.SetPosition(GroundUnder({over.Center().x, each.y}));
            if (each.arrowOverIt) {
                director.TutorialArrow(pad);
            } else {
                director.TutorialArrow(nullptr);
                guide.Start2DArrow_co(pad, camera);
            }
            Run(0.5f);
            if (each.arrowOverIt && !each.edgeArrow)
                ASSERT_GT(ArrowOnScreen().Center().y, over.Max().y) << "The arrow over the pad is in sight.";
            EXPECT_EQ(guide.arrow->IsActive(), each.edgeArrow);
            if (!each.edgeArrow || !guide.arrow->IsActive()) continue;
            EXPECT_LT(guide.GetNode().Up().y, -0.9f) << "It points down.";
            for (const Ref<Node>& part : {Ref<Node>{guide.arrowImage->GetNode()}, guide.picture}) {
                if (part->IsActive())
                    EXPECT_GE(ui::RectOf(*part).ScreenRect().min.y, over.Max().y)
                        << part->name << " clear of the banner";
            }
        }
        director.TutorialArrow(nullptr);
        guide.Stop2DArrow();
    }
    pad.SetPosition(home);
}

TEST_F(HudService, EverythingOverTheGuideArrowGivesWayAtEveryShapeOfScreen) {
    PlayFinishedPark();
    Ads::InterstitialAd::Instance().BannerADStart();
    Run(1);
    Node& target = Node::Create("Target");

    float drawnAbove = 0;
    for (const Vec2 size : {Vec2{540, 1260}, Vec2{540, 960}, Vec2{720, 960}, Vec2{960, 540}}) {
        device->screenSize = size;
        Run(0.2f);
        std::vector<Ref<Node>> widgets;
        for (const ui::GivesWay* marked : ui::GivesWay::All()) widgets.emplace_back(marked->GetNode());
        const auto named = [&](std::string_view name) {
            return std::ranges::any_of(widgets, [&](const Ref<Node>& widget) { return widget->name == name; });
        };
        std::string all;
        for (const Ref<Node>& widget : widgets) all += widget->name + " ";
        ASSERT_TRUE(named("Ground") && named("Settings") && named("StarGauge") && named("Counter"))
            << "The banner, the buttons, the gauge and the counters give way: " << all;

        // How high above what it points at the arrow is drawn, away from the player, over whom it would rise.
        target.SetPosition(Player::Instance().GetNode().Position() + 3.0f * kRight);
        ProductionManager::Instance().TutorialArrow(target);
        Run(0.5f);
        drawnAbove = ProductionManager::Instance().Arrow3DObj->GetInChildren<MeshRenderer>()->WorldBounds().Center().y -
                     target.Position().y;
        for (const Ref<Node>& widget : widgets) {
            // The column of timers holds none here, and covers nothing.
            const Vec2 area = ui::RectOf(*widget).ScreenRect().size;
            if (area.x * area.y <= 0) continue;
            // The arrow floats over what it points at: lay it across the line of sight through the widget's middle.
            const Ray ray = Camera::Main()->ScreenToRay(MiddleOf(*widget));
            const float ground = Player::Instance().GetNode().Position().y;
            const Vec3 arrow = ray.origin + ray.direction * ((ground + drawnAbove - ray.origin.y) / ray.direction.y);
            target.SetPosition(arrow - drawnAbove * kUp);
            ProductionManager::Instance().TutorialArrow(target);
            Run(0.5f);
            EXPECT_EQ(Faded(*widget), content::kGivingWayAlpha) << widget->name << " at " << size.x << "x" << size.y;
        }
        ProductionManager::Instance().TutorialArrow(nullptr);
    }

    // The banner outlives the stage: once the HUD is gone, nothing is behind it to give way to.
    Node& banner = Banner();
    const Ray ray = Camera::Main()->ScreenToRay(MiddleOf(banner));
    const float ground = Player::Instance().GetNode().Position().y;
    const Vec3 arrow = ray.origin + ray.direction * ((ground + drawnAbove - ray.origin.y) / ray.direction.y);
    target.SetPosition(arrow - drawnAbove * kUp);
    ProductionManager::Instance().TutorialArrow(target);
    Run(0.5f);
    ASSERT_LT(AlphaOf(banner), 0.5f);
    const Ref<Node> hud = Hud().GetNode();
    StageTravel::Begin(Stage::Stage2);
    ASSERT_TRUE(RunUntil([&] { return !hud; }, 10));
    // The next park's HUD may have begun, in that same frame, to fade it for what lies behind it there.
    const float step = (1 - content::kGivingWayAlpha) / (framesPerSecond * content::kGiveWaySeconds);
    EXPECT_GE(AlphaOf(banner), 1 - step - 1e-4f) << "It is not left faint.";
}

/// The box on the screen of a widget on a canvas in the park, as it lies now.
Rect BoxInThePark(const Node& widget) {
    const Rect local = widget.Get<ui::RectTransform>()->LocalRect();
    std::vector<Vec3> corners;
    for (const Vec2 corner : {ui::kBottomLeft, ui::kTopLeft, ui::kTopRight, ui::kBottomRight})
        corners.push_back(widget.ToWorld({local.min + local.size * corner, 0}));
    return ScreenBox(corners);
}

TEST_F(HudService, APriceAtTheEdgeOfTheViewSlidesInToReadWholeAtEveryShapeOfScreenAndGoesOutWithItsPad) {
    PlayFinishedPark();
    InterstitialAd::Instance().StopInterstitialAdLoop();
    Ads::InterstitialAd::Instance().BannerADStart();
    Run(1);
    MoneyTrigger& trigger = PadOnOfferAgain();
    Node& pad = trigger.GetNode();
    Node& face = *pad.FindDescendant("Face");
    Node& label = trigger._text->GetNode();
    const auto price = [&] {
        const Rect row = BoxInThePark(*label.Parent());
        const Rect text = BoxInThePark(label);
        const Vec2 low = glm::min(row.min, text.min);
        return Rect{low, glm::max(row.Max(), text.Max()) - low};
    };
    // Slides the pad over the ground until the middle of its plate on the screen is at a point.
    const auto slide = [&](Vec2 point) {
        for (int pass = 0; pass < 4; ++pass) {
            const Vec3 by = GroundUnder(point) - GroundUnder(BoxInThePark(face).Center());
            pad.SetPosition(pad.Position() + Vec3{by.x, 0, by.z});
        }
        Run(0.1f);
    };

    struct Case {
        std::string what;
        /// Where the middle of the plate goes, given the screen and the plate's size on it.
        std::function<Vec2(Vec2 screen, Vec2 plate)> where;
        bool inSight;
    };
    const std::vector<Case> cases{
        {"half past the right edge", [](Vec2 screen, Vec2) { return Vec2{screen.x, screen.y / 2}; }, true},
        {"half past the left edge", [](Vec2 screen, Vec2) { return Vec2{0, screen.y / 2}; }, true},
        {"a third past the right edge, low",
         [](Vec2 screen, Vec2 plate) { return Vec2{screen.x - plate.x / 6, screen.y / 3}; }, true},
        {"in the banner's room at the foot",
         [](Vec2 screen, Vec2) { return Vec2{screen.x / 2, content::widgets::kBannerRoom * ui::OverlayScale() / 2}; },
         true},
        {"in the counters' room at the top",
         [](Vec2 screen, Vec2) {
             return Vec2{screen.x / 2, screen.y - content::widgets::kCountersRoom * ui::OverlayScale() / 2};
         },
         true},
        {"in the corner under the money counter",
         [](Vec2 screen, Vec2 plate) { return Vec2{screen.x - plate.x / 3, screen.y - plate.y / 3}; }, true},
        {"in the corner at the foot, on the left", [](Vec2, Vec2 plate) { return Vec2{plate.x / 4, plate.y / 4}; },
         true},
        {"just wholly past the right edge",
         [](Vec2 screen, Vec2 plate) { return Vec2{screen.x + 0.52f * plate.x, screen.y / 2}; }, false},
        {"just wholly below the foot", [](Vec2 screen, Vec2 plate) { return Vec2{screen.x / 2, -0.52f * plate.y}; },
         false},
        {"far past the right edge", [](Vec2 screen, Vec2 plate) { return Vec2{screen.x + 3 * plate.x, screen.y / 2}; },
         false},
        {"far below the foot", [](Vec2 screen, Vec2 plate) { return Vec2{screen.x / 2, -3 * plate.y}; }, false},
    };
    for (const Vec2 size : {Vec2{540, 1260}, Vec2{540, 960}, Vec2{720, 960}, Vec2{960, 540}}) {
        device->screenSize = size;
        Run(0.5f);
        const float scale = ui::OverlayScale();
        const Rect readable{
            {0, content::widgets::kBannerRoom * scale},
            {size.x, size.y - (content::widgets::kBannerRoom + content::widgets::kCountersRoom) * scale}};
        // In the open it lies where its pad puts it, low on the plate: beside the player, whose figure in the middle of
        // the screen it would step aside from.
        const Vec2 open{size.x / 4, size.y / 2};
        slide(open);
        const Vec2 plate = BoxInThePark(face).size;
        const Vec2 onThePlate = price().Center() - BoxInThePark(face).Center();
        ASSERT_LT(onThePlate.y, 0) << "The price is on the plate's near edge.";
        for (const Case& each : cases) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", each.what, size.x, size.y));
            slide(each.where(size, plate));
            const Rect shown = price();
            if (each.inSight) {
                EXPECT_GE(shown.min.x, readable.min.x - 1) << "Not cut by the screen's left edge.";
                EXPECT_LE(shown.Max().x, readable.Max().x + 1) << "Not cut by the screen's right edge.";
                EXPECT_GE(shown.min.y, readable.min.y - 1) << "Not under the banner.";
                EXPECT_LE(shown.Max().y, readable.Max().y + 1) << "Not under the counters.";
                // It stays by its plate: within its own size of it.
                const Rect at = BoxInThePark(face);
                EXPECT_LE(glm::length(shown.Center() - at.Center() - onThePlate),
                          glm::length(plate) + glm::length(shown.size));
            } else {
                EXPECT_FALSE(shown.Overlaps(Rect{{0, 0}, size})) << "It goes out with its pad.";
            }
            slide(open);
            EXPECT_NEAR(glm::distance(price().Center() - BoxInThePark(face).Center(), onThePlate), 0, 0.5f)
                << "Back in the open, it lies where its pad puts it.";
        }
        // Behind a band of a show its plate is out of sight, and its price does not stand in for it below the band.
        UIJoystick::Instance().isjoyStickMove = false;
        Run(ShowBands::kSlideSeconds + 0.1f);
        const float band = ShowBands::kShare * size.y;
        const Rect between{{0, band}, {size.x, size.y - 2 * band}};
        for (const float middle : {size.y - band + plate.y / 2 + 1, band - plate.y / 2 - 1}) {
            SCOPED_TRACE(fmt::format("behind the band at {:.0f} at {}x{}", middle, size.x, size.y));
            slide({size.x / 2, middle});
            const Rect shown = price();
            EXPECT_FALSE(Rect({shown.min + 0.5f, shown.size - 1.0f}).Overlaps(between))
                << "A price at " << shown.min.x << "," << shown.min.y << " with no pad in sight.";
        }
        UIJoystick::Instance().isjoyStickMove = true;
        Run(ShowBands::kSlideSeconds + 0.1f);
        slide(open);
        // Under a button or a timer down a side of the screen it stays on its plate, and reads through the button,
        // which goes faint over it: stepped in beside the column, it read as the price of whatever pad lay there.
        std::vector<Node*> sides;
        for (ui::GivesWay* marked : ui::GivesWay::All()) {
            Node& widget = marked->GetNode();
            // The banner's room at the foot is a band the price keeps out of, as above.
            const Rect drawn = ui::DrawnBox(widget);
            if (widget.IsActive() && marked->asides.empty() && marked->fading.empty() && drawn.size.x < size.x / 2 &&
                drawn.min.y >= readable.min.y)
                sides.push_back(&widget);
        }
        ASSERT_GE(sides.size(), 4u) << "The buttons down the right and the office's on the left.";
        for (Node* widget : sides) {
            SCOPED_TRACE(fmt::format("under {} at {}x{}", widget->name, size.x, size.y));
            slide(ui::DrawnBox(*widget).Center() - onThePlate);
            Run(1);
            // A widget at the very edge of the screen leaves it only as far as it slides in to read whole.
            const Rect shown = price();
            const bool atTheEdge = shown.min.x <= readable.min.x + 1 || shown.Max().x >= readable.Max().x - 1;
            EXPECT_TRUE(shown.Overlaps(ui::DrawnBox(*widget)) || atTheEdge)
                << "It stays under the button, with its plate.";
            EXPECT_EQ(Faded(*widget), content::kGivingWayAlpha) << "The button over it goes faint.";
        }
        slide(open);
    }
}

/// Drawn at more than this over a plate, a price or a sign's number, a widget hides it: at 0.4 a faint button still
/// left a pad's picture half hidden, and a price of 130 read "1?0".
constexpr float kReadsThrough = 0.2f;

/// How opaque the HUD's widgets are drawn, at most, over more than a sliver of an outline on the screen, and what of
/// them is drawn so; with `butFigures`, leaving out the figures of the counters and the star gauge, which read over
/// their faint plates.
std::pair<float, std::string> MostOpaqueOver(const content::Outline& seen, bool butFigures = false) {
    const content::Outline thing = content::ClippedTo(seen, Rect{{0, 0}, Camera::Main()->PixelSize()});
    const float sliver = std::max(4.0f, 0.02f * content::SignedArea(thing));
    std::pair<float, std::string> most{0, "nothing"};
    const std::function<void(const Node&, float, const std::string&)> walk = [&](const Node& node, float alpha,
                                                                                 const std::string& widget) {
        if (!node.IsActive()) return;
        alpha *= AlphaOf(node);
        if (alpha <= most.first) return;
        for (int i = 0; i < node.ComponentCount(); ++i) {
            const auto* graphic = dynamic_cast<const ui::Graphic*>(&node.ComponentAt(i));
            if (!graphic || !graphic->IsLive()) continue;
            const float drawn = alpha * graphic->color.a;
            const Rect painted = content::PaintedRect(*graphic);
            if (drawn > most.first && painted.size.x > 0 && painted.size.y > 0 &&
                content::SignedArea(content::ClippedTo(thing, painted)) > sliver)
                most = {drawn, fmt::format("{}/{} at {:.0f},{:.0f}", widget, node.name, painted.min.x, painted.min.y)};
        }
        for (int i = 0; i < node.ChildCount(); ++i) walk(node.Child(i), alpha, widget);
    };
    for (ui::GivesWay* marked : ui::GivesWay::All()) {
        Node& widget = marked->GetNode();
        const float alpha = widget.Parent() ? Opacity(*widget.Parent()) : 1;
        if (!butFigures || marked->fading.empty()) {
            walk(widget, alpha, widget.name);
            continue;
        }
        for (const Ref<Node>& part : marked->fading) {
            if (part->Parent() == widget) walk(*part, alpha * AlphaOf(widget), widget.name);
        }
    }
    return most;
}

/// The outline on the screen of a box there.
content::Outline OutlineOf(const Rect& box) {
    return {box.min, {box.Max().x, box.min.y}, box.Max(), {box.min.x, box.Max().y}};
}

class EveryParksHud : public HudTest, public testing::WithParamInterface<int> {
protected:
    /// Plays the park from the start, with the banner up, no arrow, and no pile or pickup about to be framed or taken;
    /// gives back the park's first pad on offer.
    Ref<Node> PlayWithNothingElseToFrame() {
        SkipTutorial();
        Play(Stage{GetParam()});
        InterstitialAd::Instance().StopInterstitialAdLoop();
        Ads::InterstitialAd::Instance().BannerADStart();
        Run(1.5f);
        ProductionManager::Instance().TutorialArrow(nullptr);
        for (const Ref<BuildingMoneySpawner>& pile : Showing<BuildingMoneySpawner>()) pile->GetNode().SetActive(false);
        RVCreatePoint& spawner = *TriggerManager::Instance().rvCreatPoint;
        for (const Ref<RVItem>& other : std::vector<Ref<RVItem>>(spawner.moneyRVs)) spawner.ReturnRvItemToPool(other);
        spawner.GetNode().SetActive(false);
        Ref<Node> offered;
        for (const auto& [key, each] : TriggerManager::Instance()._ref_triggerDict)
            if (!offered && each && each->_text && each->IsLive() && !each->IsBought()) offered = each->GetNode();
        return offered;
    }
};

// Whatever lies under a widget of the HUD reads whole, in every park and at every shape of the screen: a pad on offer,
// its plate, its picture and its price, the words of a sign that says what opens an area, the words of the plaza's
// board, the plaza's disc, the player, a pile's count. The widget over it goes faint enough for it to read through,
// the figures of a counter, the star gauge and a timer too (over the plaza's disc, a pad to stand on, the money reads
// whole), or it is out of the way: the guide text steps aside, a button or a timer steps out towards its side of the
// screen. The star gauge's "94/102" drawn whole over a pad's plate hid where the way on led.
TEST_P(EveryParksHud, WhatLiesUnderAnyWidgetReadsWholeAtEveryShapeOfScreen) {
    Play(Stage{GetParam()});
    FinishStage();
    InterstitialAd::Instance().StopInterstitialAdLoop();
    Ads::InterstitialAd::Instance().BannerADStart();
    // A boost's timer stands in the column on the left.
    RvItemSettingData& boost = GameInfo::RvItemSetting().at(AdBuff::kRowName);
    boost.Duration = boost.PostUseRespawnTime = 10000;
    Hud().CreateBuff(AdBuff::kRowName, MainPlaceRvList::Dollars);
    Run(1);
    ASSERT_TRUE(Hud().RunningBuff(AdBuff::kRowName, MainPlaceRvList::Dollars));
    // One pile holds money, which its count on the ground reads; the others are put away.
    const std::vector<Ref<BuildingMoneySpawner>> piles = Showing<BuildingMoneySpawner>();
    ASSERT_FALSE(piles.empty());
    for (const Ref<BuildingMoneySpawner>& pile : piles)
        if (pile != piles.front()) pile->GetNode().SetActive(false);
    for (int visit = 0; visit < 100 && piles.front()->Money < 50; ++visit) piles.front()->Income();
    Node& takings =
        piles.front()->GetNode().Parent()->GetInChildren<content::TakingsCounter>(Include::Inactive)->GetNode();
    const std::vector<Ref<LockTrigger>> signs = CurrentScene().FindAll<LockTrigger>(Include::Inactive);
    ASSERT_FALSE(signs.empty());
    LockTrigger& sign = *signs.front();
    sign.GetNode().SetActive(true);
    MoneyTrigger& offered = PadOnOfferAgain();
    Node& pad = offered.GetNode();
    // The camera stays where it is, for the player to be walked under a widget too.
    The<MainCamera>().SetEnabled(false);
    Node& player = Player::Instance().GetNode();
    Node& plaza = MainPlaceRv::Instance().trigger->GetNode();
    Node& price = *offered._text->GetNode().Parent();
    Node& picture = offered._TriggerImage->GetNode();
    Node& board = *MainPlaceRv::Instance().GetNode().Find("Sign");
    Node& boardFace = board.GetInChildren<ui::Canvas>()->GetNode();
    RVCreatePoint& spawner = *TriggerManager::Instance().rvCreatPoint;

    struct Thing {
        std::string what;
        Ref<Node> moved;
        /// The part of it put under the widget's middle.
        Ref<Node> by;
        std::function<std::vector<content::Outline>()> seen;
        /// The counters' and the gauge's figures read whole over it.
        bool butFigures = false;
    };
    const std::vector<Thing> things{
        {"a pad's plate", pad, pad, [&] { return SeenParts(pad); }},
        {"a pad's picture", pad, picture, [&] { return SeenParts(pad); }},
        {"a pad's price", pad, price,
         [&] { return std::vector<content::Outline>{OutlineOf(ui::RectOf(price).ScreenRect())}; }},
        {"a lock sign's words", sign.GetNode(), FaceOf(sign), [&] { return SeenParts(FaceOf(sign)); }},
        {"the plaza board's words", board, boardFace, [&] { return SeenParts(boardFace); }},
        // Its disc bears a picture and no words: a figure reads whole over it, as over any pad to stand on.
        {"the plaza's disc", plaza, plaza, [&] { return SeenParts(plaza); }, true},
        {"the player", player, player, [] { return std::vector<content::Outline>{PlayerOutline()}; }},
        {"a pile's count", takings.Parent(), takings, [&] { return SeenParts(takings); }}};
    for (const Vec2 size : {Vec2{540, 1260}, Vec2{540, 960}, Vec2{720, 960}, Vec2{960, 540}}) {
        device->screenSize = size;
        Run(kBackWhole);
        std::vector<Ref<Node>> widgets;
        for (ui::GivesWay* marked : ui::GivesWay::All()) {
            const Rect drawn = ui::DrawnBox(marked->GetNode());
            if (marked->GetNode().IsActive() && drawn.size.x * drawn.size.y > 0)
                widgets.emplace_back(marked->GetNode());
        }
        ASSERT_GE(widgets.size(), 9u) << "The buttons, the counters, the gauge, the timer and the banner.";
        for (const Ref<Node>& widget : widgets) {
            // What to do now steps aside, and where it finds no clear place reads whole over a sign and half faded
            // over more: `TheGuideTextStepsAsideFromWhatItWouldHideAndFadesOnlyWhereItCannot` judges it.
            if (!widget->Get<ui::GivesWay>()->asides.empty()) continue;
            for (const Thing& thing : things) {
                const ui::GivesWay& marked = *widget->Get<ui::GivesWay>();
                // A pile's count goes while it lies by a figure of the HUD, which it would be read as.
                if (thing.by == &takings && !marked.fading.empty()) continue;

                SCOPED_TRACE(fmt::format("{} under {} in {} at {}x{}", thing.what, widget->name,
                                         NameOf(Stage{GetParam()}), size.x, size.y));
                // A pickup that has come meanwhile waits far off: the player put under a widget would take it, and
                // its screen would stop the park.
                for (const Ref<RVItem>& pickup : spawner.moneyRVs)
                    if (pickup) pickup->GetNode().SetPosition({5000, 0, 5000});
                const Vec3 home = thing.moved->Position();
                const Rect over = ui::DrawnBox(*widget);
                PutUnder(*thing.moved, *thing.by, over.Center());
                float under = 0;
                for (const content::Outline& part : thing.seen())
                    under += content::SignedArea(content::ClippedTo(part, over));
                ASSERT_GT(under, 1) << "It lies under the widget.";
                Run(0.4f);
                if (thing.by == &takings) ASSERT_TRUE(takings.IsActive()) << "The count is shown.";
                for (const content::Outline& part : thing.seen()) {
                    const auto [opacity, what] = MostOpaqueOver(part, thing.butFigures);
                    EXPECT_LE(opacity, kReadsThrough) << what << " is drawn over it.";
                }
                thing.moved->SetPosition(home);
                // The next case begins with every widget back whole: one still faint from this one would pass for one
                // that gave way.
                Run(kBackWhole);
            }
        }
    }
    The<MainCamera>().SetEnabled(true);
}

INSTANTIATE_TEST_SUITE_P(EveryStage, EveryParksHud, testing::Range(0, content::kStageCount),
                         [](const auto& info) { return NameOf(Stage{info.param}); });

} // namespace

namespace {

/// Each widget where its layout put it, that the guide's words aside: they step aside by themselves.
std::vector<std::pair<std::string, Rect>> WidgetsAsLaidOut() {
    std::vector<std::pair<std::string, Rect>> laid;
    for (ui::GivesWay* marked : ui::GivesWay::All()) {
        if (!marked->asides.empty()) continue;
        Rect box = ui::DrawnBox(marked->GetNode());
        box.min -= marked->steppedBy * ui::OverlayScale();
        if (box.size.x > 0 && box.size.y > 0) laid.emplace_back(marked->GetNode().name, box);
    }
    return laid;
}

} // namespace

// A pad that the arrows lead to, beside the player but under the HUD at a corner or an edge of the screen, cannot be
// seen whole nor pressed beside, however faint the widget over it: the camera leans, gently, until its plate and price
// lie clear of every widget and of the banner, with the player clear too, and leans back once the arrows let it go.
TEST_F(HudService, ThePadTheArrowsLeadToBesideThePlayerIsFramedClearOfTheHudGentlyAtEveryShapeOfScreen) {
    PlayFinishedPark();
    Ads::InterstitialAd::Instance().BannerADStart();
    Run(1);
    ProductionManager& director = ProductionManager::Instance();
    director.TutorialArrow(nullptr);
    MoneyTrigger& offered = PadOnOfferAgain();
    Node& pad = offered.GetNode();
    const Vec3 home = pad.Position();
    const Camera& camera = *Camera::Main();
    const Node& eye = camera.GetNode();
    struct Place {
        std::string under;
        std::function<Node&()> widget;
    };
    const std::vector<Place> places{
        {"the star gauge", [&]() -> Node& { return Widget(Hud(), "StarGauge"); }},
        {"the office", [&]() -> Node& { return Widget(Hud(), "Office"); }},
        {"the money", [&]() -> Node& { return *Hud().moneyBarUITrf; }},
        {"the settings", [&]() -> Node& { return Widget(Hud(), "Settings"); }},
        {"the map", [&]() -> Node& { return Widget(Hud(), "Map"); }},
        {"the skins", [&]() -> Node& { return Widget(Hud(), "Skins"); }},
        {"the banner", [&]() -> Node& { return Banner(); }},
    };
    for (const Vec2 size : {Vec2{540, 1260}, Vec2{540, 960}, Vec2{720, 960}, Vec2{960, 540}, Vec2{1600, 900}}) {
        device->screenSize = size;
        Run(0.5f);
        for (const Place& place : places) {
            SCOPED_TRACE(fmt::format("under {} at {}x{}", place.under, size.x, size.y));
            Node& widget = place.widget();
            ASSERT_LT(glm::length(The<MainCamera>()._cameraMovement->Lean()), 0.01f) << "It stands at its offset.";
            // Its middle under the widget's corner or edge nearest the middle of the screen, as a pad lies beside the
            // player that the HUD hides in part.
            const Rect over = ui::DrawnBox(widget);
            PutUnder(pad, pad, glm::clamp(size / 2.0f, over.min, over.Max()));
            ASSERT_TRUE(SeenOnScreen(pad).Overlaps(over)) << "The pad lies under it.";
            director.TutorialArrow(pad);
            // Gently: never more than the lean's pace from one frame to the next, the player standing still.
            Vec3 was = eye.Position();
            float fastest = 0;
            for (int frame = 0; frame < 3 * framesPerSecond; ++frame) {
                Step();
                fastest = std::max(fastest, glm::distance(eye.Position(), was) * framesPerSecond);
                was = eye.Position();
            }
            EXPECT_LE(fastest, CameraMovement::kLeanSpeed * 1.01f);
            const Rect seen = SeenOnScreen(pad);
            const Rect body = PlayerOnScreen();
            EXPECT_TRUE(glm::all(glm::greaterThanEqual(seen.min, Vec2{0})) &&
                        glm::all(glm::lessThanEqual(seen.Max(), size)))
                << "The pad lies whole on the screen: " << seen.min.x << "," << seen.min.y << " " << seen.size.x << "x"
                << seen.size.y;
            for (const auto& [name, box] : WidgetsAsLaidOut()) {
                EXPECT_FALSE(seen.Overlaps(box)) << "The pad, " << seen.min.x << "," << seen.min.y << " " << seen.size.x
                                                 << "x" << seen.size.y << ", lies under " << name << ", " << box.min.x
                                                 << "," << box.min.y << " " << box.size.x << "x" << box.size.y;
                EXPECT_FALSE(body.Overlaps(box)) << "The player lies under " << name;
            }
            director.TutorialArrow(nullptr);
            pad.SetPosition(home);
            Run(3);
        }
    }
}

// The arrows lead to a pile of takings when a pad asks for more than the player has: a pile beside the player but under
// the star gauge or the money at the top of the screen, or the banner at its foot, is framed as a pad is, its notes
// clear of every widget and the player clear too.
TEST_F(HudService, APileTheArrowsLeadToBesideThePlayerIsFramedClearOfTheHud) {
    PlayFinishedPark();
    Ads::InterstitialAd::Instance().BannerADStart();
    Run(1);
    ProductionManager& director = ProductionManager::Instance();
    director.TutorialArrow(nullptr);
    BuildingMoneySpawner& pile = The<BuildingMoneySpawner>();
    for (int visit = 0; visit < 100 && pile.Money < 50; ++visit) pile.Income();
    ASSERT_GE(pile.Money, 50);
    Node& notes = pile.GetNode();
    const Vec3 home = notes.Position();
    const std::vector<std::pair<std::string, std::function<Node&()>>> places{
        {"the star gauge", [&]() -> Node& { return Widget(Hud(), "StarGauge"); }},
        {"the money", [&]() -> Node& { return *Hud().moneyBarUITrf; }},
        {"the banner", [&]() -> Node& { return Banner(); }},
    };
    for (const Vec2 size : {Vec2{540, 960}, Vec2{960, 540}}) {
        device->screenSize = size;
        Run(0.5f);
        for (const auto& [under, widget] : places) {
            SCOPED_TRACE(fmt::format("under {} at {}x{}", under, size.x, size.y));
            ASSERT_LT(glm::length(The<MainCamera>()._cameraMovement->Lean()), 0.01f) << "It stands at its offset.";
            const Rect over = ui::DrawnBox(widget());
            PutUnder(notes, notes, glm::clamp(size / 2.0f, over.min, over.Max()));
            ASSERT_TRUE(SeenOnScreen(notes).Overlaps(over)) << "The pile lies under it.";
            director.TutorialArrow(notes);
            Run(3);
            const Rect seen = SeenOnScreen(notes);
            EXPECT_TRUE(glm::all(glm::greaterThanEqual(seen.min, Vec2{0})) &&
                        glm::all(glm::lessThanEqual(seen.Max(), size)))
                << "The pile lies whole on the screen";
            for (const auto& [name, box] : WidgetsAsLaidOut()) {
                EXPECT_FALSE(seen.Overlaps(box)) << "The pile lies under " << name;
                EXPECT_FALSE(PlayerOnScreen().Overlaps(box)) << "The player lies under " << name;
            }
            director.TutorialArrow(nullptr);
            notes.SetPosition(home);
            Run(3);
        }
    }
}

namespace {

// A tap on a button of a card that is still growing in answers once the player can have seen the card come up: on the
// button where it is drawn at that moment, or where it is on its way to, as the card settles. They aim at what they
// see.
TEST_F(HudService, ATapOnAButtonOfACardStillGrowingInAnswersWhereItIsDrawnAndWhereItWillBe) {
    Play();
    Run(1);
    for (const bool whereItWillBe : {false, true}) {
        // From as soon as the card can have been seen coming up (a tap sooner was meant for what lay there before) to
        // the end of its growing, which outlasts the moment for which a screen just opened takes no tap.
        for (const int frames : {10, 14, 20, 25}) {
            SCOPED_TRACE(fmt::format("{} frames in, {}", frames, whereItWillBe ? "where it will be" : "where it is"));
            Hud().PushSettingBTN();
            Step(frames);
            const std::vector<Ref<UISetting>> shown = Showing<UISetting>();
            ASSERT_EQ(shown.size(), 1U);
            Node& popup = *shown.front()->popup;
            ASSERT_NE(popup.LocalScale(), kOne) << "grown already";
            Node& close = Closer();
            const Vec3 now = popup.LocalScale();
            if (whereItWillBe) popup.SetLocalScale(1);
            const Vec2 at = ui::RectOf(close).ScreenRect().Center();
            popup.SetLocalScale(now);
            PerRun<ui::PointerInput>().PushTap(at);
            Run(1);
            EXPECT_EQ(OpenScreens(), 0);
            if (OpenScreens() != 0) {
                QueueTap(Closer());
                Run(1);
            }
        }
    }
}

} // namespace

// What the camera presents beside the player lies clear of the HUD, in every park and at every shape of screen: a pad
// on offer nearest the player that no arrow leads to, and a mascot that the arrows lead to once its timer has shown it,
// put under the inner corner of any widget of the side columns, the top bars or the banner. The camera leans until it
// lies whole on the screen and clear of every widget where its layout put it, with the player clear too.
TEST_P(EveryParksHud, WhatTheCameraPresentsBesideThePlayerLeansClearOfTheHudAtEveryShapeOfScreen) {
    // The park's first pad on offer.
    const Ref<Node> offered = PlayWithNothingElseToFrame();
    ASSERT_TRUE(offered);
    ProductionManager& director = ProductionManager::Instance();
    RVCreatePoint& spawner = *TriggerManager::Instance().rvCreatPoint;
    for (auto& [name, row] : GameInfo::RvItemSetting())
        if (row.rvType == RVItemType::Mascot) row.Duration = 1000;
    Node& mascot = spawner.SetRV(RVItemType::Mascot, 0).GetNode();
    Node& pad = *offered;
    const Vec3 mascotHome = mascot.Position();
    struct Case {
        std::string what;
        Ref<Node> thing;
        /// Puts the other out of the way meanwhile, or back.
        std::function<void(bool)> putAway;
        bool arrows;
    };
    const std::vector<Case> cases{
        {"the pad on offer nearest the player", pad,
         [&](bool away) { mascot.SetPosition(mascotHome + (away ? Vec3{1000, 0, 0} : Vec3{0})); }, false},
        {"the mascot the arrows lead to", mascot, [&](bool away) { pad.SetActive(!away); }, true}};
    for (const Vec2 size : {Vec2{540, 1260}, Vec2{540, 960}, Vec2{720, 960}, Vec2{960, 540}}) {
        device->screenSize = size;
        for (const Case& each : cases) {
            each.putAway(true);
            Node& thing = *each.thing;
            const Vec3 home = thing.Position();
            Run(3);
            for (const auto& [under, over] : WidgetsAsLaidOut()) {
                SCOPED_TRACE(fmt::format("{} under {} in {} at {}x{}", each.what, under, NameOf(Stage{GetParam()}),
                                         size.x, size.y));
                ASSERT_LT(glm::length(The<MainCamera>()._cameraMovement->Lean()), 0.01f) << "It stands at its offset.";
                // Its middle under the widget's corner or edge nearest the middle of the screen.
                PutUnder(thing, thing, glm::clamp(size / 2.0f, over.min, over.Max()));
                ASSERT_TRUE(SeenOnScreen(thing).Overlaps(over)) << "It lies under the widget.";
                if (each.arrows) director.TutorialArrow(thing);
                Run(3);
                const Rect seen = SeenOnScreen(thing);
                EXPECT_TRUE(glm::all(glm::greaterThanEqual(seen.min, Vec2{0})) &&
                            glm::all(glm::lessThanEqual(seen.Max(), size)))
                    << "It lies whole on the screen: " << seen.min.x << "," << seen.min.y << " " << seen.size.x << "x"
                    << seen.size.y;
                for (const auto& [name, box] : WidgetsAsLaidOut()) {
                    EXPECT_FALSE(seen.Overlaps(box))
                        << "It lies at " << seen.min.x << "," << seen.min.y << " " << seen.size.x << "x" << seen.size.y
                        << ", under " << name << ", " << box.min.x << "," << box.min.y << " " << box.size.x << "x"
                        << box.size.y;
                    EXPECT_FALSE(PlayerOnScreen().Overlaps(box)) << "The player lies under " << name;
                }
                director.TutorialArrow(nullptr);
                thing.SetPosition(home);
                Run(3);
            }
            each.putAway(false);
        }
    }
}

// A pad on offer that the arrows lead to, cut by the screen's edge with only a third of it in sight, at any edge, in
// every park and at every shape of screen: the camera leans until it lies whole on the screen and clear of every
// widget where its layout put it, with the player clear too. It is not left cut in two, to be read as half a price.
TEST_P(EveryParksHud, APadTheArrowsLeadToCutByTheScreensEdgeIsLeanedWholeIntoSightAtEveryShapeOfScreen) {
    const Ref<Node> offered = PlayWithNothingElseToFrame();
    ASSERT_TRUE(offered);
    ProductionManager& director = ProductionManager::Instance();
    Node& pad = *offered;
    const Vec3 home = pad.Position();
    struct Edge {
        std::string name;
        int axis;
        bool far;
    };
    const std::vector<Edge> edges{{"left", 0, false}, {"right", 0, true}, {"bottom", 1, false}, {"top", 1, true}};
    for (const Vec2 size : {Vec2{540, 1260}, Vec2{540, 960}, Vec2{720, 960}, Vec2{960, 540}}) {
        device->screenSize = size;
        Run(3);
        for (const Edge& edge : edges) {
            SCOPED_TRACE(fmt::format("the pad cut by the {} edge in {} at {}x{}", edge.name, NameOf(Stage{GetParam()}),
                                     size.x, size.y));
            ASSERT_LT(glm::length(The<MainCamera>()._cameraMovement->Lean()), 0.01f) << "It stands at its offset.";
            // Its middle at the middle of that edge, then moved out until a third of it is in sight.
            Vec2 at = size / 2.0f;
            at[edge.axis] = edge.far ? size[edge.axis] : 0;
            PutUnder(pad, pad, at);
            const Rect first = SeenOnScreen(pad);
            const float inSight = first.size[edge.axis] / 3;
            at[edge.axis] +=
                edge.far ? size[edge.axis] - inSight - first.min[edge.axis] : inSight - first.Max()[edge.axis];
            PutUnder(pad, pad, at);
            const Rect cut = SeenOnScreen(pad);
            ASSERT_TRUE(cut.Overlaps({{0, 0}, size}) &&
                        (cut.min[edge.axis] < 0 || cut.Max()[edge.axis] > size[edge.axis]))
                << "It lies across the edge: " << cut.min.x << "," << cut.min.y << " " << cut.size.x << "x"
                << cut.size.y;
            director.TutorialArrow(pad);
            Run(3);
            const Rect seen = SeenOnScreen(pad);
            EXPECT_TRUE(glm::all(glm::greaterThanEqual(seen.min, Vec2{0})) &&
                        glm::all(glm::lessThanEqual(seen.Max(), size)))
                << "It lies whole on the screen: " << seen.min.x << "," << seen.min.y << " " << seen.size.x << "x"
                << seen.size.y;
            for (const auto& [name, box] : WidgetsAsLaidOut()) {
                EXPECT_FALSE(seen.Overlaps(box)) << "It lies under " << name;
                EXPECT_FALSE(PlayerOnScreen().Overlaps(box)) << "The player lies under " << name;
            }
            director.TutorialArrow(nullptr);
            pad.SetPosition(home);
            Run(3);
        }
    }
}
