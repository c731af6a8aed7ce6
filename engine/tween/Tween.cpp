/*
 * Makes tweens and gives out the handles that steer them. The shorthands for moving, scaling and
 * turning come down to Progress, which wraps a function in a timeline and lists it with the
 * player; MoveAlong has a timeline of its own. Start values are read at the first update and not
 * in the call, so that a delay or an earlier step of a sequence counts. The setters check IsActive
 * first and so do nothing on an empty or ended tween.
 */
#include "engine/tween/Tween.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/tween/TweenPlayer.h"

namespace engine::tween {
namespace {

class ProgressTimeline final : public Timeline {
public:
    ProgressTimeline(const Object& target, float seconds, std::function<void(float)> apply)
        : Timeline(target, seconds), apply(std::move(apply)) {}

    void Release() override {
        Timeline::Release();
        // The function may hold handles just as the callbacks do, so it goes with them.
        apply = nullptr;
    }

private:
    void Apply(float fraction) override {
        // DelayedCall passes no function: such a tween only lets time go by.
        if (apply) apply(fraction);
    }

    std::function<void(float)> apply;
};

// Carries a node along a path that begins where the node is at the first update. That place
// becomes point 0, which is why the points given count from 1. nextPoint only grows, so a point is
// reported once and not again in later loops.
class PathTimeline final : public Timeline {
public:
    PathTimeline(Node& node, float seconds, std::vector<Vec3> points, PathShape shape)
        : Timeline(node, seconds), node(node), points(std::move(points)), shape(shape) {}

private:
    void Apply(float fraction) override {
        if (!path) {
            points.insert(points.begin(), node.Position());
            path.emplace(points, shape);
        }
        // A long frame may pass several points; with a callback set, each is reported in turn with
        // the node standing on it.
        while (nextPoint < path->PointCount() && path->FractionOf(nextPoint) <= fraction) {
            const int reached = nextPoint++;
            if (!onWaypoint) continue;
            node.SetPosition(points[static_cast<std::size_t>(reached)]);
            Guarded([&] { onWaypoint(reached); });
            // Under a linear ease this gives back the time beyond the point, so that resuming goes
            // on from here.
            if (paused) HoldAt(path->FractionOf(reached));
            if (paused || !IsAlive()) return;
        }
        node.SetPosition(path->At(fraction));
    }

    Node& node;
    std::vector<Vec3> points;
    PathShape shape;
    std::optional<Path> path;
    int nextPoint = 0;
};

Tween Play(std::shared_ptr<Timeline> timeline) {
    PerRun<TweenPlayer>().Add(timeline);
    return Tween(std::move(timeline));
}

using VectorGetter = Vec3 (Node::*)() const;
using VectorSetter = Node& (Node::*)(Vec3);

Tween Vector(Node& node, VectorGetter get, VectorSetter set, Vec3 to, float seconds) {
    // The node is also the target, and Seek returns early once that is gone, so the lambdas can
    // hold it by reference.
    return Value(node, [&node, get] { return (node.*get)(); }, [&node, set](Vec3 v) { (node.*set)(v); }, to, seconds);
}

Tween Height(Node& node, VectorGetter get, VectorSetter set, float to, float seconds) {
    // The other two coordinates are read anew each time, so that something else can move the node
    // sideways meanwhile.
    const auto setHeight = [&node, get, set](float y) { (node.*set)(Flat((node.*get)()) + kUp * y); };
    return Value(node, [&node, get] { return (node.*get)().y; }, setHeight, to, seconds);
}

/// Turns angle by angle, so that an overshooting ease overshoots. `goal` is asked once, at the first update.
Tween Turn(Node& node, Quat (Node::*get)() const, Node& (Node::*set)(Quat), std::function<Vec3()> goal, float seconds) {
    return Progress(node, seconds, [=, &node, from = kZero, turn = std::optional<Vec3>()](float t) mutable {
        if (!turn) {
            from = EulerAngles((node.*get)());
            const Vec3 to = goal();
            // From 350 to 10 degrees is a turn of 20: t of 0.5 gives 360, and an ease that
            // overshoots to 1.1 gives 372.
            turn = {DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)};
        }
        (node.*set)(Euler(from + *turn * t));
    });
}

Tween TurnTowards(Node& node, Vec3 point, Vec3 axes, float seconds) {
    const auto goal = [&node, point, axes] {
        const Vec3 direction = Normalized((point - node.Position()) * axes);
        // With no direction to look along, the goal is the present rotation and nothing turns.
        return EulerAngles(direction == kZero ? node.Rotation() : LookRotation(direction));
    };
    return Turn(node, &Node::Rotation, &Node::SetRotation, goal, seconds);
}

} // namespace

// Returns a plain Tween even on a sequence, so Append and its like come before it in a chain.
const Tween& Tween::SetEase(Ease ease) const {
    if (IsActive()) timeline->ease = ease;
    return *this;
}

