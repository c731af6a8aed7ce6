/*
 * Subscribes the SoundManager's static handler to the audio system's configuration event, with
 * this component as the subscriber.
 */
#include "game/core/sound/SoundIniter.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/PerRun.h"
#include "game/core/sound/SoundManager.h"

using namespace engine;

namespace VELMODEV {

void SoundIniter::OnStart() {
    PerRun<AudioSystem>().onConfigurationChanged.Subscribe(*this, SoundManager::OnAudioConfigurationChanged);
}

} // namespace VELMODEV
