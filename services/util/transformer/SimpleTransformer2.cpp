/*
 * Carries nodes to poses held by marker components, which are looked up by key. A timed move
 * gathers its target, duration, curve and callback in a Move, lets Admit check them and the keys,
 * and starts a routine that writes the target step by step, sets the exact end and calls back. The
 * lookups share two maps that InitSet fills once. Shake stands apart, with neither keys nor
 * callback.
 */
#include "services/util/transformer/SimpleTransformer2.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/async/Wait.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "services/util/math/MathUtil.h"
#include "services/util/waits/RoutineUtil.h"

using namespace engine;

namespace Tamberlo {
namespace {

using EOption = SimpleTransformer2::EOption;

constexpr std::string_view kBegin = "시작";
constexpr std::string_view kMiddle = "중간";
constexpr std::string_view kEnd = "끝";
constexpr std::string_view kCurve = "커브";

// A scoped enum has no & of its own, hence the casts. Position | Scale is 5, and 5 & 2 is 0, so a
// test for Rotation fails.
bool HasAny(EOption option, EOption flags) { return (static_cast<int>(option) & static_cast<int>(flags)) != 0; }

struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale;

    static Pose Of(const Node& node) { return {node.Position(), node.Rotation(), node.LocalScale()}; }

    /// Unclamped.
    Pose Towards(const Pose& end, float t) const {
        // glm::slerp takes the shorter way round, and normalising keeps rounding errors out of the
        // quaternion's length.
        return {Lerp(position, end.position, t), glm::normalize(glm::slerp(rotation, end.rotation, t)),
                Lerp(scale, end.scale, t)};
    }

    void ApplyTo(Node& target, EOption option) const {
        if (HasAny(option, EOption::Position)) target.SetPosition(position);
        if (HasAny(option, EOption::Rotation)) target.SetRotation(rotation);
        if (HasAny(option, EOption::Scale)) target.SetLocalScale(scale);
    }
};

// Each axis draws its own offset, so a range of 4 reaches 2 to either side, and a range of 0 gives
// the point itself.
Vec3 Scattered(Vec3 point, Vec3 range) {
    const auto offset = [] { return Dice().Range(-0.5f, 0.5f); };
    return point + range * Vec3{offset(), offset(), offset()};
}

} // namespace

void SimpleTransformer2::InitSet() {
    // Both OnStart and the lookups come through here, so a lookup works even before the component
    // has started.
    if (std::exchange(_initedSet, true)) return;
    for (const auto& info : _infos) {
        if (info) _infoSet[info->Key] = info;
    }
    for (const CurveInfo& curve : _curves) _curveSet[curve.Key] = curve;
}

// Gives the marker's node and not a copy of its pose, which lets Change follow a marker that
// moves. An empty key is refused even if an entry has one.
Ref<Node> SimpleTransformer2::GetTransform(const std::string& key) {
    InitSet();
    const auto found = _infoSet.find(key);
    // InitSet stores no null, so the last test is for a marker that has gone since.
    if (key.empty() || found == _infoSet.end() || !found->second) return nullptr;
    return found->second->GetNode();
}

Vec3 SimpleTransformer2::GetPosition(const std::string& key) {
    const Ref<Node> marker = GetTransform(key);
    return marker ? marker->Position() : kZero;
}

Vec3 SimpleTransformer2::GetRotation(const std::string& key) {
    const Ref<Node> marker = GetTransform(key);
    return marker ? EulerAngles(marker->Rotation()) : kZero;
}

Vec3 SimpleTransformer2::GetScale(const std::string& key) {
    const Ref<Node> marker = GetTransform(key);
    return marker ? marker->LocalScale() : kZero;
}

// The pointer leads into a map whose nodes stay put and which is filled just once, so a Move can
// hold it across frames while this component lives.
const AnimationCurve* SimpleTransformer2::GetCurve(const std::string& key) {
    InitSet();
    const auto found = _curveSet.find(key);
    return key.empty() || found == _curveSet.end() ? nullptr : &found->second.Curve;
}

void SimpleTransformer2::ChangeImmediate(const Ref<Node>& target, EOption option, const std::string& endKey) {
    if (!target) {
        LogError("[SimpleTransformer2.ChangeImmediate] 타겟을 찾을 수 없습니다.");
    } else if (endKey.empty()) {
        LogError("[SimpleTransformer2.ChangeImmediate] 변경할 정보의 키가 없습니다.");
    } else if (const Ref<Node> end = GetTransform(endKey)) {
        Pose::Of(end).ApplyTo(target, option);
    } else {
        LogError("[SimpleTransformer2.ChangeImmediate] 해당 키의 정보를 찾을 수 없습니다. key: {}", endKey);
    }
}

