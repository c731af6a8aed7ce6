#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "game/characters/Fwd.h"
#include "game/facilities/Fwd.h"
#include "game/facilities/PadShadow.h"
#include "game/ui/Fwd.h"
#include "game/ui/hud/UIMessege.h"

namespace VELMODEV {

/// Stores goods boxes, unpacks them onto its display and sells from there. Its own trigger volume is the drop pad.
class GoodsShop : public engine::Component, public PadShadow {
public:
    static constexpr float _goodsHeight = 0.3f;

    engine::Ref<UITubeShopCount> countUI;
    /// The base of the stack of boxes.
    engine::Ref<engine::Node> stroageStackTf;
    /// What a delivery worker faces while unloading.
    engine::Ref<engine::Node> workerStackTf;
    /// The display's slots.
    std::vector<engine::Ref<engine::Node>> attachPoint;

    engine::Ref<Building> building;
    int MaxGoodsBoxCount = 0;
    /// Both with the newest last.
    std::vector<engine::Ref<Trashes>> storageStack;
    std::vector<engine::Ref<engine::Node>> displayStack;

    bool IsGoodsShopEmpty() const { return displayStack.empty(); }

    /// Opens the shop.
    void Init();
    /// Hands the visitor a souvenir and sends them on.
    void ExitGoodsShop(VisitorUnit& visitor);
    /// Takes the newest good off the display, if there is one.
    engine::Ref<Goods> GiveGoodsToVisitor();
    /// Unloads a delivery worker's boxes, which are shown under `trf`.
    engine::Task ClearAllTowel(engine::Ref<engine::Node> trf, engine::Ref<MoveWorker> worker);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    /// Why the shop takes nothing from the player who stands at it, or null.
    const char* Refused() const;

    bool HasStorageRoom() const;
    void Store(engine::Node& box);
    void ShowCount();
    engine::Task Unpack();
    engine::Task ReturnGoodsBox();
    engine::Routine SeeOff(engine::Ref<VisitorUnit> visitor);

    engine::Task unpacking;
    Refusal refusal = Refusal::Lasting();
};

} // namespace VELMODEV
