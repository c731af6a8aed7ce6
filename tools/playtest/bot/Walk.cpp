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
    bool newLeg = !goal || heldUp || glm::length(Flat(*goal - point)) > kGoalDrift;
    if (newLeg) {
        goal = point;
        corners = WayTo(point);
        std::ranges::reverse(corners);
        heading = kZero;
        careful = heldUp;
    }

    // Corners within a stride are cut, except after a hold-up: cutting one may have been the cause.
    const auto isPassed = [&] {
        if (!careful) return glm::length(toCorner()) < player.movingSpeed() * seconds * 1.5f;
        return glm::length(toCorner()) < 1e-3f || glm::dot(toCorner(), heading) < 0;
    };
    while (!corners.empty() && isPassed()) {
        corners.pop_back();
        heading = kZero;
        newLeg = true;
    }
    if (corners.empty()) return false;

    if (newLeg) deadline = GameTime() + glm::length(toCorner()) / player.movingSpeed() + kSlackSeconds;
    heading = toCorner();
    thumb.Steer(heading);
    return true;
}

} // namespace playtest
