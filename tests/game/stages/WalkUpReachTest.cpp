// A player who walks up to a money pile or a pay pad of a finished park, steered straight at it from any side as the
// joystick steers, and who stops where they first meet what is drawn of it, or a hand's breadth short of it, is
// answered there: the pile is taken, the pad notices them. They meet a pile as the body comes against its tray, and a
// pad's plate as the feet come to its edge. A walk that something holds off before that is counted apart.
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content/kit/Theme.h"
#include "engine/core/Clock.h"
#include "engine/core/EnumNames.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/camera/CameraMovement.h"
#include "game/characters/player/Player.h"
#include "game/core/save/DataManager.h"
#include "game/facilities/hub/BuildingMoneySpawner.h"
#include "game/progression/pads/MoneyTrigger.h"
#include "game/progression/pads/TriggerMoneyAnimation.h"
#include "tests/support/FinishedParkAlone.h"
#include "tests/support/GameTest.h"

using namespace engine;
using namespace VELMODEV;
using content::kStageCount;

namespace {

/// The walk starts this far out from where it first meets what is drawn.
constexpr float kRunUp = 2.0f;
/// Where the player stops: as the body meets what is drawn, and a hand's breadth short of it, where from the camera the
/// body is drawn over it and so looks to be at it.
constexpr float kStopsShort[] = {0, 0.12f};
/// What is drawn is walked up to round its outline, a point every so far.
constexpr float kApart = 0.02f;
/// A step of a frame shorter than this is someone held off.
constexpr float kHeld = 0.001f;
/// How long a pad put on offer takes to grow to its full size.
constexpr float kGrown = 1.1f;

/// One kind of thing that a player walks up to, and how to tell that it answered.
struct Kind {
    std::string name;
    /// Its things in the park, each with what is drawn of it.
    std::function<std::vector<Ref<Node>>()> things;
    std::function<std::vector<Vec3>(Node&)> drawn;
    /// How near what is drawn the middle of the body has come where the player is at it, as the eye tells.
    float meets;
    /// Makes it ready to answer, from a player standing well off it.
    std::function<void(Node&)> ready;
    std::function<bool(Node&)> answered;
    /// Puts it back as it was, once the player has left it.
    std::function<void(Node&)> reset;
    /// How many walks of each park that reach it it does not answer yet, at most.
    std::vector<int> shortOf;
    /// How many walks of each park something holds off short of it, at most: there it may not answer, or it would
    /// answer from further off than the eye allows.
    std::vector<int> heldOff;
    /// How far beside its middle a walk is aimed.
    std::vector<float> aside;
};

/// The money piles of the park.
std::vector<Ref<Node>> Piles() {
    std::vector<Ref<Node>> piles;
    for (const Ref<BuildingMoneySpawner>& pile : CurrentScene().FindAll<BuildingMoneySpawner>())
        if (pile->GetNode().IsActive()) piles.push_back(pile->GetNode());
    return piles;
}

/// The notes of a pile and the tray under them.
std::vector<Vec3> PileDrawn(Node& pile) {
    std::vector<Vec3> points = DrawnUnder(pile);
    if (const Ref<Node> tray = pile.Parent()->Find("Fittings/Tray")) {
        const std::vector<Vec3> mat = DrawnUnder(*tray);
        points.insert(points.end(), mat.begin(), mat.end());
    }
    return points;
}

/// The corners of the counter that lies on the ground in front of a pile.
std::vector<Vec3> PileCount(Node& pile) {
    const Ref<Node> face = pile.Parent()->Find("Fittings/Takings/Counter");
    if (!face) return {};
    const Vec2 half = ui::RectOf(*face).Size() / 2.0f;
    std::vector<Vec3> corners;
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}})
        corners.push_back(Flat(face->ToWorld(Vec3{half * corner, 0})));
    return corners;
}

