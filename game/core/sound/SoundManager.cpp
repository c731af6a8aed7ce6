/*
 * Plays the effects and the music. An effect loads its clip, takes a player from the pool through
 * PlayerSEInstance, adjusts it and passes it to PlayOnce or PlayLooped, which give it back at the
 * end. The music has one source of its own, made when first needed. The effects' mute lives in the
 * manager: it is copied to each player taken and pushed to the registered ones when it changes.
 * ResetAudios brings loops, mute and music back after the output was reset.
 */
#include "game/core/sound/SoundManager.h"

#include <algorithm>

#include "engine/async/Wait.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/sound/BGMPlayer.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/ui/hud/UIIndicator.h"

using namespace engine;

namespace VELMODEV::Sound {
namespace {

constexpr const char* _path = "Assets/08.Audio/SFX/";
constexpr const char* _bgmPath = "Assets/08.Audio/BGM/";
constexpr const char* _wav_extension = ".wav";
constexpr const char* _ogg_extension = ".ogg";
constexpr float kMusicVolume = 0.7f;

/// The HUD's flags are true when the user has switched the sound off.
bool UserMuted(bool UIIndicator::* flag) {
    // Without a HUD the sound counts as switched on.
    const auto hud = UIIndicator::Existing();
    return hud && (*hud).*flag;
}

std::shared_ptr<AudioClip> LoadEffect(SFX sfx, const char* extension = _wav_extension) {
    // SE_Build, for example, loads "Assets/08.Audio/SFX/SE_Build.wav".
    auto clip = AudioClip::Load(_path + NameOf(sfx) + extension);
    if (!clip) LogError("Failed to load SFX.");
    return clip;
}

// These two belong to the player's node, so they end when a stage change takes it back.
Task PlayOnce(Ref<Node> player, std::shared_ptr<AudioClip> clip) {
    // The source's own clip stays null here, so a reset does not replay a one-shot.
    player->Get<AudioSource>()->PlayOneShot(clip);
    // The player must stay out of the pool for the clip's whole length, or another effect could
    // take it while it still sounds.
    co_await RealDelay(clip->Length());
    ObjectPool::Instance().ReturnObjectToPool(player);
}

Task PlayLooped(Ref<Node> player, std::shared_ptr<AudioClip> clip, CancelSource stop) {
    const Ref<SoundPlayer> looper = player->Get<SoundPlayer>();
    looper->source->clip = std::move(clip);
    looper->source->loop = true;
    looper->source->Play();
    auto& loopers = SoundManager::loopSoundList();
    // Players stay in this list after their loop ends, so a reused one may already be there. A
    // second entry would start it twice on a reset.
    if (std::ranges::find(loopers, looper) == loopers.end()) loopers.push_back(looper);

    co_await Until([stop] { return stop.IsCancelled(); });
    // Clearing the clip leaves the player's remaining list entry with nothing to play.
    looper->source->clip = nullptr;
    ObjectPool::Instance().ReturnObjectToPool(player);
}

} // namespace

SoundManager& SoundManager::Instance() { return PerRun<SoundManager>(); }

Task SoundManager::PlaySFXOneShot(SFX sfx, bool isException) {
    const auto clip = LoadEffect(sfx);
    if (!clip) co_return;
    const SoundPlayer& player = PlayerSEInstance();
    // This has to follow PlayerSEInstance, which has just copied the manager's mute to the source.
    if (isException && !UserMuted(&UIIndicator::isSFXOn)) player.source->mute = false;
    co_await PlayOnce(player.GetNode(), clip);
}

Task SoundManager::PlaySFXOneShot(SFX sfx, Vec3 position) {
    const auto clip = LoadEffect(sfx);
    if (!clip) co_return;
    const SoundPlayer& player = PlayerSEInstance();
    // A blend of 1 makes the sound fully positional; PlayerSEInstance sets it back to 0 on the
    // next use.
    player.source->spatialBlend = 1;
    co_await PlayOnce(player.GetNode().SetPosition(position), clip);
}

Task SoundManager::PlaySFXOneShotDelay(SFX sfx, int delayMilisecondTime) {
    // Milliseconds become seconds, so 250 waits 0.25. The clip is loaded and the mute read only
    // after the wait.
    co_await RealDelay(static_cast<float>(delayMilisecondTime) / 1000);
    co_await PlaySFXOneShot(sfx, false);
}

Task SoundManager::PlaySFXLoop(SFX sfx, CancelSource source) {
    if (const auto clip = LoadEffect(sfx)) co_await PlayLooped(PlayerSEInstance().GetNode(), clip, source);
}

Task SoundManager::PlaySFXLoop(SFX sfx, Ref<Node> transform, CancelSource source, bool ogg) {
    const auto clip = LoadEffect(sfx, ogg ? _ogg_extension : _wav_extension);
    if (!clip) co_return;
    const SoundPlayer& player = PlayerSEInstance();
    player.source->spatialBlend = 1;
    // The parent comes first, so that the zero position below is relative to it and the sound sits
    // on the node.
    player.GetNode().SetParent(transform);
    co_await PlayLooped(player.GetNode().SetLocalPosition(kZero), clip, source);
}

void SoundManager::PlayBGM(BGM bgm) {
    // A reference, so that the source made below is stored in the manager.
    Ref<AudioSource>& music = Instance().bgmAudioSource;
    // The source is gone after its scene, so it is made and set up again here.
    if (!music) {
        music = Node::Create("BGM Player").Add<AudioSource>();
        music->mute = Instance().mute;
        music->loop = true;
        music->volume = kMusicVolume;
    }
    Instance().bgmHandle = AudioClip::Load(_bgmPath + NameOf(bgm) + _ogg_extension);
    music->clip = Instance().bgmHandle;
    music->Play();
}

void SoundManager::BGMOnOff(bool isOn) {
    AudioSource& music = Instance().bgmAudioSource;
    music.mute = isOn;
    // A reset of the audio stops muted music and does not start it again.
    if (!isOn && !music.IsPlaying()) music.Play();
}

void SoundManager::Mute(bool value) {
    // An unchanged value returns early and leaves alone any player that was unmuted as an
    // exception.
    if (std::exchange(mute, value) == value) return;
    for (std::size_t i = 0; i < soundPlayers.size(); ++i) {
        // A player registers when it is created but gets its source only when taken from the pool,
        // so the source may still be null.
        if (soundPlayers[i] && soundPlayers[i]->source) {
            soundPlayers[i]->source->mute = value;
        } else {
            LogError("soundPlayers[{0}] 또는 soundPlayers[{0}].source가 null입니다.", i);
        }
    }
}

void SoundManager::OnAudioConfigurationChanged(bool deviceWasChanged) {
    Log(":::: [SOUNDMANAGER.OnAudioConfigurationChanged] Changed Audio Config");
    // Other configuration changes are only logged.
    if (!deviceWasChanged) return;
    Log(":::: [SOUNDMANAGER.OnAudioConfigurationChanged] Changed Audio Device");
    ResetAudios();
}

void SoundManager::ResetAudios() {
    Log(":::: [SOUNDMANAGER.ResetAudios] Begin");
    // The reset comes before the restarts below, since it would stop what they had started.
    PerRun<AudioSystem>().Reset();
    // A player that has since gone back to the pool, or on to a one-shot, has no clip and stays silent.
    for (const Ref<SoundPlayer>& player : loopSoundList()) {
        if (player) player->source->Play();
    }
    // This also lifts a temporary mute, but a sound the user has switched off stays off. The music
    // starts from its beginning.
    if (!UserMuted(&UIIndicator::isSFXOn)) Instance().Mute(false);
    if (!UserMuted(&UIIndicator::isBGMOn)) BGMPlayer::Instance().SetBGM();
    Log(":::: [SOUNDMANAGER.ResetAudios] End");
}

SoundPlayer& SoundManager::PlayerSEInstance() {
    Node& node = ObjectPool::Instance().GetObjectFromPool("SoundPlayer");
    SoundPlayer& player = node.Get<SoundPlayer>();
    player.source = node.Get<AudioSource>();
    // A pooled player still carries the settings of its last use, so clip, blend and mute are set
    // afresh before it is activated.
    player.source->clip = nullptr;
    player.source->spatialBlend = 0;
    player.source->mute = Instance().mute;
    node.SetActive(true);
    return player;
}

void SoundManager::AddPlayer(SoundPlayer& player) { Instance().soundPlayers.emplace_back(player); }

void SoundManager::ErasePlayer(SoundPlayer& player) { std::erase(Instance().soundPlayers, &player); }

std::vector<Ref<SoundPlayer>>& SoundManager::loopSoundList() { return Instance().loopPlayers; }

} // namespace VELMODEV::Sound
