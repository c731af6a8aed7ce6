#include "platform/desktop/gl/GlDevice.h"

#include "platform/desktop/Window.h"

using namespace engine;

namespace platform {

GlDevice::GlDevice(std::shared_ptr<Window> window) : window(std::move(window)) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

DrawCounts GlDevice::Draw(const View& view) {
    counts = {};
    targets.DropOrphans();
    pictures.DropOrphans();

    gl::Target& target = TargetOf(view.target);
    if (view.shadowMap) DrawWorld(view, target);
    target.BeginPicture();
    if (!view.shadowMap) gl::ClearTo(view.clearColor);
    glDisable(GL_DEPTH_TEST);
    flats.Draw(view.onTop, view.viewProjection);
    flats.Draw(view.overlay, Compose({-1, -1, 0}, kNoRotation, {2.0f / view.target.Size(), 0}));

    if (std::holds_alternative<Sprite::Sitting>(view.target.Shared()->source)) {
        // A portrait is drawn once, and then shown at any size.
        targets.Erase(view.target.Shared());
        pictures.Bind(view.target);
        gl::MakeMipmaps();
    }
    return counts;
}

void GlDevice::DrawWorld(const View& view, gl::Target& target) {
    meshes.Begin(view);
    target.BeginShadows(view.shadowMap->width, view.shadowMap->height);
    meshes.DrawCasters(view);

    target.BeginWorld(view.clearColor);
    meshes.DrawSolid(view, target.ShadowMap());
    flats.Draw(view.decals, view.viewProjection);
    meshes.DrawSeeThrough(view, target.ShadowMap());
    meshes.DrawShownThrough(view, target.ShadowMap());
    flats.Draw(view.painted, view.viewProjection);
    target.ResolveWorld();
}

void GlDevice::Present(const Sprite& target) {
    if (window->IsOffscreen()) return glFinish();
    TargetOf(target).CopyToWindow();
    window->Swap();
}

gl::Target& GlDevice::TargetOf(const Sprite& sprite) {
    return targets.Emplace(sprite.Shared(), pictures.TargetOf(sprite), Truncate(sprite.Size().x),
                           Truncate(sprite.Size().y));
}

} // namespace platform
