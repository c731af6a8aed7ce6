#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/PointerHandler.h"
#include "game/ui/Fwd.h"

namespace VELMODEV {

/// Turns the shop's preview model under the finger.
class UIShopTouchCam : public engine::Component, public engine::ui::DragHandler {
public:
    engine::Ref<engine::Node> rotateModel;
    float rotateSpeed = 50;

    void OnDrag(const engine::ui::Pointer& eventData) override;
};

} // namespace VELMODEV
