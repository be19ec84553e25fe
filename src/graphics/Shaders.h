#pragma once
#include "GameComponent.h"
#include "graphics/ContextStamp.h"

namespace tessaly {

// The programs the world is drawn with: project the batch's view-pixel vertices with the
// screen's matrix and tint the atlas texel, premultiplying by the vertex alpha.
class Shaders : public GameComponent, public IDependsContext, public IDisposable {
public:
    // Vertex inputs, matching the batch's vertex layout.
    static constexpr unsigned POSITION_ATTRIBUTE = 0;
    static constexpr unsigned UV_ATTRIBUTE = 1;
    static constexpr unsigned COLOR_ATTRIBUTE = 2;
    static constexpr int TEXTURE_UNIT = 0;

    Shaders() = default;
    Shaders(const Shaders&) = delete;
    Shaders& operator=(const Shaders&) = delete;

    void init();
    void dispose() override;
    void lossContext() override;

    // Makes the program current with unit 0 sampling clamped and bilinear, whatever the texture's
    // own parameters say.
    void use() const;
    // Nearest sampling gives what bilinear gives wherever every pixel centre lands on a texel
    // centre, at a fraction of the software renderer's cost.
    void sampleNearest(bool nearest) const;
    // The program for quads of a picture of opaque white, which reads no texel, or back to the
    // sampling one; the projection is shared.
    void useWhite(bool useWhite) const;
    // Loads the four rows of a row-major 4 x 4 projection (clip = M * (x, y, 0, 1)) into both
    // programs, leaving the sampling one current.
    void setProjectionRows(const float rows[16]) const;

    // The linked program; 0 until init and after dispose.
    unsigned argb = 0;
    unsigned white = 0;

private:
    void uploadInContext();
    void createARGBShader();

    unsigned _sampler = 0;
    unsigned _nearestSampler = 0;
    int _rowsLocation = -1;
    int _whiteRowsLocation = -1;
    ContextStamp _stamp;
};

}  // namespace tessaly
