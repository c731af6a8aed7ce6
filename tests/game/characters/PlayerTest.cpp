#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <gmock/gmock.h>

#include "content/characters/Cast.h"
#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/carrying/ObjShaker.h"
#include "game/characters/carrying/PlayerObjectTransportation.h"
#include "game/characters/player/PlayerRideAttractionTrigger.h"
#include "game/characters/visitors/VisitorSpawner.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/core/save/DataManager.h"
#include "game/facilities/rides/Attraction_Type3.h"
#include "game/progression/pads/MoneyTrigger.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "game/progression/upgrades/FacilityUpgradeUI.h"
#include "game/ui/hud/UIMessege.h"
#include "tests/game/characters/CastTest.h"
#include "tests/support/Screenshot.h"
#include "tools/playtest/bot/Thumb.h"

using namespace engine;
using namespace VELMODEV;

namespace {

using Steering = CastTest;
using Carrying = CastTest;
using Skins = CastTest;
using RidePad = CastTest;

constexpr Vec2 kUpTheScreen{0, 80};

TEST_F(Steering, ThePlayerMovesAtOnceAtFullSpeedAndStopsDead) {
    Enter();
    const Vec3 start = Here();
    Steer(kUpTheScreen);
    EXPECT_GT(glm::distance(start, Here()), 0);

    Step(59);
    const Vec3 awayFromCamera = Normalized(Vec3{1, 0, 1});
    EXPECT_LT(glm::distance(Here(), start + awayFromCamera * ThePlayer().movingSpeed()), 0.02f);
    EXPECT_EQ(ThePlayer().anim->CurrentClip().name, "Walk");
    EXPECT_NEAR(glm::length(UIJoystick::Instance().handle->AnchoredPosition()), 100, 0.01f);

    const Vec3 released = Here();
    Touch(Phase::Up, kUpTheScreen);
    Step(10);
    EXPECT_EQ(Here(), released);
    EXPECT_FALSE(ThePlayer().particleDust->IsActive());
}

/// Moments of a hand on the screen, in seconds of real time.
struct Moment {
    float at;
    ui::PointerEvent::Phase phase;
    Vec2 fromThumb;
};
using Gesture = std::vector<Moment>;

/// Pressed and moved up the screen by `reach` pixels at `start`, let go `held` seconds later.
Gesture Hold(float start, float held, float reach = kUpTheScreen.y) {
    using enum ui::PointerEvent::Phase;
    const Vec2 up{0, reach};
    return {{start, Down, {}}, {start, Move, up / 2.0f}, {start, Move, up}, {start + held, Up, up}};
}

class Drags : public CastTest {
protected:
    /// Plays the gesture from a frame's beginning, each moment handed to the frame that follows it with its age, or
    /// with none where the host cannot tell; answers how far the player walked.
    float Walked(const Gesture& gesture, bool aged) {
        const Vec3 start = Here();
        std::size_t next = 0;
        for (int frame = 1; next < gesture.size(); ++frame) {
            const float begins = static_cast<float>(frame) / framesPerSecond;
            for (; next < gesture.size() && gesture[next].at <= begins; ++next) {
                const Moment& moment = gesture[next];
                const float age = aged ? begins - moment.at : std::numeric_limits<float>::infinity();
                PerRun<ui::PointerInput>().Push({moment.phase, kThumb + moment.fromThumb, 0, age});
            }
            Step();
        }
        Step(3);
        return glm::distance(start, Here());
    }
};

// A drag walks for as long as it was held, at a boost's speed too, however far the thumb went and wherever its
// moments fall between the frames of a slow window or a quick one: a short drag walks a short way, the same each time,
// and a drag let go stops where the player was at that moment. A window slower than the game's longest frame plays
// less game time than it takes, and a drag walks the same part of the time that it was held. Where the host cannot
// tell when a moment came, a drag walks from the frame before it.
TEST_F(Drags, ADragWalksForAsLongAsItWasHeldWhereverItsMomentsFallBetweenFrames) {
    Enter();
    Player& player = ThePlayer();
    struct Case {
        float fps;
        float boost;
        float held;
        float reach;
    };
    for (const auto& [fps, boost, held, reach] :
         {Case{60, 1, 0.055f, 80}, Case{60, 1.5f, 0.41f, 30}, Case{20, 1, 0.03f, 120}, Case{20, 1, 0.25f, 60},
          Case{12, 1.5f, 0.12f, 80}, Case{12, 1, 0.01f, 30}, Case{5, 1, 0.3f, 60}, Case{5, 1, 1.1f, 120},
          Case{2, 1, 0.3f, 30}, Case{2, 1.5f, 1.3f, 60}}) {
        framesPerSecond = fps;
        player.itemSpeed = boost;
        player.PlayerSpeedSetting();
        const float speed = player.movingSpeed();
        // Game time in a second of the window's.
        const float pace = std::min(1.0f, Clock::kLongestFrame * fps);
        for (int phase = 0; phase < 6; ++phase) {
            StandAt(kAside);
            const float start = (0.05f + static_cast<float>(phase) / 6) / fps;
            EXPECT_NEAR(Walked(Hold(start, held, reach), true), speed * held * pace, 0.01f)
                << fps << " frames a second, boost " << boost << ", held " << held << " s from " << start << " s, "
                << reach << " pixels";
        }
        // Moments unknown: the drag walks from the frame before the one that hands it over to that frame's release.
        StandAt(kAside);
        const float frames = std::ceil(0.5f + held * fps) - 1;
        EXPECT_NEAR(Walked(Hold(0.5f / fps, held, reach), false), speed * frames * pace / fps, 0.01f)
            << fps << " frames a second, moments unknown";
    }
}

// A thumb that creeps off its press, a short drag of a few pixels or a slow one, walks from the move that leaves its
// few pixels of dead zone for as long as it is held after it, as one that jumps far at once does; a press that only
// trembles walks nowhere.
TEST_F(Drags, ACreepingDragWalksFromItsFirstFewPixelsForAsLongAsItIsHeld) {
    Enter();
    framesPerSecond = 60;
    const float speed = ThePlayer().movingSpeed();
    const float unit = ui::OverlayScale();
    using enum ui::PointerEvent::Phase;
    constexpr float kLetGo = 0.31f;
    /// Pressed at 0.01 s, moved up the screen by `step` canvas units every 10 ms `steps` times, let go at 0.31 s.
    const auto creep = [&](float step, int steps) {
        Gesture gesture{{0.01f, Down, {}}};
        for (int i = 1; i <= steps; ++i)
            gesture.push_back({0.01f + 0.01f * static_cast<float>(i), Move, {0, step * unit * static_cast<float>(i)}});
        gesture.push_back({kLetGo, Up, {0, step * unit * static_cast<float>(steps)}});
        return gesture;
    };
    struct Case {
        const char* drag;
        float step;
        int steps;
    };
    for (const auto& [drag, step, steps] :
         {Case{"80 units at once", 80, 1}, Case{"12 units in 80 ms", 1.5f, 8}, Case{"24 units in 160 ms", 1.5f, 16},
          Case{"6 units in 30 ms", 2, 3}, Case{"40 units in 100 ms", 4, 10}}) {
        StandAt(kAside);
        const float leaves = 0.01f + 0.01f * std::ceil(UIJoystick::kDeadZone / step - 1e-3f);
        EXPECT_NEAR(Walked(creep(step, steps), true), speed * (kLetGo - leaves), 0.01f) << drag;
    }
    StandAt(kAside);
    EXPECT_EQ(Walked(creep(1, 3), true), 0) << "a press that trembles by 3 units";
}

// A process held still (stopped by the system, or a window dragged about) comes back with one frame as long as the
// hold. A drag pressed in that frame or the next, let go in it or held over it, walks for the game time it was held,
// the same each time: the hold itself plays no game time, and walks nobody further.
TEST_F(Drags, ADragOnEitherSideOfAHeldStillProcessWalksTheSameWay) {
    Enter();
    framesPerSecond = 60;
    constexpr float kFrame = 1 / 60.0f;
    const float speed = ThePlayer().movingSpeed();
    constexpr float kHold = 20;
    struct Case {
        const char* when;
        /// The frame, counted from 0, that takes as long as the hold and one frame more.
        int longFrame;
        /// The moments of the press and the release, in seconds of the window's time from the end of the hold.
        float down;
        float up;
        /// The game time that the drag was held for.
        float walks;
    };
    for (const auto& [when, longFrame, down, up, walks] :
         {Case{"pressed as the hold ends, in its frame", 0, 0.002f, 0.5f, 0.498f},
          Case{"pressed a frame after the hold", 0, 0.02f, 0.52f, 0.5f},
          Case{"pressed and let go within the frame after the hold", 0, 0.003f, 0.012f, 0.009f},
          Case{"held over the hold", 30, -0.3f, 0.2f, 0.3f + Clock::kLongestFrame + 0.2f - kFrame}}) {
        // When the frames end and the moments come, in seconds of the window's time from the first frame's start.
        const auto ends = [&](int frame) {
            return static_cast<float>(frame + 1) * kFrame + (frame >= longFrame ? kHold : 0);
        };
        const auto came = [&](float moment) {
            return static_cast<float>(longFrame) * kFrame + (moment < 0 ? moment : kHold + moment);
        };
        for (int again = 0; again < 3; ++again) {
            StandAt(kAside);
            Run(0.2f);
            const Vec3 start = Here();
            Gesture gesture = Hold(came(down), came(up) - came(down));
            std::size_t next = 0;
            for (int frame = 0; next < gesture.size() || frame <= longFrame; ++frame) {
                for (; next < gesture.size() && gesture[next].at <= ends(frame); ++next) {
                    const Moment& moment = gesture[next];
                    PerRun<ui::PointerInput>().Push(
                        {moment.phase, kThumb + moment.fromThumb, 0, ends(frame) - moment.at});
                }
                const float seconds = frame == longFrame ? kHold + kFrame : kFrame;
                device->AdvanceCalendar(seconds);
                runtime->Step(seconds);
            }
            Step(3);
            EXPECT_NEAR(glm::distance(start, Here()), speed * walks, speed * kFrame + 0.01f)
                << when << ", try " << again;
        }
    }
}

TEST_F(Steering, ThePlayerSlidesAlongAFenceAndIsNotTrappedByWhatAppearsOnTheSpot) {
    Enter();
    Node::Create("Fence").Add<NavObstacle>(Footprint::Strip({-20, -3}, {-5, -3}, 0.2f));
    Steer(kUpTheScreen);
    Run(1.5f);
    EXPECT_LT(Here().z, -3);
    EXPECT_GT(Here().x, kAside.x + 3);
    Touch(Phase::Up);

    StandAt(kAside);
    Node::Create("Kiosk").Add<NavObstacle>(Footprint::Circle(1, {kAside.x, kAside.z - 0.1f}));
    Step(2);
    const Vec3 pushedOut = Here();
    EXPECT_GT(glm::distance(pushedOut, kAside), 0.8f);
    Steer(-kUpTheScreen);
    Run(1.5f);
    EXPECT_GT(glm::distance(Here(), pushedOut), 1);
}

// Met at a slant, a wall or a fence takes away only the part of the walk that goes into it: the player slides along
// it at the pace of the rest, from a shallow angle to a steep one, and never passes through.
TEST_F(Steering, AWallMetAtASlantKeepsTheWalkAlongIt) {
    Enter();
    const float speed = ThePlayer().movingSpeed();
    const Vec3 walk = Normalized(Vec3{1, 0, 1});
    constexpr float kSeconds = 2;
    for (const float slant : {15.0f, 30.0f, 45.0f, 60.0f, 70.0f}) {
        for (const float side : {1.0f, -1.0f}) {
            StandAt(kAside);
            const Vec3 along = AngleAxis(glm::radians(slant * side), kUp) * walk;
            const Vec3 across =
                Normalized(glm::cross(kUp, along)) * (glm::dot(glm::cross(kUp, along), walk) > 0 ? 1.0f : -1.0f);
            // The wall passes a metre and a half from the player.
            const Vec3 middle = kAside + walk * (1.5f / std::sin(glm::radians(slant)));
            Node& wall = Node::Create("Wall");
            wall.Add<NavObstacle>(Footprint::Strip({middle.x - along.x * 15, middle.z - along.z * 15},
                                                   {middle.x + along.x * 15, middle.z + along.z * 15}, 0.3f));
            Step(2);
            const Vec3 start = Here();
            Steer(kUpTheScreen);
            Run(kSeconds);
            Touch(Phase::Up);
            const Vec3 moved = Here() - start;
            EXPECT_LT(glm::dot(Here() - middle, across), 0) << slant << " degrees: through the wall";
            EXPECT_GT(glm::dot(Here() - middle, across), -0.6f) << slant << " degrees: the wall was never met";
            EXPECT_GT(glm::dot(moved, along), 0.9f * speed * kSeconds * std::cos(glm::radians(slant)))
                << slant << " degrees, turned " << side;
            wall.Destroy();
            Step(2);
        }
    }
}

// A round tower or a square one met off its middle is walked round by the side it was met on, as a thumb expects, and
// the walk goes on beyond it.
TEST_F(Steering, ATowerMetOffItsMiddleIsWalkedRound) {
    Enter();
    const float speed = ThePlayer().movingSpeed();
    const Vec3 walk = Normalized(Vec3{1, 0, 1});
    const Vec3 right = glm::cross(kUp, walk);
    constexpr float kSeconds = 3;
    struct Case {
        const char* tower;
        bool round;
        float off;
    };
    for (const auto& [tower, round, off] :
         {Case{"round, 0.4 m off", true, 0.4f}, Case{"round, 0.9 m off", true, 0.9f},
          Case{"round, 1.4 m off", true, 1.4f}, Case{"square, 0.4 m off", false, 0.4f},
          Case{"square, 0.9 m off", false, 0.9f}, Case{"square, 1.4 m off", false, 1.4f},
          Case{"square turned, 0.4 m off", false, -0.4f}}) {
        for (const float side : {1.0f, -1.0f}) {
            StandAt(kAside);
            const Vec3 centre = kAside + walk * 3.0f + right * (std::abs(off) * side);
            Node& node = Node::Create("Tower");
            node.SetPosition(centre);
            if (off < 0) node.SetRotation(AngleAxis(glm::radians(20.0f), kUp));
            node.Add<NavObstacle>(round ? Footprint::Circle(1.5f) : Footprint::Box({3, 3}));
            Step(2);
            const Vec3 start = Here();
            Steer(kUpTheScreen);
            Run(kSeconds);
            Touch(Phase::Up);
            EXPECT_GT(glm::dot(Here() - start, walk), 0.6f * speed * kSeconds) << tower << ", side " << side;
            node.Destroy();
            Step(2);
        }
    }
}

// Visitors in the way, standing or in a line, neither hold the player back nor slow it down: they are stepped
// through as a thumb expects.
TEST_F(Steering, VisitorsInTheWayDoNotSlowThePlayer) {
    Enter();
    ProductionManager::Instance()._visitorSpawner->StopAllRoutines();
    const float speed = ThePlayer().movingSpeed();
    const Vec3 walk = Normalized(Vec3{1, 0, 1});
    const Vec3 right = glm::cross(kUp, walk);
    for (int row = 0; row < 3; ++row) {
        for (int i = -3; i <= 3; ++i) {
            Node& visitor = ProductionManager::Instance()._visitorSpawner->NoActionVisitorSpawn();
            visitor.SetPosition(kAside + walk * (1.5f + static_cast<float>(row) * 1.2f) +
                                right * (0.5f * static_cast<float>(i)));
            visitor.Get<VisitorUnit>()->navMeshAgent->SetEnabled(true);
        }
    }
    Step(2);
    StandAt(kAside);
    const Vec3 start = Here();
    Steer(kUpTheScreen);
    Run(2);
    EXPECT_GT(glm::dot(Here() - start, walk), 0.97f * speed * 2);
    Touch(Phase::Up);
}

TEST_F(Steering, FreezingWaitsForTheEndOfARideAndTheLastCallWins) {
    Enter();
    ThePlayer().PlayerMove(false);
    EXPECT_TRUE(CanSteer());
    Step();
    Steer(kUpTheScreen);
    EXPECT_EQ(Here(), kAside);
    EXPECT_EQ(StickLook(), Stick::Held);

    Run(ShowBands::kSlideSeconds + 0.05f);
    EXPECT_GT(BandsIn(), 0.99f);

    ThePlayer().PlayerMove(true);
    Step();
    EXPECT_EQ(StickLook(), Stick::Own);
    ThePlayer().PlayerRideAttraction(true);
    ThePlayer().PlayerMove(false);
    Touch(Phase::Move, kUpTheScreen * 2.0f);
    EXPECT_EQ(Here(), kAside);
    // The ride itself says why: the joystick keeps its own look, and a new press does not read as held either.
    Touch(Phase::Up);
    Touch(Phase::Down);
    EXPECT_NE(StickLook(), Stick::Held);
    // Nor do the bands of a show: the seated player sees why they wait.
    Run(ShowBands::kSlideSeconds + 0.05f);
    EXPECT_EQ(BandsIn(), 0);

    ThePlayer().PlayerRideCamChange();
    EXPECT_NE(Camera::Viewing(), Camera::Main());
    ThePlayer().PlayerRideAttraction(false);
    Step();
    EXPECT_TRUE(CanSteer());
    EXPECT_EQ(Camera::Viewing(), Camera::Main());
}

// A thumb that went down during a ride and is still held, dragged up the screen, walks up the screen once the ride
// lets the player off: from where it went down, not from wherever the last press before the ride was.
TEST_F(Steering, AThumbPressedDuringARideWalksTheWayItWasDraggedWhenTheRideEnds) {
    Enter();
    Steer(kUpTheScreen);
    Touch(Phase::Up, kUpTheScreen);
    ThePlayer().PlayerRideAttraction(true);
    Step();
    constexpr Vec2 kElsewhere{200, -50};
    Touch(Phase::Down, kElsewhere);
    Touch(Phase::Move, kElsewhere + kUpTheScreen);
    const Vec3 seated = Here();
    ThePlayer().PlayerRideAttraction(false);
    Step(10);
    const Vec3 walked = Here() - seated;
    ASSERT_GT(glm::length(walked), 0.1f);
    EXPECT_GT(glm::dot(Normalized(walked), Normalized(Vec3{1, 0, 1})), 0.99f);
    EXPECT_EQ(StickLook(), Stick::Own);
}

TEST_F(Steering, TheSameDragWalksAgainAfterAPadRanTheWalletDryOrWasPaid) {
    Plan({});
    DataManager::user().StageMoney(5);
    Play();
    ASSERT_TRUE(RunUntil(CanSteer));
    const auto pads = CurrentScene().FindAll<VELMODEV::Component::Trigger::MoneyTrigger>();
    ASSERT_EQ(pads.size(), 1u);
    const VELMODEV::Component::Trigger::MoneyTrigger& pad = *pads.front();
    const auto walkOffAndBack = [&](const std::string& how) {
        for (int walk = 0; walk < 2; ++walk) {
            const Vec3 start = Here();
            Steer(kUpTheScreen);
            Run(0.3f);
            Touch(Phase::Up, kUpTheScreen);
            EXPECT_GT(glm::distance(start, Here()), 0.5f) << how << ", walk " << walk;
            StandOn(pad);
            Run(2);
            // Building what was paid for is shown first.
            ASSERT_TRUE(RunUntil(CanSteer));
        }
    };

    StandOn(pad);
    Run(2);
    ASSERT_EQ(DataManager::user().StageMoney(), 0) << "The wallet runs dry on the pad.";
    walkOffAndBack("with an empty wallet");

    DataManager::user().StageMoney(100);
    walkOffAndBack("then paid");
    EXPECT_FALSE(pad.GetNode().IsActive()) << "The pad was paid.";
}

TEST_F(Steering, ARiderStaysSeatedWhenASpeedBoostEnds) {
    Enter();
    ThePlayer().PlayerRideAttraction(true);
    ThePlayer().SetAnim(PlayerAnimState::isAttractSitting);
    Run(0.5f);
    const std::string seated = ThePlayer().anim->CurrentClip().name;
    ThePlayer().PlayerSpeedSetting();
    Run(0.5f);
    EXPECT_EQ(ThePlayer().anim->CurrentClip().name, seated);
}

TEST_F(Carrying, TheStackHoldsOneKindButCupsAndPlatesMixAndBoxesAlwaysFit) {
    using enum TrashType;
    Enter();
    ThePlayer().maxCount(3);
    const std::vector<std::vector<std::pair<TrashType, bool>>> stories{
        {{Cup, true}, {FoodTrash, true}, {Trash, false}, {Cup, true}, {Cup, false}, {GoodsBox, true}},
        {{FoodTrash, true}, {Cup, true}, {Food, false}},
        {{Trash, true}, {Cup, false}, {Trash, true}}};
    for (const auto& offers : stories) {
        for (const auto& [kind, taken] : offers) {
            Trashes& item = Drop(kind, Here());
            Run(0.3f);
            EXPECT_EQ(item.isCarriage, taken) << IntOf(kind);
            if (!item.isCarriage) ObjectPool::Instance().ReturnObjectToPool(item.GetNode());
        }
        std::vector<Ref<Node>> items;
        EXPECT_FALSE(ThePlayer().GetAllObject(Food, items));
        ASSERT_TRUE(ThePlayer().GetAllObject(offers.front().first, items));
        for (const Ref<Node>& item : items) ObjectPool::Instance().ReturnObjectToPool(item);
        EXPECT_FALSE(ThePlayer()._isCarriage);
    }
}

// A rider passes over litter without taking it, and is let off where the ride ends: litter that lies there, or that
// was dropped on them on the way, is theirs as soon as they stand free on it, not only after stepping off and on again.
TEST_F(Carrying, LitterUnderARiderIsTakenOnceTheRideLetsThemOff) {
    Enter();
    ThePlayer().PlayerRideAttraction(true);
    Trashes& item = Drop(TrashType::Trash, Here());
    Run(0.5f);
    EXPECT_FALSE(item.isCarriage);

    ThePlayer().PlayerRideAttraction(false);
    Run(0.1f);
    EXPECT_TRUE(item.isCarriage);
    EXPECT_EQ(ThePlayer().GetObjectCount(), 1);
}

TEST_F(Carrying, TheTowerMovesOntoAVehicleAndIntoABin) {
    Enter();
    for (int i = 0; i < 3; ++i) Drop(TrashType::Cup, Here());
    Run(0.5f);
    EXPECT_EQ(ThePlayer().anim->CurrentClip().name, "IdleCarry");

    ObjShaker& shaker = ThePlayer().objShaker;
    ThePlayer().rideState = RideState::Broom;
    shaker.HolderSet();
    const Node& holder = shaker.GetNode().Child(IntOf(RideState::Broom));
    ASSERT_EQ(holder.ChildCount(), 3);
    EXPECT_FLOAT_EQ(holder.Child(2).LocalPosition().y, 0.3f);

    ThePlayer().rideState = RideState::None;
    StandAt(kBin);
    Run(1);
    EXPECT_EQ(ThePlayer().GetObjectCount(), 0);
    EXPECT_EQ(ThePlayer().anim->CurrentClip().name, "Idle");
}

TEST_F(Carrying, ABinHoldsAWalkerOffItsCanOnItsRingFromEverySideAndTakesTheLoad) {
    constexpr float kCanRim = 0.4f;
    constexpr float kRing = 0.8f;
    // Out of reach of its volume, which reaches well in front of the ring on the camera's side.
    constexpr float kAway = 3.5f;
    Enter();
    playtest::Thumb thumb;
    for (int side = 0; side < 8; ++side) {
        const float angle = static_cast<float>(side) * kPi / 4 + 0.1f;
        const Vec3 ahead{std::cos(angle), 0, std::sin(angle)};
        StandAt(kBin - ahead * kAway);
        Drop(TrashType::Cup, Here());
        Run(0.5f);
        ASSERT_EQ(ThePlayer().GetObjectCount(), 1) << "side " << side;

        float closest = kAway;
        for (int frame = 0; frame < 90; ++frame) {
            thumb.Steer(ahead);
            Step();
            closest = std::min(closest, glm::distance(Flat(Here()), Flat(kBin)));
        }
        thumb.Lift();
        Run(0.5f);
        // Held off by the can, as by any solid thing, and slid round it, through the ring and its volume.
        EXPECT_GT(closest, kCanRim + content::kBodyRadius - 0.1f) << "side " << side;
        EXPECT_LT(closest, kRing) << "side " << side;
        EXPECT_EQ(ThePlayer().GetObjectCount(), 0) << "side " << side;
    }
}

/// Litter in the hands is said to go in a bin once a load, as it is taken: at once on its first pick-up, though never
/// over a screen, and not again for more of the same load. A later load said nothing of would be met only when a pad
/// refuses it or the guide's arrows turn to a bin for it, far from where it was walked over.
TEST_F(Carrying, HandsThatHoldLitterAreToldWhereItGoesAsEachLoadIsTaken) {
    constexpr float kLongCarry = 30;
    Enter({Key::KidsRide01});
    const auto told = [this](float within) { return RunUntil([] { return Says(kLitterGoesInABin); }, within); };
    const auto quiet = [this] { return RunUntil([] { return !Says(kLitterGoesInABin); }, 5); };
    const auto empty = [this] {
        StandAt(kBin);
        Run(1);
        ASSERT_EQ(ThePlayer().GetObjectCount(), 0);
        StandAt(kAside);
    };

    // Within the tutorial, whose caption has its steps: after it the guide's caption says it, with the arrows.
    if (const Ref<ProductionManager> director = ProductionManager::Existing())
        director->tutorialOrder = TutorialOrder::Build_TicketOffice;
    StandAt(kAside);
    Ref<Facility> ride;
    for (const Ref<Facility>& facility : CurrentScene().FindAll<Facility>())
        if (IsRideKey(facility->_FacilityKey)) ride = facility;
    ASSERT_TRUE(ride);
    const Ref<FacilityUpgradeUI> chooser = FacilityUpgradeUI::Show(*ride, 0, {});
    Drop(TrashType::Cup, Here());
    EXPECT_FALSE(told(1.5f)) << "told over an open screen";
    chooser->Dismiss();
    EXPECT_TRUE(told(1.5f)) << "not told on the first pick-up";
    ASSERT_TRUE(quiet());
    Drop(TrashType::FoodTrash, Here());
    EXPECT_FALSE(told(2)) << "told again for more of the same load";

    // Each later load, a towel or a cup touched in passing, is told as it is taken, and once.
    for (const TrashType kind : {TrashType::Trash, TrashType::Cup}) {
        ASSERT_NO_FATAL_FAILURE(empty());
        ASSERT_TRUE(quiet());
        Drop(kind, Here());
        EXPECT_TRUE(told(1.5f)) << "load " << IntOf(kind) << " taken without a word";
        ASSERT_GT(ThePlayer().GetObjectCount(), 0);
        ASSERT_TRUE(quiet());
        EXPECT_FALSE(told(kLongCarry)) << "told twice for load " << IntOf(kind);
    }
}

/// Drawn at the game's own size, with the camera as far off as in play.
class DrawnCarrying : public CastTest {
protected:
    void OnLaunch() override {
        device->screenSize = {540, 960};
        CastTest::OnLaunch();
        platform::ProvideOffscreenGraphics();
    }

