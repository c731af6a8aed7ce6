#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/async/Task.h"
#include "game/characters/Fwd.h"
#include "game/facilities/Fwd.h"
#include "game/facilities/PadShadow.h"
#include "game/facilities/TrashType.h"
#include "game/ui/hud/UIMessege.h"

namespace VELMODEV {
namespace Component {

/// The staff room's storage pad. It makes goods boxes and hands them to the player.
class GoodsStorageTrigger : public engine::Component, public PadShadow {
public:
    static constexpr const char* key = "Trash";
    static constexpr engine::Vec3 prevBoxColliderSize{1, 1, 1};
    static constexpr engine::Vec3 tmpBoxColliderSize{2, 1, 2};

    std::vector<engine::Ref<engine::Node>> goodsCreatePos;
    TrashType trashType = TrashType::GoodsBox;
    /// Seconds between two new boxes, and between two handed to the player.
    int createSpan = 5;
    float stackSpan = 0.5f;
    /// The most boxes that the player is given to carry.
    int maxStackSize = 3;
    /// An optional conveyor that brings each box in. With one, a GoodsAnimatorTrigger reports the player's presence.
    engine::Ref<engine::Animator> animator;

    /// The boxes on the pad, the newest last.
    std::vector<engine::Ref<Trashes>> storageStack;

    void StartGoodsShop();
    void CreateGoodsObject();
    /// Puts the box that is being brought in into the next slot.
    void SetPosition();

    /// The player's presence in `volume`, the pad's own or the conveyor's.
    void OnPadStay(engine::Collider& other, const engine::Collider& volume);
    void OnPadExit(engine::Collider& other);

private:
    void OnCreate() override { RememberShadowScale(); }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Routine Produce();

    engine::Routine production;
    engine::Ref<Trashes> goodsBox;
    /// The boxes placed since the player last left.
    std::vector<engine::Ref<engine::Node>> generateList;
    float time = 0;
    /// Says why hands full of something else take no box.
    Refusal refusal = Refusal::Lasting();
};

} // namespace Component

/// Hears from the conveyor's clip that a box has arrived.
class GoodsAnimController : public engine::Component {
public:
    static constexpr const char* kArrivalEvent = "SetPoisiton";

    engine::Ref<GoodsStorageTrigger> trigger;

    void SetPoisiton() { trigger->SetPosition(); }

private:
    void OnAnimationEvent(std::string_view name) override {
        if (name == kArrivalEvent) SetPoisiton();
    }
};

/// Passes the contacts of the conveyor's volume on to the storage pad.
class GoodsAnimatorTrigger : public engine::Component {
public:
    engine::Ref<GoodsStorageTrigger> storage;

private:
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override { storage->OnPadExit(other); }
};

} // namespace VELMODEV
