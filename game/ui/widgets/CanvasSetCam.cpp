/*
 * Keeps an icon over the player and turned along the camera's view. Creation records the offset
 * from the player, SetIcon chooses the sprite and the pose and starts the growth, and each late
 * update places the node afresh. While the icon is off, the node is not moved.
 */
#include "game/ui/widgets/CanvasSetCam.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/characters/camera/MainCamera.h"
#include "game/characters/player/Player.h"
#include "game/progression/tutorial/ProductionManager.h"

using namespace engine;

namespace VELMODEV::Component::UI {

namespace {

constexpr float kClearance = 0.5f;
constexpr float kGrowSeconds = 0.5f;
// The dance is filmed from a changing pitch, and the icon keeps to the head through it.
constexpr float kDanceDrop = 2.75f;
constexpr float kDanceRisePerDegree = 0.08f;

} // namespace

void CanvasSetCam::OnCreate() {
    _followTargetTransform = Player::Instance().GetNode();
    // Measured once, so the starting placement of both nodes decides the offset, with 0.5 added
    // upwards.
    disToTarget = GetNode().Position() - _followTargetTransform->Position() + kUp * kClearance;
    IconOnOff(false);
}

void CanvasSetCam::IconOnOff(bool isOn) {
    Node& icon = iconImg->GetNode();
    // A tween still running would go on changing the scale after the reset to 0.
    tween::KillAll(icon);
    icon.SetLocalScale(0).SetActive(isOn);
    if (isOn) tween::Scale(icon, 1, kGrowSeconds).SetEase(Ease::OutCubic);
}

void CanvasSetCam::SetIcon(PlayerIconType iconType) { SetIcon(iconType, Pose::Standing); }

void CanvasSetCam::SetIconForDance(PlayerIconType iconType) { SetIcon(iconType, Pose::Dancing); }

void CanvasSetCam::SetIcon(PlayerIconType iconType, Pose newPose) {
    iconImg->sprite = iconType == PlayerIconType::Happy ? happy_icon : max_icon;
    pose = newPose;
    IconOnOff(true);
}

void CanvasSetCam::OnLateUpdate() {
    if (!iconImg->GetNode().IsActiveSelf()) return;
    const Node& camera = ProductionManager::Instance().mainCamera->GetNode();
    Vec3 position = _followTargetTransform->Position() + disToTarget;
    // At a pitch of 30 degrees the icon shifts by 30 * 0.08 - 2.75 = -0.35, and at 40 degrees by
    // 0.45.
    if (pose == Pose::Dancing) position.y += EulerAngles(camera.Rotation()).x * kDanceRisePerDegree - kDanceDrop;
    GetNode().SetPosition(position).SetRotation(LookRotation(camera.Forward()));
}

} // namespace VELMODEV::Component::UI
