/*
 * Sets the camera at a fixed offset from the player, then lets its CameraMovement follow on each
 * late update. Scripted moves poll each frame until the camera is free, then hand over to that
 * same object.
 */
#include "game/characters/camera/MainCamera.h"

#include "engine/async/Wait.h"
#include "engine/render/Camera.h"
#include "game/characters/player/Player.h"
#include "game/progression/tutorial/ProductionManager.h"

using namespace engine;

namespace VELMODEV::Component::Cameras {

void MainCamera::OnCreate() {
    followTargetTransfrom = Player::Instance().GetNode();
    // A player at (10, 0, 10) puts the camera at (1, 12, 1).
    GetNode().SetPosition(followTargetTransfrom->Position() + kOffset);
    _cameraMovement = std::make_unique<CameraMovement>(GetNode(), *followTargetTransfrom, *Sibling<Camera>());
    ProductionManager::Instance().mainCamera = this;
}

void MainCamera::OnLateUpdate() { _cameraMovement->Follow(); }

// A hold set through SetCamOnOff is not looked at here, so it does not delay a move.
bool MainCamera::IsFree() const { return !_cameraMovement->IsTouring() && !Player::Instance().playerAllStop; }

Task MainCamera::CameraWork(float waitTime, float moveTime, bool arrow, bool zoom, std::vector<Ref<Node>> route) {
    while (!IsFree()) co_await NextFrame();
    // The route is taken by value, so it outlives the frames spent waiting.
    co_await _cameraMovement->CameraWork(waitTime, moveTime, arrow, zoom, std::move(route));
}

Task MainCamera::TargetCameraWork(Ref<Node> target) {
    while (!IsFree()) co_await NextFrame();
    co_await _cameraMovement->TargetCameraWork(target);
}

Task MainCamera::TrackingCameraWork(Ref<Node> target) {
    while (!IsFree()) co_await NextFrame();
    co_await _cameraMovement->TrackingCameraWork(target);
}

} // namespace VELMODEV::Component::Cameras
