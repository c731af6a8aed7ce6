/*
 * Builds the player's skins and registers each as a pooled template with a portrait. Each look
 * starts from Person, which combines a skin colour, an outfit, things for the head and things for
 * the body; a few looks are then altered by hand. The table kSkins ties a look to its name, and
 * RegisterPlayerSkins turns each row into a figure builder. The template runs that builder and
 * then AddProps, which hangs vehicles and a camera on the finished joints, while the portrait runs
 * the builder alone and so has no props.
 */
#include "content/characters/PlayerSkins.h"

#include "content/characters/Figure.h"
#include "content/characters/Vehicles.h"
#include "engine/core/PerRun.h"
#include "engine/render/Sprites.h"
#include "engine/scene/Templates.h"

using namespace engine;
using namespace VELMODEV;

namespace content {

namespace {

using namespace wardrobe;

constexpr Color kFair = Rgb(0xffd9b8);
constexpr Color kTan = Rgb(0xe9ae7e);
constexpr Color kBrown = Rgb(0xb47650);
constexpr Color kChestnut = Rgb(0x8a4a2b);
constexpr Color kRaven = Rgb(0x43335f);
constexpr Color kRed = Rgb(0xf03e52);
constexpr Color kNavy = Rgb(0x33498f);

Look Ringmaster() {
    return Person(kFair, {Cut::Coat, kRed, kSnow, kGold, kRaven}, HairUnderHat(kChestnut) + TopHat(kRed, kGold),
                  BowTie(kGold));
}

Look Wizard() {
    constexpr Color kRobe = Rgb(0x4468f0);
    // Leans back by 24 degrees to lie along the slope of the pointed hat.
    const Model star = Worn(Decal(StarOutline(0.085f), kGold).Glowing().Pitch(-24).At(0, 0.24f, 0.18f));
    return Person(kFair, {Cut::Robe, kRobe, kRobe, kGold, kChestnut},
                  HairUnderHat(Rgb(0xf08a3c)) + PointedHat(kRobe, kGold, 0.66f) + star, Cape(kGold));
}

Look Sheriff() {
    return Person(kTan, {Cut::Coat, Rgb(0x3f8fe0), kChestnut, kGold, kRaven},
                  HairUnderHat(kRaven) + CowboyHat(kSnow, kRed) +
                      Worn(Decal(StarOutline(0.075f), kGold).Pitch(-22).At(0, 0.16f, 0.205f)),
                  Scarf(kRed) + Belt(kChestnut));
}

Look Captain() {
    return Person(kBrown, {Cut::Coat, kNavy, kSnow, kGold, kRaven}, HairUnderHat(kRaven) + PeakedCap(kSnow, kNavy),
                  Dome(0.08f, kGold, 6).At(0.17f, 0.27f, 0).MirroredX());
}

Look Explorer() {
    constexpr Color kKhaki = Rgb(0xf5dfa0);
    return Person(kTan, {Cut::Tee, kKhaki, kChestnut, kGold, kRaven},
                  HairUnderHat(Rgb(0xd9552f), true) + Helmet(kKhaki, kRed),
                  Scarf(kRed) + Backpack(kRed, kGold) +
                      Rod({-0.2f, 0.32f, -0.24f}, {0.2f, 0.32f, -0.24f}, 0.07f, Rgb(0x3f8fe0), 8));
}

Look Count() {
    const Model fangs = OnFace(Decal({{-0.014f, 0}, {0.014f, 0}, {0, -0.04f}}, kWhite), 5, -15, 0.296f).MirroredX();
    // One half of the collar, drawn from the middle outwards. It is yawed before it is mirrored,
    // so both halves bring their outer corners forwards round the head.
    const Model collar =
        Extrude({{0, 0}, {0.2f, 0}, {0.42f, 0.3f}, {0, 0.2f}}, 0.03f, kRed, 0).Yaw(-12).At(0, 0.28f, -0.2f);
    return Person(Rgb(0xf2e6fa), {Cut::Coat, kSnow, kRaven, kGold, kRaven}, Hair(Hairdo::Quiff, kRaven) + fangs,
                  Cape(kRed) + collar.MirroredX() + BowTie(kRed));
}

Look Bunny() {
    constexpr Color kFur = Rgb(0xffb3d1);
    return Person(kFair, {Cut::Suit, kFur, kFur, kSnow, kSnow}, Hood(kFur) + LongEars(kFur, kSnow),
                  Sphere(0.09f, kSnow, 7).At(0, 0.02f, -0.2f) + BowTie(Rgb(0x4fc3f0)));
}

Look Ninja() {
    constexpr Color kNight = Rgb(0x4b4394);
    const Model ribbons = Extrude(LeafOutline(0.1f, 0.3f), 0.02f, kRed, 0).Roll(115).At(0, 0.06f, -0.34f).MirroredX();
    return Person(kTan, {Cut::Suit, kNight, kNight, kRed, kRed},
                  Hood(kNight) + Worn(Torus(0.295f, 0.04f, kRed, 12, 4), 0.14f) + ribbons,
                  Scarf(kRed) + Rod({-0.2f, -0.05f, -0.19f}, {0.36f, 0.45f, -0.22f}, 0.03f, Bands({kGold})));
}

Look Astronaut() {
    constexpr Color kOrange = Rgb(0xff7a3d);
    // A torus lies flat when made; the pitch stands it up to frame the face, and the 4 degrees
    // over 90 tip it slightly.
    const Model visorRim = Torus(0.275f, 0.04f, kOrange, 12, 4).Pitch(94).At(0, -0.01f, 0.165f);
    const Model earpiece = Cylinder(0.1f, 0.07f, kOrange, 8).Roll(-90).At(0.32f, 0, 0);
    // Starts at x 0.36, inside the earpiece that spans 0.32 to 0.39. Only the earpiece is
    // mirrored, so there is a single aerial.
    const Model aerial =
        Rod({0.36f, 0, 0}, {0.38f, 0.36f, 0}, 0.014f, kSnow, 4) + Sphere(0.045f, kRed, 6).Glowing().At(0.38f, 0.38f, 0);
    return Person(kBrown, {Cut::Suit, kSnow, kSnow, kOrange, kOrange},
                  Hood(kSnow).Scaled(1.04f).Glossy() + visorRim + earpiece.MirroredX() + aerial,
                  Backpack(kSnow, kOrange) + Badge(RoundedRectOutline({0.13f, 0.08f}, 0.02f, 1), Rgb(0x2fd0f0)));
}

Look Pirate() {
    // The outline is the hat seen from the front, extruded 0.3 deep. Its front is thus at z 0.15,
    // and the emblem at 0.155 lies just before it. The roll of 45 degrees turns the four-pointed
    // star into a diagonal cross.
    const Model hat = Extrude({{-0.42f, 0}, {0.42f, 0}, {0.3f, 0.15f}, {0.14f, 0.3f}, {-0.14f, 0.3f}, {-0.3f, 0.15f}},
                              0.3f, kRaven, 0.06f) +
                      Decal(StarOutline(0.09f, 4, 0.35f), kSnow).Roll(45).At(0, 0.15f, 0.155f);
    return Person(
        kTan, {Cut::Stripes, kRed, kRaven, kSnow, kChestnut},
        Hair(Hairdo::Ponytail, Rgb(0xe0632f)) + Worn(hat, 0.22f) + OnFace(Spot(0.14f, 0.14f, kRaven), 22, 1, 0.3f),
        Belt(kChestnut));
}

Look Knight() {
    constexpr Color kSteel = Rgb(0xc2d0f0);
    const Model plume =
        Tube({{0, 0.3f, 0.02f}, {0, 0.48f, -0.06f}, {0, 0.47f, -0.26f}, {0, 0.28f, -0.42f}}, 0.085f, kRed, 7, 0.4f);
    const Model visor = OnFace(Box({0.42f, 0.11f, 0.1f}, kGold, 0.04f), 0, 32, 0.3f);
    // The gloss is applied before the plume is added, so only the metal shines.
    return Person(kFair, {Cut::Suit, kSteel, kSteel, kGold, kNavy}, (Hood(kSteel) + visor).Glossy() + plume,
                  Cape(kNavy) + Badge(HeartOutline(0.06f), kRed));
}

Look Robot() {
    constexpr Color kShell = Rgb(0x6fd8d0);
    constexpr Color kLight = Rgb(0x9ffcff);
    const Model lights = Spot(0.08f, 0.12f, kLight).At(0.11f, 0.03f, 0).MirroredX() +
                         Decal({{-0.06f, -0.07f}, {0.06f, -0.07f}, {0.03f, -0.11f}, {-0.03f, -0.11f}}, kLight);
    Look look =
        Person(kShell, {Cut::Suit, kShell, kShell, kGold, kNavy}, {}, Badge(HeartOutline(0.06f), kRed).Glowing());
    // Assigned, not added, so the box takes the place of the head that Person made. A box stands
    // on its base, and moving it down by half its height of 0.5 centres it on the joint. Its front
    // is then at z 0.25, with the screen at 0.253 and the lights at 0.258, so that each layer
    // shows over the one behind.
    look.head =
        Box({0.58f, 0.5f, 0.5f}, kShell, 0.1f).Glossy().Up(-0.25f) +
        Decal(RoundedRectOutline({0.42f, 0.31f}, 0.08f), kInk).At(0, 0, 0.253f) + lights.Glowing().At(0, 0, 0.258f) +
        Cylinder(0.1f, 0.06f, kGold, 8).Roll(-90).At(0.29f, 0, 0).MirroredX() + Antennae(kNavy, kRed).Up(-0.03f);
    return look;
}

Look Fairy() {
    constexpr Color kPetal = Rgb(0xff7fc4);
    return Person(kFair, {Cut::Dress, kPetal, kPetal, kSnow, kGold},
                  Hair(Hairdo::Pigtails, Rgb(0xb48cff)) + Crown(kPetal).Scaled(0.9f, 1, 0.9f),
                  Wings(Rgb(0xb8f4ff)).Scaled(1.3f, 1.1f, 1));
}

Look Hero() {
    constexpr Color kBlue = Rgb(0x2f8cf5);
    const Model mask = OnFace(Decal(RoundedRectOutline({0.22f, 0.16f}, 0.07f, 2), kRed), 21, 2, 0.289f).MirroredX();
    Look look = Person(kBrown, {Cut::Suit, kBlue, kBlue, kGold, kRed}, Hair(Hairdo::Spikes, kGold),
                       Cape(kRed).Scaled(1.25f, 1, 1.1f) + Badge(StarOutline(0.075f), kGold));
    // The eyes are scaled by 1.02 about the head's origin, which moves them outwards by about
    // 0.006 at this radius, so that they show in front of the mask.
    look.head += mask + Eyes().Scaled(1.02f);
    return look;
}

// A row of the table. The name becomes part of the template key, of the portrait key and of the
// name for shared meshes, so it must be unique, and renaming a skin means changing whatever refers
// to those keys.
struct Skin {
    const char* name;
    Look (*look)();
};

constexpr Skin kSkins[] = {{"Ringmaster", Ringmaster}, {"Wizard", Wizard}, {"Sheriff", Sheriff}, {"Captain", Captain},
                           {"Explorer", Explorer},     {"Count", Count},   {"Bunny", Bunny},     {"Ninja", Ninja},
                           {"Astronaut", Astronaut},   {"Pirate", Pirate}, {"Knight", Knight},   {"Robot", Robot},
                           {"Fairy", Fairy},           {"Hero", Hero}};

Model PhotoCamera() {
    // The body is lowered by half its height, so the lens, pitched to point along +z, sits in its
    // middle. The lens ends at 0.13 and its glass lies just beyond, at 0.132.
    return Box({0.34f, 0.2f, 0.13f}, kRaven, 0.04f).Up(-0.1f) + Cylinder(0.08f, 0.13f, kSnow, 10).Pitch(90) +
           Spot(0.1f, 0.1f, Rgb(0x4fc3f0)).Glossy().At(0, 0, 0.132f) +
           Box({0.08f, 0.05f, 0.07f}, kRed, 0).At(0.1f, 0.1f, 0);
}

// Needs a figure that BuildFigure has finished, because the joints are looked up by path and
// dereferenced at once.
void AddProps(Node& figure) {
    const auto addVehicle = [&figure](Node& parent, const char* pose, RideState vehicle, Vec3 position) {
        // The pose name serves three times: in the mesh key, as the node's name and as the pose in
        // which the prop shows. It must therefore equal the name of a clip in the player's graph.
        const MeshPtr mesh = SharedMesh(std::string("Vehicle/") + pose, [vehicle] { return VehicleModel(vehicle); });
        ShowInPoses(figure, AddModel(parent, pose, mesh, position), {pose});
    };
    // The scooter and the Segway hang on the root, so they stay on the ground while the pose lifts
    // the hips onto them. The broom hangs on the hips and so rises and sways with the rider.
    addVehicle(figure, "KickScooter", RideState::KickScooter, kZero);
    addVehicle(figure, "Segway", RideState::Segway, kZero);
    addVehicle(*figure.Find("Hips"), "Broom", RideState::Broom, {0, -0.06f, 0});
    // On the body, so that the camera follows its lean.
    ShowInPoses(
        figure,
        AddModel(*figure.Find("Hips/Body"), "PhotoCamera", SharedMesh("PhotoCamera", PhotoCamera), {0, 0.44f, 0.35f}),
        {"Photograph"});
}

} // namespace

void RegisterPlayerSkins() {
    for (const Skin& skin : kSkins) {
        const std::string code = std::string("Player_") + skin.name;
        // Copies the code and the table row, since the builder is kept after this pass of the loop
        // has ended.
        const Builder figure = [code, skin](Node& root) { BuildFigure(root, code, Role::Player, skin.look); };
        PerRun<Templates>().Add("Pools/Skins_Player/" + code, [figure](Node& root) {
            figure(root);
            AddProps(root);
        });
        PerRun<Sprites>().AddPortrait(std::string("Pools/Sprites/Global/Skin_") + skin.name, figure,
                                      {.pitch = 10, .yaw = 190, .topPart = 0.8f});
    }
}

} // namespace content
