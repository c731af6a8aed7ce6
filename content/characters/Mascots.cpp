/*
 * Dresses one park mascot per theme and offers it both as a child node and as a pooled template.
 * The theme's motif picks a costume function, which assembles a Look from wardrobe parts, mostly
 * in the theme's accent colours, and BuildFigure makes a worker figure from it. Both public
 * functions take their builder from MascotOf, so a mascot has the same code, scale and costume
 * whichever way it is made. That code is also the name under which BuildFigure shares meshes, so
 * two themes must not produce the same one.
 */
#include "content/characters/Mascots.h"

#include <fmt/core.h>

#include "content/characters/Figure.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Templates.h"
#include "game/characters/workers/WorkerStaff.h"

using namespace engine;

namespace content {

namespace {

using namespace wardrobe;

// BuildFigure makes a figure about 1.2 high, so this brings a mascot to about 1.56.
constexpr float kMascotScale = 1.3f;

Model Cheeks() { return OnFace(Spot(0.09f, 0.06f, kBlush), 42, -13).MirroredX(); }

Model Muzzle(Color color, Color nose) {
    // The nose's centre at z 0.06 lies almost on the muzzle's surface, whose front is at 0.07, so
    // about half of the ball stands out.
    return OnFace(Sphere(1, color, 8).Scaled(0.115f, 0.08f, 0.07f) + Sphere(0.035f, nose, 6).At(0, 0.035f, 0.06f), 0,
                  -15, 0.275f);
}

Model SaucerEyes(float round, float up, float radius = kHeadRadius) {
    // The dome is flattened to 0.1 * 0.35 = 0.035 deep and pitched to face forwards. The pupil at
    // 0.037 and the glint at 0.04 stand just clear of it, in that order; further back they would
    // be hidden.
    const Model eye = Dome(0.1f, kSnow, 10).Scaled(1, 0.35f, 1).Pitch(90) + Spot(0.1f, 0.115f, kInk).At(0, 0, 0.037f) +
                      Spot(0.035f, 0.035f, kWhite, 6).Glowing().At(0.015f, 0.025f, 0.04f);
    // Sunk by 0.01, so that the rim of the flat-backed eye does not float off the curved head.
    return OnFace(eye, round, up, radius - 0.01f).MirroredX();
}

Look Rabbit(const Theme& theme) {
    const Color fur = Lighter(theme.Accent(0), 0.5f);
    return Costume(fur, kSnow,
                   Skull(fur) + Eyes(1.2f) + Cheeks() + Muzzle(kSnow, theme.Accent(0)) + LongEars(fur, kSnow) +
                       OnFace(Emblem(theme, 0.11f), 42, 42, 0.3f),
                   BowTie(theme.Accent(1)).At(0, 0.02f, 0.04f) + Sphere(0.1f, kSnow, 7).At(0, 0.02f, -0.23f));
}

Look Owl(const Theme& theme) {
    const Color feathers = theme.Accent(0);
    Look look = Costume(
        feathers, Lighter(theme.Accent(2), 0.5f),
        Skull(feathers) + SaucerEyes(22, 3) + OnFace(Cone(0.055f, 0.12f, kGold, 5).Pitch(110), 0, -12, 0.28f) +
            PointedEars(feathers, theme.Accent(1)) + PointedHat(theme.Accent(1), kGold).Scaled(0.55f).Up(0.19f));
    // Replaces the arm that Costume made with a flat wing. It reaches from y 0.07 down to -0.33,
    // so most of it hangs below the origin.
    look.arm = Sphere(1, Darker(feathers), 8).Scaled(0.05f, 0.2f, 0.12f).At(0.03f, -0.13f, 0);
    return look;
}

Look Cactus(const Theme& theme) {
    constexpr Color kGreen = Rgb(0x5cc46a);
    const Model head = Sphere(kHeadRadius, Stripes({kGreen, Darker(kGreen, 0.12f)}), 12);
    const Model branch = Tube({{0.24f, -0.05f, 0}, {0.4f, -0.02f, 0}, {0.43f, 0.13f, 0}}, 0.06f, kGreen, 7) +
                         Sphere(0.07f, kBlush, 6).At(0.43f, 0.15f, 0);
    return Costume(kGreen, Lighter(kGreen, 0.5f),
                   head + Eyes(1.2f) + Smile(1.4f) + Cheeks() + branch.MirroredX() +
                       CowboyHat(theme.Accent(2), theme.Accent(0)).Scaled(0.75f).Up(0.1f),
                   Scarf(theme.Accent(0)).Scaled(1.3f, 1, 1.35f));
}

Look Crab(const Theme& theme) {
    const Color shell = theme.Accent(0);
    // The rod ends at y 0.38, inside the eyeball that reaches down to 0.33, so no gap shows
    // between them.
    const Model stalk = Rod({0.12f, 0.2f, 0.06f}, {0.15f, 0.38f, 0.08f}, 0.035f, shell) +
                        (Sphere(0.1f, kSnow, 8) + Spot(0.09f, 0.1f, kInk).At(0, 0, 0.1f)).At(0.15f, 0.43f, 0.08f);
    // The face is stretched before the stalks are added, so the eyes on them stay round.
    Look look =
        Costume(shell, Lighter(shell, 0.65f),
                (Skull(shell) + Smile(2.2f).Pitch(-14) + Cheeks().Pitch(-14)).Scaled(1.2f, 0.9f, 1) + stalk.MirroredX(),
                Scarf(theme.Accent(1)).Scaled(1.3f, 1, 1.35f));
    // Adds to the costume's arm instead of replacing it: a pair of pincers at its lower end, one
    // mirrored from the other in z.
    look.arm += Sphere(1, shell, 7).Scaled(0.07f, 0.13f, 0.06f).Pitch(-14).At(0, -0.33f, 0.06f).MirroredZ();
    return look;
}

Look Dinosaur(const Theme& theme) {
    const Color hide = theme.Accent(1);
    const Model snout = Sphere(1, hide).Scaled(0.2f, 0.125f, 0.17f) +
                        Spot(0.03f, 0.03f, kInk, 6).Pitch(-40).At(0.06f, 0.075f, 0.135f).MirroredX() +
                        Cone(0.025f, 0.06f, kSnow, 4).Pitch(180).At(0.08f, -0.06f, 0.125f).MirroredX();
    return Costume(hide, theme.Accent(2),
                   Skull(hide) + SaucerEyes(24, 16) + snout.At(0, -0.11f, 0.2f) + Crest(theme.Accent(0)).Scaled(0.95f),
                   Tail(hide).Scaled(1.25f) +
                       Cone(0.06f, 0.12f, theme.Accent(0), 4).Row(3, {0, 0.07f, 0.1f}).At(0, 0.14f, -0.33f));
}

Look Pumpkin(const Theme& theme) {
    const Color rind = theme.Accent(0);
    const Model carving = OnFace(Decal({{-0.06f, -0.04f}, {0.06f, -0.04f}, {0, 0.07f}}, kGold), 22, 6).MirroredX() +
                          OnFace(Decal({{-0.12f, 0.03f},
                                        {-0.04f, 0},
                                        {0, 0.02f},
                                        {0.04f, 0},
                                        {0.12f, 0.03f},
                                        {0.06f, -0.055f},
                                        {-0.06f, -0.055f}},
                                       kGold),
                                 0, -17);
    // The carving joins the head before the scaling, so it stays on the surface as the head
    // widens. The stalk is added later and keeps its proportions.
    const Model head =
        (Sphere(kHeadRadius, Stripes({rind, Darker(rind, 0.14f)}), 14) + carving.Painted(Rgb(0xfff3a8)).Glowing())
            .Scaled(1.18f, 0.95f, 1.1f);
    return Costume(theme.Accent(1), Lighter(theme.Accent(1), 0.6f),
                   head + Tube({{0, 0.25f, 0}, {0.01f, 0.36f, 0}, {0.07f, 0.42f, 0}}, 0.055f, theme.Accent(2), 6, 0.6f),
                   Cape(theme.ink).Scaled(1.2f, 1, 1.2f) + BowTie(theme.Accent(2)).At(0, 0.02f, 0.04f));
}

Look Alien(const Theme& theme) {
    constexpr Color kLime = Rgb(0x9bea5c);
    return Costume(
        kSnow, theme.Accent(2),
        (Skull(kLime) + Eyes(1.7f) + Cheeks() + Smile(1.3f).Pitch(4)).Scaled(1.12f, 1, 1) +
            Antennae(kLime, theme.Accent(2)),
        Torus(0.16f, 0.045f, theme.Accent(1), 10, 4).Up(0.31f) + Backpack(theme.Accent(0), kSnow).At(0, 0, -0.04f));
}

Look CostumeOf(const Theme& theme) {
    switch (theme.motif) {
        case Motif::Flower: return Rabbit(theme);
        case Motif::Star: return Owl(theme);
        case Motif::Sun: return Cactus(theme);
        case Motif::Shell: return Crab(theme);
        case Motif::Leaf: return Dinosaur(theme);
        case Motif::Moon: return Pumpkin(theme);
        case Motif::Planet: return Alien(theme);
    }
    // Reached only if the motif matches none of the cases; the figure then gets an empty look.
    return {};
}

std::string CodeOf(const Theme& theme) {
    // The theme counts stages from 0 and the code from 1, so the code for stage 0 ends in 1.
    return fmt::format("{}{}", VELMODEV::WorkerStaff::mascotKey, IntOf(theme.stage) + 1);
}

Builder MascotOf(const Theme& theme) {
    // Holds only a reference to the theme, and the templates keep the builder for later, so the
    // theme must outlive it.
    return [&theme](Node& root) {
        BuildFigure(root, CodeOf(theme), Role::Worker, [&] { return CostumeOf(theme); }, kMascotScale);
    };
}

} // namespace

Node& AddMascotFigure(Node& parent, const Theme& theme) { return parent.AddChild("Mascot", MascotOf(theme)); }

void RegisterMascots() {
    for (int stage = 0; stage < kStageCount; ++stage) {
        // The key ends in the name that BuildFigure gets, so pooled mascots share their meshes
        // with those of AddMascotFigure.
        PerRun<Templates>().Add("Pools/Skins_Worker/" + CodeOf(ThemeOf(stage)), MascotOf(ThemeOf(stage)));
    }
}

} // namespace content
