/*
 * Draws the settings panel and passes its taps on. InitPopUp sets the switches and social buttons
 * from state kept elsewhere, so the panel holds no setting of its own. A switch handler flips the
 * shared flag by reference through Flip, which redraws the pictures; the two sound handlers then
 * hand the new value to SoundManager. Social taps go to the SnsPopUp singleton.
 */
#include "game/ui/settings/UISetting.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/Vibration.h"
#include "game/core/sound/SoundManager.h"
#include "game/ui/hud/UIIndicator.h"

using namespace engine;

namespace VELMODEV {

void UISetting::OnCreate() { versionFuncTxt->SetText("VERSION " + Runtime::Current().Options().appVersion); }

void UISetting::InitPopUp() {
    ShowSwitches();
    const auto followed = SnsPopUp::followClickBool();
    for (const SnsPopUp::SnsType network : SnsPopUp::kNetworks) {
        const std::size_t i = IntOf(network);
        snsFollowBTNImg.at(i)->sprite = snsFollowBTNSprs.at(followed.at(i) ? 1 : 0);
        SnsPopUp::ShowIfItHasAPage(network, *snsFollowBTNs.at(i));
    }
    if (snsFollowTitle) snsFollowTitle->SetActive(std::ranges::any_of(SnsPopUp::kNetworks, SnsPopUp::HasPage));
}

// Both sound flags are true while muted, whatever their names say, but the haptic flag is true
// while on, hence the one negation.
void UISetting::ShowSwitches() {
    const auto picture = [this](bool off) { return soundOnOffSprs.at(off ? 1 : 0); };
    sfxFuncBTNImg->sprite = picture(UIIndicator::Instance().isSFXOn);
    bgmFuncBTNImg->sprite = picture(UIIndicator::Instance().isBGMOn);
    hapticFuncBTNImg->sprite = picture(!Vibration::isHapticOn());
}

// The flag must be the live setting and not a copy, because ShowSwitches reads it again from its
// owner.
void UISetting::Flip(bool& flag) {
    SoundManager::PlaySFXOneShot(SFX::SE_Btn_Basic);
    flag = !flag;
    ShowSwitches();
}

void UISetting::PushSFXSoundOnOffBTN() {
    bool& muted = UIIndicator::Instance().isSFXOn;
    Flip(muted);
    SoundManager::Instance().Mute(muted);
}

void UISetting::PushBGMSoundOnOffBTN() {
    bool& muted = UIIndicator::Instance().isBGMOn;
    Flip(muted);
    SoundManager::BGMOnOff(muted);
}

void UISetting::PushHapticOnOffBTN() { Flip(Vibration::isHapticOn()); }

void UISetting::Follow(SnsPopUp::SnsType network) {
    SoundManager::PlaySFXOneShot(SFX::SE_Btn_Basic);
    SnsPopUp::Instance().AllSnsPopUpClick_Btn(network, snsFollowBTNs.at(IntOf(network)), false);
}

void UISetting::PushCancelBTN() {
    SoundManager::PlaySFXOneShot(SFX::SE_Btn_Cancel);
    UIIndicator::PopUpUI_CloseToReturn(GetNode(), *popup);
}

} // namespace VELMODEV
