#pragma once

#include <string>

namespace Tamberlo::Core {

/// Ticks this app, platform and version off in a list of the realtime database, such as the builds that have had an
/// error. Nothing happens when no database is set.
void MarkInBuildLedger(const std::string& list);

} // namespace Tamberlo::Core
