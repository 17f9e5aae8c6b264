#pragma once

#include <utility>

namespace engine::gl {

/// Owns one GL object. It may outlive the context, which takes its objects with it.
class Handle {
public:
    enum class Kind { Buffer, Framebuffer, Program, Renderbuffer, Texture, VertexArray };

    Handle() = default;
    /// Makes a new object in the current context.
    explicit Handle(Kind kind);
    Handle(Handle&& other) noexcept { *this = std::move(other); }
    Handle& operator=(Handle&& other) noexcept;
    ~Handle();

    unsigned id() const { return _id; }
    /// Whether it names an object of the current context.
    explicit operator bool() const;

    /// Tells every handle that its context is gone.
    static void ForgetContext();

private:
    Kind _kind = Kind::Buffer;
    unsigned _id = 0;
    int _context = 0;
};

} // namespace engine::gl
