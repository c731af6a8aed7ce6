#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/PointerHandler.h"

namespace VELMODEV {

/// Shrinks a button a little while the pointer is on it.
class OnClickButtonScale : public engine::Component, public engine::ui::PointerHandler {
public:
    engine::Vec3 onClickScale{0.95f};

private:
    void OnPointerEnter(const engine::ui::Pointer& pointer) override;
    void OnPointerExit(const engine::ui::Pointer& pointer) override;
};

/// Sinks a button's text and picture while it is held down.
class OnClickButtonText : public engine::Component {
public:
    engine::Ref<engine::ui::Label> text;
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::Button> button;
    float span = 1.5f;

    void Down() { Shift(-span); }
    void Up() { Shift(span); }

private:
    void Shift(float rise);
};

} // namespace VELMODEV
