#include "platform/GlProgram.h"

#include <epoxy/gl.h>

#include <string>

#include "platform/GpuError.h"

namespace tessaly::platform {

namespace {
GLuint compileStage(GLenum type, const char* source, const char* what) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw GpuError(0, std::string(what) + " shader compile failed: " + log);
    }
    return shader;
}
}  // namespace

unsigned linkProgram(const char* vertexSource, const char* fragmentSource, const char* what) {
    GLuint vs = compileStage(GL_VERTEX_SHADER, vertexSource, what);
    GLuint fs = 0;
    try {
        fs = compileStage(GL_FRAGMENT_SHADER, fragmentSource, what);
    } catch (...) {
        glDeleteShader(vs);
        throw;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        glDeleteProgram(program);
        throw GpuError(0, std::string(what) + " program link failed: " + log);
    }
    glCheck("linkProgram");
    return program;
}

}  // namespace tessaly::platform
