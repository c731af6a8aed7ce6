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

MeshPtr Triangle(Color color) {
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
    if (!brushes.empty()) brushes.push_back({brushes.back().sprite, Fill::Additive});
    const Sprite letters = PerRun<ui::GlyphAtlas>().Get("", nextLetter).page;
    brushes.insert(brushes.end(), {{letters, Fill::DistanceField}, {}});
}

void Rehearsal::Continue() {
    using namespace std::chrono;
    constexpr milliseconds kShareOfFrame{10};
    const auto end = steady_clock::now() + kShareOfFrame;
    while (!IsOver() && steady_clock::now() < end) {
        if (nextLetter <= kLastLetter) {
            PerRun<ui::GlyphAtlas>().Get("", nextLetter++);
        } else {
            Draw(brushes.back());
            brushes.pop_back();
        }
    }
}

void Rehearsal::Draw(const Brush& brush) const {
    View view{.target = stage};
    ViewBuilder builder(view, {-kForward, kNoRotation, {.orthographicSize = 1}, stage.Size()}, 0, 1);
    builder.Add(solid, Mat4{1}, {});
    builder.Add(solid, Mat4{1}, {.color = {1, 1, 1, 0.5f}});
    builder.Add(glass, Mat4{1}, {});
    builder.Finish();
    for (DrawList* list : {&view.painted, &view.overlay}) list->AddSprite(brush, kZero, kRight, kUp, kWhite);
    Use<GraphicsDevice>().Draw(view);
}

} // namespace engine
