#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Node.h"
#include "engine/ui/Fwd.h"

namespace VELMODEV {

/// Sizes a card and its pieces from the height of the carousel, one frame after it is shown.
class UIShopContentsAutoSizer : public engine::Component {
public:
    struct BuyButton {
        engine::Ref<engine::ui::RectTransform> rect;
        engine::Ref<engine::ui::RectTransform> buyInsideImg;
        engine::Ref<engine::ui::Label> buyInsideTextRect;
    };

    engine::Ref<engine::ui::RectTransform> parentRect;
    engine::Ref<engine::ui::RectTransform> contentsImage;
    engine::Ref<engine::ui::RectTransform> selectBTN;
    std::vector<BuyButton> buyRecttransforms;
    engine::Ref<engine::ui::RectTransform> lockImg;

private:
    void OnEnable() override { Resize(); }

    engine::Routine Resize();
};

/// Makes a paging area cover its half of the panel.
class UIShopPrevNextBTNSizer : public engine::Component {
public:
    enum class BTNType { Next, Prev };

    BTNType type = BTNType::Next;

private:
    void OnEnable() override;
};

} // namespace VELMODEV
