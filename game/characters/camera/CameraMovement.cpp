#include "game/characters/camera/CameraMovement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/async/Wait.h"
#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/player/Player.h"
#include "game/facilities/WorkerManager.h"
#include "game/facilities/hub/BuildingMoneySpawner.h"
#include "game/progression/boost/MainPlaceTriggerController.h"
#include "game/progression/pads/MoneyTrigger.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/progression/rewards/RVItem.h"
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

Rect Joined(const Rect& a, const Rect& b) {
    const Vec2 low = glm::min(a.min, b.min);
    return {low, glm::max(a.Max(), b.Max()) - low};
}

/// The box on the screen round points in the park.
Rect ScreenBox(const Camera& camera, const std::vector<Vec3>& points) {
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high = -low;
    for (const Vec3 point : points) {
        const Vec2 seen{camera.WorldToScreen(point)};
        low = glm::min(low, seen);
        high = glm::max(high, seen);
    }
    return {low, glm::max(high - low, Vec2{0})};
}

/// The box on the screen round a face laid out in the park.
Rect FaceBox(const Camera& camera, const Node& face) {
    const Ref<ui::RectTransform> rect = face.Get<ui::RectTransform>();
    if (!rect) return {Vec2{camera.WorldToScreen(face.Position())}, Vec2{0}};
    const Rect local = rect->LocalRect();
    std::vector<Vec3> corners;
    for (const Vec2 corner : {ui::kBottomLeft, ui::kTopLeft, ui::kTopRight, ui::kBottomRight})
        corners.push_back(face.ToWorld({local.min + local.size * corner, 0}));
    return ScreenBox(camera, corners);
}

/// What is read of a pad: its faces, and its price, which reaches out of its face.
std::optional<Rect> FacesOf(const Node& target, const Camera& camera) {
    std::optional<Rect> drawn;
    const auto join = [&](const Rect& box) { drawn = drawn ? Joined(*drawn, box) : box; };
    for (const Ref<ui::Canvas>& face : target.GetAllInChildren<ui::Canvas>())
        if (!face->IsOverlay()) join(FaceBox(camera, face->GetNode()));
    const Ref<Trigger::MoneyTrigger> pad = target.Get<Trigger::MoneyTrigger>();
    if (pad && pad->_text && pad->_text->GetNode().IsActive()) join(FaceBox(camera, pad->_text->GetNode()));
    return drawn;
}

/// What is drawn of a pad: the boxes of its meshes as turned, round what is read of it.
std::optional<Rect> DrawnOf(const Node& target, const Camera& camera) {
    std::optional<Rect> drawn = FacesOf(target, camera);
    for (const MeshRenderer* mesh : RenderersUnder(target)) {
        if (!mesh->mesh) continue;
        const Bounds box = mesh->mesh->LocalBounds();
        std::vector<Vec3> corners;
        for (int corner = 0; corner < 8; ++corner)
            corners.emplace_back(mesh->GetNode().WorldMatrix() * Vec4{box.Corner(corner), 1});
        const Rect seen = ScreenBox(camera, corners);
        drawn = drawn ? Joined(*drawn, seen) : seen;
    }
    return drawn;
}

/// Where the widgets of the HUD lie as their layout put them, but for those that step aside to a place of their own.
/// One that lies across the middle of the screen at its foot or its top, the banner, holds the whole band across the
/// screen there: what lies beside it in that band is not in sight either.
std::vector<Rect> LaidOutWidgets(Vec2 screen) {
    std::vector<Rect> boxes;
    for (ui::GivesWay* widget : ui::GivesWay::All()) {
        if (!widget->asides.empty() || !widget->GetNode().IsActive()) continue;
        Rect box = ui::DrawnBox(widget->GetNode());
        box.min -= widget->steppedBy * ui::OverlayScale();
        const bool across = box.min.x < screen.x / 2 && box.Max().x > screen.x / 2;
        if (across && (box.min.y <= box.size.y || screen.y - box.Max().y <= box.size.y))
            box = {{0, box.min.y}, {screen.x, box.size.y}};
        boxes.push_back(box);
    }
    return boxes;
}

/// Whether a box on the screen lies half under the HUD: partly beyond the screen's edge, or under a widget. One wholly
/// out of sight is not, as the edge arrow leads there.
bool HalfUnderTheHud(const Rect& box, Vec2 screen, const std::vector<Rect>& widgets) {
    const Rect whole{{0, 0}, screen};
    if (!box.Overlaps(whole)) return false;
    if (box.min.x < 0 || box.min.y < 0 || box.Max().x > screen.x || box.Max().y > screen.y) return true;
    return std::ranges::any_of(widgets, [&](const Rect& widget) { return box.Overlaps(widget); });
}

