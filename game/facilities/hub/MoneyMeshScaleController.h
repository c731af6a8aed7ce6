#pragma once

#include <vector>

#include "engine/tween/Tween.h"

namespace VELMODEV {

/// Spreads an amount over the stacks of a pile, which are the children of one node.
class MoneyMeshScaleController {
public:
    /// A stack's vertical scale for each unit of money in it.
    static constexpr int kHeightPerUnit = 3;
    /// The vertical scale at which a stack stands one unit high.
    static constexpr float kHeightPerWorldUnit = 45;

    explicit MoneyMeshScaleController(engine::Node& stackParent);

    void SetScale(int amount);
    /// Shrinks the stacks away.
    void ClearMoney();
    /// The vertical scale of each stack.
    std::vector<float> Heights() const;

private:
    std::vector<engine::Ref<engine::Node>> _moneyMeshTransform;
    engine::tween::Tween shrinking;
};

} // namespace VELMODEV
