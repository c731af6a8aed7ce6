#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

/// Something drawn in a node's rectangle. Disabling it hides it, but not the node's children.
class Graphic : public Component {
public:
    Color color;
    /// Keeps the pointer from whatever lies behind. A node with a PointerHandler does so anyway.
    bool blocksPointer = false;

    /// `area` is the node's rectangle. The pen applies the groups' alpha.
    virtual void Paint(Pen& pen, const Rect& area) const = 0;
};

} // namespace engine::ui
