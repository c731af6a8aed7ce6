/*
 * Keeps the enabled signs in a per-run roster, which they join on enable and leave on disable.
 * AnyUnder tests a screen box against the drawn figures first and then against each active sign,
 * until one overlap is found.
 */
#include "game/ui/widgets/Legible.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "engine/core/Roster.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/widgets/WorldFigure.h"

using namespace engine;

namespace VELMODEV::Component::UI {

namespace {

Roster<Legible>& Signs() { return PerRun<Roster<Legible>>(); }

} // namespace

void Legible::OnEnable() { Signs().Add(*this); }

void Legible::OnDisable() { Signs().Remove(*this); }

bool Legible::AnyUnder(const Rect& box) {
    bool found = std::ranges::any_of(WorldFigure::Drawn(), [&](const Rect& figure) { return figure.Overlaps(box); });
    Signs().ForEach([&](Legible& sign) {
        found = found || (sign.GetNode().IsActive() && ui::RectOf(sign).ScreenRect().Overlaps(box));
    });
    return found;
}

} // namespace VELMODEV::Component::UI
