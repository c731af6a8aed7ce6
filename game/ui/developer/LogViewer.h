#pragma once

#include <deque>
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Fwd.h"
#include "game/ui/Fwd.h"

namespace VELMODEV {

/// Shows the latest lines of the log. It listens from its creation, so it also knows what was said while it was off.
class LogViewer : public engine::Component {
public:
    engine::Ref<engine::Node> display;
    engine::Ref<engine::ui::Label> text;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    std::deque<std::string> lines;
    bool stale = true;
};

} // namespace VELMODEV
