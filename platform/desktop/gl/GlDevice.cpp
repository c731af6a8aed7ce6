#include "platform/desktop/gl/GlDevice.h"

#include <malloc.h>

#include "engine/core/Device.h"
#include "engine/core/PerRun.h"
#include "platform/desktop/Window.h"

using namespace engine;

namespace platform {

GlDevice::GlDevice(std::shared_ptr<Window> window) : window(std::move(window)) {
    // The driver keeps each picture and buffer in a block of its own. Once one such block had been freed, the heap
    // would take the next into its midst and leave holes there as they come and go: have them mapped apart instead,
    // so that each goes back to the system when it is freed.
    constexpr int kMappedApart = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, kMappedApart);

    // A shadow map of one texel at the far end, in which nothing is in shadow.
    constexpr std::uint16_t kFarthest = 0xFFFF;
    glBindTexture(GL_TEXTURE_2D, unshadowed);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, 1, 1, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, &kFarthest);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);

    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

DrawCounts GlDevice::Draw(const View& view) {
    counts = {};
    targets.DropOrphans();
    pictures.DropOrphans();
    // Known before the first frame, whose pictures are made for the screen as well.
    if (const Device* screen = Find<Device>()) pictures.FitTo(screen->ScreenSize());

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
    GLuint shadowMap = unshadowed;
    if (view.plain) {
        target.BeginPlainWorld(view.clearColor);
    } else {
        target.BeginShadows(view.shadowMap->width, view.shadowMap->height);
        meshes.DrawCasters(view);
        shadowMap = target.ShadowMap();
        target.BeginWorld(view.clearColor);
    }
    meshes.DrawSolid(view, shadowMap);
    flats.Draw(view.decals, view.viewProjection);
    meshes.DrawSeeThrough(view, shadowMap);
    meshes.DrawShownThrough(view, shadowMap);
    flats.Draw(view.painted, view.viewProjection);
    if (!view.plain) target.ResolveWorld();
}

void GlDevice::Present(const Sprite& target) {
    // The buffers of a view drawn into a sprite that has not been drawn for this long are made again when needed.
    constexpr std::uint64_t kIdleFrames = 60;
    if (window->IsOffscreen()) {
        glFinish();
    } else {
        TargetOf(target).CopyToWindow();
        window->Swap();
    }
    pictures.EndFrame();
    meshes.EndFrame();
    DropIdleTargets(kIdleFrames);
    // Within a scene too, pictures and buffers come and go among blocks that stay, and the pages the heap has free
    // between them would stay with the process: give them back now and then.
    constexpr std::uint64_t kFramesBetweenTrims = 600;
    if (pictures.Frame() % kFramesBetweenTrims == 0) malloc_trim(0);
}

void GlDevice::LetGoOfUnseen() {
    pictures.LetGoOfUnseen(1);
    DropIdleTargets(1);
    // The old scene and what the driver held for it lay among blocks that stay, and the heap keeps pages that it has
    // freed: give them back, or the next scene finds the process as large as the largest before it.
    malloc_trim(0);
}

DeviceHoldings GlDevice::Holdings() const {
    DeviceHoldings holdings;
    pictures.Count(holdings);
    targets.ForEach([&holdings](const Drawn& drawn) {
        ++holdings.targets;
        holdings.targetBytes += drawn.target.Bytes();
    });
    holdings.meshes = meshes.MeshesKept();
    holdings.meshBytes = meshes.Bytes() + flats.Bytes();
    return holdings;
}

gl::Target& GlDevice::TargetOf(const Sprite& sprite) {
    const GLuint texture = pictures.TargetOf(sprite);
    const glm::ivec2 pixels = pictures.PixelsOf(sprite);
    Drawn& drawn = targets.Emplace(sprite.Shared(), texture, pixels.x, pixels.y);
    drawn.lastDraw = pictures.Frame();
    return drawn.target;
}

void GlDevice::DropIdleTargets(std::uint64_t frames) {
    const std::uint64_t now = pictures.Frame();
    targets.EraseIf([&](const auto& owner, const Drawn& drawn) {
        return !owner || !pictures.Holds(owner) || drawn.lastDraw + frames < now;
    });
}

} // namespace platform
