#include "game/progression/tutorial/Wayfinding.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/PerRun.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavVolume.h"
#include "game/characters/player/Player.h"

using namespace engine;

namespace VELMODEV {

namespace {

/// In metres: what another place must save on the walk before it takes over from the one chosen.
constexpr float kClearlyNearer = 2;

/// In seconds of game time: how long a walk measured from the player bounds the next measure of it.
constexpr double kRecalled = 1.5;

/// The walks last measured from the player to places. A player off the ground sets off from the nearest ground that
/// it can reach, but a rider carried round on a ride's seat comes nearest now to one side of the ride and now to
/// another, and the walks on from two sides may differ by many metres. The player cannot be further from a place than
/// the walk measured a moment ago and the way come since, so a measure is held to that.
struct WalksMeasured {
    struct Measure {
        Vec3 place;
        Vec3 from;
        float walk;
        double at;
    };
    std::vector<Measure> measures;
};

} // namespace

std::vector<Vec3> WayBetween(Vec3 from, Vec3 place) {
    const Ref<NavAgent> agent = Player::Instance().Sibling<NavAgent>();
    return FindNavPath(Flat(from), Flat(place), agent ? agent->areaMask : kAllNavAreas);
}

std::vector<Vec3> WayFromPlayer(Vec3 place) { return WayBetween(Player::Instance().GetNode().Position(), place); }

float WalkBetween(Vec3 from, Vec3 to) {
    from = Flat(from);
    float length = 0;
    for (const Vec3 corner : WayBetween(from, to))
        length += glm::distance(Flat(corner), std::exchange(from, Flat(corner)));
    // The way ends where the ground does, by the place or short of it; the rest is the last stretch.
    return length + glm::distance(from, Flat(to));
}

float WalkFromPlayer(Vec3 place) {
    const Vec3 here = Flat(Player::Instance().GetNode().Position());
    place = Flat(place);
    float walk = WalkBetween(here, place);
    std::vector<WalksMeasured::Measure>& measures = PerRun<WalksMeasured>().measures;
    const double now = GameTime();
    std::erase_if(measures, [now](const WalksMeasured::Measure& measure) { return now - measure.at > kRecalled; });
    const auto last = std::ranges::find(measures, place, &WalksMeasured::Measure::place);
    if (last == measures.end()) {
        measures.push_back({place, here, walk, now});
        return walk;
    }
    walk = std::min(walk, last->walk + glm::distance(here, last->from));
    *last = {place, here, walk, now};
    return walk;
}

Ref<Node> SoonestReached(std::span<const Ref<Node>> places, const Ref<Node>& chosen) {
    Ref<Node> soonest;
    float shortest = std::numeric_limits<float>::max();
    float toChosen = std::numeric_limits<float>::max();
    for (const Ref<Node>& place : places) {
        if (!place || !place->IsActive()) continue;
        const float walk = WalkFromPlayer(place->Position());
        if (place == chosen) toChosen = walk;
        if (walk < shortest) {
            shortest = walk;
            soonest = place;
        }
    }
    return soonest && toChosen <= shortest + kClearlyNearer ? chosen : soonest;
}

} // namespace VELMODEV
