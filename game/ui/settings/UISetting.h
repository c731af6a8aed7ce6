#pragma once

#include <array>

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Fwd.h"
#include "game/ui/settings/SnsPopUp.h"

namespace VELMODEV {

/// The settings panel: three switches, the social pages and the version.
class UISetting : public engine::Component {
public:
    engine::Ref<engine::Node> popup;
    engine::Ref<engine::ui::Image> sfxFuncBTNImg;
    engine::Ref<engine::ui::Image> bgmFuncBTNImg;
    engine::Ref<engine::ui::Image> hapticFuncBTNImg;
    engine::Ref<engine::ui::Label> versionFuncTxt;
    /// On, then off.
    std::array<engine::Sprite, 2> soundOnOffSprs;
    /// Not followed, then followed.
    std::array<engine::Sprite, 2> snsFollowBTNSprs;
    SnsPopUp::PerNetwork<engine::Ref<engine::ui::Button>> snsFollowBTNs;
    SnsPopUp::PerNetwork<engine::Ref<engine::ui::Image>> snsFollowBTNImg;
    /// The heading above the social pages, left out with them when none can be opened.
    engine::Ref<engine::Node> snsFollowTitle;

    void InitPopUp();
    void PushSFXSoundOnOffBTN();
    void PushBGMSoundOnOffBTN();
    void PushHapticOnOffBTN();
    void PushYoutubeBTN() { Follow(SnsPopUp::SnsType::Youtube); }
    void PushTiktokBTN() { Follow(SnsPopUp::SnsType::Tiktok); }
    void PushInstaBTN() { Follow(SnsPopUp::SnsType::Instagram); }
    void PushCancelBTN();

private:
    void OnCreate() override;

    void ShowSwitches();
    void Flip(bool& flag);
    void Follow(SnsPopUp::SnsType network);
};

} // namespace VELMODEV
