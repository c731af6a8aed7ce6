/*
 * Forwards widget events to the view's hooks with the widget as argument. A toggle's new value is
 * not passed on, so the hook must ask the toggle.
 */
#include "services/util/views/UIBase.h"

#include "engine/ui/Toggle.h"

using namespace engine;

namespace Tamberlo::UIv2 {

void UIBase::BindButton(ui::Button& button) {
    button.onClick.Subscribe(*this, [this, &button] { OnButtonEvent(button); });
}

void UIBase::BindToggle(ui::Toggle& toggle) {
    toggle.onValueChanged.Subscribe(*this, [this, &toggle](bool) { OnToggleEvent(toggle); });
}

} // namespace Tamberlo::UIv2
