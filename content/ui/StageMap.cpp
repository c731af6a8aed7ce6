/*
 * Builds the map of parks: a scrolled chart with an island for each stage, and over it the
 * fireworks, a sheet of foam and the header. The islands zigzag down the chart, and each one but
 * the last also draws the dotted way to the next. Movement is data: clips handed to Animator
 * components, whose tracks find child nodes by name and whose events are plain names, so renaming
 * a node or an event here can silently stop an animation. UIMap and the StageSelectButton of each
 * island receive the references they work with.
 */
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "content/kit/Theme.h"
#include "content/ui/Screens.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "game/ui/map/MapAnimations.h"
#include "game/ui/map/StageSelectButton.h"
#include "game/ui/map/UIMap.h"

using namespace content::widgets;
using namespace engine;
using namespace VELMODEV;

namespace content {

namespace {

// The distance between neighbouring islands. UIMap gets the same number as its contentsHeight, and
// the length of the chart is worked out from it.
constexpr float kRowHeight = 560;
constexpr float kTopRoom = 640;
constexpr float kBottomRoom = 700;
// The portraits in StagePictures.cpp are framed at this same size, so that they fill the island
// without being stretched.
constexpr Vec2 kIslandSize{620, 560};

/// From the top middle of the scrolled content.
Vec2 PlaceOf(int stage) { return {stage % 2 == 0 ? -190 : 190, -kTopRoom - kRowHeight * static_cast<float>(stage)}; }

Curve Bobbing(float height, float seconds, float phase) {
    // The phase is counted in whole turns. With height 7 and 3.2 seconds it is 0 at the start, 7
    // at 0.8 and 0 again at 3.2, so a clip of that length loops without a jump.
    return [=](float t) { return kUp * height * std::sin(2 * kPi * (t / seconds + phase)); };
}

/// The sea around an island, and the dotted way to the next.
void AddWaters(Node& stop, int stage) {
    // Points from the island to the middle of the chart: even stages stand at -190 and so get +1.
    const float inward = stage % 2 == 0 ? 1 : -1;
    // Seeded by the stage, so an island has the same sea each time the map is built. Adding or
    // reordering the draws below shifts what comes after them.
    Random random(static_cast<std::uint64_t>(stage) + 7);
    for (int i = 0; i < 16; ++i) {
        // Sixteen columns, from -7.5 * 230 = -1725 to +1725. Adding inward * 190 cancels the
        // island's own offset, which centres the ripples on the chart.
        const Vec2 at{(static_cast<float>(i) - 7.5f) * 230 + inward * 190, random.Range(-0.45f, 0.35f) * kRowHeight};
        Icon(stop, ScreenSprite("Map/Ripple"), CenteredAt(kCenter, at, {110, 48}), kWhite.WithAlpha(0.4f));
    }
    const bool boat = stage % 3 == 1;
    Icon(stop, ScreenSprite(boat ? "Map/Boat" : "Map/Cloud"), CenteredAt(kCenter, {inward * 570, 70}, {250, 150}));
    // These two lie beyond the sides of a phone.
    Icon(stop, ScreenSprite("Map/Cloud"),
         CenteredAt(kCenter, {inward * -random.Range(800.0f, 1400.0f), -120}, {380, 190}));
    Icon(stop, ScreenSprite(boat ? "Map/Cloud" : "Map/Boat"),
         CenteredAt(kCenter, {inward * random.Range(1150.0f, 1700.0f), 0}, {280, 160}));
    // The last island has no next one to lead to.
    if (stage + 1 == kStageCount) return;

    constexpr int kDots = 9;
    const Vec2 from{inward * 250, -90};
    const Vec2 to = PlaceOf(stage + 1) - PlaceOf(stage) + Vec2{inward * 90, 130};
    // The corner that pulls the curve sideways before it drops. For stage 0 the way runs from
    // (250, -90) to (470, -430) with its bend at (510, -90).
    const Vec2 bend{to.x + inward * 40, from.y};
    for (int dot = 0; dot < kDots; ++dot) {
        // Dividing by 8 for nine dots puts one on each end. The nested Lerp is a quadratic Bezier
        // curve: at t = 0.5 stage 0 gets a dot at (435, -175).
        const float t = static_cast<float>(dot) / (kDots - 1);
        Icon(stop, WidgetSprite("Disc"), CenteredAt(kCenter, Lerp(Lerp(from, bend, t), Lerp(bend, to, t), t), {26, 26}),
             kCream);
    }
}

/// The islands rise one after another, and then ride the swell.
void AddSurfacing(Node& floor, int stage) {
    // Each island starts 0.06 seconds after the one before: stage 0 rises from 0.1 to 0.45, stage
    // 3 from 0.28 to 0.63.
    const float start = 0.1f + 0.06f * static_cast<float>(stage);
    const float end = start + 0.35f;
    auto graph = std::make_shared<AnimationGraph>();
    // An empty path means the floor itself, so the rise scales everything on it. The float moves
    // just the child called Picture, and the name, lock and stars stay still.
    graph->states = {{.name = "Rise",
                      .length = end,
                      .tracks = {{"", Channel::Scale, Keyed({{start, kZero}, {end, kOne, Ease::OutBack}})}},
                      .events = {{0, "FloorAnimStart"}, {start, "FloorSound"}, {end, "FloorAnimEnd"}}},
                     {.name = "Float",
                      .length = 3.2f,
                      .loops = true,
                      .tracks = {{"Picture", Channel::Position, Bobbing(7, 3.2f, 0)}}}};
    graph->next = {{"Rise", "Float"}};
    floor.Add<Animator>(graph);
    floor.Add<UIMapFloor>();
}

void AddStage(Node& content, int stage) {
    Node& stop = AddRect(content, fmt::format("Stage{}", stage + 1), CenteredAt(kTop, PlaceOf(stage), kIslandSize));
    auto& button = stop.Add<StageSelectButton>();
    button.targetStage = stage;
    // Bind overwrites the node's name, so the present one is passed back in; the island's sprite
    // is looked up by it further down. Names count from 1, while targetStage counts from 0.
    button.stageMoveButton = Bind(Tappable(stop), stop.name, button, &StageSelectButton::PushStageBTN);
    button.stageMoveButton->disabledTint = kWhite;
    // The waters hang on the stop, not on the floor, so they do not grow with the island, and they
    // come first so as to lie behind it.
    AddWaters(stop, stage);

    Node& floor = AddRect(stop, "Floor");
    AddSurfacing(floor, stage);
    button.regionImage = Icon(floor, ScreenSprite("Map/" + stop.name), Stretched());
    // The Float track looks for this name.
    button.regionImage->GetNode().name = "Picture";
    button.regionBubbleIcon = Picture(floor, ButtonSprite(Tone::Pink), CenteredAt(kBottom, {0, 24}, {460, 108}));
    Text(button.regionBubbleIcon->GetNode(), ThemeOf(stage).name, 48,
         Stretched({.left = 28, .right = 28, .bottom = 16}));

    button.lockObj = Icon(floor, SharedSprite("Lock_Icon"), CenteredAt(kCenter, {0, -30}, {170, 170})).GetNode();
    Plate(*button.lockObj, Rgb(0xFFCF3A), CenteredAt(kCenter, {0, -24}, {50, 62}), 8);
    button.starlocklevel = Text(*button.lockObj, "", 60, CenteredAt(kCenter, {0, -24}, {100, 76}));

    // Under the name, in the open sea before the next island.
    Image& starPlate = Plate(floor, kCream, CenteredAt(kBottom, {0, -46}, {470, 72}), 28);
    button.starCaption = Caption(starPlate.GetNode(), "", Stretched({.left = 16, .right = 16}), kSmallType);
    // The first stage has no park before it, and ThemeOf must not be asked for stage -1.
    if (stage > 0) button.previousParkName = ThemeOf(stage - 1).name;

    button.currentStageImg = AddRect(floor, "Here", CenteredAt(kBottom, {-200, 140}, {130, 130}));
    Icon(*button.currentStageImg, SharedSprite("Pin_Icon"), Stretched());
    button.currentStageImg->Add<Animator>(std::vector<Clip>{
        {.name = "Hop", .loops = true, .tracks = {{"Pin_Icon", Channel::Position, Bobbing(14, 1, 0)}}}});
}

Node& AddFireworks(Node& canvas) {
    constexpr int kSparks = 24;
    constexpr std::array kTones{Tone::Yellow, Tone::Pink, Tone::White, Tone::Green, Tone::Orange};
    Node& fireworks = AddRect(canvas, "Fireworks", Sized(0, 0));
    Clip burst{.name = "Burst"};
    for (int i = 0; i < kSparks; ++i) {
        Node& spark =
            Icon(fireworks, WidgetSprite("Sparkle"), Sized(110, 110), ColorOf(kTones.at(i % kTones.size()))).GetNode();
        spark.name = fmt::format("Spark{}", i);
        // The sparks are 360 / 24 = 15 degrees apart and alternate between 430 and 290 from the
        // centre, which makes two rings.
        const Vec3 reach = Euler(0, 0, 360.0f * static_cast<float>(i) / kSparks) * kUp * (i % 2 == 0 ? 430.0f : 290.0f);
        burst.tracks.push_back({spark.name, Channel::Position, Keyed({{0, kZero}, {1, reach, Ease::OutQuart}})});
        burst.tracks.push_back(
            {spark.name, Channel::Scale, Keyed({{0, kZero}, {0.2f, kOne}, {1, kZero, Ease::InCubic}})});
    }
    fireworks.Add<Animator>(std::vector{burst});
    return fireworks;
}

/// A sheet of foam that runs off the sea as the map opens.
MapIntro& AddWave(Node& canvas) {
    constexpr float kSeconds = 0.35f;
    // The pivot at the bottom makes the foam shrink down to the lower edge as its height goes to
    // 0.
    Image& foam =
        Picture(canvas, {}, {.anchorMin = kBottomLeft, .anchorMax = kTopRight, .pivot = kBottom, .sizeDelta = {0, 0}},
                Rgb(0xD9F6FF));
    foam.GetNode().Add<Animator>(
        std::vector<Clip>{{.name = "WaterWave_birth",
                           .length = kSeconds,
                           .tracks = {{"", Channel::Scale, Keyed({{0, kOne}, {kSeconds, {1, 0, 1}, Ease::OutCubic}})}},
                           .events = {{0, "ShowContents"}, {kSeconds, "Hide"}}}});
    auto& intro = foam.GetNode().Add<MapIntro>();
    intro.introImage = foam;
    return intro;
}

} // namespace

void BuildStageMap(Node& root) {
    Overlay(root, depth::kFullScreen);
    Image& sea = Picture(root, ScreenSprite("Map/Sea"), Stretched());
    sea.blocksPointer = true;
    sea.opaque = true;
    auto& map = root.Add<UIMap>();
    map.contentsHeight = kRowHeight;
    map.scrollGroup = AddRect(root, "Chart");
    // Room above the first island's centre, a row for each step between islands, and room below
    // the last centre.
    map.contentsParent = RectOf(
        AddRect(*map.scrollGroup, "Stages", Across(1, 0, kTopRoom + kRowHeight * (kStageCount - 1) + kBottomRoom)));
    map.scrollGroup->Add<ScrollView>().content = map.contentsParent;

    // Both lists are filled in stage order, so a stage's number is its index in either.
    for (int stage = 0; stage < kStageCount; ++stage) {
        map.stageSprites.push_back(ScreenSprite(fmt::format("Map/Stage{}", stage + 1)));
        map.stageLockSprites.push_back(ScreenSprite(fmt::format("Map/Stage{}_Locked", stage + 1)));
        AddStage(map.contentsParent->GetNode(), stage);
    }
    // The fireworks, the foam and the header come after the chart and so lie over it, the header
    // on top.
    map.firecracker = AddFireworks(root);
    map.mapAnim = AddWave(root);
    AddScreenHeader(root, "PARKS").onClick.Subscribe(map, [&map] { map.PushCancelBTN(); });
}

} // namespace content
