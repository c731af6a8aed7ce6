#pragma once

#include "engine/render/Sprite.h"

namespace engine {

struct View;

struct DrawCounts {
    int drawCalls = 0;
    int triangles = 0;
};

/// Turns views into pictures: Use<GraphicsDevice>(). A run that does not draw has none. It keeps what it needs of a
/// mesh or a sprite for as long as that lives.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    virtual DrawCounts Draw(const View& view) = 0;
    /// Whether a view has been drawn into the sprite.
    virtual bool HasDrawn(const Sprite& target) const = 0;
    virtual Bitmap Read(const Sprite& target) = 0;
    /// Puts a target on the screen, if there is one, and returns when the frame is done.
    virtual void Present(const Sprite& target) = 0;
};

} // namespace engine
