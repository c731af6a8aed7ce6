#pragma once

#include "content/kit/Theme.h"
#include "content/stage/StageLayout.h"

namespace content {

/// Everything that lies flat: lawn, paths and water, out to the horizon. It all lies a hair below y = 0.
void AddGround(engine::Node& parent, const StageLayout& layout, const Theme& theme);

/// Paved ground with its kerb. Pavings that overlap merge into one.
Model Paving(const std::vector<Outline>& outlines, const Theme& theme);

/// The bare earth that covers a closed area.
Model BareEarth(const Outline& outline, const Theme& theme);

} // namespace content
