/*
 * Brings a horizontal scroll to rest on a page after a release, a slowed fling or a direct call.
 * Init measures the item, and ResetItemNormals then works out the page positions that the
 * coroutines glide between. The running glide is kept in _coSnap, while gliding and _isOnDrag stop
 * the value-changed handler from starting another on top of it.
 */
#include "services/util/widgets/SnapScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/async/Wait.h"
#include "engine/core/Clock.h"
#include "engine/core/ScopeExit.h"

using namespace engine;

namespace Tamberlo {

void SnapScrollView::Init() {
    if (std::exchange(inited, true)) return;
    _itemWidth = RTF_Item->Size().x;
    _padding = (Viewport().Size().x - _itemWidth) / 2;
    _spacing = HLG_Contents ? HLG_Contents->rules.spacing : 0;
    onValueChanged.Subscribe(*this, [this](float) {
        if (!gliding && !_isOnDrag && std::abs(velocity.x) <= _snapLimitVelocity) _coSnap = Co_Snap();
    });
}

void SnapScrollView::ResetItemNormals() {
    // The widths read below are only current once the layout has been rebuilt.
    ui::RebuildLayout(content->GetNode());
    _itemNormlas.clear();
    const float width = content->Size().x;
    const float travel = width - Viewport().Size().x;
    const float step = _itemWidth + _spacing;
    if (step <= 0 || travel <= 0) return;
    for (int page = 0; static_cast<float>(page) * step < width - _padding; ++page) {
        // A page's offset as a share of the travel: with a step of 320 and a travel of 640, page 1
        // lies at 0.5.
        _itemNormlas.push_back(static_cast<float>(page) * step / travel);
    }
}

void SnapScrollView::GoItemPos(int index, bool immediate) {
    if (index < 0 || index >= TotalItemCount()) return;
    _coSnap.Stop();
    if (!immediate) {
        _coSnap = Co_GoItemPos(index);
        return;
    }
    // Keeps the handler from Init from answering this jump with a snap.
    _isOnDrag = true;
    SetNormalizedPosition(_itemNormlas.at(index));
    _isOnDrag = false;
    ItemIndex(index);
}

void SnapScrollView::OnBeginDrag(const ui::Pointer& pointer) {
    if (DragLock) return;
    OnBeginScrollEvent();
    _isOnDrag = true;
    _coSnap.Stop();
    ScrollView::OnBeginDrag(pointer);
}

void SnapScrollView::OnEndDrag(const ui::Pointer& pointer) {
    if (DragLock) return;
    _isOnDrag = false;
    ScrollView::OnEndDrag(pointer);
    if (velocity.x < -_snapThreshold || velocity.x >= _snapThreshold) return;
    // A move that was asked for during the drag would otherwise fight the snap.
    _coSnap.Stop();
    _coSnap = Co_Snap();
}

void SnapScrollView::ItemIndex(int index) {
    if (std::exchange(itemIndex, index) != index) OnChangeItemIndexEvent(index);
}

Routine SnapScrollView::Co_Snap() {
    if (_itemNormlas.empty()) co_return;
    const float position = NormalizedPosition();
    const auto nearest =
        std::ranges::min_element(_itemNormlas, {}, [=](float page) { return std::abs(page - position); });
    // Copied before ItemIndex runs its listeners, since one that calls ResetItemNormals would
    // invalidate the iterator.
    const float target = *nearest;
    ItemIndex(static_cast<int>(nearest - _itemNormlas.begin()));
    co_await Glide(position, target, _snapLimitDuration);
    OnEndedScrollEvent();
}

Routine SnapScrollView::Co_GoItemPos(int index) {
    constexpr float kMoveSeconds = 0.25f;
    // There may be fewer pages now than when itemIndex was set, and at() would throw on the old
    // index.
    const int current = std::min(itemIndex, TotalItemCount() - 1);
    co_await Glide(_itemNormlas.at(current), _itemNormlas.at(index), kMoveSeconds);
    ItemIndex(index);
}

Routine SnapScrollView::Glide(float from, float to, float seconds) {
    gliding = true;
    // Also runs when the glide is stopped midway; a flag left set would block later snaps.
    const ScopeExit done{[this] { gliding = false; }};
    for (float elapsed = 0; elapsed < seconds; elapsed += DeltaTime()) {
        SetNormalizedPosition(Lerp(from, to, _curve.Evaluate(elapsed / seconds)));
        co_await NextFrame();
    }
    // The loop ends before the curve is read at 1, so this lands exactly on the page. With zero
    // seconds it is the whole move.
    SetNormalizedPosition(to);
}

} // namespace Tamberlo
