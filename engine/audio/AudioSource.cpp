/*
 * Runs each sound as a timed entry that may hold a device voice. Play requests add entries through
 * Begin, the late update counts them down in real time and refreshes their mix, and erasing an
 * entry destroys its voice. Timing never consults the voice, so a sound without one still runs its
 * course.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/core/Clock.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr float kLowestPitch = 0.05f;
constexpr float kTinyDistance = 0.001f;

} // namespace

void AudioSource::PlayDelayed(float seconds) {
    std::erase_if(sounds, [](const Sound& sound) { return !sound.isOneShot; });
    // Must come before Begin, since GiveVoice holds any voice it creates while the source is
    // paused.
    UnPause();
    Begin({.clip = clip, .loops = loop, .delay = seconds});
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot) { Begin({.clip = std::move(shot), .isOneShot = true}); }

void AudioSource::Pause() {
    paused = true;
    HoldVoices();
}

void AudioSource::UnPause() {
    paused = false;
    HoldVoices();
}

void AudioSource::Stop() {
    sounds.clear();
    paused = false;
}

void AudioSource::OnCreate() {
    PerRun<AudioSystem>().onReset.Subscribe(*this, [this] { Stop(); });
}

void AudioSource::OnPause(bool appPaused) {
    // Kept apart from `paused`, so returning to the foreground does not resume a source that was
    // itself paused.
    inBackground = appPaused;
    HoldVoices();
}

void AudioSource::OnLateUpdate() {
    if (paused) return;
    for (Sound& sound : sounds) {
        // The delay is spent first; the length starts to run on the following frame. Loops never
        // count down, so the erase below leaves them.
        if (sound.delay > 0) {
            sound.delay -= RealDeltaTime();
            if (sound.delay <= 0) GiveVoice(sound);
        } else if (!sound.loops) {
            sound.secondsLeft -= RealDeltaTime();
        }
        if (sound.voice) sound.voice->SetMix(CurrentMix());
    }
    std::erase_if(sounds, [](const Sound& sound) { return sound.secondsLeft < 0; });
}

void AudioSource::Begin(Sound sound) {
    if (!sound.clip || !IsLive()) return;
    // A 3 second clip at pitch 2 lasts 1.5 seconds. The floor rules out division by zero and
    // negative lengths.
    sound.secondsLeft = sound.clip->Length() / std::max(pitch, kLowestPitch);
    if (sound.delay <= 0) GiveVoice(sound);
    sounds.push_back(std::move(sound));
}

void AudioSource::GiveVoice(Sound& sound) const {
    const std::shared_ptr<AudioData>& data = sound.clip->LoadAudioData();
    if (!data) return;
    sound.voice = Use<AudioDevice>().Play(data, CurrentMix(), std::max(pitch, kLowestPitch), sound.loops);
    if (sound.voice && (paused || inBackground)) sound.voice->SetPaused(true);
}

void AudioSource::HoldVoices() {
    for (const Sound& sound : sounds) {
        if (sound.voice) sound.voice->SetPaused(paused || inBackground);
    }
}

Mix AudioSource::CurrentMix() const {
    const float gain = mute ? 0 : Clamp01(volume);
    const Ref<AudioListener> listener = spatialBlend > 0 ? AudioListener::Current() : nullptr;
    if (!listener) return {.gain = gain};

    const Node& ears = listener->GetNode();
    const Vec3 offset = GetNode().Position() - ears.Position();
    const float nearest = std::max(minDistance, kTinyDistance);
    const float farthest = std::max(maxDistance, nearest + kTinyDistance);
    const float distance = std::max(glm::length(offset), nearest);
    const float heard = std::min(distance, farthest);
    // With distances 1 and 5 and the node 3 away, linear gives (5 - 3) / (5 - 1) = 0.5 and the
    // other modes 1 / 3.
    const float fade =
        rolloffMode == AudioRolloffMode::Linear ? (farthest - heard) / (farthest - nearest) : nearest / heard;
    // `distance` is at least `nearest`, so the pan eases to the centre as the node closes in on
    // the listener.
    const float side = glm::dot(offset, ears.Right()) / distance * (1 - spread / 180);

    const float blend = Clamp01(spatialBlend);
    return {.gain = gain * Lerp(1.0f, fade, blend), .pan = side * blend};
}

} // namespace engine
