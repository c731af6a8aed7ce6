#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/render/GraphicsDevice.h"
#include "platform/desktop/gl/Objects.h"

namespace platform::gl {

/// The textures of sprites: premultiplied alpha, the bottom row first.
///
/// A texture that can be made again (from a bitmap, a file or a portrait's model) is kept while it is shown, and
/// after that only while the textures that no frame has shown lately fit a budget: the longest unseen go first. A
/// portrait, cheap to draw again, stays unseen only for a while.
class Pictures {
public:
    /// Bytes of textures that may stay unseen on the reference screen, so that a popup opened again need not wait for
    /// its pictures. Pictures are made for the screen, so the budget follows its area: a quarter of it at 540 by 960.
    static constexpr std::size_t kUnseenBudget = 24u << 20;
    /// The least that may stay unseen on any screen: a large picture or two.
    static constexpr std::size_t kLeastUnseenBudget = 6u << 20;
    /// A portrait is drawn again from its model, one a frame, whenever it is shown: one that no frame has shown for
    /// this long (ten seconds at 60 frames a second) goes, whatever the budget. Otherwise the portraits of every pad
    /// paid and every chooser closed would pile up within the budget for as long as the park is played.
    static constexpr std::uint64_t kUnseenPortraitFrames = 600;

    /// A software driver makes a picture's smaller copies with code that it compiles apart for each kind of side, a
    /// power of two across or not and up or not, and the first picture of a kind waits some 60 to 100 ms for it.
    /// Portraits, drawn in play whenever a pad or a chooser first shows one, get their smaller copies from the driver
    /// (files get theirs from the game): each kind is met once, in a picture of its own with a few levels, before play.
    static constexpr std::array<glm::ivec2, 4> kKindsOfSides{{{8, 8}, {8, 12}, {12, 8}, {12, 12}}};

    Pictures();

    /// Binds a sprite's texture, uploading it if need be. No sprite is plain white; an unreadable one is logged once
    /// and is empty, as is a target that has not been drawn.
    void Bind(const engine::Sprite& sprite);
    /// The texture that a view is drawn into.
    GLuint TargetOf(const engine::Sprite& sprite);
    bool Has(const engine::Sprite& sprite) const { return Holds(sprite.Shared()); }
    bool Holds(const std::shared_ptr<engine::Sprite::Data>& sprite) const { return textures.Contains(sprite); }
    /// How many pixels a picture or a view drawn into a sprite has. Files and portraits are made for the screen: a
    /// sprite's size is in units of the reference screen.
    glm::ivec2 PixelsOf(const engine::Sprite& sprite) const;
    /// From the size of the screen, in pixels.
    void FitTo(engine::Vec2 screen);
    /// What may stay unseen on this screen.
    std::size_t UnseenBudget() const;

    /// Counts a frame, and lets go of what is beyond the budget. The first frames, which come behind the loading
    /// screen, also meet the making of smaller copies for each kind of side, one a frame (see kKindsOfSides).
    void EndFrame();
    /// Lets go of every texture that has not been used for `frames` frames, pictures read from files too: what the
    /// scene before left unseen within the budget would otherwise stay, and the next scene would start out holding
    /// what only the one before showed.
    void LetGoOfUnseen(std::uint64_t frames);
    std::uint64_t Frame() const { return frame; }
    void DropOrphans() { textures.DropOrphans(); }
    void Count(engine::DeviceHoldings& holdings) const;

private:
    struct Picture {
        Texture texture;
        unsigned revision = 0;
        std::size_t bytes = 0;
        std::uint64_t lastUse = 0;
        /// Pixels per unit of the sprite's size when it was made.
        float scale = 1;
        /// Made from what the sprite holds, and so can be made again.
        bool remakeable = true;
    };

    Picture& Keep(const engine::Sprite& sprite, std::size_t bytes);

    Cache<engine::Sprite::Data, Picture> textures;
    Texture white;
    Texture empty;
    std::uint64_t frame = 1;
    float scale = 1;
    /// Of kKindsOfSides.
    std::size_t kindsMet = 0;
};

/// Gives the bound texture smaller copies of itself, and has them used.
void MakeMipmaps();

} // namespace platform::gl
