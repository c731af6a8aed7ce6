#include "game/ui/settings/NoticeCard.h"

#include "engine/ui/Label.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/sound/SoundManager.h"
#include "game/ui/hud/UIIndicator.h"

using namespace engine;

namespace VELMODEV {

void NoticeCard::Show(const std::string& title, const std::string& body) {
    Node& node = ObjectPool::Instance().GetObjectFromPool("UI_Notice");
    node.SetActive(true);
    const NoticeCard& card = *node.Get<NoticeCard>();
    card.titleText->SetText(title);
    card.bodyText->SetText(body);
    UIIndicator::PopUpUI_Open(*card.popup);
}

void NoticeCard::Close() {
    SoundManager::PlaySFXOneShot(SFX::SE_Btn_Cancel);
    UIIndicator::PopUpUI_CloseToReturn(GetNode(), *popup);
}

} // namespace VELMODEV
