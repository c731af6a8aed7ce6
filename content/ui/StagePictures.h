#pragma once

#include "content/kit/Theme.h"

namespace content {

/// A park in miniature, on an island about six units across.
Model StageIsland(const Theme& theme);

} // namespace content