Routine SimpleTransformer2::Change(const Ref<Node>& target, EOption option, float duration, const std::string& endKey,
                                   const std::string& curveKey, Callback doneCallback, bool isClamped) {
    Move move{target, duration, GetCurve(curveKey), std::move(doneCallback)};
    if (!Admit("Change", move, {NeedPose(kEnd, endKey), NeedCurve(curveKey)})) return {};
    // The target doubles as the begin node, so the move starts from the target's own pose.
    return Co_Change(std::move(move), option, target, GetTransform(endKey), isClamped);
}

Routine SimpleTransformer2::Change(const Ref<Node>& target, EOption option, float duration, const std::string& beginKey,
                                   const std::string& endKey, const std::string& curveKey, Callback doneCallback,
                                   bool isClamped) {
    Move move{target, duration, GetCurve(curveKey), std::move(doneCallback)};
    if (!Admit("Change", move, {NeedPose(kBegin, beginKey), NeedPose(kEnd, endKey), NeedCurve(curveKey)})) return {};
    // Starts from the begin marker, wherever the target stands.
    return Co_Change(std::move(move), option, GetTransform(beginKey), GetTransform(endKey), isClamped);
}

Routine SimpleTransformer2::ChangePositionBezier(const Ref<Node>& target, EUpdateOption updateOption, float duration,
                                                 const std::string& middleKey, const std::string& endKey,
                                                 const std::string& curveKey, Callback doneCallback) {
    // Zero ranges scatter nothing, so the points are the markers' own. A refusal is logged as
    // ChangeBezier.
    return ChangeRangePositionBezier(target, updateOption, duration, middleKey, kZero, endKey, kZero, curveKey,
                                     std::move(doneCallback));
}

Routine SimpleTransformer2::ChangeRangePositionBezier(const Ref<Node>& target, EUpdateOption updateOption,
                                                      float duration, const std::string& middleKey, Vec3 middleRange,
                                                      const std::string& endKey, Vec3 endRange,
                                                      const std::string& curveKey, Callback doneCallback) {
    Move move{target, duration, GetCurve(curveKey), std::move(doneCallback)};
    if (!Admit("ChangeBezier", move, {NeedPose(kMiddle, middleKey), NeedPose(kEnd, endKey), NeedCurve(curveKey)}))
        return {};
    // Comes after Admit, since GetPosition answers zero for a missing marker. The points are drawn
    // once per call, so the path stays fixed during the move.
    const Vec3 middle = Scattered(GetPosition(middleKey), middleRange);
    const Vec3 end = Scattered(GetPosition(endKey), endRange);
    return Co_ChangePositionBezier(std::move(move), updateOption, middle, end);
}

void SimpleTransformer2::Shake(const Ref<Node>& target, float duration, int shakingCount, float maxRange,
                               float rangeRatio, bool toSmall) {
    // With a positive duration, a count of 0 would make a leg infinitely long. A negative count
    // runs no legs.
    if (target && shakingCount != 0) Co_Shake(target, duration, shakingCount, maxRange, rangeRatio, toSmall);
}

Vec3 SimpleTransformer2::LerpBezier(Vec3 start, Vec3 middle, Vec3 end, float delta) {
    return MathUtil::Calc_Bezier(start, middle, end, delta);
}

// A range of 2, a ratio of 0.5 and a count of 3 give 0.25. A count below 0 is taken as 0 and gives
// the range itself.
float SimpleTransformer2::CalcShakeToLargeRange(float range, float ratio, int count) {
    return range * std::pow(ratio, static_cast<float>(std::max(count, 0)));
}

SimpleTransformer2::Need SimpleTransformer2::NeedPose(std::string_view role, const std::string& key) {
    return {role, key, GetTransform(key) != nullptr};
}

SimpleTransformer2::Need SimpleTransformer2::NeedCurve(const std::string& key) {
    return {kCurve, key, GetCurve(key) != nullptr};
}

