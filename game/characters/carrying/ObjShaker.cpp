#include "game/characters/carrying/ObjShaker.h"

#include <cmath>

#include "engine/async/Wait.h"
#include "engine/core/EnumNames.h"
#include "game/characters/carrying/PlayerObjectTransportation.h"
#include "game/characters/carrying/Trashes.h"
#include "game/characters/player/Player.h"

using namespace engine;

namespace VELMODEV::Component::Stackable {

void ObjShaker::HolderSet() {
    const Player& player = Player::Instance();
    Node& holder = GetNode().Child(IntOf(player.rideState));
    if (objHolder == &holder) return;

    objHolder = holder;
    for (const Ref<Node>& item : player._transportation->_objStack.Items()) {
        item->SetParent(holder);
        item->SetLocalPosition({0, SetHolderChildPos(holder.ChildCount(), item->Get<Trashes>()->_trashType).y, 0});
    }
    LeanNextFrame();
}

Task ObjShaker::LeanNextFrame() {
    co_await NextFrame();
    SetAngle();
}

Vec3 ObjShaker::SetHolderChildPos(int count, TrashType type) {
    isGoods = type == TrashType::GoodsBox;
    isFoods = type == TrashType::Food;
    _trashHeight = isGoods || isFoods ? Trashes::kTallItem : Trashes::kFlatItem;
    const Vec3 holder = objHolder->Position();
    return {holder.x, _trashHeight * static_cast<float>(count - 1), holder.z};
}

void ObjShaker::SetAngle() {
    constexpr float kExtraRollGrowth = 0.04f;
    // The curve is exponential: without a limit, the top of a very tall tower would fly off.
    constexpr int kHighestBend = 14;
    for (int i = 0; i < objHolder->ChildCount(); ++i) {
        Node& item = objHolder->Child(i);
        const auto power = static_cast<float>(startExponentialIndex * std::min(i, kHighestBend));
        item.SetLocalPosition({-padding * std::pow(growthFactor, power), item.LocalPosition().y, 0});
        item.SetLocalRotation(Euler(0, 0, -padding * std::pow(growthFactor + kExtraRollGrowth, power)));
    }
}

void ObjShaker::SetInit() {
    for (const Ref<Node>& item : objHolder->Children()) {
        item->SetLocalPosition({0, item->LocalPosition().y, 0}).SetLocalRotation(kNoRotation);
    }
}

} // namespace VELMODEV::Component::Stackable
