/*
 * Takes items and effects from the object pool, places them in the scene and gives them back.
 * Pooled nodes keep what their last use left on them, so scale, parent, shape and state are set
 * anew where they matter.
 */
#include "game/facilities/PooledItems.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "game/characters/carrying/Trashes.h"
#include "game/characters/player/Player.h"
#include "game/core/pool/Looks.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/sound/SFX.h"
#include "game/core/sound/SoundManager.h"

using namespace engine;

namespace VELMODEV {

Node& TakeFromPool(const std::string& name) {
    Node& node = ObjectPool::Instance().GetObjectFromPool(name);
    node.SetActive(true);
    return node;
}

Node& ShowEffect(const std::string& name, Vec3 position) {
    constexpr float kSeconds = 2;
    Node& effect = ObjectPool::Instance().GetObjectFromPool(name);
    effect.SetPosition(position);
    ShowOnlyChild(effect, 0);
    effect.SetActive(true);
    // The return is booked at once with a delay of two seconds, so the caller has nothing to clean
    // up.
    ObjectPool::Instance().ReturnObjectToPool(effect, kSeconds);
    return effect;
}

void PlaceIn(Node& node, Node& slot) {
    node.SetParentKeepLocal(slot);
    node.SetLocalPosition(kZero).SetLocalRotation(kNoRotation);
}

void GrowIn(Node& item, Vec3 scale) {
    item.SetLocalScale(0);
    tween::Scale(item, scale, 0.5f).SetEase(Ease::OutCubic);
}

Ref<Trashes> DropTowel(const std::string& poolName, const std::vector<Ref<Node>>& points, Vec3 soundPosition) {
    // A towel becomes a child of its point, so a point without children is free.
    const auto point = std::ranges::find_if(points, [](const Ref<Node>& p) { return p->ChildCount() == 0; });
    if (point == points.end()) return nullptr;

    Node& node = TakeFromPool(poolName);
    // PlaceIn leaves the scale alone, so it is reset here.
    PlaceIn(node.SetLocalScale(1), **point);
    Ref<Trashes> towel = node.Get<Trashes>();
    if (!towel) return nullptr;

    SoundManager::PlaySFXOneShot(SFX::SE_TowelThrow, soundPosition);
    towel->_trashType = TrashType::Trash;
    towel->ItemAllOff();
    // TrashType::Trash is 2, so the towel's shape must be the third entry of `meshFilter`.
    towel->meshFilter.at(IntOf(TrashType::Trash))->SetActive(true);
    towel->Init();
    return towel;
}

void ReturnAllToPool(std::vector<Ref<Trashes>>& items) {
    // The list is emptied before the first item goes back, so it never holds items that are
    // already in the pool.
    for (const Ref<Trashes>& item : std::exchange(items, {})) {
        ObjectPool::Instance().ReturnObjectToPool(item->GetNode());
    }
}

void HandTopToPlayer(std::vector<Ref<Trashes>>& stack, TrashType kind) {
    Player& player = Player::Instance();
    Trashes& item = stack.back();
    // The stack must not be empty. If the player cannot take the item, it stays on top and nothing
    // else changes.
    if (!player.PickUpObject(kind, item.GetNode())) return;

    stack.pop_back();
    SoundManager::PlaySFXOneShot(SFX::SE_CollectTube, player.GetNode().Position());
    player.SetAnimState();
    item.isCarriage = true;
    item.ColOnOff(false);
}

} // namespace VELMODEV
