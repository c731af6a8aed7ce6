#pragma once

#include "engine/audio/AudioSource.h"
#include "game/core/Fwd.h"

namespace VELMODEV::Sound {

/// The pooled object on which an effect plays.
class SoundPlayer : public engine::Component {
public:
    /// Set by the SoundManager whenever it takes the player from the pool.
    engine::Ref<engine::AudioSource> source;

private:
    void OnCreate() override;
};

} // namespace VELMODEV::Sound
