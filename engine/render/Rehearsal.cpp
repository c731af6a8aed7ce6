/*
 * Does first-time drawing work in small shares, a few milliseconds a frame. The constructor lists
 * the brushes and shadow map sizes to be met; Continue works through the letters, then the shadow
 * maps, then the brushes, drawing the latter two into a tiny picture of its own. Both lists are
 * used up from the back, and the rehearsal is over when they are empty.
 */
#include "engine/render/Rehearsal.h"

#include <array>
#include <chrono>

#include "engine/core/PerRun.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Sprites.h"
#include "engine/render/ViewBuilder.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace engine {
namespace {

constexpr char32_t kLastLetter = U'~';
/// Sides that are a power of two and sides that are not.
constexpr std::array<glm::ivec2, 4> kShapes{{{2, 2}, {2, 3}, {3, 2}, {3, 3}}};

MeshPtr Triangle(Color color) {
    // The normals point against the direction of view, as a mesh shows just the side they point
    // to.
    const std::array<Vertex, 3> corners{
        {{kZero, -kForward, color}, {kUp, -kForward, color}, {kRight, -kForward, color}}};
    return Mesh::Create(corners, std::array<std::uint32_t, 3>{0, 1, 2});
}

} // namespace

Rehearsal::Rehearsal()
    : stage(Sprite::Target("Rehearsal", {8, 8})), solid(Triangle(kWhite)), glass(Triangle({1, 1, 1, 0.5f})) {
    for (const Sprite& sprite : PerRun<Sprites>().InFolder("")) {
        if (std::holds_alternative<Sprite::File>(sprite.Shared()->source)) brushes.push_back({sprite});
    }
    // One picture file is enough to meet the additive fill, so the last one is listed a second
    // time.
    if (!brushes.empty()) brushes.push_back({brushes.back().sprite, Fill::Additive});
    // Pictures made in code, portraits and what cameras draw have no smaller copies, unlike files.
    for (const glm::ivec2 shape : kShapes) {
        const Sprite made = Sprite::FromBitmap("Rehearsal", Bitmap(shape.x, shape.y));
        brushes.insert(brushes.end(), {{made}, {made, Fill::Additive}});
    }
    const Sprite letters = PerRun<ui::GlyphAtlas>().Get("", nextLetter).page;
    // The brush without a picture is listed last and so drawn first. These entries also mean that
    // the list starts out with something in it, whether or not there are files.
    brushes.insert(brushes.end(), {{letters, Fill::DistanceField}, {}});
    // The map of a view has a size in steps of 64 texels.
    constexpr int kStep = 64;
    for (const glm::ivec2 shape : kShapes) shadowMaps.push_back(shape * kStep);
}

void Rehearsal::Continue() {
    using namespace std::chrono;
    constexpr milliseconds kShareOfFrame{10};
    const auto end = steady_clock::now() + kShareOfFrame;
    // The clock is read between items, so a slow one may overrun the share. IsOver does not look
    // at the letters and need not: the brushes wait until the letters are done.
    while (!IsOver() && steady_clock::now() < end) {
        if (nextLetter <= kLastLetter) {
            PerRun<ui::GlyphAtlas>().Get("", nextLetter++);
        } else if (!shadowMaps.empty()) {
            DrawSurfaces(shadowMaps.back());
            shadowMaps.pop_back();
        } else {
            Draw(brushes.back());
            brushes.pop_back();
        }
    }
}

void Rehearsal::AddSurfaces(View& view) const {
    ViewBuilder builder(view, {-kForward, kNoRotation, {.orthographicSize = 1}, stage.Size()}, 0, 1);
    // The same triangle is met opaque, see-through by its material, see-through by its vertices,
    // and shown through what hides it.
    builder.Add(solid, Mat4{1}, {});
    builder.Add(solid, Mat4{1}, {.color = {1, 1, 1, 0.5f}});
    builder.Add(glass, Mat4{1}, {});
    builder.AddShownThrough(solid, Mat4{1}, {});
    builder.Finish();
}

void Rehearsal::Draw(const Brush& brush) const {
    View view{.target = stage};
    AddSurfaces(view);
    // The same strokes go into the world's list and the overlay's, so that the brush is met in
    // both.
    for (DrawList* list : {&view.painted, &view.overlay}) {
        list->AddSprite(brush, kZero, kRight, kUp, kWhite);
        if (brush.fill == Fill::Picture && brush.sprite)
            list->AddSprite({brush.sprite, Fill::Tiled}, kZero, kRight, kUp, kWhite);
    }
    Use<GraphicsDevice>().Draw(view);
}

void Rehearsal::DrawSurfaces(glm::ivec2 shadowMap) const {
    View view{.target = stage};
    AddSurfaces(view);
    // Set after AddSurfaces, so that these sizes are the ones the device is given.
    view.shadowMap->width = shadowMap.x;
    view.shadowMap->height = shadowMap.y;
    Use<GraphicsDevice>().Draw(view);
}

} // namespace engine
