#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Tamberlo {

/// Steps jobs once a frame, oldest first, for code that has no node of its own. Jobs outlive scenes, and steps and
/// callbacks may add and remove jobs.
class UpdateService : public engine::Component {
public:
    /// Takes one step and tells whether more follow.
    using Job = std::function<bool()>;
    /// Is given the id of a job that has taken its last step.
    using Callback = std::function<void(int)>;

    /// Takes the first step inside the call and returns the job's id. An exception in that step reaches the caller; one
    /// in a later step is logged. Either drops the job without its callback.
    static int AddJob(Job job, Callback callback = {});
    static bool ContainsJob(int key);
    /// Drops a job without its callback; false when there is none.
    static bool RemoveJob(int key);

private:
    void OnCreate() override;
    void OnUpdate() override { UpdateJob(); }

    static void UpdateJob();
};

} // namespace Tamberlo
