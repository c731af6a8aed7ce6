/*
 * Makes a souvenir grow into view after a short wait, and gives it a random mesh from the selected
 * stage's looks, which is let go of on disable.
 */
#include "game/facilities/shops/Goods.h"

#include <array>

#include "engine/async/Wait.h"
#include "engine/core/Random.h"
#include "game/core/save/DataManager.h"
#include "game/core/save/User.h"
#include "game/facilities/PooledItems.h"

using namespace engine;

namespace VELMODEV {

Routine Goods::AppearAt(Ref<Node> place) {
    ColOnOff(false);
    // Scaled to nothing, the good stays unseen through the wait.
    GetNode().SetLocalScale(0);
    co_await Delay(0.5f);
    PlaceIn(GetNode(), place);
    GrowIn(GetNode(), setScaleSize);
}

GoodsRandomSelector::Looks& GoodsRandomSelector::meshFilters(int stage) {
    // Stage 0 gives stage1_meshFilter; a stage above 6 makes at() throw.
    return *std::array{&stage1_meshFilter, &stage2_meshFilter, &stage3_meshFilter, &stage4_meshFilter,
                       &stage5_meshFilter, &stage6_meshFilter, &stage7_meshFilter}
                .at(stage);
}

void GoodsRandomSelector::Init() {
    Node& shown = look->GetNode();
    shown.SetActive(false);
    // Pick returns a function, and calling it fetches the mesh.
    look->mesh = Dice().Pick(meshFilters(IntOf(DataManager::user().SelectedStage)))();
    shown.SetActive(true);
}

void GoodsRandomSelector::OnDisable() {
    if (look) look->mesh = nullptr;
}

} // namespace VELMODEV
