#include "game/progression/tutorial/Wayfinding.h"

#include <limits>
#include <utility>
#include <vector>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavVolume.h"
#include "game/characters/player/Player.h"

using namespace engine;

namespace VELMODEV {

namespace {

/// In metres: what another place must save on the walk before it takes over from the one chosen.
constexpr float kClearlyNearer = 2;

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

float WalkFromPlayer(Vec3 place) { return WalkBetween(Player::Instance().GetNode().Position(), place); }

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
