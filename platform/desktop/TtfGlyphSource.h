#pragma once

#include <memory>

#include "engine/ui/text/GlyphSource.h"

namespace platform {

/// Quicksand Bold, and NanumGothic Bold for what it lacks. It needs no display, so a headless run measures text as the
/// window does. Raises an exception when a font is not installed.
std::shared_ptr<engine::ui::GlyphSource> MakeTtfGlyphSource();

} // namespace platform
