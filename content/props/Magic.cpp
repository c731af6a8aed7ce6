/*
 * Builds the magical pieces that props are assembled from, such as roofs, hats, crystals,
 * cauldrons and drifting motes. Most functions return a Model around the origin for the caller to
 * place, while `AddMotes` hangs a particle system on a node. `Drooping` gives roofs and hats their
 * crooked tips and works on finished models, so whatever should bend along must be joined first.
 */
#include "content/props/Magic.h"

#include <cmath>

#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace content {

Model Drooping(Model model, float by) {
    const float top = model.GetBounds().max.y;
    // The fourth power keeps the base still and bends the tip: the top moves by the full `by`,
    // half height by a sixteenth. The model's top must lie above 0, since the height is divided by
    // it.
    for (Vertex& vertex : model.vertices) vertex.position.x += by * std::pow(vertex.position.y / top, 4.0f);
    return model;
}

Model CrookedRoof(float radius, float height, Color color) {
    const Model cone = Lathe({{1, 0}, {0.7f, 0.16f}, {0.46f, 0.38f}, {0.28f, 0.62f}, {0.14f, 0.84f}, {0, 1}},
                             Bands({color, Lighter(color, 0.16f)}), 10);
    return Drooping(cone.Scaled(radius, height, radius), radius * 0.4f);
}

Model LitWindow(float width, const Theme& theme) {
    const auto pane = [](float across, float up, Color color) {
        return Patch(ArchOutline(across, up), color).Pitch(-90);
    };
    // The frame is larger and set lower, so a border shows all round. The lit pane stands 0.012 in
    // front, since in the same plane the two would flicker.
    return pane(width * 1.35f, width * 1.85f, theme.ink).Up(-width * 0.17f) +
           pane(width, width * 1.5f, theme.lamp).Glowing().At(0, 0, -0.012f);
}

Model Turret(float radius, float height, Color wall, Color roof, const Theme& theme) {
    const Model tower =
        Lathe({{radius * 1.15f, 0}, {radius, 0.3f}, {radius * 0.92f, height - 0.18f}, {radius * 1.15f, height}},
              Bands({Darker(wall, 0.2f), wall, Darker(wall, 0.2f)}), 10);
    // Hung from the top, so it stays below the flare under the roof. For radius 0.7 and height 3.2
    // it sits at 2.305, and its frame ends near 2.87, under the flare's start at 3.02. Lower
    // towers leave less room.
    const Model window = LitWindow(radius * 0.48f, theme).At(0, height - 0.3f - radius * 0.85f, -radius * 0.97f);
    return tower + window + window.Yaw(90) + CrookedRoof(radius * 1.5f, radius * 3, roof).Up(height - 0.02f);
}

Model GoldStar(float radius, const Theme& theme) {
    return Extrude(StarOutline(radius), radius * 0.35f, theme.gold, 0).Glowing(0.6f);
}

Model WizardHat(Color felt, const Theme& theme) {
    const Model hat =
        Lathe({{0.5f, 0}, {0.5f, 0.04f}, {0.3f, 0.08f}, {0.27f, 0.2f}, {0.17f, 0.52f}, {0.08f, 0.8f}, {0, 0.95f}},
              Bands({felt, felt, theme.gold, felt, felt, felt}));
    // Tilted to lie along the felt, which narrows from 0.27 to 0.17 over 0.32 of height, about 17
    // degrees off upright, hence 73 and not 90. The felt is 0.22 in radius at this height, so
    // 0.228 is just outside it.
    const Model star = Patch(StarOutline(0.075f), theme.gold).Glowing(0.5f).Pitch(-73).At(0, 0.36f, -0.228f);
    return Drooping(hat + star.Around(4), 0.25f);
}

Model Crystal(float height, Color color) {
    return Lathe({{0.12f, 0}, {0.2f, 0.72f}, {0, 1}}, color, 5)
        .Graded(color, Lighter(color, 0.6f))
        .Glowing(0.35f)
        .Scaled(height);
}

Model CrystalCluster(float height, Color color) {
    // Leaning lifts one edge of each small crystal's base, so they are sunk by 0.03.
    return Crystal(height, color) + Crystal(height * 0.6f, color).Pitch(30).At(0, -0.03f, height * 0.1f).Around(3);
}

Model Toadstool(float radius, float height, Color cap, const Theme& theme) {
    const Model spot = Patch(CircleOutline(0.16f, 6), theme.cream).Glowing(0.4f).Up(1.005f);
    // The spots start just above the top of a unit dome, so pitching them about its center slides
    // them over the curve. Scaling comes last and flattens cap and spots together.
    const Model head = Dome(1, cap, 10) + spot.Pitch(56).Around(5) + spot.Pitch(20).Around(2);
    return Lathe({{radius * 0.42f, 0}, {radius * 0.28f, height + 0.05f}}, theme.cream, 7) +
           head.Scaled(radius, radius * 0.72f, radius).Up(height);
}

