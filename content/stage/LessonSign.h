#pragma once

#include "content/kit/Theme.h"

namespace content {

/// A signboard that tells a newcomer how to walk and how to pay. It goes once the ticket office stands.
void AddLessonSign(engine::Node& parent, engine::Vec3 position, const Theme& theme);

} // namespace content
