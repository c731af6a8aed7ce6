#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "game/facilities/Fwd.h"
#include "game/progression/upgrades/UISelector.h"

namespace VELMODEV::Component::UI {

/// The popup in which the player picks the variant of a facility's next level. At most one is open.
class FacilityUpgradeUI : public engine::Component {
public:
    /// Card i stands for variant i.
    std::vector<engine::Ref<FacilityUpgradeUIContent>> contentList;
    std::vector<engine::Ref<engine::ui::Image>> selectImage;
    engine::Ref<engine::ui::Label> _faciltyleveltxt;
    engine::Ref<engine::ui::Label> _faciltyNametxt;
    /// Locked while a choice is being made.
    std::vector<engine::Ref<engine::ui::Button>> buttons;

    /// The open chooser, or none.
    static engine::Ref<FacilityUpgradeUI>& Instance();
    /// A choice is being paid for, or has been made.
    static bool& isSelect();

    /// `onDismissed` runs once a variant is confirmed. With a chooser already open it only replaces that one's
    /// callback, and the answer is none.
    static engine::Ref<FacilityUpgradeUI> Show(Facility& facility, int getexp, std::function<void()> onDismissed);

    void UpdateContent(Facility& facility, int getexp);
    void EnableButtonsOn(bool turnOn);
    void EnableButtonsAfterDelay();
    void Dismiss();
    void UpgradeAction();
    static std::string Removenum(std::string str);

private:
    void OnStart() override;
    void OnDisable() override;

    UISelector _selector;
    engine::tween::Tween pause;
};

} // namespace VELMODEV::Component::UI
