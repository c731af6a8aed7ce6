/*
 * Turns the named events of animation clips into calls on the component beside the animator. For
 * the intro, Play shows the image and starts the wave; events then activate the node given to Init
 * and hide the image again.
 */
#include "game/ui/map/MapAnimations.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "game/core/sound/SoundManager.h"

using namespace engine;

namespace VELMODEV {

void MapIntro::OnEnable() { introImage->SetEnabled(true); }

void MapIntro::Init(Node& parentTrf) {
    contents = parentTrf;
    Play();
}

void MapIntro::Play() {
    introImage->SetEnabled(true);
    SoundManager::PlaySFXOneShot(SFX::SE_Btn_Basic);
    Sibling<Animator>()->Play("WaterWave_birth");
}

void MapIntro::ShowContents() {
    // Stays empty until Init has run, and an event can call Play without it.
    if (contents) contents->SetActive(true);
}

void MapIntro::Hide() {
    SoundManager::Instance().Mute(true);
    introImage->SetEnabled(false);
}

void MapIntro::OnAnimationEvent(std::string_view name) {
    if (name == "Play") Play();
    if (name == "ShowContents") ShowContents();
    if (name == "Hide") Hide();
}

void UIMapFloor::FloorSound() { SoundManager::PlaySFXOneShot(SFX::SE_CollectTube, true); }

// Between the start and end events flooranimend is true, so it marks a piece that is still moving.
void UIMapFloor::OnAnimationEvent(std::string_view name) {
    if (name == "FloorAnimStart") FloorAnimStart();
    if (name == "FloorAnimEnd") FloorAnimEnd();
    if (name == "FloorSound") FloorSound();
}

} // namespace VELMODEV
