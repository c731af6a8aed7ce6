/*
 * Fills a box with one pooled good for each place and hands them out in the order of the places.
 * OnEnable clears what an earlier use left behind, so Init must come after it.
 */
#include "game/facilities/shops/GoodsBox.h"

#include "engine/core/Log.h"
#include "game/core/pool/ObjectPool.h"
#include "game/facilities/PooledItems.h"
#include "game/facilities/shops/Goods.h"

using namespace engine;

namespace VELMODEV {

void GoodsBox::OnEnable() {
    for (const Node& place : createPos) {
        for (Node& leftover : place.Children()) ObjectPool::Instance().ReturnObjectToPool(leftover);
    }
    goodsQueue.clear();
}

void GoodsBox::Init() {
    for (Node& place : createPos) {
        Node& node = TakeFromPool(goodsKey);
        if (const Ref<GoodsRandomSelector> selector = node.Get<GoodsRandomSelector>()) {
            selector->Init();
        } else {
            LogError("굿즈 생성 실패");
        }
        PlaceIn(node, place);
        if (const Ref<Goods> goods = node.Get<Goods>()) {
            // Set before AppearAt starts the good's delayed entrance.
            goods->goodsBox = this;
            goods->AppearAt(place);
        }
        goodsQueue.emplace_back(node);
    }
}

Ref<Node> GoodsBox::Dequeue() {
    // An empty box gives null, which callers must check for.
    if (goodsQueue.empty()) return nullptr;
    Ref<Node> next = goodsQueue.front();
    goodsQueue.pop_front();
    return next;
}

} // namespace VELMODEV