Model Owl(Color feathers, const Theme& theme) {
    const Model eye = Sphere(0.105f, kWhite, 6).Scaled(1, 1, 0.5f) + Sphere(0.055f, theme.ink, 5).At(0, 0, -0.03f);
    const Model half = eye.At(0.1f, 0.5f, -0.2f) + Cone(0.07f, 0.18f, feathers, 4).Roll(-28).At(0.13f, 0.6f, 0) +
                       Sphere(0.17f, Darker(feathers), 5).Scaled(0.45f, 1.2f, 1).At(0.26f, 0.28f, 0.02f);
    return Sphere(0.27f, feathers, 8).Scaled(1, 1.3f, 0.95f).Up(0.34f) + half.MirroredX() +
           Sphere(0.18f, theme.cream, 6).At(0, 0.24f, -0.1f) +
           Cone(0.04f, 0.11f, theme.gold, 4).Pitch(-120).At(0, 0.44f, -0.23f);
}

Model Broomstick(Color binding, const Theme& theme) {
    const Color straw = Lighter(theme.gold, 0.15f);
    const Model brush =
        Lathe({{0.06f, 0}, {0.2f, 0.2f}, {0.25f, 0.55f}, {0, 0.48f}}, Stripes({straw, Darker(straw, 0.18f)}), 10);
    // The stick's end at -0.4 is buried in the brush, which starts at -0.3. The final shift of
    // 0.05, the handle's radius, brings its upper side to y 0.
    return (Tube({{0, 0, -0.4f}, {0, 0, 0.5f}, {0, 0.1f, 0.68f}, {0, 0.12f, 0.82f}}, 0.05f, theme.wood, 5) +
            (brush + Torus(0.1f, 0.045f, binding, 7, 4).Up(0.04f)).Pitch(-90).At(0, 0, -0.3f))
        .Up(-0.05f);
}

Model OpenBook(Color cover, const Theme& theme) {
    const Model lines =
        Patch(RoundedRectOutline({0.26f, 0.035f}, 0.01f, 1), Lighter(cover, 0.3f)).Row(3, kForward * 0.15f);
    const Model half = Box({0.52f, 0.04f, 0.74f}, cover, 0).At(0.26f, 0, 0) +
                       (Box({0.45f, 0.07f, 0.64f}, theme.cream, 0) + lines.Up(0.075f)).At(0.23f, 0.04f, 0);
    // The spine lies at x 0, so each half tilts about it and the mirrored halves still meet there.
    return half.Roll(12).MirroredX();
}

Model Cauldron(Color iron, Color brew) {
    const Color rim = Lighter(iron, 0.25f);
    const Model pot = Lathe(
        {{0.22f, 0.05f}, {0.46f, 0.18f}, {0.52f, 0.34f}, {0.44f, 0.5f}, {0.51f, 0.55f}, {0.44f, 0.61f}, {0.38f, 0.4f}},
        Bands({iron, iron, iron, rim, rim, iron}), 10);
    // The brew's radius of 0.41 falls between the inner wall, about 0.39 at this height, and the
    // outer one, so its edge is hidden in the iron.
    return (pot + Cylinder(0.07f, 0.16f, iron, 4, 0).At(0, 0, 0.3f).Around(3)).Glossy(0.5f) +
           Patch(CircleOutline(0.41f, 10), brew).Glowing(0.7f).Up(0.44f);
}

Model Potion(Color brew, const Theme& theme) {
    return Lathe({{0.1f, 0}, {0.19f, 0.1f}, {0.17f, 0.22f}, {0.06f, 0.31f}, {0.07f, 0.42f}, {0.05f, 0.5f}, {0, 0.5f}},
                 Bands({brew, brew, Lighter(brew, 0.6f), Lighter(brew, 0.6f), theme.wood, theme.wood}), 7)
        .Glowing(0.35f)
        .Glossy();
}

void AddMotes(Node& parent, Vec3 position, float radius, Color color) {
    // A rate of 7 and a life of 1.8 keep about a dozen motes in the air. Their size starts and
    // ends at 0, so none pops in or out.
    parent.AddChild("Motes", position)
        .Add<ParticleSystem>(Emitter{.loops = true,
                                     .rate = 7,
                                     .radius = radius,
                                     .life = 1.8f,
                                     .speed = {0.3f, 0.7f},
                                     .size = {0.08f, 0.2f},
                                     .colors = {color, Lighter(color, 0.6f)},
                                     .sizeOverLife = {0, 1, 0.8f, 0}});
}

} // namespace content
