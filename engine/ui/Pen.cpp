/*
 * Turns shapes in a widget's space into world-space quads on the draw list. Use sets the brush and
 * edge for the shapes that follow, until the next Use; the tint and clip given at construction
 * hold throughout.
 */
#include "engine/ui/Pen.h"

namespace engine::ui {

void Pen::Use(const Sprite& sprite, Fill fill, float shapeEdge) {
    if (brush.sprite != sprite) brush.sprite = sprite;
    brush.fill = fill;
    edge = shapeEdge;
}

void Pen::Quad(const std::array<Point, 4>& corners, Color color) {
    const Pixel pixel = ToPixel(color * tint);
    // Tested after the tint, so a widget faded out by its ancestors adds no quads.
    if (pixel.a == 0) return;
    const auto vertex = [&](const Point& point) {
        return FlatVertex{Vec3{toWorld * Vec4{point.position, 0, 1}}, point.uv, pixel, edge};
    };
    list.AddQuad(brush, {vertex(corners[0]), vertex(corners[1]), vertex(corners[2]), vertex(corners[3])});
}

void Pen::Box(const Rect& area, const Rect& uv, Color color) {
    if (area.size.x <= 0 || area.size.y <= 0) return;
    const auto corner = [&](Vec2 at) { return Point{area.min + area.size * at, uv.min + uv.size * at}; };
    Quad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})}, color);
}

} // namespace engine::ui
