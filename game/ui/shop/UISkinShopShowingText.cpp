/*
 * Fills the three labels of a row and then rebuilds its layout, so that the layout works from the
 * new texts.
 */
#include "game/ui/shop/UISkinShopShowingText.h"

#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace VELMODEV {

void UISkinShopShowingText::SetText(const std::string& category, const std::string& title, const std::string& value) {
    categoryText->SetText(category);
    TitleText->SetText(title);
    ValueText->SetText(value);
    ui::RebuildLayout(GetNode());
}

} // namespace VELMODEV
