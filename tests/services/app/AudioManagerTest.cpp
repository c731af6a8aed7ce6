/*
 * Exercises sound effects, music lists, the clip cache and the listener with generated clips of
 * one second, so that running frames tells exactly when a clip is over. The effects test calls
 * Init to size the pool of sources, the music test plays without it, and the cache test works on a
 * CacheAudio of its own.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/audio/AudioListener.h"
#include "engine/storage/FileStore.h"
#include "services/app/audio/AudioManager.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace testing;
using namespace Tamberlo::Core::Audio;

namespace {

/// Its assets are the clips "0.wav" to "19.wav", each a second of silence.
class ServiceAudio : public EngineTest {
protected:
    // The clips are written to the data folder through Files(), so assets have to be looked for
    // there too.
    ServiceAudio() { options.assetFolder = dataFolder.Path(); }

    void OnLaunch() override {
        using namespace std::string_literals;
        // Mono, 8 bits, 8000 samples a second.
        const std::string header =
            "RIFF\x64\x1F\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\x40\x1F\0\0"s;
        // The header's s suffix keeps its zero bytes, where a plain literal would end at the first
        // one. 8-bit samples are unsigned, so 0x80 is the middle level, silence, and 8000 of them
        // last a second.
        for (int i = 0; i < 20; ++i) Files().Write(Clip(i), header + std::string(8000, '\x80'));
    }
    static std::string Clip(int number) { return fmt::format("{}.wav", number); }
};

TEST_F(ServiceAudio, EffectsShareAPoolAndStopByKey) {
    // Two sources in all: hum loops on one and ding takes the other, so the third play finds none.
    AudioManager::Init(2);
    const AudioPlayInfo hum = AudioManager::PlaySFX("hum", Clip(0), {.loop = true});
    const AudioPlayInfo ding = AudioManager::PlaySFX(Clip(1));
    EXPECT_FALSE(AudioManager::PlaySFX(Clip(2)).IsPlaying());
    EXPECT_THAT(logLines, Contains("[AudioManager - GetSource] Need more SFX's Source !"));

    // Ding's one second is long over by then, which frees its source for the next play, while hum
    // still holds the other.
    Run(3);
    const AudioPlayInfo next = AudioManager::PlaySFX(Clip(1));
    AudioManager::StopAudio_PlayInfo(ding);
    EXPECT_TRUE(hum.IsPlaying());
    AudioManager::StopAudio_TargetKey("hum");
    EXPECT_FALSE(hum.IsPlaying());
    EXPECT_TRUE(next.IsPlaying()) << "A play that is over cannot stop the one that took its source.";
}

TEST_F(ServiceAudio, AMusicListPlaysInTurnSkipsWhatIsMissingAndIsMutedAfterARestart) {
    AudioManager::IsMuteBGM(true);
    // Relaunching before any music plays shows that the mute is read back from storage.
    Relaunch();
    const engine::Ref<AudioSource> music = AudioManager::PlayBGMList({Clip(0), "missing.wav", "", Clip(1)}).Source();
    EXPECT_TRUE(music->mute);
    // The middle of the second playable clip, as the missing and the empty name take up no time. A
    // second later, at 2.5 s, both clips are over.
    Run(1.5f);
    EXPECT_THAT(music->clip->File(), EndsWith(Clip(1)));
    Run(1);
    EXPECT_FALSE(AudioManager::IsPlayingBGM());

    // This list repeats: it lasts 2 s, so at 2.5 s it is back in its first clip, on the same
    // source as before.
    AudioManager::PlayBGMList({Clip(0), Clip(1)}, 1, 1, true);
    Run(2.5f);
    EXPECT_THAT(music->clip->File(), EndsWith(Clip(0)));
    // A single clip replaces the repeating list, which would otherwise still be playing after 2 s.
    AudioManager::PlayBGM(Clip(2));
    Run(2);
    EXPECT_FALSE(AudioManager::IsPlayingBGM());
}

TEST_F(ServiceAudio, AFullCacheDropsTheLeastUsedClipsButNeverOneThatPlays) {
    CacheAudio cache(4, 2);
    AudioSource& source = Node::Create("Speaker").Add<AudioSource>();
    // Clip 1 is used twice and clip 0 once. Clip 0 comes last, so it is the one playing from here
    // on, and it cannot end because no frame runs.
    for (const int clip : {1, 1, 0}) {
        ClipInfo& info = *cache.GetClipInfo(Clip(clip), false);
        source.clip = info._clip;
        source.Play();
        info.Chain(source);
    }
    for (int clip = 2; clip < 16; ++clip) cache.Cache(Clip(clip), false);

    int kept = 0;
    for (int clip = 0; clip < 16; ++clip) kept += cache.Contains(Clip(clip)) ? 1 : 0;
    EXPECT_EQ(kept, 8);
    EXPECT_TRUE(cache.Contains(Clip(1)));
    // Asked to empty itself, the cache drops clip 1 despite its use count and keeps clip 0, which
    // the source still plays.
    cache.EvictDownTo(0);
    EXPECT_TRUE(cache.Contains(Clip(0)));
    EXPECT_FALSE(cache.Contains(Clip(1)));
}

TEST_F(ServiceAudio, TheListenerFollowsItsTarget) {
    Node& walker = Node::Create("Walker");
    AudioManager::SetListener_AutoPositioning(walker);
    walker.SetPosition({1, 2, 3});
    // This frame moves the listener while the walker still exists; once the walker is gone, the
    // listener stays where it was.
    Step();
    walker.Destroy();
    Step(2);
    EXPECT_EQ(AudioListener::Current()->GetNode().Position(), Vec3(1, 2, 3));
}

} // namespace
