#pragma once

#include "engine/async/Task.h"
#include "game/characters/Errands.h"
#include "game/characters/workers/WorkerBody.h"
#include "game/core/Enums.h"

namespace VELMODEV {

/// The cashier or guide of a facility; in another model, the dancing mascot.
class WorkerStaff : public WorkerBody {
public:
    static constexpr const char* mascotKey = "Mascot_Worker_st";

    engine::Ref<WorkerSet> workset;
    Enums::WorkType WorkType = Enums::WorkType::None;
    Errands actionQueue;

    /// Dresses it as the stage's staff.
    void Init();
    void InitMascotModeling();

    /// Walks to within a step of a point and then runs the action. With its agent off it stays put.
    void AddToQueue(Errands::Action action, engine::Vec3 visitPos);
    void MoveToVisitPlace(engine::Vec3 targetPos);
    /// Stops, forgets its actions and switches its agent off.
    void StopMove();

private:
    void OnDisable() override;

    engine::Routine WaitForNavArrival();

    engine::Routine WaitForNavArrivalCo;
};

} // namespace VELMODEV
