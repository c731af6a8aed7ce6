#pragma once

#include "engine/core/Runtime.h"

namespace launcher {

/// The options of this build, with the shipped data where the executable finds it and no data folder yet.
engine::RunOptions DefaultOptions();

/// Wires the layers into the current run, whose host has provided its Device. A service that the host or a test has
/// provided is kept. Raises an exception when the shipped data is missing.
void Wire();
/// Wires the layers and loads the boot scene.
void Boot();

} // namespace launcher
