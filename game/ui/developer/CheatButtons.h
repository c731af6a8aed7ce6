#pragma once

#include "engine/scene/Node.h"

namespace VELMODEV {

/// An invisible button that toggles the developer panel from its third tap on. Release builds remove it.
class DevelopCheat : public engine::Component {
public:
    void OnClickButton();
    static void SetPannel();

private:
    void OnCreate() override;

    int clicked = 0;
};

class MoneyCheat : public engine::Component {
public:
    bool EnableCheat = false;
    /// 0 grants stage money, 1 pass tickets.
    int type = 0;

    void OnClickButton() const;
};

class DiaCheat : public engine::Component {
public:
    static void GetDia();
};

} // namespace VELMODEV
