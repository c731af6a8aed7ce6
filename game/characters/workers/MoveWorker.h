#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/async/Cancel.h"
#include "engine/async/Task.h"
#include "engine/scene/Layer.h"
#include "game/characters/workers/WorkPositionSet.h"
#include "game/characters/workers/WorkerBody.h"
#include "game/core/Enums.h"
#include "game/facilities/Fwd.h"

namespace VELMODEV {

/// A worker as its slot sees it.
class WorkerInterface {
public:
    virtual ~WorkerInterface() = default;
    virtual void Init(WorkerSet& _set) = 0;
};

/// A hired worker. Every second it looks for a chore; with none to do, it walks home and falls asleep, which its figure
/// draws as waiting on its feet for the next job.
class MoveWorker : public WorkerBody, public WorkerInterface {
public:
    /// What it carries; the top item is at the back.
    std::vector<engine::Ref<engine::Node>> trashStack;
    engine::Ref<engine::Node> objHolder;
    Enums::WorkType workType = Enums::WorkType::None;
    Enums::WorkCount workCount = Enums::WorkCount::Worker01;
    /// It takes another item while this exceeds its load, so 2.5 carries three.
    float actualPower = 0;
    float actualSpeed = 0;

    void Init(WorkerSet& _set) override;

    float totalPowerValue() const;
    float totalSpeedValue() const;
    void UpdatePower();
    void UpdateSpeed();
    /// Ends the pending search and any pause between two pick-ups.
    void CancellToken() { cancel.Renew(); }

protected:
    /// The pause after taking each food or box.
    static constexpr float kPickUpSeconds = 1;

    void OnDisable() override;

    /// Chooses what to do next. It ends by starting a walk or another search.
    virtual void Finding() = 0;
    /// Takes the load to where it belongs.
    virtual void GoToReturnPoint() = 0;
    /// Asked every frame of a walk. True ends the walk, and the worker looks for something else.
    virtual bool LoseTarget() = 0;

    /// Calls Finding in a second.
    void TargetFindingStart();
    /// The colliders on `searchLayer` in the working area, in no order of distance.
    std::vector<engine::Ref<engine::Collider>> TargetSearchingInArea() const;
    /// The first loose item of one of these kinds on `searchLayer` in the working area, or none.
    engine::Ref<Trashes> FindItem(std::initializer_list<TrashType> kinds) const;
    /// Walks to the point of the mesh nearest to `targetPos`, then runs `action`.
    void StartWorking(engine::Vec3 targetPos, std::function<void()> action);
    /// Goes home to rest.
    void InitState();
    /// Rests when empty-handed, else stands by; then searches again.
    void StandBy();

    int Load() const { return static_cast<int>(trashStack.size()); }
    bool HasRoom() const { return actualPower > static_cast<float>(Load()); }
    /// Whether an item that it was walking to is gone or in other hands.
    static bool IsTaken(const engine::Ref<Trashes>& item);
    /// Puts an item on top of its load, `trashGap` above the last. The task ends when the item lands.
    engine::Task Carry(Trashes& item, float trashGap);
    /// Picks up the litter it has walked to, if that is still there; then looks for more or, when full, unloads.
    void CollectLitter(const engine::Ref<Trashes>& item, float trashGap);
    /// The nearest bin in use, or else the first.
    engine::Ref<TrashBox> NearestBin() const;
    /// Throws its load into a bin, rests and searches again.
    engine::Routine EmptyInto(engine::Ref<TrashBox> bin);

    /// Of the candidates on active nodes, the nearest; the first of equals.
    template <class T>
    engine::Ref<T> NearestActive(const std::vector<engine::Ref<T>>& candidates) const {
        const auto distanceTo = [this](const T& other) {
            return glm::distance(other.GetNode().Position(), GetNode().Position());
        };
        engine::Ref<T> nearest;
        for (const engine::Ref<T>& candidate : candidates) {
            if (!candidate || !candidate->GetNode().IsActive()) continue;
            if (!nearest || distanceTo(*candidate) < distanceTo(*nearest)) nearest = candidate;
        }
        return nearest;
    }

    engine::CancelSource cancel;
    /// The physics layer that its searches look at, set by each kind when it is created. None for delivery.
    std::string searchLayer;

private:
    static constexpr float detectionInterval = 1;
    /// Seconds of idling at home before it sleeps.
    static constexpr float sleepCount = 3;

    engine::Routine DressSoon();
    engine::Routine SearchSoon();
    engine::Routine WaitForNavMeshArrival(std::function<void()> action);
    engine::Routine GoBackAndSleep();
    void WalkTo(engine::Vec3 point);

    engine::LayerMask layerMask;
    WorkPositionSet positions;
    engine::Ref<WorkerSet> slot;
    engine::Routine walkArrival;
    engine::Routine goingHome;
    /// On its way home or resting there.
    bool isBack = false;
};

} // namespace VELMODEV
