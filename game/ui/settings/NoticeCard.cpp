/*
 * Shows a notice on a card from the pool and returns it there on closing. An active card is
 * reused, so a second notice overwrites the first instead of stacking on it.
 */
#include "game/ui/settings/NoticeCard.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/sound/SoundManager.h"
#include "game/ui/hud/UIIndicator.h"

using namespace engine;

namespace VELMODEV {

void NoticeCard::Show(const std::string& title, const std::string& body) {
    Ref<NoticeCard> card = CurrentScene().FindActive<NoticeCard>();
    if (!card) card = ObjectPool::Instance().GetObjectFromPool("UI_Notice").Get<NoticeCard>();
    card->GetNode().SetActive(true);
    card->titleText->SetText(title);
    card->bodyText->SetText(body);
    // Opened last, so the panel appears with its new words already in place.
    UIIndicator::PopUpUI_Open(*card->popup);
}

void NoticeCard::Close() {
    SoundManager::PlaySFXOneShot(SFX::SE_Btn_Cancel);
    UIIndicator::PopUpUI_CloseToReturn(GetNode(), *popup);
}

} // namespace VELMODEV
