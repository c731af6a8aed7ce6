#pragma once

#include "engine/scene/Component.h"

namespace VELMODEV::Managers {

/// Starts the game from a boot scene that has a logo animation in place of the boot loader.
class Loader : public engine::Component {
public:
    /// Also called by the clip event of that name.
    void LogoStart();

private:
    void OnAnimationEvent(std::string_view name) override;
};

} // namespace VELMODEV::Managers
