#include "game/characters/camera/CameraMovement.h"

#include "engine/async/Wait.h"
#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "game/characters/player/Player.h"
#include "game/facilities/WorkerManager.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "game/ui/hud/UI2DArrow.h"
#include "game/ui/hud/UIIndicator.h"
#include "game/ui/widgets/UITriggeringActive.h"

using namespace engine;

namespace VELMODEV::Component::Cameras {

namespace {

float SquaredDistance(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b); }

/// There and back eases out; a longer tour keeps its pace.
Ease EaseFor(const CameraMovement::Route& stops) { return stops.size() <= 2 ? Ease::OutCirc : Ease::Linear; }

/// From half the tour's move time for no distance to twice it for a long one.
float LegSeconds(float movetime, Vec3 from, Vec3 to) {
    constexpr float kFarSquared = 1000;
    return movetime * (0.5f + 1.5f * Clamp01(SquaredDistance(from, to) / kFarSquared));
}

float VisitGlideSeconds(Vec3 from, Vec3 to) {
    constexpr float kFarSquared = 500;
    return Clamp01(SquaredDistance(from, to) / kFarSquared) * 0.75f + 0.25f;
}

void HideGuideArrow(bool hidden) { UIIndicator::Instance()._arrow2DObj->ArrowOff(hidden); }

void GiveControls(bool on) {
    ProductionManager::Instance().staffCamMove = on;
    Player::Instance().PlayerMove(on);
    HideGuideArrow(!on);
    UIIndicator& hud = UIIndicator::Instance();
    hud.MapBtn_OnOff(on);
    for (const Ref<UITriggeringActive>& button : hud.uiBTNs) button->ActivateDeActive(on);
}

} // namespace

CameraMovement::CameraMovement(Node& transform, Node& followTarget, Camera& camera)
    : _followTargetTransfrom(followTarget),
      _transform(transform),
      _camera(camera),
      disToTarget(transform.Position() - followTarget.Position()) {}

void CameraMovement::Follow() {
    if (!IsCamMove) _transform->SetPosition(_followTargetTransfrom->Position() + disToTarget);
}

Task CameraMovement::CameraWork(float waittime, float movetime, bool Arrow, bool Zoom, Route viewTargetTfs) {
    if (viewTargetTfs.empty()) co_return;
    Player& player = Player::Instance();
    if (Zoom) StopZoom();
    IsCamMove = true;
    HideGuideArrow(true);
    player.PlayerMove(false);

    Route stops = std::move(viewTargetTfs);
    stops.push_back(_followTargetTransfrom);
    const tween::Sequence tour(*this);
    Vec3 from = player.GetNode().Position();
    for (const Ref<Node>& stop : stops) {
        const bool homeward = &stop == &stops.back();
        const Vec3 to = stop->Position();
        tour.AppendCallback([this, stop, point = Arrow && !homeward] {
            sight = nullptr;
            if (point) ProductionManager::Instance().TutorialArrow(stop);
        });
        tour.Append(tween::Move(_transform, to + disToTarget, LegSeconds(movetime, from, to)).SetEase(EaseFor(stops)));
        if (Zoom) tour.Join(ResizeTo(homeward ? kNormalSize : kCloseSize, movetime));
        if (homeward) continue;
        tour.AppendCallback([this, stop] { sight = stop; });
        tour.AppendInterval(waittime);
        from = to;
    }
    _cameraSequence = tour;
    co_await tour;

    sight = nullptr;
    HideGuideArrow(false);
    if (ProductionManager::Instance().isBuildingChoise) player.PlayerMove(true);
    IsCamMove = false;
}

Task CameraMovement::TargetCameraWork(Ref<Node> viewTargetTfs) {
    constexpr float kSwitchSeconds = 0.15f;
    const bool toPlayer = viewTargetTfs == &Player::Instance().GetNode();
    if (!toPlayer) HideGuideArrow(true);
    sight = nullptr;
    co_await GlideTo(viewTargetTfs, kSwitchSeconds);
    if (toPlayer) HideGuideArrow(false);
    if (!toPlayer) sight = viewTargetTfs;
}

Task CameraMovement::TrackingCameraWork(Ref<Node> viewTargetTfs) {
    constexpr float kStaySeconds = 1;
    const Ref<Node> player = Player::Instance().GetNode();
    const float glide = VisitGlideSeconds(player->Position(), viewTargetTfs->Position());

    GiveControls(false);
    co_await GlideTo(viewTargetTfs, glide);
    sight = viewTargetTfs;
    WorkerManager::Instance().WorkerParticle(viewTargetTfs, kStaySeconds + 2 * glide);
    co_await Delay(kStaySeconds);
    sight = nullptr;
    co_await GlideTo(player, glide);
    GiveControls(true);
}

Task CameraMovement::GlideTo(Ref<Node> target, float duration) {
    return MoveToPosition([target] { return target->Position(); }, target, duration);
}

Task CameraMovement::MoveToPosition(std::function<Vec3()> getPositionFunc, Ref<Node> getTransform, float duration) {
    IsCamMove = true;
    const Vec3 start = _transform->Position();
    float elapsed = 0;
    while (elapsed < duration) {
        _transform->SetPosition(Lerp(start, getPositionFunc() + disToTarget, elapsed / duration));
        elapsed += DeltaTime();
        co_await NextFrame();
    }
    // A tour may have begun meanwhile, and keeps its hold.
    IsCamMove = IsTouring();
    _followTargetTransfrom = getTransform;
}

tween::Tween CameraMovement::ResizeTo(float size, float duration) {
    return tween::Value(
        *_camera, [camera = _camera] { return camera->orthographicSize; },
        [camera = _camera](float value) { camera->orthographicSize = value; }, size, duration);
}

Task CameraMovement::Zoom(float waittime, float movetime, bool isZoomIn, bool isButton, Route viewTargetTfs) {
    if (viewTargetTfs.empty()) co_return;
    HideGuideArrow(true);

    const float size = isZoomIn ? GetOrthographicSize(isButton) : kNormalSize;
    const tween::Sequence zoom(*this);
    for (std::size_t i = 0; i < viewTargetTfs.size(); ++i)
        zoom.Append(ResizeTo(size, movetime)).AppendInterval(waittime);
    zoom.Append(ResizeTo(size, movetime));
    viewTargetTfs.push_back(_followTargetTransfrom);
    _zoomSequence = zoom.SetEase(EaseFor(viewTargetTfs));
    co_await zoom;
    HideGuideArrow(false);
}

void CameraMovement::StopZoom() {
    if (_zoomSequence.IsPlaying()) _zoomSequence.Kill();
}

void CameraMovement::SwingTo(float angle, float duration, Ease ease) {
    const Vec3 place = Player::Instance().GetNode().Position() + Euler(0, angle, 0) * disToTarget;
    _rotateSequence = tween::Sequence(*this)
                          .Append(tween::Move(_transform, place, duration).SetEase(ease))
                          .Join(tween::Rotate(_transform, {kPitch, kYaw + angle, 0}, duration).SetEase(ease));
}

void CameraMovement::RotateAroundPlayer(float angle, float duration) {
    IsCamMove = true;
    SwingTo(angle, duration, Ease::OutCirc);
}

void CameraMovement::ResetCameraPosition(float duration) {
    SwingTo(0, duration, Ease::OutQuad);
    _rotateSequence.OnComplete([this] { IsCamMove = false; });
}

void CameraMovement::StopRotate() {
    if (!_rotateSequence.IsPlaying()) return;
    IsCamMove = false;
    _rotateSequence.Kill();
}

} // namespace VELMODEV::Component::Cameras
