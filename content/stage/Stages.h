#pragma once

#include "content/kit/Theme.h"
#include "content/stage/StageLayout.h"

namespace content {

/// Builds a whole stage scene from its layout, its theme and the selected stage's tables.
void BuildStage(engine::Node& root, StageLayout layout, const Theme& theme);

/// The scenes "Stage1" to "Stage7", and the pictures of their facilities.
void RegisterStages();

} // namespace content
