#include "game/ui/hud/ShowBands.h"

#include <algorithm>

#include "engine/core/Clock.h"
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
    if (next == shown) return;
    shown = next;
    Place();
}

void ShowBands::Place() {
    // Eased at both ends; out of sight they are not drawn at all.
    const float in = shown * shown * (3 - 2 * shown) * kShare;
    top->SetAnchors({0, 1 - in}, {1, 1 - in + kShare});
    bottom->SetAnchors({0, in - kShare}, {1, in});
    for (ui::RectTransform* band : {&*top, &*bottom}) band->GetNode().SetActive(shown > 0);
}

} // namespace VELMODEV
