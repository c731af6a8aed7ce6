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

    bool newLeg = !goal || glm::length(Flat(*goal - point)) > kGoalDrift || GameTime() > deadline;
    if (newLeg) {
        goal = point;
        corners = WayTo(point);
        std::ranges::reverse(corners);
    }
    while (!corners.empty() && glm::length(toCorner()) < player.movingSpeed() * seconds * 1.5f) {
        corners.pop_back();
        newLeg = true;
    }
    if (corners.empty()) return false;

    if (newLeg) deadline = GameTime() + glm::length(toCorner()) / player.movingSpeed() + kSlackSeconds;
    thumb.Steer(toCorner());
    return true;
}

} // namespace playtest
