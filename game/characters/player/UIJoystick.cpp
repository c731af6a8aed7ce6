#include "game/characters/player/UIJoystick.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "engine/core/Clock.h"
#include "engine/core/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/characters/carrying/ObjShaker.h"
#include "game/characters/player/Player.h"
#include "game/core/ExtensionMethods.h"

using namespace engine;

namespace VELMODEV {

namespace {

/// The base while the player is held: still there, but plainly not steering.
constexpr Color kHeldTint{0.5f, 0.5f, 0.56f, 1};

} // namespace

void UIJoystick::MoveStick(bool on) {
    isjoyStickMove = on;
    LetGo();
    ShowState();
    // A show that froze the player, or a call that frees one who already walks, must not leave a held thumb standing
    // until it happens to move.
    // It walks from the frame before, as a new drag whose moment is unknown does.
    if (on && heldPress) {
        TakeUp();
        ui::Pointer again = *heldPress;
        again.age = std::numeric_limits<float>::infinity();
        OnDrag(again);
    }
}

bool UIJoystick::UnderAScreen() const {
    const Ref<Camera> camera = Camera::Main();
    const Ref<ui::Canvas> mine = GetNode().GetInParents<ui::Canvas>();
    if (!camera || !mine) return false;
    // Canvases lie back to front by placement, overlays last, and then by order. From the front, the first with a
    // widget under the middle of the screen answers; behind the first that is no screen in front of the HUD none can
    // be one, so the HUD and the canvases in the park, which are most of them, are never walked for it.
    const Vec2 middle = camera->PixelSize() / 2.0f;
    const std::vector<ui::Canvas*> canvases = ui::Canvas::BackToFront();
    for (const ui::Canvas* canvas : std::views::reverse(canvases)) {
        if (!canvas->IsOverlay() || canvas->sortOrder <= mine->sortOrder) return false;
        if (ui::HitOn(*canvas, middle)) return true;
    }
    return false;
}

Vec3 UIJoystick::OneDir() const { return ExtensionMethods::ToXZ(Normalized(handle->AnchoredPosition())); }

float UIJoystick::SteeredShare() const {
    // Moments are told in the window's own time, and a frame slower than the game's longest takes more of it than it
    // plays: the share is of the time the frame took, so that a press, drag and release that all came in one slow
    // frame walk the part of it that they were held, not nothing.
    const float frame = PerRun<Clock>().WallDelta();
    if (frame <= 0) return isDragging ? 1 : 0;
    // How far into this frame's time a moment came: 0 at its start, 1 as it was handed over.
    const auto into = [&](const Moment& moment) {
        return moment.frame == FrameCount() ? 1 - std::min(moment.age, frame) / frame : 0.0f;
    };
    const float from = into(dragBegan);
    if (isDragging) return 1 - from;
    return dragEnded.frame == FrameCount() ? std::max(into(dragEnded) - from, 0.0f) : 0;
}

bool UIJoystick::ShowHolds() const { return !isjoyStickMove && !Player::Instance().playerAllStop; }

bool UIJoystick::IsHeld() const { return pressId && ShowHolds(); }

void UIJoystick::ShowState() {
    // A press while a show holds the player lands where the eye is, and must say at once why nothing walks.
    const bool held = IsHeld();
    image->SetActive(isjoyStickMove || held);
    if (baseImage) baseImage->color = held ? kHeldTint : kWhite;
    if (heldMark) heldMark->SetActive(held);
}

void UIJoystick::OnPointerDown(const ui::Pointer& pointer) {
    heldPress.reset();
    // The base goes where the press came down during a ride too, so that a thumb still held when it ends steers
    // from there rather than from wherever the last press was.
    pressId = pointer.id;
    bgGroundRect->GetNode().SetPosition({pointer.position, 0});
    if (Player::Instance().playerAllStop) return;
    TakeUp();
}

void UIJoystick::TakeUp() {
    if (fader) fader->alpha = 1;
    Player::Instance().objShaker->SetAngle();
    ShowState();
}

void UIJoystick::OnDrag(const ui::Pointer& pointer) {
    heldPress = pointer;
    Player& player = Player::Instance();
    if (!isjoyStickMove || player.playerAllStop) return;
    if (!isDragging) dragBegan = {FrameCount(), pointer.age};
    isDragging = true;
    player.StartMoving();
    if (const std::optional<Vec2> point = bgGroundRect->ScreenToLocal(pointer.position)) {
        handle->SetAnchoredPosition(glm::length(*point) < handleRange ? *point : Normalized(*point) * handleRange);
    }
}

void UIJoystick::OnPointerUp(const ui::Pointer& pointer) {
    if (heldPress && heldPress->id == pointer.id) heldPress.reset();
    if (pressId == pointer.id) pressId.reset();
    ShowState();
    if (fader) fader->alpha = 0;
    const Player& player = Player::Instance();
    if (player.playerAllStop) return;
    if (isDragging) {
        dragEnded = {FrameCount(), pointer.age};
        letGoDir = OneDir();
    }
    LetGo();
    player.objShaker->SetInit();
}

void UIJoystick::LetGo() {
    isDragging = false;
    Player::Instance().StopMoveing();
    handle->SetAnchoredPosition({0, 0});
}

} // namespace VELMODEV
