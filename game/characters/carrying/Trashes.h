#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "game/characters/Fwd.h"
#include "game/facilities/Fwd.h"
#include "game/facilities/TrashType.h"
#include "game/ui/hud/UIMessege.h"

namespace engine {
class BoxCollider;
class MeshRenderer;
} // namespace engine

namespace VELMODEV::Component::Stackable {

/// Anything that can be carried: litter, towels, food, boxes and goods. The player picks a loose one up by touching it.
/// It leaves the pool with every model hidden, and whoever takes it shows the right one.
class Trashes : public engine::Component {
public:
    using Models = std::vector<engine::Ref<engine::Node>>;
    using Renderers = std::vector<engine::Ref<engine::MeshRenderer>>;

    /// The height that an item takes up in a stack: food and boxes, and everything else.
    static constexpr float kTallItem = 0.3f;
    static constexpr float kFlatItem = 0.15f;

    bool isCarriage = false;
    engine::Ref<engine::BoxCollider> _collider;
    /// What the item lies on, if anything.
    engine::Ref<Attraction_Type4> attraction_Type4;
    engine::Ref<Chair> chair;
    engine::Ref<SnackShopTable> snackShopTable;
    /// The visitor who wore the item, and who takes it along on leaving unless somebody has picked it up.
    engine::Ref<VisitorUnit> droppedBy;
    /// The renderers of the three lists below.
    Renderers _meshRenderer;
    Renderers _foodMeshRenderer;
    Renderers _foodTrashMeshRenderer;
    /// One for each TrashType.
    Models meshFilter;
    /// Food and food trash, one for each stage.
    Models createSnackShopTrash;
    Models dirtySnackShopTrash;
    engine::Ref<GoodsBox> goodsBox;
    TrashType _trashType = TrashType::GoodsBox;

    /// Makes the item loose, for anybody to pick up.
    void Init();
    void ResetTrash(engine::Ref<Attraction_Type4> ride, engine::Ref<Chair> seat, engine::Ref<SnackShopTable> table);
    /// Marks the item as carried; litter also leaves whatever it lay on, and whoever dropped it.
    void MarkPickedUp();
    /// Still lying about: neither carried nor back in the pool.
    bool IsLoose() const { return !isCarriage && GetNode().IsActiveSelf(); }
    void ColOnOff(bool on);
    static void SetRenderersActive(const Renderers& renderers, bool on);
    void ItemAllOff();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void LeaveSources();
    /// Into the player's hands, if they take it.
    void Offer();

    /// Why the hands that touched the item did not take it, while they still touch it.
    const char* refused = nullptr;
    /// The player came onto it riding, and has not stepped off it since.
    bool passedOver = false;
    Refusal refusal;
};

} // namespace VELMODEV::Component::Stackable