const Tween& Tween::SetDelay(float seconds) const {
    if (IsActive()) timeline->delay = seconds;
    return *this;
}

const Tween& Tween::SetLoops(int count, Loop loop) const {
    // A count of 0 plays one pass, as 1 does.
    if (IsActive()) {
        timeline->loops = count;
        timeline->loop = loop;
    }
    return *this;
}

const Tween& Tween::InRealTime() const {
    if (IsActive()) timeline->inRealTime = true;
    return *this;
}

const Tween& Tween::InWallTime() const {
    // Wins over InRealTime when both are set. On a step of a sequence neither counts, since the
    // sequence hands it its time.
    if (IsActive()) timeline->inWallTime = true;
    return *this;
}

const Tween& Tween::OnStart(Callback callback) const {
    if (IsActive()) timeline->onStart = std::move(callback);
    return *this;
}

const Tween& Tween::OnUpdate(Callback callback) const {
    if (IsActive()) timeline->onUpdate = std::move(callback);
    return *this;
}

const Tween& Tween::OnComplete(Callback callback) const {
    if (IsActive()) timeline->onComplete = std::move(callback);
    return *this;
}

const Tween& Tween::OnWaypoint(std::function<void(int)> callback) const {
    if (IsActive()) timeline->onWaypoint = std::move(callback);
    return *this;
}

bool Tween::IsActive() const { return timeline && timeline->IsAlive(); }

bool Tween::IsPlaying() const { return IsActive() && !timeline->paused; }

void Tween::Pause() const {
    if (IsActive()) timeline->paused = true;
}

void Tween::Resume() const {
    if (IsActive()) timeline->paused = false;
}

void Tween::Kill() const {
    if (IsActive()) timeline->Kill();
}

void Tween::Complete() const {
    if (IsActive()) timeline->Complete();
}

// The timeline is itself what is awaited: Finish lets the waiter go on, Abandon gives it up.
CompletionWait Tween::operator co_await() const { return {timeline}; }

Tween Progress(const Object& target, float seconds, std::function<void(float)> apply) {
    return Play(std::make_shared<ProgressTimeline>(target, seconds, std::move(apply)));
}

Tween Move(Node& node, Vec3 to, float seconds) {
    return Vector(node, &Node::Position, &Node::SetPosition, to, seconds);
}

Tween MoveY(Node& node, float y, float seconds) {
    return Height(node, &Node::Position, &Node::SetPosition, y, seconds);
}

Tween LocalMove(Node& node, Vec3 to, float seconds) {
    return Vector(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween LocalMoveY(Node& node, float y, float seconds) {
    return Height(node, &Node::LocalPosition, &Node::SetLocalPosition, y, seconds);
}

Tween Scale(Node& node, Vec3 to, float seconds) {
    return Vector(node, &Node::LocalScale, &Node::SetLocalScale, to, seconds);
}

Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vec3{to}, seconds); }

Tween Rotate(Node& node, Vec3 degrees, float seconds) {
    return Turn(node, &Node::Rotation, &Node::SetRotation, [degrees] { return degrees; }, seconds);
}

Tween LocalRotate(Node& node, Vec3 degrees, float seconds) {
    return Turn(node, &Node::LocalRotation, &Node::SetLocalRotation, [degrees] { return degrees; }, seconds);
}

Tween LookAt(Node& node, Vec3 point, float seconds) { return TurnTowards(node, point, kOne, seconds); }

Tween FaceTowards(Node& node, Vec3 point, float seconds) { return TurnTowards(node, point, Flat(kOne), seconds); }

Tween MoveAlong(Node& node, std::vector<Vec3> points, float seconds, PathShape shape) {
    return Play(std::make_shared<PathTimeline>(node, seconds, std::move(points), shape));
}

Tween DelayedCall(const Object& target, float seconds, Tween::Callback callback) {
    // OnComplete returns a reference to the temporary handle; returning by value copies it before
    // that is gone.
    return Progress(target, seconds, nullptr).OnComplete(std::move(callback));
}

void Reserve(int count) { PerRun<TweenPlayer>().Reserve(static_cast<std::size_t>(count)); }

void KillAll(const Object& target) {
    // Walks a snapshot, so a kill may set off code that adds tweens. Targets match by address, so
    // those of the node's components play on.
    for (const auto& timeline : PerRun<TweenPlayer>().Select([&](const Object& o) { return &o == &target; })) {
        timeline->Kill();
    }
}

void AbandonAllUnder(const Node& root) {
    const auto isUnderRoot = [&root](const Object& target) {
        const auto* component = dynamic_cast<const Component*>(&target);
        // A component counts by its node; a target that is neither component nor node is left
        // alone.
        const Node* node = component ? &component->GetNode() : dynamic_cast<const Node*>(&target);
        return node && node->IsUnder(root);
    };
    for (const auto& timeline : PerRun<TweenPlayer>().Select(isUnderRoot)) timeline->Drop();
}

} // namespace engine::tween
