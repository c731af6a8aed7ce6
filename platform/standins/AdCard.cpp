/*
 * Shows a full-screen sample advertisement and reports whether it ran to its end. Show creates a
 * node that outlives scene changes and has Build fill it. OnUpdate then counts real time while the
 * card holds the Clock. The timer, the Skip button and a tap all end in Close, where the first to
 * arrive settles the answer.
 */
#include "platform/standins/AdCard.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/PerRun.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"
#include "platform/standins/Sheets.h"

using namespace engine;
using namespace platform::sheets;

namespace platform {
namespace {

struct Poster {
    const char* sprite;
    const char* title;
    const char* slogan;
    Color ground;
};

constexpr std::array kPosters{
    Poster{"StandIns/CandyFloss", "Cloud Floss", "Spun fresh from a real cloud.", Rgb(0x8F7BEA)},
    Poster{"StandIns/Lemonade", "Loop-the-Lemon", "The fizz that turns you upside down.", Rgb(0x3FBFC8)},
    Poster{"StandIns/Popcorn", "Pop Goes the Corn", "Now with extra pop.", Rgb(0xFF9A62)},
};

struct Rotation {
    std::size_t shown = 0;
};

} // namespace

void AdCard::Show(Kind kind, Closed onClosed) {
    Node::Create("AdCard", [&](Node& root) {
        AdCard& card = root.Add<AdCard>();
        card.onClosed = std::move(onClosed);
        card.Build(kind);
    }).KeepAcrossScenes();
}

// Both kinds share one counter, so the posters take turns whatever is shown: the fourth card has
// the first poster again. The rays, poster and progress bar are kept for OnUpdate, so this must
// run before the first update.
void AdCard::Build(Kind kind) {
    const Poster& ad = kPosters.at(PerRun<Rotation>().shown++ % kPosters.size());
    const bool isVideo = kind == Kind::Video;
    seconds = isVideo ? 3 : 1;

    Node& root = GetNode();
    Sheet(root, kFullScreenDepth);
    Backdrop(root, ad.ground);
    rays = Picture(root, "Widgets/Rays", CenteredAt(kCenter, {0, 120}, {2200, 2200}), kWhite.WithAlpha(0.5f)).GetNode();

    Node& board = Picture(root, "Widgets/Panel", CenteredAt(kCenter, {0, 100}, {880, 1160})).GetNode();
    Node& tag = Rounded(board, kInk, CenteredAt(kTop, {0, -4}, {400, 96})).GetNode();
    Words(tag, isVideo ? "Sample video ad" : "Sample ad", 42, kWhite, Stretched(8));
    poster = Picture(board, ad.sprite, CenteredAt(kTop, {0, -400}, {600, 600})).GetNode();
    Words(board, ad.title, 80, kInk, Across(0, 320, 110, 50));
    Words(board, ad.slogan, 42, Lerp(kInk, kWhite, 0.3f), Across(0, 240, 70, 50));
    Node& track = Rounded(board, Rgb(0xF0D9B2), Across(0, 150, 44, 90)).GetNode();
    progress = Rounded(track, Rgb(0x5FCB52), Stretched());
    progress->fillAmount = 0;
    Words(board, isVideo ? "Watch to the end for your reward" : "Tap to continue", 38, kInk, Across(0, 70, 64, 50));

    // Leaving early reports false for either kind. Only waiting out the time, three seconds for a
    // video and one otherwise, reports true.
    if (isVideo) {
        Choice(root, "Skip", Rgb(0xB7AFD0), CenteredAt(kCenter, {0, -620}, {340, 136}), [this] { Close(false); });
    } else {
        Button& anywhere = root.Add<Button>();
        anywhere.pressedTint = kWhite;
        anywhere.onClick.Subscribe([this] { Close(false); });
    }
}

// Matched by the Release in Close, which runs once for each card.
void AdCard::OnCreate() { PerRun<Clock>().Hold(); }

// A long frame can carry shownFor past the end, so the bar's fill is clamped to 1. The poster
// swings between -4 and 4, once in about 1.6 seconds. Close comes last because it destroys the
// node.
void AdCard::OnUpdate() {
    shownFor += RealDeltaTime();
    progress->fillAmount = Clamp01(shownFor / seconds);
    rays->SetLocalRotation(Euler(0, 0, -14 * shownFor));
    poster->SetLocalRotation(Euler(0, 0, 4 * std::sin(4 * shownFor)));
    if (shownFor >= seconds) Close(true);
}

void AdCard::Close(bool watchedToTheEnd) {
    // Taking the callback out marks the card as closed, so a tap and the timer in the same frame
    // cannot report twice or release the Clock twice. Show must therefore be given a callback that
    // is not empty.
    const Closed closed = std::exchange(onClosed, {});
    if (!closed) return;
    // A tap meant for the card, which may have closed itself just before, presses nothing that it leaves in sight
    // where the card took taps: a finger aimed at one of its buttons lands a little beside it as often as on it.
    // Elsewhere the tap is meant for what the player sees there now.
    const float slack = ui::kDragThreshold * ui::OverlayScale();
    std::vector<Rect> tapped;
    for (const Ref<Button>& button : GetNode().GetAllInChildren<Button>()) {
        // Grows each button by the slack on every side: with a slack of 10, one at (100, 100)
        // sized 340 by 136 becomes (90, 90) sized 360 by 156. This has to happen before the node
        // is switched off and destroyed.
        const Rect face = ui::RectOf(button->GetNode()).ScreenRect();
        tapped.push_back({face.min - Vec2{slack}, face.size + Vec2{2 * slack}});
    }
    GetNode().SetActive(false);
    GetNode().Destroy();
    PerRun<ui::PointerInput>().Settle(std::move(tapped));
    PerRun<Clock>().Release();
    // Called last and from a local copy, as the card is already given up. The Clock is released by
    // now, so a callback that shows another card starts with a hold of its own.
    closed(watchedToTheEnd);
}

} // namespace platform
