#pragma once

#include "engine/render/DrawList.h"

namespace engine::ui {

/// Draws in a widget's own space, under the fades, tints and masks of its ancestors.
class Pen {
public:
    struct Point {
        Vec2 position;
        Vec2 uv;
    };

    Pen(DrawList& list, const Mat4& toWorld, Color tint, const std::optional<Rect>& clip)
        : list(list), toWorld(toWorld), tint(tint), brush{.clip = clip} {}

    /// What the next shapes are painted with. `shapeEdge` is for distance fields: see FlatVertex.
    void Use(const Sprite& sprite, Fill fill = Fill::Picture, float shapeEdge = 0.5f);
    /// Corners in order round the quad.
    void Quad(const std::array<Point, 4>& corners, Color color);
    void Box(const Rect& area, const Rect& uv, Color color);

private:
    DrawList& list;
    Mat4 toWorld;
    Color tint;
    Brush brush;
    float edge = 0.5f;
};

} // namespace engine::ui
