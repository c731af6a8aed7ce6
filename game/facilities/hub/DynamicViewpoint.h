#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace VELMODEV {

/// Where the camera looks at each model of a facility, by level and variant.
class DynamicViewpoint : public engine::Component {
public:
    std::vector<engine::Ref<engine::Node>> Lv0_ViewPoint, Lv1_ViewPoint, Lv2_ViewPoint;

    /// Sets `viewpoint` and has the camera follow it.
    void DynamicViewPointChange(int level, int index, engine::Ref<engine::Node>& viewpoint) const;
};

} // namespace VELMODEV
