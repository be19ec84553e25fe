#include "platform/display/OverlayCompositor.h"

#include <epoxy/gl.h>

#include <string>

#include "platform/GlProgram.h"
#include "platform/GpuError.h"

namespace tessaly::platform::display {

namespace {
// A strip of four corners made from the vertex number; image row 0 at the top of the window.
const char* const VERTEX_SOURCE = R"(#version 330 core
out vec2 uv;
void main() {
    vec2 p = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1));
    uv = p;
    gl_Position = vec4(p.x * 2.0 - 1.0, 1.0 - p.y * 2.0, 0.0, 1.0);
}
)";

const char* const FRAGMENT_SOURCE = R"(#version 330 core
in vec2 uv;
uniform sampler2D image;
out vec4 oc;
void main() { oc = texture(image, uv); }
)";

}  // namespace

OverlayCompositor::~OverlayCompositor() = default;

void OverlayCompositor::release() {
    if (_texture) glDeleteTextures(1, &_texture);
    if (_vao) glDeleteVertexArrays(1, &_vao);
    if (_program) glDeleteProgram(_program);
    forget();
}

void OverlayCompositor::forget() {
    _program = _vao = _texture = 0;
    _texW = _texH = 0;
}

void OverlayCompositor::create() {
    _program = platform::linkProgram(VERTEX_SOURCE, FRAGMENT_SOURCE, "overlay");
    glGenVertexArrays(1, &_vao);
    platform::glCheck("overlay create");
}

void OverlayCompositor::draw(const uint32_t* pixels, int width, int height, int stridePixels, const Rect& dirty,
                             int drawableWidth, int drawableHeight) {
    if (!_program) create();
    GLint prevProgram = 0, prevVao = 0, prevTexture = 0, prevActive = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &prevProgram);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &prevVao);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &prevActive);
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &prevTexture);
    GLboolean blend = glIsEnabled(GL_BLEND);

    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, stridePixels);
    if (!_texture || _texW != width || _texH != height) {
        if (!_texture) glGenTextures(1, &_texture);
        glBindTexture(GL_TEXTURE_2D, _texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        _texW = width;
        _texH = height;
        ++_uploads;
        _uploadedPixels += int64_t(width) * height;
    } else {
        glBindTexture(GL_TEXTURE_2D, _texture);
        Rect d = dirty.roundedOut().intersection({0, 0, double(width), double(height)});
        if (!d.isEmpty()) {
            int x = int(d.x), y = int(d.y), w = int(d.width), h = int(d.height);
            glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                            pixels + static_cast<size_t>(y) * stridePixels + x);
            ++_uploads;
            _uploadedPixels += int64_t(w) * h;
        }
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // One view pixel per screen pixel: sample exactly unless the drawable is scaled (high DPI).
    GLint filter = drawableWidth == width && drawableHeight == height ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);

    glViewport(0, 0, drawableWidth, drawableHeight);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_program);
    glUniform1i(glGetUniformLocation(_program, "image"), 0);
    glBindVertexArray(_vao);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);

    glBindVertexArray(GLuint(prevVao));
    glUseProgram(GLuint(prevProgram));
    glBindTexture(GL_TEXTURE_2D, GLuint(prevTexture));
    glActiveTexture(GLenum(prevActive));
    if (!blend) glDisable(GL_BLEND);
    platform::glCheck("overlay draw");
}

}  // namespace tessaly::platform::display