/// Where on the ground the top of the player's head is drawn over, from the feet, away from the camera: a player
/// whose head is drawn over the tray's edge from the camera's side stands at the pile as far as the eye can tell.
Vec3 HeadDrawnOver() {
    Node& player = Player::Instance().GetNode();
    float top = 0;
    for (const Ref<MeshRenderer>& renderer : player.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->GetNode().IsActive()) continue;
        top = std::max(top, renderer->WorldBounds().max.y - player.Position().y);
    }
    // The crown of a head or a hat: the figure's top is drawn over the tray once a head's height of it is.
    constexpr float kHead = 0.3f;
    const Vec3 away = Flat(Euler(0, CameraMovement::kYaw, 0) * kForward);
    return Normalized(away) * std::max(top - kHead, 0.0f) / std::tan(glm::radians(CameraMovement::kPitch));
}

/// The kinds, whose readying may take `run`, which plays the park on for that many seconds.
std::vector<Kind> Kinds(const std::function<void(float)>& run) {
    // A pile, walked up to round what `drawn` gives of it, is met once the middle of the body comes `meets` near it.
    const auto pileKind = [](std::string name, std::function<std::vector<Vec3>(Node&)> drawn, float meets,
                             std::vector<int> shortOf) {
        return Kind{.name = std::move(name),
                    .things = Piles,
                    .drawn = std::move(drawn),
                    .meets = meets,
                    .ready =
                        [](Node& pile) {
                            BuildingMoneySpawner& money = *pile.Get<BuildingMoneySpawner>();
                            // A pile of a facility that earns nothing stays empty.
                            for (int visit = 0; visit < 50 && money.Money < BuildingMoneySpawner::LIMIT_AMOUNT; ++visit)
                                money.Income();
                        },
                    .answered = [](Node& pile) { return pile.Get<BuildingMoneySpawner>()->Money <= 0; },
                    .reset = [](Node& pile) { pile.Get<BuildingMoneySpawner>()->Money = 0; },
                    .shortOf = std::move(shortOf),
                    .heldOff = {4, 4, 4, 4, 4, 4, 4},
                    .aside = {0, 0.5f, -0.5f}};
    };
    const float body = Player::Instance().GetNode().Get<Collider>()->WorldShape().radius;
    const Vec3 head = HeadDrawnOver();
    std::cout << fmt::format("The head is drawn over the ground {:.2f} m behind the feet\n", glm::length(head));
    const auto underTheHead = [head](Node& pile) {
        std::vector<Vec3> points = PileDrawn(pile);
        for (Vec3& point : points) point -= head;
        return points;
    };
    return {
        // The body against the tray: a pile lies low, and a figure beside it is drawn over it.
        pileKind("pile", PileDrawn, body, {0, 0, 0, 0, 0, 0, 0}),
        // Stopped on the pile's count, which lies in front of the tray on the camera's side. A pile's volume is square
        // to its facility, not to the camera: grown over the counter of a facility that stands aslant, it would reach
        // sideways into the pickups beside it.
        pileKind("pile's count", PileCount, kApart, {22, 23, 42, 45, 0, 0, 22}),
        // Stopped in front of a full pile where the head is first drawn over its tray or its notes. As for the count:
        // reaching that far towards the camera, the volume of a pile aslant would take in ground beside it.
        pileKind("pile under the head", underTheHead, kApart, {219, 218, 212, 164, 120, 114, 115}),
        {.name = "pad",
         .things =
             [] {
                 std::vector<Ref<Node>> pads;
                 for (const Ref<MoneyTrigger>& pad : CurrentScene().FindAll<MoneyTrigger>(Include::Inactive))
                     if (pad->TriggerType != TriggerType::End) pads.push_back(pad->GetNode());
                 return pads;
             },
         .drawn = [](Node& pad) { return DrawnUnder(*pad.Find("Plate")); },
         // The feet at the plate's edge: from behind and from either side a figure whose feet stand off it is drawn
         // beside it, and is off it, as the pad volumes' tests hold.
         .meets = kApart,
         // Put on offer, and grown to its full size, to a player with an empty wallet, who is told so as they step
         // on: the pad has noticed them, and takes nothing.
         .ready =
             [run](Node& pad) {
                 DataManager::user().StageMoney(0);
                 if (pad.IsActiveSelf()) return;
                 pad.SetActive(true);
                 run(kGrown);
             },
         .answered =
             [](Node& pad) {
                 const TriggerMoneyAnimation& pay = *pad.Get<MoneyTrigger>()->_moneyAnimation;
                 return pay.isTriggering() || pay.Refusing() != nullptr;
             },
         .reset = [](Node& pad) { pad.SetActive(false); },
         .shortOf = {0, 0, 0, 0, 0, 0, 0},
         .heldOff = {2, 4, 2, 2, 2, 2, 2},
         .aside = {0}},
    };
}

