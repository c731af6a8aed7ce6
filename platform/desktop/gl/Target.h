#pragma once

#include <cstddef>
#include <optional>

#include "engine/render/Bitmap.h"
#include "platform/desktop/gl/Objects.h"

namespace platform::gl {

/// The buffers that one picture is drawn with. Each Begin binds one of them.
class Target {
public:
    Target(GLuint texture, int width, int height);

    /// Clears the shadow map.
    void BeginShadows(int mapWidth, int mapHeight);
    GLuint ShadowMap() const { return shadowMap; }
    /// Clears the multisampled buffers, in which meshes get their smooth edges.
    void BeginWorld(engine::Color clearColor);
    /// Clears the picture and a depth buffer for it, to draw meshes straight into it with hard edges.
    void BeginPlainWorld(engine::Color clearColor);
    /// Brings the world into the picture.
    void ResolveWorld();
    /// Draws straight into the picture.
    void BeginPicture();
    void CopyToWindow() const;
    engine::Bitmap Read() const;
    /// What the driver keeps for it.
    std::size_t Bytes() const;

private:
    void CopyInto(GLuint source, GLuint destination) const;

    int width;
    int height;
    GLuint texture;
    Framebuffer picture;
    Framebuffer world;
    Renderbuffer worldColor;
    Renderbuffer worldDepth;
    Framebuffer shadows;
    Texture shadowMap;
    /// Made when the picture is first drawn plain. The picture's own buffer stays without depth, as the driver
    /// compiles its code apart for buffers with and without, and the rehearsal meets only those without.
    struct Plain {
        Framebuffer world;
        Renderbuffer depth;
    };
    std::optional<Plain> plain;
    int shadowWidth = 0;
    int shadowHeight = 0;
};

/// Clears the colour of the bound buffer.
void ClearTo(engine::Color color);

} // namespace platform::gl
