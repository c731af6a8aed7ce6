#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content/kit/Outlines.h"
#include "content/kit/Theme.h"
#include "content/ui/Hud.h"
#include "content/ui/Screens.h"
#include "engine/core/Clock.h"
#include "engine/core/EnumNames.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInput.h"
#include "game/characters/camera/MainCamera.h"
#include "game/characters/camera/TargetAlphaController.h"
#include "game/characters/player/Player.h"
#include "game/characters/workers/MoveWorker.h"
#include "game/characters/workers/WorkerStaff.h"
#include "game/core/tables/GameInfo.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/WorkerManager.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/Facility.h"
#include "game/facilities/shops/GoodsStorageTrigger.h"
#include "game/facilities/shops/StaffRoom.h"
#include "game/facilities/upkeep/MaintenanceManager.h"
#include "game/facilities/upkeep/MaintenanceSystem.h"
#include "game/progression/areas/AreaManager.h"
#include "game/progression/areas/AreaSet.h"
#include "game/progression/areas/AreaUnlockTrigger.h"
#include "game/progression/boost/AdBuff.h"
#include "game/progression/boost/UIBuff.h"
#include "game/progression/pads/MoneyTrigger.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/progression/rewards/RVCreatePoint.h"
#include "game/progression/rewards/RVItem.h"
#include "game/progression/stars/Status.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "game/progression/upgrades/FacilityUpgradeUI.h"
#include "game/progression/upgrades/FacilityUpgradeUIContent.h"
#include "game/ui/developer/Cheat.h"
#include "game/ui/hud/MoneyUI.h"
#include "game/ui/hud/ShowBands.h"
#include "game/ui/hud/UI2DArrow.h"
#include "game/ui/hud/UIIndicator.h"
#include "tests/game/progression/ProgressionTest.h"
#include "tools/playtest/Sights.h"
#include "tools/playtest/bot/Bot.h"

using namespace engine;
using namespace VELMODEV;

namespace {

using Phase = ui::PointerEvent::Phase;

/// Where the camera stands while it follows the player there: at its offset, leaning towards the pad that the arrows
/// lead to.
Vec3 FollowsAt(Vec3 player) {
    return player + MainCamera::kOffset + ProductionManager::Instance().mainCamera->_cameraMovement->Lean();
}

/// One time the camera came home to the player, and what a thumb pressed right then got out of it.
struct Return {
    double at = 0;
    /// Until the joystick answered; negative when it never did before the camera left again.
    double steeringAfter = -1;
    float walked = 0;
    bool cutShort = false;
};

/// A show that freezes the player, begun from a park that is ready for it.
struct Show {
    std::string name;
    std::function<void(class Shows&)> begin;
    /// Taps whatever the show puts up, once a frame.
    std::function<void(class Shows&)> answer;
    /// What the show itself holds the player for once the camera is home.
    float holdSeconds = 0;
    /// What is new that the show is there to show, besides the pads that go on offer during it.
    std::function<std::vector<Ref<Node>>()> about = [] { return std::vector<Ref<Node>>{}; };
    /// The longest that it holds the player in one spell, in seconds of game time.
    float length = 0;
    /// The window's size, where it matters.
    std::optional<Vec2> shape;
};

void PrintTo(const Show& show, std::ostream* out) { *out << show.name; }

/// The pads on offer that are drawn now, those that open an area among them.
std::vector<Ref<Node>> PadsShowing() {
    std::vector<Ref<Node>> showing;
    for (const Ref<MoneyTrigger>& pad : CurrentScene().FindAll<MoneyTrigger>()) showing.emplace_back(pad->GetNode());
    for (const Ref<AreaUnlockTrigger>& pad : CurrentScene().FindAll<AreaUnlockTrigger>())
        showing.emplace_back(pad->GetNode());
    return showing;
}

/// The pads drawn now, to tell later which of them are new.
std::set<const Node*> PadsNow() {
    std::set<const Node*> now;
    for (const Ref<Node>& pad : PadsShowing()) now.insert(&*pad);
    return now;
}

/// What a show is about, and the pads that have gone on offer since `before`.
std::vector<Ref<Node>> News(const Show& show, const std::set<const Node*>& before) {
    std::vector<Ref<Node>> news = show.about();
    for (const Ref<Node>& pad : PadsShowing())
        if (!before.contains(&*pad)) news.push_back(pad);
    return news;
}

/// How opaque a part is drawn, with all the groups over it.
float Opacity(Node& part) {
    float alpha = 1;
    for (Ref<Node> node{part}; node; node = node->Parent())
        if (const Ref<ui::CanvasGroup> group = node->Get<ui::CanvasGroup>()) alpha *= group->alpha;
    return alpha;
}

std::vector<Ref<Node>> Nodes(std::initializer_list<Ref<Node>> nodes) { return std::vector<Ref<Node>>(nodes); }

Ref<Node> FacilityNode(FacilityKeys key) { return FacilityManager::Instance().Find(key)->GetNode(); }

std::vector<Ref<Node>> Workers() {
    std::vector<Ref<Node>> workers;
    const WorkerManager& all = WorkerManager::Instance();
    for (const Ref<WorkerStaff>& staff : all.allStaff)
        if (staff) workers.emplace_back(staff->GetNode());
    for (const Ref<MoveWorker>& worker : all.moveWorkers)
        if (worker) workers.emplace_back(worker->GetNode());
    return workers;
}

std::vector<Ref<Node>> AreaCentres() {
    std::vector<Ref<Node>> centres;
    for (const auto& [area, set] : AreaManager::Instance()._areaSetsDict)
        if (set && set->centerPos) centres.push_back(set->centerPos);
    return centres;
}

/// The shapes of window a player may hold: tall and narrow, a phone's, near square, and on its side.
constexpr std::array kShapes{Vec2{540, 1260}, Vec2{540, 960}, Vec2{720, 960}, Vec2{960, 540}};

/// The outline on the screen round all that is drawn of a thing, cut to the screen: the boxes of its meshes and the
/// faces of its boards. A thing that draws nothing of its own, the middle of an area, by a plate a metre across.
content::Outline SeenOf(const Node& thing) {
    const Camera& camera = *Camera::Main();
    std::vector<Vec2> points;
    const auto add = [&](Vec3 at) { points.emplace_back(camera.WorldToScreen(at)); };
    for (const MeshRenderer* mesh : RenderersUnder(thing)) {
        const Bounds box = mesh->mesh->LocalBounds();
        for (int corner = 0; corner < 8; ++corner) add(mesh->GetNode().WorldMatrix() * Vec4{box.Corner(corner), 1});
    }
    for (const Ref<ui::Canvas>& face : thing.GetAllInChildren<ui::Canvas>()) {
        if (face->IsOverlay()) continue;
        const Rect local = ui::RectOf(face->GetNode()).LocalRect();
        for (const Vec2 corner : {ui::kBottomLeft, ui::kTopLeft, ui::kTopRight, ui::kBottomRight})
            add(face->GetNode().ToWorld({local.min + local.size * corner, 0}));
    }
    if (points.empty()) {
        for (const Vec3 corner :
             {Vec3{-0.5f, 0, -0.5f}, Vec3{0.5f, 0, -0.5f}, Vec3{0.5f, 0, 0.5f}, Vec3{-0.5f, 0, 0.5f}})
            add(thing.Position() + corner);
    }
    return content::ClippedTo(content::ConvexHull(std::move(points)), Rect{{0, 0}, camera.PixelSize()});
}

/// The widgets of the HUD, the banner among them, that are drawn whole over any of an outline on the screen that the
/// bands of a show leave in sight: not stepped out of its way, and not gone faint over it. A counter's figures, which
/// stay whole over its faint plate, count.
std::vector<std::string> WholeOver(content::Outline seen) {
    std::vector<std::string> over;
    if (const Ref<ShowBands> bands = CurrentScene().FindActive<ShowBands>(); bands && bands->Shown() > 0) {
        const float low = bands->bottom->ScreenRect().Max().y;
        const float high = bands->top->ScreenRect().min.y;
        seen = content::ClippedTo(seen, Rect{{-1e6f, low}, {2e6f, std::max(high - low, 0.0f)}});
    }
    if (content::SignedArea(seen) < 1) return over;
    for (ui::GivesWay* marked : ui::GivesWay::All()) {
        Node& widget = marked->GetNode();
        if (!widget.IsActive()) continue;
        std::vector<Ref<Node>> parts = marked->Fading();
        for (const Ref<Node>& part : widget.Children())
            if (!marked->fading.empty() && std::ranges::find(marked->fading, part) == marked->fading.end())
                parts.push_back(part);
        const float faint = marked->asides.empty() ? content::kGivingWayAlpha : content::kWordsGivingWayAlpha;
        for (const Ref<Node>& part : parts) {
            if (!part->IsActive() || Opacity(*part) <= faint + 0.01f) continue;
            if (content::SignedArea(content::ClippedTo(seen, ui::DrawnBox(*part))) >= 1) {
                over.push_back(widget.name);
                break;
            }
        }
    }
    return over;
}

class Shows : public ProgressionTest, public testing::WithParamInterface<Show> {
public:
    static constexpr Vec2 kThumb{270, 350};
    static constexpr Vec2 kUp2D{0, 100};
    static constexpr float kWalkSeconds = 1;

