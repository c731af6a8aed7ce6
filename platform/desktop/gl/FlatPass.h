#pragma once

#include "engine/render/DrawList.h"
#include "platform/desktop/gl/Geometry.h"
#include "platform/desktop/gl/Pictures.h"

namespace platform::gl {

/// Draws lists of flat triangles into the bound buffer.
class FlatPass {
public:
    FlatPass(Pictures& pictures, engine::DrawCounts& counts);

    void Draw(const engine::DrawList& list, const engine::Mat4& toClip);
    /// Of the buffers that lists are streamed into.
    std::size_t Bytes() const { return geometry.Bytes() + indices.Bytes(); }

private:
    const Program& ProgramFor(const engine::Brush& brush) const;

    Pictures& pictures;
    engine::DrawCounts& counts;
    Program plain;
    Program picture;
    Program additive;
    Program distanceField;
    IndexBuffer indices;
    Geometry geometry;
};

} // namespace platform::gl
