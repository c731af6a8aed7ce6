/*
 * Enters a painter in the run's roster when it is enabled and removes it when disabled.
 */
#include "engine/render/Painter.h"

#include "engine/core/PerRun.h"
#include "engine/core/Roster.h"

namespace engine {

void Painter::OnEnable() { PerRun<Roster<Painter>>().Add(*this); }
void Painter::OnDisable() { PerRun<Roster<Painter>>().Remove(*this); }

} // namespace engine
