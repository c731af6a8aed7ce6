/*
 * Finds agents that have a path but stay around one spot for too long. Each look builds a new map
 * of those on their way and puts it in place of the old one, so whoever has stopped or arrived is
 * forgotten and later starts afresh.
 */
#include "tools/playtest/StuckWalkers.h"

#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/navigation/NavWorld.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace playtest {

void StuckWalkers::Look() {
    constexpr float kProgress = 0.3f;
    std::map<Ref<NavAgent>, Sighting> onTheirWay;
    PerRun<NavWorld>().agents.ForEach([&](NavAgent& agent) {
        // Whoever is steered by hand may be walking into a wall on purpose.
        if (!agent.HasPath() || agent.isStopped || agent.slidesAlongEdges) return;
        const Vec3 position = agent.GetNode().Position();
        const auto before = lastProgress.find(agent);
        // The distance is taken from the last place of progress, not from the last look, so slow
        // steps add up.
        const bool moved = before == lastProgress.end() || glm::distance(before->second.position, position) > kProgress;
        Sighting& sighting = onTheirWay[agent] = moved ? Sighting{position, GameTime()} : before->second;
        // The sighting is a reference into the new map, so the flag carries over and one
        // standstill counts once.
        if (GameTime() - sighting.time < kPatienceSeconds || std::exchange(sighting.reported, true)) return;
        ++count;
        fmt::print(stderr, "stuck: {} at ({:.1f}, {:.1f}), bound for ({:.1f}, {:.1f})\n", agent.GetNode().name,
                   position.x, position.z, agent.Destination().x, agent.Destination().z);
    });
    lastProgress = std::move(onTheirWay);
}

} // namespace playtest
