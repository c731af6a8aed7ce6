/*
 * Makes the particle effects and warning signs of facilities from lists of emitter settings.
 * AddEmitter puts each emitter on a child node of its own, and Sparkles and RisingArrows are
 * recipes that several effects share at different scales. Dust and camera flash have playsOnEnable
 * off and wait for Play; the others run while their node is switched on, so the signs and the
 * pooled effects, which are built switched off, start when somebody shows them.
 */
#include "content/facilities/FacilityEffects.h"

#include "content/facilities/StandingPad.h"
#include "content/ui/ClearOfThePlayer.h"
#include "content/ui/Widgets.h"
#include "engine/animation/Animator.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Templates.h"

using namespace engine;
using namespace content::widgets;

namespace content {

namespace {

const std::vector<Color> kPartyColors{Rgb(0xffd84a), Rgb(0xff7fb0), Rgb(0x6fd4ff), Rgb(0x8ff07a), kWhite};
// Sizes over a particle's life. It ends at 0, so particles shrink away and need no fade.
const std::vector<float> kPop{0.3f, 1, 0.9f, 0};

ParticleSystem& AddEmitter(Node& parent, Vec3 at, Emitter emitter) {
    return parent.AddChild("Particles", at).Add<ParticleSystem>(std::move(emitter));
}

/// A burst of sparkles, `scale` times as far and as large.
Emitter Sparkles(int count, float scale) {
    // Distances, speeds and sizes grow with the scale; life, gravity and drag do not. A scale of
    // 1.5 gives speeds of 3 to 7.5.
    return {.bursts = {{0, count}},
            .radius = 0.3f * scale,
            .spread = 70,
            .life = {0.7f, 1.2f},
            .speed = {2 * scale, 5 * scale},
            .gravity = 3,
            .drag = 2,
            .size = {0.25f * scale, 0.5f * scale},
            .spin = {-180, 180},
            .colors = kPartyColors,
            .sizeOverLife = kPop,
            .sprite = WidgetSprite("Sparkle")};
}

/// Arrows that float up, for something that has become faster.
Emitter RisingArrows(float scale) {
    // About 13 arrows in 1.1 s, each rising 1.6 times the scale before it goes.
    return {.duration = 1.1f,
            .rate = 12,
            .box = Vec3{1.4f, 0.3f, 1.4f} * scale,
            .spread = 0,
            .life = 0.8f,
            .speed = 2 * scale,
            .size = 0.45f * scale,
            .sizeOverLife = kPop,
            .sprite = FacilitySprite("UpArrow")};
}

void AddPooled(const std::string& name, const Builder& build) {
    PerRun<Templates>().Add("Pools/Obj/" + name, [build](Node& node) {
        // The look gets a child of its own, so that its scale can be set without touching the
        // root's, which is left to whoever shows the effect.
        build(node.AddChild("Look"));
        node.SetActive(false);
    });
}

} // namespace

ParticleSystem& AddBirthDust(Node& parent, Rect ground, const Theme& theme) {
    // The width alone counts, not the depth: a ground 6 wide gives a radius of 3 and speeds of
    // 13.5 to 16.5.
    const float radius = ground.size.x / 2;
    ParticleSystem& dust = AddEmitter(parent, kUp * 0.3f,
                                      {.playsOnEnable = false,
                                       .bursts = {{0, 28}},
                                       .spread = 86,
                                       .ring = true,
                                       .life = {0.6f, 0.9f},
                                       .speed = {4.5f * radius, 5.5f * radius},
                                       .gravity = -1,
                                       .drag = 4,
                                       .size = {0.6f, 1.1f},
                                       .colors = {kWhite, theme.cream},
                                       .sizeOverLife = kPop});
    Emitter sparkles = Sparkles(30, 1.5f);
    // Left on, the sparkles would go off as soon as their node is switched on, ahead of the birth
    // that the dust waits for.
    sparkles.playsOnEnable = false;
    AddEmitter(dust.GetNode(), kUp * 1.5f, sparkles);
    return dust;
}

Node& AddWarningBubble(Node& parent, Vec3 at, const std::string& icon) {
    Node& holder = parent.AddChild("Warning", at);
    Node& canvas = WorldCanvas(holder, "Bubble", kZero, {150, 150});
    SeeThroughOverThePlayer(canvas);
    Bubble(canvas, Stretched());
    Icon(canvas, FacilitySprite(icon), Stretched(22));
    // The track finds the canvas by its name, "Bubble", so the two have to match. It moves the
    // canvas and not the holder, which stays at `at`, and it ends where it began, so the loop has
    // no jump.
    const Track bob{"Bubble", Channel::Position, Keyed({{0, kZero}, {0.5f, kUp * 0.25f}, {1, kZero}})};
    holder.Add<Animator>(std::vector<Clip>{{.name = "Bob", .loops = true, .tracks = {bob}}});
    holder.SetActive(false);
    return holder;
}

Node& AddBreakdownSign(Node& parent, Vec3 at) {
    Node& sign = AddWarningBubble(parent, at + kUp, "UI_System_Repair");
    // Smoke and sparks are children of the sign and so come and go with the bubble. The sign
    // stands one above `at`, which puts the smoke 0.5 below `at` and the sparks 0.3 below.
    AddEmitter(sign, -kUp * 1.5f,
               {.loops = true,
                .rate = 9,
                .box = {1.6f, 0.3f, 1},
                .spread = 15,
                .life = {1.3f, 2},
                .speed = {0.9f, 1.4f},
                .size = {0.5f, 0.9f},
                .colors = {Rgb(0x6d628c, 0.85f), Rgb(0x9a90b5, 0.85f)},
                .sizeOverLife = {0.3f, 0.8f, 1, 1.1f},
                .colorOverLife = {kWhite, kWhite, kWhite.WithAlpha(0)}});
    AddEmitter(sign, -kUp * 1.3f,
               {.duration = 0.9f,
                .loops = true,
                .bursts = {{0, 6}},
                .spread = 70,
                .life = 0.5f,
                .speed = {2, 3.5f},
                .gravity = 8,
                .size = 0.25f,
                .colors = {Rgb(0xffd84a)},
                .sizeOverLife = kPop,
                .sprite = WidgetSprite("Sparkle")});
    return sign;
}

// Two stars that stay in place, turn at different speeds and are gone after 0.3 s.
ParticleSystem& AddCameraFlash(Node& parent, Vec3 at) {
    return AddEmitter(parent, at,
                      {.playsOnEnable = false,
                       .bursts = {{0, 2}},
                       .life = 0.3f,
                       .speed = 0,
                       .size = 2.2f,
                       .spin = {-90, 90},
                       .sizeOverLife = {0.4f, 1, 0.5f, 0},
                       .sprite = WidgetSprite("Sparkle")});
}

// A drop thrown straight up at 2.7 against a gravity of 7 climbs about 0.5 and is back at its
// start after some 0.77 s; the life of 1.05 s lets it fall on below that point.
Node& AddSpray(Node& parent, Vec3 at, const Theme& theme) {
    return AddEmitter(parent, at,
                      {.loops = true,
                       .rate = 30,
                       .spread = 22,
                       .ring = true,
                       .life = 1.05f,
                       .speed = {2.4f, 2.7f},
                       .gravity = 7,
                       .size = {0.09f, 0.16f},
                       .colors = {kWhite, Lighter(theme.water, 0.4f)}})
        .GetNode();
}

void RegisterFacilityEffects() {
    AddPooled("CompleteEffect", [](Node& look) { AddEmitter(look, kUp * 0.5f, Sparkles(26, 1)); });
    AddPooled("SpeedUp_Effect", [](Node& look) {
        AddEmitter(look, kZero, RisingArrows(2));
        AddEmitter(look, kZero, Sparkles(20, 1.5f));
    });
    AddPooled("WorkerUpgradeParticle", [](Node& look) {
        // It is shown at a scale of 0.14.
        look.SetLocalScale(1 / 0.14f);
        // The scales cancel out (0.14 times 1 / 0.14 is 1), so the heights and sizes from here on
        // are as large as they read. If the scale at which it is shown changes, the divisor has to
        // follow.
        AddEmitter(look, kUp * 0.3f, RisingArrows(0.8f));
        AddEmitter(look, kUp * 0.6f, Sparkles(14, 0.7f));
    });
}

} // namespace content
