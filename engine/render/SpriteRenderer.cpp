/*
 * Describes a sprite to the draw list as a centre and two half-side vectors.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/Node.h"

namespace engine {

void SpriteRenderer::Paint(DrawList& list, const Quat& eye) const {
    const Node& node = GetNode();
    // The eye's axes carry no scale, unlike the matrix columns.
    const Vec3 right = facesCamera ? eye * kRight * node.WorldScale().x : Vec3{node.WorldMatrix()[0]};
    const Vec3 up = facesCamera ? eye * kUp * node.WorldScale().y : Vec3{node.WorldMatrix()[1]};
    list.AddSprite({sprite, fill}, node.Position(), right * size.x / 2.0f, up * size.y / 2.0f, color);
}

// Half the diagonal: 6 by 8 unscaled gives 5.
float SpriteRenderer::Reach() const { return glm::length(size * Vec2{GetNode().WorldScale()}) / 2; }

} // namespace engine
