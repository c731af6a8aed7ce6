/*
 * Sends vertices and indices to GL buffers and draws triangles from them. Both kinds of data pass
 * through Stream, which owns the storage, while Geometry also has a vertex array that records how
 * attributes are read. A Geometry has to be uploaded before it is drawn, because reserving room
 * describes no attributes.
 */
#include "platform/desktop/gl/Geometry.h"

#include <bit>

#include "engine/render/DrawList.h"

using namespace engine;

namespace platform::gl {
namespace {

/// GL takes offsets into a buffer as pointers.
const void* Offset(std::size_t bytes) { return std::bit_cast<const void*>(bytes); }

template <class VertexType>
void Attribute(GLuint location, GLint components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Bytes are normalised, so 255 reaches the shader as 1.0. The call records whichever buffer is
    // bound to GL_ARRAY_BUFFER, so it has to follow Stream::Fill, which leaves the right one
    // bound.
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(VertexType), Offset(offset));
}

} // namespace

void Stream::Fill(GLenum binding, std::span<const std::byte> bytes) {
    glBindBuffer(binding, buffer);
    if (bytes.size() > room) {
        const GLenum usage = room == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
        // A first fill takes exactly its size. With room for 1000 bytes, a later fill of 1200
        // takes 1500.
        room = room == 0 ? bytes.size() : bytes.size() + bytes.size() / 4;
        glBufferData(binding, static_cast<GLsizeiptr>(room), nullptr, usage);
    }
    glBufferSubData(binding, 0, static_cast<GLsizeiptr>(bytes.size()), bytes.data());
}

void Stream::Reserve(GLenum binding, std::size_t bytes) {
    if (bytes <= room) return;
    glBindBuffer(binding, buffer);
    // New storage drops the old contents, so vertices or indices must be uploaded again before a
    // draw.
    room = bytes;
    glBufferData(binding, static_cast<GLsizeiptr>(room), nullptr, GL_DYNAMIC_DRAW);
}

void IndexBuffer::Reserve(std::size_t count) {
    // The index buffer binding is part of the bound vertex array, so without this the binding
    // would change some Geometry's layout.
    glBindVertexArray(0);
    stream.Reserve(GL_ELEMENT_ARRAY_BUFFER, count * sizeof(std::uint32_t));
}

void IndexBuffer::Upload(std::span<const std::uint32_t> indices) {
    glBindVertexArray(0);
    stream.Fill(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(indices));
}

void Geometry::Upload(std::span<const PackedVertex> vertices) {
    glBindVertexArray(layout);
    stream.Fill(GL_ARRAY_BUFFER, std::as_bytes(vertices));
    Attribute<PackedVertex>(0, 3, GL_FLOAT, offsetof(PackedVertex, position));
    Attribute<PackedVertex>(1, 3, GL_FLOAT, offsetof(PackedVertex, normal));
    Attribute<PackedVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color));
    Attribute<PackedVertex>(3, 2, GL_UNSIGNED_BYTE, offsetof(PackedVertex, glow));
}

void Geometry::Reserve(std::size_t packedVertices) {
    glBindVertexArray(layout);
    stream.Reserve(GL_ARRAY_BUFFER, packedVertices * sizeof(PackedVertex));
}

void Geometry::Upload(std::span<const FlatVertex> vertices) {
    glBindVertexArray(layout);
    stream.Fill(GL_ARRAY_BUFFER, std::as_bytes(vertices));
    Attribute<FlatVertex>(0, 3, GL_FLOAT, offsetof(FlatVertex, position));
    Attribute<FlatVertex>(1, 2, GL_FLOAT, offsetof(FlatVertex, uv));
    Attribute<FlatVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(FlatVertex, color));
    Attribute<FlatVertex>(3, 1, GL_FLOAT, offsetof(FlatVertex, edge));
}

void Geometry::Draw(const IndexBuffer& indices, IndexRange range, DrawCounts& counts) const {
    glBindVertexArray(layout);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Name());
    // GL wants the start in bytes: a range whose first index is 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
                   Offset(range.first * sizeof(std::uint32_t)));
    ++counts.drawCalls;
    counts.triangles += static_cast<int>(range.count / 3);
}

} // namespace platform::gl