/// The middle of the screen that no widget of the HUD lies over where its layout put it: each one trims the side of
/// the screen that it stands by, whichever leaves the most of the screen. A widget that steps aside to a place of its
/// own, the guide's words, has none; one so large that any trim would leave less than a quarter of the screen trims
/// nothing.
Rect ClearMiddle(Vec2 screen) {
    Vec2 low{0};
    Vec2 high = screen;
    for (ui::GivesWay* widget : ui::GivesWay::All()) {
        if (!widget->asides.empty()) continue;
        Rect box = ui::DrawnBox(widget->GetNode());
        box.min -= widget->steppedBy * ui::OverlayScale();
        const Vec2 from = glm::max(box.min, Vec2{0});
        const Vec2 to = glm::min(box.Max(), screen);
        if (to.x <= from.x || to.y <= from.y) continue;
        // What each trim leaves of the screen.
        const float left = (screen.x - to.x) * screen.y;
        const float right = from.x * screen.y;
        const float bottom = (screen.y - to.y) * screen.x;
        const float top = from.y * screen.x;
        const float most = std::max({left, right, bottom, top});
        if (most < 0.25f * screen.x * screen.y) continue;
        if (most == left)
            low.x = std::max(low.x, to.x);
        else if (most == right)
            high.x = std::min(high.x, from.x);
        else if (most == bottom)
            low.y = std::max(low.y, to.y);
        else
            high.y = std::min(high.y, from.y);
    }
    return {low, glm::max(high - low, Vec2{0})};
}

/// The shifts along one axis of the screen that put a span inside another, with a margin: from `low` to `high`, or
/// the one that centres it where it is too long.
struct Span {
    float low;
    float high;
    static Span Into(float from, float to, float clearFrom, float clearTo, float margin) {
        const Span span{clearFrom + margin - from, clearTo - margin - to};
        if (span.low <= span.high) return span;
        const float middle = (clearFrom + clearTo - from - to) / 2;
        return {middle, middle};
    }
};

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
    if (IsCamMove) return;
    const float seconds = DeltaTime();
    Vec3 step = (WantedLean() - lean) * (1 - std::exp(-seconds / kLeanSeconds));
    const float most = kLeanSpeed * seconds;
    if (const float length = glm::length(step); length > most) step *= most / length;
    lean += step;
    _transform->SetPosition(_followTargetTransfrom->Position() + disToTarget + lean);
}

