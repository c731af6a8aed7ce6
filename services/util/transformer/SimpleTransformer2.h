#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Node.h"
#include "services/util/math/AnimationCurve.h"
#include "services/util/transformer/SimpleTransformInfo.h"

namespace Tamberlo {

/// Moves, turns and scales nodes between named poses along named curves. A call that cannot start logs why, calls its
/// callback and returns an empty routine. Disabling the component ends every move without its callback.
class SimpleTransformer2 : public engine::Component {
public:
    /// Flags.
    enum class EOption { Position = 1, Rotation = 2, Scale = 4 };
    friend constexpr EOption operator|(EOption a, EOption b) {
        return static_cast<EOption>(static_cast<int>(a) | static_cast<int>(b));
    }

    enum class EUpdateOption { EveryFrame, EveryPhysicsStep };

    struct CurveInfo {
        std::string Key;
        AnimationCurve Curve;
    };

    using Callback = std::function<void()>;

    /// Read once, at the start or on first use. Of two entries with one key, the later counts.
    std::vector<engine::Ref<SimpleTransformInfo>> _infos;
    std::vector<CurveInfo> _curves;

    void InitSet();

    /// None, or zero, for a key that names nothing.
    engine::Ref<engine::Node> GetTransform(const std::string& key);
    engine::Vec3 GetPosition(const std::string& key);
    /// Euler angles in degrees.
    engine::Vec3 GetRotation(const std::string& key);
    engine::Vec3 GetScale(const std::string& key);
    const AnimationCurve* GetCurve(const std::string& key);

    void ChangeImmediate(const engine::Ref<engine::Node>& target, EOption option, const std::string& endKey);
    /// These follow an end marker that moves. Unless `isClamped`, a curve may overshoot.
    engine::Routine Change(const engine::Ref<engine::Node>& target, EOption option, float duration,
                           const std::string& endKey, const std::string& curveKey, Callback doneCallback = {},
                           bool isClamped = true);
    engine::Routine Change(const engine::Ref<engine::Node>& target, EOption option, float duration,
                           const std::string& beginKey, const std::string& endKey, const std::string& curveKey,
                           Callback doneCallback = {}, bool isClamped = true);

    /// These read their markers once. A range is the size of a box around the marker, from which a point is drawn.
    engine::Routine ChangePositionBezier(const engine::Ref<engine::Node>& target, EUpdateOption updateOption,
                                         float duration, const std::string& middleKey, const std::string& endKey,
                                         const std::string& curveKey, Callback doneCallback = {});
    engine::Routine ChangeRangePositionBezier(const engine::Ref<engine::Node>& target, EUpdateOption updateOption,
                                              float duration, const std::string& middleKey, engine::Vec3 middleRange,
                                              const std::string& endKey, engine::Vec3 endRange,
                                              const std::string& curveKey, Callback doneCallback = {});

    /// Level jolts that die down, or else build up, within `duration`, and then one more of the same length back.
    void Shake(const engine::Ref<engine::Node>& target, float duration, int shakingCount, float maxRange,
               float rangeRatio = 0.75f, bool toSmall = true);

    static engine::Vec3 LerpBezier(engine::Vec3 start, engine::Vec3 middle, engine::Vec3 end, float delta);
    static float CalcShakeToLargeRange(float range, float ratio, int count);

private:
    /// A key that a call needs: what the log calls it, and whether it names anything.
    struct Need {
        std::string_view role;
        std::string_view key;
        bool isFound;
    };

    struct Move {
        engine::Ref<engine::Node> target;
        float duration;
        const AnimationCurve* curve;
        Callback doneCallback;
    };

    void OnStart() override { InitSet(); }
    void OnDisable() override { StopAllRoutines(); }

    Need NeedPose(std::string_view role, const std::string& key);
    Need NeedCurve(const std::string& key);
    /// Refuses the move, and answers false, when its target or something it needs is missing.
    static bool Admit(std::string_view function, const Move& move, std::initializer_list<Need> needs);
    static void Refuse(std::string_view function, const Move& move, std::string_view reason);

    engine::Routine Co_Change(Move move, EOption option, engine::Ref<engine::Node> begin, engine::Ref<engine::Node> end,
                              bool isClamped);
    engine::Routine Co_ChangePositionBezier(Move move, EUpdateOption updateOption, engine::Vec3 middle,
                                            engine::Vec3 end);
    engine::Routine Co_Shake(engine::Ref<engine::Node> target, float duration, int shakingCount, float maxRange,
                             float rangeRatio, bool toSmall);

    bool _initedSet = false;
    std::map<std::string, engine::Ref<SimpleTransformInfo>> _infoSet;
    std::map<std::string, CurveInfo> _curveSet;
};

} // namespace Tamberlo
