/*
 * Runs the mixer on an SDL audio driver picked through the environment, which is set before the
 * mixer is constructed. One test records to a file and measures each channel's peak; the other
 * names a driver that does not exist.
 */
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/storage/FileStore.h"
#include "platform/desktop/MixerAudio.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class MixerAudioTest : public EngineTest {
protected:
    void TearDown() override {
        // Environment variables belong to the whole process, so a leftover driver name would carry
        // over into later tests.
        unsetenv("SDL_AUDIODRIVER");
        EngineTest::TearDown();
    }

    static std::string Track() { return AudioClip::Load("Assets/08.Audio/BGM/BGM_1Stage.ogg")->File(); }

    /// The highest left and right samples that SDL's disk driver has written.
    static std::array<int, 2> Peaks(const std::string& recording) {
        const std::string bytes = ReadFile(recording).value_or("");
        std::array<int, 2> peaks{};
        // The 16-bit samples alternate between left and right, so offsets 0 and 4 are left, 2 and
        // 6 right. The bound i + 1 skips half a sample at the end of a file still being written.
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            std::int16_t sample = 0;
            std::memcpy(&sample, &bytes[i], sizeof sample);
            peaks.at(i / 2 % 2) = std::max(peaks.at(i / 2 % 2), std::abs(sample));
        }
        return peaks;
    }
};

TEST_F(MixerAudioTest, MusicPannedLeftReachesOnlyTheLeftSpeaker) {
    constexpr int kClearlyAudible = 2000;
    const std::string recording = Files().PathOf("output.raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);

    platform::MixerAudio mixer;
    const auto voice = mixer.Play(mixer.Decode(Track()), {.pan = -1}, 1, true);
    // The recording grows while the mixer plays, so it is polled: at most 200 waits of 25 ms, five
    // seconds in all.
    for (int tries = 0; tries < 200 && Peaks(recording)[0] < kClearlyAudible; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    EXPECT_GE(Peaks(recording)[0], kClearlyAudible);
    EXPECT_EQ(Peaks(recording)[1], 0);
}

TEST_F(MixerAudioTest, HavingNoSoundCardIsNoError) {
    setenv("SDL_AUDIODRIVER", "none such", 1);
    platform::MixerAudio mixer;
    mixer.Reset();
    EXPECT_FALSE(mixer.Decode(Track()));
}

} // namespace