    void Answer(const std::string& popup, const std::string& button) {
        if (OpenPopup() == popup) Tap(button);
    }
    void Choose(int variant) {
        if (const auto chooser = FacilityUpgradeUI::Instance(); chooser && !FacilityUpgradeUI::isSelect())
            chooser->contentList.at(static_cast<std::size_t>(variant))->OnclickConfirmButton();
    }
    /// Past the tutorial, with every pad before this one paid, pays it and steps off, as one does after paying.
    void BuyAndPay(const std::string& key) {
        PlayPastTutorial();
        BuyAllBefore(key);
        Pay(key);
        paidAt = Player::Instance().GetNode().Position();
        StepAside();
    }
    /// A ride that has broken down, and the tour of broken rides that the wrench button asks for.
    void BreakARide() {
        BuyAndPay("KidsDropTower01_Unlock");
        Settle();
        Facility& ride = *FacilityManager::Instance().Find(FacilityKeys::KidsRide01)->_facility;
        ride._maintenanceSystem->_rodeCount =
            GameInfo::SelectedStageSetting().FacilityInfo.at(FacilityKeys::KidsRide01).maintenaceCycle.at(0);
        ride.MaintenanceSystem_Start();
        ASSERT_TRUE(RunUntil([] { return !MaintenanceManager::Instance().BrokenRides().empty(); }, 5));
        MaintenanceManager::Instance().MaintenanceNeedAttractionCamMove();
    }
    /// The plaza's boost running, and its timer on the HUD tapped.
    void TapTheBoostsTimer() {
        PlayPastTutorial();
        UIIndicator::Instance().CreateBuff(AdBuff::kRowName, MainPlaceRvList::Dollars);
        Run(0.5f);
        ASSERT_TRUE(thumb.Tap(CurrentScene().FindActive<UIBuff>()->GetNode()));
    }
    /// A new game played up to the step that shows the first ride at work.
    void PlayUpToTheFirstRidesVisit() {
        Play();
        playtest::Bot bot(options.seed, 1);
        ASSERT_TRUE(RunUntil(
            [&] {
                bot.Act(1 / framesPerSecond);
                return ProductionManager::Instance().tutorialOrder == TutorialOrder::Visit_Attraction01;
            },
            300));
        // The bot's thumb may still be down.
        PerRun<ui::PointerInput>().Push({Phase::Up, kThumb, 0});
        StandAt(Player::Instance().GetNode().Position());
    }
    /// A new game, up to the ticket office's pad.
    void PayFirstPad() {
        Play();
        start = Player::Instance().GetNode().Position();
        Run(1.5f);
        // The celebration holds the camera where the player paid.
        Pay("TicketOffice_Unlock");
    }

