/*
 * Collects the images below this node once, inactive ones included, and later tints them together
 * as the button is switched on or off.
 */
#include "game/ui/widgets/UITriggeringActive.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace VELMODEV::Component::UI {

void UITriggeringActive::OnCreate() { images = GetNode().GetAllInChildren<ui::Image>(Include::Inactive); }

void UITriggeringActive::ActivateDeActive(bool on) {
    if (!GetNode().IsActive()) return;
    button->interactable = on;
    for (const auto& image : images) image->color = on ? kWhite : deactiveColor;
}

} // namespace VELMODEV::Component::UI
