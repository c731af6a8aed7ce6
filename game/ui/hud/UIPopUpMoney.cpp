#include "game/ui/hud/UIPopUpMoney.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Tweens.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/pool/ResourcesPoolingManager.h"
#include "game/core/save/DataManager.h"
#include "game/progression/pads/MoneyTrigger.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "game/ui/widgets/WorldFigure.h"

using namespace engine;

namespace VELMODEV {

Color UIPopUpMoney::stageColors(Stage stage) {
    static constexpr std::array kColors{Rgb(0xF748A0), Rgb(0xECBB00), Rgb(0xD17E07), Rgb(0x00A8A8),
                                        Rgb(0x2C9300), Rgb(0xECBB00), Rgb(0xD17E07)};
    const auto index = static_cast<std::size_t>(stage);
    return index < kColors.size() ? kColors.at(index) : Rgb(0x00FF00);
}

std::string UIPopUpMoney::sprName() { return SpriteOf(DataManager::user().SelectedStage); }

std::string UIPopUpMoney::SpriteOf(Stage stage) { return fmt::format("UI_Money_Icon_st{}", IntOf(stage) + 1); }

namespace {

/// Half the width of the icon and a few digits, in the overlay's units.
constexpr float kHalfWidth = 130;
/// Between the figure and a price that it rises above.
constexpr float kGap = 12;

/// Where an amount that rises from `start` clears what the player reads in the park: it goes up past each pad's plate
/// and price, each figure written in the park and the guide's arrow that its way would cross, so that a number is never
/// read over another nor hides where the way leads. `scale` is that of the overlay; `low` and `high` are the figure's
/// lower and upper edges from its origin, and the rise is added above.
Vec2 ClearOfPrices(Vec2 start, float scale, float low, float high) {
    std::vector<Rect> prices = WorldFigure::Drawn();
    for (const auto& [key, pad] : Qorn::TriggerManager::Instance()._ref_triggerDict) {
        if (!pad || !pad->_text || !pad->_text->GetNode().IsActive()) continue;
        // The whole plate that carries the price, which reads as one with it.
        const Ref<Node> face = pad->GetNode().Find("Face");
        prices.push_back(ui::RectOf(face ? *face : pad->_text->GetNode()).ScreenRect());
    }
    const Ref<Node> arrow = ProductionManager::Instance().Arrow3DObj;
    const Camera& camera = *Camera::Main();
    if (arrow && arrow->IsActive()) {
        if (std::optional<Rect> drawn = DrawnOnScreen(*arrow, camera)) {
            // It bobs up and down by its dip: the whole of that, wherever it is now.
            const Vec3 at = arrow->Position();
            const float dip =
                std::abs(camera.WorldToScreen(at + kUp * ProductionManager::kArrowDip).y - camera.WorldToScreen(at).y);
            drawn->min.y -= dip;
            drawn->size.y += 2 * dip;
            prices.push_back(*drawn);
        }
    }
    for (std::size_t pass = 0; pass <= prices.size(); ++pass) {
        const auto crossed = std::ranges::find_if(prices, [&](const Rect& price) {
            return std::abs(price.Center().x - start.x) < price.size.x / 2 + kHalfWidth * scale &&
                   price.min.y < start.y + high * scale && price.Max().y > start.y + low * scale;
        });
        if (crossed == prices.end()) break;
        start.y = crossed->Max().y + (kGap - low) * scale;
    }
    return start;
}

} // namespace

void UIPopUpMoney::Begin(int value) {
    amount = value;
    ++shown;
}

void UIPopUpMoney::UIMonneySetting(Vec3 pos, int value) {
    Begin(value);
    Rise(Vec2{Camera::Main()->WorldToScreen(pos)}, std::to_string(value), DataManager::user().SelectedStage, {});
}

void UIPopUpMoney::TakeMore(Vec3 pos, int value) {
    if (rising) rising->Kill();
    amount += value;
    Rise(Vec2{Camera::Main()->WorldToScreen(pos)}, std::to_string(amount), DataManager::user().SelectedStage, {});
}

void UIPopUpMoney::RiseBeside(Node& widget, int value, Stage stage) {
    Begin(value);
    Rise({}, "+" + std::to_string(value), stage, ui::RectOf(widget).ScreenRect());
}

void UIPopUpMoney::Rise(Vec2 start, const std::string& shown, Stage stage, std::optional<Rect> beside) {
    GetNode().SetParent(nullptr);
    GetNode().SetActive(true);
    // Laid over the screen now, so that its scale is known before its first frame.
    if (const Ref<ui::Canvas> canvas = GetNode().Get<ui::Canvas>()) canvas->CoverScreen();
    _moneyImg->sprite = ResourcesPoolingManager::Instance().GetSprite(SpriteOf(stage));
    _moneyImg->color = kWhite;
    ui::TextStyle style = _moneyTxt->Style();
    style.ink.outlineColor = stageColors(stage);
    _moneyTxt->SetStyle(style).SetText(shown);
    _moneyTxt->color = kWhite;

    const ui::RectTransform& screen = ui::RectOf(GetNode());
    const float scale = screen.LocalRect().size.y > 0 ? screen.ScreenRect().size.y / screen.LocalRect().size.y : 1;
    Node& row = *_moneyImg->GetNode().Parent();
    const ui::RectTransform& figure = ui::RectOf(row);
    const float middle = figure.AnchoredPosition().y;
    const float halfHeight = figure.SizeDelta().y / 2;
    if (beside) {
        // Level with the widget and clear of it, on the side towards the middle of the screen, and whole on it.
        ui::RebuildLayout(row);
        const float width = screen.ScreenRect().size.x;
        const float half = std::min(figure.SizeDelta().x * scale / 2, width / 2);
        const bool right = beside->Center().x > width / 2;
        const float x = right ? beside->min.x - half : beside->Max().x + half;
        start = {std::clamp(x, half, width - half), beside->Center().y - middle * scale};
    }
    origin->SetPosition({ClearOfPrices(start, scale, middle - halfHeight, middle + halfHeight + moveDistance), 0});

    moveObj->ResetLocalPose();
    rising = tween::Sequence(*this);
    rising->Append(tween::LocalMoveY(*moveObj, moveDistance, moveTime).SetEase(Ease::InSine))
        .Join(tween::Fade(*_moneyTxt, 0, moveTime))
        .Join(tween::Fade(*_moneyImg, 0, moveTime))
        .SetEase(Ease::InSine)
        .OnComplete([this] { ObjectPool::Instance().ReturnObjectToPool(GetNode()); });
}

} // namespace VELMODEV
