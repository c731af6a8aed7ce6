/*
 * Does the arithmetic of sounds: times to frames, note names to keys and pitches, and mixing,
 * looping and levelling of samples. The methods of a signal change it in place and return it, so
 * that calls can be chained. Positions are worked out in frames and then multiplied by the
 * channels, which keeps the interleaving intact.
 */
#include "tools/soundbuilder/Signal.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace soundbuilder {
namespace {

/// About as long as the ear takes to judge loudness.
constexpr double kMomentSeconds = 0.1;
// Leaves some room below full scale.
constexpr float kHighestPeak = 0.8f;

/// The greatest root mean square of any moment.
float Loudness(const Signal& signal) {
    // The window slides over all channels at once; in stereo it holds 8820 samples.
    const std::size_t window = FramesIn(kMomentSeconds) * static_cast<std::size_t>(signal.channels);
    double energy = 0;
    double greatest = 0;
    for (std::size_t i = 0; i < signal.samples.size(); ++i) {
        energy += signal.samples[i] * signal.samples[i];
        if (i >= window) energy -= signal.samples[i - window] * signal.samples[i - window];
        greatest = std::max(greatest, energy);
    }
    // Divides by the whole window even if the signal is shorter, so a brief click counts as softer
    // than a long sound of the same strength.
    return static_cast<float>(std::sqrt(greatest / static_cast<double>(window)));
}

} // namespace

std::size_t FramesIn(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

int KeyOf(std::string_view note) {
    // A letter's place is its distance from c in semitones; the underscores stand for the black
    // keys.
    constexpr std::string_view kKeyboard = "c_d_ef_g_a_b";
    const bool altered = note.size() == 3 && (note[1] == '#' || note[1] == 'b');
    if ((note.size() != 2 && !altered) || note[0] < 'a' || note[0] > 'g' || note.back() < '0' || note.back() > '8') {
        throw std::runtime_error("\"" + std::string(note) + "\" is no note");
    }
    // For "a4" this is 9 + 12 * 5 = 69. The extra octave is there because MIDI's key 0 lies an
    // octave below "c0".
    const int natural = static_cast<int>(kKeyboard.find(note[0])) + 12 * (note.back() - '0' + 1);
    if (!altered) return natural;
    return note[1] == '#' ? natural + 1 : natural - 1;
}

// Twelve keys double the pitch: 69 gives 440 and 81 gives 880.
double Hertz(int key) { return 440 * std::exp2((key - KeyOf("a4")) / 12.0); }

Signal& Signal::Add(double atSeconds, const Signal& other, float gain) {
    const std::size_t start = FramesIn(atSeconds) * static_cast<std::size_t>(channels);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += gain * other.samples[i];
    return *this;
}

Signal& Signal::LoopAt(double seconds) {
    const std::size_t length = FramesIn(seconds) * static_cast<std::size_t>(channels);
    // A tail longer than the loop wraps round several times. The length is a multiple of the
    // channels, so left stays left.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    // Also pads a signal that is too short with silence.
    samples.resize(length);
    return *this;
}

Signal& Signal::Level(float decibels) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    if (peak == 0) throw std::runtime_error("it is silent");
    // The smaller gain wins. For -20 dB the target is 0.1: a loudness of 0.05 asks for a gain of
    // 2, but a peak of 0.5 allows only 1.6.
    const float gain = std::min(std::pow(10.0f, decibels / 20) / Loudness(*this), kHighestPeak / peak);
    for (float& sample : samples) sample *= gain;
    return *this;
}

} // namespace soundbuilder
