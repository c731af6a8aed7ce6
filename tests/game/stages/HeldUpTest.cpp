// Nothing in a park holds a player whose way looks open: a post, a hive or a fence's end with open ground just beyond
// it, or a wedge between two solid things that takes a player in and then holds them whichever way they push on.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content/kit/Theme.h"
#include "engine/core/PerRun.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavVolume.h"
#include "engine/navigation/NavWorld.h"
#include "engine/physics/Collider.h"
#include "game/characters/visitors/VisitorSpawner.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/ui/developer/Cheat.h"
#include "tests/support/WalkingTest.h"

using namespace engine;
using namespace VELMODEV;

namespace {

constexpr float kSpacing = 0.25f;
constexpr float kOffGrid = 0.07f;
/// A drag that ends this near its start, after a second, was held.
constexpr float kHeld = 0.3f;
/// A drag that comes this near something solid may be held by it.
constexpr float kNear = 0.35f;
/// A face of something, rather than a corner, goes on past the body to each side of where a drag meets it; measured
/// this far back from it. The ground's edge cuts an inner corner off aslant, and a cut narrower than the body holds
/// whoever is pushed into it as the corner would.
constexpr float kFace = 0.3f;
constexpr float kBack = 0.1f;
constexpr float kMarch = 0.02f;
/// A push this long that slides on along what it meets by more than a held drag moves is not held.
constexpr float kSlide = 0.6f;
/// Open ground at this distance along a drag, reached by a way at most this much longer, is what the eye takes as
/// the way on.
constexpr float kAhead = 1.5f;
constexpr float kDetour = 1.4f;

float LengthOf(const std::vector<Vec3>& corners) {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

class HeldUp : public WalkingTest, public testing::WithParamInterface<int> {
protected:
    unsigned Mask() const { return Player::Instance().Sibling<NavAgent>()->areaMask; }

    bool OnGround(Vec3 point) const {
        const auto spot = NearestNavPoint(point, kSpacing, Mask());
        return spot && glm::distance(Flat(*spot), Flat(point)) < 1e-3f;
    }
    /// Whether a straight walk from `from` to `to` meets nothing.
    bool Clear(Vec3 from, Vec3 to) const {
        const std::vector<Vec3> way = FindNavPath(from, to, Mask());
        return way.size() == 2 && glm::distance(Flat(way.back()), Flat(to)) < 1e-2f;
    }
    /// Whether a plain slide along whatever a drag meets takes the player on, so that the drag cannot be held.
    bool SlidesOn(Vec3 from, Vec3 heading) const {
        const Vec3 slid = PerRun<NavWorld>().Mesh().Slide(from, from + heading * kSlide, Mask());
        return glm::distance(Flat(slid), Flat(from)) >= kHeld;
    }
    /// Whether a drag meets a face of something, rather than the angle where two meet: where the straight line of it
    /// leaves the ground, the ground goes on to either side across it.
    bool MeetsAFace(Vec3 from, Vec3 heading) const {
        Vec3 met = from;
        for (float along = 0; along <= kSlide && OnGround(from + heading * along); along += kMarch)
            met = from + heading * along;
        const Vec3 across = glm::cross(kUp, heading) * kFace;
        met -= heading * kBack;
        return OnGround(met + across) && OnGround(met - across);
    }
    /// Whether there is open ground ahead that a short way round reaches.
    bool OpenAhead(Vec3 from, Vec3 heading) const {
        const Vec3 to = from + heading * kAhead;
        if (!OnGround(to)) return false;
        const std::vector<Vec3> way = FindNavPath(from, to, Mask());
        return !way.empty() && glm::distance(Flat(way.back()), Flat(to)) < 1e-2f && LengthOf(way) < kAhead * kDetour;
    }

    /// Every place on the ground that the player can walk to and within reach of something solid, on a grid over the
    /// park.
    std::vector<Vec3> BesideSolids() const {
        const Vec3 from = Here();
        Bounds park;
        bool first = true;
        for (const Ref<NavSurface>& surface : CurrentScene().FindAll<NavSurface>()) {
            const Bounds bounds = NavMesh::Patch::Of(*surface).bounds;
            park = first ? bounds : park;
            park.Enclose(bounds.min);
            park.Enclose(bounds.max);
            first = false;
        }
        std::vector<Vec3> places;
        // Off the mesh's own grid of a tenth, so that no place lies exactly on the line of an edge.
        const auto gridFrom = [](float low) { return std::floor(low / kSpacing) * kSpacing + kOffGrid; };
        for (float z = gridFrom(park.min.z); z <= park.max.z; z += kSpacing) {
            for (float x = gridFrom(park.min.x); x <= park.max.x; x += kSpacing) {
                const Vec3 place{x, 0, z};
                if (!OnGround(place)) continue;
                const std::vector<Vec3> way = FindNavPath(from, place, Mask());
                if (way.empty() || glm::distance(Flat(way.back()), Flat(place)) > 1e-2f) continue;
                for (const Vec3 drag : ScreenDrags()) {
                    if (Clear(place, place + drag * kNear) || SlidesOn(place, drag)) continue;
                    places.push_back(place);
                    break;
                }
            }
        }
        return places;
    }
};

/// What is left, by park: props, bins and rides that stand too near the fence or each other (in Blossom Meadow, the
/// corner of the train's deck by the fence), which moving what the bot meets or the shapes of the solids would mend.
/// The list may only grow shorter.
const std::array<std::set<std::string>, content::kStageCount> kLeft{{
    {"pinned (17.57, 3.32) up"},
    {"pinned (1.32, -17.43) right", "pinned (1.82, -15.18) up", "pinned (1.82, -15.18) up-right",
     "pinned (12.82, -1.18) down", "pinned (12.82, 10.07) up", "pinned (12.82, 10.07) up-left",
     "pinned (12.82, 10.57) down-right", "pinned (14.32, -1.18) right", "pinned (19.57, 13.82) right",
     "pinned (19.57, 13.82) up-right", "pinned (19.57, 14.07) up-right", "pinned (5.57, 9.82) right",
     "pinned (7.07, -17.43) down"},
    {"pinned (-12.18, 18.57) down", "pinned (-17.93, 5.07) down", "pinned (-18.68, 3.07) up-left",
     "pinned (-18.93, 3.07) up-left", "pinned (-2.68, -16.43) down", "pinned (-3.68, -16.43) right",
     "pinned (-9.18, 5.07) left", "pinned (17.82, 7.82) right", "pinned (18.07, 7.07) left",
     "pinned (18.32, 7.07) up-left", "pinned (18.57, -14.18) down", "pinned (18.57, -14.18) down-right",
     "pinned (5.82, -8.18) up", "pinned (6.07, -6.43) down-right", "pinned (6.07, -8.18) up",
     "pinned (8.57, -16.43) down"},
    {"pinned (-16.43, 12.32) down", "pinned (-16.43, 12.32) down-left", "pinned (-16.43, 12.57) down-left",
     "pinned (-17.93, 10.82) up", "pinned (-17.93, 10.82) up-left", "pinned (-18.93, 3.07) left",
     "pinned (-18.93, 4.57) down", "pinned (-19.18, 3.07) left", "pinned (1.57, 14.57) up",
     "pinned (19.07, -13.93) down", "pinned (19.07, -13.93) down-right", "pinned (2.82, 14.57) down",
     "pinned (2.82, 14.57) down-left", "pinned (22.82, -3.93) up", "pinned (7.32, -8.43) down",
     "pinned (7.32, -8.43) down-right", "pinned (7.57, -8.43) down-right"},
    {"pinned (-9.18, 15.32) down", "pinned (12.32, -16.43) right", "pinned (16.32, -13.68) down-right",
     "pinned (20.07, 9.82) up", "pinned (5.57, -15.68) up", "pinned (7.07, -16.68) down"},
    {"pinned (-17.68, 5.57) down", "pinned (-18.93, 3.82) up", "pinned (-18.93, 3.82) up-left",
     "pinned (14.07, -4.43) down", "pinned (23.32, 11.07) right", "pinned (3.82, -13.18) left",
     "pinned (4.82, -10.68) down-left", "pinned (4.82, -10.93) down-left"},
    {"pinned (-1.68, 20.32) up-right", "pinned (28.07, 4.07) right"},
}};

// From every place beside something solid, a thumb drags along each of the screen's axes and diagonals for a second.
// A drag is held when it ends where it began, near enough. One held short of open ground that a short way reaches
// was stopped by a post, a prop or a gap narrower than the player that the eye takes for a way through; one held in
// three neighbouring drags, not only square against a face, is in the angle between two things.
TEST_P(HeldUp, NoPlaceHoldsAPlayerWhoDragsAlongTheScreensAxesOrDiagonalsTowardsOpenGroundOrPinsThemInAWedge) {
    Play(Stage{GetParam()});
    Cheat::StageToMoveBTN(false);
    AwaitStage();
    Run(2);
    ASSERT_TRUE(RunUntil(CanSteer));
    // Nothing that the player walks over answers: no pickup's offer, pad or ride takes the joystick away.
    Player::Instance().GetNode().Get<Collider>()->SetEnabled(false);
    // Nobody else is in the way, as nobody is for the player's push.
    for (const Ref<VisitorSpawner>& spawner : CurrentScene().FindAll<VisitorSpawner>()) spawner->SetEnabled(false);
    for (const Ref<VisitorUnit>& visitor : CurrentScene().FindAll<VisitorUnit>()) visitor->GetNode().SetActive(false);

    const std::array<Vec3, 8> drags = ScreenDrags();
    static const std::array<const char*, 8> kNames{"right", "up-right",  "up",   "up-left",
                                                   "left",  "down-left", "down", "down-right"};
    std::set<std::string> held;
    const auto note = [&](const char* how, Vec3 place, std::size_t way) {
        held.insert(fmt::format("{} ({:.2f}, {:.2f}) {}", how, place.x, place.z, kNames[way % drags.size()]));
    };
    const std::vector<Vec3> places = BesideSolids();
    for (const Vec3 place : places) {
        std::array<bool, 8> blocked{};
        for (std::size_t way = 0; way < drags.size(); ++way)
            blocked[way] = !Clear(place, place + drags[way] * kNear) && !SlidesOn(place, drags[way]);
        // Only a drag that meets something soon can be held; each is walked once, when it is needed.
        std::array<std::optional<bool>, 8> stops;
        const auto stopped = [&](std::size_t way) {
            way %= drags.size();
            if (!blocked[way]) return false;
            if (!stops[way])
                stops[way] = glm::distance(Flat(Walk(place, drags[way], 60, kHeld, 6)), Flat(place)) < kHeld;
            return *stops[way];
        };
        for (std::size_t way = 0; way < drags.size(); ++way) {
            if (blocked[way] && OpenAhead(place, drags[way]) && stopped(way)) note("held", place, way);
            const bool three = blocked[way] && blocked[(way + 1) % 8] && blocked[(way + 2) % 8];
            if (three && !MeetsAFace(place, drags[(way + 1) % 8]) && stopped(way + 1) && stopped(way) &&
                stopped(way + 2))
                note("pinned", place, way + 1);
        }
    }
    EXPECT_GT(places.size(), 1000U);
    std::vector<std::string> unlisted;
    const std::set<std::string>& left = kLeft.at(static_cast<std::size_t>(GetParam()));
    std::ranges::set_difference(held, left, std::back_inserter(unlisted));
    EXPECT_THAT(unlisted, testing::IsEmpty());
    // One that no longer holds anybody comes off the list, lest a new one take its place unseen.
    std::vector<std::string> mended;
    std::ranges::set_difference(left, held, std::back_inserter(mended));
    EXPECT_THAT(mended, testing::IsEmpty()) << "no longer held: take them off the list";
}

INSTANTIATE_TEST_SUITE_P(EveryStage, HeldUp, testing::Range(0, content::kStageCount),
                         [](const auto& info) { return NameOf(Stage{info.param}); });

} // namespace
