/*
 * Makes sounds out of formulas. One template samples a function of time and fades its ends; the
 * instruments and noises pass it their waves, as sums of sines or filtered noise. Some waves carry
 * a phase or a filter from one frame to the next, so they rely on being called once a frame, in
 * order. The last two functions work on finished signals: one lines up notes, the other adds
 * echoes.
 */
#include "tools/soundbuilder/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace soundbuilder {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
/// Long enough not to click.
constexpr double kEdgeSeconds = 0.003;
/// Overtones above this only add harshness.
constexpr double kHighestHertz = 9000;

struct Partial {
    // The partial's frequency as a multiple of the note's.
    double ratio;
    double gain;
    /// How many times faster than the note it dies away.
    double damping;
};

/// Samples `wave`, a function of seconds, and fades both ends.
template <class Wave>
Signal Record(double seconds, Wave wave) {
    Signal signal;
    for (std::size_t frame = 0; frame < FramesIn(seconds); ++frame) {
        const double t = static_cast<double>(frame) / kSampleRate;
        // Rises over the first 3 ms and falls to zero over the last fifth: a sound of 0.5 s starts
        // to fade at 0.4 s.
        const double edges = std::min({1.0, t / kEdgeSeconds, (seconds - t) / (seconds / 5)});
        signal.samples.push_back(static_cast<float>(edges * wave(t)));
    }
    return signal;
}

// At a fraction of 1 about 0.7 % is left, so the fade at the end has little to cut.
double Decay(double fraction) { return std::exp(-5 * fraction); }

// Moves by equal musical intervals, not equal numbers of hertz: halfway from 200 to 800 is 400.
double Between(double fromHertz, double toHertz, double fraction) {
    return fromHertz * std::pow(toHertz / fromHertz, fraction);
}

Signal Struck(double hertz, double seconds, std::initializer_list<Partial> partials) {
    return Record(seconds, [&](double t) {
        double sum = 0;
        for (const auto& [ratio, gain, damping] : partials) {
            // A bell on "c7", about 2093 Hz, loses its partial at 5.4 times that, while the one at
            // 2.76 times stays.
            if (hertz * ratio < kHighestHertz)
                sum += gain * Decay(damping * t / seconds) * std::sin(kTurn * hertz * ratio * t);
        }
        return sum;
    });
}

/// White noise through a band-pass filter whose centre can move.
class NoiseBand {
public:
    double Next(double hertz) {
        const double white = 2.0 * static_cast<double>(dice()) / std::minstd_rand::max() - 1;
        // The coefficient of a state-variable filter. It is worked out for every sample, which
        // lets the centre move without a jump, as the state carries over.
        const double tuning = 2 * std::sin(kTurn / 2 * hertz / kSampleRate);
        low += tuning * band;
        band += tuning * (white - low - band / 2);
        smoothed += tuning * (band - smoothed);
        // A higher centre lets a wider band of noise through; the division evens out the loudness.
        return smoothed / std::sqrt(tuning);
    }

private:
    std::minstd_rand dice; // NOLINT(cert-msc51-cpp): every build makes the same sounds.
    double low = 0;
    double band = 0;
    double smoothed = 0;
};

} // namespace

// Partials that aren't whole multiples of the note sound like metal. The high ones die away
// faster, so the tone grows purer as it rings.
Signal Bell(double hertz, double seconds) {
    return Struck(hertz, seconds, {{1, 1, 1}, {2, 0.25, 1.6}, {2.76, 0.14, 3}, {5.4, 0.05, 6}});
}

Signal Marimba(double hertz, double seconds) {
    return Struck(hertz, seconds, {{1, 1, 1}, {4, 0.22, 3}, {9.2, 0.05, 8}});
}

// The first two partials lie so close that they beat against each other, about 15 times a second
// on "c7".
Signal Coin(double hertz, double seconds) {
    return Struck(hertz, seconds, {{1, 1, 1}, {1.007, 0.4, 1}, {2.4, 0.2, 2}, {3, 0.1, 3}});
}

Signal Horn(double hertz, double seconds) {
    constexpr int kHarmonics = 7;
    constexpr double kSwellSeconds = 0.03;
    constexpr double kVibratoHertz = 5.5;
    return Record(seconds, [&](double t) {
        const double breath = std::min(1.0, t / kSwellSeconds) * (1 - 0.4 * t / seconds);
        // The vibrato shifts the phase and reaches its full depth only after half a second, so
        // short notes stay straight.
        const double phase = kTurn * hertz * t + 0.5 * std::min(1.0, 2 * t) * std::sin(kTurn * kVibratoHertz * t);
        double sum = 0;
        // Raising the breath to the power of the harmonic makes a softer tone duller too: as the
        // breath falls, the upper harmonics lose more than the lower.
        for (int n = 1; n <= kHarmonics; ++n) sum += std::pow(0.7 * breath, n) / std::sqrt(n) * std::sin(n * phase);
        return sum;
    });
}

Signal Slide(double fromHertz, double toHertz, double seconds) {
    return Record(seconds, [&, phase = 0.0](double t) mutable {
        // The phase is summed up frame by frame because the pitch changes; multiplying the current
        // pitch by the time would bend it too far.
        phase += kTurn * Between(fromHertz, toHertz, t / seconds) / kSampleRate;
        return Decay(0.6 * t / seconds) * (std::sin(phase) + 0.15 * std::sin(2 * phase));
    });
}

Signal Whoosh(double fromHertz, double toHertz, double seconds) {
    return Record(seconds, [&, noise = NoiseBand()](double t) mutable {
        // The squared sine swells from nothing to full at the middle and back.
        return std::pow(std::sin(kTurn / 2 * t / seconds), 2) * noise.Next(Between(fromHertz, toHertz, t / seconds));
    });
}

Signal Click(double hertz, double seconds) {
    return Record(seconds,
                  [&, noise = NoiseBand()](double t) mutable { return Decay(t / seconds) * noise.Next(hertz); });
}

// Notes may overlap, as each is mixed in at its own start. A step of 0 makes a chord.
Signal Notes(Instrument instrument, std::initializer_list<std::string_view> notes, double step, double seconds) {
    Signal phrase;
    for (int index = 0; const std::string_view note : notes)
        phrase.Add(step * index++, instrument(Hertz(KeyOf(note)), seconds));
    return phrase;
}

Signal InARoom(const Signal& dry) {
    Signal wet = dry;
    // The echoes are made from the dry sound, so they don't echo in turn. Their gain falls from
    // about 0.16 to 0.02, and the result is 0.251 s longer.
    for (const double delay : {0.043, 0.097, 0.163, 0.251})
        wet.Add(delay, dry, static_cast<float>(0.25 * Decay(2 * delay)));
    return wet;
}

} // namespace soundbuilder
