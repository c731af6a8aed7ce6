#pragma once

#include <memory>
#include <string>

namespace engine {

struct AudioData;

/// A WAV or Ogg Vorbis file. Its samples are read when it first plays, and freed with its last handle.
class AudioClip {
public:
    AudioClip(std::string file, float seconds) : file(std::move(file)), seconds(seconds) {}

    /// The clip at an asset path, extension included; null when it is missing or no sound. Handles to one path share
    /// one clip.
    static std::shared_ptr<AudioClip> Load(const std::string& assetPath);

    /// The full path.
    const std::string& File() const { return file; }
    /// In seconds.
    float Length() const { return seconds; }

    /// The device's form of the samples, read now if need be. Null without a device.
    const std::shared_ptr<AudioData>& LoadAudioData();
    /// Whatever is playing the clip plays on.
    void UnloadAudioData() { data.reset(); }

private:
    std::string file;
    float seconds;
    std::shared_ptr<AudioData> data;
};

} // namespace engine