    /// Plays until the shows are over. Whenever the camera is back on the player, with nothing moving it or covering
    /// the screen, a thumb presses and drags up the screen and holds there, as a player who wants to walk on does.
    std::vector<Return> Watch(const Show& show, float seconds) {
        std::vector<Return> returns;
        const Camera& camera = *Camera::Main();
        Vec3 lastPlace = camera.GetNode().Position();
        float lastSize = camera.orthographicSize;
        bool away = false;
        std::optional<Vec3> pressedAt;
        const auto lift = [&] {
            PerRun<ui::PointerInput>().Push({Phase::Up, kThumb + kUp2D, 0});
            pressedAt.reset();
        };
        const double end = GameTime() + seconds;
        while (GameTime() < end) {
            show.answer(*this);
            Step();
            const Vec3 place = camera.GetNode().Position();
            const Vec3 player = Player::Instance().GetNode().Position();
            const bool still = glm::distance(place, lastPlace) < 1e-3f && camera.orthographicSize == lastSize;
            const bool home = glm::distance(place, FollowsAt(player)) < 0.02f;
            lastPlace = place;
            lastSize = camera.orthographicSize;
            const bool steering = CanSteer() && !Player::Instance().playerAllStop;
            // A tour that takes the camera from a free player freezes them a frame later; one that follows another
            // show must not free them in between.
            const bool freed = !std::exchange(couldSteer, steering) && steering;
            if (freed && ProductionManager::Instance().mainCamera->MainCameraCanMove()) ++freedUnderAShow;

            if (!home || !OpenPopup().empty()) {
                away = away || !home;
                if (pressedAt) {
                    returns.back().cutShort = true;
                    lift();
                }
            } else if (away && still && OpenPopup().empty()) {
                away = false;
                returns.push_back({.at = GameTime()});
                pressedAt = player;
                PerRun<ui::PointerInput>().Push({Phase::Down, kThumb, 0});
                PerRun<ui::PointerInput>().Push({Phase::Move, kThumb + kUp2D, 0});
            }
            if (!pressedAt) continue;
            Return& last = returns.back();
            if (steering && last.steeringAfter < 0) last.steeringAfter = GameTime() - last.at;
            last.walked = glm::distance(player, *pressedAt);
            if (last.steeringAfter >= 0 && GameTime() - last.at >= last.steeringAfter + kWalkSeconds) lift();
        }
        if (pressedAt) lift();
        return returns;
    }

