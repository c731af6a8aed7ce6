/*
 * Moves objects and money through the air and formats a few texts. MoveObject flies an item along
 * a tweened path, then attaches it to a parent, returns it to the pool, or both. The two
 * random-arc methods only lay out a curve; FlyMoney follows it frame by frame, aiming at the
 * target's current position, and ends with the vibration, sound and pulse. All of these flights
 * are tasks, so their nodes must outlast the waits in between.
 */
#include "game/core/ExtensionMethods.h"

#include <algorithm>

#include "engine/async/Wait.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "game/core/Vibration.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/sound/SoundManager.h"
#include "game/ui/hud/UIIndicator.h"

using namespace engine;

namespace VELMODEV {
namespace {

constexpr float kFoodFlightSeconds = 0.4f;
constexpr float kFlightSeconds = 0.2f;
constexpr float kDisposalSeconds = 0.1f;
/// The player walks on, so a flight to the player is cut short before it visibly misses.
constexpr float kPlayerFlightPart = 0.7f;
constexpr float kPulseSeconds = 0.1f;
constexpr float kLandingPulse = 1.3f;
constexpr float kMoneyBarPulse = 1.2f;

struct CancelFlag {
    bool set = false;
};

/// A cubic Bezier curve whose end follows a target.
struct Arc {
    float seconds = 0;
    Vec3 start;
    Vec3 launch;
    Vec3 approach;
    Vec3 aboveTarget;
    bool facesAhead = false;
    /// The widget that pulses as the money lands: the money bar, unless the flight is to another widget.
    Ref<Node> pulses;

