#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace Tamberlo::Core::Audio {

/// One playing of a clip. It stays safe to ask after its source has gone on to another.
class AudioPlayInfo {
public:
    AudioPlayInfo() = default;
    /// For a source that has just been started.
    AudioPlayInfo(engine::AudioSource& source, float delay);

    const engine::Ref<engine::AudioSource>& Source() const { return _source; }
    bool IsPlaying() const;
    /// Only while it is playing; the source also gives up its clip.
    void Stop() const;

private:
    engine::Ref<engine::AudioSource> _source;
    std::shared_ptr<engine::AudioClip> _clip;
    double _finishAt = 0; ///< Game time.
};

/// What is playing, by a key of the caller's choosing.
class AudioPlayList {
public:
    void Add(const std::string& key, const AudioPlayInfo& play);
    void Stop(const std::string& key);
    void StopAll();

private:
    std::map<std::string, std::vector<AudioPlayInfo>> _dict;
};

} // namespace Tamberlo::Core::Audio
