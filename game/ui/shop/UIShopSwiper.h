#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Node.h"
#include "engine/ui/Fwd.h"
#include "game/ui/Fwd.h"

namespace VELMODEV {

/// The shop's carousel, which snaps to the nearest card, and the list of the centred skin's bonuses.
class UIShopSwiper : public engine::Component {
public:
    enum class SkillCategory { Player, AllStaff, Cleaner, Mechanic, Carrier };
    enum class SkillType { ActiveSkill, PassiveSkill };

    /// The titles of the two lists.
    engine::Ref<engine::ui::Label> skilltext;
    engine::Ref<engine::ui::Label> skillPassiveText;
    engine::Ref<UIShop> shop;
    engine::Ref<engine::ui::ScrollView> scrollbar;
    /// The row of cards, which is on this node.
    engine::Ref<engine::ui::Layout> horizontal;
    /// The scroll position, from 0 to 1, that centres each card.
    std::vector<float> pos;
    float scroll_pos = 0;
    int lastSelectedIndex = -1;

    /// A category's title in its colour and the current language.
    static std::string SkillCategoryDic(SkillCategory category);

    void InitializePosArray();
    /// Pads the row so that the first and the last card can stand in the middle.
    engine::Routine InitPadding();
    /// Jumps to a card in the next frame.
    engine::Routine WhichBtnClicked(int num);
    void RefreshAbilityText(int num);

private:
    void OnUpdate() override;

    /// A tie goes to the lower index.
    int NearestCard() const;
    void ScrollTo(float position);
    void Select(int index);
    void AddRow(SkillCategory category, SkillType type, const std::string& title, const std::string& value);
};

} // namespace VELMODEV
