#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace soundbuilder {

inline constexpr int kSampleRate = 44100;

std::size_t FramesIn(double seconds);
/// The MIDI key of a note such as "c4" (60), "f#5" or "bb3". Raises an exception for any other text.
int KeyOf(std::string_view note);
double Hertz(int key);

/// A stretch of sound, its channels interleaved. Full scale is 1, and 0 dB.
struct Signal {
    int channels = 1;
    std::vector<float> samples;

    std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(channels); }

    /// Mixes in another signal of as many channels, growing to hold it.
    Signal& Add(double atSeconds, const Signal& other, float gain = 1);
    /// Folds whatever rings past that length onto the start, so that the signal loops without a seam.
    Signal& LoopAt(double seconds);
    /// Scales it so that its loudest moment has that level, or as near as leaves headroom for its peaks.
    Signal& Level(float decibels);
};

} // namespace soundbuilder
