#pragma once

#include "engine/scene/Node.h"

namespace VELMODEV {

/// Layout that cannot wait for the end of the frame.
class TextRebuilder {
public:
    static void TextRebuild(const engine::Component& _text);
    /// Every active rectangle in the tree, the root first.
    static void LayoutRootRebuild(engine::Node& _trf);
};

} // namespace VELMODEV
