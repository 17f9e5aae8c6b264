#pragma once

#include "engine/render/gl/Handle.h"

#include <glm/mat4x4.hpp>

#include <string_view>

namespace engine::gl {

/// A linked pair of shaders. The setters act on the program in use, and ignore uniforms that it lacks.
class Program {
public:
    /// `defines` goes before both sources. Throws with the compiler's log.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = "");

    void Use() const;
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, glm::vec2 value) const;
    void Set(const char* name, glm::vec3 value) const;
    void Set(const char* name, const glm::mat4& value) const;

private:
    int Location(const char* name) const;

    Handle _handle{Handle::Kind::Program};
};

} // namespace engine::gl
