#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextStyle.h"

namespace engine::ui {

enum class Axis { Horizontal, Vertical };

struct LayoutRules {
    Axis axis = Axis::Horizontal; ///< A row runs left to right, a column top to bottom.
    float spacing = 0;
    Insets padding;
    Vec2 align = kCenter; ///< Where the children gather when there is room to spare.
    Fit fit = Fit::None; ///< The rectangle takes the size of its children.
    bool stretch = false; ///< Children take the full height of a row, or the full width of a column.

    bool operator==(const LayoutRules&) const = default;
};

/// Lines up the active children that have a rectangle, by their unscaled sizes. It catches up with any change, to the
/// rules too, before the frame is drawn.
class Layout : public Component {
public:
    explicit Layout(LayoutRules rules = {}) : rules(rules) {}

    LayoutRules rules;

    void MarkStale() { stale = true; }
    void Arrange();
    /// Arranges the enabled layouts that are out of date.
    static void SettleAll();

private:
    void OnEnable() override;
    void OnDisable() override;

    LayoutRules arranged;
    bool stale = true;
};

/// Arranges every layout on and below a node now, whether or not it is active.
void RebuildLayout(Node& root);

} // namespace engine::ui
