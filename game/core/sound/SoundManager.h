#pragma once

#include <memory>
#include <vector>

#include "engine/async/Cancel.h"
#include "engine/async/Task.h"
#include "engine/scene/Node.h"
#include "game/core/sound/SFX.h"

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

namespace VELMODEV::Sound {

/// All the game's sound. Effects play on pooled players; their tasks end with the clip, and nobody need await them.
class SoundManager : public engine::Object {
public:
    static SoundManager& Instance();

    /// With `isException` the effect sounds through a temporary mute, though not through the user's.
    static engine::Task PlaySFXOneShot(SFX sfx, bool isException = false);
    static engine::Task PlaySFXOneShot(SFX sfx, engine::Vec3 position);
    /// The delay is in real time.
    static engine::Task PlaySFXOneShotDelay(SFX sfx, int delayMilisecondTime);
    /// Loops until the source is cancelled or the scene goes.
    static engine::Task PlaySFXLoop(SFX sfx, engine::CancelSource source);
    static engine::Task PlaySFXLoop(SFX sfx, engine::Ref<engine::Node> transform, engine::CancelSource source,
                                    bool ogg);
    static void Cancellation(const engine::CancelSource& source) { source.Cancel(); }

    /// Starts a track from its beginning.
    static void PlayBGM(BGM bgm);
    /// True mutes the music.
    static void BGMOnOff(bool isOn);

    /// The effective mute of the effects. The music has its own.
    bool Mute() const { return mute; }
    void Mute(bool value);

    static void OnAudioConfigurationChanged(bool deviceWasChanged);
    /// Starts the audio afresh after the output changed or an ad borrowed it.
    static void ResetAudios();

    /// A player from the pool, active and ready to play.
    static SoundPlayer& PlayerSEInstance();
    static void AddPlayer(SoundPlayer& player);
    static void ErasePlayer(SoundPlayer& player);
    /// The players that are looping an effect.
    static std::vector<engine::Ref<SoundPlayer>>& loopSoundList();

private:
    std::vector<engine::Ref<SoundPlayer>> soundPlayers;
    std::vector<engine::Ref<SoundPlayer>> loopPlayers;
    bool mute = false;
    /// It goes with the scene in which it was made.
    engine::Ref<engine::AudioSource> bgmAudioSource;
    /// The music clip in use.
    std::shared_ptr<engine::AudioClip> bgmHandle;
};

} // namespace VELMODEV::Sound
