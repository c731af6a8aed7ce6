/*
 * Runs the map button's click sound, attention animation and stage selector. MoveMap takes the
 * selector from the pool and remembers it, so that MapBtnOnOff can hand the same node back. The
 * animator and button are looked up in OnCreate, which has to run before the other methods use
 * them.
 */
#include "game/core/sound/ButtonSoundPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/sound/SoundManager.h"

using namespace engine;

namespace VELMODEV::Sound {
namespace {

constexpr const char* kAttention = "MapAnim";

} // namespace

void ButtonSoundPlayer::OnCreate() {
    mapanimator = Sibling<Animator>();
    mapbtn = Sibling<ui::Button>();
}

void ButtonSoundPlayer::PlaySound() { SoundManager::PlaySFXOneShot(SFX::SE_Btn_Basic, false); }

void ButtonSoundPlayer::MoveMap() {
    _stageSelectorUi = ObjectPool::Instance().GetObjectFromPool("StageSelector");
    _stageSelectorUi->SetActive(true);
    mapanimator->SetBool(kAttention, false);
}

void ButtonSoundPlayer::MapAnimStart() { mapanimator->SetBool(kAttention, true); }

void ButtonSoundPlayer::MapBtnOnOff(bool on) {
    mapbtn->interactable = on;
    // A selector that was never opened, or is no longer active, is not handed to the pool.
    if (!on && _stageSelectorUi && _stageSelectorUi->IsActiveSelf())
        ObjectPool::Instance().ReturnObjectToPool(_stageSelectorUi);
}

} // namespace VELMODEV::Sound
