/*
 * Plays music through one source and effects through a pool of others, all under a node that
 * survives scene changes. The static calls reach one shared instance, made on first use. A sound
 * becomes a clip, directly or through the cache; Play then starts it on a source, counts the start
 * in the cache and lists it under a key by which it can be stopped. Two routines run beside this:
 * one takes a music list from piece to piece, the other moves the listener with a target.
 */
#include "services/app/audio/AudioManager.h"

#include "engine/async/Wait.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"

using namespace engine;

namespace Tamberlo::Core::Audio {
namespace {

// Music, and effects played without a key, are listed under this one, so stopping it stops both.
constexpr const char* kOwnKey = "AudioManager";
constexpr const char* kMuteMusicKey = "IsMuteBGM";
constexpr const char* kMuteEffectsKey = "IsMuteSFX";
constexpr int kMusicPriority = 200;

struct Registration {
    Ref<AudioManager> _instance;
};

// Sets all the placement fields each time, because a pooled source still carries those of its last
// effect. Out-of-range values are clamped: a Spread of 400 becomes 360.
void Apply(const PlayOption3D& option, AudioSource& source) {
    source.GetNode().SetPosition(option.WorldPosition);
    source.spatialBlend = option.SpatialBlend;
    source.dopplerLevel = glm::clamp(option.DopplerLevel, 0.0f, 5.0f);
    source.spread = static_cast<float>(glm::clamp(option.Spread, 0, 360));
    source.rolloffMode = option.RolloffMode;
    source.minDistance = option.MinDistance;
    source.maxDistance = option.MaxDistance;
}

} // namespace

bool PlayOption3D::operator==(const PlayOption3D& other) const {
    constexpr float kSamePlace = 1e-5f;
    return glm::distance(WorldPosition, other.WorldPosition) < kSamePlace && SpatialBlend == other.SpatialBlend &&
           DopplerLevel == other.DopplerLevel && Spread == other.Spread && RolloffMode == other.RolloffMode &&
           MinDistance == other.MinDistance && MaxDistance == other.MaxDistance;
}

void AudioManager::Init(int sfxPoolSize, int clearCondition, int clearTarget) {
    if (PerRun<Registration>()._instance) return;
    Node& root = Node::Create("AudioManager");
    root.KeepAcrossScenes();
    AudioManager& manager = root.Add<AudioManager>(clearCondition, clearTarget);
    PerRun<Registration>()._instance = manager;

    manager._listener = root.AddChild("Listener").Add<AudioListener>().GetNode();
    manager._bgm = root.AddChild("BGM").Add<AudioSource>();
    manager._bgm->priority = kMusicPriority;
    manager._bgm->mute = IsMuteBGM();
    Node& pool = root.AddChild("SFXPool");
    for (int i = 0; i < sfxPoolSize; ++i) {
        manager._sfxPool.emplace_back(pool.AddChild(fmt::format("SFX_{:02}", i)).Add<AudioSource>())->mute =
            IsMuteSFX();
    }
}

AudioManager& AudioManager::Instance() {
    Init();
    return *PerRun<Registration>()._instance;
}

bool AudioManager::IsMuteBGM() { return Prefs().GetInt(kMuteMusicKey) == 1; }

void AudioManager::IsMuteBGM(bool mute) {
    Prefs().SetInt(kMuteMusicKey, mute ? 1 : 0);
    Instance()._bgm->mute = mute;
}

bool AudioManager::IsMuteSFX() { return Prefs().GetInt(kMuteEffectsKey) == 1; }

void AudioManager::IsMuteSFX(bool mute) {
    Prefs().SetInt(kMuteEffectsKey, mute ? 1 : 0);
    for (const Ref<AudioSource>& source : Instance()._sfxPool) source->mute = mute;
}

bool AudioManager::CacheAudio(const std::string& path, bool preload) {
    return Instance()._cachedAudio.Cache(path, preload);
}

void AudioManager::ClearAudio_All() {
    StopAudio_All();
    Instance()._cachedAudio.Clear();
}

void AudioManager::ClearAudio_BasedOnPriority(int targetCount) { Instance()._cachedAudio.EvictDownTo(targetCount); }

bool AudioManager::IsPlayingBGM() { return Instance()._bgm && Instance()._bgm->IsPlaying(); }

AudioPlayInfo AudioManager::PlayBGM(const Sound& sound, const Playback& playback) {
    AudioManager& manager = Instance();
    // Without this the list's routine would wait out the new piece and then start its own next
    // one.
    StopBGMList();
    manager._bgm->Stop();
    return manager.Play(manager._bgm, manager.ClipOf(sound), playback, kOwnKey);
}

AudioPlayInfo AudioManager::PlayBGMList(const std::vector<std::string>& paths, float volume, float pitch, bool loop) {
    AudioManager& manager = Instance();
    StopBGMList();
    manager.musicList = manager.PlayInTurn(paths, {.volume = volume, .pitch = pitch}, loop);
    // Describes the clip the source holds at this moment, so it no longer counts as playing once a
    // different one follows.
    return {manager._bgm, 0};
}

void AudioManager::StopBGMList() { Instance().musicList.Stop(); }

Routine AudioManager::PlayInTurn(std::vector<std::string> paths, Playback playback, bool loop) {
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (const std::string& path : paths) {
        // Paths that are empty or have no clip are left out. The vector keeps hold of the rest
        // even if the cache drops them meanwhile.
        if (auto clip = path.empty() ? nullptr : ClipOf(path)) clips.push_back(std::move(clip));
    }
    // `misses` counts failed starts in a row. With three clips and `loop`, turn 3 comes back to
    // clip 0; after three misses running the loop ends, where it would otherwise spin without
    // reaching NextFrame. An empty list ends at once.
    for (std::size_t turn = 0, misses = 0; misses < clips.size() && (loop || turn < clips.size()); ++turn) {
        misses = Play(_bgm, clips.at(turn % clips.size()), playback, kOwnKey).IsPlaying() ? 0 : misses + 1;
        while (_bgm->IsPlaying()) co_await NextFrame();
    }
}

AudioPlayInfo AudioManager::PlaySFX(const Sound& sound, const Playback& playback, const PlayOption3D& option) {
    return PlaySFX(kOwnKey, sound, playback, option);
}

AudioPlayInfo AudioManager::PlaySFX(const std::string& key, const Sound& sound, const Playback& playback,
                                    const PlayOption3D& option) {
    AudioManager& manager = Instance();
    const std::shared_ptr<AudioClip> clip = manager.ClipOf(sound);
    // No source is taken when the clip is missing, so the pool's turn does not move on.
    const Ref<AudioSource> source = clip ? manager.GetSource() : nullptr;
    if (!source) return {};
    // Defaults replace the option as a whole: with SpatialBlend alone set to 1, MaxDistance stays
    // 0 rather than 500.
    Apply(option == PlayOption3D::Empty() ? PlayOption3D::GenerateDefaultOption() : option, source);
    return manager.Play(source, clip, playback, key);
}

void AudioManager::StopAudio_All() { Instance()._playList.StopAll(); }

void AudioManager::StopAudio_TargetKey(const std::string& key) { Instance()._playList.Stop(key); }

void AudioManager::SetListener_Position(Vec3 position) { Instance()._listener->SetPosition(position); }

void AudioManager::SetListener_AutoPositioning(const Ref<Node>& target) {
    AudioManager& manager = Instance();
    // Two routines running together would both move the listener.
    manager.following.Stop();
    manager.following = manager.Follow(target);
}

Routine AudioManager::Follow(Ref<Node> target) {
    if (!_listener || !target) LogWarning("[AudioManager - SetListener_AutoPositioning] Listener or target is null !");
    while (_listener && target) {
        _listener->SetPosition(target->Position());
        co_await NextFrame();
    }
}

std::shared_ptr<AudioClip> AudioManager::ClipOf(const Sound& sound) {
    const std::string* path = std::get_if<std::string>(&sound);
    if (!path) return std::get<std::shared_ptr<AudioClip>>(sound);
    const ClipInfo* info = _cachedAudio.GetClipInfo(*path, false);
    return info ? info->_clip : nullptr;
}

// Searches round the pool, beginning after the source last handed out. With 64 sources and 63 used
// last, step 1 gives (63 + 1) % 64 = 0; the initial -1 also leads to 0. When all are busy, or the
// pool is empty, it answers null and PlaySFX drops the effect.
Ref<AudioSource> AudioManager::GetSource() {
    const int count = static_cast<int>(_sfxPool.size());
    for (int step = 1; step <= count; ++step) {
        const int index = (_lastPlayedIndex + step) % count;
        if (const Ref<AudioSource>& source = _sfxPool.at(static_cast<std::size_t>(index)); !source->IsPlaying()) {
            _lastPlayedIndex = index;
            return source;
        }
    }
    LogWarning("[AudioManager - GetSource] Need more SFX's Source !");
    return nullptr;
}

AudioPlayInfo AudioManager::Play(AudioSource& source, std::shared_ptr<AudioClip> clip, const Playback& playback,
                                 const std::string& key) {
    if (!clip) return {};
    const float delay = std::max(playback.delay, 0.0f);
    source.clip = std::move(clip);
    source.volume = playback.volume;
    source.pitch = playback.pitch;
    source.loop = playback.loop;
    source.PlayDelayed(delay);

    // A clip that was handed in directly, or dropped from the cache since, may have no entry and
    // then goes uncounted.
    if (ClipInfo* info = _cachedAudio.InfoOf(source.clip)) info->Chain(source);
    // Made after the source is set up, because it reads the clip and the loop flag from it.
    AudioPlayInfo play(source, delay);
    _playList.Add(key, play);
    return play;
}

} // namespace Tamberlo::Core::Audio
