#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/maths.h"

namespace eng {

// A linked GLSL ES 3.00 program. Uniforms are set by name; names are string literals, and their
// locations are looked up once per literal.
class ShaderProgram {
  public:
    // Throws std::runtime_error with the compiler's log if the sources do not build.
    ShaderProgram(const char* vertex, const char* fragment, const std::string& defines = {});
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;

    void use() const { glUseProgram(program_); }
    void set(const char* name, float v);
    void set(const char* name, int v);
    void set(const char* name, Vec2 v);
    void set(const char* name, Vec3 v);
    void set(const char* name, Color rgb);  // alpha dropped
    void setRgba(const char* name, Color rgba);
    void set(const char* name, const Mat4& m);

  private:
    GLint location(const char* name);

    GLuint program_ = 0;
    std::vector<std::pair<const char*, GLint>> locations_;
};

}  // namespace eng
