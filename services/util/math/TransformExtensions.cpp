/*
 * Turns nodes about the vertical axis and sets up the anchors and pivots of UI rectangles. The
 * heading functions reduce to the one that takes a point. The anchor and pivot functions use
 * enumerator values as table indices, so an enum and its tables must change order together.
 */
#include "services/util/math/TransformExtensions.h"

#include <array>
#include <cmath>

#include "engine/ui/RectTransform.h"

using namespace engine;
using namespace engine::ui;

namespace Tamberlo::TransformExtensions {
namespace {

/// In the order of PivotType, which is also how AnchorType begins.
constexpr std::array kPoints{kTopLeft, kMiddleLeft, kBottomLeft,  kTop,        kCenter,
                             kBottom,  kTopRight,   kMiddleRight, kBottomRight};

/// The rest of AnchorType, as minimum and maximum.
constexpr std::array kStretches{
    std::pair{kBottomLeft, kTopLeft},     std::pair{kBottom, kTop},
    std::pair{kBottomRight, kTopRight},   std::pair{kTopLeft, kTopRight},
    std::pair{kMiddleLeft, kMiddleRight}, std::pair{kBottomLeft, kBottomRight},
    std::pair{kBottomLeft, kTopRight},
};

} // namespace

float LookAngle_OnlyYAxis(const Node& tf, Vec3 lookTarget) {
    // The height difference is ignored. An offset of (1, 5, 1) gives 45 degrees, and a target
    // straight above gives 0.
    const Vec3 offset = lookTarget - tf.Position();
    return glm::degrees(std::atan2(offset.x, offset.z));
}

float LookAngle_OnlyYAxis(const Node& tf, const Node& lookTarget) {
    return LookAngle_OnlyYAxis(tf, lookTarget.Position());
}

void LookAt_OnlyYAxis(Node& tf, Vec3 lookTarget) { tf.SetRotation(Euler(0, LookAngle_OnlyYAxis(tf, lookTarget), 0)); }

void LookAt_OnlyYAxis(Node& tf, const Node& lookTarget) { LookAt_OnlyYAxis(tf, lookTarget.Position()); }

// Also clears the insets, so the rectangle fills its parent, whereas SetAnchor with FullStretch
// changes the anchors alone.
void SetFullStretch(RectTransform& src) { src.SetAnchors(kBottomLeft, kTopRight).SetInsets({}); }

void SetAnchor(RectTransform& src, AnchorType type) {
    const auto index = static_cast<std::size_t>(type);
    // The first nine types are points, with equal minimum and maximum. TopStretch is 12, so it
    // takes entry 3 of the stretches, top left to top right. A value past the last type makes at()
    // throw.
    const auto [min, max] =
        index < kPoints.size() ? std::pair{kPoints[index], kPoints[index]} : kStretches.at(index - kPoints.size());
    src.SetAnchors(min, max);
}

void SetAnchor(RectTransform& src, const Rect& rect) { src.SetAnchors(rect.min, rect.Max()); }

void SetPivot(RectTransform& src, PivotType type) { src.SetPivot(kPoints.at(static_cast<std::size_t>(type))); }

} // namespace Tamberlo::TransformExtensions
