#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Node.h"
#include "engine/ui/Fwd.h"
#include "game/ui/Fwd.h"

namespace engine {
class Animator;
}

namespace VELMODEV::UI {

/// The skin shop: a carousel of cards under a turning preview of the centred skin and the list of its bonuses.
class UIShop : public engine::Component {
public:
    engine::Ref<engine::Node> activeSkillListTrf;
    engine::Ref<engine::Node> activeSkillTitleTrf;
    engine::Ref<engine::Node> passiveSkillListTrf;
    engine::Ref<engine::Node> passiveSkillTitleTrf;
    engine::Ref<UIShopSwiper> swiper;
    engine::Ref<UIShopTouchCam> touchCam;
    engine::Ref<engine::ui::ScrollView> scrollRect;
    /// The card that last took the selection marks.
    engine::Ref<UIShopContents> prevSelected;
    engine::Ref<engine::ui::Label> skinNameTitleText;
    /// Parent of the cards.
    engine::Ref<engine::Node> contentsTrf;
    engine::Ref<engine::ui::RectTransform> rect;
    /// Parent of the preview model.
    engine::Ref<engine::Node> skinTrf;
    /// The cards, in the order of the skins' ids.
    std::vector<engine::Ref<UIShopContents>> contentsList;
    /// Index of the centred card.
    int center = 0;

    void Initialize();
    void PushCancelBTN();
    engine::Routine PrevBTNPush() { return Page(-1); }
    engine::Routine NextBTNPush() { return Page(1); }
    void SelectCenter(int selected);
    void SetScrollPosition(int contentNum);
    /// Puts a pooled model in the preview, in the pose and at the angle of the one before.
    void ShowModel(const std::string& skinCode, const std::string& layerName);

    /// Continues a model's idle animation from a normalised time.
    static void ModelSelected(engine::Node& selectedModeling, float animtime);
    static void SetHumanModelAnim(engine::Animator& chaAnim, float time);
    /// Hands over the skins that cost neither tickets nor videos, once their stage has been reached.
    static void SetStageFreeSkins();

private:
    void DealCards();
    engine::Routine Page(int step);
    void ClearPreview();
};

} // namespace VELMODEV::UI
