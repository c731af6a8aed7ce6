#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Fwd.h"
#include "game/progression/Fwd.h"

namespace VELMODEV {

/// The plaza's pad. It pops the boost panel up while the player stands on it.
class MainPlaceTriggerController : public engine::Component {
public:
    engine::Ref<MainPlaceRVHandler> RVHandler;
    engine::Ref<engine::ui::Canvas> rvCanvas;
    engine::Vec3 maxScale{0.0065f};

    engine::Node& canvasTransform() const;
    void CanvasTurnOn(bool turnOn);

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::tween::Tween scaleTween;
};

} // namespace VELMODEV
