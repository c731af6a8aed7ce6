/*
 * Opens the boost panel when the player steps on the pad and closes it when they leave. Entering
 * does nothing for other colliders, and opens no panel while a boost or its cooldown lasts. The
 * handler's press routing is switched together with the panel.
 */
#include "game/progression/boost/MainPlaceTriggerController.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/PointerInput.h"
#include "game/characters/player/Player.h"
#include "game/progression/boost/AdBuff.h"
#include "game/progression/boost/MainPlaceRVHandler.h"
#include "game/progression/boost/UIBuff.h"

namespace VELMODEV {

using namespace engine;

Node& MainPlaceTriggerController::canvasTransform() const { return rvCanvas->GetNode(); }

void MainPlaceTriggerController::OnTriggerEnter(Collider& other) {
    if (!Player::Owns(other)) return;
    if (AdBuff::Instance().IsBuffActive) {
        // Resting, it offers nothing yet, and says for how long.
        if (AdBuff::Instance().RvList == MainPlaceRvList::CoolDown) UIBuff::SayWhenThePlazaBoostIsBack();
        return;
    }
    RVHandler->RayCastOnOff(true);
    CanvasTurnOn(true);
}

void MainPlaceTriggerController::OnTriggerExit(Collider& other) {
    if (!Player::Owns(other)) return;
    RVHandler->RayCastOnOff(false);
    CanvasTurnOn(false);
}

void MainPlaceTriggerController::CanvasTurnOn(bool turnOn) {
    constexpr float kPopSeconds = 0.5f;

    // Left running, a closing tween would switch the canvas off under a panel that has just been
    // reopened.
    scaleTween.Kill();
    Node& panel = canvasTransform();
    if (turnOn) {
        rvCanvas->SetEnabled(true);
        panel.SetLocalScale(0);
        // Its buttons answer a tap while it bounces in, as the player sees it come up.
        ui::GrowingIn::Begin(panel, maxScale);
        scaleTween = tween::Scale(panel, maxScale, kPopSeconds).SetEase(Ease::OutBounce);
        scaleTween.OnComplete([card = Ref(panel)] { ui::GrowingIn::End(*card); });
    } else {
        // The opening tween may have been killed before its own End, so closing ends the growing
        // state too.
        ui::GrowingIn::End(panel);
        scaleTween = tween::Scale(panel, 0, kPopSeconds).SetEase(Ease::InBounce);
        // The canvas goes off only after the shrink, which would otherwise not be seen.
        scaleTween.OnComplete([canvas = rvCanvas] { canvas->SetEnabled(false); });
    }
}

} // namespace VELMODEV
