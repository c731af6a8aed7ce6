/*
 * Plays clips through SDL2_mixer, giving each voice a mixer channel for as long as the voice
 * lives. Decode turns a file into stereo 16-bit frames, and Play finds a free channel and returns
 * a voice that shares ownership of the frames and of the output. When a playback device comes or
 * goes, the event watch sets needsOutput and posts to the main thread; Reset reopens the output
 * only while that flag is set. Voices survive a reopening, so they ask whether the output is open
 * before they touch the mixer.
 */
#include "platform/desktop/MixerAudio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"
#include "platform/desktop/QuietStderr.h"

using namespace engine;

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 48;

using Frame = std::array<Sint16, 2>;

/// A clip in the output's format, which never changes.
struct Samples : AudioData {
    std::vector<Frame> frames;
    Uint64 lastStartMs = 0;
    float lastGain = 0;

    /// Copies of a sound that start together add up to a crack, as when a pile of notes arrives; one stands for all.
    bool ClaimStart(float gain) {
        // A refused copy leaves the time and gain as they were, so a steady stream still sounds
        // again after 35 ms. After a start at gain 0.8, a copy 20 ms later is refused at 0.5 but
        // plays at 0.9, and is then the one to compare with.
        constexpr Uint64 kTogetherMs = 35;
        if (SDL_GetTicks64() - lastStartMs < kTogetherMs && gain <= lastGain) return false;
        lastStartMs = SDL_GetTicks64();
        lastGain = gain;
        return true;
    }
};

/// The mixer has no pitch control, so a sound of another pitch is a copy of another length.
std::shared_ptr<Samples> Repitched(const Samples& original, float pitch) {
    // Steps through the original by `pitch` frames and takes the nearest one before: 2 keeps
    // frames 0, 2, 4 and halves the length, 0.5 takes each frame twice. The pitch must be above
    // zero, or the loop would not end.
    auto copy = std::make_shared<Samples>();
    for (double at = 0; at < static_cast<double>(original.frames.size()); at += pitch) {
        copy->frames.push_back(original.frames[static_cast<std::size_t>(at)]);
    }
    return copy;
}

Uint8 Level(float fraction, int full) {
    return static_cast<Uint8>(std::lround(std::clamp(fraction, 0.0f, 1.0f) * static_cast<float>(full)));
}

} // namespace

class MixerAudio::Output {
public:
    Output() : started(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {}
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    // The device is closed before the subsystem it runs on, which is quit only if its start
    // succeeded.
    ~Output() {
        Close();
        if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool IsOpen() const { return open; }
    // Closes first, because opening a mixer that is already open may only raise its count.
    // Allowing no format changes keeps the output at 16-bit stereo, which Frame relies on. `taken`
    // is left alone, so older voices keep their channels.
    void Reopen() {
        Close();
        const QuietStderr quiet;
        open = started && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0;
        if (open) Mix_AllocateChannels(kChannels);
    }

    /// Which channels belong to a voice, playing or not.
    std::array<bool, kChannels> taken{};

private:
    void Close() {
        if (std::exchange(open, false)) Mix_CloseAudio();
    }

    bool started;
    bool open = false;
};

class MixerAudio::Channel : public Voice {
public:
    Channel(std::shared_ptr<Output> owner, int index, std::shared_ptr<Samples> sound, Mix mix, bool loop)
        : output(std::move(owner)), index(index), samples(std::move(sound)) {
        output->taken.at(static_cast<std::size_t>(index)) = true;
        // The mixer reads these frames in place while it plays, so the voice holds on to `samples`
        // and cannot be copied.
        chunk.abuf = reinterpret_cast<Uint8*>(samples->frames.data());
        chunk.alen = static_cast<Uint32>(std::span(samples->frames).size_bytes());
        chunk.volume = MIX_MAX_VOLUME;
        // Set before the start, so that the first samples already have the right gain.
        Apply(mix);
        Mix_PlayChannel(index, &chunk, loop ? -1 : 0);
    }
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    // The channel is halted before its chunk and frames go, and only then marked as free for
    // another voice.
    ~Channel() override {
        if (output->IsOpen()) Mix_HaltChannel(index);
        output->taken[static_cast<std::size_t>(index)] = false;
    }

    void SetMix(Mix mix) override {
        if (mix != applied && output->IsOpen()) Apply(mix);
    }
    void SetPaused(bool paused) override {
        if (output->IsOpen()) (paused ? Mix_Pause : Mix_Resume)(index);
    }

private:
    void Apply(Mix mix) {
        applied = mix;
        Mix_Volume(index, Level(mix.gain, MIX_MAX_VOLUME));
        // Only the side turned away from is lowered: a pan of 0.5 gives 128 on the left, while 1.5
        // on the right is clamped to 255.
        Mix_SetPanning(index, Level(1 - mix.pan, SDL_MAX_UINT8), Level(1 + mix.pan, SDL_MAX_UINT8));
    }

    std::shared_ptr<Output> output;
    int index;
    std::shared_ptr<Samples> samples;
    Mix_Chunk chunk{};
    Mix applied;
};

MixerAudio::MixerAudio() : mainThread(Runtime::Current().MainThread()), output(std::make_shared<Output>()) {
    Open();
    SDL_AddEventWatch(WatchDevices, this);
}

// The watch holds a bare pointer to this object, so it is removed before the members go.
MixerAudio::~MixerAudio() { SDL_DelEventWatch(WatchDevices, this); }

std::shared_ptr<AudioData> MixerAudio::Decode(const std::string& file) {
    if (!output->IsOpen()) return nullptr;
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
    if (!chunk) {
        LogWarning("{} cannot be played: {}", file, Mix_GetError());
        return nullptr;
    }
    // The mixer has converted the clip to the output's format on loading, so its bytes can be read
    // as frames of four bytes each.
    const auto* frames = reinterpret_cast<const Frame*>(chunk->abuf);
    auto samples = std::make_shared<Samples>();
    samples->frames.assign(frames, frames + chunk->alen / sizeof(Frame));
    return samples;
}

// The data must come from Decode and not be null. A start is claimed only once a channel is found,
// and on the original clip, so copies at different pitches still count as one sound. Loops skip
// the claim.
std::unique_ptr<Voice> MixerAudio::Play(std::shared_ptr<AudioData> data, Mix mix, float pitch, bool loop) {
    const auto free = std::ranges::find(output->taken, false);
    if (!output->IsOpen() || free == output->taken.end()) return nullptr;
    auto samples = std::static_pointer_cast<Samples>(data);
    if (!loop && !samples->ClaimStart(mix.gain)) return nullptr;
    if (pitch != 1) samples = Repitched(*samples, pitch);
    return std::make_unique<Channel>(output, static_cast<int>(free - output->taken.begin()), samples, mix, loop);
}

void MixerAudio::Reset() {
    if (needsOutput) Open();
}

void MixerAudio::Open() {
    output->Reopen();
    needsOutput = !output->IsOpen();
    if (needsOutput) Log("Playing without sound: {}", SDL_GetError());
}

int MixerAudio::WatchDevices(void* self, SDL_Event* event) {
    auto& audio = *static_cast<MixerAudio*>(self);
    const bool lost = event->type == SDL_AUDIODEVICEREMOVED;
    // A new device matters only while there is no output; a removal counts either way.
    const bool found = event->type == SDL_AUDIODEVICEADDED && audio.needsOutput;
    if ((lost || found) && !event->adevice.iscapture) {
        audio.needsOutput = true;
        audio.mainThread.Post([] { PerRun<AudioSystem>().onConfigurationChanged(true); });
    }
    return 0;
}

} // namespace platform
