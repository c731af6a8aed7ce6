#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Node.h"
#include "engine/ui/Fwd.h"
#include "game/ui/Fwd.h"

namespace VELMODEV::Component::UI {

/// A label whose text is mirrored onto copies of it, such as its shadow.
class TMPTextHead : public engine::Component {
public:
    std::vector<engine::Ref<engine::ui::Label>> texts;

    std::string text() const;
    void text(const std::string& value);
    /// Of this label only.
    engine::Color color() const;
    void color(engine::Color value);

private:
    void OnCreate() override;

    engine::ui::Label& thisText() const;
};

} // namespace VELMODEV::Component::UI
