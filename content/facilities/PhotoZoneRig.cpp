/*
 * Builds a photo stage with a heart-shaped backdrop, a camera on a tripod and two figures, and
 * wires it as a facility of one level. The look makes the models under fixed names; the wiring
 * calls the same look, then finds the camera by name to give it its clips and events, and aims a
 * spinning track at the badge. The seat and the photo zone are two parts of one rig, filled in
 * together while the model is built.
 */
#include <fmt/core.h>

#include "content/characters/Figure.h"
#include "content/characters/Workers.h"
#include "content/facilities/FacilityEffects.h"
#include "content/facilities/FacilityRig.h"
#include "content/kit/Trimmings.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/BuildingAnimController.h"
#include "game/facilities/photo/PhotoZone.h"
#include "game/facilities/photo/PhotozoneCameraEvent.h"
#include "game/facilities/rides/Attraction_Type4.h"

using namespace engine;
using namespace VELMODEV;

namespace content {

namespace {

// The height is also the thickness of the stage, so whoever is placed here stands on its top.
constexpr Vec3 kSpot{0, 0.14f, 0.85f};
constexpr Vec3 kTripod{0.62f, 0, -0.6f};

Model Backdrop(const Theme& theme) {
    Line heart;
    for (const Vec2 point : HeartOutline(1.35f)) heart.emplace_back(point.x, point.y, 0);
    const Model bulbs = Bulbs(heart, theme, 0.05f).At(0, 0, -0.13f);
    // The outline comes open. Repeating its first point brings the tube round to its start; the
    // bulbs were strung before this, so that no place on the line is given twice.
    heart.push_back(heart.front());
    const Model frame = Tube(heart, 0.13f, theme.accents[0], 6) + bulbs +
                        Extrude(HeartOutline(1.33f), 0.08f, Lighter(theme.accents[1], 0.5f), 0);
    // The star lies 0.006 above the slab to keep the two surfaces from flickering. The brackets
    // keep the mirroring to the shrub and balloons, which stand on both sides.
    return Slab(RoundedRectOutline({3.8f, 1.7f}, 0.6f), kSpot.y, theme.cream).At(0, 0, 1.1f) +
           Patch(StarOutline(0.55f), theme.gold).At(kSpot + kUp * 0.006f) + frame.At(0, 1.35f, 1.6f) +
           (Shrub(theme).At(0.75f, kSpot.y, 1.6f) + Balloons(theme, 1.7f).At(1.7f, kSpot.y, 1.7f)).MirroredX();
}

Model PhotoCamera(const Theme& theme) {
    return Box({0.46f, 0.32f, 0.26f}, theme.accents[1]) +
           Cylinder(0.13f, 0.18f, theme.ink, 10).Pitch(90).At(0, 0.16f, 0.12f) +
           Box({0.18f, 0.13f, 0.12f}, theme.lamp, 0.02f).Glowing().At(0.1f, 0.32f, 0) +
           Sphere(0.05f, theme.accents[0], 5).At(-0.14f, 0.33f, 0);
}

/// The stage's own host, who waves the visitors in with a heart on a stick. A person in the park's stripes, in no
/// costume: nothing in a park but the mascot itself looks like the mascot, whose show a player runs to.
wardrobe::Look HostLook(const Theme& theme) {
    using namespace wardrobe;
    return Person(Rgb(0xd9a27a), {Cut::Stripes, theme.Accent(1), Darker(theme.Accent(1), 0.45f), kSnow, theme.ink},
                  Hair(Hairdo::Curls, Rgb(0x3b2431)) + Sunglasses(theme.Accent(0)),
                  BowTie(theme.Accent(0)) + Box({0.16f, 0.11f, 0.08f}, theme.ink).At(0, 0.06f, 0.2f));
}

// The roll comes after stick and heart are joined, so the heart stays on the tip.
Model HeartOnAStick(const Theme& theme) {
    return (Rod({0, -0.05f, 0}, {0, 0.42f, 0}, 0.016f, wardrobe::kSnow, 4) +
            Extrude(HeartOutline(0.13f), 0.03f, theme.accents[0], 0).At(0, 0.5f, 0))
        .Roll(-125);
}

Node& AddHostFigure(Node& parent, const Theme& theme) {
    return parent.AddChild("Host", [&theme](Node& root) {
        // The colours come from the theme, so the stage is part of the name under which the
        // heart's mesh is shared.
        const std::string code = fmt::format("PhotoHost_st{}", IntOf(theme.stage) + 1);
        BuildFigure(root, code, Role::Worker, [&] { return HostLook(theme); });
        // The arm exists once the figure is built, so this has to follow it.
        AddModel(*root.Find("Hips/Body/Arm_R"), "Heart",
                 SharedMesh(code + "/Heart", [&] { return HeartOnAStick(theme); }), {0, -0.25f, 0});
    });
}

void AddLook(Node& model, const FacilityPlot& /*plot*/, const Theme& theme, int /*level*/, int /*variant*/) {
    AddFading(model, Backdrop(theme) + Rod({0, 0, 0.26f}, {0, 0.7f, 0}, 0.03f, theme.wood, 4).Around(3).At(kTripod));
    // Badge and camera are nodes of their own because each is animated apart from the backdrop.
    AddModel(model, "Badge", Emblem(theme, 0.38f), {0, 2.6f, 1.55f}, Material::SeeThrough());
    AddModel(model, "Camera", PhotoCamera(theme), kTripod + kUp * 0.68f).SetLocalRotation(Euler(0, -22, 0));
}

std::vector<Clip> CameraClips() {
    // The squash is deepest at 1 second, the moment of the "TakePicture" event below, and springs
    // back by 1.3.
    const Curve click = Keyed({{0.9f, kOne}, {1, {1.3f, 0.7f, 1.3f}}, {1.3f, kOne, Ease::OutBack}});
    return {{.name = PhotoZone::animStopKey},
            {.name = PhotoZone::animPlayKey,
             .length = 1.8f,
             .tracks = {{"", Channel::Scale, click}},
             .events = {{0.1f, "PlayerAnim"}, {1, "TakePicture"}, {1.8f, "Exit"}}}};
}

void Wire(FacilityRig& rig) {
    auto& seat = rig.AddPart<Attraction_Type4>();
    auto& zone = rig.AddPart<PhotoZone>();
    seat._maximumPeople = {1, 1, 1};
    seat.lv0_liftseat_A = {rig.Marker(kSpot)};
    zone.completePos = rig.Marker({1.6f, 0, -0.2f});
    zone.entranceTime = 0.7f;

    rig.AddModels({1}, [&](Node& model, int, int) {
        AddLook(model, rig.plot, rig.theme, 0, 0);
        // 720 degrees in one second is two whole turns at an even pace, so the badge ends facing
        // as it began.
        const Track spin{"Badge", Channel::Rotation, Keyed({{0, kZero}, {1, kUp * 720.0f, Ease::Linear}})};
        seat.lv0_playanimator =
            model.Add<Animator>(std::vector<Clip>{{.name = BuildingAnimController::kPlayState, .tracks = {spin}}});
        // The badge rests until something enables its animator.
        seat.lv0_playanimator->SetEnabled(false);

        Node& camera = model.Find("Camera");
        zone.photozoneWorker = camera.Add<Animator>(CameraClips());
        auto& events = camera.Add<PhotozoneCameraEvent>();
        events.photozone = zone;
        events.cameraParticle = AddCameraFlash(camera, {0.1f, 0.4f, 0.1f});
        zone.supporter = {AddHostFigure(model, rig.theme).SetLocalPosition({1.15f, kSpot.y, 0.95f}),
                          AddStaffFigure(model, rig.theme).SetLocalPosition({-1.15f, kSpot.y, 1.1f})};
    });

    rig.hub.attractionUsingTimer = 2;
    rig.hub._maxWaitingVisitor = 1;
    // One place in the line, to match the one waiting visitor allowed above.
    rig.Queue({-1.1f, 0, -0.3f}, {-1.9f, 0, -0.3f}, 1);
    // The service post and the unlocking pad share this spot, with the gauge 2.1 above it.
    const Vec3 post{0, 0, -1.2f};
    rig.ServiceGauge(rig.Post(post, kSpot, "Icon_Camera"), post + kUp * 2.1f);
    rig.PlacePile({1.5f, 0, -1.75f});
    rig.PayPads({.unlock = post});
    // Covers x from -1.8 to 1.8 and z from 0.4 to 1.9, just inside the edges of the stage.
    rig.Block(Footprint::Box({3.6f, 1.5f}, {0, 1.15f}));
    rig.FadeOver({{-1.3f, 1.4f}, {2.6f, 0.4f}});
}

} // namespace

FacilityKind PhotoZoneKind() {
    return {{1}, [](const FacilityPlot&) { return Rect{{-2.2f, -2.4f}, {4.4f, 4.4f}}; }, AddLook, Wire};
}

} // namespace content
