#pragma once

#include <functional>
#include <vector>

#include "engine/tween/Tween.h"
#include "game/characters/Fwd.h"
#include "game/facilities/Fwd.h"

namespace VELMODEV {

/// The phase of a group ride's cycle.
enum class AttractionStatus { Entrance, Playing, Exit };

/// How a rider is carried along a line.
struct PathMove {
    float seconds = 1;
    engine::PathShape shape = engine::PathShape::Linear;
    /// Whether the rider tips with the slope, besides turning.
    bool pitches = false;
    /// Called with the index of each point as it is reached.
    std::function<void(int)> onPoint;
};

/// A visitor or the player, as a ride sees them: something to carry, seat and pose.
class Rider {
public:
    /// Seconds that a rider takes to face a new way.
    static constexpr float kTurnSeconds = 0.1f;

    explicit Rider(VisitorUnit& visitor);
    static Rider ThePlayer() { return {}; }

    /// None for the player.
    engine::Ref<VisitorUnit> Visitor() const { return visitor; }
    bool IsPlayer() const { return isPlayer; }
    engine::Node& GetNode() const;

    /// Carries the rider through the points at constant speed, facing the next. A stopped visitor's move is killed.
    engine::tween::Tween Follow(const std::vector<engine::Vec3>& line, PathMove move) const;
    /// Carries the rider straight to a point.
    engine::tween::Tween WalkTo(engine::Vec3 point, float seconds) const;
    void SitOn(engine::Node& seat) const;
    /// Takes the rider off its seat, upright, keeping its heading.
    void StandUp() const;
    /// Stands the player up and gives them their steering back.
    void ReleasePlayer() const;

    void PoseWalking(Building& hub) const;
    /// The pose of someone being whirled about.
    void PoseRiding(Building& hub) const;

private:
    Rider() = default;

    engine::tween::Tween Carry(const engine::tween::Tween& move) const;

    engine::Ref<VisitorUnit> visitor;
    bool isPlayer = true;
};

/// Gives two in five of a group, and at least one, a cheer. An empty entry is the player, who counts but gets none.
void CheerSome(const std::vector<engine::Ref<VisitorUnit>>& group);

/// Of three settings, the one for a level, a variant or a line. Anything but 1 and 2 counts as 0.
template <class T>
T& OneOf(int which, T& first, T& second, T& third) {
    if (which == 1) return second; // NOLINT(bugprone-return-const-ref-from-parameter): callers pass members.
    return which == 2 ? third : first;
}

} // namespace VELMODEV
