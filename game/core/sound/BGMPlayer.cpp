/*
 * Casts the selected stage straight to a track, so Stage and BGM must keep matching values.
 */
#include "game/core/sound/BGMPlayer.h"

#include "game/core/save/DataManager.h"
#include "game/core/sound/SoundManager.h"

namespace VELMODEV {

void BGMPlayer::SetBGM() { SoundManager::PlayBGM(static_cast<BGM>(DataManager::user().SelectedStage)); }

} // namespace VELMODEV
