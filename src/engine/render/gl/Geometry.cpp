/*
 * Keeps vertices in one GL buffer and draws triangles from index lists that are uploaded anew for
 * each draw. The constructor records the layout in a vertex array, which Draw binds again. Reserve
 * must make room before Write fills parts of it, while Replace sets size and content at once.
 */
#include "engine/render/gl/Geometry.h"

#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

namespace engine::gl {

Geometry::Geometry(std::size_t stride, std::initializer_list<Attribute> attributes, DrawStats& stats) : _stride(stride), _stats(stats) {
    glBindVertexArray(_layout.id());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.id());
    // The vertex array remembers this binding, which is why Draw can upload indices after binding
    // the layout alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.id());
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        const bool isBytes = attribute.type == Attribute::Type::UnitBytes;
        glEnableVertexAttribArray(location);
        // The pointer also captures the vertex buffer bound above. Bytes are normalized, so 255
        // reaches the shader as 1.0.
        glVertexAttribPointer(location++, attribute.count, isBytes ? GL_UNSIGNED_BYTE : GL_FLOAT, isBytes, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(attribute.offset)); // NOLINT(performance-no-int-to-ptr): as GL wants it
    }
}

void Geometry::Reserve(std::size_t vertexCount) {
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount * _stride), nullptr, GL_DYNAMIC_DRAW);
}

// The position counts vertices and the span counts bytes: with a stride of 24, vertex 10 starts at
// byte 240.
void Geometry::Write(std::size_t firstVertex, std::span<const std::byte> vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.id());
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(firstVertex * _stride), std::ssize(vertices), vertices.data());
}

void Geometry::Replace(std::span<const std::byte> vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.id());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_STREAM_DRAW);
}

void Geometry::Draw(std::span<const std::uint32_t> indices) const {
    if (indices.empty()) return;
    glBindVertexArray(_layout.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    ++_stats.drawCalls;
    _stats.triangles += static_cast<int>(indices.size() / 3);
}

} // namespace engine::gl