    /// The part of the picture that shows the player and what they carry.
    static Bitmap AroundThePlayer(const Bitmap& picture) {
        constexpr int kHalfWidth = 70;
        constexpr int kAbove = 150;
        constexpr int kBelow = 30;
        const Vec3 feet = Camera::Main()->WorldToScreen(Here());
        const int x0 = static_cast<int>(feet.x) - kHalfWidth;
        const int y0 = picture.height - static_cast<int>(feet.y) - kAbove;
        Bitmap part(2 * kHalfWidth, kAbove + kBelow);
        for (int y = 0; y < part.height; ++y)
            for (int x = 0; x < part.width; ++x)
                part.At(x, y) =
                    picture.At(std::clamp(x0 + x, 0, picture.width - 1), std::clamp(y0 + y, 0, picture.height - 1));
        return part;
    }
};

// A cup touched in passing is seen to go into the hands: for half a second after it has landed the picture about the
// player still shows that something came, long enough for an eye that was on the way ahead to catch it, and then the
// tower rests.
TEST_F(DrawnCarrying, SomethingPickedUpInPassingIsSeenForHalfASecondAboutThePlayer) {
    constexpr float kBy = 0.15f;
    Enter();
    StandAt(kAside);
    Run(1);
    // Held in one pose, lest the idle sway count as a change.
    ThePlayer().anim->speed = 0;
    Trashes& cup = Drop(TrashType::Cup, Here() + kForward * 0.3f);
    cup.SetRenderersActive({cup._meshRenderer.at(IntOf(TrashType::Cup))}, true);
    Step();
    ASSERT_TRUE(RunUntil([] { return ThePlayer().GetObjectCount() == 1; }, 0.5f));
    const double pickedUp = GameTime();

    std::vector<std::pair<float, Bitmap>> seen;
    for (const float after : {0.3f, 0.45f, 0.6f}) {
        Run(static_cast<float>(pickedUp + after - GameTime()));
        seen.emplace_back(after, AroundThePlayer(Screenshot()));
    }
    Run(static_cast<float>(pickedUp + 2.5f - GameTime()));
    const Bitmap resting = AroundThePlayer(Screenshot());
    Run(0.5f);
    // What the park about them changes by itself.
    const int still = PixelsThatDiffer(resting, AroundThePlayer(Screenshot()), kBy);
    for (const auto& [after, picture] : seen)
        EXPECT_GT(PixelsThatDiffer(picture, resting, kBy), still + 150) << after << " s after the pick-up";
    EXPECT_LT(still, 60) << "the player's picture does not come to rest";
    EXPECT_EQ(cup.GetNode().Parent(), ThePlayer().objShaker->objHolder) << "not on the stack";
    EXPECT_EQ(ThePlayer().objShaker->objHolder->LocalScale(), Vec3{1}) << "the tower did not settle";
}

TEST_F(Skins, AFreeSkinGivesWayToTheStagesOwnButAPaidOneStaysAndAddsItsBonus) {
    constexpr int kWizard = 1;
    constexpr int kNinja = 7;
    DataManager::user().currentSkinNum = kWizard;
    Enter();
    EXPECT_EQ(DataManager::user().currentSkinNum, 0);
    const float plainSpeed = ThePlayer().DefaultSpeed();
    EXPECT_FLOAT_EQ(ThePlayer().movingSpeed(), plainSpeed);

    Relaunch();
    DataManager::user().currentSkinNum = kNinja;
    Enter();
    const PlayerSkinData& ninja = GameInfo::skinPackageDatas().at(kNinja);
    EXPECT_EQ(ThePlayer().anim->GetNode().name, ninja.skinCode);
    ThePlayer().itemSpeed = 2;
    ThePlayer().PlayerSpeedSetting();
    EXPECT_FLOAT_EQ(ThePlayer().movingSpeed(), 2 * (plainSpeed + ninja.playerSpeedUp / 100));
}

TEST_F(Skins, EveryModelThatATableNamesExistsAndEveryStageHasOneFreeSkin) {
    Enter();
    std::vector<std::string> codes;
    std::map<Stage, int> freeSkins;
    for (const auto& [id, skin] : GameInfo::skinPackageDatas()) {
        codes.push_back(skin.skinCode);
        if (skin.costDia == 0 && skin.costVideo == 0) freeSkins.emplace(skin.requireStage, id);
    }
    for (const auto& [id, worker] : GameInfo::workerStatDatas())
        codes.insert(codes.end(), worker.modelings.begin(), worker.modelings.end());
    for (const auto& [stage, tables] : GameInfo::StageSettingInfo()) {
        for (const auto* skins : {&tables.VisitorNormalSkinData, &tables.VisitorVipSkinData}) {
            EXPECT_FALSE(skins->empty()) << NameOf(stage);
            for (const VisitorSkinData& skin : *skins) codes.push_back(skin.skinCode);
        }
    }
    for (const std::string& code : codes) EXPECT_TRUE(ObjectPool::Instance().HasTemplate(code)) << code;
    EXPECT_EQ(freeSkins.size(), 7U);
    EXPECT_EQ(freeSkins[Stage::Stage6], 5);
    EXPECT_EQ(freeSkins[Stage::Stage7], 8);
}

PlayerRideAttractionTrigger& ThePad() {
    return CurrentScene().FindAll<PlayerRideAttractionTrigger>(Include::Inactive).at(0);
}

TEST_F(RidePad, ItAppearsWhenARideThatTakesNoStaffIsBuilt) {
    Plan({Key::KidsDropTower01});
    RecordOf(Key::TicketOffice).Level = 0;
    Play();
    EXPECT_FALSE(ThePad().IsLive());
    HubOf(Key::KidsDropTower01)._facility->_buildingSetController->UnLock(0);
    Step(2);
    EXPECT_TRUE(ThePad().IsLive());
}

TEST_F(RidePad, AFullRideKeepsThePlayerWaitingUntilThereIsASeat) {
    Enter({Key::KidsDropTower01});
    const Building& ride = HubOf(Key::KidsDropTower01);
    ASSERT_TRUE(RunUntil([&] { return ride._attraction_type3->IsMaxVisitor(); }, 120));

    StandOn(ThePad());
    EXPECT_FALSE(ride.isPlayerRiding);
    EXPECT_FALSE(ThePlayer().playerAllStop);

    ASSERT_TRUE(RunUntil([] { return ThePlayer().playerAllStop; }, 60));
    ASSERT_TRUE(RunUntil([] { return !ThePlayer().playerAllStop; }, 90));
    Step(2);
    EXPECT_TRUE(CanSteer());
}

// The pad takes aboard only a player who stops on it. One who walks across it from any side goes on their way, and so
// does one whose drag is let go late in a slow frame: the frame's physics steps find the thumb up, but the rest of the
// walk still comes after them and may take the player off the pad.
TEST_F(RidePad, ItTakesAboardOnlyAPlayerWhoStopsOnItFromAnySide) {
    Plan({Key::KidsDropTower01});
    // Nobody comes to the park, so the ride always has a seat for the player.
    RecordOf(Key::TicketOffice).Level = 0;
    RecordOf(Key::KidsDropTower01) = {.Level = 0, .HireStaff = false};
    Play();
    ASSERT_TRUE(RunUntil(CanSteer));
    const Building& ride = HubOf(Key::KidsDropTower01);
    const Vec3 pad = ThePad().GetNode().Position();
    playtest::Thumb thumb;
    framesPerSecond = 1 / Clock::kLongestFrame;
    constexpr float kOff = 2.5f;
    int stoppedOn = 0;
    int walkedAcross = 0;
    for (int side = 0; side < 4; ++side) {
        const float angle = static_cast<float>(side) * kPi / 2 + 0.3f;
        const Vec3 ahead{std::cos(angle), 0, std::sin(angle)};
        for (int frames = 1; frames < 40; frames += 2) {
            StandAt(pad - ahead * kOff);
            Run(0.5f);
            ASSERT_FALSE(ThePlayer().playerAllStop);
            for (int i = 0; i < frames; ++i) {
                thumb.Steer(ahead);
                Step();
            }
            thumb.Lift(Clock::kLongestFrame / 50);
            Step();
            // The walk has ended here. Boarding takes the player out of the pad's volume at once.
            const bool on = Player::StandsIn(*ThePad().Sibling<Collider>());
            Run(1.5f);
            const bool taken = ThePlayer().playerAllStop;
            EXPECT_EQ(taken, on) << "side " << side << ", let go after " << frames + 1 << " frames, "
                                 << glm::distance(Flat(Here()), Flat(pad)) << " m from the pad";
            stoppedOn += on;
            walkedAcross += !on && glm::dot(Here() - pad, ahead) > 0;
            if (taken) {
                ASSERT_TRUE(RunUntil([&ride] { return !ThePlayer().playerAllStop && !ride.isPlayerRiding; }, 90));
                Step(2);
            }
            if (glm::dot(Here() - pad, ahead) > kOff) break;
        }
    }
    EXPECT_GT(stoppedOn, 0);
    EXPECT_GT(walkedAcross, 0);
}

/// Who could fill the seats beside a seated player, and who is aboard when the ride leaves without them.
struct Filling {
    const char* name;
    /// Whether staff take over the ride as the player sits down.
    bool staffed;
    /// Visitors standing in the line when the player boards.
    int standing;
    /// A visitor sets out for the ride from far away as the player sits down.
    bool onTheWay;
    /// The ride pad lies under the player's seat, and so holds the player for the whole ride.
    bool padUnderSeat;
    /// Visitors beside the player when the ride leaves.
    std::size_t aboard;
};

void PrintTo(const Filling& filling, std::ostream* out) { *out << filling.name; }

class EarlyStart : public CastTest, public testing::WithParamInterface<Filling> {};

TEST_P(EarlyStart, ARideLeavesWithEmptySeatsOnlyWhenNobodyIsComingToFillThem) {
    const Filling& filling = GetParam();
    Plan({Key::KidsDropTower01});
    // Nobody serves at the ticket office, so the only visitors are those sent.
    RecordOf(Key::TicketOffice).Level = 0;
    RecordOf(Key::KidsDropTower01) = {.Level = 0, .HireStaff = false};
    Play();
    ASSERT_TRUE(RunUntil(CanSteer));
    Building& hub = HubOf(Key::KidsDropTower01);
    const Attraction_Type3& ride = hub._attraction_type3;

    // With nobody to serve them, they stay in the line.
    std::vector<Ref<VisitorUnit>> line;
    line.reserve(static_cast<std::size_t>(filling.standing));
    for (int count = 0; count < filling.standing; ++count) line.emplace_back(SendExtraTo(Key::KidsDropTower01));
    ASSERT_TRUE(RunUntil([&line] {
        return std::ranges::all_of(line,
                                   [](const Ref<VisitorUnit>& visitor) { return visitor->navMeshAgent->isStopped; });
    }));

    StandOn(ThePad());
    ASSERT_TRUE(RunUntil([&ride] { return ride.ridingVisitorNum == 1; }, 10));
    const double seated = GameTime();
    if (filling.padUnderSeat) {
        ThePad().GetNode().SetPosition(Here());
        Step(2);
    }
    hub._buildingData->HireStaff = filling.staffed;
    if (filling.onTheWay) {
        // Far away: it takes the visitor a good deal longer than the player's patience to get there.
        VisitorSpawner& spawner = CurrentScene().FindActive<VisitorSpawner>();
        SendTo(Key::KidsDropTower01, spawner.NoActionVisitorSpawn().SetPosition({-20, 0, 25}).Get<VisitorUnit>());
    }

    ASSERT_TRUE(RunUntil([&ride] { return ride.attractionStatus == AttractionStatus::Playing; }, 60));
    EXPECT_GE(GameTime() - seated, 3.9);
    ASSERT_EQ(ride.entranceVisitorList.size(), 1 + filling.aboard);
    EXPECT_EQ(ride.entranceVisitorList.front(), nullptr);
    EXPECT_LT(ride.entranceVisitorList.size(), static_cast<std::size_t>(ride._maximumPeople.at(0)));
    const std::size_t sent = static_cast<std::size_t>(filling.standing) + (filling.onTheWay ? 1 : 0);
    EXPECT_EQ(hub.visitorList.size(), sent - filling.aboard) << "left in the line";
}

INSTANTIATE_TEST_SUITE_P(RidePad, EarlyStart,
                         testing::Values(Filling{"NobodyInThePark", true, 0, false, false, 0},
                                         Filling{"AVisitorOnTheWay", true, 0, true, false, 1},
                                         Filling{"AServedLine", true, 2, false, false, 2},
                                         Filling{"AnUnstaffedRidesLine", false, 2, false, false, 0},
                                         Filling{"ALineHeldUpByThePadUnderTheSeat", true, 2, false, true, 0}),
                         [](const testing::TestParamInfo<Filling>& info) { return std::string(info.param.name); });

} // namespace
