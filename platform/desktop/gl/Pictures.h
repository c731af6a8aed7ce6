#pragma once

#include "engine/render/Sprite.h"
#include "platform/desktop/gl/Objects.h"

namespace platform::gl {

/// The textures of sprites: premultiplied alpha, the bottom row first.
class Pictures {
public:
    Pictures();

    /// Binds a sprite's texture, uploading it if need be. No sprite is plain white; an unreadable one is logged once
    /// and is empty, as is a target that has not been drawn.
    void Bind(const engine::Sprite& sprite);
    /// The texture that a view is drawn into.
    GLuint TargetOf(const engine::Sprite& sprite);
    bool Has(const engine::Sprite& sprite) const { return textures.Contains(sprite.Shared()); }
    void DropOrphans() { textures.DropOrphans(); }

private:
    struct Picture {
        Texture texture;
        unsigned revision = 0;
    };

    Cache<engine::Sprite::Data, Picture> textures;
    Texture white;
    Texture empty;
};

/// Gives the bound texture smaller copies of itself, and has them used.
void MakeMipmaps();

} // namespace platform::gl
