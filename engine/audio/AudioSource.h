#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

namespace engine {

enum class AudioRolloffMode { Logarithmic, Linear, Custom };

/// Plays clips from its node, in real time, until it is stopped or disabled. It never starts by itself.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    /// Loop and pitch are read when a sound starts; the other settings take effect at the end of every frame.
    bool loop = false;
    float pitch = 1;
    float volume = 1;
    bool mute = false;

    /// 0 sounds the same everywhere; 1 fades and pans by where the node is from the listener.
    float spatialBlend = 0;
    /// Any mode but Linear fades logarithmically.
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    /// Full volume within this distance.
    float minDistance = 1;
    /// No further fading beyond this one.
    float maxDistance = 500;
    /// Degrees: 0 pans fully, 180 not at all, 360 the other way round.
    float spread = 0;
    /// Hints that the desktop's mixer has no use for.
    float dopplerLevel = 1;
    int priority = 128;

    /// Plays `clip` from its start, in place of what Play began before. Nothing happens without a clip or when hidden.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    /// Plays a clip once, over whatever else is playing.
    void PlayOneShot(std::shared_ptr<AudioClip> shot);
    void Pause();
    void UnPause();
    void Stop();
    /// True also while a delayed sound waits; false while paused.
    bool IsPlaying() const { return !paused && !sounds.empty(); }

private:
    struct Sound {
        std::shared_ptr<AudioClip> clip;
        bool isOneShot = false;
        bool loops = false;
        float delay = 0;
        float secondsLeft = 0;
        std::unique_ptr<Voice> voice;
    };

    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override { Stop(); }
    void OnPause(bool appPaused) override;

    void Begin(Sound sound);
    void GiveVoice(Sound& sound) const;
    void HoldVoices();
    Mix CurrentMix() const;

    std::vector<Sound> sounds;
    bool paused = false;
    bool inBackground = false;
};

} // namespace engine
