#pragma once

#include "engine/scene/Node.h"

namespace VELMODEV {

class TransformExtensions {
public:
    /// The world box around every active mesh in the tree, and around the world's origin.
    static engine::Bounds EncapsulateBounds(const engine::Node& transform);
};

} // namespace VELMODEV
