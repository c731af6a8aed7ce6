/*
 * Passes the events of the photo clip on to the player, the flash and the photo zone. Enabling the
 * component also sets the supporters waving.
 */
#include "game/facilities/photo/PhotozoneCameraEvent.h"

#include "engine/render/ParticleSystem.h"
#include "game/characters/AnimStates.h"
#include "game/characters/player/Player.h"
#include "game/core/sound/SFX.h"
#include "game/core/sound/SoundManager.h"
#include "game/facilities/photo/PhotoZone.h"

using namespace engine;

namespace VELMODEV {

void PhotozoneCameraEvent::OnEnable() { photozone->SupporterOn(true); }

// The names must match those in the clip exactly; an event with another name does nothing.
void PhotozoneCameraEvent::OnAnimationEvent(std::string_view name) {
    if (name == "PlayerAnim") PlayerAnim();
    if (name == "TakePicture") TakePicture();
    if (name == "Exit") Exit();
}

void PhotozoneCameraEvent::PlayerAnim() { Player::Instance().SetAnim(PlayerAnimState::isTakePhoto); }

void PhotozoneCameraEvent::TakePicture() {
    // The sound is placed at the flash, so without a flash there is no sound either.
    if (!cameraParticle) return;
    // Removes what is left of the last flash, so that each photo starts afresh.
    cameraParticle->Clear();
    cameraParticle->Play();
    SoundManager::PlaySFXOneShot(SFX::SE_PhotoZoneSound, cameraParticle->GetNode().Position());
}

void PhotozoneCameraEvent::Exit() { photozone->ExitVisitors(); }

} // namespace VELMODEV
