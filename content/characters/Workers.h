#pragma once

#include "content/kit/Theme.h"

namespace content {

/// A member of the park's staff, for show. Its animator knows the state "waving".
engine::Node& AddStaffFigure(engine::Node& parent, const Theme& theme);

/// The models "<WorkType>_Worker_st<stage>" that the table WorkerSetting names.
void RegisterWorkerSkins();

} // namespace content