// Logs one cause, the first that applies: no target, an empty key, then an unknown key. An empty
// key also counts as not found, so it is tested ahead of the unknown ones to get its own message.
bool SimpleTransformer2::Admit(std::string_view function, const Move& move, std::initializer_list<Need> needs) {
    const Need* unnamed = std::ranges::find(needs, "", &Need::key);
    const Need* missing = std::ranges::find(needs, false, &Need::isFound);
    if (!move.target) {
        Refuse(function, move, "타겟을 찾을 수 없습니다.");
    } else if (unnamed != needs.end()) {
        Refuse(function, move, fmt::format("{} 정보의 키가 없습니다.", unnamed->role));
    } else if (missing != needs.end()) {
        Refuse(function, move, fmt::format("{} 정보를 찾을 수 없습니다. key: {}", missing->role, missing->key));
    } else {
        return true;
    }
    return false;
}

// The callback runs here too, so a caller that waits for it is not left hanging by a move that
// never starts.
void SimpleTransformer2::Refuse(std::string_view function, const Move& move, std::string_view reason) {
    LogError("[SimpleTransformer2.{}] {}", function, reason);
    if (move.doneCallback) move.doneCallback();
}

Routine SimpleTransformer2::Co_Change(Move move, EOption option, Ref<Node> begin, Ref<Node> end, bool isClamped) {
    if (!HasAny(option, EOption::Position | EOption::Rotation | EOption::Scale)) {
        Refuse("Change", move, fmt::format("해당 옵션을 실행할 수 없습니다. option: {}", static_cast<int>(option)));
        co_return;
    }
    const Pose start = Pose::Of(begin);
    // A duration of 0 or less skips the loop, and with it the division, and the target goes
    // straight to the end.
    for (float timer = 0; timer < move.duration; timer += DeltaTime()) {
        const float progress = move.curve->Evaluate(timer / move.duration);
        start.Towards(Pose::Of(end), isClamped ? Clamp01(progress) : progress).ApplyTo(move.target, option);
        co_await NextFrame();
    }
    // Needed because the loop stops short of the full time and the curve need not end at 1. With a
    // duration of 1 and steps of 0.4, the loop writes at 0, 0.4 and 0.8.
    Pose::Of(end).ApplyTo(move.target, option);
    if (move.doneCallback) move.doneCallback();
}

Routine SimpleTransformer2::Co_ChangePositionBezier(Move move, EUpdateOption updateOption, Vec3 middle, Vec3 end) {
    const Vec3 begin = move.target->Position();
    for (float timer = 0; timer < move.duration; timer += DeltaTime()) {
        // The curve's value is passed on unclamped; there is no isClamped choice here.
        move.target->SetPosition(LerpBezier(begin, middle, end, move.curve->Evaluate(timer / move.duration)));
        if (updateOption == EUpdateOption::EveryPhysicsStep) {
            co_await RoutineUtil::WaitForPhysicsStep();
        } else {
            co_await NextFrame();
        }
    }
    move.target->SetPosition(end);
    if (move.doneCallback) move.doneCallback();
}

Routine SimpleTransformer2::Co_Shake(Ref<Node> target, float duration, int shakingCount, float maxRange,
                                     float rangeRatio, bool toSmall) {
    // There are shakingCount + 1 legs of this length: 4 jolts in 1 second take 0.25 each, and the
    // way back brings the total to about 1.25.
    const float interval = duration / static_cast<float>(shakingCount);
    const Vec3 rest = target->Position();
    for (int leg = 0; leg <= shakingCount; ++leg) {
        const Vec3 begin = target->Position();
        // Aims are set from `rest` and not from where the last leg stopped, so the jolts do not
        // wander off. The last leg keeps `rest` itself as its aim.
        Vec3 end = rest;
        if (leg < shakingCount) {
            // For 4 jolts the exponents run 0 to 3 when dying down and 4 to 1 when building up. A
            // range of 1 and a ratio of 0.75 give 1 down to 0.42, or 0.32 up to 0.75, so the
            // growing jolts stay below the full range.
            const float range = CalcShakeToLargeRange(maxRange, rangeRatio, toSmall ? leg : shakingCount - leg);
            end += AngleAxis(Dice().Range(0.0f, 360.0f), kUp) * kRight * range;
        }
        for (float timer = 0; timer < interval; timer += DeltaTime()) {
            target->SetPosition(Lerp(begin, end, timer / interval));
            co_await NextFrame();
        }
    }
}

} // namespace Tamberlo
