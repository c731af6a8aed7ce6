#pragma once

#include <vector>

#include "engine/ui/PointerInput.h"
#include "game/characters/carrying/Trashes.h"
#include "game/characters/player/UIJoystick.h"
#include "game/characters/workers/MoveWorker.h"
#include "game/characters/workers/WorkerSet.h"
#include "game/core/pool/ObjectPool.h"
#include "game/facilities/WorkerManager.h"
#include "tests/support/SmallPark.h"

/// The small park, with a thumb on the joystick, litter to drop and workers to hire.
class CastTest : public SmallPark {
protected:
    using Phase = engine::ui::PointerEvent::Phase;
    using Job = VELMODEV::WorkType;

    static constexpr engine::Vec2 kThumb{270, 350};

    void Touch(Phase phase, engine::Vec2 fromThumb = {0, 0}) {
        engine::PerRun<engine::ui::PointerInput>().Push({phase, kThumb + fromThumb, 0});
        Step();
    }
    /// Presses and drags by that many pixels, and stays down.
    void Steer(engine::Vec2 pixels) {
        Touch(Phase::Down);
        Touch(Phase::Move, pixels);
    }
    static engine::Vec3 Here() { return ThePlayer().GetNode().Position(); }

    /// Plays a park in which the player is already free to walk.
    void Enter(const std::vector<Key>& keys = {}) {
        Open(keys);
        ASSERT_TRUE(RunUntil(CanSteer));
    }

    static VELMODEV::Trashes& Drop(VELMODEV::TrashType kind, engine::Vec3 place) {
        engine::Node& node = VELMODEV::ObjectPool::Instance().GetObjectFromPool("Trash");
        node.SetPosition(place).SetActive(true);
        VELMODEV::Trashes& item = node.Get<VELMODEV::Trashes>();
        item._trashType = kind;
        item.ResetTrash({}, {}, {});
        item.Init();
        return item;
    }

    /// Call it before the park opens: a slot with its worker already hired, for each job in turn.
    void Employ(const std::vector<Job>& jobs) {
        std::vector<content::WorkerPlot> slots;
        for (const Job job : jobs) {
            const auto colleagues = std::ranges::count(slots, job, &content::WorkerPlot::type);
            const auto number = static_cast<VELMODEV::WorkCount>(colleagues);
            slots.push_back({job, number, {-19, 0, static_cast<float>(slots.size()) - 6}});
            VELMODEV::DataManager::stageData().workerDatas[{job, number}].HireWorker = true;
        }
        extras = [slots](engine::Node& root) {
            for (const content::WorkerPlot& slot : slots) content::AddWorkerSlot(root, slot);
        };
    }
    static VELMODEV::WorkerSet& Slot(std::size_t index = 0) {
        return VELMODEV::WorkerManager::Instance().workerSets.at(index);
    }
    static VELMODEV::MoveWorker& Worker(std::size_t index = 0) { return Slot(index)._workerComponent; }
};