class WalkUpReach : public FinishedParkAlone {};

TEST_P(WalkUpReach, APlayerWhoStopsAsTheyMeetAPileOrAPadFromAnySideIsAnswered) {
    PlayFinished();
    Player& player = Player::Instance();
    NavAgent& agent = *player.Sibling<NavAgent>();
    const unsigned mask = agent.areaMask;

    for (const Kind& kind : Kinds([this](float seconds) { Run(seconds); })) {
        int tried = 0;
        std::vector<std::string> missed;
        std::vector<std::string> held;
        for (const Ref<Node>& thing : kind.things()) {
            const Vec3 middle = Flat(thing->Position());
            for (int heading = 0; heading < 16; ++heading) {
                for (const float aside : kind.aside) {
                    for (const float shortOfIt : kStopsShort) {
                        const Vec3 push = Euler(0, static_cast<float>(heading) * 22.5f, 0) * Vec3{0, 0, 1};
                        const Vec3 far = middle - push * 4.0f + glm::cross(kUp, push) * aside;
                        kind.ready(*thing);
                        const std::vector<Vec3> drawn = OutlineOf(kind.drawn(*thing), kApart);
                        const bool answers = !kind.answered(*thing);
                        kind.reset(*thing);
                        if (!answers) continue;
                        const std::optional<float> meets = FirstMeets(drawn, far, push, kind.meets);
                        if (!meets) continue;
                        const Vec3 touch = far + push * *meets;
                        const Vec3 start = touch - push * kRunUp;
                        if (!NearestNavPoint(start, 0.01f, mask)) continue;
                        const std::vector<Vec3> way = FindNavPath(start, touch, mask);
                        // Only straight walks, but for one held off by something short of the touch.
                        if (way.empty() || way.size() > 2) continue;

                        agent.Warp(start);
                        Step();
                        kind.ready(*thing);
                        Step();
                        if (kind.answered(*thing)) {
                            kind.reset(*thing);
                            continue;
                        }
                        bool met = false;
                        bool heldOff = false;
                        const char* why = "never reached it";
                        for (int frame = 0; frame < 4 * framesPerSecond && !met; ++frame) {
                            const Vec3 before = Flat(agent.GetNode().Position());
                            agent.SetDestination(agent.GetNode().Position() +
                                                 push * agent.speed * 3.0f / framesPerSecond);
                            Step();
                            const Vec3 now = Flat(agent.GetNode().Position());
                            if (Nearest(drawn, now) <= kind.meets + shortOfIt || Within(drawn, now)) {
                                met = true;
                                why = "reached it";
                            } else if (frame > 2 && glm::distance(before, now) < kHeld) {
                                met = heldOff = true;
                                why = "held off";
                            }
                        }
                        agent.ResetPath();
                        const Vec3 stopped = Flat(agent.GetNode().Position());
                        Run(kAnswer);
                        ++tried;
                        if (!met || !kind.answered(*thing))
                            (heldOff ? held : missed)
                                .push_back(fmt::format(
                                    "{} {} of {} from {} degrees, {:.1f} m aside, stopping {:.2f} m short: {}, stopped "
                                    "{:.2f} m from what is drawn at ({:.2f}, {:.2f})",
                                    kind.name,
                                    thing->Parent()->Parent() ? thing->Parent()->Parent()->name : thing->name,
                                    NameOf(Stage{GetParam()}), heading * 22.5f, aside, shortOfIt, why,
                                    Nearest(drawn, stopped), stopped.x, stopped.z));
                        agent.Warp(start);
                        Run(0.1f);
                        kind.reset(*thing);
                    }
                }
            }
        }
        EXPECT_GT(tried, 40) << kind.name;
        const auto listed = [](const std::vector<std::string>& walks) {
            std::string list;
            for (const std::string& walk : walks) list += "\n  " + walk;
            return list;
        };
        // What is not answered yet is listed, so that it can only come nearer.
        EXPECT_LE(std::ssize(missed), kind.shortOf.at(GetParam()))
            << std::ssize(missed) << " of " << tried << " walks up to a " << kind.name
            << " unanswered:" << listed(missed);
        EXPECT_LE(std::ssize(held), kind.heldOff.at(GetParam()))
            << std::ssize(held) << " of " << tried << " walks up to a " << kind.name << " held off:" << listed(held);
        std::cout << kind.name << ": " << missed.size() << " of " << tried << " walks unanswered, " << held.size()
                  << " held off short of it\n";
    }
}

