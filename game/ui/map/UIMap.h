#pragma once

#include <vector>

#include "engine/async/Cancel.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Fwd.h"
#include "game/core/Enums.h"
#include "game/ui/Fwd.h"

namespace VELMODEV {

/// Which picture of a stage: open, or locked.
enum class MapState { Activation, DeActivation };

/// The stage map: one button for each stage, open or locked.
class UIMap : public engine::Component {
public:
    /// The scrolled content; its children are the stage buttons.
    engine::Ref<engine::ui::RectTransform> contentsParent;
    engine::Ref<engine::Node> scrollGroup;
    engine::Ref<MapIntro> mapAnim;
    /// The height of one stage's row, and the gap between two.
    float contentsHeight = 170;
    float margin = 0;
    engine::Ref<engine::Node> firecracker;
    std::vector<engine::Sprite> stageSprites;
    std::vector<engine::Sprite> stageLockSprites;
    /// The stage buttons in order, for a map whose content has no children.
    std::vector<engine::Ref<engine::Node>> btns;
    /// Cancelled when the map closes.
    engine::CancelSource MapCancelToken;

    void Initialized(bool newMapOpenEvent);
    void PushCancelBTN();
    void ReturnUI();
    /// Closes the map and travels. Only with `cheat` does the selected stage load again.
    void MoveStage(Enums::Stage stage, bool cheat);
    void SetScrollPosition(int stageNum);
    void FireWork(bool firework, const engine::Node& at);
    bool MapIntroAnim() const { return scrollGroup->IsActiveSelf(); }
    const engine::Sprite& PictureOf(int stageNum, MapState state) const;

private:
    void OnDisable() override;
};

} // namespace VELMODEV
