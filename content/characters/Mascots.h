#pragma once

#include "content/kit/Theme.h"

namespace content {

/// The park's mascot, about 1.7 high. Its animator knows the states "waving" and "Dance".
engine::Node& AddMascotFigure(engine::Node& parent, const Theme& theme);

/// The models "Mascot_Worker_st<stage>".
void RegisterMascots();

} // namespace content
