/*
 * Plays a one-second clip through a silent device and asks that device what would be heard, so
 * timing, looping and mixing are checked without sound. Each test starts from the source and clip
 * made at launch, and compares what the source reports with what the device holds.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "platform/headless/SilentAudio.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class AudioSourceTest : public EngineTest {
protected:
    void OnLaunch() override {
        Provide<AudioDevice>(speakers);
        source = Node::Create("Source").Add<AudioSource>();
        source->clip = std::make_shared<AudioClip>("one second.wav", 1.0f);
    }

    std::shared_ptr<platform::SilentAudio> speakers = std::make_shared<platform::SilentAudio>();
    Ref<AudioSource> source;
};

TEST_F(AudioSourceTest, DelayedClipWaitsAndThenLastsItsLengthInRealTime) {
    // Game time stands still, yet the delay and the clip both run on. The clip sounds from 0.5 to
    // 1.5 seconds: the checks at 0.4, 1.4 and 1.6 fall before, within and after it.
    PerRun<Clock>().timeScale = 0;
    source->PlayDelayed(0.5f);
    Run(0.4f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(speakers->Audible().empty());
    Run(1);
    EXPECT_EQ(speakers->Audible().size(), 1U);
    Run(0.2f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, LoopIsSilentInTheBackgroundAndEndsWhenHidden) {
    source->loop = true;
    source->Play();
    Run(3);
    runtime->SetPaused(true);
    EXPECT_TRUE(speakers->Audible().empty());
    runtime->SetPaused(false);
    EXPECT_EQ(speakers->Audible().size(), 1U);
    source->GetNode().SetActive(false);
    EXPECT_TRUE(speakers->Audible().empty());
}

TEST_F(AudioSourceTest, PositionalSoundFadesAndPansAsTheListenerSeesIt) {
    // Turned by 90 degrees, the listener faces +X, so a source on +Z is at its left: pan -1. At
    // distance 4 the gain is a quarter.
    Node::Create("Ears").SetRotation(Euler(0, 90, 0)).Add<AudioListener>();
    source->spatialBlend = 1;
    source->Play();
    source->GetNode().SetPosition({0, 0, 4});
    Step();
    EXPECT_NEAR(speakers->Audible().at(0).mix.gain, 0.25f, 1e-4f);
    EXPECT_NEAR(speakers->Audible().at(0).mix.pan, -1, 1e-4f);
}

} // namespace
