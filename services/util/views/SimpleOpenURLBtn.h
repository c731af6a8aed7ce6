#pragma once

#include <string>

#include "engine/core/Device.h"
#include "engine/core/PerRun.h"
#include "engine/ui/Button.h"

namespace Tamberlo::UIv2 {

/// Opens a link when its own button is clicked.
class SimpleOpenURLBtn : public engine::Component {
public:
    std::string _url;
    engine::Ref<engine::ui::Button> _button;

    void OnClickButton_OpenUrlEvent(const engine::ui::Button& button) const {
        if (_button.Get() == &button && !_url.empty()) engine::Use<engine::Device>().OpenUrl(_url);
    }
};

} // namespace Tamberlo::UIv2
