#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Fwd.h"

namespace VELMODEV {

/// One row of the shop's bonus list.
class UISkinShopShowingText : public engine::Component {
public:
    engine::Ref<engine::ui::Label> categoryText;
    engine::Ref<engine::ui::Label> TitleText;
    engine::Ref<engine::ui::Label> ValueText;

    void SetText(const std::string& category, const std::string& title, const std::string& value);
};

} // namespace VELMODEV
