/*
 * Moves, seats and poses a visitor or the player through one interface, branching on isPlayer
 * where the two differ. Follow and WalkTo both pass their tween through Carry, which sets the
 * constant speed and the stop check. SitOn makes the rider a child of the seat, so that it moves
 * along, and StandUp undoes this.
 */
#include "game/facilities/rides/Rider.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/characters/AnimStates.h"
#include "game/characters/player/Player.h"
#include "game/characters/visitors/VisitorAnimController.h"
#include "game/characters/visitors/VisitorSpawner.h"
#include "game/characters/visitors/VisitorUI.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/facilities/hub/Building.h"

using namespace engine;

namespace VELMODEV {

Rider::Rider(VisitorUnit& visitor) : visitor(visitor), isPlayer(false) {}

Node& Rider::GetNode() const { return isPlayer ? Player::Instance().GetNode() : visitor->GetNode(); }

tween::Tween Rider::Follow(const std::vector<Vec3>& line, PathMove move) const {
    Node& body = GetNode();
    // The callback keeps its own copy of the line and, being mutable, remembers the last turn.
    // That turn is killed first, or two would pull at the rotation together.
    const auto atWaypoint = [&body, line, move, turn = tween::Tween()](int next) mutable {
        turn.Kill();
        // `next` is the point ahead: at 2 the rider turns to line[2] and point 1 is reported as
        // reached. Past the last point there is nothing left to face.
        if (next < static_cast<int>(line.size())) {
            turn = (move.pitches ? tween::LookAt : tween::FaceTowards)(body, line[next], kTurnSeconds);
        }
        if (next > 0 && move.onPoint) move.onPoint(next - 1);
    };
    return Carry(tween::MoveAlong(body, line, move.seconds, move.shape).OnWaypoint(atWaypoint));
}

tween::Tween Rider::WalkTo(Vec3 point, float seconds) const {
    tween::FaceTowards(GetNode(), point, kTurnSeconds);
    return Carry(tween::Move(GetNode(), point, seconds));
}

tween::Tween Rider::Carry(const tween::Tween& move) const {
    return move.SetEase(Ease::Linear).OnUpdate([visitor = visitor] {
        // Checked on every update, so a stop takes hold in mid-move. KillAll also ends a turn in
        // progress. The player has no visitor and skips this.
        if (visitor && visitor->isTrfMoveStop) tween::KillAll(visitor->GetNode());
    });
}

void Rider::SitOn(Node& seat) const {
    // A turn left over from the walk would twist the rider on the seat.
    tween::KillAll(GetNode());
    GetNode().SetParent(seat);
    // Must follow SetParent, since the pose is reset relative to the seat.
    GetNode().ResetLocalPose();
}

void Rider::StandUp() const {
    Node& body = GetNode();
    // Read while still on the seat, before the change of parent; flattening drops the seat's tilt.
    const Quat heading = LookRotation(Flat(body.Forward()));
    body.SetParent(isPlayer ? nullptr : &visitor->_visitorSpawner->GetNode());
    body.SetRotation(heading).SetLocalScale(1);
}

void Rider::ReleasePlayer() const {
    StandUp();
    Player::Instance().PlayerRideAttraction(false);
    Player::Instance().SetAnim(PlayerAnimState::isIdle);
}

void Rider::PoseWalking(Building& hub) const {
    if (isPlayer) return Player::Instance().SetAnim(PlayerAnimState::isWalking);
    visitor->visitorAnimCont->SetAnim(VisitorAnimState::isWalking, hub);
}

void Rider::PoseRiding(Building& hub) const {
    if (isPlayer) return Player::Instance().SetAnim(PlayerAnimState::isAttractRiding);
    visitor->visitorAnimCont->SetAnim(VisitorAnimState::isSliding, hub);
}

void CheerSome(const std::vector<Ref<VisitorUnit>>& group) {
    std::vector<Ref<VisitorUnit>> left = group;
    // Integer division rounds down: 7 riders give 2 cheers, and 2 riders give 0, raised to 1. An
    // empty group ends the loop at once.
    for (std::size_t count = std::max<std::size_t>(group.size() * 2 / 5, 1); count > 0 && !left.empty(); --count) {
        const auto drawn = left.begin() + static_cast<std::ptrdiff_t>(Dice().Index(left.size()));
        if (*drawn) (*drawn)->_visitorUI->ExcitedEmotion();
        // Whoever is drawn leaves the pool, so nobody cheers twice; a drawn empty entry uses up a
        // cheer.
        left.erase(drawn);
    }
}

} // namespace VELMODEV
