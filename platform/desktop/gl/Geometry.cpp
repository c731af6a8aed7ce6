#include "platform/desktop/gl/Geometry.h"

#include "engine/render/DrawList.h"

using namespace engine;

namespace platform::gl {
namespace {

/// GL takes offsets into a buffer as pointers.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
} // NOLINT(performance-no-int-to-ptr)

template <class VertexType>
void Attribute(GLuint location, GLint components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(VertexType), Offset(offset));
}

} // namespace

void Geometry::Upload(std::span<const PackedVertex> vertices, std::span<const std::uint32_t> indices, GLenum usage) {
    Fill(std::as_bytes(vertices), indices, usage);
    Attribute<PackedVertex>(0, 3, GL_FLOAT, offsetof(PackedVertex, position));
    Attribute<PackedVertex>(1, 3, GL_FLOAT, offsetof(PackedVertex, normal));
    Attribute<PackedVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color));
    Attribute<PackedVertex>(3, 2, GL_UNSIGNED_BYTE, offsetof(PackedVertex, glow));
}

void Geometry::Upload(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices, GLenum usage) {
    Fill(std::as_bytes(vertices), indices, usage);
    Attribute<FlatVertex>(0, 3, GL_FLOAT, offsetof(FlatVertex, position));
    Attribute<FlatVertex>(1, 2, GL_FLOAT, offsetof(FlatVertex, uv));
    Attribute<FlatVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(FlatVertex, color));
    Attribute<FlatVertex>(3, 1, GL_FLOAT, offsetof(FlatVertex, edge));
}

void Geometry::Fill(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

void Geometry::Draw(IndexRange range, DrawCounts& counts) const {
    glBindVertexArray(layout);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
                   Offset(range.first * sizeof(std::uint32_t)));
    ++counts.drawCalls;
    counts.triangles += static_cast<int>(range.count / 3);
}

} // namespace platform::gl
