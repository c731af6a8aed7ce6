/*
 * Keeps the enabled figures in a per-run roster and compares their screen boxes to decide which
 * gives way. Giving way changes only the group's alpha, so a cleared figure stays active and still
 * counts in Drawn.
 */
#include "game/ui/widgets/WorldFigure.h"

#include "engine/core/PerRun.h"
#include "engine/core/Roster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace VELMODEV::Component::UI {

namespace {

Roster<WorldFigure>& Figures() { return PerRun<Roster<WorldFigure>>(); }

} // namespace

void WorldFigure::OnEnable() { Figures().Add(*this); }

void WorldFigure::OnDisable() { Figures().Remove(*this); }

Rect WorldFigure::Box() const { return ui::RectOf(*this).ScreenRect(); }

std::vector<Rect> WorldFigure::Drawn() {
    std::vector<Rect> drawn;
    Figures().ForEach([&](WorldFigure& figure) {
        if (figure.GetNode().IsActive()) drawn.push_back(figure.Box());
    });
    return drawn;
}

bool WorldFigure::BesideAHigherOne() const {
    const float beside = kBeside * ui::OverlayScale();
    const Rect own = Box();
    // The box grows by the margin on every side, hence twice the margin in its size: at an overlay
    // scale of 2, 32 a side and 64 in all.
    const Rect near{own.min - Vec2{beside}, own.size + Vec2{2 * beside}};
    bool found = false;
    Figures().ForEach([&](WorldFigure& other) {
        // The comparison is strict, so figures of equal rank do not clear each other.
        found = found || (other.rank > rank && other.GetNode().IsActive() && near.Overlaps(other.Box()));
    });
    return found;
}

void WorldFigure::OnLateUpdate() {
    // No rank lies above Price, so the search could find nothing.
    if (rank == Rank::Price) return;
    if (const Ref<ui::CanvasGroup> group = GetNode().Get<ui::CanvasGroup>())
        group->alpha = BesideAHigherOne() ? 0.0f : 1.0f;
}

} // namespace VELMODEV::Component::UI
