/*
 * Keeps the enabled listeners in the order they were enabled, so disabling the newest hands
 * hearing back to the one enabled before it.
 */
#include "engine/audio/AudioListener.h"

#include <vector>

#include "engine/core/PerRun.h"

namespace engine {
namespace {

std::vector<Ref<AudioListener>>& Enabled() { return PerRun<std::vector<Ref<AudioListener>>>(); }

} // namespace

Ref<AudioListener> AudioListener::Current() { return Enabled().empty() ? nullptr : Enabled().back(); }

void AudioListener::OnEnable() { Enabled().emplace_back(this); }

void AudioListener::OnDisable() { std::erase(Enabled(), this); }

} // namespace engine
