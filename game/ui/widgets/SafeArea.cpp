/*
 * Takes the corners of the safe area, which are fractions, directly as the rectangle's anchors.
 */
#include "game/ui/widgets/SafeArea.h"

#include "engine/ui/Canvas.h"

using namespace engine;

namespace VELMODEV::Component::UI {

void SafeArea::OnCreate() {
    const Rect safe = ui::SafeAreaFractions();
    ui::RectOf(*this).SetAnchors(safe.min, safe.Max());
}

} // namespace VELMODEV::Component::UI
