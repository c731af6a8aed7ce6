#include "game/ui/hud/ShowBands.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/player/UIJoystick.h"

using namespace engine;

namespace VELMODEV {

void ShowBands::OnStart() { Place(); }

void ShowBands::OnUpdate() {
    const UIJoystick& joystick = UIJoystick::Instance();
    // Under a screen they would only darken its edges, and then slide out over the park once it closes.
    const bool wanted = joystick.ShowHolds() && !joystick.UnderAScreen();
    const float step = RealDeltaTime() / kSlideSeconds;
    const float next = std::clamp(shown + (wanted ? step : -step), 0.0f, 1.0f);
    // While they are in, the screen may change shape under them, and what lies over the top one with it.
    if (next == shown && shown == 0) return;
    shown = next;
    Place();
}

float ShowBands::TopShare() const {
    // The screen may have changed shape since the last frame: the canvases are fitted to it first, as they are before
    // they are drawn, so that the band is measured against the counters where they will stand.
    ui::Canvas::CoverScreenWithAll();
    const Ref<Node> frame = top->GetNode().Parent();
    const Ref<ui::RectTransform> whole = frame ? frame->Get<ui::RectTransform>() : nullptr;
    if (!whole) return kShare;
    const Rect screen = whole->ScreenRect();
    if (screen.size.y <= 0) return kShare;
    float lowest = screen.Max().y;
    for (const Ref<ui::RectTransform>& widget : over) {
        if (widget && widget->GetNode().IsActive()) lowest = std::min(lowest, widget->ScreenRect().min.y);
    }
    const float reach = screen.Max().y - lowest + kBelowOver * ui::OverlayScale();
    return std::max(kShare, reach / screen.size.y);
}

void ShowBands::Place() {
    // Eased at both ends; out of sight they are not drawn at all.
    const float eased = shown * shown * (3 - 2 * shown);
    const float share = TopShare();
    const float in = eased * share;
    // Set only when they move: each setting lays the canvas out again.
    const auto anchor = [](ui::RectTransform& band, Vec2 min, Vec2 max) {
        if (band.AnchorMin() != min || band.AnchorMax() != max) band.SetAnchors(min, max);
    };
    anchor(*top, {0, 1 - in}, {1, 1 - in + share});
    anchor(*bottom, {0, eased * kShare - kShare}, {1, eased * kShare});
    for (ui::RectTransform* band : {&*top, &*bottom}) band->GetNode().SetActive(shown > 0);
}

} // namespace VELMODEV
