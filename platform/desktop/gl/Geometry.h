#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Mesh.h"
#include "platform/desktop/gl/Objects.h"

namespace engine {
struct FlatVertex;
}

namespace platform::gl {

/// Indexed triangles on the device. `usage` is GL_STATIC_DRAW or GL_STREAM_DRAW.
class Geometry {
public:
    void Upload(std::span<const engine::PackedVertex> vertices, std::span<const std::uint32_t> indices, GLenum usage);
    void Upload(std::span<const engine::FlatVertex> vertices, std::span<const std::uint32_t> indices, GLenum usage);
    void Draw(engine::IndexRange range, engine::DrawCounts& counts) const;

private:
    void Fill(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage);

    VertexArray layout;
    Buffer vertexBuffer;
    Buffer indexBuffer;
};

} // namespace platform::gl
