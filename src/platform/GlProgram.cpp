/*
 * Builds a GL program from two shader sources, turning a failed compile or link into a GpuError.
 * compileStage and linkProgram share checkStep, which deletes the object it was given before
 * throwing, so callers clean up only their other objects.
 */
#include "platform/GlProgram.h"

#include <epoxy/gl.h>

#include <string>

#include "platform/GpuError.h"

namespace tessaly::platform {

namespace {
// Shaders and programs report a failed step the same way: a status flag and a log. The object is
// deleted before the throw, so a failure leaks nothing.
template <typename GetStatus, typename GetLog, typename Delete>
void checkStep(GLuint object, GLenum status, GetStatus getStatus, GetLog getLog, Delete remove, const std::string& failure) {
    GLint ok = GL_FALSE;
    getStatus(object, status, &ok);
    if (ok) return;
    // The log must be fetched before the object is deleted. GL cuts it to 1023 characters and a
    // terminator.
    char log[1024] = {};
    getLog(object, sizeof log, nullptr, log);
    remove(object);
    throw GpuError(0, failure + log);
}

GLuint compileStage(GLenum type, const char* source, const char* what) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    checkStep(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, glDeleteShader,
              std::string(what) + " shader compile failed: ");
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
    // Deleting an attached shader only marks it; GL frees it along with the program. Doing so
    // before the link check means a failed link has just the program to remove.
    glDeleteShader(vs);
    glDeleteShader(fs);
    checkStep(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, glDeleteProgram,
              std::string(what) + " program link failed: ");
    glCheck("linkProgram");
    return program;
}

}  // namespace tessaly::platform
