/*
 * Builds the loading screen as a stage curtain: two drapes, a scalloped valance and a sign with a
 * turning wheel and a progress bar. BuildCurtain puts the parts under one root and adds an
 * animator with two clips, one that closes the curtain and one that opens it. The clips find the
 * parts by node name and end with an event for the loading screen, so those names must stay in
 * step.
 */
#include "content/ui/Screens.h"
#include "game/ui/map/Loading.h"

using namespace content::widgets;
using namespace engine;
using namespace VELMODEV;

namespace content {

namespace {

constexpr int kFoldsPerDrape = 5;
constexpr int kScallops = 9;
constexpr float kDrawSeconds = 0.55f;

// Anchors one of `count` equal strips across the parent: index 1 of 5 spans 0.2 to 0.4 of its
// width. `overlap` widens the strip so that no seam shows beside its neighbour.
Anchoring Slice(int index, int count, float overlap) {
    const auto share = [count](int i) { return static_cast<float>(i) / static_cast<float>(count); };
    return {{share(index), 0}, {share(index + 1), 1}, kCenter, {0, 0}, {overlap, 0}};
}

/// Half of the curtain, gathered towards its side of the screen (0 or 1) as it is scaled down.
void AddDrape(Node& root, std::string name, float side) {
    // Side 0 covers the left half and side 1 the right. The pivot sits on the outer edge, so
    // scaling x to 0 draws the drape off to its own side.
    Node& drape = AddRect(root, std::move(name), {{side / 2, 0}, {0.5f + side / 2, 1}, {side, 0.5f}, {0, 0}, {2, 0}});
    for (int fold = 0; fold < kFoldsPerDrape; ++fold)
        Picture(drape, ScreenSprite("Curtain/Fold"), Slice(fold, kFoldsPerDrape, 2));
    Picture(drape, {}, Across(0, 70, 22, -2), ColorOf(Tone::Yellow));
}

void AddValance(Node& root) {
    Node& valance = AddRect(root, "Valance", Across(1, 40, 230));
    // Wider, lowered copies in ink form the rim. They are all added before the coloured scallops,
    // so that no rim covers a neighbour.
    for (int i = 0; i < kScallops; ++i) {
        Anchoring rim = Slice(i, kScallops, 14);
        rim.position.y = -9;
        Picture(valance, WidgetSprite("Awning"), rim, kInk);
    }
    for (int i = 0; i < kScallops; ++i) {
        Picture(valance, WidgetSprite("Awning"), Slice(i, kScallops, 1), i % 2 == 0 ? ColorOf(Tone::Yellow) : kCream);
    }
}

Image& AddSign(Node& root) {
    Node& sign = AddRect(root, "Sign", Sized(800, 1000));
    Sunburst(sign, CenteredAt(kCenter, {0, 190}, {1000, 1000}), kCream.WithAlpha(0.7f));
    Node& wheel = Icon(sign, ScreenSprite("Curtain/Wheel"), CenteredAt(kCenter, {0, 190}, {512, 512})).GetNode();
    // A full turn ends where it began, so the loop shows no jump.
    const Curve turn = Keyed({{0, kZero}, {5, {0, 0, -360}, Ease::Linear}});
    wheel.Add<Animator>(
        std::vector<Clip>{{.name = "Turn", .length = 5, .loops = true, .tracks = {{"", Channel::Rotation, turn}}}});
    Icon(sign, ScreenSprite("Curtain/WheelStand"), CenteredAt(kCenter, {0, 146}, {512, 600}));
    Text(sign, "On our way...", kTitleType, CenteredAt(kCenter, {0, -250}, {800, 110}));
    return ProgressBar(sign, Tone::Yellow, CenteredAt(kCenter, {0, -370}, {640, 68})).fill;
}

Clip CurtainClip(LoadingState state) {
    const bool closing = state == LoadingState::Birth;
    // `open` is a part's scale while the curtain is out of the way. Closing runs from it to full
    // size, and opening runs back.
    const auto between = [closing](Vec3 open, Ease ease) {
        return Keyed({{0, closing ? open : kOne}, {kDrawSeconds, closing ? kOne : open, ease}});
    };
    const Curve drape = between({0, 1, 1}, Ease::InOutCubic);
    return {.name = closing ? "LoadingScreen_Birth" : "LoadingScreen_Death",
            .length = kDrawSeconds,
            .tracks = {{"Left", Channel::Scale, drape},
                       {"Right", Channel::Scale, drape},
                       {"Valance", Channel::Scale, between({1, 0, 1}, closing ? Ease::OutCubic : Ease::InCubic)},
                       {"Sign", Channel::Scale, between(kZero, closing ? Ease::InCubic : Ease::OutQuart)}},
            .events = {{kDrawSeconds, closing ? "BirthStartAnim" : "EndDeathAnim"}}};
}

} // namespace

void BuildCurtain(Node& root) {
    Overlay(root, depth::kCurtain);
    // Invisible, but it stops presses from reaching what lies beneath.
    Picture(root, {}, Stretched(), kClear).blocksPointer = true;
    AddDrape(root, "Left", 0);
    AddDrape(root, "Right", 1);
    AddValance(root);
    root.Add<LoadingScreen>().progressBar = AddSign(root);
    root.Add<Animator>(std::vector{CurtainClip(LoadingState::Birth), CurtainClip(LoadingState::Death)});
}

} // namespace content
