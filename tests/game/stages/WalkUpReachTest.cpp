// A player who walks up to a money pile of a finished park, steered straight at it from any side as the
// joystick steers, aimed at its middle or to either side of it, and who stops where the body first meets what is drawn
// of it, or where something first holds them off, or a hand's breadth short of it, is answered there: the pile is
// taken.
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content/kit/Theme.h"
#include "engine/core/EnumNames.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "game/characters/player/Player.h"
#include "game/facilities/hub/BuildingMoneySpawner.h"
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
/// A step of a frame shorter than this is someone held off.
constexpr float kHeld = 0.001f;

/// One kind of thing that a player walks up to, and how to tell that it answered.
struct Kind {
    std::string name;
    /// Its things in the park, each with what is drawn of it.
    std::function<std::vector<Ref<Node>>()> things;
    std::function<std::vector<Vec3>(Node&)> drawn;
    /// Makes it ready to answer, from a player standing well off it.
    std::function<void(Node&)> ready;
    std::function<bool(Node&)> answered;
    /// Puts it back as it was, once the player has left it.
    std::function<void(Node&)> reset;
    /// How many walks of each park it does not answer yet, at most.
    std::vector<int> shortOf;
    /// How far beside its middle a walk is aimed.
    std::vector<float> aside;
};

std::vector<Kind> Kinds() {
    return {
        {.name = "pile",
         .things =
             [] {
                 std::vector<Ref<Node>> piles;
                 for (const Ref<BuildingMoneySpawner>& pile : CurrentScene().FindAll<BuildingMoneySpawner>())
                     if (pile->GetNode().IsActive()) piles.push_back(pile->GetNode());
                 return piles;
             },
         .drawn =
             [](Node& pile) {
                 std::vector<Vec3> points = DrawnUnder(pile);
                 if (const Ref<Node> tray = pile.Parent()->Find("Fittings/Tray")) {
                     const std::vector<Vec3> mat = DrawnUnder(*tray);
                     points.insert(points.end(), mat.begin(), mat.end());
                 }
                 return points;
             },
         .ready =
             [](Node& pile) {
                 BuildingMoneySpawner& money = *pile.Get<BuildingMoneySpawner>();
                 // A pile of a facility that earns nothing stays empty.
                 for (int visit = 0; visit < 50 && money.Money < BuildingMoneySpawner::LIMIT_AMOUNT; ++visit)
                     money.Income();
             },
         .answered = [](Node& pile) { return pile.Get<BuildingMoneySpawner>()->Money <= 0; },
         .reset = [](Node& pile) { pile.Get<BuildingMoneySpawner>()->Money = 0; },
         // Walks that today's piles miss: from the sides and from behind, where the tray is drawn wider than its
         // volume reaches, and where something beside the pile holds the player off before the tray.
         .shortOf = {36, 10, 10, 8, 52, 63, 32},
         .aside = {0, 0.5f, -0.5f}},
    };
}

class WalkUpReach : public FinishedParkAlone {};

TEST_P(WalkUpReach, APlayerWhoStopsAsTheyMeetAPileFromAnySideIsAnswered) {
    PlayFinished();
    Player& player = Player::Instance();
    NavAgent& agent = *player.Sibling<NavAgent>();
    const unsigned mask = agent.areaMask;
    const float body = player.GetNode().Get<Collider>()->WorldShape().radius;

    for (const Kind& kind : Kinds()) {
        int tried = 0;
        std::vector<std::string> missed;
        for (const Ref<Node>& thing : kind.things()) {
            const Vec3 middle = Flat(thing->Position());
            for (int heading = 0; heading < 16; ++heading) {
                for (const float aside : kind.aside) {
                    for (const float shortOfIt : kStopsShort) {
                        const Vec3 push = Euler(0, static_cast<float>(heading) * 22.5f, 0) * Vec3{0, 0, 1};
                        const Vec3 far = middle - push * 4.0f + glm::cross(kUp, push) * aside;
                        kind.ready(*thing);
                        const std::vector<Vec3> drawn = kind.drawn(*thing);
                        const bool answers = !kind.answered(*thing);
                        kind.reset(*thing);
                        if (!answers) continue;
                        const std::optional<float> meets = FirstMeets(drawn, far, push, body);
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
                        const char* why = "never reached it";
                        for (int frame = 0; frame < 4 * framesPerSecond && !met; ++frame) {
                            const Vec3 before = Flat(agent.GetNode().Position());
                            agent.SetDestination(agent.GetNode().Position() +
                                                 push * agent.speed * 3.0f / framesPerSecond);
                            Step();
                            const Vec3 now = Flat(agent.GetNode().Position());
                            if (Nearest(drawn, now) <= body + shortOfIt) {
                                met = true;
                                why = "reached it";
                            } else if (frame > 2 && glm::distance(before, now) < kHeld) {
                                met = true;
                                why = "held off";
                            }
                        }
                        agent.ResetPath();
                        const Vec3 stopped = Flat(agent.GetNode().Position());
                        Run(kAnswer);
                        ++tried;
                        if (!met || !kind.answered(*thing))
                            missed.push_back(fmt::format(
                                "{} {} of {} from {} degrees, {:.1f} m aside, stopping {:.2f} m short: {}, stopped "
                                "{:.2f} m from what is drawn at ({:.2f}, {:.2f})",
                                kind.name, thing->Parent()->Parent() ? thing->Parent()->Parent()->name : thing->name,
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
        std::string list;
        for (const std::string& miss : missed) list += "\n  " + miss;
        // What is not answered yet is listed, so that it can only come nearer.
        EXPECT_LE(std::ssize(missed), kind.shortOf.at(GetParam()))
            << std::ssize(missed) << " of " << tried << " walks up to a " << kind.name << " unanswered:" << list;
        std::cout << kind.name << ": " << missed.size() << " of " << tried << " walks unanswered\n";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStage, WalkUpReach, testing::Range(0, kStageCount),
                         [](const auto& info) { return NameOf(Stage{info.param}); });

} // namespace
