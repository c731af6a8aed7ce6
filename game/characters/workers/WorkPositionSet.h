#pragma once

#include "engine/core/Math.h"

namespace VELMODEV {

/// Where a worker lives and works, in world space.
struct WorkPositionSet {
    engine::Vec3 originPos; ///< Home.
    engine::Vec3 workingPos; ///< The centre of its search.
    engine::Vec3 lookPos; ///< What it faces at home.
    float workingRadius = 0;
};

} // namespace VELMODEV
