#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Tamberlo {

/// Anchors its rectangle to the screen's safe area, or to a margin outside it, and again whenever that changes.
class SafeAreaFitter : public engine::Component {
public:
    /// Flags.
    enum class AreaType { None = 0, Top = 1, Bottom = 2, Vertical = 3, Left = 4, Right = 8, Horizontal = 12 };

    /// Covers the margin of a side that is flagged alone, instead of keeping clear of it.
    bool isOuter = false;
    AreaType type = AreaType::Vertical;

private:
    void OnLateUpdate() override;
    /// The anchors along one axis, given the safe stretch of it.
    engine::Vec2 Span(AreaType lowSide, AreaType highSide, float low, float high) const;

    std::optional<engine::Rect> fitted;
};

constexpr SafeAreaFitter::AreaType operator|(SafeAreaFitter::AreaType a, SafeAreaFitter::AreaType b) {
    return static_cast<SafeAreaFitter::AreaType>(static_cast<int>(a) | static_cast<int>(b));
}

} // namespace Tamberlo