    /// Where the player stood on the pad that was paid last.
    Vec3 paidAt{std::numeric_limits<float>::infinity()};
    /// Times the joystick came back while a show held the camera.
    int freedUnderAShow = 0;
    bool couldSteer = true;
};

TEST_P(Shows, GiveTheJoystickBackOnlyWithTheCameraAndTheFirstWalkGoes) {
    const Show& show = GetParam();
    show.begin(*this);
    const std::vector<Return> returns = Watch(show, 30);
    ASSERT_FALSE(returns.empty()) << "the camera never left the player";

    // Shows may follow each other; each time the camera stays home, the thumb that pressed then walks.
    const double slack = 2.5 / framesPerSecond;
    bool walkedAway = false;
    for (const Return& home : returns) {
        SCOPED_TRACE(fmt::format("the camera came back at {:.2f} s", home.at));
        if (home.cutShort) continue;
        EXPECT_GE(home.steeringAfter, 0) << "the joystick never came back";
        EXPECT_LE(home.steeringAfter, show.holdSeconds + slack);
        EXPECT_GT(home.walked, 1.5f) << "a walk begun as the camera came back went nowhere";
        walkedAway = true;
    }
    EXPECT_TRUE(walkedAway) << "every walk was cut short by another show";
    EXPECT_EQ(freedUnderAShow, 0) << "a show that followed another let a thumb turn the player";
    RecordProperty("returns", static_cast<int>(returns.size()));
}

TEST_P(Shows, ReadAsHeldToAThumbPressedMeanwhileAndLetItWalkAtTheirEnd) {
    const Show& show = GetParam();
    show.begin(*this);
    const Player& player = Player::Instance();
    std::optional<Vec3> pressedAt;
    bool wasHeld = false;
    int heldFrames = 0;
    int walks = 0;
    // Whether the cinema bands should be in, and for how long that has been so.
    bool bandsWanted = false;
    float bandsFor = 0;
    int bandFrames = 0;
    const double end = GameTime() + 30;
    while (GameTime() < end) {
        show.answer(*this);
        Step();
        const bool screen = !OpenPopup().empty();
        const bool steering = CanSteer() && !player.playerAllStop;
        const Vec3 here = player.GetNode().Position();
        // Whoever watches the park rather than their thumb sees the hold: the bands are in for as long as the show
        // holds the player, and out once they may walk, or ride, but for the moment it takes them to slide.
        const bool wanted = !screen && !steering && !player.playerAllStop;
        bandsFor = wanted == std::exchange(bandsWanted, wanted) ? bandsFor + 1 / framesPerSecond : 0;
        if (!screen && bandsFor > ShowBands::kSlideSeconds + 2 / framesPerSecond) {
            SCOPED_TRACE(fmt::format("{:.2f} s into a {}", bandsFor, wanted ? "hold" : "free spell"));
            if (wanted) {
                ASSERT_GT(BandsIn(), 0.99f) << "a show holds the player, and nothing on the screen says so";
                ++bandFrames;
            } else {
                ASSERT_EQ(BandsIn(), 0) << "the bands stay while the player is free";
            }
        }
        if (screen) {
            // A screen takes the presses; its own thumb is not the joystick's.
            if (pressedAt) PerRun<ui::PointerInput>().Push({Phase::Up, kThumb + kUp2D, 0});
            pressedAt.reset();
            continue;
        }
        if (!pressedAt) {
            ASSERT_NE(StickLook(), Stick::Held) << "nothing holds a thumb";
            if (steering || player.playerAllStop) continue;
            // Held still by the show: a player who wants to walk on presses and drags up the screen.
            pressedAt = here;
            wasHeld = true;
            PerRun<ui::PointerInput>().Push({Phase::Down, kThumb, 0});
            PerRun<ui::PointerInput>().Push({Phase::Move, kThumb + kUp2D, 0});
            continue;
        }
        if (!steering) {
            SCOPED_TRACE(fmt::format("{:.2f} s into the hold", heldFrames / framesPerSecond));
            ++heldFrames;
            ASSERT_EQ(StickLook(), Stick::Held) << "a press while the show holds the player reads as nothing";
            wasHeld = true;
            continue;
        }
        // The moment the player may walk the joystick is its own again, and the same drag walks.
        ASSERT_EQ(StickLook(), Stick::Own);
        if (std::exchange(wasHeld, false)) EXPECT_GT(glm::length(UIJoystick::Instance().handle->AnchoredPosition()), 0);
        if (glm::distance(here, *pressedAt) > 1.5f) {
            ++walks;
            PerRun<ui::PointerInput>().Push({Phase::Up, kThumb + kUp2D, 0});
            pressedAt.reset();
        }
    }
    EXPECT_GT(heldFrames, 0) << "the show never held a pressing thumb";
    EXPECT_GT(walks, 0) << "no held drag walked at the end of the show";
    EXPECT_GT(bandFrames, 0) << "the bands never came in";
}

// The tutorial's look at the first ride holds the camera there for seconds: for all of that time its caption says what
// the player is looking at, not only once the camera is back.
// Whenever the player may walk, before, between and after the shows, the camera has them in the clear middle of the
// screen, away from the top bar and the banner, at every shape of screen.
TEST_P(Shows, LeaveThePlayerInTheClearMiddleWheneverTheyMayWalkAtEveryShape) {
    constexpr std::array kShapes{Vec2{540, 1260}, Vec2{540, 960}, Vec2{720, 960}, Vec2{960, 540}};
    // The top bar and the banner take less than this of the height, the buttons at the sides less of the width.
    constexpr float kEdge = 0.18f;
    const Show& show = GetParam();
    show.begin(*this);
    const Player& player = Player::Instance();
    int frame = 0;
    int checked = 0;
    bool wasHeld = false;
    const double end = GameTime() + 20;
    while (GameTime() < end) {
        const Vec2 shape = kShapes.at(static_cast<std::size_t>(frame++) % kShapes.size());
        device->screenSize = shape;
        show.answer(*this);
        Step();
        // A show that takes the camera from a free player freezes them a frame later.
        const bool held = ProductionManager::Instance().mainCamera->MainCameraCanMove();
        if (held && !std::exchange(wasHeld, held)) continue;
        wasHeld = held;
        if (!CanSteer() || player.playerAllStop || !OpenPopup().empty()) continue;
        ++checked;
        const Vec2 seen = Vec2{Camera::Main()->WorldToScreen(player.GetNode().Position())} / shape;
        SCOPED_TRACE(fmt::format("at {}x{}, {:.2f} s in", shape.x, shape.y, GameTime()));
        ASSERT_GT(std::min(seen.y, 1 - seen.y), kEdge) << "the player is at " << seen.x << ", " << seen.y;
        ASSERT_GT(std::min(seen.x, 1 - seen.x), kEdge) << "the player is at " << seen.x << ", " << seen.y;
    }
    EXPECT_GT(checked, 0);
}

// Once a show is over and the player may walk, the way on is in sight at once: the arrow over a pad, or the arrow at
// the edge of the screen that leads to one.
TEST_P(Shows, LeaveTheWayOnInSightOnceThePlayerMayWalk) {
    const Show& show = GetParam();
    show.begin(*this);
    const Player& player = Player::Instance();
    const ProductionManager& director = ProductionManager::Instance();
    const Camera& camera = *Camera::Main();
    float freeFor = 0;
    float unseenFor = 0;
    int checked = 0;
    const double end = GameTime() + 20;
    while (GameTime() < end) {
        show.answer(*this);
        Step();
        const bool free = CanSteer() && !player.playerAllStop && OpenPopup().empty();
        freeFor = free ? freeFor + 1 / framesPerSecond : 0;
        // Where nothing is pointed at, no pad has been presented yet: the park was bought up to here by the test.
        if (!free || !CurrentScene().FindActive<MoneyTrigger>() || !director.Arrow3DObj) {
            unseenFor = 0;
            continue;
        }
        const Node& over = *director.Arrow3DObj;
        const bool overInSight =
            over.IsActive() && Rect{{0, 0}, camera.PixelSize()}.Contains(Vec2{camera.WorldToScreen(over.Position())});
        const bool edge = UIIndicator::Instance()._arrow2DObj->arrow->IsActive();
        unseenFor = overInSight || edge ? 0 : unseenFor + 1 / framesPerSecond;
        ++checked;
        ASSERT_LT(unseenFor, 0.3f) << fmt::format("free for {:.2f} s at {:.2f} s, and no arrow in sight", freeFor,
                                                  GameTime());
    }
    if (checked == 0) GTEST_SKIP() << "no pad was pointed at while the player was free";
}

// Each show holds the player for as long as the table says, which is what its waits and legs add up to in this park,
// so that a change to a show's length is seen. While the camera holds still away from the player, what it holds on is
// what is new - a pad that went on offer, the worker just hired, the ride just built or broken, the area just opened -
// in the clear middle of the view.
TEST_P(Shows, HoldThePlayerForTheirLengthAndHoldOnWhatIsNew) {
    // The middle of the view, where a thing held on reads at once.
    constexpr float kMiddle = 0.2f;
    // Still for this long, the camera holds rather than turns round.
    constexpr float kHoldsAfter = 0.2f;
    // A pad grows in when it goes on offer; until it has, there is nothing to see there yet.
    constexpr float kGrown = 0.95f;
    const Show& show = GetParam();
    show.begin(*this);
    const std::set<const Node*> before = PadsNow();
    const Camera& camera = *Camera::Main();
    const Player& player = Player::Instance();
    Vec3 lastPlace = camera.GetNode().Position();
    float stillFor = 0;
    bool sawNew = false;
    Vec3 heldAt{0};
    double spell = 0;
    double longest = 0;
    const auto newInTheMiddle = [&] {
        const std::vector<Ref<Node>> news = News(show, before);
        const Vec2 size = camera.PixelSize();
        return std::ranges::any_of(news, [&](const Ref<Node>& thing) {
            const Vec2 seen = Vec2{camera.WorldToScreen(thing->Position())} / size;
            const bool pad = thing->Get<MoneyTrigger>() || thing->Get<AreaUnlockTrigger>();
            const bool there = !pad || (thing->IsActive() && thing->LocalScale().x >= kGrown);
            return there && std::min({seen.x, seen.y, 1 - seen.x, 1 - seen.y}) > kMiddle;
        });
    };
    const double end = GameTime() + 30;
    while (GameTime() < end) {
        show.answer(*this);
        Step();
        const bool held = OpenPopup().empty() && !CanSteer() && !player.playerAllStop;
        spell = held ? spell + 1 / framesPerSecond : 0;
        longest = std::max(longest, spell);

        const Vec3 place = camera.GetNode().Position();
        // Put aside by the test as the pad was paid, the player is not where the camera rests a moment more.
        const bool home = glm::distance(place, FollowsAt(player.GetNode().Position())) < 0.5f ||
                          glm::distance(place, paidAt + MainCamera::kOffset) < 0.5f;
        const bool still = glm::distance(place, lastPlace) < 1e-3f && held && !home;
        lastPlace = place;
        if (still) {
            heldAt = place - MainCamera::kOffset;
            stillFor += 1 / framesPerSecond;
            sawNew = sawNew || newInTheMiddle();
            continue;
        }
        if (stillFor >= kHoldsAfter) {
            EXPECT_TRUE(sawNew) << fmt::format(
                "the camera held for {:.2f} s up to {:.2f} s on nothing new, at ({:.1f}, "
                "{:.1f})",
                stillFor, GameTime(), heldAt.x, heldAt.z);
        }
        stillFor = 0;
        sawNew = false;
    }
    RecordProperty("longest", fmt::format("{:.2f}", longest));
    EXPECT_NEAR(longest, show.length, 2.5 / framesPerSecond) << "the show holds the player for another length now";
}

// Whatever the shape of the screen, for as long as a show holds the player and its bands are in, the money, the
// tickets and the star level read whole over the top band, which reaches down past them: there is no way on to walk
// that they could hide, they say what the show pays or costs, and nothing of the park lies under them.
TEST_P(Shows, KeepTheCountersAndTheStarGaugeWholeWhileTheyHoldThePlayerAtEveryShape) {
    constexpr std::array kShapes{Vec2{540, 1260}, Vec2{540, 960}, Vec2{720, 960}, Vec2{960, 540}};
    // What gave way before the show may still be coming back.
    constexpr float kComeBack = 1;
    const Show& show = GetParam();
    show.begin(*this);
    const Player& player = Player::Instance();
    const UIIndicator& hud = UIIndicator::Instance();
    const std::array<Ref<Node>, 3> widgets{
        hud.moneyBarUITrf, MoneyUI::Instance().passticket->GetNode().GetInParents<ui::GivesWay>()->GetNode(),
        hud._status->GetNode()};
    float heldFor = 0;
    int frame = 0;
    int checked = 0;
    const double end = GameTime() + 25;
    while (GameTime() < end) {
        device->screenSize = kShapes.at(static_cast<std::size_t>(frame++) % kShapes.size());
        show.answer(*this);
        Step();
        const bool held = OpenPopup().empty() && !CanSteer() && !player.playerAllStop && BandsIn() > 0.99f;
        heldFor = held ? heldFor + 1 / framesPerSecond : 0;
        if (heldFor < kComeBack) continue;
        ++checked;
        const Rect band = CurrentScene().FindActive<ShowBands>()->top->ScreenRect();
        for (const Ref<Node>& widget : widgets) {
            for (const Ref<Node>& part : widget->Get<ui::GivesWay>()->Fading()) {
                ASSERT_GT(Opacity(*part), 0.99f)
                    << fmt::format("{} of {} at {}x{}, {:.2f} s into the hold", part->name, widget->name,
                                   device->screenSize.x, device->screenSize.y, heldFor);
            }
            // Over the band, not over the park below it, where a pad the show has just opened may lie.
            ASSERT_GE(ui::DrawnBox(*widget).min.y, band.min.y - 0.5f) << fmt::format(
                "{} reaches below the top band at {}x{}", widget->name, device->screenSize.x, device->screenSize.y);
        }
    }
    EXPECT_GT(checked, 0) << "no show held the player for long";
}

// Once a show is over and the player may walk, every widget of the HUD is drawn: whole, or faint where it gives way to
// something under it, but never gone, the star gauge and the buttons above all. A premium upgrade by video, a level's
// popup, an ad: none of what came and went on the way leaves one out.
TEST_P(Shows, LeaveEveryWidgetOfTheHudDrawnOnceThePlayerMayWalk) {
    // What a screen hid comes back over this long.
    constexpr float kComeBack = 1;
    const Show& show = GetParam();
    show.begin(*this);
    const Player& player = Player::Instance();
    float freeFor = 0;
    int checked = 0;
    const double end = GameTime() + 30;
    while (GameTime() < end) {
        show.answer(*this);
        Step();
        const bool free = CanSteer() && !player.playerAllStop && OpenPopup().empty();
        freeFor = free ? freeFor + 1 / framesPerSecond : 0;
        if (freeFor < kComeBack) continue;
        ++checked;
        for (ui::GivesWay* widget : ui::GivesWay::All()) {
            // The banner and the review prompt come and go on their own.
            if (!widget->GetNode().GetInParents<UIIndicator>()) continue;
            for (const Ref<Node>& part : widget->Fading()) {
                if (!part->IsActive()) continue;
                ASSERT_GE(Opacity(*part), content::kGivingWayAlpha - 0.01f) << fmt::format(
                    "{} of {}, {:.2f} s after the player could walk", part->name, widget->GetNode().name, freeFor);
            }
        }
        ASSERT_TRUE(UIIndicator::Instance()._status->GetNode().IsActive()) << "the star gauge is gone";
    }
    EXPECT_GT(checked, 0);
}

using ShowsInView = Shows;

// While a show holds the camera on what it came to show - a pad just on offer, a ride just built, upgraded or broken,
// a worker just hired, an area just opened, the plaza that a timer counts down, the player at the celebration -
// nothing of the HUD is drawn whole over it, at any shape of window: the buttons and the timers step out of its way,
// the guide's words step aside, the banner goes faint, and the counters and the star gauge lie over the top band,
// above it.
TEST_P(ShowsInView, HoldOnWhatTheyShowWithNothingOfTheHudOverIt) {
    // Held this long, the camera is on what it shows, and what gives way to it has done so.
    constexpr float kSettled = content::kGiveWaySeconds + 0.1f;
    // The middle of the view, where what the camera holds on lies.
    constexpr float kMiddle = 0.25f;
    constexpr float kGrown = 0.95f;
    const Show& show = GetParam();
    device->screenSize = *show.shape;
    show.begin(*this);
    const std::set<const Node*> before = PadsNow();
    const Camera& camera = *Camera::Main();
    float stillFor = 0;
    Vec3 lastPlace = camera.GetNode().Position();
    int checked = 0;
    const double end = GameTime() + 30;
    while (GameTime() < end) {
        show.answer(*this);
        Step();
        const bool held = OpenPopup().empty() && !CanSteer() && !Player::Instance().playerAllStop;
        const Vec3 place = camera.GetNode().Position();
        stillFor = held && glm::distance(place, lastPlace) < 1e-3f ? stillFor + 1 / framesPerSecond : 0;
        lastPlace = place;
        if (stillFor < kSettled) continue;
        const Vec2 size = camera.PixelSize();
        for (const Ref<Node>& thing : News(show, before)) {
            const Vec2 seen = Vec2{camera.WorldToScreen(thing->Position())} / size;
            // A pad grows in as it goes on offer: until it has, there is little of it to see.
            const bool pad = thing->Get<MoneyTrigger>() || thing->Get<AreaUnlockTrigger>();
            const bool grown = !pad || thing->LocalScale().x >= kGrown;
            if (!thing->IsActive() || !grown || std::min({seen.x, seen.y, 1 - seen.x, 1 - seen.y}) < kMiddle) continue;
            ++checked;
            const std::vector<std::string> over = WholeOver(SeenOf(*thing));
            ASSERT_THAT(over, testing::IsEmpty())
                << fmt::format("over {} at {:.2f} s, {:.2f} s into the hold", thing->name, GameTime(), stillFor);
        }
    }
    EXPECT_GT(checked, 0) << "the camera never held on what the show is about";
}

using ShowWords = Shows;

TEST_F(ShowWords, TheLookAtTheFirstRideSaysWhatItShowsForAsLongAsItLasts) {
    PlayUpToTheFirstRidesVisit();
    const Camera& camera = *Camera::Main();
    const Vec3 ride = FacilityManager::Instance().Find(FacilityKeys::KidsRide01)->GetNode().Position();
    float atTheRide = 0;
    float unsaid = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            const Vec3 looksAt = camera.GetNode().Position() - MainCamera::kOffset;
            if (glm::distance(Flat(looksAt), Flat(ride)) > 3) return atTheRide > 0;
            atTheRide += 1 / framesPerSecond;
            const ui::Label& caption = *UIIndicator::Instance()._tutoraltext;
            if (!caption.GetNode().IsActive() || caption.Text() != "Your first riders! They love it!") {
                unsaid += 1 / framesPerSecond;
            }
            return false;
        },
        30));
    EXPECT_GT(atTheRide, 3);
    EXPECT_LT(unsaid, 0.5f) << "of " << atTheRide << " s at the ride";
}

