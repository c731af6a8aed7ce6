/*
 * Frames a model in an orthographic picture and fills a view with it. Outline measures the
 * vertices along a viewer's axes, FrameModel turns that box into a viewpoint, and ComposePortrait
 * builds the model under a node of its own, frames it and passes its renderers to a ViewBuilder.
 */
#include "engine/render/Portrait.h"

#include <algorithm>
#include <optional>

#include "engine/render/MeshRenderer.h"
#include "engine/render/ViewBuilder.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// The box around a model's vertices from a height upwards, along the axes of a viewer.
Bounds Outline(const Node& model, Quat viewer, float lowest) {
    const Quat toViewer = glm::conjugate(viewer);
    std::optional<Bounds> outline;
    for (const MeshRenderer* renderer : RenderersUnder(model)) {
        for (const PackedVertex& vertex : renderer->mesh->Vertices()) {
            const Vec3 world = renderer->GetNode().ToWorld(vertex.position);
            if (world.y < lowest) continue;
            const Vec3 point = toViewer * world;
            // The first point starts the box, so that it does not stretch to the origin.
            if (!outline) outline = {point, point};
            outline->Enclose(point);
        }
    }
    // A model without vertices at that height still gets a box with a size.
    return outline.value_or(Bounds{-kOne, kOne});
}

constexpr float kBelowEverything = -1e9f;

} // namespace

Viewpoint FrameModel(const Node& model, const Framing& framing) {
    constexpr float kSmallestView = 0.01f;
    const Bounds upright = Outline(model, kNoRotation, kBelowEverything);
    // For a model from height 0 to 2, a top part of 0.25 leaves out what lies below 1.5.
    const float lowest = framing.topPart < 1 ? upright.max.y - upright.Size().y * framing.topPart : kBelowEverything;
    const Quat rotation = Euler(framing.pitch, framing.yaw, 0);
    const Bounds outline = Outline(model, rotation, lowest);
    const Vec3 half = outline.Extents();
    // The half width is turned into the height it needs: in a picture of 200 by 100, a half width
    // of 3 needs 1.5. The larger need wins.
    const float fit = std::max({half.y, half.x * framing.size.y / framing.size.x, kSmallestView});
    // The margin is taken from both sides: at 0.1 the outline gets 0.8 of the picture. It must
    // stay below 0.5. The centre was measured along the viewer's axes, so it is turned back into
    // the world.
    return {rotation * outline.Center(), rotation, {.orthographicSize = fit / (1 - 2 * framing.margin)}, framing.size};
}

void ComposePortrait(const Sprite::Sitting& sitting, View& view) {
    Node model("Portrait");
    sitting.build(model);

    view.clearColor = kClear;
    view.sun = {.direction = Euler(0, sitting.framing.yaw, 0) * Vec3{0.6f, -0.85f, 0.62f}};
    const Bounds upright = Outline(model, kNoRotation, kBelowEverything);
    ViewBuilder builder(view, FrameModel(model, sitting.framing), upright.min.y, upright.max.y);
    for (const MeshRenderer* renderer : RenderersUnder(model)) {
        builder.Add(renderer->mesh, renderer->GetNode().WorldMatrix(), renderer->material);
    }
    builder.Finish();
}

} // namespace engine
