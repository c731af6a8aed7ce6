#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace Tamberlo::Core::Audio {

/// A cached clip, how often it was started, and the sources that play it.
struct ClipInfo {
    std::string _path;
    std::shared_ptr<engine::AudioClip> _clip;
    int _priority = 0;
    std::vector<engine::Ref<engine::AudioSource>> _chain;

    void Chain(engine::AudioSource& source);
    /// Whether any source is playing it now.
    bool HasValidChain();
    /// Forgets the sources that are gone, idle or playing another clip.
    void Prune();
};

/// Clips by asset path. When it fills up it drops the least used of those that are silent.
class CacheAudio {
public:
    /// At least 16 and 8.
    CacheAudio(int autoClearCondition, int autoClearTargetCount);

    /// False, with a warning, when there is no such clip.
    bool Cache(const std::string& path, bool preload);
    /// Null when there is no such clip. Good until the cache next changes.
    ClipInfo* GetClipInfo(const std::string& path, bool preload);
    /// Null when the clip is not cached.
    ClipInfo* InfoOf(const std::shared_ptr<engine::AudioClip>& clip);
    bool Contains(const std::string& path) const { return _dict.contains(path); }

    void EvictDownTo(int targetCount);
    /// Also unloads the samples.
    void Clear();

private:
    std::map<std::string, ClipInfo> _dict;
    int _autoClearCondition;
    int _autoClearTargetCount;
};

} // namespace Tamberlo::Core::Audio
