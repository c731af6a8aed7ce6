#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/async/Fiber.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Path.h"

// A tween plays from the next tween update, which is when it takes its start value. It runs on inactive nodes, dies
// with its target, and goes on whether or not the handle is kept. Times are seconds; the default ease is OutQuad.
namespace engine::tween {

class Timeline;

enum class Loop { Restart, Yoyo };
inline constexpr int kForever = -1;

/// A handle to a tween. An empty or finished one ignores every call.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(std::shared_ptr<Timeline> timeline) : timeline(std::move(timeline)) {}

    const Tween& SetEase(Ease ease) const;
    const Tween& SetDelay(float seconds) const;
    const Tween& SetLoops(int count, Loop loop = Loop::Restart) const;
    /// Ignores the time scale.
    const Tween& InRealTime() const;
    /// Takes as long as it says however slowly the frames come: a frame counts for all the time it took.
    const Tween& InWallTime() const;
    const Tween& OnStart(Callback callback) const;
    const Tween& OnUpdate(Callback callback) const;
    const Tween& OnComplete(Callback callback) const;
    /// Paths only: called with 0 at the start, then with n on reaching the n-th of the points given, counted from 1;
    /// so the argument is also the index of the point now headed for. Pausing inside it stops on that point.
    const Tween& OnWaypoint(std::function<void(int)> callback) const;

    /// Neither finished nor killed.
    bool IsActive() const;
    bool IsPlaying() const;
    void Pause() const;
    void Resume() const;
    /// Stops where it is. No completion callback runs, but whoever awaits it goes on.
    void Kill() const;
    /// Jumps to the end and runs the completion callback, once and at once.
    void Complete() const;

    CompletionWait operator co_await() const;

protected:
    friend class Sequence;

    std::shared_ptr<Timeline> timeline;
};

/// Tweens, pauses and callbacks in a row. Its own ease, linear by default, bends the time of the whole.
class Sequence : public Tween {
public:
    /// The sequence dies with `target`.
    explicit Sequence(const Object& target);

    const Sequence& Append(const Tween& step) const;
    /// Plays alongside the step appended last.
    const Sequence& Join(const Tween& step) const;
    const Sequence& Insert(float at, const Tween& step) const;
    const Sequence& AppendInterval(float seconds) const;
    const Sequence& AppendCallback(Callback callback) const;
};

/// Calls `apply` with the eased fraction.
Tween Progress(const Object& target, float seconds, std::function<void(float)> apply);

/// Takes any value that Lerp knows from what `get` answers at the first update to `to`.
template <class T, class Getter, class Setter>
Tween Value(const Object& target, Getter get, Setter set, T to, float seconds) {
    return Progress(target, seconds, [=, from = to, begun = false](float t) mutable {
        if (!std::exchange(begun, true)) from = get();
        set(t == 1 ? to : Lerp(from, to, t));
    });
}

Tween Move(Node& node, Vec3 to, float seconds);
Tween MoveY(Node& node, float y, float seconds);
Tween LocalMove(Node& node, Vec3 to, float seconds);
Tween LocalMoveY(Node& node, float y, float seconds);
Tween Scale(Node& node, Vec3 to, float seconds);
Tween Scale(Node& node, float to, float seconds);
/// To Euler angles, the short way round.
Tween Rotate(Node& node, Vec3 degrees, float seconds);
Tween LocalRotate(Node& node, Vec3 degrees, float seconds);
/// Turns to face a point.
Tween LookAt(Node& node, Vec3 point, float seconds);
/// The same about the vertical only.
Tween FaceTowards(Node& node, Vec3 point, float seconds);
/// From where the node stands through `points`, at constant speed under a linear ease.
Tween MoveAlong(Node& node, std::vector<Vec3> points, float seconds, PathShape shape = PathShape::Linear);
Tween DelayedCall(const Object& target, float seconds, Tween::Callback callback);

/// Makes room for that many tweens and sequences. There is no limit beyond it.
void Reserve(int count);
void KillAll(const Object& target);
/// Drops every tween of a node, its descendants and their components, and abandons whoever awaits them.
void AbandonAllUnder(const Node& root);

} // namespace engine::tween
