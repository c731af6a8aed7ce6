/*
 * Scrolls content along one axis by changing its anchored position, from a finger's drag, from
 * leftover velocity or from a normalized position. A drag sets the offset directly, while
 * OnLateUpdate measures the speed of the finger's movement; once no finger holds the content,
 * Coast uses that speed to glide on or springs a stretched end back. MeasureTravel gives the
 * limits for all of these, and `lastOffset` serves both to measure speed and to notice movement
 * worth announcing.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Clock.h"

namespace engine::ui {
namespace {

/// Rates, per second, at which the velocity follows the finger and a stretched end springs back.
constexpr float kFollowRate = 15;
constexpr float kSpringRate = 14;
constexpr float kRestSpeed = 1;
constexpr float kRestStretch = 0.1f;

/// How far an end gives when it is pulled that far: ever less, and never by more than the view is long.
float Stretch(float pull, float viewLength) {
    // With a view 400 long, a pull of 200 gives 110 / 1.275, about 86; the result approaches 400
    // but does not reach it.
    constexpr float kGive = 0.55f;
    return viewLength > 0 ? pull * kGive / (std::abs(pull) * kGive / viewLength + 1) : 0;
}

} // namespace

RectTransform& ScrollView::Viewport() const { return viewport ? *viewport : RectOf(*this); }

float ScrollView::NormalizedPosition() const {
    const auto [first, last] = MeasureTravel();
    // Runs from 0 at `first` to 1 at `last`, and past either while an end is stretched; content
    // that fits reads 0.
    return first > last ? (first - Offset()) / (first - last) : 0;
}

void ScrollView::SetNormalizedPosition(float position) {
    const auto [first, last] = MeasureTravel();
    SetOffset(Lerp(first, last, position));
    velocity = {};
    AnnounceMove();
}

void ScrollView::OnPointerDown(const Pointer&) { velocity = {}; }

void ScrollView::OnBeginDrag(const Pointer& pointer) {
    const std::optional<Vec2> finger = Viewport().ScreenToLocal(pointer.position);
    if (!finger || !content) return;
    // A later finger takes the drag over: the earlier one's moves and release no longer match and
    // are ignored.
    dragger = pointer.id;
    grip = Offset() - (*finger)[Along()];
    velocity = {};
}

void ScrollView::OnDrag(const Pointer& pointer) {
    const std::optional<Vec2> finger = Viewport().ScreenToLocal(pointer.position);
    if (!finger || dragger != pointer.id) return;
    const auto [first, last] = MeasureTravel();
    const float wanted = grip + (*finger)[Along()];
    // `last` is the lower bound, as offsets fall while the content scrolls on.
    const float allowed = std::clamp(wanted, last, first);
    SetOffset(allowed + Stretch(wanted - allowed, Viewport().Size()[Along()]));
}

void ScrollView::OnEndDrag(const Pointer& pointer) {
    if (dragger == pointer.id) dragger.reset();
}

void ScrollView::OnLateUpdate() {
    const float seconds = RealDeltaTime();
    if (!content || seconds <= 0) return;
    if (!dragger) {
        Coast(seconds);
    } else if (inertia) {
        float& speed = velocity[Along()];
        // Must run before AnnounceMove overwrites `lastOffset`. At 60 frames a second the speed
        // closes a quarter of the gap each frame, which evens out jerky movement.
        speed = Lerp(speed, (Offset() - lastOffset) / seconds, Clamp01(kFollowRate * seconds));
    }
    AnnounceMove();
}

void ScrollView::AnnounceMove() {
    if (std::exchange(lastOffset, Offset()) != Offset()) onValueChanged(NormalizedPosition());
}

void ScrollView::OnDisable() {
    dragger.reset();
    velocity = {};
}

ScrollView::Travel ScrollView::MeasureTravel() const {
    const int along = Along();
    const Rect& view = Viewport().LocalRect();
    const float contentStart = content->GetNode().LocalPosition()[along] + content->LocalRect().min[along];
    const float flush = Offset() + view.min[along] - contentStart;
    const float hidden = content->Size()[along] - view.size[along];
    // `flush` is the offset that lines up the low edges: content of 1000 in a view of 300 travels
    // from there to 700 below it.
    if (hidden > 0) return {flush, flush - hidden};
    // Content that fits rests by its pivot: at 0 the low edges meet, at 1 the high ones.
    const float rest = flush - hidden * content->Pivot()[along];
    return {rest, rest};
}

float ScrollView::Offset() const { return content->AnchoredPosition()[Along()]; }

void ScrollView::SetOffset(float offset) {
    Vec2 position = content->AnchoredPosition();
    position[Along()] = offset;
    content->SetAnchoredPosition(position);
}

void ScrollView::Coast(float seconds) {
    float& speed = velocity[Along()];
    const auto [first, last] = MeasureTravel();
    const float allowed = std::clamp(Offset(), last, first);
    const float stretch = Offset() - allowed;
    if (std::abs(stretch) > kRestStretch) {
        const float kept = std::exp(-kSpringRate * seconds);
        // A stretch of 50 at no speed is down to about 40 after a sixtieth of a second; the last
        // 0.1 is dropped so that the spring comes to an end.
        const float remaining = (stretch + speed * seconds) * kept;
        speed *= kept;
        SetOffset(allowed + (std::abs(remaining) > kRestStretch ? remaining : 0));
        return;
    }
    // Raising the rate to the elapsed time makes the slowdown the same at any frame rate.
    speed = inertia && std::abs(speed) > kRestSpeed ? speed * std::pow(decelerationRate, seconds) : 0;
    if (speed != 0) SetOffset(Offset() + speed * seconds);
}

} // namespace engine::ui
