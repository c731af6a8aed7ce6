/*
 * Shows an amount of money as the heights of several stacks. SetScale sets the heights outright,
 * while ClearMoney shrinks them from wherever they stand. Both share one tween handle, through
 * which a new amount stops a shrink in progress.
 */
#include "game/facilities/hub/MoneyMeshScaleController.h"

using namespace engine;

namespace VELMODEV {

namespace {

void SetHeight(Node& stack, float height) { stack.SetLocalScale({1, height, 1}).SetActive(height > 0); }

} // namespace

MoneyMeshScaleController::MoneyMeshScaleController(Node& stackParent) : _moneyMeshTransform(stackParent.Children()) {
    SetScale(0);
}

void MoneyMeshScaleController::SetScale(int amount) {
    // Takings that come in while the pile shrinks must not vanish with it.
    shrinking.Kill();
    const int count = static_cast<int>(_moneyMeshTransform.size());
    for (int i = 0; i < count; ++i) {
        // The remainder goes one unit each to the first stacks: 7 over 3 stacks is 3, 2 and 2, or
        // scales of 9, 6 and 6. With no stacks the loop does not run, so nothing is divided by
        // zero.
        const int holding = amount / count + (i < amount % count ? 1 : 0);
        SetHeight(_moneyMeshTransform[i], static_cast<float>(kHeightPerUnit * holding));
    }
}

void MoneyMeshScaleController::ClearMoney() {
    if (_moneyMeshTransform.empty()) return;
    // The starting heights are copied, so each step scales from them and not from the step before.
    const auto shrink = [stacks = _moneyMeshTransform, heights = Heights()](float t) {
        for (std::size_t i = 0; i < stacks.size(); ++i) SetHeight(stacks[i], heights[i] * (1 - t));
    };
    shrinking = tween::Progress(*_moneyMeshTransform.front(), 0.3f, shrink).SetEase(Ease::Linear);
}

std::vector<float> MoneyMeshScaleController::Heights() const {
    std::vector<float> heights;
    heights.reserve(_moneyMeshTransform.size());
    for (const Node& stack : _moneyMeshTransform) heights.push_back(stack.LocalScale().y);
    return heights;
}

} // namespace VELMODEV
