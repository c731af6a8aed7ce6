#pragma once

#include <string>

#include "game/core/Enums.h"
#include "game/core/Singleton.h"
#include "game/ui/Fwd.h"

namespace VELMODEV {

/// Shows collected money as a floating text.
class UIManager : public Singleton<UIManager> {
public:
    std::string _key = "MoneyTxt";

    void SetPopUpUI(GoodsType type, engine::Vec3 pos, int value);
    /// Money that comes into a pile at `pos`, rising from it as "+value".
    void ShowTakings(engine::Vec3 pos, int value);
    /// Money that comes to a stage by way of a widget of the HUD, rising beside it as "+value" in that stage's money.
    void ShowTakings(engine::Node& widget, int value, Enums::Stage stage);
};

} // namespace VELMODEV