std::vector<Show> AllShows() {
    const auto nothing = [](Shows&) {};
    const auto plainly = [](Shows& test) {
        test.Answer("UI_LevelUp", "Continue");
        test.Choose(0);
    };
    // What each show is about, and the longest spell it holds the player for: a pad's show waits 1.5 s with the
    // player before the camera sets off, takes from 0.75 s to 3 s a leg by the distance and looks 0.5 s at each pad;
    // what a hire, a level, a tour or a lesson adds is its own.
    const auto ticketOffice = [] { return Nodes({FacilityNode(FacilityKeys::TicketOffice)}); };
    const auto firstRide = [] { return Nodes({FacilityNode(FacilityKeys::KidsRide01)}); };
    const auto dropTower = [] { return Nodes({FacilityNode(FacilityKeys::KidsDropTower01)}); };
    const auto goodsShop = [] {
        const StaffRoom& room = StaffRoom::Instance();
        return Nodes({FacilityNode(FacilityKeys::GoodsShop_01),
                      room.goodsStorageAlphaController ? Ref<Node>(room.goodsStorageAlphaController->GetNode())
                                                       : Ref<Node>(room.goodsStorageTrigger->GetNode())});
    };
    // While its boost runs the plaza's pad is put away, and the camera looks at where it stood.
    const auto plaza = [] {
        const Ref<UIBuff> timer = CurrentScene().FindActive<UIBuff>();
        const Ref<Node> pad = timer ? timer->Subject() : nullptr;
        return pad ? Nodes({pad->IsActive() ? pad : pad->Parent()}) : Nodes({});
    };
    const auto thePlayer = [] { return Nodes({Player::Instance().GetNode()}); };
    const auto none = [] { return Nodes({}); };
    return {
        {"APadsTour", [](Shows& test) { test.BuyAndPay("KidsRide01_Unlock"); }, plainly, 0, none, 3.68f},
        {"TheTicketOfficesLevel", [](Shows& test) { test.BuyAndPay("TicketOffice_Lv1"); }, plainly, 0, ticketOffice,
         4.98f},
        {"AStaffHireAndTheLevelUpPopup", [](Shows& test) { test.BuyAndPay("TicketOffice_Staff"); }, plainly, 0, Workers,
         4.88f},
        {"TheLevelUpPopupByVideo", [](Shows& test) { test.BuyAndPay("TicketOffice_Staff"); },
         [](Shows& test) { test.Answer("UI_LevelUp", "Video"); }, 0, Workers, 4.88f},
        {"AWorkersHire", [](Shows& test) { test.BuyAndPay("Repair01Worker_Unlock"); }, plainly, 0, Workers, 3.73f},
        {"TheChooser", [](Shows& test) { test.BuyAndPay("KidsDropTower01_Lv1"); }, plainly, 0, dropTower, 2.93f},
        {"TheChooserByVideo", [](Shows& test) { test.BuyAndPay("KidsDropTower01_Lv1"); },
         [](Shows& test) {
             test.Choose(2);
             test.Answer("UI_LevelUp", "Continue");
         },
         0, dropTower, 2.93f},
        {"ABrokenRidesTour", [](Shows& test) { test.BreakARide(); }, plainly, 0, firstRide, 1.65f},
        {"TheGoodsShopsTwoTours", [](Shows& test) { test.BuyAndPay("GoodsShop_01_Unlock"); }, plainly, 0, goodsShop,
         10.33f},
        {"TheBoostsTimer", [](Shows& test) { test.TapTheBoostsTimer(); }, nothing, 0, plaza, 1.78f},
        {"TheTutorialsLookAtTheFirstRide", [](Shows& test) { test.PlayUpToTheFirstRidesVisit(); }, nothing, 0,
         firstRide, 8.9f},
        {"AnAreasUnlock", [](Shows& test) { test.BuyAndPay("Area01_Unlock"); }, plainly, 0, AreaCentres, 6.72f},
        {"TheOpeningCelebrationAndTheFirstStep", [](Shows& test) { test.PayFirstPad(); }, nothing, 3.5f, thePlayer,
         9.68f},
    };
}

