/*
 * Each drag turns the model about the fixed up axis, since the new turn multiplies its rotation
 * from the left.
 */
#include "game/ui/shop/UIShopTouchCam.h"

#include "engine/core/Clock.h"

using namespace engine;

namespace VELMODEV {

void UIShopTouchCam::OnDrag(const ui::Pointer& eventData) {
    if (!rotateModel) return;
    rotateModel->SetRotation(AngleAxis(DeltaTime() * -eventData.delta.x * rotateSpeed, kUp) * rotateModel->Rotation());
}

} // namespace VELMODEV
