/*
 * Compiles two shader sources and links them into one program, keeping its id only if every step
 * succeeds. The constructor does all the work through Compile, and InfoLog fetches the driver's
 * message for either kind of failure.
 */
#include "platform/gles/GlesProgram.h"

#include <string>
#include <vector>

#include "platform/log/Log.h"

namespace Platform {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The reported length includes the closing zero and is 0 when there is no message; at least
    // one zeroed character keeps the text terminated.
    std::vector<char> text(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return std::string(text.data());
}

// Returns 0 on failure, with the shader object already deleted; otherwise the caller owns the
// shader.
GLuint Compile(GLenum type, const char* source, const char* name, Log* log) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        if (log != nullptr) {
            log->Error(std::string("shader ") + name + " does not compile: " + InfoLog(shader, false));
        }
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

GlesProgram::GlesProgram(const char* name, const char* vertexSource, const char* fragmentSource, Log* log) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, name, log);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, name, log);
    // Both stages are compiled before this test, so one run logs the errors of both. Deleting
    // shader 0 does nothing.
    if (vs == 0 || fs == 0) {
        glDeleteShader(vs);
        glDeleteShader(fs);
        return;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // Attached shaders are just flagged here; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        if (log != nullptr) {
            log->Error(std::string("shader ") + name + " does not link: " + InfoLog(id_, true));
        }
        glDeleteProgram(id_);
        id_ = 0;
    }
}

GlesProgram::~GlesProgram() {
    if (id_ != 0) {
        glDeleteProgram(id_);
    }
}

} // namespace Platform
