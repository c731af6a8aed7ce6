#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Node.h"

namespace VELMODEV {

/// The contents of a goods box. It sits on the box model of the carriable item.
class GoodsBox : public engine::Component {
public:
    static constexpr const char* goodsKey = "Goods";
    /// A shop unpacks a box only when it has room for this many.
    static constexpr int kMostGoods = 4;

    /// One place for each good.
    std::vector<engine::Ref<engine::Node>> createPos;
    std::deque<engine::Ref<engine::Node>> goodsQueue;

    /// Fills the box.
    void Init();
    /// The next good, or none.
    engine::Ref<engine::Node> Dequeue();

private:
    void OnEnable() override;
};

} // namespace VELMODEV