// A player who stands still where a pile's volume comes to hold them is answered without another step: on its tray as
// takings come in, and behind it as it grows tall enough to hide them there.
TEST_P(WalkUpReach, APileThatComesToHoldAPlayerStandingStillIsTakenWithoutAStep) {
    /// The game time a pile may take: its collection's wait, and a few steps to spare.
    constexpr double kTaken = 0.3;
    PlayFinished();
    NavAgent& agent = *Player::Instance().Sibling<NavAgent>();
    const Collider& body = *Player::Instance().GetNode().Get<Collider>();
    const Vec3 away = Flat(Euler(0, CameraMovement::kYaw, 0) * kForward);
    int behind = 0;
    for (const Ref<BuildingMoneySpawner>& pile : CurrentScene().FindAll<BuildingMoneySpawner>()) {
        const Collider& volume = *pile->GetNode().Get<Collider>();
        // The plaza's takings are never shown as a pile.
        if (!pile->GetNode().IsActive() || !volume.IsLive() || !pile->GetNode().Parent()->Find("Fittings/Tray"))
            continue;
        const std::string name = pile->GetNode().Parent()->name;
        for (const float back : {0.0f, 0.6f, 1.5f}) {
            const Vec3 place = Flat(pile->GetNode().Position()) + away * back;
            agent.Warp(place);
            Run(0.5f);
            if (glm::distance(Flat(agent.GetNode().Position()), place) > 0.01f) continue;
            const bool heldLow = volume.WorldShape().Overlaps(body.WorldShape());
            for (int visit = 0; visit < 50 && pile->Money < BuildingMoneySpawner::LIMIT_AMOUNT; ++visit) pile->Income();
            Step();
            // Nor does it hold one who stands further back.
            if (!volume.WorldShape().Overlaps(body.WorldShape())) {
                pile->Money = 0;
                break;
            }
            behind += heldLow ? 0 : 1;
            const double from = GameTime();
            while (pile->Money > 0 && GameTime() - from < 2 * kTaken) Step();
            EXPECT_LE(GameTime() - from, kTaken)
                << fmt::format("{}: a player standing {:.1f} m behind its middle{} is not answered until they move",
                               name, back, heldLow ? "" : ", where only the grown pile holds them,");
            // Nudged a little, it may be, by the agents about, but no step.
            EXPECT_LT(glm::distance(Flat(agent.GetNode().Position()), place), kHeld * 30) << name;
            pile->Money = 0;
            agent.Warp(place - away * 6.0f);
            Run(0.5f);
        }
    }
    // Some stands are where only a grown pile reaches.
    EXPECT_GT(behind, 3);
}

INSTANTIATE_TEST_SUITE_P(EveryStage, WalkUpReach, testing::Range(0, kStageCount),
                         [](const auto& info) { return NameOf(Stage{info.param}); });

} // namespace
