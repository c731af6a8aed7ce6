/*
 * Declares the component that hands the settings on to the bubble and to the canvas around it.
 */
#pragma once

#include "services/util/toast/SimpleToastMessageItemView.h"
#include "services/util/toast/SimpleToastMessageSettings.h"

namespace Tamberlo {

/// The toast's canvas.
class SimpleToastMessageView : public engine::Component {
public:
    /// Places the bubble.
    engine::Ref<engine::ui::RectTransform> _rtfAlign;
    engine::Ref<SimpleToastMessageItemView> _itemView;

    void Init(const SimpleToastMessageSettings& settings);

private:
    // The place before any offset; empty until the first Init.
    std::optional<engine::Vec2> _orgAlignPos;
};

} // namespace Tamberlo
