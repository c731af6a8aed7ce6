#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace engine {

/// Samples in whatever form a device keeps them.
struct AudioData {
    virtual ~AudioData() = default;
};

struct Mix {
    float gain = 1; ///< From 0 to 1.
    float pan = 0; ///< From -1, left, to 1.

    bool operator==(const Mix&) const = default;
};

/// One sound on its way to the speakers. Destroying it silences it.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void SetMix(Mix mix) = 0;
    virtual void SetPaused(bool paused) = 0;
};

/// The speakers. Sources keep time by themselves, so a run without a device is the same run, only silent.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Null when the file cannot be decoded.
    virtual std::shared_ptr<AudioData> Decode(const std::string& file) = 0;
    /// Null when the device has no voice to spare for it.
    virtual std::unique_ptr<Voice> Play(std::shared_ptr<AudioData> data, Mix mix, float pitch, bool loop) = 0;
    /// Opens the output afresh if it has changed or was lost.
    virtual void Reset() {}
};

/// The run's audio as a whole: PerRun<AudioSystem>().
struct AudioSystem {
    /// Raised with whether the output device itself changed.
    Event<bool> onConfigurationChanged;
    /// Raised by Reset, for the sources.
    Event<> onReset;

    /// Stops every source and starts the output again as it was configured.
    void Reset() const;
};

} // namespace engine