Vec3 CameraMovement::WantedLean() const {
    const Ref<ProductionManager> director = ProductionManager::Existing();
    const Ref<Player> player = Player::Existing();
    if (!director || !player || _followTargetTransfrom != &player->GetNode() || !_camera->orthographic) return Vec3{0};
    const Camera& camera = *_camera;
    const Vec2 screen = camera.PixelSize();
    if (screen.x <= 0 || screen.y <= 0) return Vec3{0};

    // Where things lie on the screen with the camera at its very offset from the player, as it is where it leans.
    const float metresPerPixel = 2 * camera.HalfHeightAt(0, screen.x / screen.y) / screen.y;
    const Vec3 off = _transform->Position() - (_followTargetTransfrom->Position() + disToTarget);
    const Vec3 right = _transform->Right();
    const Vec3 up = _transform->Up();
    const Vec2 unleaned = Vec2{glm::dot(off, right), glm::dot(off, up)} / metresPerPixel;
    const auto drawnUnleaned = [&](const Node& thing) {
        std::optional<Rect> box = DrawnOf(thing, camera);
        if (box) box->min += unleaned;
        return box;
    };
    // Only what is at least half on the screen beside the player, but for what the arrows lead to. What lies mostly
    // beyond its edge is the edge arrow's to lead to, along the walk round what stands in the way: leaning it into
    // sight would take that arrow away, or, where the lean cannot frame it beside the player, bring it half into sight
    // under the edge or the HUD.
    const auto shownOnScreen = [&](const Rect& box, float share) {
        if (!box.Overlaps({{0, 0}, screen})) return false;
        const Vec2 shown = glm::min(box.Max(), screen) - glm::max(box.min, Vec2{0});
        return shown.x * shown.y >= share * box.size.x * box.size.y;
    };
    const auto mostlyOnScreen = [&](const Rect& box) { return shownOnScreen(box, 0.5f); };

    // What the arrows lead to: a pad on offer, what the player must stand on whole to pay, beside its price; the pile
    // of takings that they lead to for a pad's price, seen by its notes; or what a timer counts down, the mascot or
    // the plaza. One cut by the screen's edge, with less than half but at least a quarter of it in sight, is framed
    // too, but only where the lean brings it whole into sight: a pad the arrows led to is not left cut in two by the
    // edge. A mere sliver in sight, or a pad still growing in, is still the edge arrow's.
    std::optional<Rect> framed;
    bool wholeOrNothing = false;
    const Ref<Node> target = director->arrowTarget;
    const bool led = director->Arrow3DObj && director->Arrow3DObj->IsActive() && target && target->IsActive();
    if (led && (target->Get<Trigger::MoneyTrigger>() || target->Get<BuildingMoneySpawner>() || target->Get<RVItem>() ||
                target->Get<MainPlaceTriggerController>())) {
        const bool settled = target->LocalScale() == Vec3{1};
        if (std::optional<Rect> seen = drawnUnleaned(*target);
            seen && (mostlyOnScreen(*seen) || (settled && shownOnScreen(*seen, 0.25f)))) {
            wholeOrNothing = !mostlyOnScreen(*seen);
            framed = seen;
        }
    }
    // Every pad on offer, by its faces and price; where the arrows lead nowhere, the one nearest the player that is
    // half on the screen is framed instead, where the HUD lies over it. Where they lead out of sight, the edge arrow
    // that shows the way there is left as it is.
    const std::vector<Rect> widgets = LaidOutWidgets(screen);
    std::vector<Rect> onOffer;
    std::vector<Rect> othersOnOffer;
    const Vec3 feet = player->GetNode().Position();
    float nearest = std::numeric_limits<float>::max();
    std::optional<Rect> nearestPad;
    if (const Ref<Qorn::TriggerManager> pads = Qorn::TriggerManager::Existing()) {
        for (const auto& [key, each] : pads->_ref_triggerDict) {
            if (!each || !each->_text || !each->IsLive() || each->IsBought()) continue;
            if (std::optional<Rect> seen = FacesOf(each->GetNode(), camera)) {
                seen->min += unleaned;
                onOffer.push_back(*seen);
                if (target != &each->GetNode()) othersOnOffer.push_back(*seen);
            }
            const float away = SquaredDistance(each->GetNode().Position(), feet);
            if (led || away >= nearest) continue;
            if (std::optional<Rect> seen = drawnUnleaned(each->GetNode()); seen && mostlyOnScreen(*seen)) {
                nearest = away;
                nearestPad = seen;
            }
        }
    }
    if (!framed && nearestPad && HalfUnderTheHud(*nearestPad, screen, widgets)) framed = nearestPad;
    if (!framed) return Vec3{0};

    std::vector<Vec3> body;
    for (int corner = 0; corner < 8; ++corner)
        body.push_back(feet + Vec3{corner & 1 ? 0.35f : -0.35f, corner & 2 ? 1.8f : 0, corner & 4 ? 0.35f : -0.35f});
    Rect figure = ScreenBox(camera, body);
    figure.min += unleaned;

    const Rect clear = ClearMiddle(screen);
    Vec2 shift{0};
    for (int axis = 0; axis < 2; ++axis) {
        const Span forThing =
            Span::Into(framed->min[axis], framed->Max()[axis], clear.min[axis], clear.Max()[axis], kLeanMargin);
        const Span forPlayer =
            Span::Into(figure.min[axis], figure.Max()[axis], clear.min[axis], clear.Max()[axis], kLeanMargin);
        // The least that frames it, but never so far as to put the player under the HUD.
        const float framing = std::clamp(0.0f, forThing.low, forThing.high);
        shift[axis] = std::clamp(framing, std::min(forPlayer.low, 0.0f), std::max(forPlayer.high, 0.0f));
        if (wholeOrNothing && (shift[axis] != framing || forThing.low > forThing.high - 1e-3f)) return Vec3{0};
    }
    // Every pad on offer that is seen in the open, or not at all, stays so, the one framed too where the lean cannot
    // frame it beside the player: where the whole lean would bring one half under the HUD or the screen's edge, the
    // camera leans less, or not at all.
    // What the edge cuts is leaned for only where no other pad on offer is in sight, before or after: the pads
    // that open meanwhile, and the bands of the HUD that the lean does not know, are left as they were.
    const auto pushesUnder = [&](Vec2 by) {
        const Rect whole{{0, 0}, screen};
        if (wholeOrNothing && std::ranges::any_of(othersOnOffer, [&](const Rect& other) {
                return other.Overlaps(whole) || Rect{other.min + by, other.size}.Overlaps(whole);
            }))
            return true;
        return std::ranges::any_of(onOffer, [&](const Rect& other) {
            return !HalfUnderTheHud(other, screen, widgets) &&
                   HalfUnderTheHud({other.min + by, other.size}, screen, widgets);
        });
    };
    for (const float share : {1.0f, 0.75f, 0.5f, 0.25f}) {
        if (wholeOrNothing && share < 1) break;
        const Vec2 by = shift * share;
        // Moving the camera one way moves what it sees the other.
        if (!pushesUnder(by)) return -(by.x * right + by.y * up) * metresPerPixel;
    }
    return Vec3{0};
}

Task CameraMovement::CameraWork(float waittime, float movetime, bool Arrow, bool Zoom, Route viewTargetTfs) {
    if (viewTargetTfs.empty()) co_return;
    Player& player = Player::Instance();
    if (Zoom) StopZoom();
    IsCamMove = true;
    // The tour sets off from where the camera stands and comes back to the player's very offset.
    lean = Vec3{0};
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
    lean = Vec3{0};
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
