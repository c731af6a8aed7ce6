#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "game/characters/Fwd.h"
#include "game/core/Enums.h"
#include "game/core/Fwd.h"
#include "game/core/Singleton.h"
#include "game/facilities/Fwd.h"

namespace VELMODEV {

/// Everyone who works in the park besides the player, and the places that they supply.
class WorkerManager : public Singleton<WorkerManager> {
public:
    static constexpr const char* UpgradeParticle = "WorkerUpgradeParticle";

    engine::Ref<WorkerAreaManager> areaManager;
    std::vector<engine::Ref<WorkerSet>> workerSets;
    std::vector<engine::Ref<MoveWorker>> moveWorkers;
    std::vector<engine::Ref<WorkerStaff>> allStaff;
    /// Built or not.
    std::vector<engine::Ref<GoodsShop>> goodsShops;
    std::vector<engine::Ref<SnackShopTable>> snackShopTables;
    float workerDefaultSpeed = 1;

    /// Brings back the hired workers of every slot.
    void RestoreWorker();
    /// The walkable point nearest to `pos`; far from any, `pos` lowered by 5.
    engine::Vec3 TargetNavigationPosition(engine::Vec3 pos) const;
    void WorkerParticle(engine::Node& worker, float duration);
    /// Reveals a newly hired, still hidden staff member with a camera visit, and grants the pad's star points.
    engine::Task StaffWorkerProduction(engine::Ref<WorkerStaff> worker, bool Staff, int getexp,
                                       FacilityKeys facilitykey);
    void WorkerUpgradeProduction(engine::Node& target);
    /// Stops every worker and returns their models to the pool, before a stage change.
    engine::Task WorkerAllStop();

private:
    void OnStart() override { RestoreWorker(); }
};

} // namespace VELMODEV
