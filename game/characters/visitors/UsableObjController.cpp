/*
 * Carries an item to a visitor's head, or lets it fall as litter after a short random delay.
 * SetTubeActive starts the matching coroutine and returns at once, so the visitor can change while
 * either one waits. A goods box is never dropped from here.
 */
#include "game/characters/visitors/UsableObjController.h"

#include "engine/async/Wait.h"
#include "engine/core/Random.h"
#include "game/characters/carrying/Trashes.h"
#include "game/characters/visitors/VisitorAnimController.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/sound/SoundManager.h"

using namespace engine;

namespace VELMODEV {

void UsableObjController::OnCreate() { obj = Sibling<VisitorUnit>(); }

void UsableObjController::SetTubeActive(bool active, Ref<Trashes> item) {
    if (!item) return;
    if (active) {
        PutOn(item);
    } else if (item->_trashType != TrashType::GoodsBox) {
        DropSoon(item);
    }
}

Routine UsableObjController::PutOn(Ref<Trashes> item) {
    constexpr Vec3 kOnHead{0, 0.16f, -0.056f};
    SoundManager::PlaySFXOneShot(SFX::SE_CollectTube, GetNode().Position());
    const Ref<Node> head = obj->attachPoint_Head;
    const Vec3 target = head->Position() + kOnHead;
    item->GetNode().SetLocalRotation(kNoRotation);
    co_await NextFrame();
    ExtensionMethods::MoveObject(item->GetNode(), target, head, /*pushToPool=*/false, /*player=*/false, /*ancher=*/true,
                                 kOnHead);
}

Routine UsableObjController::DropSoon(Ref<Trashes> item) {
    co_await Delay(Dice().Range(1.0f, 2.0f));
    // In the one to two seconds since the call the visitor may have lost the item or taken
    // another, and then it is no longer theirs to drop.
    if (obj->_equipItem != item) co_return;

    SoundManager::PlaySFXOneShot(SFX::SE_CollectTube, GetNode().Position());
    obj->isEquip = false;
    obj->visitorAnimCont->SetAnim(VisitorAnimState::isWalking, obj->building);
    Node& litter = item->GetNode();
    litter.SetParent(nullptr);
    litter.SetRotation(kNoRotation);
    // Taken before the frame's wait below, so the litter lands where it was let go, even if the
    // visitor walks on.
    const Vec3 ground = Flat(GetNode().Position());
    item->droppedBy = obj;
    item->Init();

    co_await NextFrame();
    // Something may have claimed the item during that frame; it is moved only while still loose.
    if (item->IsLoose()) ExtensionMethods::MoveObject(litter, ground);
}

} // namespace VELMODEV
