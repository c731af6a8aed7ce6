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

/// A buffer that may be filled anew every frame. It keeps its storage until that is too small, and then takes a quarter
/// more than the fill that outgrew it: new storage every frame riddles a software driver's heap with holes.
class Stream {
public:
    /// Leaves the buffer bound to `binding`.
    void Fill(GLenum binding, std::span<const std::byte> bytes);
    /// Makes room for this many bytes, unless there is room already.
    void Reserve(GLenum binding, std::size_t bytes);
    GLuint Name() const { return buffer; }
    std::size_t Bytes() const { return room; }

private:
    Buffer buffer;
    std::size_t room = 0;
};

class IndexBuffer {
public:
    void Upload(std::span<const std::uint32_t> indices);
    void Reserve(std::size_t count);
    GLuint Name() const { return stream.Name(); }
    std::size_t Bytes() const { return stream.Bytes(); }

private:
    Stream stream;
};

/// Vertices on the device.
class Geometry {
public:
    void Upload(std::span<const engine::PackedVertex> vertices);
    void Upload(std::span<const engine::FlatVertex> vertices);
    void Reserve(std::size_t packedVertices);
    void Draw(const IndexBuffer& indices, engine::IndexRange range, engine::DrawCounts& counts) const;
    std::size_t Bytes() const { return stream.Bytes(); }

private:
    VertexArray layout;
    Stream stream;
};

} // namespace platform::gl
