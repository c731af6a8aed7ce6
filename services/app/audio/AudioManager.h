#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "services/app/audio/AudioPlayInfo.h"
#include "services/app/audio/CacheAudio.h"

namespace Tamberlo::Core::Audio {

/// Where an effect sounds from. All zero means the default: the same everywhere.
struct PlayOption3D {
    engine::Vec3 WorldPosition = engine::kZero;
    float SpatialBlend = 0;
    float DopplerLevel = 0;
    int Spread = 0; ///< Degrees.
    engine::AudioRolloffMode RolloffMode = engine::AudioRolloffMode::Logarithmic;
    float MinDistance = 0;
    float MaxDistance = 0;

    static PlayOption3D Empty() { return {}; }
    static PlayOption3D GenerateDefaultOption() { return {.DopplerLevel = 1, .MinDistance = 1, .MaxDistance = 500}; }
    bool operator==(const PlayOption3D& other) const;
};

struct Playback {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    float delay = 0; ///< Seconds.
};

/// The service layer's general audio: one music source and a pool of effect sources, kept across scenes. A play that
/// cannot start answers with an AudioPlayInfo that is not playing.
class AudioManager : public engine::Component {
public:
    /// An asset path, which goes through the cache, or a clip.
    using Sound = std::variant<std::string, std::shared_ptr<engine::AudioClip>>;

    AudioManager(int clearCondition, int clearTarget) : _cachedAudio(clearCondition, clearTarget) {}

    /// Only the first call counts; any other operation makes it with these defaults.
    static void Init(int sfxPoolSize = 64, int clearCondition = 64, int clearTarget = 32);
    static AudioManager& Instance();

    // Kept between runs.
    static bool IsMuteBGM();
    static void IsMuteBGM(bool mute);
    static bool IsMuteSFX();
    static void IsMuteSFX(bool mute);

    static bool CacheAudio(const std::string& path, bool preload);
    static void ClearAudio_All();
    static void ClearAudio_BasedOnPriority(int targetCount);

    static bool IsPlayingBGM();
    /// Replaces whatever music or list is playing.
    static AudioPlayInfo PlayBGM(const Sound& sound, const Playback& playback = {});
    /// One after another; `loop` repeats the list.
    static AudioPlayInfo PlayBGMList(const std::vector<std::string>& paths, float volume = 1, float pitch = 1,
                                     bool loop = false);
    /// The piece that is playing plays to its end.
    static void StopBGMList();

    static AudioPlayInfo PlaySFX(const Sound& sound, const Playback& playback = {}, const PlayOption3D& option = {});
    /// Under a key by which it can be stopped.
    static AudioPlayInfo PlaySFX(const std::string& key, const Sound& sound, const Playback& playback,
                                 const PlayOption3D& option = {});

    static void StopAudio_All();
    static void StopAudio_TargetKey(const std::string& key);
    static void StopAudio_PlayInfo(const AudioPlayInfo& info) { info.Stop(); }

    static void SetListener_Position(engine::Vec3 position);
    /// The listener follows the target until that is destroyed.
    static void SetListener_AutoPositioning(const engine::Ref<engine::Node>& target);

private:
    std::shared_ptr<engine::AudioClip> ClipOf(const Sound& sound);
    engine::Ref<engine::AudioSource> GetSource();
    AudioPlayInfo Play(engine::AudioSource& source, std::shared_ptr<engine::AudioClip> clip, const Playback& playback,
                       const std::string& key);
    engine::Routine PlayInTurn(std::vector<std::string> paths, Playback playback, bool loop);
    engine::Routine Follow(engine::Ref<engine::Node> target);

    engine::Ref<engine::Node> _listener;
    engine::Ref<engine::AudioSource> _bgm;
    std::vector<engine::Ref<engine::AudioSource>> _sfxPool;
    Audio::CacheAudio _cachedAudio;
    AudioPlayList _playList;
    engine::Routine musicList;
    engine::Routine following;
    int _lastPlayedIndex = -1;
};

} // namespace Tamberlo::Core::Audio
