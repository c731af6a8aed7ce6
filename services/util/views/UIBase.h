#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Fwd.h"

namespace Tamberlo::UIv2 {

/// The click hooks of a view, which tells its buttons and toggles apart by comparing them with its own references.
class IClickEventable {
public:
    virtual ~IClickEventable() = default;

    virtual void OnButtonEvent(engine::ui::Button& button) = 0;
    virtual void OnToggleEvent(engine::ui::Toggle& toggle) = 0;
};

/// Marks the kit's views.
class IAssignable {};

/// The base of the service layer's popup views.
class UIBase : public engine::Component, public IAssignable, public IClickEventable {
public:
    void OnButtonEvent(engine::ui::Button& /*button*/) override {}
    void OnToggleEvent(engine::ui::Toggle& /*toggle*/) override {}

    /// Sends a widget's clicks to the hooks above. The view's template calls these.
    void BindButton(engine::ui::Button& button);
    void BindToggle(engine::ui::Toggle& toggle);
};

} // namespace Tamberlo::UIv2

namespace Tamberlo {
using UIv2::UIBase;
}
