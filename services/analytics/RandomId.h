#pragma once

#include <string>

namespace Tamberlo::Analytics {

/// A new UUID. It comes from the system, not from the run's seed, so that no two installations share one.
std::string RandomId();

} // namespace Tamberlo::Analytics
