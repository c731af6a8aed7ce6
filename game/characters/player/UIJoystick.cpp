#include "game/characters/player/UIJoystick.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/characters/carrying/ObjShaker.h"
#include "game/characters/player/Player.h"
#include "game/core/ExtensionMethods.h"

using namespace engine;

namespace VELMODEV {

void UIJoystick::MoveStick(bool on) {
    isjoyStickMove = on;
    image->SetActive(on);
    LetGo();
    // A show that froze the player, or a call that frees one who already walks, must not leave a held thumb standing
    // until it happens to move.
    if (on && heldPress) OnDrag(*heldPress);
}

bool UIJoystick::UnderAScreen() const {
    const Ref<Camera> camera = Camera::Main();
    const Ref<ui::Canvas> mine = GetNode().GetInParents<ui::Canvas>();
    if (!camera || !mine) return false;
    const Ref<Node> hit = ui::HitAt(camera->PixelSize() / 2.0f);
    const Ref<ui::Canvas> canvas = hit ? hit->GetInParents<ui::Canvas>() : nullptr;
    return canvas && canvas->IsOverlay() && canvas->sortOrder > mine->sortOrder;
}

Vec3 UIJoystick::OneDir() const { return ExtensionMethods::ToXZ(Normalized(handle->AnchoredPosition())); }

void UIJoystick::OnPointerDown(const ui::Pointer& pointer) {
    heldPress.reset();
    const Player& player = Player::Instance();
    if (player.playerAllStop) return;
    bgGroundRect->GetNode().SetPosition({pointer.position, 0});
    if (fader) fader->alpha = 1;
    player.objShaker->SetAngle();
}

void UIJoystick::OnDrag(const ui::Pointer& pointer) {
    heldPress = pointer;
    Player& player = Player::Instance();
    if (!isjoyStickMove || player.playerAllStop) return;
    isDragging = true;
    player.StartMoving();
    if (const std::optional<Vec2> point = bgGroundRect->ScreenToLocal(pointer.position)) {
        handle->SetAnchoredPosition(glm::length(*point) < handleRange ? *point : Normalized(*point) * handleRange);
    }
}

void UIJoystick::OnPointerUp(const ui::Pointer& pointer) {
    if (heldPress && heldPress->id == pointer.id) heldPress.reset();
    if (fader) fader->alpha = 0;
    const Player& player = Player::Instance();
    if (player.playerAllStop) return;
    LetGo();
    player.objShaker->SetInit();
}

void UIJoystick::LetGo() {
    isDragging = false;
    Player::Instance().StopMoveing();
    handle->SetAnchoredPosition({0, 0});
}

} // namespace VELMODEV
