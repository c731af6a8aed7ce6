/*
 * Lines up a node's children in a row or column, in two steps: measure them all, then place them.
 * SettleAll repeats this over the enabled layouts until none is stale or has changed rules, since
 * arranging one can change the size another relies on. RebuildLayout instead arranges one subtree
 * at once, in two sweeps.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "engine/core/Roster.h"

namespace engine::ui {
namespace {

/// A pass settles at least one level of nested layouts. The limit stops two that fight over a size.
constexpr int kMostPasses = 8;

std::vector<RectTransform*> MembersOf(const Node& node) {
    std::vector<RectTransform*> members;
    for (int i = 0; i < node.ChildCount(); ++i) {
        RectTransform* child = node.Child(i).Get<RectTransform>().Get();
        // Only the child's own switch is asked, so children still count while an ancestor is
        // inactive, as RebuildLayout needs.
        if (child && child->GetNode().IsActiveSelf() && !child->ignoreLayout) members.push_back(child);
    }
    return members;
}

} // namespace

void Layout::Arrange() {
    RectTransform& frame = RectOf(*this);
    const std::vector<RectTransform*> members = MembersOf(GetNode());
    const int along = rules.axis == Axis::Horizontal ? 0 : 1;
    const int across = 1 - along;
    const Vec2 padding{rules.padding.left + rules.padding.right, rules.padding.top + rules.padding.bottom};
    const glm::bvec2 fits{FitsWidth(rules.fit), FitsHeight(rules.fit)};

    Vec2 needed{0, 0};
    for (RectTransform* member : members) {
        Vec2 size = member->Size();
        // The stretched size is set before measuring, so that wrapped text is measured at its
        // final width. A frame that fits this axis has no size to hand down yet.
        if (rules.stretch && !fits[across]) size[across] = frame.Size()[across] - padding[across];
        // With both anchors on one point, the size delta is the size itself and no longer follows
        // the frame.
        member->SetAnchors(kTopLeft, kTopLeft).SetSizeDelta(size);
        // A wrapping label has just answered its new width with a new height.
        size = member->Size();
        // Spacing goes between members only: three of 100 with a spacing of 10 need 320.
        needed[along] += size[along] + (member == members.front() ? 0 : rules.spacing);
        needed[across] = std::max(needed[across], size[across]);
    }
    if (fits.x || fits.y) frame.SetSize(glm::mix(frame.Size(), needed + padding, fits));

    // From here on, distances run right and down from the top left corner.
    const Vec2 room = frame.Size() - padding;
    const Vec2 align{rules.align.x, 1 - rules.align.y};
    // With room for 400, a need of 320 and an alignment of 0.5, the first member starts 40 in.
    // When the members overflow this turns negative, and they stick out at both ends.
    float cursor = (room[along] - needed[along]) * align[along];
    for (RectTransform* member : members) {
        Vec2 size = member->Size();
        if (rules.stretch) size[across] = room[across];
        Vec2 corner{rules.padding.left, rules.padding.top};
        corner[along] += cursor;
        corner[across] += (room[across] - size[across]) * align[across];
        // The distance down is turned into an upward y, first of the bottom edge, then of the
        // pivot. A corner 10 down, a height of 40 and a pivot of 0.5 give -50 + 20 = -30.
        member->SetSizeDelta(size).SetAnchoredPosition(Vec2{corner.x, -corner.y - size.y} + size * member->Pivot());
        cursor += size[along] + rules.spacing;
    }
    // SettleAll compares this copy with the rules, so editing the rules needs no MarkStale.
    arranged = rules;
    stale = false;
}

void Layout::SettleAll() {
    bool busy = true;
    // Ends after the first pass that arranges nothing. Whatever is still out of date at the limit
    // waits for the next call.
    for (int pass = 0; busy && pass < kMostPasses; ++pass) {
        busy = false;
        PerRun<Roster<Layout>>().ForEach([&busy](Layout& layout) {
            if (!layout.stale && layout.rules == layout.arranged) return;
            layout.Arrange();
            busy = true;
        });
    }
}

void Layout::OnEnable() {
    stale = true;
    PerRun<Roster<Layout>>().Add(*this);
}

void Layout::OnDisable() { PerRun<Roster<Layout>>().Remove(*this); }

void RebuildLayout(Node& root) {
    auto layouts = root.GetAllInChildren<Layout>(Include::Inactive);
    // Asks whether the component is enabled, not whether it is live, so layouts on inactive nodes
    // stay in.
    std::erase_if(layouts, [](const Ref<Layout>& layout) { return !layout->IsEnabled(); });
    // Stretching passes sizes down the tree, and fitting passes them back up.
    for (const auto& layout : layouts) layout->Arrange();
    std::ranges::reverse(layouts);
    for (const auto& layout : layouts) layout->Arrange();
}

} // namespace engine::ui
