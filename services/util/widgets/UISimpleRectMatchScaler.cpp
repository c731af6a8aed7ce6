/*
 * Scales a node evenly so that one side of its rectangle matches the parent's, or logs what is
 * missing.
 */
#include "services/util/widgets/UISimpleRectMatchScaler.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace Tamberlo {

void UISimpleRectMatchScaler::OnStart() {
    const auto fail = [this](std::string_view missing) {
        LogError("[UISimpleRectMatchScaler.Start] {} name: {}", missing, GetNode().name);
    };
    const Ref<Node> parent = GetNode().Parent();
    if (!parent) return fail("부모가 없습니다.");
    const auto frame = parent->Get<ui::RectTransform>();
    if (!frame) return fail("부모에 RectTransform 이 없습니다.");
    const auto own = Sibling<ui::RectTransform>();
    if (!own) return fail("RectTransform 이 없습니다.");

    const Vec2 excess = own->Size() - frame->Size();
    // Expand compares lengths, not ratios: 300 by 200 in a parent of 200 by 150 sticks out by 100
    // and 50, so the width decides and the scale is 2/3. A tie goes to the width.
    const bool byHeight = _matchMode == EMatchMode::Height || (_matchMode == EMatchMode::Expand && excess.x < excess.y);
    const int side = byHeight ? 1 : 0;
    if (own->Size()[side] > 0) GetNode().SetLocalScale(frame->Size()[side] / own->Size()[side]);
}

} // namespace Tamberlo