    // The weights add up to 1: at t = 0 the result is `start`, at t = 1 it is `end`, and at 0.5
    // they are 1/8, 3/8, 3/8 and 1/8.
    Vec3 PointAt(float t, Vec3 end) const {
        const float u = 1 - t;
        return u * u * u * start + 3 * u * u * t * launch + 3 * u * t * t * approach + t * t * t * end;
    }
    // The derivative of PointAt, used for the direction of flight.
    Vec3 TangentAt(float t, Vec3 end) const {
        const float u = 1 - t;
        return 3 * u * u * (launch - start) + 6 * u * t * (approach - launch) + 3 * t * t * (end - approach);
    }
};

// Ends at scale 1, whatever the scale was before.
void Pulse(Node& node, float scale) {
    tween::Sequence(node).Append(tween::Scale(node, scale, kPulseSeconds)).Append(tween::Scale(node, 1, kPulseSeconds));
}

// The midpoint raised by half the distance, but by no less than 1: points 6 apart give a rise of
// 3, points 0.5 apart a rise of 1.
Vec3 Apex(Vec3 start, Vec3 end) {
    const float distance = glm::distance(start, end);
    return (start + end) / 2.0f + kUp * (distance > 1 ? distance / 2 : 1);
}

float RandomArcSeconds() {
    constexpr float kSpeed = 2;
    // Gives 0.4 to 0.5 seconds.
    return Dice().Range(0.8f, 1.0f) / kSpeed;
}

/// A random step along a node's own axes: sideways and ahead up to a quarter, and upwards within the given range.
Vec3 RandomLift(const Node& node, float lowest, float highest) {
    constexpr float kStray = 0.25f;
    return node.Rotation() *
           Vec3{Dice().Range(-kStray, kStray), Dice().Range(lowest, highest), Dice().Range(-kStray, kStray)};
}

Task FlyMoney(Ref<Node> money, Ref<Node> target, Arc arc, bool pushToPool) {
    for (float elapsed = 0; elapsed <= arc.seconds;) {
        // Checked every frame, since the target can vanish during a wait. The money then goes back
        // to the pool even if pushToPool is false.
        if (!target) {
            ObjectPool::Instance().ReturnObjectToPool(money);
            co_return;
        }
        elapsed += DeltaTime();
        // The clamp makes the flight end exactly on the target. For 0.4 seconds at 0.15 a frame, t
        // runs 0.375, 0.75 and then 1 instead of 1.125.
        const float t = Clamp01(elapsed / arc.seconds);
        const Vec3 end = target->Position() + arc.aboveTarget;
        money->SetPosition(arc.PointAt(t, end));
        if (arc.facesAhead) money->SetRotation(LookRotation(Normalized(arc.TangentAt(t, end))));
        co_await NextFrame();
    }

    Vibration::Vibrate();
    SoundManager::PlaySFXOneShot(SFX::SE_CollectMoney, false);
    if (arc.pulses) {
        Pulse(arc.pulses, kMoneyBarPulse);
    } else if (const auto hud = UIIndicator::Existing(); hud && hud->moneyBarUITrf) {
        Pulse(hud->moneyBarUITrf, kMoneyBarPulse);
    }
    if (pushToPool) ObjectPool::Instance().ReturnObjectToPool(money);
}

} // namespace

bool& ExtensionMethods::isCancel() { return PerRun<CancelFlag>().set; }

Task ExtensionMethods::MoveObject(Ref<Node> moveTf, Vec3 destPos, Ref<Node> _parent, bool pushToPool, bool player,
                                  bool ancher, Vec3 completePos, bool food) {
    // With neither a parent nor the pool to end in, the object is placed at once, without a
    // flight.
    if (!_parent && !pushToPool) {
        moveTf->SetLocalPosition(destPos).SetParent(nullptr);
        co_return;
    }

    float seconds = pushToPool ? kDisposalSeconds : kFlightSeconds;
    // Overrides the disposal time too, so food bound for the pool also takes 0.4 seconds.
    if (food) seconds = kFoodFlightSeconds;
    const tween::Tween flight =
        tween::MoveAlong(moveTf, {Apex(moveTf->Position(), destPos), destPos}, seconds, PathShape::CatmullRom)
            .SetEase(Ease::Linear);
    // Completing the tween also ends the await below: an ordinary flight to the player is cut at
    // 0.14 seconds, one with food at 0.28.
    if (player) tween::DelayedCall(*moveTf, kPlayerFlightPart * seconds, [flight] { flight.Complete(); }).InRealTime();
    co_await flight;

    if (_parent) {
        // Here destPos.y serves as a height above the parent, except at the pelvis, where the
        // height is the parent's world y less destPos.y. With `ancher` set, completePos is used
        // instead.
        const float height = _parent->name == attachPointPelvis ? _parent->Position().y - destPos.y : destPos.y;
        // Must come before the local position and rotation, which are relative to the new parent.
        moveTf->SetParent(_parent);
        moveTf->SetLocalPosition(ancher ? completePos : kUp * height).SetLocalRotation(kNoRotation);
        Pulse(moveTf, kLandingPulse);
    } else {
        moveTf->SetPosition(destPos);
    }
    if (pushToPool) ObjectPool::Instance().ReturnObjectToPool(moveTf);
}

Task ExtensionMethods::MoveInRandomArc(Ref<Node> moveTf, Ref<Node> destPos, bool pushToPool) {
    constexpr float kToss = 4;
    if (!moveTf) return {};
    Arc arc{.seconds = RandomArcSeconds(), .start = moveTf->Position(), .aboveTarget = kUp * 0.5f, .facesAhead = true};
    // The toss multiplies the lift by 4, so the curve first heads 2 to 3 up and at most 1 to each
    // side, along the money's own axes.
    arc.launch = arc.start + kToss * RandomLift(moveTf, 0.5f, 0.75f);
    // Without a target `approach` stays unset, which does no harm: FlyMoney returns the money to
    // the pool before it reads the curve.
    if (destPos) arc.approach = destPos->Position() + arc.aboveTarget + RandomLift(moveTf, 0.25f, 1);
    return FlyMoney(moveTf, destPos, arc, pushToPool);
}

Task ExtensionMethods::MoveInRandomArcUI(Ref<Node> moveTf, Ref<Node> destPos, bool pushToPool) {
    constexpr float kScatter = 200;
    if (!moveTf) return {};
    Arc arc{.seconds = RandomArcSeconds(), .start = moveTf->Position()};
    // Scatters only in the widget's own plane, by up to 200 along each axis, with no lift.
    arc.launch =
        arc.start + moveTf->Rotation() * Vec3{Dice().Range(-kScatter, kScatter), Dice().Range(-kScatter, kScatter), 0};
    if (destPos) arc.approach = destPos->Position();
    // The target widget itself pulses on landing, in place of the money bar.
    arc.pulses = destPos;
    return FlyMoney(moveTf, destPos, arc, pushToPool);
}

std::string ExtensionMethods::Convert(int integer) {
    // The decimal is cut off, not rounded: 999 stays "999", 1000 gives "1.0k" and 1999 gives
    // "1.9k".
    return integer < 1000 ? std::to_string(integer) : fmt::format("{}.{}k", integer / 1000, integer % 1000 / 100);
}

std::string ExtensionMethods::Convert(float floatprise) { return Convert(Truncate(floatprise)); }

void ExtensionMethods::ReturnChilds(const Node& tf) {
    // Goes through all descendants, not just direct children; `tf` itself is not returned.
    for (const Ref<Node>& descendant : tf.Descendants()) ObjectPool::Instance().ReturnObjectToPool(descendant);
}

std::string ExtensionMethods::GetFullException(const std::exception& e) {
    // typeid on a reference to a polymorphic class yields the dynamic type, so the thrown class is
    // named, not std::exception.
    return fmt::format("{} \n{}", e.what(), ShortTypeName(typeid(e)));
}

} // namespace VELMODEV
