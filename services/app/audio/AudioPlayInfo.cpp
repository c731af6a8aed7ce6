/*
 * Ties a playing to its source, clip and expected end, so that stopping an old record leaves alone
 * a source that has moved on to another clip. The list groups these records by key.
 */
#include "services/app/audio/AudioPlayInfo.h"

#include <limits>
#include <utility>

#include "engine/core/Clock.h"

using namespace engine;

namespace Tamberlo::Core::Audio {

AudioPlayInfo::AudioPlayInfo(AudioSource& source, float delay) : _source(source), _clip(source.clip) {
    if (_clip) _finishAt = source.loop ? std::numeric_limits<float>::max() : GameTime() + _clip->Length() + delay;
}

bool AudioPlayInfo::IsPlaying() const {
    return _source && _clip && _source->clip == _clip && _source->IsPlaying() && _finishAt >= GameTime();
}

void AudioPlayInfo::Stop() const {
    if (!IsPlaying()) return;
    _source->Stop();
    _source->clip = nullptr;
}

void AudioPlayList::Add(const std::string& key, const AudioPlayInfo& play) {
    const bool known = _dict.contains(key);
    _dict[key].push_back(play);
    // A key's first entry skips the sweep; a repeated key clears finished plays from every key.
    if (!known) return;
    for (auto& [name, plays] : _dict) std::erase_if(plays, [](const AudioPlayInfo& info) { return !info.IsPlaying(); });
}

void AudioPlayList::Stop(const std::string& key) {
    if (!_dict.contains(key)) return;
    for (const AudioPlayInfo& play : std::exchange(_dict.at(key), {})) play.Stop();
}

void AudioPlayList::StopAll() {
    // Stop empties the vectors but keeps the keys, so this iteration stays valid.
    for (const auto& [key, plays] : _dict) Stop(key);
}

} // namespace Tamberlo::Core::Audio
