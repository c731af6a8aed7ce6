#pragma once

#include <functional>

#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"

namespace Tamberlo::TweenUtil {

/// What an animation writes.
class ITweenJob {
public:
    virtual ~ITweenJob() = default;

    /// Whether the target is gone, which ends the animation.
    virtual bool IsInvalid() const = 0;
    /// The ratio is not clamped.
    virtual void Set(float ratio) = 0;
    virtual void SetStart() = 0;
    virtual void SetEnd() = 0;
};

/// Takes a vector or a colour along a straight line.
template <class Target, class Value, auto write>
class LineJob : public ITweenJob {
public:
    LineJob(engine::Ref<Target> to, Value start, Value end) : to(std::move(to)), start(start), end(end) {}

    const engine::Ref<Target> to;
    const Value start;
    const Value end;

    bool IsInvalid() const override { return !to; }
    void Set(float ratio) override { std::invoke(write, *to, engine::Lerp(start, end, ratio)); }
    void SetStart() override { std::invoke(write, *to, start); }
    void SetEnd() override { std::invoke(write, *to, end); }
};

/// Turns by the difference of the Euler angles, unwrapped: from 0 to 350 degrees is the long way round.
template <auto write>
class RotationJob : public ITweenJob {
public:
    RotationJob(engine::Ref<engine::Node> to, engine::Vec3 start, engine::Vec3 end)
        : to(std::move(to)), start(engine::Euler(start)), end(engine::Euler(end)), gap(end - start) {}
    RotationJob(engine::Ref<engine::Node> to, engine::Quat start, engine::Quat end)
        : to(std::move(to)), start(start), end(end), gap(engine::EulerAngles(end) - engine::EulerAngles(start)) {}

    const engine::Ref<engine::Node> to;
    const engine::Quat start;
    const engine::Quat end;
    const engine::Vec3 gap;

    bool IsInvalid() const override { return !to; }
    void Set(float ratio) override { std::invoke(write, *to, start * engine::Euler(gap * ratio)); }
    void SetStart() override { std::invoke(write, *to, start); }
    void SetEnd() override { std::invoke(write, *to, end); }
};

/// Hands the ratio to a function of the caller's.
template <class T>
class ManualJob : public ITweenJob {
public:
    using Interpolate = std::function<void(const T&, float)>;

    ManualJob(T to, Interpolate interpolate) : to(std::move(to)), interpolate(std::move(interpolate)) {}

    const T to;
    const Interpolate interpolate;

    /// Only a pointer or a handle can be gone.
    bool IsInvalid() const override {
        if constexpr (requires { *to, to == nullptr; }) return to == nullptr;
        return false;
    }
    void Set(float ratio) override { interpolate(to, ratio); }
    void SetStart() override { interpolate(to, 0); }
    void SetEnd() override { interpolate(to, 1); }
};

namespace detail {

inline void WriteScale(engine::Node& to, engine::Vec3 scale) { to.SetLocalScale(scale); }

inline engine::Color& ColorOf(engine::MeshRenderer& to) { return to.material.color; }
inline engine::Color& ColorOf(engine::SpriteRenderer& to) { return to.color; }
inline engine::Color& ColorOf(engine::ui::Graphic& to) { return to.color; }

template <class Target>
void WriteColor(Target& to, engine::Color color) {
    ColorOf(to) = color;
}

} // namespace detail

using WorldPositionJob = LineJob<engine::Node, engine::Vec3, &engine::Node::SetPosition>;
using LocalPositionJob = LineJob<engine::Node, engine::Vec3, &engine::Node::SetLocalPosition>;
using ScaleJob = LineJob<engine::Node, engine::Vec3, detail::WriteScale>;
using WorldRotationJob = RotationJob<&engine::Node::SetRotation>;
using LocalRotationJob = RotationJob<&engine::Node::SetLocalRotation>;

template <class Target>
using ColorJob = LineJob<Target, engine::Color, detail::WriteColor<Target>>;
/// A material is reached through the renderer that holds it.
using MaterialColorJob = ColorJob<engine::MeshRenderer>;
using SpriteColorJob = ColorJob<engine::SpriteRenderer>;
using GraphicColorJob = ColorJob<engine::ui::Graphic>;

} // namespace Tamberlo::TweenUtil
