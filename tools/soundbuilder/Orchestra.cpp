/*
 * Plays a score through FluidSynth and mixes it into a stereo loop. One synthesizer records the
 * voices in turn, each from time zero and with a tail, by alternating between key events and
 * rendering up to the next event. The takes are levelled and added up, then the sum is folded to
 * the length of the score and levelled again.
 */
#include "tools/soundbuilder/Orchestra.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <fluidsynth.h>
#include <fmt/core.h>

namespace soundbuilder {
namespace {

constexpr int kStereo = 2;
// Counted from 0, so this is MIDI channel 10, which General MIDI keeps for percussion.
constexpr int kDrumChannel = 9;
constexpr int kPanControl = 10;
constexpr int kReverbControl = 91;
// The middle of a controller's range of 0 to 127.
constexpr int kCentre = 64;
constexpr int kReverbSend = 50;
/// Time for the last notes and the room to die away.
constexpr double kTailSeconds = 4;
/// The level of a 0 dB voice, low enough that no drum's peaks limit it.
constexpr float kVoiceDecibels = -30;
constexpr float kMusicDecibels = -17;

/// A key going down or, with no velocity, up.
struct KeyEvent {
    double time;
    int key;
    int velocity;
};

// Drums get no key-up and ring out by themselves, whatever length their notes have.
std::vector<KeyEvent> EventsOf(const Voice& voice) {
    std::vector<KeyEvent> events;
    for (const Note& note : voice.notes) {
        events.push_back({note.start, note.key, note.velocity});
        if (!voice.isDrum) events.push_back({note.start + note.length, note.key, 0});
    }
    // Notes are not in order of their ends, hence the sort. It is stable so that where a key is
    // let go and struck again at the same time, the release stays first and doesn't cut off the
    // new note.
    std::ranges::stable_sort(events, {}, &KeyEvent::time);
    return events;
}

class Synthesizer {
public:
    explicit Synthesizer(const std::string& soundFont) {
        // The settings come before the synthesizer is made, since it reads them then. The rate
        // must be that of the signals, or pitch and tempo would be off.
        fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
        fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
        fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
        fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.5);
        synth.reset(new_fluid_synth(settings.get()));
        if (fluid_synth_sfload(synth.get(), soundFont.c_str(), 0) == FLUID_FAILED) {
            throw std::runtime_error(soundFont + " is no sound font");
        }
    }

    Signal Record(const Voice& voice, double seconds) {
        const int channel = voice.isDrum ? kDrumChannel : 0;
        fluid_synth_program_change(synth.get(), channel, voice.isDrum ? 0 : voice.sound);
        // A pan of -100 gives 1, 0 gives 64 and 100 gives 127.
        fluid_synth_cc(synth.get(), channel, kPanControl, kCentre + voice.pan * (kCentre - 1) / 100);
        fluid_synth_cc(synth.get(), channel, kReverbControl, kReverbSend);

        Signal take{.channels = kStereo};
        for (const auto& [time, key, velocity] : EventsOf(voice)) {
            // The sound up to the event is rendered first, so that the event takes effect at its
            // own frame. A velocity of 0 counts as a key-up.
            RunTo(time, take);
            fluid_synth_noteon(synth.get(), channel, key, velocity);
        }
        RunTo(seconds + kTailSeconds, take);
        // The synthesizer is used again for the next voice, whose take must not begin with what
        // still rings here.
        fluid_synth_all_sounds_off(synth.get(), channel);
        return take;
    }

private:
    void RunTo(double seconds, Signal& take) {
        const std::size_t done = take.Frames();
        // Events on the same frame, such as the notes of a chord, have nothing to render between
        // them.
        if (FramesIn(seconds) <= done) return;
        take.samples.resize(FramesIn(seconds) * kStereo);
        float* out = &take.samples[done * kStereo];
        // Left and right go to the same buffer, from offsets 0 and 1 in steps of 2, which
        // interleaves them.
        fluid_synth_write_float(synth.get(), static_cast<int>(take.Frames() - done), out, 0, kStereo, out, 1, kStereo);
    }

    // Declared before the synthesizer, which uses the settings, and so destroyed after it.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{new_fluid_settings(),
                                                                                 delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth{nullptr, delete_fluid_synth};
};

} // namespace

Signal Perform(const Score& score, const std::string& soundFont) {
    Synthesizer synthesizer(soundFont);
    Signal music{.channels = kStereo};
    for (const Voice& voice : score.voices) {
        // Checked here because levelling a silent take would fail without naming the voice.
        if (voice.notes.empty()) throw std::runtime_error(fmt::format("{} has nothing to play", voice.name));
        music.Add(0, synthesizer.Record(voice, score.seconds).Level(kVoiceDecibels + voice.decibels));
    }
    // Folding adds the tail to the start and can raise its peaks, so the level is set afterwards.
    return music.LoopAt(score.seconds).Level(kMusicDecibels);
}

} // namespace soundbuilder
