#include "game/ui/hud/UIMessege.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tweens.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/TextRebuilder.h"

using namespace engine;

namespace VELMODEV {

void UIMessege::Show(const std::string& context) {
    Node& toast = ObjectPool::Instance().GetObjectFromPool("UIMessege");
    toast.SetPosition(kZero).SetLocalScale(1).SetActive(true);
    toast.Get<UIMessege>()->Init(context);
}

void UIMessege::ShowNoVideo() {
    constexpr int kNoVideoRow = 17;
    Show(LanguageManager::GetLanguageData(kNoVideoRow));
}

void UIMessege::Init(const std::string& context) {
    canvasGroup->alpha = 1;
    contextText->SetText(context);
    TextRebuilder::TextRebuild(*contextText);

    Node& body = canvasGroup->GetNode();
    tween::Sequence(body)
        .Append(tween::Scale(body, scaleFactor, duration))
        .Append(tween::Scale(body, 1, duration / 2))
        .AppendInterval(delay)
        .Append(tween::Fade(*canvasGroup, 0, fadeDuration))
        .OnComplete([this] { ObjectPool::Instance().ReturnObjectToPool(GetNode()); });
}

} // namespace VELMODEV
