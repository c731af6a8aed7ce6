#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "game/core/Enums.h"
#include "game/core/Singleton.h"
#include "game/ui/Fwd.h"

namespace VELMODEV {

class UIPopUpMoney;

/// Shows collected money as a floating text.
class UIManager : public Singleton<UIManager> {
public:
    std::string _key = "MoneyTxt";

    /// The money taken from one place in one go, while its figure rises: more taken there joins it.
    struct Gathering {
        engine::Ref<UIPopUpMoney> figure;
        int shown = 0;
    };

    void SetPopUpUI(GoodsType type, engine::Vec3 pos, int value);
    /// Money taken at `pos`, shown as the whole of what `gathering` has taken while its figure still rises, else as a
    /// figure of its own that begins a new gathering.
    void SetPopUpUI(Gathering& gathering, engine::Vec3 pos, int value);
    /// Money that comes into a pile at `pos`, rising from it as "+value".
    void ShowTakings(engine::Vec3 pos, int value);
    /// Money that comes to a stage by way of a widget of the HUD, rising beside it as "+value" in that stage's money.
    void ShowTakings(engine::Node& widget, int value, Enums::Stage stage);
};

} // namespace VELMODEV
