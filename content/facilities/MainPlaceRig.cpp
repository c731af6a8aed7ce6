/*
 * Builds a round paved plaza with a landmark at its centre and describes it as a facility of one
 * level with one look. The kind hands over its ground, look and wiring as functions. The wiring
 * puts landmark and paving among the fittings, then sets the hub's numbers, the blocked circle and
 * the fading area.
 */
#include "content/facilities/FacilityEffects.h"
#include "content/facilities/FacilityRig.h"
#include "content/kit/Shapes.h"
#include "game/facilities/hub/Building.h"

using namespace engine;
using namespace VELMODEV;

namespace content {

namespace {

constexpr float kPlazaRadius = 3.3f;

void AddFountain(Node& landmark, const Theme& theme) {
    // Six points give five strips, coloured in the same order, so a point added here needs a
    // colour too. The rim stays 0.16 wide at either radius, with the water 0.1 below it.
    const auto basin = [&theme](float radius, Color color) {
        return Lathe({{radius * 0.85f, 0},
                      {radius, 0.28f},
                      {radius, 0.38f},
                      {radius - 0.16f, 0.38f},
                      {radius - 0.18f, 0.28f},
                      {0, 0.28f}},
                     Bands({color, theme.cream, theme.cream, theme.cream, theme.water}), 18)
            .Glossy(0.5f);
    };
    AddFading(landmark, basin(kLandmarkRadius, theme.accents[1]) +
                            Lathe({{0.42f, 0.28f}, {0.2f, 0.6f}, {0.6f, 1}}, theme.cream) +
                            basin(0.75f, theme.accents[0]).Up(0.95f) + Cylinder(0.1f, 0.7f, theme.cream, 8).Up(1.2f) +
                            Emblem(theme, 0.42f).Yaw(45).Up(2.1f));
    AddSpray(landmark, kUp * 1.5f, theme);
}

// A landmark that the plot brings replaces the fountain altogether.
void AddLook(Node& model, const FacilityPlot& plot, const Theme& theme, int /*level*/, int /*variant*/) {
    if (plot.landmark) return plot.landmark(model);
    AddFountain(model, theme);
}

void Wire(FacilityRig& rig) {
    const Theme& theme = rig.theme;
    // The fading looks for the landmark as the first of the fittings.
    AddLook(rig.fittings.AddChild("Landmark"), rig.plot, theme, 0, 0);
    // The landmark stands among the fittings, so the one level has no model of its own to build.
    rig.AddModels({1}, [](Node&, int, int) {});
    AddModel(rig.fittings, "Plaza",
             Slab(CircleOutline(kPlazaRadius, 32), 0.025f, theme.kerb, 0) +
                 Patch(CircleOutline(kPlazaRadius - 0.18f, 32), Lighter(theme.path, 0.25f)).Up(0.03f) +
                 Patch(FlowerOutline(2.7f, 10, 0.78f), Lighter(theme.accents[0], 0.55f)).Up(0.035f) +
                 Patch(CircleOutline(1.8f, 24), theme.cream).Up(0.04f),
             kZero, {.castsShadow = false});

    rig.hub.attractionUsingTimer = 5;
    rig.hub._maxWaitingVisitor = 10;
    rig.Block(Footprint::Circle(kLandmarkRadius));
    rig.FadeOver({Vec2{-0.6f}, Vec2{1.2f}});
}

} // namespace

FacilityKind MainPlaceKind() {
    return {{1}, [](const FacilityPlot&) { return Rect{Vec2{-kPlazaRadius}, Vec2{2 * kPlazaRadius}}; }, AddLook, Wire};
}

} // namespace content
