#pragma once

#include "engine/render/GraphicsDevice.h"
#include "platform/desktop/gl/FlatPass.h"
#include "platform/desktop/gl/MeshPass.h"
#include "platform/desktop/gl/Target.h"

namespace platform {

class Window;

/// Draws with OpenGL ES 3.0.
class GlDevice : public engine::GraphicsDevice {
public:
    explicit GlDevice(std::shared_ptr<Window> window);

    engine::DrawCounts Draw(const engine::View& view) override;
    bool HasDrawn(const engine::Sprite& target) const override { return pictures.Has(target); }
    engine::Bitmap Read(const engine::Sprite& target) override { return TargetOf(target).Read(); }
    void Present(const engine::Sprite& target) override;
    void LetGoOfUnseen() override;
    void Prepare(const engine::MeshPtr& mesh) override { meshes.Prepare(mesh); }
    engine::DeviceHoldings Holdings() const override;

private:
    struct Drawn {
        Drawn(GLuint texture, int width, int height) : target(texture, width, height) {}

        gl::Target target;
        std::uint64_t lastDraw = 0;
    };

    gl::Target& TargetOf(const engine::Sprite& sprite);
    void DrawWorld(const engine::View& view, gl::Target& target);
    /// Drops the buffers of targets that have not been drawn into lately, or whose picture has gone.
    void DropIdleTargets(std::uint64_t frames);

    /// First, so that the context outlives every GL object.
    std::shared_ptr<Window> window;
    gl::Texture unshadowed;
    engine::DrawCounts counts;
    gl::Pictures pictures;
    gl::Cache<engine::Sprite::Data, Drawn> targets;
    gl::MeshPass meshes{counts};
    gl::FlatPass flats{pictures, counts};
};

} // namespace platform
