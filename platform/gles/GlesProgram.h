// A linked GLSL ES 3.00 program built from vertex and fragment source. Compile and link errors go to the
// log with the shader's info log; a failed program has id 0 and draws nothing.
#pragma once

#include <GLES3/gl3.h>

namespace Platform {

class Log;

class GlesProgram {
public:
    GlesProgram(const char* name, const char* vertexSource, const char* fragmentSource, Log* log);
    ~GlesProgram();
    GlesProgram(const GlesProgram&) = delete;
    GlesProgram& operator=(const GlesProgram&) = delete;

    GLuint Id() const { return id_; }
    bool IsValid() const { return id_ != 0; }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_ = 0;
};

} // namespace Platform
