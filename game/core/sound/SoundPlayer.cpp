/*
 * Each player registers itself on creation, so that later mute changes reach it.
 */
#include "game/core/sound/SoundPlayer.h"

#include "game/core/sound/SoundManager.h"

namespace VELMODEV::Sound {

void SoundPlayer::OnCreate() { SoundManager::AddPlayer(*this); }

} // namespace VELMODEV::Sound
