#pragma once

#include "engine/scene/Component.h"

namespace VELMODEV {

/// Loads the design tables and the saved game as the boot scene is created. A faulty table ends the run with a message.
class DBLoader : public engine::Component {
private:
    void OnCreate() override;
};

} // namespace VELMODEV
