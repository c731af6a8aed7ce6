/*
 * Checks that the audio files behind the sound enumerators exist and have sensible lengths, and
 * that SoundManager mutes, loops, cancels and delays as expected. Sounds are played on the pool
 * that SmallPool loads, and Heard reads back the names the silent device reports as audible.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioClip.h"
#include "game/core/sound/SoundIniter.h"
#include "game/core/sound/SoundManager.h"
#include "tests/game/core/SmallPool.h"

using namespace engine;
using namespace VELMODEV;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

class SoundTest : public SmallPool {
protected:
    /// What can be heard a frame from now.
    std::vector<std::string> Heard() {
        // A frame must pass before the device is asked, so a call to Heard also moves time on by
        // one step.
        Step();
        std::vector<std::string> names;
        for (const auto& playback : audio->Audible()) names.push_back(playback.name);
        return names;
    }
};

TEST_F(SoundTest, EveryEffectAndEveryTrackHasBeenBuilt) {
    for (const auto& [effect, name] : EnumeratorsOf<SFX>()) {
        const auto clip = AudioClip::Load(fmt::format("Assets/08.Audio/SFX/{}.wav", name));
        // The file name is built from the enumerator's own name, so a new enumerator without its
        // file fails here. The assertion stops the test before the empty clip is dereferenced
        // below.
        ASSERT_TRUE(clip) << name;
        EXPECT_THAT(clip->Length(), testing::AllOf(testing::Gt(0.05f), testing::Lt(3))) << name;
    }
    for (const auto& [track, name] : EnumeratorsOf<BGM>()) {
        const auto clip = AudioClip::Load(fmt::format("Assets/08.Audio/BGM/{}.ogg", name));
        ASSERT_TRUE(clip) << name;
        EXPECT_THAT(clip->Length(), testing::AllOf(testing::Ge(30), testing::Lt(120))) << name;
    }
}

TEST_F(SoundTest, TemporaryMuteSparesTheMusicAndTheExceptions) {
    SoundManager::PlayBGM(BGM::BGM_3Stage);
    SoundManager::PlaySFXOneShot(SFX::SE_LevelUp, false);
    SoundManager::Instance().Mute(true);
    SoundManager::PlaySFXOneShot(SFX::SE_Build, kZero);
    SoundManager::PlaySFXOneShot(SFX::SE_Upgrade, true);
    EXPECT_THAT(Heard(), UnorderedElementsAre("BGM_3Stage.ogg", "SE_Upgrade.wav"));

    SoundManager::Instance().Mute(false);
    SoundManager::BGMOnOff(true);
    // The muted effects went on playing unheard, so they come back once the mute ends. Passing
    // true to BGMOnOff is what silences the music.
    EXPECT_THAT(Heard(), UnorderedElementsAre("SE_LevelUp.wav", "SE_Build.wav", "SE_Upgrade.wav"));
}

TEST_F(SoundTest, LoopRestartsAfterADeviceChangeButNotOnceItIsCancelled) {
    Node::Create("Sound").Add<SoundIniter>();
    const CancelSource paying;
    SoundManager::PlaySFXLoop(SFX::SE_SpendMoney_v2, paying);
    Run(3);
    PerRun<AudioSystem>().onConfigurationChanged(true);
    EXPECT_THAT(Heard(), UnorderedElementsAre("SE_SpendMoney_v2.wav", "BGM_1Stage.ogg"));

    SoundManager::Cancellation(paying);
    Step();
    SoundManager::PlaySFXOneShot(SFX::SE_LevelUp, false);
    SoundManager::ResetAudios();
    // The reset brings back neither the cancelled loop nor the one-shot effect started just before
    // it.
    EXPECT_THAT(Heard(), UnorderedElementsAre("BGM_1Stage.ogg"));
}

TEST_F(SoundTest, DelayedEffectSoundsLateAndGivesItsPlayerBack) {
    // Not set active here, so the pool can hand the same node to the delayed effect, and the test
    // can watch it through this reference.
    Node& player = Pool().GetObjectFromPool("SoundPlayer");
    SoundManager::PlaySFXOneShotDelay(SFX::SE_Btn_Open, 280);
    Run(0.2f);
    EXPECT_THAT(Heard(), IsEmpty());
    Run(0.1f);
    EXPECT_TRUE(player.IsActive());
    Run(1);
    EXPECT_FALSE(player.IsActive());
}

} // namespace
