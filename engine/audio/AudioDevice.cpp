/*
 * Stops the sources before the device reopens, so none carries on.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/core/PerRun.h"

namespace engine {

void AudioSystem::Reset() const {
    onReset();
    if (auto* device = Find<AudioDevice>()) device->Reset();
}

} // namespace engine
