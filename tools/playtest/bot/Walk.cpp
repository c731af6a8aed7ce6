#include "tools/playtest/bot/Walk.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerRideAttractionTrigger.h"

using namespace engine;
using namespace VELMODEV;

namespace playtest {
namespace {

/// A ride's disc and the player's body, with a little to spare, so that a way this far from its middle passes it.
constexpr float kPadClearance = 1.0f;

std::vector<Vec3> WayBetween(Vec3 from, Vec3 to) {
    return FindNavPath(from, Flat(to), Player::Instance().Sibling<NavAgent>()->areaMask);
}

float DistanceToLeg(Vec3 point, Vec3 start, Vec3 end) {
    const Vec3 leg = end - start;
    const float squared = glm::dot(leg, leg);
    const float along = squared > 0 ? std::clamp(glm::dot(point - start, leg) / squared, 0.0f, 1.0f) : 0.0f;
    return glm::length(start + leg * along - point);
}

/// The boarding pads of rides that a way passes, since stepping on one puts the player on the ride. A pad at the end
/// of the way does not count.
std::vector<Vec3> RidePadsOn(Vec3 from, const std::vector<Vec3>& way) {
    std::vector<Vec3> pads;
    if (way.empty()) return pads;
    for (const Ref<PlayerRideAttractionTrigger>& pad : CurrentScene().FindAll<PlayerRideAttractionTrigger>()) {
        const Ref<Collider> volume = pad->Sibling<Collider>();
        if (!volume || !volume->IsLive()) continue;
        const Vec3 center = Flat(volume->WorldBounds().Center());
        if (glm::length(center - Flat(way.back())) < kPadClearance) continue;
        Vec3 start = Flat(from);
        for (const Vec3 corner : way) {
            if (DistanceToLeg(center, std::exchange(start, Flat(corner)), Flat(corner)) < kPadClearance) {
                pads.push_back(center);
                break;
            }
        }
    }
    return pads;
}

float LengthOf(Vec3 from, const std::vector<Vec3>& way) {
    float length = 0;
    for (const Vec3 corner : way) length += glm::length(Flat(corner - std::exchange(from, corner)));
    return length;
}

/// The shortest way to a point by a place beside a ride's pad, if the way itself would cross it.
std::optional<std::vector<Vec3>> WayRound(Vec3 from, Vec3 goal, const std::vector<Vec3>& way) {
    const std::vector<Vec3> pads = RidePadsOn(from, way);
    if (pads.empty()) return std::nullopt;
    std::optional<std::vector<Vec3>> best;
    float shortest = std::numeric_limits<float>::max();
    for (int yaw = 0; yaw < 360; yaw += 45) {
        const Vec3 beside = pads.front() + Euler(0, static_cast<float>(yaw), 0) * kForward * (kPadClearance * 1.5f);
        std::vector<Vec3> there = WayBetween(from, beside);
        if (there.empty() || glm::length(Flat(there.back() - beside)) > 0.2f || !RidePadsOn(from, there).empty())
            continue;
        std::vector<Vec3> on = WayBetween(there.back(), goal);
        if (on.empty() || !RidePadsOn(there.back(), on).empty()) continue;
        const float length = LengthOf(from, there) + LengthOf(there.back(), on);
        if (length >= shortest) continue;
        shortest = length;
        there.insert(there.end(), on.begin(), on.end());
        best = std::move(there);
    }
    return best;
}

} // namespace

std::vector<Vec3> Walk::WayTo(Vec3 point) { return WayBetween(Player::Instance().GetNode().Position(), point); }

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
        // It goes round rides' boarding pads rather than be swept aboard, unless that is what held it up.
        if (auto round = heldUp ? std::nullopt : WayRound(player.GetNode().Position(), point, corners))
            corners = std::move(*round);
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
