#pragma once

#include "engine/render/Painter.h"

namespace engine {

/// A sprite in the world, centred on its node in the node's xy plane. Pitch the node by 90 to lay it on the ground.
class SpriteRenderer : public Painter {
public:
    explicit SpriteRenderer(Sprite sprite = {}, Vec2 size = {1, 1}, Color color = kWhite)
        : sprite(std::move(sprite)), size(size), color(color) {}

    Sprite sprite;
    /// In the node's units.
    Vec2 size;
    Color color;
    Fill fill = Fill::Picture;
    /// Ignores the node's rotation and faces the viewer.
    bool facesCamera = false;

    void Paint(DrawList& list, const Quat& eye) const override;
    float Reach() const override;
};

} // namespace engine
