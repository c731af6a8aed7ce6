/*
 * Draws one picture in stages, each into its own framebuffer: shadows into a depth texture, meshes
 * into multisampled buffers, and the rest straight into the caller's texture. ResolveWorld must
 * come after the meshes and before anything drawn with BeginPicture, since it overwrites the whole
 * picture. The plain way draws meshes into the texture itself and needs no resolve. The texture is
 * held only by its GL name, so its owner has to keep it alive.
 */
#include "platform/desktop/gl/Target.h"

#include <algorithm>
#include <stdexcept>
#include <string>

using namespace engine;

namespace platform::gl {
namespace {

constexpr int kSamples = 4;

// Additive drawing can leave a channel larger than alpha, hence the limit: 200 at alpha 100 would
// come to 510. Otherwise 64 at alpha 128 becomes 127. Alpha 0 is returned early, as it cannot be
// divided by.
Pixel Unpremultiply(Pixel p) {
    if (p.a == 0 || p.a == 255) return p;
    const auto scale = [p](int channel) { return static_cast<std::uint8_t>(std::min(channel * 255 / p.a, 255)); };
    return {scale(p.r), scale(p.g), scale(p.b), p.a};
}

} // namespace

// Clearing bypasses blending, so the colour is premultiplied here: white at alpha 0.5 is stored as
// 0.5 in all four channels.
void ClearTo(Color color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

Target::Target(GLuint texture, int width, int height) : width(width), height(height), texture(texture) {
    glBindFramebuffer(GL_FRAMEBUFFER, picture);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);

    glBindFramebuffer(GL_FRAMEBUFFER, world);
    // Works on whichever framebuffer is bound. Colour and depth must have the same number of
    // samples, or the framebuffer is incomplete.
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(worldColor, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    // The stencil marks where the player is seen, so that it is shown through nothing but others.
    attach(worldDepth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("The graphics driver cannot draw a picture of " + std::to_string(width) + "x" +
                                 std::to_string(height));
    }
}

void Target::BeginShadows(int mapWidth, int mapHeight) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadows);
    if (mapWidth != shadowWidth || mapHeight != shadowHeight) {
        shadowWidth = mapWidth;
        shadowHeight = mapHeight;
        // Storage made by glTexStorage2D cannot change its size, so another size needs a new
        // texture, which is then attached again. The sizes start at zero, so the first call comes
        // through here too.
        shadowMap = {};
        glBindTexture(GL_TEXTURE_2D, shadowMap);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, mapWidth, mapHeight);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // The toon shader reads the map through a sampler2DShadow, which is undefined without this
        // mode. With linear filtering, a lookup blends the results of neighbouring comparisons.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);
    }
    // glClear heeds the depth mask: if an earlier draw had left it off, the old shadows would
    // stay.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glViewport(0, 0, mapWidth, mapHeight);
}

// The viewport is set again because BeginShadows leaves it at the size of the map. Both masks are
// opened because glClear leaves alone whatever they cover.
void Target::BeginWorld(Color clearColor) {
    glBindFramebuffer(GL_FRAMEBUFFER, world);
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    ClearTo(clearColor);
}

// Attaches the same texture as the picture's framebuffer does, so the meshes are in the picture at
// once. A ResolveWorld after this would cover them with the multisampled buffer.
void Target::BeginPlainWorld(Color clearColor) {
    if (!plain) {
        plain.emplace();
        glBindFramebuffer(GL_FRAMEBUFFER, plain->world);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        glBindRenderbuffer(GL_RENDERBUFFER, plain->depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, plain->depth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, plain->world);
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    ClearTo(clearColor);
}

void Target::ResolveWorld() { CopyInto(world, picture); }

void Target::BeginPicture() {
    glBindFramebuffer(GL_FRAMEBUFFER, picture);
    glViewport(0, 0, width, height);
}

void Target::CopyToWindow() const { CopyInto(picture, 0); }

// Copying from a multisampled buffer merges its samples, which requires rectangles of the same
// size. Only colour is copied, and both framebuffers stay bound, so a Begin has to come before
// further drawing.
void Target::CopyInto(GLuint source, GLuint destination) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Target::Read() const {
    Bitmap bitmap(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL gives the bottom row first, so rows trade places about the middle: of five, 0 goes with 4
    // and 1 with 3, while 2 stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + width, &bitmap.At(0, height - 1 - y));
    std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), Unpremultiply);
    return bitmap;
}

// Leaves out the texture, which belongs to the caller. Each sample takes 8 bytes, so 540 by 960
// comes to 518,400 * 32 = 16,588,800 bytes, before any plain depth or shadow map.
std::size_t Target::Bytes() const {
    constexpr std::size_t kColorAndDepth = 4 + 4;
    constexpr std::size_t kShadowDepth = 2;
    const auto area = [](int w, int h) { return static_cast<std::size_t>(w) * static_cast<std::size_t>(h); };
    constexpr std::size_t kPlainDepth = 4;
    return area(width, height) * (kSamples * kColorAndDepth + (plain ? kPlainDepth : 0)) +
           area(shadowWidth, shadowHeight) * kShadowDepth;
}

} // namespace platform::gl
