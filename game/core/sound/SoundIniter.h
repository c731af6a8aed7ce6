#pragma once

#include "engine/scene/Component.h"

namespace VELMODEV {

/// Tells the SoundManager about changes of the audio output, for as long as it exists.
class SoundIniter : public engine::Component {
private:
    void OnStart() override;
};

} // namespace VELMODEV
