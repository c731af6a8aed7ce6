/*
 * Builds the loading screen as a tree of nodes and hands the parts that change to the Loader
 * component. The fairground goes in first, then the bar with its tips, then two full-screen logo
 * sheets. All motion in the fairground is collected as tracks in one looping clip, which a single
 * Animator receives at the end. Each logo has an Animator of its own, and each tip is a picture
 * whose caption is looked up when the picture is switched on.
 */
#include "content/boot/LoaderScreen.h"

#include <array>
#include <cmath>

#include <fmt/core.h>

#include "content/ui/Widgets.h"
#include "engine/animation/Animator.h"
#include "engine/core/PerRun.h"
#include "engine/render/Sprites.h"
#include "engine/storage/Assets.h"
#include "services/app/shell/Loader.h"

using namespace engine;
using namespace content::widgets;
using Tamberlo::Core::Loader;

namespace content {
namespace {

// Cabins cycle through the first four colours and the title's letters through the first five, so a
// change of order here recolours both.
constexpr std::array kCandy{Rgb(0xFF7FB0), Rgb(0xFFD75E), Rgb(0x6FD866), Rgb(0xFF9F52), Rgb(0xB08CFF), Rgb(0xFFFFFF)};
/// Long enough for every motion of the fairground to come round a whole number of times.
constexpr float kLoopSeconds = 24;

// The picture is an asset path without its extension; AddTips appends ".svg" to it.
struct Tip {
    const char* picture;
    const char* english;
    const char* korean;
    const char* japanese;
};

// AddTips calls value() on each lookup, so every picture named here must exist as an asset. Each
// tip needs words in all three languages, because the loader's three lists are filled side by
// side.
constexpr std::array kTips{
    Tip{"Pools/Sprites/Global/UI_Money_Icon_st1", "Stand still on a pad to build something new!",
        "발판 위에 서면 새 시설을 지을 수 있어요!", "パッドにのると あたらしいものが たつよ!"},
    Tip{"Pools/Sprites/Global/Star_Icon", "Every ride you build earns your park stars.",
        "놀이기구를 지을 때마다 별을 받아요.", "のりものを つくって スターを あつめよう。"},
    Tip{"Pools/Sprites/Global/UI_System_Repair", "Rides wear out. A mechanic keeps them turning.",
        "고장 난 놀이기구는 정비사에게 맡기세요.", "こわれたら メカニックに おまかせ。"},
    Tip{"StandIns/CandyFloss", "Happy visitors are hungry visitors.", "신나게 놀면 배가 고파지죠.",
        "たのしいと おなかが すくよね。"},
};

Sprite Art(const std::string& name) { return PerRun<Sprites>().At("Boot/" + name); }

Node& Prop(Node& parent, const std::string& art, Vec2 anchor, Vec2 centre, float scale = 1, Color tint = kWhite) {
    const Sprite sprite = Art(art);
    return Picture(parent, sprite, CenteredAt(anchor, centre, sprite.Size() * scale), tint).GetNode();
}

/// Gives a node a name of its own, and the clip a track for it.
void Animate(Clip& clip, Node& node, Channel channel, Curve curve) {
    // The number of tracks so far makes the name unique within the clip: Moving0, then Moving1.
    // The track refers to its node by this name, so a node must not be renamed afterwards, nor be
    // animated twice, which would leave its first track with the old name.
    node.name = fmt::format("Moving{}", clip.tracks.size());
    clip.tracks.push_back({node.name, channel, std::move(curve)});
}

// The number of cycles is an integer so that the sine ends the loop where it began and the repeat
// doesn't show. With 16 cycles in 24 seconds, one swing takes 1.5 seconds. The phase is in
// radians.
Curve Sway(Vec3 reach, int cycles, float phase = 0) {
    return [=](float t) { return reach * std::sin(2 * kPi * static_cast<float>(cycles) * t / kLoopSeconds + phase); };
}

// Gives degrees about the z axis. Keep the turns whole, or the rotation jumps when the clip starts
// again. Turn(-1) has reached -90 degrees after 6 of the 24 seconds.
Curve Turn(float turns) {
    return [turns](float t) { return Vec3{0, 0, 360 * turns * t / kLoopSeconds}; };
}

// The wheel turns once backwards per loop while every hanger on its rim turns once forwards, so
// the two cancel out and the cabins stay upright. After 6 seconds the wheel is at -90 degrees and
// each hanger at +90. Change one speed and the other must follow.
void AddWheel(Node& ground, Vec2 hub, Clip& clip) {
    constexpr int kCabins = 8;
    constexpr float kRadius = 300;
    Node& wheel = Prop(ground, "Wheel", kCenter, hub);
    Animate(clip, wheel, Channel::Rotation, Turn(-1));
    for (int i = 0; i < kCabins; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kCabins;
        Node& hanger =
            AddRect(wheel, "Hanger", CenteredAt(kCenter, Vec2{std::cos(angle), std::sin(angle)} * kRadius, {0, 0}));
        Animate(clip, hanger, Channel::Rotation, Turn(1));
        Prop(hanger, "Cabin", kCenter, {0, -56}, 1, kCandy.at(static_cast<std::size_t>(i % 4)));
        Prop(hanger, "Riders", kCenter, {0, -56});
    }
    // A child of the ground and not of the wheel, so it doesn't turn with it.
    Prop(ground, "WheelStand", kCenter, hub - Vec2{0, 210});
}

void AddTitle(Node& parent, Clip& clip) {
    struct Letter {
        const char* text;
        float x;
    };
    constexpr std::array<Letter, 8> kLetters{
        {{"J", -410}, {"u", -274}, {"b", -128}, {"i", -24}, {"l", 42}, {"o", 146}, {"r", 268}, {"a", 388}}};

    for (std::size_t i = 0; i < kLetters.size(); ++i) {
        const auto [text, x] = kLetters.at(i);
        // The letters stand on an arch that falls away with the square of the distance from the
        // middle: at x = -24 the height is about 620, at x = -410 about 555.
        Label& letter = Text(parent, text, 206, CenteredAt(kCenter, {x, 620 - x * x / 2600}, {400, 400}));
        // The style is built afresh, so the size is read back from the current one to keep it.
        letter.SetStyle({.size = letter.Style().size,
                         .ink = {.weight = 0.03f, .outline = 0.06f, .outlineColor = kInk, .drop = 0.05f}});
        letter.color = kCandy.at(i % 5);
        // The tilt follows the arch, with opposite signs on either side: 10.25 degrees at x = -410
        // and -9.7 at x = 388.
        letter.GetNode().SetLocalRotation(Euler(0, 0, -x / 40));
        // Each letter trails the one before by 0.7 radians, about a sixth of a second, so a wave
        // runs through the word.
        Animate(clip, letter.GetNode(), Channel::Position, Sway({0, 10, 0}, 16, -0.7f * static_cast<float>(i)));
    }
}

// Everything is placed under the sky, which also carries the Animator. The clip is moved into it
// on the last line, so anything that moves has to be added before that.
void AddFairground(Node& root) {
    Clip clip{.name = "Fair", .length = kLoopSeconds, .loops = true};
    Image& sky = Picture(root, Art("Sky"), Stretched());
    sky.opaque = true;
    Node& fair = sky.GetNode();

    // x and y give the place and z the scale. The x value also serves as the phase of the sway,
    // which keeps the clouds from drifting in step.
    for (const Vec3 cloud : {Vec3{-380, 330, 0.9f},
                             {400, 200, 0.7f},
                             {330, 850, 1},
                             {-300, 890, 0.6f},
                             {-1050, 560, 1.3f},
                             {1100, 480, 1.2f}}) {
        Animate(clip, Prop(fair, "Cloud", kCenter, Vec2{cloud}, cloud.z), Channel::Position,
                Sway({60, 0, 0}, 1, cloud.x));
    }
    // The anchors span the full width and the lower half of the parent, and the pivot is the top
    // edge. The offset therefore puts the top of the lawn 500 below the middle, and its lower end
    // runs past the bottom of the screen.
    Node& lawn = Picture(fair, {},
                         {.anchorMin = kBottomLeft,
                          .anchorMax = kMiddleRight,
                          .pivot = kTop,
                          .position = {0, -500},
                          .sizeDelta = {0, 0}},
                         Rgb(0x7FD467))
                     .GetNode();
    lawn.name = "Lawn";
    for (const float x : {-2396.0f, -1198.0f, 0.0f, 1198.0f, 2396.0f}) Prop(fair, "Hills", kCenter, {x, -330});

    AddWheel(fair, {0, 40}, clip);
    for (const Vec3 tent : {Vec3{-390, -340, 0.95f}, {400, -360, 0.8f}, {-1150, -350, 1.1f}, {1050, -350, 1.2f}})
        Prop(fair, "Tent", kCenter, Vec2{tent}, tent.z);
    AddTitle(fair, clip);
    fair.Add<Animator>(std::vector{std::move(clip)});
}

/// A picture over a name, which hops when its state "Logo" is played.
Loader::LogoInfo AddLogo(Node& parent, Sprite picture, const std::string& name, float y) {
    Node& logo = AddRect(parent, "Logo", CenteredAt(kCenter, {0, y}, {800, 600}));
    Image& mark = Icon(logo, std::move(picture), CenteredAt(kCenter, {0, 90}, {400, 400}));
    // Both tracks of the hop look for this name.
    mark.GetNode().name = "Mark";
    Text(logo, name, 130, CenteredAt(kCenter, {0, -210}, {900, 200}));

    // The mark shrinks to 0.85, then springs back past full size by half a second. Meanwhile it
    // wobbles by up to 16 degrees, an amount that shrinks steadily and would reach zero at one
    // second.
    const Clip hop{
        .name = "Logo",
        .tracks = {{"Mark", Channel::Scale, Keyed({{0, kOne}, {0.15f, Vec3{0.85f}}, {0.5f, kOne, Ease::OutBack}})},
                   {"Mark", Channel::Rotation, [](float t) { return Vec3{0, 0, 16 * (1 - t) * std::sin(22 * t)}; }}}};
    return {._animator = logo.Add<Animator>(std::vector<Clip>{{.name = "Rest"}, hop}), ._mainLogo = mark};
}

// The CanvasGroup lets the sheet and the logo on it fade as one.
CanvasGroup& AddLogoSheet(Node& root) {
    return Picture(root, {}, Stretched(), Rgb(0x7B5FE0)).GetNode().Add<CanvasGroup>();
}

/// The words that go with whichever picture the loader has chosen.
class TipCaption : public Component {
public:
    Ref<Label> label;
    std::vector<std::pair<Sprite, std::string>> captions;

private:
    // Runs on each activation, so the sprite must be chosen before the node is switched on. If no
    // entry matches, the label keeps its earlier words.
    void OnEnable() override {
        for (const auto& [picture, words] : captions) {
            if (picture == Sibling<Image>()->sprite) label->SetText(words);
        }
    }
};

void AddTips(Node& bar, Loader& loader) {
    Image& picture = Icon(bar, {}, CenteredAt(kTopLeft, {120, -100}, {130, 130}));
    TipCaption& caption = picture.GetNode().Add<TipCaption>();
    caption.label = Caption(picture.GetNode(), "", At(kMiddleLeft, {160, 0}, {640, 130}), kBodyType, kMiddleLeft);
    // Hidden until a sprite has been chosen, since TipCaption looks for its words only on being
    // enabled.
    picture.GetNode().SetActive(false);
    loader._loadingMessage = picture;

    for (const Tip& tip : kTips) {
        // Stores the caption and returns a copy of its sprite for the loader's list. TipCaption
        // tells languages apart by sprite alone, so the three sprites of one tip must not compare
        // equal; otherwise the last added, the Japanese, would win.
        const auto message = [&](const char* words) {
            return caption.captions
                .emplace_back(Sprite::FromFile(FindAsset(fmt::format("{}.svg", tip.picture)).value()), words)
                .first;
        };
        loader._loadingMessageSprites.push_back(message(tip.english));
        loader._loadingMessageSprites_kr.push_back(message(tip.korean));
        loader._loadingMessageSprites_jp.push_back(message(tip.japanese));
    }
}

void AddBar(Node& root, Loader& loader) {
    Node& bar = Panel(root, CenteredAt(kCenter, {0, -720}, {920, 310})).GetNode();
    Node& track = Plate(bar, kInk, CenteredAt(kBottom, {0, 90}, {800, 68})).GetNode();
    // The fill is 786 by 54 in a track of 800 by 68, which leaves a rim of 7 on every side.
    loader._loadingGauge =
        RectOf(Picture(track, WidgetSprite("BarFill"), At(kMiddleLeft, {7, 0}, {786, 54}), ColorOf(Tone::Green)));
    AddTips(bar, loader);
    bar.SetActive(false);
    loader._bar = bar;
}

} // namespace

void BuildLoaderScreen(Node& root) {
    Overlay(root, kLoaderDepth);
    Loader& loader = root.Add<Loader>();
    AddFairground(root);
    AddBar(root, loader);

    CanvasGroup& alone = AddLogoSheet(root);
    loader._logoTamberloOnly = {alone, AddLogo(alone.GetNode(), Art("Tambourine"), "Tamberlo", 40)};
    CanvasGroup& together = AddLogoSheet(root);
    // The second logo is built with no picture and no name, and the whole sheet starts switched
    // off.
    loader._logoWithParnter = {together, AddLogo(together.GetNode(), Art("Tambourine"), "Tamberlo", 400),
                               AddLogo(together.GetNode(), {}, "", -450)};
    together.GetNode().SetActive(false);
}

} // namespace content
