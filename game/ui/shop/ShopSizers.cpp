/*
 * Sizes shop cards and paging areas from their parents when they are enabled, so that their
 * proportions hold at different panel sizes.
 */
#include "game/ui/shop/ShopSizers.h"

#include <algorithm>

#include "engine/async/Wait.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace VELMODEV {

namespace {

// Width over height.
constexpr float kCardAspect = 1.0f / 3;
constexpr float kPictureAspect = 0.8299595f;
constexpr float kLockAspect = 0.8125f;

} // namespace

Routine UIShopContentsAutoSizer::Resize() {
    // The layout gets a frame to settle before parentRect is measured; parentRect must be assigned
    // by then.
    co_await NextFrame();
    const float height = parentRect->Size().y;
    const float width = height * kCardAspect;
    ui::RectOf(*this).SetSize({width, height});
    // Taking the smaller value fits the picture inside the card. At height 900 the card is 300
    // wide, and the picture is 300 by about 361, then 255 by 307 after scaling.
    contentsImage->SetSize(Vec2{width, std::min(width / kPictureAspect, height)} * 0.85f);
    selectBTN->SetSize(Vec2{std::min(width, height) * 0.35f});
    lockImg->SetSize(Vec2{kLockAspect, 1} * std::min(width / kLockAspect, height) * 0.25f);

    const Vec2 buttonSize = Vec2{width, std::min(width * 0.5f, height)} * 0.9f;
    const float side = std::min(buttonSize.x, buttonSize.y);
    for (const BuyButton& button : buyRecttransforms) {
        button.rect->SetSize(buttonSize);
        button.buyInsideImg->SetSize(Vec2{side * 0.5f});
        ui::RectOf(*button.buyInsideTextRect).SetSize({button.buyInsideTextRect->PreferredSize().x, side * 0.6f});
    }
    ui::RebuildLayout(GetNode());
}

void UIShopPrevNextBTNSizer::OnEnable() {
    const float half = ui::RectOf(*GetNode().Parent()).Size().x / 2;
    // In a panel 800 wide, Next begins 400 from the left and Prev ends 400 from the right.
    ui::RectOf(*this).SetInsets(type == BTNType::Next ? ui::Insets{.left = half} : ui::Insets{.right = half});
}

} // namespace VELMODEV
