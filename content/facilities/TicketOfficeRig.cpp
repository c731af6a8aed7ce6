#include "content/facilities/FacilityRig.h"
#include "content/kit/Trimmings.h"
#include "content/props/Canyon.h"
#include "content/props/Jungle.h"
#include "content/rides/Spacecraft.h"
#include "game/facilities/hub/Building.h"

using namespace engine;
using namespace VELMODEV;

namespace content {

namespace {

constexpr float kTowerX = 2.2f;
constexpr Vec3 kDesk{0, 0, -2.2f};

Model Ticket(const Theme& theme) {
    const Outline stub{{-0.5f, -0.28f}, {0.5f, -0.28f}, {0.5f, -0.1f}, {0.41f, 0},  {0.5f, 0.1f},
                       {0.5f, 0.28f},   {-0.5f, 0.28f}, {-0.5f, 0.1f}, {-0.41f, 0}, {-0.5f, -0.1f}};
    return Extrude(stub, 0.08f, theme.gold) + Extrude(StarOutline(0.19f), 0.12f, theme.accents[0], 0);
}

Model TowerRoof(const Theme& theme, int level) {
    const float height = 1.1f + 0.15f * static_cast<float>(level);
    const Color trim = level == 2 ? theme.gold : theme.cream;
    switch (theme.motif) {
        case Motif::Planet: return NoseCone(0.7f, height, theme.accents[0], trim, theme);
        case Motif::Sun:
            return Sombrero(Lighter(theme.gold, 0.2f), theme.accents[0], theme.accents[1])
                .Scaled(1.1f, height * 1.2f, 1.1f);
        case Motif::Leaf: return Thatch(1, theme).Scaled(1, height, 1) + Fronds(7, 1.1f, 0.45f, 5, theme.leaves[0]);
        case Motif::Shell:
            return Cylinder(0.85f, 0.12f, theme.accents[0], 14) + Torus(0.8f, 0.04f, trim, 14, 3).Up(0.34f) +
                   Cylinder(0.42f, height - 0.45f, theme.lamp, 8).Glowing() +
                   Dome(0.52f, theme.accents[0]).Up(height - 0.5f);
        default: return TentRoof(0.92f, height, theme.accents[0], trim, 12);
    }
}

Model Tower(const Theme& theme, int level, float height) {
    const Model window = Extrude(ArchOutline(0.5f, 0.7f), 0.1f, theme.accents[1]) +
                         Extrude(ArchOutline(0.36f, 0.58f), 0.14f, theme.lamp, 0).Glowing(0.7f).Up(0.05f);
    Model tower = Cylinder(0.76f, 0.35f, theme.accents[1], 14) + Cylinder(0.66f, height, theme.cream, 14) +
                  window.At(0, 0.75f, 0.62f).Around(4) +
                  Torus(0.68f, 0.08f, theme.accents[2], 14, 4).Up(height - 0.35f) + TowerRoof(theme, level).Up(height) +
                  Pennant(theme.accents[1], theme).Up(height + 1 + 0.15f * static_cast<float>(level));
    if (level >= 1) tower += Bulbs(Arc(0.76f, 0, 330, 12), theme).Up(height - 0.35f);
    if (level == 2) tower += window.Scaled(0.7f).At(0, 1.75f, 0.64f).Around(4);
    return tower;
}

Model Desk(const Theme& theme) {
    const Model till = Box({0.36f, 0.16f, 0.3f}, theme.accents[1]) +
                       Box({0.3f, 0.16f, 0.07f}, theme.lamp, 0.02f).Glowing(0.5f).At(0, 0.14f, -0.08f);
    const Model roll = Cylinder(0.11f, 0.1f, theme.gold, 8);
    return Box({1.5f, 0.5f, 0.55f}, theme.accents[0], 0.08f) + Box({1.66f, 0.09f, 0.7f}, theme.cream).Up(0.48f) +
           Ticket(theme).Scaled(0.55f).At(0, 0.25f, -0.29f) + till.At(0.5f, 0.57f, 0) +
           roll.Row(2, {0.22f, 0, 0.08f}).At(-0.48f, 0.57f, 0);
}

void AddLook(Node& model, const FacilityPlot& /*plot*/, const Theme& park, int level, int /*variant*/) {
    const Theme theme = AtLevel(park, level);
    const auto grade = static_cast<float>(level);
    const float height = 2.1f + 0.35f * grade;
    const Line span = Hanging({-kTowerX + 0.5f, height - 0.35f, 0}, {kTowerX - 0.5f, height - 0.35f, 0}, -0.85f, 13);
    const Vec3 crown = kUp * (height + 0.5f);

    Model gate = Tower(theme, level, height).At(kTowerX, 0, 0).MirroredX() +
                 Tube(span, 0.2f, Bands({theme.accents[0], theme.cream}), 7) +
                 Extrude(CircleOutline(0.62f + 0.1f * grade), 0.44f, theme.accents[1], 0.06f).At(crown + kUp * 0.15f) +
                 Emblem(theme, 0.5f + 0.1f * grade).At(crown + Vec3{0, 0.15f, -0.24f}) +
                 Shrub(theme).At(2.85f, 0, -0.5f).MirroredX();
    if (level >= 1)
        gate += Tube(span, 0.12f, theme.accents[2], 5).Up(0.3f) +
                Ticket(theme).Scaled(0.7f).Roll(-20).At(crown + Vec3{1.15f, -0.1f, -0.25f}).MirroredX();
    if (level == 2) gate += Bulbs(span, theme, 0.08f).Up(0.48f) + Balloons(theme, 1.7f).At(2.9f, 0, -0.6f).MirroredX();
    AddFading(model, gate);
    AddModel(model, "Desk", Desk(theme), kDesk);
}

void Wire(FacilityRig& rig) {
    rig.AddModels(TicketOfficeKind().variants,
                  [&rig](Node& model, int level, int) { AddLook(model, rig.plot, rig.theme, level, 0); });

    // One line, since every further head would speed up the shared service timer. It snakes across the forecourt.
    Line slots{{0, 0, -3}};
    const auto extend = [&slots](Vec3 way, int count) {
        while (count-- > 0) slots.push_back(slots.back() + way * Building::queueSpacing);
    };
    extend(-kForward, 1);
    extend(kRight, 3);
    extend(-kForward, 1);
    extend(-kRight, 4);
    extend(-kForward, 1);
    extend(kRight, 4);
    rig.Queue(slots);
    rig.hub._maxWaitingVisitor = static_cast<int>(slots.size());
    rig.hub._enterPos = rig.Marker({1.15f, 0, -2.55f});
    rig.hub._leavePos = rig.Marker({-0.8f, 0, -0.3f});

    const Vec3 post{0, 0, -1.25f};
    rig.ServiceGauge(rig.Post(post, slots.front(), "Icon_Ticket"), post + Vec3{-0.6f, 1.7f, 0.6f});
    // The serve pad reaches out towards the camera, so the pile lies to the side that the camera looks across to, a
    // body's width clear of it; on that side farther out still, near the edge of a wide view from the gate, so that
    // the guide's arrow pointing that way finds room on its line short of the money rather than stepping off it.
    const Vec3 look = rig.Look();
    rig.PlacePile({look.x > FacilityRig::kLooksAcross ? 2.6f : -2.1f, 0, -1.6f});
    // The staff's pad is always paid before the first upgrade, so the second upgrade takes its place. Those who wait
    // in the line hide from the camera the ground just beyond them, and where that is depends on how the office is
    // turned to the camera: the pad in that shade moves out of it.
    Vec3 staff{3.1f, 0, -1.85f};
    Vec3 upgrade{-2.05f, 0, -3.55f};
    if (look.x > FacilityRig::kLooksAcross) {
        staff = {-2, 0, -6.5f}; // the shade falls to +x, over the staff's place
    } else if (look.x < -FacilityRig::kLooksAcross) {
        upgrade = {-3.2f, 0, -3.1f}; // to -x, over the upgrade's
    } else {
        staff = {3.5f, 0, -3.5f}; // straight back, over the staff's again
    }
    rig.PayPads({.unlock = post, .upgrade = upgrade, .secondUpgrade = staff, .staff = staff});
    rig.Block(Footprint::Box({1.4f, 0.5f}, {kDesk.x, kDesk.z}));
    for (const float side : {-kTowerX, kTowerX}) rig.Block(Footprint::Circle(0.75f, {side, 0}));
    rig.FadeOver({{-2.9f, -0.4f}, {5.8f, 0.8f}});
}

} // namespace

FacilityKind TicketOfficeKind() {
    return {{1, 1, 1}, [](const FacilityPlot&) { return Rect{{-3, -5.8f}, {6, 6.6f}}; }, AddLook, Wire};
}

} // namespace content
