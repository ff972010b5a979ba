/*
 * Builds a GLSL program from two sources and hands uniform values to it. Both stages get the same
 * version line and defines, so their variants always match. The setters look up a location by name
 * and act on the program in use, so use() must come first.
 */
#include "engine/render/gl/shader_program.h"

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

namespace eng {

namespace {

GLuint compile(GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("shader does not compile: ") + log);
    }
    return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(const char* vertex, const char* fragment, const std::string& defines) {
    // GLSL ES wants #version on the very first line, so it goes before the defines and the sources
    // carry none.
    const std::string header = "#version 300 es\n" + defines;
    const GLuint vs = compile(GL_VERTEX_SHADER, header + vertex);
    GLuint fs = 0;
    try {
        fs = compile(GL_FRAGMENT_SHADER, header + fragment);
    } catch (...) {
        // A constructor that throws never reaches the destructor, so the vertex shader has to be
        // released here.
        glDeleteShader(vs);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // Attached shaders are only marked for deletion and go with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        glDeleteProgram(program_);
        throw std::runtime_error(std::string("shaders do not link: ") + log);
    }
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(program_);
}

GLint ShaderProgram::location(const char* name) {
    // Compares the pointers, not the text. A name the program doesn't use is kept as -1, which
    // glUniform calls ignore.
    for (const auto& [known, loc] : locations_)
        if (known == name) return loc;
    const GLint loc = glGetUniformLocation(program_, name);
    locations_.emplace_back(name, loc);
    return loc;
}

void ShaderProgram::set(const char* name, float v) {
    glUniform1f(location(name), v);
}
void ShaderProgram::set(const char* name, int v) {
    glUniform1i(location(name), v);
}
void ShaderProgram::set(const char* name, Vec2 v) {
    glUniform2f(location(name), v.x, v.y);
}
void ShaderProgram::set(const char* name, Vec3 v) {
    glUniform3f(location(name), v.x, v.y, v.z);
}
void ShaderProgram::set(const char* name, Color c) {
    glUniform3f(location(name), c.r, c.g, c.b);
}
void ShaderProgram::setRgba(const char* name, Color c) {
    glUniform4f(location(name), c.r, c.g, c.b, c.a);
}
void ShaderProgram::set(const char* name, const Mat4& m) {
    // glm stores matrices by column, as GL expects, so nothing is transposed.
    glUniformMatrix4fv(location(name), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace eng
