#include "graphics/Shaders.h"

#include <epoxy/gl.h>

#include <string>
#include <utility>

#include "platform/GlProgram.h"
#include "platform/GpuContext.h"
#include "platform/GpuError.h"

namespace tessaly {

namespace {

// vc[0..3] are the projection's rows. Only x and y come from the position; z and w are read
// straight from the matrix (both 1 for the screen's projection), so sprites never clip in depth.
const char* const VERTEX_SOURCE = R"(#version 330 core
layout(location = 0) in vec2 va0;
layout(location = 1) in vec2 va1;
layout(location = 2) in vec4 va2;
uniform vec4 vc[4];
out vec2 v0;
out vec4 v1;
void main() {
    vec4 p = vec4(va0, 0.0, 1.0);
    gl_Position = vec4(dot(p, vc[0]), dot(p, vc[1]), vc[2].z, vc[3].w);
    v0 = va1;
    v1 = va2;
}
)";

// Atlas texels are premultiplied; scaling the tinted colour by the vertex alpha keeps the output
// premultiplied, so the same factors fade normal and additive sprites alike.
const char* const FRAGMENT_SOURCE = R"(#version 330 core
in vec2 v0;
in vec4 v1;
uniform sampler2D fs0;
out vec4 oc;
void main() {
    vec4 t = texture(fs0, v0) * v1;
    oc = vec4(t.rgb * v1.a, t.a);
}
)";

// For pictures of opaque white, whose texel is exactly 1: the same colour without sampling.
const char* const WHITE_FRAGMENT_SOURCE = R"(#version 330 core
in vec4 v1;
out vec4 oc;
void main() {
    oc = vec4(v1.rgb * v1.a, v1.a);
}
)";

}  // namespace

void Shaders::init() { uploadInContext(); }

void Shaders::uploadInContext() {
    gpuContext->ensureUsable();
    _stamp.take();
    createARGBShader();
}

void Shaders::createARGBShader() {
    GLuint program = platform::linkProgram(VERTEX_SOURCE, FRAGMENT_SOURCE, "sprite");
    argb = program;
    _rowsLocation = glGetUniformLocation(program, "vc");
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "fs0"), TEXTURE_UNIT);
    white = platform::linkProgram(VERTEX_SOURCE, WHITE_FRAGMENT_SOURCE, "white sprite");
    _whiteRowsLocation = glGetUniformLocation(white, "vc");
    glUseProgram(program);

    for (auto [sampler, filter] : {std::pair{&_sampler, GL_LINEAR}, std::pair{&_nearestSampler, GL_NEAREST}}) {
        glGenSamplers(1, sampler);
        glSamplerParameteri(*sampler, GL_TEXTURE_MIN_FILTER, filter);
        glSamplerParameteri(*sampler, GL_TEXTURE_MAG_FILTER, filter);
        glSamplerParameteri(*sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(*sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    platform::glCheck("createARGBShader");
}

void Shaders::dispose() {
    // Names of a lost context died with it; deleting them now could hit the new context's objects.
    if (_stamp.current()) {
        if (argb) glDeleteProgram(argb);
        if (white) glDeleteProgram(white);
        if (_sampler) glDeleteSamplers(1, &_sampler);
        if (_nearestSampler) glDeleteSamplers(1, &_nearestSampler);
        platform::glCheck("Shaders::dispose");
    }
    argb = white = 0;
    _whiteRowsLocation = -1;
    _sampler = _nearestSampler = 0;
    _rowsLocation = -1;
    _stamp.clear();
}

void Shaders::lossContext() {
    dispose();
    uploadInContext();
}

void Shaders::use() const {
    glUseProgram(argb);
    glBindSampler(TEXTURE_UNIT, _sampler);
    platform::glCheck("Shaders::use");
}

void Shaders::useWhite(bool useWhite) const { glUseProgram(useWhite ? white : argb); }

void Shaders::sampleNearest(bool nearest) const { glBindSampler(TEXTURE_UNIT, nearest ? _nearestSampler : _sampler); }

void Shaders::setProjectionRows(const float rows[16]) const {
    glUseProgram(white);
    glUniform4fv(_whiteRowsLocation, 4, rows);
    glUseProgram(argb);
    glUniform4fv(_rowsLocation, 4, rows);
    platform::glCheck("Shaders::setProjectionRows");
}

}  // namespace tessaly
