#pragma once

#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Fwd.h"
#include "game/core/Enums.h"

namespace VELMODEV {

/// An amount of money that rises from a point of the park, fades and returns itself to the pool.
class UIPopUpMoney : public engine::Component {
public:
    engine::Ref<engine::ui::Label> _moneyTxt;
    engine::Ref<engine::ui::Image> _moneyImg;
    /// Stands on the screen point of the money; the parent of what rises.
    engine::Ref<engine::Node> origin;
    engine::Ref<engine::Node> moveObj;
    float moveDistance = 100;
    float moveTime = 1;

    /// The colour that goes with a stage's money.
    static engine::Color stageColors(Enums::Stage stage);
    /// The name of the selected stage's money icon.
    static std::string sprName();
    /// The name of a stage's money icon.
    static std::string SpriteOf(Enums::Stage stage);

    void UIMonneySetting(engine::Vec3 pos, int value);
    /// Adds money taken at `pos` to the amount this figure shows, which rises again from there: all that was taken in
    /// one go reads as one figure, rather than the last small bill over a large one.
    void TakeMore(engine::Vec3 pos, int value);
    /// Counts the figures shown, so that one taken from the pool again is told from the one that it was.
    int Shown() const { return shown; }
    /// Shows "+value" rising in a stage's money from beside a widget of the HUD, whole on the screen.
    void RiseBeside(engine::Node& widget, int value, Enums::Stage stage);

private:
    void Begin(int value);
    void Rise(engine::Vec2 start, const std::string& shown, Enums::Stage stage, std::optional<engine::Rect> beside);

    int amount = 0;
    int shown = 0;
    std::optional<engine::tween::Sequence> rising;
};

} // namespace VELMODEV
