/*
 * Compiles two shaders, links them into a program and sets its uniforms by name. The constructor
 * either leaves a linked program or throws with GL's log. Use must come before Set, because the
 * glUniform calls reach whichever program is current.
 */
#include "engine/render/gl/Program.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <array>
#include <stdexcept>
#include <string>

namespace engine::gl {

namespace {

using Log = std::array<char, 2048>;

void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view source) {
    // The version line has to come first in the text, so the defines go after it.
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // When compilation fails and this throws, the program's handle is destroyed and the shader
    // goes with it.
    glDeleteShader(shader); // It lives on for as long as it is attached.

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    // GL cuts a longer log to this size and ends it with a null, so it can be printed as it is.
    Log log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("A shader does not compile: {}", log.data()));
}

} // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines) {
    Attach(_handle.id(), GL_VERTEX_SHADER, defines, vertexSource);
    Attach(_handle.id(), GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(_handle.id());

    GLint linked = GL_FALSE;
    glGetProgramiv(_handle.id(), GL_LINK_STATUS, &linked);
    if (linked) return;
    Log log{};
    glGetProgramInfoLog(_handle.id(), log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("Shaders do not link: {}", log.data()));
}

void Program::Use() const {
    glUseProgram(_handle.id());
}

void Program::Set(const char* name, int value) const {
    glUniform1i(Location(name), value);
}

void Program::Set(const char* name, float value) const {
    glUniform1f(Location(name), value);
}

void Program::Set(const char* name, glm::vec2 value) const {
    glUniform2f(Location(name), value.x, value.y);
}

void Program::Set(const char* name, glm::vec3 value) const {
    glUniform3f(Location(name), value.x, value.y, value.z);
}

void Program::Set(const char* name, const glm::mat4& value) const {
    // No transposing: glm stores columns one after another, as GL expects.
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0][0]);
}

int Program::Location(const char* name) const {
    // An unknown name, or a uniform that the linker dropped, gives -1, which glUniform silently
    // ignores. The lookup runs at every Set.
    return glGetUniformLocation(_handle.id(), name);
}

} // namespace engine::gl
