/*
 * Runs jobs step by step until they report that they are done. AddJob gives a job its first step
 * and stores it if there is more to do; UpdateJob then steps the stored jobs once per pass, and a
 * job that returns false is removed and its callback told. The jobs sit in a table for the run,
 * which the single service component works through.
 */
#include "services/util/jobs/UpdateService.h"

#include <map>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Node.h"
#include "services/util/pools/OptimalCapacity.h"

using namespace engine;

namespace Tamberlo {
namespace {

struct RunningJob {
    UpdateService::Job step;
    UpdateService::Callback callback;
};

struct JobTable {
    Ref<UpdateService> instance;
    /// Shared, so that a job survives removing itself in mid-step.
    std::map<int, std::shared_ptr<RunningJob>> jobs;
    /// The ids due in this frame.
    std::vector<int> keys;
    // Unsigned, so that running past the largest value wraps instead of being undefined.
    unsigned lastKey = 0;
};

} // namespace

int UpdateService::AddJob(Job job, Callback callback) {
    if (!job) throw std::invalid_argument("UpdateService : job is null");
    JobTable& table = PerRun<JobTable>();
    // OnCreate, not this line, records the new component as the instance.
    if (!table.instance) Node::Create("UpdateService").Add<UpdateService>();

    const int key = static_cast<int>(++table.lastKey);
    // A job that is done after this step is not stored, and its callback runs before the caller
    // has the key. If the step throws, the exception goes to the caller and nothing is stored.
    if (job()) {
        table.jobs[key] = std::make_shared<RunningJob>(std::move(job), std::move(callback));
    } else if (callback) {
        callback(key);
    }
    return key;
}

bool UpdateService::ContainsJob(int key) { return PerRun<JobTable>().jobs.contains(key); }

bool UpdateService::RemoveJob(int key) { return PerRun<JobTable>().jobs.erase(key) > 0; }

void UpdateService::OnCreate() {
    Ref<UpdateService>& instance = PerRun<JobTable>().instance;
    if (instance) {
        // It lingers until the end of the frame, and must not give the jobs a second step meanwhile.
        SetEnabled(false);
        Destroy();
        return;
    }
    instance = this;
    GetNode().KeepAcrossScenes();
}

void UpdateService::UpdateJob() {
    JobTable& table = PerRun<JobTable>();
    table.keys.clear();
    table.keys.reserve(GetOptimalCapacity(table.jobs.size()));
    // A copy of the keys, because a step may add or remove jobs. Jobs added during the pass wait
    // for the next one, and removed ones are skipped below.
    for (const auto& [key, job] : table.jobs) table.keys.push_back(key);

    for (const int key : table.keys) {
        const auto found = table.jobs.find(key);
        if (found == table.jobs.end()) continue;
        const std::shared_ptr<RunningJob> job = found->second;
        try {
            if (job->step()) continue;
            // A job that was removed during its own last step gets no callback.
            if (RemoveJob(key) && job->callback) job->callback(key);
        } catch (...) {
            LogCurrentException();
            // A job that throws is dropped without a callback, and the rest of the pass goes on.
            RemoveJob(key);
        }
    }
}

} // namespace Tamberlo
