/*
 * Adds the children's widths to one gap fewer than there are children: three of 100 with a spacing
 * of 10 make 320.
 */
#include "game/ui/widgets/UIAutoSizer.h"

#include "engine/ui/Layout.h"

using namespace engine;

namespace VELMODEV {

void UIAutoSizer::OnCreate() {
    float width = Sibling<ui::Layout>()->rules.spacing * static_cast<float>(GetNode().ChildCount() - 1);
    for (const auto& child : GetNode().Children()) width += ui::RectOf(*child).Size().x;
    ui::RectTransform& rect = ui::RectOf(*this);
    rect.SetSize({width, rect.Size().y});
}

} // namespace VELMODEV
