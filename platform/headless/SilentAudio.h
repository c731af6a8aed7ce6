#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace platform {

/// Speakers that make no sound, but can tell what they would.
class SilentAudio : public engine::AudioDevice {
public:
    struct Playback {
        std::string name; ///< The file's, such as "SE_Build.wav".
        engine::Mix mix;
        bool loop = false;
        bool paused = false;
    };

    /// The name of everything that was ever started, in order.
    std::vector<std::string> started;

    /// What is playing now at a gain above zero.
    std::vector<Playback> Audible() const;

    std::shared_ptr<engine::AudioData> Decode(const std::string& file) override;
    std::unique_ptr<engine::Voice> Play(std::shared_ptr<engine::AudioData> data, engine::Mix mix, float pitch,
                                        bool loop) override;

private:
    std::vector<std::weak_ptr<Playback>> playing;
};

} // namespace platform
