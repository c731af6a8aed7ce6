/*
 * Sets up a bar that starts hidden, and refills it whenever it is shown or hidden.
 */
#include "game/facilities/shops/BuildingOperatingTimer.h"

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace VELMODEV {

void BuildingOperatingTimer::OnCreate() {
    fillImage = operatingUI->HorizontalFillImage;
    operatingUI->HorizontalFrameObj->SetActive(true);
    SetOperatingTimer(false);
}

void BuildingOperatingTimer::OnStart() {
    // The rotation is copied once, so the bar doesn't follow a camera that turns later.
    if (const Ref<Camera> camera = Camera::Main()) operatingUI->GetNode().SetRotation(camera->GetNode().Rotation());
}

void BuildingOperatingTimer::SetOperatingTimer(bool active) {
    operatingUI->GetNode().SetActive(active);
    fillImage->fillAmount = 1;
}

} // namespace VELMODEV
