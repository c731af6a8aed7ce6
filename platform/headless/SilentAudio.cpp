/*
 * Records sounds instead of playing them. The voice owns its Playback and the device only watches
 * it, so a sound counts as playing until its voice is destroyed, even one that does not loop.
 */
#include "platform/headless/SilentAudio.h"

using namespace engine;

namespace platform {
namespace {

struct NamedData : AudioData {
    std::string name;
};

struct SilentVoice : Voice {
    std::shared_ptr<SilentAudio::Playback> playback = std::make_shared<SilentAudio::Playback>();

    void SetMix(Mix mix) override { playback->mix = mix; }
    void SetPaused(bool paused) override { playback->paused = paused; }
};

} // namespace

std::vector<SilentAudio::Playback> SilentAudio::Audible() const {
    std::vector<Playback> audible;
    for (const auto& entry : playing) {
        const auto playback = entry.lock();
        if (playback && !playback->paused && playback->mix.gain > 0) audible.push_back(*playback);
    }
    return audible;
}

std::shared_ptr<AudioData> SilentAudio::Decode(const std::string& file) {
    auto data = std::make_shared<NamedData>();
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole name is kept.
    data->name = file.substr(file.rfind('/') + 1);
    return data;
}

// The data must come from Decode, or the cast throws std::bad_cast. Entries of destroyed voices
// are cleared here, which keeps the list from growing.
std::unique_ptr<Voice> SilentAudio::Play(std::shared_ptr<AudioData> data, Mix mix, float /*pitch*/, bool loop) {
    auto voice = std::make_unique<SilentVoice>();
    *voice->playback = {.name = dynamic_cast<NamedData&>(*data).name, .mix = mix, .loop = loop};
    started.push_back(voice->playback->name);
    std::erase_if(playing, [](const auto& entry) { return entry.expired(); });
    playing.push_back(voice->playback);
    return voice;
}

} // namespace platform
