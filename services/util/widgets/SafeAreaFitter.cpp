/*
 * Turns the safe area's fractions of the screen into anchors, with one Span per axis, in the
 * frames where they differ from those last seen.
 */
#include "services/util/widgets/SafeAreaFitter.h"

#include <utility>

#include "engine/ui/Canvas.h"

using namespace engine;

namespace Tamberlo {

void SafeAreaFitter::OnLateUpdate() {
    const Rect safe = ui::SafeAreaFractions();
    if (std::exchange(fitted, safe) == safe) return;
    const auto rectTransform = Sibling<ui::RectTransform>();
    if (!rectTransform) return;
    const Vec2 across = Span(AreaType::Left, AreaType::Right, safe.min.x, safe.Max().x);
    const Vec2 up = Span(AreaType::Bottom, AreaType::Top, safe.min.y, safe.Max().y);
    rectTransform->SetAnchors({across[0], up[0]}, {across[1], up[1]});
}

Vec2 SafeAreaFitter::Span(AreaType lowSide, AreaType highSide, float low, float high) const {
    const bool hasLow = (type | lowSide) == type;
    const bool hasHigh = (type | highSide) == type;
    // With a safe stretch of 0.1 to 0.95, a lone low side gives 0 to 0.1, the margin itself. With
    // both sides or neither flagged, isOuter changes nothing.
    if (isOuter && hasLow != hasHigh) return hasLow ? Vec2{0, low} : Vec2{high, 1};
    return {hasLow ? low : 0, hasHigh ? high : 1};
}

} // namespace Tamberlo
