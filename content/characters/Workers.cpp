/*
 * Dresses the park's staff and registers a pooled template for the four listed jobs in every
 * stage. RegisterWorkerSkins stores a builder under the name that CodeOf makes; BuildWorker lets
 * BuildFigure make the figure in its Uniform, then hangs tools and a tick on the nodes that the
 * figure brought. AddStaffFigure makes a Clean worker's bare figure in the same way. Both pass on
 * CodeOf's name, which carries the job and the stage, as a uniform depends on both.
 */
#include "content/characters/Workers.h"

#include <fmt/core.h>

#include "content/characters/Figure.h"
#include "engine/core/PerRun.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprites.h"
#include "engine/scene/Templates.h"

using namespace engine;
using namespace VELMODEV;

namespace content {

namespace {

using namespace wardrobe;

constexpr Color kSteel = Rgb(0xcfd9f2);

Model CapBadge(const Theme& theme, float height, float out) {
    return Worn(Emblem(theme, 0.075f).Pitch(-20).At(0, height, out));
}

/// Cleaners double as cashiers and guides, so theirs is the park's plain uniform.
Look Uniform(const Theme& theme, WorkType job) {
    const Color main = theme.Accent(0);
    const Color partner = theme.Accent(1);
    switch (job) {
        case WorkType::Repair:
            return Person(Rgb(0xe9ae7e), {Cut::Dungarees, kSnow, Darker(partner, 0.2f), kGold, theme.wood},
                          HairUnderHat(Rgb(0x8a4a2b)) + Moustache(Rgb(0x8a4a2b)) + Helmet(kGold, main),
                          Belt(theme.wood, kSteel));
        case WorkType::Delivery:
            // Trim and shoes fall back to Outfit's defaults. The box on the back is 0.42 tall from
            // y = -0.04 and 0.26 deep about z = -0.29, so the middle of its rear face is at y =
            // 0.17, z = -0.42, where the emblem goes. Change them together.
            return Person(
                Rgb(0xa86c48), {Cut::Tee, main, Darker(main, 0.5f)},
                HairUnderHat(kInk) + Cap(main, kSnow) + CapBadge(theme, 0.08f, 0.3f),
                Box({0.4f, 0.42f, 0.26f}, kSnow).At(0, -0.04f, -0.29f) + Emblem(theme, 0.12f).At(0, 0.17f, -0.42f));
        case WorkType::Serve:
            return Person(Rgb(0xffe3cc), {Cut::Dress, main, main}, Hair(Hairdo::Bob, Rgb(0x8a4a2b)) + Toque(main),
                          Apron(kSnow) + BowTie(partner));
        default:
            return Person(Rgb(0xf5c396), {Cut::Coat, partner, Darker(partner, 0.5f), kGold, kInk},
                          HairUnderHat(Rgb(0x4f3040)) + PeakedCap(partner, kSnow) + CapBadge(theme, 0.09f, 0.33f),
                          BowTie(main));
    }
}

// Stages count from 0 in code and from 1 in names, so stage 0 ends in "st1". The table
// WorkerSetting names the models in this form and has to change with it.
std::string CodeOf(const Theme& theme, WorkType job) {
    return fmt::format("{}_Worker_st{}", NameOf(job), IntOf(theme.stage) + 1);
}

Model Mop() {
    return (Rod({0, -0.3f, 0}, {0, 0.5f, 0}, 0.025f, Rgb(0xc98a52)) +
            Lathe({{0.05f, 0.46f}, {0.13f, 0.58f}, {0.15f, 0.76f}, {0, 0.74f}}, Stripes({Rgb(0xffd25e), Rgb(0xf0a93c)}),
                  10)
                .Scaled(1, 1, 0.5f))
        .Roll(-42);
}

Model Wrench() {
    const Outline outline{{-0.03f, -0.08f}, {0.03f, -0.08f}, {0.03f, 0.2f},   {0.1f, 0.25f},
                          {0.09f, 0.38f},   {0.04f, 0.38f},  {0.035f, 0.29f}, {-0.035f, 0.29f},
                          {-0.04f, 0.38f},  {-0.09f, 0.38f}, {-0.1f, 0.25f},  {-0.03f, 0.2f}};
    return Extrude(outline, 0.05f, kSteel, 0.01f).Glossy().Yaw(90).Pitch(75);
}

Model Pennant(const Theme& theme) {
    return (Rod({0, -0.05f, 0}, {0, 0.42f, 0}, 0.016f, kSnow, 4) +
            Extrude({{0, 0.2f}, {0.3f, 0.32f}, {0, 0.42f}}, 0.02f, theme.Accent(0), 0))
        .Roll(-125);
}

/// Now and then a tick rises over a worker who has done all there is to do: all clear, and ready for more.
Emitter AllClear() {
    // One tick leaves 0.4 s into each loop of 2.6 s and lives 1.8 s, so it is gone at 2.2 s,
    // before the next. At a speed of 0.22 it climbs about 0.4.
    return {.duration = 2.6f,
            .loops = true,
            .bursts = {{.time = 0.4f, .count = 1}},
            .spread = 0,
            .life = 1.8f,
            .speed = 0.22f,
            .size = 0.45f,
            .sizeOverLife = {0.4f, 1, 1, 1, 0.9f},
            .colorOverLife = {kWhite, kWhite, kWhite, kWhite.WithAlpha(0)},
            .sprite = PerRun<Sprites>().At("Characters/AllClear")};
}

void BuildWorker(Node& root, const Theme& theme, WorkType job) {
    const std::string code = CodeOf(theme, job);
    BuildFigure(root, code, Role::Worker, [&] { return Uniform(theme, job); });

    // These nodes come from BuildFigure, so it has to run first, and their names have to stay as
    // they are there.
    Node& body = *root.Find("Hips/Body");
    Node& arm = *body.Find("Arm_R");
    constexpr Vec3 kInHand{0, -0.25f, 0};
    if (job == WorkType::Clean) {
        ShowInPoses(root, AddModel(body, "Mop", SharedMesh("Mop", Mop), {0.03f, 0.08f, -0.21f}),
                    {"Idle", "Walk", "IdleCarry", "WalkCarry", "Ready"});
        // The pennant takes the theme's accent, so its mesh is named by the worker's code; the mop
        // looks the same in every park and needs no more than its own name.
        ShowInPoses(root,
                    AddModel(arm, "Pennant", SharedMesh(code + "/Pennant", [&] { return Pennant(theme); }), kInHand),
                    {"Guide"});
    }
    if (job == WorkType::Repair) AddModel(arm, "Wrench", SharedMesh("Wrench", Wrench), kInHand);

    Node& allClear = root.AddChild("AllClear", {0, 1.45f, 0});
    allClear.Add<ParticleSystem>(AllClear());
    ShowInPoses(root, allClear, {"Ready"});
}

} // namespace

Node& AddStaffFigure(Node& parent, const Theme& theme) {
    return parent.AddChild("Staff", [&theme](Node& root) {
        BuildFigure(root, CodeOf(theme, WorkType::Clean), Role::Worker,
                    [&] { return Uniform(theme, WorkType::Clean); });
    });
}

void RegisterWorkerSkins() {
    for (int stage = 0; stage < kStageCount; ++stage) {
        const Theme& theme = ThemeOf(stage);
        for (const WorkType job : {WorkType::Clean, WorkType::Repair, WorkType::Delivery, WorkType::Serve}) {
            // The builder keeps a reference to the theme and may run long after this loop, so
            // ThemeOf has to hand out themes that outlive the templates. A job missing from the
            // list above gets no model.
            PerRun<Templates>().Add("Pools/Skins_Worker/" + CodeOf(theme, job),
                                    [&theme, job](Node& root) { BuildWorker(root, theme, job); });
        }
    }
}

} // namespace content
