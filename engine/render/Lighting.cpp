/*
 * Finds the sun of the scene from a per-run roster of enabled Lighting components. Each one
 * visited replaces the one before, and an empty roster leaves the defaults.
 */
#include "engine/render/Lighting.h"

#include "engine/core/PerRun.h"
#include "engine/core/Roster.h"

namespace engine {

Sunlight Lighting::Current() {
    Sunlight latest;
    PerRun<Roster<Lighting>>().ForEach([&latest](const Lighting& lighting) { latest = lighting.sun; });
    return latest;
}

void Lighting::OnEnable() { PerRun<Roster<Lighting>>().Add(*this); }
void Lighting::OnDisable() { PerRun<Roster<Lighting>>().Remove(*this); }

} // namespace engine
