#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Fwd.h"

namespace Tamberlo {

// clang-format off
enum class AnchorType {
    LeftTop, LeftMiddle, LeftBottom,
    CenterTop, CenterMiddle, CenterBottom,
    RightTop, RightMiddle, RightBottom,
    LeftStretch, CenterStretch, RightStretch,
    TopStretch, MiddleStretch, BottomStretch,
    FullStretch,
};

enum class PivotType {
    LeftTop, LeftMiddle, LeftBottom,
    CenterTop, CenterMiddle, CenterBottom,
    RightTop, RightMiddle, RightBottom,
};
// clang-format on

namespace TransformExtensions {

/// The heading to the target in degrees: 0 is +z and 90 is +x.
float LookAngle_OnlyYAxis(const engine::Node& tf, engine::Vec3 lookTarget);
float LookAngle_OnlyYAxis(const engine::Node& tf, const engine::Node& lookTarget);
/// Drops any tilt.
void LookAt_OnlyYAxis(engine::Node& tf, engine::Vec3 lookTarget);
void LookAt_OnlyYAxis(engine::Node& tf, const engine::Node& lookTarget);

void SetFullStretch(engine::ui::RectTransform& src);
/// These leave the anchored position and the size delta as they are.
void SetAnchor(engine::ui::RectTransform& src, AnchorType type);
void SetAnchor(engine::ui::RectTransform& src, const engine::Rect& rect);
void SetPivot(engine::ui::RectTransform& src, PivotType type);

} // namespace TransformExtensions
} // namespace Tamberlo
