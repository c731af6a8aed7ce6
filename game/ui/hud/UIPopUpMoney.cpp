#include "game/ui/hud/UIPopUpMoney.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tweens.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/pool/ResourcesPoolingManager.h"
#include "game/core/save/DataManager.h"

using namespace engine;

namespace VELMODEV {

Color UIPopUpMoney::stageColors(Stage stage) {
    static constexpr std::array kColors{Rgb(0xF748A0), Rgb(0xECBB00), Rgb(0xD17E07), Rgb(0x00A8A8),
                                        Rgb(0x2C9300), Rgb(0xECBB00), Rgb(0xD17E07)};
    const auto index = static_cast<std::size_t>(stage);
    return index < kColors.size() ? kColors.at(index) : Rgb(0x00FF00);
}

std::string UIPopUpMoney::sprName() {
    return fmt::format("UI_Money_Icon_st{}", IntOf(DataManager::user().SelectedStage) + 1);
}

void UIPopUpMoney::UIMonneySetting(Vec3 pos, int value) {
    GetNode().SetParent(nullptr);
    GetNode().SetActive(true);
    origin->SetPosition({Vec2{Camera::Main()->WorldToScreen(pos)}, 0});

    _moneyImg->sprite = ResourcesPoolingManager::Instance().GetSprite(sprName());
    _moneyImg->color = kWhite;
    ui::TextStyle style = _moneyTxt->Style();
    style.ink.outlineColor = stageColors(DataManager::user().SelectedStage);
    _moneyTxt->SetStyle(style).SetText(std::to_string(value));
    _moneyTxt->color = kWhite;

    moveObj->ResetLocalPose();
    tween::Sequence(*this)
        .Append(tween::LocalMoveY(*moveObj, moveDistance, moveTime).SetEase(Ease::InSine))
        .Join(tween::Fade(*_moneyTxt, 0, moveTime))
        .Join(tween::Fade(*_moneyImg, 0, moveTime))
        .SetEase(Ease::InSine)
        .OnComplete([this] { ObjectPool::Instance().ReturnObjectToPool(GetNode()); });
}

} // namespace VELMODEV
