#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/ui/ScrollView.h"
#include "services/util/math/AnimationCurve.h"

namespace Tamberlo {

/// A horizontal scroll view that comes to rest on its items. Call Init once, and ResetItemNormals whenever the content
/// has changed.
class SnapScrollView : public engine::ui::ScrollView {
public:
    SnapScrollView() { axis = engine::ui::Axis::Horizontal; }

    engine::Ref<engine::ui::Layout> HLG_Contents;
    /// Any one item: they are all as wide.
    engine::Ref<engine::ui::RectTransform> RTF_Item;
    AnimationCurve _curve = AnimationCurve::EaseOut();
    /// A fling snaps once it has slowed to this speed; a release slower than the threshold snaps at once.
    float _snapLimitVelocity = 400;
    float _snapLimitDuration = 0.2f;
    float _snapThreshold = 10;
    bool DragLock = false;

    engine::Event<> OnBeginScrollEvent;
    engine::Event<> OnEndedScrollEvent;
    engine::Event<int> OnChangeItemIndexEvent;

    bool IsInited() const { return inited; }
    int ItemIndex() const { return itemIndex; }
    int TotalItemCount() const { return static_cast<int>(_itemNormlas.size()); }

    void Init();
    /// Content that is no wider than the view, or whose items take no room, has no pages.
    void ResetItemNormals();
    /// An index that is no page is ignored.
    void GoItemPos(int index, bool immediate);

    void OnBeginDrag(const engine::ui::Pointer& pointer) override;
    void OnEndDrag(const engine::ui::Pointer& pointer) override;

private:
    void ItemIndex(int index);
    engine::Routine Co_Snap();
    engine::Routine Co_GoItemPos(int index);
    engine::Routine Glide(float from, float to, float seconds);

    float _itemWidth = 0;
    float _spacing = 0;
    float _padding = 0;
    /// The normalised position of each page.
    std::vector<float> _itemNormlas;
    bool _isOnDrag = false;
    /// The running snap or move.
    engine::Routine _coSnap;
    bool gliding = false;
    bool inited = false;
    int itemIndex = 0;
};

} // namespace Tamberlo
