/*
 * Shows sums of money as rising texts drawn from the object pool, to which each returns itself
 * once its rise ends.
 */
#include "game/ui/hud/UIManager.h"

#include "engine/ui/Label.h"
#include "game/core/pool/ObjectPool.h"
#include "game/ui/hud/UIPopUpMoney.h"

using namespace engine;

namespace VELMODEV {

void UIManager::SetPopUpUI(GoodsType /*type*/, Vec3 pos, int value) {
    ObjectPool::Instance().GetObjectFromPool(_key).Get<UIPopUpMoney>()->UIMonneySetting(pos, value);
}

void UIManager::SetPopUpUI(Gathering& gathering, Vec3 pos, int value) {
    const Ref<UIPopUpMoney>& figure = gathering.figure;
    // An active figure may have been pooled and reused for other money, which changes its count;
    // on a match, 5 followed by 3 reads "8".
    if (figure && figure->GetNode().IsActive() && figure->Shown() == gathering.shown) {
        figure->TakeMore(pos, value);
        return;
    }
    UIPopUpMoney& text = ObjectPool::Instance().GetObjectFromPool(_key).Get<UIPopUpMoney>();
    text.UIMonneySetting(pos, value);
    // Read after UIMonneySetting, which raises the count: an earlier reading would not match at
    // the next sum.
    gathering = {text, text.Shown()};
}

void UIManager::ShowTakings(Vec3 pos, int value) {
    UIPopUpMoney& text = ObjectPool::Instance().GetObjectFromPool(_key).Get<UIPopUpMoney>();
    text.UIMonneySetting(pos, value);
    // Must follow UIMonneySetting, which writes the number without a sign.
    text._moneyTxt->SetText("+" + std::to_string(value));
}

void UIManager::ShowTakings(Node& widget, int value, Stage stage) {
    ObjectPool::Instance().GetObjectFromPool(_key).Get<UIPopUpMoney>()->RiseBeside(widget, value, stage);
}

} // namespace VELMODEV
