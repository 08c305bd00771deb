/*
 * Builds a GL program from two shader sources and looks up its uniforms by name. Compile and the
 * constructor turn GL's failure flags into exceptions carrying the log, so a constructed object
 * holds a linked program until its destructor deletes it.
 */
#include "engine/gl/GlProgram.h"

#include <stdexcept>
#include <vector>

namespace engine::gl {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // Holds at least one zeroed character, so an empty log still yields a terminated string.
    std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, log.data());
    else
        glGetShaderInfoLog(object, length, nullptr, log.data());
    return log.data();
}

GLuint Compile(GLenum stage, const char* source) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // The log has to be read before the shader is deleted.
        const std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error("shader does not compile: " + log);
    }
    return shader;
}

} // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // Attached shaders are only flagged for deletion and go away with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        const std::string log = InfoLog(program_, true);
        // The destructor does not run when the constructor throws, so the program is deleted here.
        glDeleteProgram(program_);
        throw std::runtime_error("shader program does not link: " + log);
    }
}

GlProgram::~GlProgram() { glDeleteProgram(program_); }

GLint GlProgram::Location(const std::string& uniform) {
    auto it = locations_.find(uniform);
    // A name the program lacks is cached as -1, which glUniform calls silently ignore.
    if (it == locations_.end()) it = locations_.emplace(uniform, glGetUniformLocation(program_, uniform.c_str())).first;
    return it->second;
}

} // namespace engine::gl