std::vector<Show> AllShowsAtEveryShape() {
    std::vector<Show> all;
    for (const Show& show : AllShows()) {
        for (const Vec2 shape : kShapes) {
            Show at = show;
            at.name = fmt::format("{}At{}x{}", show.name, shape.x, shape.y);
            at.shape = shape;
            all.push_back(std::move(at));
        }
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Each, Shows, testing::ValuesIn(AllShows()), [](const auto& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(Each, ShowsInView, testing::ValuesIn(AllShowsAtEveryShape()),
                         [](const auto& info) { return info.param.name; });

/// A park with every pad paid, and a mascot put at each of its pickup points in turn.
class MascotShows : public ProgressionTest, public testing::WithParamInterface<int> {};

// A mascot's timer, pressed, has the camera show the mascot wherever it waits, in every park and at every shape of
// window; and there nothing of the HUD is drawn whole over it, the timer that was pressed least of all.
TEST_P(MascotShows, ATimersPressShowsItsMascotClearOfTheHudAtEveryPickupPointAndShape) {
    constexpr float kSettled = content::kGiveWaySeconds + 0.1f;
    const Stage stage{GetParam()};
    Play(stage);
    Cheat::StageToMoveBTN(false);
    AwaitStage();
    Run(2);
    ASSERT_TRUE(RunUntil(CanSteer));
    // Long enough for the walk from anywhere in the park, so that the timer is shown wherever the mascot waits.
    GameInfo::RvItemSetting().at(NameOf(static_cast<DollState>(IntOf(stage)))).Duration = 900;
    RVCreatePoint& spawner = *TriggerManager::Instance().rvCreatPoint;
    const Camera& camera = *Camera::Main();
    const Node& player = Player::Instance().GetNode();
    const std::vector<Ref<Node>> points = spawner.rvItemPoints;
    ASSERT_FALSE(points.empty());
    // The park's own pickups are put away, and no more come: the timer shows the one mascot there is.
    for (const Ref<RVItem>& other : std::vector<Ref<RVItem>>(spawner.moneyRVs)) spawner.ReturnRvItemToPool(other);
    spawner.GetNode().SetActive(false);
    for (const Vec2 shape : kShapes) {
        device->screenSize = shape;
        for (std::size_t point = 0; point < points.size(); ++point) {
            const Vec3 at = points[point]->Position();
            SCOPED_TRACE(fmt::format("point {} at ({:.1f}, {:.1f}), {}x{}", point, at.x, at.z, shape.x, shape.y));
            RVItem& pickup = spawner.SetRV(RVItemType::Mascot, 0);
            pickup.GetNode().SetPosition(at);
            Run(0.5f);
            Ref<UIBuff> timer;
            for (const Ref<Node>& widget : UIIndicator::Instance().buffUITrf->Children()) {
                const Ref<UIBuff> each = widget->Get<UIBuff>();
                if (widget->IsActive() && each && each->data && each->data->rvType == RVItemType::Mascot) timer = each;
            }
            ASSERT_TRUE(timer) << "no timer counts the mascot down";
            // Where it gives way to what lies under it, a press there walks: it is pressed as it would be elsewhere.
            if (!thumb.Tap(timer->GetNode())) timer->ShowSubject();
            float stillFor = 0;
            bool looked = false;
            Vec3 lastPlace = camera.GetNode().Position();
            ASSERT_TRUE(RunUntil(
                [&] {
                    const Vec3 place = camera.GetNode().Position();
                    const bool home = glm::distance(place, FollowsAt(player.Position())) < 0.02f;
                    stillFor =
                        glm::distance(place, lastPlace) < 1e-3f && !CanSteer() ? stillFor + 1 / framesPerSecond : 0;
                    lastPlace = place;
                    if (stillFor >= kSettled && !home) {
                        looked = true;
                        const std::vector<std::string> over = WholeOver(SeenOf(pickup.GetNode()));
                        EXPECT_THAT(over, testing::IsEmpty()) << fmt::format("{:.2f} s into the look", stillFor);
                        return !over.empty();
                    }
                    return looked && home && CanSteer();
                },
                10))
                << "the camera never came back";
            EXPECT_TRUE(looked || glm::distance(Flat(at), Flat(player.Position())) < 0.5f)
                << "the camera never held on the mascot";
            spawner.ReturnRvItemToPool(pickup);
            Run(0.5f);
            if (HasFatalFailure() || HasNonfatalFailure()) return;
        }
    }
}

/// The point on the ground, at the player's height, under a point of the screen.
Vec3 GroundUnder(Vec2 point) {
    const Ray ray = Camera::Main()->ScreenToRay(point);
    const float ground = Player::Instance().GetNode().Position().y;
    return ray.origin + ray.direction * ((ground - ray.origin.y) / ray.direction.y);
}

using MascotUnderItsTimer = ProgressionTest;

// A mascot's timer, pressed, shows it and then has the guide's arrows on it for as long as it counts, wherever the
// player walks meanwhile; once its time is up, or once the player has come onto it, the arrows go back to a pad on
// offer.
TEST_F(MascotUnderItsTimer, OncePressedLeadsTheArrowsToItsMascotUntilItIsReachedOrGone) {
    PlayPastTutorial();
    RVCreatePoint& spawner = *TriggerManager::Instance().rvCreatPoint;
    for (const Ref<RVItem>& other : std::vector<Ref<RVItem>>(spawner.moneyRVs)) spawner.ReturnRvItemToPool(other);
    spawner.GetNode().SetActive(false);
    ProductionManager& director = ProductionManager::Instance();
    const auto arrowOver = [&director](const Node& node) {
        return director.Arrow3DObj && director.Arrow3DObj->IsActive() &&
               Flat(director.Arrow3DObj->Position()) == Flat(node.Position());
    };
    // A pad paid puts the next ones on offer, with the arrows on one.
    Pay("TicketOffice_Unlock");
    Settle();
    ASSERT_TRUE(RunUntil([&] { return director.Arrow3DObj && director.Arrow3DObj->IsActive() && CanSteer(); }, 30))
        << "no pad on offer has the arrows";
    const Node& player = Player::Instance().GetNode();
    // The pickup point farthest from the player, where the mascot is not in view.
    Ref<Node> far;
    for (const Ref<Node>& point : spawner.rvItemPoints) {
        if (!far || glm::distance(Flat(point->Position()), Flat(player.Position())) >
                        glm::distance(Flat(far->Position()), Flat(player.Position())))
            far = point;
    }
    ASSERT_TRUE(far);

    for (const bool reached : {false, true}) {
        SCOPED_TRACE(reached ? "the player comes onto it" : "its time runs out");
        GameInfo::RvItemSetting().at(NameOf(DollState::Mascot1)).Duration = reached ? 60 : 12;
        RVItem& bunny = spawner.SetRV(RVItemType::Mascot, 0);
        bunny.GetNode().SetPosition(far->Position());
        Run(0.5f);
        const Ref<UIBuff> timer =
            UIIndicator::Instance().RunningBuff(NameOf(DollState::Mascot1), MainPlaceRvList::None);
        ASSERT_TRUE(timer);
        ASSERT_FALSE(arrowOver(bunny.GetNode())) << "the arrows were on it before the press";
        const std::optional<Vec3> before = director.Arrow3DObj && director.Arrow3DObj->IsActive()
                                               ? std::optional<Vec3>(Flat(director.Arrow3DObj->Position()))
                                               : std::nullopt;
        ASSERT_TRUE(before) << "no pad had the arrows before the press";
        timer->ShowSubject();
        ASSERT_TRUE(RunUntil([] { return !CanSteer(); }, 3)) << "no look at the mascot";
        ASSERT_TRUE(RunUntil(CanSteer, 10)) << "the camera never came back";
        // The player walks about meanwhile, and the arrows stay with the mascot.
        float free = 0;
        float onIt = 0;
        for (float ran = 0; ran < 4; ran += 1 / framesPerSecond) {
            if (std::fmod(ran, 1.0f) < 1 / framesPerSecond) StandAt(player.Position() + Vec3{0.5f, 0, 0.5f});
            Step();
            if (!CanSteer()) continue;
            free += 1 / framesPerSecond;
            onIt += arrowOver(bunny.GetNode()) ? 1 / framesPerSecond : 0;
        }
        ASSERT_GT(free, 3);
        EXPECT_GT(onIt, free - 0.3f) << "the arrows were elsewhere while its timer counted";

        if (reached) {
            StandAt(bunny.GetNode().Position());
            Run(1);
        } else {
            ASSERT_TRUE(RunUntil([&timer] { return !timer->GetNode().IsActive(); }, 12)) << "its timer never ended";
            Run(0.5f);
        }
        EXPECT_FALSE(arrowOver(bunny.GetNode())) << "the arrows stayed with it";
        const std::optional<Vec3> after = director.Arrow3DObj && director.Arrow3DObj->IsActive()
                                              ? std::optional<Vec3>(Flat(director.Arrow3DObj->Position()))
                                              : std::nullopt;
        EXPECT_EQ(after, before) << "the arrows did not go back to the pad that they showed before";
        if (!reached) spawner.ReturnRvItemToPool(bunny);
        Run(0.5f);
    }
}

// The first park's bunny waits at the left of the view, where its timer lies, while a show holds the camera there - a
// look at the gate - and while the player walks about: either way the timer steps out of its way, at every shape of
// window, and the bunny is seen.
TEST_F(MascotUnderItsTimer, IsNotHiddenByItWhileAShowHoldsTheViewNorWhileThePlayerIsFreeAtEveryShape) {
    constexpr float kSettled = content::kGiveWaySeconds + 0.1f;
    PlayPastTutorial();
    RVCreatePoint& spawner = *TriggerManager::Instance().rvCreatPoint;
    for (const Ref<RVItem>& other : std::vector<Ref<RVItem>>(spawner.moneyRVs)) spawner.ReturnRvItemToPool(other);
    spawner.GetNode().SetActive(false);
    GameInfo::RvItemSetting().at(NameOf(DollState::Mascot1)).Duration = 900;
    RVItem& bunny = spawner.SetRV(RVItemType::Mascot, 0);
    Run(0.5f);
    const Ref<UIBuff> timer = UIIndicator::Instance().RunningBuff(NameOf(DollState::Mascot1), MainPlaceRvList::None);
    ASSERT_TRUE(timer);
    const Camera& camera = *Camera::Main();
    Node& gate = *FacilityNode(FacilityKeys::TicketOffice);
    const Vec3 away = bunny.GetNode().Position() + Vec3{1000, 0, 0};
    for (const Vec2 shape : kShapes) {
        device->screenSize = shape;
        for (const bool show : {true, false}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", show ? "a look at the gate" : "the player free", shape.x, shape.y));
            bunny.GetNode().SetPosition(away);
            Run(1.5f);
            std::optional<Task> look;
            if (show) {
                look = ProductionManager::Instance().mainCamera->CameraWork(4, 0.5f, false, false, {gate});
                Vec3 last = camera.GetNode().Position();
                float stillFor = 0;
                ASSERT_TRUE(RunUntil(
                    [&] {
                        const Vec3 place = camera.GetNode().Position();
                        stillFor = glm::distance(place, std::exchange(last, place)) < 1e-3f
                                       ? stillFor + 1 / framesPerSecond
                                       : 0;
                        return stillFor > kSettled && !CanSteer();
                    },
                    5));
            }
            bunny.GetNode().SetPosition(GroundUnder(ui::DrawnBox(timer->GetNode()).Center()));
            Run(kSettled);
            const content::Outline seen = SeenOf(bunny.GetNode());
            ASSERT_GT(content::SignedArea(seen), 100) << "the bunny is not in sight";
            EXPECT_THAT(WholeOver(seen), testing::IsEmpty());
            if (look) ASSERT_TRUE(RunUntil([&] { return !look->IsRunning() && CanSteer(); }, 10));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStage, MascotShows, testing::Range(0, content::kStageCount),
                         [](const auto& info) { return NameOf(Stage{info.param}); });

} // namespace
