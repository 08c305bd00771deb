#pragma once

#include <string>
#include <unordered_map>

#include <epoxy/gl.h>

namespace engine::gl {

// A linked vertex and fragment shader pair with cached uniform locations.
class GlProgram {
public:
    // Throws std::runtime_error with the compiler's log when a stage does not compile or link.
    GlProgram(const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(program_); }
    GLint Location(const std::string& uniform);

private:
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

} // namespace engine::gl
