#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "graphics/BatchFixture.h"

namespace tessaly {
namespace {

using test::BatchFixture;

using ShadersTest = BatchFixture;

// Vertex alpha 0.5 on an opaque red texel outputs (0.5, 0, 0, 0.5): over black in the normal mode
// that is half red; in the additive mode the same half red is added to what is there.
TEST_F(ShadersTest, VertexAlphaPremultipliesForBothBlendModes) {
    TextureAtlas& atlas = standardAtlas();
    gpu().clear(0.25f, 0.25f, 0.25f, 1);
    batch->draw(*atlas.texture("red"), 0, 0, 0, 0, -1, -1, 0xFFFFFF, 0.5f, 0, SpriteBatch::DEFAULT_BLEND_MODE);
    batch->draw(*atlas.texture("red"), 20, 0, 0, 0, -1, -1, 0xFFFFFF, 0.5f, 0, SpriteBatch::ADDITIVE_BLEND_MODE);
    batch->draw(*atlas.texture("red"), 40, 0, 0, 0, -1, -1, 0xFFFFFF, 0.5f, 0, SpriteBatch::DEFAULT_BLEND_MODE);
    batch->render();
    // 0.5 + 0.25 * 0.5 in the normal mode; 0.5 + 0.25 added; and normal again after the additive run.
    EXPECT_RGB_NEAR(pixel(4, 4), 159, 32, 32);
    EXPECT_RGB_NEAR(pixel(24, 4), 191, 64, 64);
    EXPECT_RGB_NEAR(pixel(44, 4), 159, 32, 32);

    gpu().clear(0, 0, 0, 1);
    batch->draw(*atlas.texture("red"), 0, 0, 0, 0, -1, -1, 0xFFFFFF, 0.5f);
    batch->render();
    EXPECT_RGB_NEAR(pixel(4, 4), 128, 0, 0);
}

TEST_F(ShadersTest, TintMultipliesTheTexelAndIgnoresTheTopByte) {
    TextureAtlas& atlas = standardAtlas();
    gpu().clear(0, 0, 0, 1);
    batch->draw(*atlas.texture("white"), 0, 0, 0, 0, -1, -1, 0xFF00FF00);
    batch->draw(*atlas.texture("grey"), 20, 0, 0, 0, -1, -1, 0x00FF8000);
    batch->render();
    EXPECT_RGB_NEAR(pixel(4, 4), 0, 255, 0);
    EXPECT_RGB_NEAR(pixel(24, 4), 0x40, 0x40, 0);
}

// One untinted quad at (0, 0) over a plain background, probed at one pixel.
TEST_F(ShadersTest, SingleQuadCases) {
    struct Case {
        const char* why;
        const char* texture;
        float background;
        int sourceWidth, sourceHeight;
        int probeX;
        int r, g, b;
    };
    const Case cases[] = {
        {"a white opaque vertex colour draws the texel unchanged", "grey", 0, -1, -1, 3, 0x40, 0x80, 0xC0},
        // The atlas holds premultiplied texels, so half-transparent red over white keeps white's share.
        {"a translucent texel composites as premultiplied colour", "semi", 1, -1, -1, 3, 255, 127, 127},
        // "edge" sits at the atlas's right border; twice its width reaches past u = 1, where the
        // clamped edge texel (blue) must appear, not the wrapped-around red of column 4.
        {"coordinates past the image repeat the edge texel", "edge", 0, 12, 4, 9, 0, 0, 255},
    };
    TextureAtlas& atlas = standardAtlas();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        gpu().clear(c.background, c.background, c.background, 1);
        batch->draw(*atlas.texture(c.texture), 0, 0, 0, 0, c.sourceWidth, c.sourceHeight);
        batch->render();
        EXPECT_RGB_NEAR(pixel(c.probeX, 1), c.r, c.g, c.b);
    }
}

// Depth never clips a sprite: z and w come from the matrix, not the position.
TEST_F(ShadersTest, ProjectionTakesDepthFromTheMatrix) {
    TextureAtlas& atlas = standardAtlas();
    screen->modelViewMatrix[8] = 100;  // would push every vertex far out of the depth range
    gpu().clear(0, 0, 0, 1);
    batch->draw(*atlas.texture("red"), 0, 0);
    batch->render();
    EXPECT_RGB_NEAR(pixel(4, 4), 255, 0, 0);
}

TEST_F(ShadersTest, DisposeReleasesAndLossContextRebuildsTheProgram) {
    unsigned first = shaders->argb;
    ASSERT_NE(first, 0u);
    EXPECT_TRUE(glIsProgram(first));
    shaders->lossContext();
    EXPECT_NE(shaders->argb, 0u);
    EXPECT_TRUE(glIsProgram(shaders->argb));
    shaders->dispose();
    EXPECT_EQ(shaders->argb, 0u);
    EXPECT_FALSE(glIsProgram(first));
    shaders->dispose();  // a second release touches nothing
}

}  // namespace
}  // namespace tessaly
