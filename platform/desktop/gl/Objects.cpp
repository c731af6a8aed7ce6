/*
 * Compiles and links shader programs, throwing with the driver's log on failure, and remembers the
 * uniform locations that the draw passes ask for by name.
 */
#include "platform/desktop/gl/Objects.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace platform::gl {
namespace {

[[noreturn]] void Fail(GLuint object, decltype(&glGetShaderInfoLog) readLog) {
    std::array<char, 1024> log{};
    readLog(object, log.size(), nullptr, log.data());
    // Keeps the message on one line; a log longer than the array is cut short.
    std::ranges::replace(log, '\n', ' ');
    throw std::runtime_error(std::string("The graphics driver refuses a shader: ") + log.data());
}

void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view source) {
    const std::string text =
        "#version 300 es\nprecision highp float;\n" + std::string(defines) + "\n" + std::string(source);
    const char* lines = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &lines, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is merely marked for deletion and goes once the program lets go of it, so
    // its status and log can still be read below.
    glDeleteShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) Fail(shader, glGetShaderInfoLog);
}

} // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines) {
    Attach(name, GL_VERTEX_SHADER, defines, vertexSource);
    Attach(name, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) Fail(name, glGetProgramInfoLog);
}

GLint Program::Uniform(std::string_view uniform) const {
    for (const auto& [known, location] : uniforms)
        if (known == uniform) return location;
    std::string named(uniform);
    const GLint location = glGetUniformLocation(name, named.c_str());
    // A name the program does not use is remembered too, as -1, which the glUniform calls silently
    // ignore.
    uniforms.emplace_back(std::move(named), location);
    return location;
}

} // namespace platform::gl
