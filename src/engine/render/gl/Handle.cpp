/*
 * Creates and deletes GL objects, and tells those of the current context from those of an earlier
 * one by a context number stored in each handle.
 */
#include "engine/render/gl/Handle.h"

#include <GLES3/gl3.h>

namespace engine::gl {

namespace {
int currentContext = 0;
}

Handle::Handle(Kind kind) : _kind(kind), _context(currentContext) {
    switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &_id); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &_id); break;
    case Kind::Program: _id = glCreateProgram(); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &_id); break;
    case Kind::Texture: glGenTextures(1, &_id); break;
    case Kind::VertexArray: glGenVertexArrays(1, &_id); break;
    }
}

// Swapping hands the old object to the other handle, whose destructor deletes it. A move into a
// new handle leaves the source with id 0.
Handle& Handle::operator=(Handle&& other) noexcept {
    std::swap(_kind, other._kind);
    std::swap(_id, other._id);
    std::swap(_context, other._context);
    return *this;
}

Handle::~Handle() {
    // After a context change the same id may belong to a new object, which this must not delete.
    if (!*this) return;
    switch (_kind) {
    case Kind::Buffer: glDeleteBuffers(1, &_id); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &_id); break;
    case Kind::Program: glDeleteProgram(_id); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_id); break;
    case Kind::Texture: glDeleteTextures(1, &_id); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &_id); break;
    }
}

Handle::operator bool() const {
    return _id != 0 && _context == currentContext;
}

void Handle::ForgetContext() {
    ++currentContext;
}

} // namespace engine::gl
