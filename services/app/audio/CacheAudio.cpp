/*
 * Keeps loaded clips by path and drops silent ones when the map grows too large. Each counted
 * start raises a clip's priority and records the source in its chain, and eviction reads both.
 * Loading a new clip may evict others, so a ClipInfo pointer should not be held across a load.
 */
#include "services/app/audio/CacheAudio.h"

#include <algorithm>

#include "engine/core/Log.h"

using namespace engine;

namespace Tamberlo::Core::Audio {

void ClipInfo::Chain(AudioSource& source) {
    // A source restarted with the same clip would pass Prune and be listed twice.
    std::erase(_chain, &source);
    Prune();
    _chain.emplace_back(source);
    ++_priority;
}

bool ClipInfo::HasValidChain() {
    Prune();
    return !_chain.empty();
}

void ClipInfo::Prune() {
    std::erase_if(_chain, [this](const Ref<AudioSource>& source) {
        return !source || !source->IsPlaying() || source->clip != _clip;
    });
}

CacheAudio::CacheAudio(int autoClearCondition, int autoClearTargetCount)
    : _autoClearCondition(std::max(autoClearCondition, 16)), _autoClearTargetCount(std::max(autoClearTargetCount, 8)) {}

bool CacheAudio::Cache(const std::string& path, bool preload) {
    if (!Contains(path)) {
        const std::shared_ptr<AudioClip> clip = AudioClip::Load(path);
        if (!clip) {
            LogWarning("[CacheAudio - OnPreloadAudio] Clip({}) is null !", path);
            return false;
        }
        // Leaves room for the clip about to be added: with limits 64 and 32, 63 entries shrink to
        // 31 and become 32, or stay above that if too many are playing.
        if (std::ssize(_dict) >= _autoClearCondition - 1) EvictDownTo(_autoClearTargetCount - 1);
        _dict.emplace(path, ClipInfo{path, clip});
    }
    if (preload) _dict.at(path)._clip->LoadAudioData();
    return true;
}

ClipInfo* CacheAudio::GetClipInfo(const std::string& path, bool preload) {
    if (Cache(path, preload)) return &_dict.at(path);
    LogWarning("[CacheAudio - GetClipInfo] Clip({}) is null !", path);
    return nullptr;
}

ClipInfo* CacheAudio::InfoOf(const std::shared_ptr<AudioClip>& clip) {
    const auto entry = std::ranges::find_if(_dict, [&clip](const auto& cached) { return cached.second._clip == clip; });
    return entry == _dict.end() ? nullptr : &entry->second;
}

void CacheAudio::EvictDownTo(int targetCount) {
    std::vector<std::pair<int, std::string>> silent;
    for (auto& [path, info] : _dict) {
        if (!info.HasValidChain()) silent.emplace_back(info._priority, path);
    }
    // Lowest priority first, then by path. With target 2, one playing clip and silent ones of
    // priority 5, 1 and 3, those with 1 and 3 go.
    std::ranges::sort(silent);
    for (const auto& [priority, path] : silent) {
        if (std::ssize(_dict) > targetCount) _dict.erase(path);
    }
}

void CacheAudio::Clear() {
    for (const auto& [path, info] : _dict) info._clip->UnloadAudioData();
    _dict.clear();
}

} // namespace Tamberlo::Core::Audio
