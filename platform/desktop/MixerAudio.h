#pragma once

#include <atomic>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Runtime.h"

union SDL_Event;

namespace platform {

/// The sound card, through SDL2_mixer. Having none is no fault: the game is then silent until one is plugged in.
class MixerAudio : public engine::AudioDevice {
public:
    MixerAudio();
    ~MixerAudio() override;

    std::shared_ptr<engine::AudioData> Decode(const std::string& file) override;
    std::unique_ptr<engine::Voice> Play(std::shared_ptr<engine::AudioData> data, engine::Mix mix, float pitch,
                                        bool loop) override;
    void Reset() override;

private:
    class Output;
    class Channel;

    /// SDL calls this on whichever thread noticed the change.
    static int WatchDevices(void* self, SDL_Event* event);
    void Open();

    engine::Mailbox mainThread;
    /// Shared with the voices, which may outlive the device.
    std::shared_ptr<Output> output;
    std::atomic<bool> needsOutput = true;
};

} // namespace platform
