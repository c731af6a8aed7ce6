#pragma once

#include <cstddef>

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace engine {

struct View;

struct DrawCounts {
    int drawCalls = 0;
    int triangles = 0;
};

/// What a device holds on the driver's side for the run's sprites and meshes.
struct DeviceHoldings {
    /// Textures of sprites: pictures, portraits and what cameras draw into.
    int pictures = 0;
    std::size_t pictureBytes = 0;
    /// The buffers that views are drawn with: smooth edges, depth and shadows.
    int targets = 0;
    std::size_t targetBytes = 0;
    int meshes = 0;
    /// Of the meshes and of the buffers that views are streamed into.
    std::size_t meshBytes = 0;
};

/// Turns views into pictures: Use<GraphicsDevice>(). A run that does not draw has none. It keeps what it needs of a
/// mesh for as long as that lives, and of a sprite at most as long: see Present and LetGoOfUnseen.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    virtual DrawCounts Draw(const View& view) = 0;
    /// Whether a view has been drawn into the sprite.
    virtual bool HasDrawn(const Sprite& target) const = 0;
    virtual Bitmap Read(const Sprite& target) = 0;
    /// Puts a target on the screen, if there is one, and returns when the frame is done. What has not been shown for
    /// a while may be let go of then: pictures and portraits are made again when next shown.
    virtual void Present(const Sprite& target) = 0;
    /// Lets go of whatever the last frames have not drawn or shown, as when a new scene has taken the place of the
    /// one that showed it.
    virtual void LetGoOfUnseen() = 0;
    /// Gives a mesh that is drawn on its own (see ViewBuilder::DrawsApart) what it needs on the device, ahead of the
    /// frame that first draws it. It is kept for as long as the mesh lives. A mesh drawn on its own that was not
    /// prepared, as one made after the scene loaded, goes again once it has not been drawn so for a while.
    virtual void Prepare(const MeshPtr& mesh) = 0;
    virtual DeviceHoldings Holdings() const = 0;
};

} // namespace engine
