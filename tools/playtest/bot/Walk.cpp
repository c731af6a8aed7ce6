#include "tools/playtest/bot/Walk.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/navigation/NavAgent.h"
#include "game/characters/player/Player.h"

using namespace engine;
using namespace VELMODEV;

namespace playtest {

std::vector<Vec3> Walk::WayTo(Vec3 point) {
    const Player& player = Player::Instance();
    return FindNavPath(player.GetNode().Position(), Flat(point), player.Sibling<NavAgent>()->areaMask);
}

bool Walk::Towards(Vec3 point, Thumb& thumb, float seconds) {
    constexpr float kGoalDrift = 0.2f;
    constexpr float kSlackSeconds = 0.5f;
    const Player& player = Player::Instance();
    const auto toCorner = [&] { return Flat(corners.back() - player.GetNode().Position()); };

    const bool heldUp = goal && GameTime() > deadline;
    // Corners within a stride are cut, except after a hold-up: cutting one may have been the cause.
    const float reach = heldUp ? 0.01f : player.movingSpeed() * seconds * 1.5f;

    bool newLeg = !goal || heldUp || glm::length(Flat(*goal - point)) > kGoalDrift;
    if (newLeg) {
        goal = point;
        corners = WayTo(point);
        std::ranges::reverse(corners);
    }
    while (!corners.empty() && glm::length(toCorner()) < reach) {
        corners.pop_back();
        newLeg = true;
    }
    if (corners.empty()) return false;

    if (newLeg) deadline = GameTime() + glm::length(toCorner()) / player.movingSpeed() + kSlackSeconds;
    thumb.Steer(toCorner());
    return true;
}

} // namespace playtest
