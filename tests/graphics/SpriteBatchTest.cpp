#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <tuple>
#include <utility>
#include <vector>

#include "graphics/BatchFixture.h"
#include "graphics/SpriteEffect.h"
#include "graphics/Texture2D.h"
#include "platform/GpuError.h"

namespace tessaly {
namespace {

using test::AtlasPainter;
using test::BatchFixture;

// Vertex order of every quad: left-bottom, left-top, right-top, right-bottom.
enum Corner { LB = 0, LT = 1, RT = 2, RB = 3 };

class SpriteBatchTest : public BatchFixture {
protected:
    // Vertex `corner` of quad `quad` as written: x, y, u, v, r, g, b, a.
    std::array<float, 8> vertex(int quad, int corner) const {
        const float* v = batch->vertexData() + (quad * 4 + corner) * SpriteBatch::DATA_PER_VERTEX;
        std::array<float, 8> out{};
        for (int i = 0; i < 8; ++i) out[i] = v[i];
        return out;
    }
    void expectPosition(int quad, int corner, float x, float y) const {
        auto v = vertex(quad, corner);
        EXPECT_NEAR(v[0], x, 1e-4) << "quad " << quad << " corner " << corner;
        EXPECT_NEAR(v[1], y, 1e-4) << "quad " << quad << " corner " << corner;
    }
    void expectUv(int quad, int corner, float u, float v) const {
        auto vx = vertex(quad, corner);
        EXPECT_NEAR(vx[2], u, 1e-6) << "quad " << quad << " corner " << corner;
        EXPECT_NEAR(vx[3], v, 1e-6) << "quad " << quad << " corner " << corner;
    }
    // The axis-aligned box of a quad: left, top, right, bottom.
    std::array<float, 4> box(int quad) const {
        return {vertex(quad, LT)[0], vertex(quad, LT)[1], vertex(quad, RB)[0], vertex(quad, RB)[1]};
    }
};

TEST_F(SpriteBatchTest, TrimmedTextureDrawsInItsFrameBoxAndFlipsInPlace) {
    Texture2D& trim = *standardAtlas().texture("trim");
    batch->draw(trim, 100, 200);
    batch->draw(trim, 100, 200, 0, 0, -1, -1, 0xFFFFFF, 1, SpriteEffect::FLIP_HORIZONTAL);
    batch->draw(trim, 100, 200, 0, 0, -1, -1, 0xFFFFFF, 1, SpriteEffect::FLIP_VERTICAL);
    EXPECT_EQ(box(0), (std::array<float, 4>{104, 210, 134, 230}));
    EXPECT_EQ(box(1), (std::array<float, 4>{106, 210, 136, 230}));
    EXPECT_EQ(box(2), (std::array<float, 4>{104, 210, 134, 230}));  // bottom margin equals top here

    const float uL = 0, uR = 30 / 64.0f, vT = 16 / 64.0f, vB = 36 / 64.0f;
    expectUv(0, LT, uL, vT);
    expectUv(0, RB, uR, vB);
    expectUv(1, LT, uR, vT);
    expectUv(1, RB, uL, vB);
    expectUv(2, LT, uL, vB);
    expectUv(2, RB, uR, vT);
}

TEST_F(SpriteBatchTest, SubRectangleOfATrimmedTexture) {
    Texture2D& trim = *standardAtlas().texture("trim");
    // Either size -1 means the whole texture.
    batch->draw(trim, 100, 200, 7, 7, -1, 3);
    // The whole frame as a sub-rectangle: both margins before the pixels move the position.
    batch->draw(trim, 100, 200, 0, 0, 40, 40);
    // Inside the stored pixels: nothing moves, the source starts at the offset into them.
    batch->draw(trim, 100, 200, 10, 12, 10, 5);
    EXPECT_EQ(box(0), (std::array<float, 4>{104, 210, 134, 230}));
    EXPECT_EQ(box(1), (std::array<float, 4>{104, 210, 134, 230}));
    EXPECT_EQ(box(2), (std::array<float, 4>{100, 200, 110, 205}));
    expectUv(2, LT, 6 / 64.0f, 18 / 64.0f);
    expectUv(2, RB, 16 / 64.0f, 23 / 64.0f);
}

TEST_F(SpriteBatchTest, PicturesAtTheirOwnSizeLandOnWholePixelsTurnedOrScaledOnesDoNot) {
    Texture2D& red = *standardAtlas().texture("red");  // 8 x 8
    batch->draw(red, 10.25f, 20.75f);
    batch->drawEx(red, 10.5f, 20.4f, 1, 1, 0, 0, 0, 0xFFFFFF, 1, SpriteEffect::FLIP_HORIZONTAL);
    batch->drawEx_2(red, 10.6f, 20.2f, 0, 0, 4, 4);
    batch->drawColor(red, 10.4f, 20.6f, 0xFFFFFF, 1, 0xFFFFFF, 1, 0xFFFFFF, 1, 0xFFFFFF, 1);
    batch->drawEx(red, 10.25f, 20.75f, 1.5f, 1.5f, 0);
    batch->drawEx(red, 10.25f, 20.75f, 1, 1, 45);
    EXPECT_EQ(box(0), (std::array<float, 4>{10, 21, 18, 29}));
    EXPECT_EQ(box(1), (std::array<float, 4>{11, 20, 3, 28}));
    EXPECT_EQ(box(2), (std::array<float, 4>{11, 20, 15, 24}));
    EXPECT_EQ(box(3), (std::array<float, 4>{10, 21, 18, 29}));
    expectPosition(4, LT, 10.25f, 20.75f);
    expectPosition(5, LT, 10.25f, 20.75f);
}

// "half" is an untrimmed 20 x 10 texture.
TEST_F(SpriteBatchTest, DrawExRotatesAboutTheOriginAndMirrorsThroughScale) {
    Texture2D& half = *standardAtlas().texture("half");
    batch->drawEx(half, 50, 60, 1, 1, 90, 10, 5);
    batch->drawEx(half, 50, 60, 1, 1, 90, 10, 5, 0xFFFFFF, 1, SpriteEffect::FLIP_HORIZONTAL);
    expectPosition(0, LT, 55, 50);
    expectPosition(0, RT, 55, 70);
    expectPosition(0, RB, 45, 70);
    expectPosition(0, LB, 45, 50);
    expectPosition(1, LT, 45, 50);
    expectPosition(1, RT, 45, 70);
    expectPosition(1, RB, 55, 70);
    expectPosition(1, LB, 55, 50);
    // The flip acts through the scale; the texture coordinates stay unswapped.
    expectUv(1, LT, 8 / 64.0f, 0);
    expectUv(1, RB, 28 / 64.0f, 10 / 64.0f);
}

TEST_F(SpriteBatchTest, DrawExFlipMirrorsATrimmedPictureAboutX) {
    Texture2D& trim = *standardAtlas().texture("trim");
    batch->drawEx(trim, 300, 100, 1, 1, 0, 0, 0, 0xFFFFFF, 1, SpriteEffect::FLIP_HORIZONTAL);
    batch->drawEx3(trim, 300, 100, 2, 0.5f);
    // Mirrored: from x - ox - rw to x - ox.
    expectPosition(0, LT, 296, 110);
    expectPosition(0, RB, 266, 130);
    // drawEx3 is drawEx: the stored pixels' corners scaled.
    expectPosition(1, LT, 308, 105);
    expectPosition(1, RB, 368, 115);
}

TEST_F(SpriteBatchTest, OriginRoundsHalvesUpward) {
    Texture2D& red = *standardAtlas().texture("red");
    struct Case {
        float origin;
        float left;
    };
    const Case cases[] = {{2.5f, -3}, {-2.5f, 2}, {2.4f, -2}, {-2.6f, 3}};
    for (const Case& c : cases) batch->drawEx(red, 0, 0, 1, 1, 0, c.origin, 0);
    for (int q = 0; q < 4; ++q) expectPosition(q, LT, cases[q].left, 0);
}

TEST_F(SpriteBatchTest, RotationWithUnequalScalesShears) {
    Texture2D& red = *standardAtlas().texture("red");
    batch->drawEx(red, 0, 0, 2, 1, 90);
    // Rotated first: (8, 0) -> (0, 8); then x doubled: stays (0, 8). (0, 8) -> (-8, 0) -> (-16, 0).
    expectPosition(0, RT, 0, 8);
    expectPosition(0, LB, -16, 0);
}

TEST_F(SpriteBatchTest, DrawEx2DrawsASubRectangleFromTheFrameOrigin) {
    Texture2D& half = *standardAtlas().texture("half");
    batch->drawEx_2(half, 10, 20, 0, 0, 8, 10);
    batch->drawEx_2(half, 10, 20, 0, 0, -1, 4);
    EXPECT_EQ(box(0), (std::array<float, 4>{10, 20, 18, 30}));
    expectUv(0, LT, 8 / 64.0f, 0);
    expectUv(0, RB, 16 / 64.0f, 10 / 64.0f);
    EXPECT_EQ(box(1), (std::array<float, 4>{10, 20, 30, 30}));
    expectUv(1, RB, 28 / 64.0f, 10 / 64.0f);
}

// A picture whose transparent margins were trimmed away when it was packed: whatever part of its
// frame is asked for, the quad covers only its stored pixels and samples nothing of the cells
// packed next to it, whole, cut or turned the way beams are.
TEST_F(SpriteBatchTest, DrawEx2OfATrimmedPictureSamplesOnlyItsOwnCell) {
    // Stored 4 x 6 in green at the atlas corner, in a 12 x 8 frame at (4, 1); red cells touch it.
    AtlasPainter painter(16, 16);
    painter.fill(0, 0, 4, 6, GREEN).fill(4, 0, 12, 16, RED).fill(0, 6, 4, 10, RED);
    TextureAtlas& atlas = makeAtlas(painter, R"(<TextureAtlas imagePath="test.png">
        <SubTexture name="core" x="0" y="0" width="4" height="6" frameX="-4" frameY="-1"
                    frameWidth="12" frameHeight="8"/>
    </TextureAtlas>)");
    const Texture2D& core = *atlas.texture("core");
    gpu().clear(0, 0, 0, 1);
    batch->drawEx_2(core, 100, 100);
    batch->drawEx_2(core, 200, 100, 0, 0, 12, 4);   // cut through the stored rows
    batch->drawEx_2(core, 300, 100, 2, 3, 10, 5);  // cut on every side, its corner at the origin
    batch->drawEx_2(core, 400, 100, 0, 0, -1, -1, 1, 1, 90);
    batch->render();

    struct Box {
        int left, top, right, bottom;
    };
    const Box cores[] = {{104, 101, 108, 107}, {204, 101, 208, 104}, {302, 100, 306, 104}, {393, 104, 399, 108}};
    const std::vector<uint32_t> shot = gpu().readBackBuffer();
    const int width = gpu().backBufferWidth();
    int wrong = 0;
    for (int y = 90; y < 120; ++y)
        for (int x = 90; x < 420; ++x) {
            bool inside = false;
            for (const Box& b : cores) inside |= x >= b.left && x < b.right && y >= b.top && y < b.bottom;
            const uint32_t p = shot[static_cast<size_t>(y) * width + x];
            const bool ok = inside ? test::red(p) <= 1 && test::green(p) >= 254 && test::blue(p) <= 1
                                    : (p & 0xFFFFFF) == 0;
            if (!ok && ++wrong <= 5) ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << p;
        }
    EXPECT_EQ(wrong, 0);
}

TEST_F(SpriteBatchTest, DrawColorGivesEachCornerItsOwnColourAndCanStretch) {
    Texture2D& trim = *standardAtlas().texture("trim");
    batch->drawColor(trim, 100, 200, 0xFF0000, 0.1f, 0x00FF00, 0.2f, 0x0000FF, 0.3f, 0xFFFFFF, 0.4f);
    batch->drawColor(trim, 100, 200, 0xFFFFFF, 1, 0xFFFFFF, 1, 0xFFFFFF, 1, 0xFFFFFF, 1, 0, false);
    const std::array<float, 4> topLeft{1, 0, 0, 0.1f}, topRight{0, 1, 0, 0.2f}, bottomLeft{0, 0, 1, 0.3f},
        bottomRight{1, 1, 1, 0.4f};
    auto colour = [&](int corner) {
        auto v = vertex(0, corner);
        return std::array<float, 4>{v[4], v[5], v[6], v[7]};
    };
    EXPECT_EQ(colour(LT), topLeft);
    EXPECT_EQ(colour(RT), topRight);
    EXPECT_EQ(colour(LB), bottomLeft);
    EXPECT_EQ(colour(RB), bottomRight);
    EXPECT_EQ(box(0), (std::array<float, 4>{104, 210, 134, 230}));
    // Frame size: the stored pixels are stretched over 40 x 40, still shifted by the offset.
    EXPECT_EQ(box(1), (std::array<float, 4>{104, 210, 144, 250}));
    expectUv(1, RB, 30 / 64.0f, 36 / 64.0f);
}

// The two triangles share the left-bottom to right-top diagonal: the top-left colour never
// reaches below it.
TEST_F(SpriteBatchTest, DrawColorCornersMeetAlongTheRisingDiagonal) {
    gpu().clear(0, 0, 0, 1);
    batch->drawColor(*standardAtlas().texture("particle"), 0, 0, 0xFF0000, 1, 0, 1, 0, 1, 0, 1);
    batch->render();
    EXPECT_GT(test::red(pixel(2, 2)), 150);
    EXPECT_RGB_NEAR(pixel(12, 12), 0, 0, 0);
    EXPECT_RGB_NEAR(pixel(9, 9), 0, 0, 0);
}

TEST_F(SpriteBatchTest, DrawParticleScalesSizeAndOriginAndTurnsClockwise) {
    Texture2D& particle = *standardAtlas().texture("particle");
    batch->drawParticle(particle, 100, 100, 2, 0, 8, 8, 0.1f, 0.2f, 0.3f, 0.4f);
    batch->drawParticle(particle, 100, 100, 1, std::numbers::pi_v<float> / 2);
    EXPECT_EQ(box(0), (std::array<float, 4>{84, 84, 116, 116}));
    auto v = vertex(0, RB);
    EXPECT_EQ((std::array<float, 4>{v[4], v[5], v[6], v[7]}), (std::array<float, 4>{0.1f, 0.2f, 0.3f, 0.4f}));
    // A quarter turn clockwise on the view (y down) takes the right-top corner below the origin.
    expectPosition(1, RT, 100, 116);
    expectPosition(1, LB, 84, 100);
}

TEST_F(SpriteBatchTest, TintIsTheLow24BitsAndAlphaIsSeparate) {
    batch->draw(*standardAtlas().texture("red"), 0, 0, 0, 0, -1, -1, 0xABFF0000, 0.5f);
    for (int corner = 0; corner < 4; ++corner) {
        auto v = vertex(0, corner);
        EXPECT_EQ((std::array<float, 4>{v[4], v[5], v[6], v[7]}), (std::array<float, 4>{1, 0, 0, 0.5f}));
    }
}

TEST_F(SpriteBatchTest, RunsFollowCallOrderByAtlasAndBlendMode) {
    TextureAtlas& a = standardAtlas();
    TextureAtlas& b = standardAtlas();
    batch->draw(*a.texture("red"));
    batch->draw(*a.texture("white"));  // another sub-texture of the same atlas: same run
    batch->draw(*b.texture("red"));
    batch->draw(*a.texture("red"));
    EXPECT_EQ(batch->itemCount(), 3);
    batch->draw(*a.texture("red"), 0, 0, 0, 0, -1, -1, 0xFFFFFF, 1, 0, SpriteBatch::ADDITIVE_BLEND_MODE);
    EXPECT_EQ(batch->itemCount(), 4);
    EXPECT_EQ(batch->vertexCount(), 20);
    batch->render();
    EXPECT_EQ(batch->stats().drawCalls, 4);
    EXPECT_EQ(batch->itemCount(), 0);
    EXPECT_EQ(batch->vertexCount(), 0);
}

TEST_F(SpriteBatchTest, RunPoolGrowsPastItsFirstRecords) {
    TextureAtlas& a = standardAtlas();
    TextureAtlas& b = standardAtlas();
    gpu().clear(0, 0, 0, 1);
    for (int i = 0; i < 60; ++i) batch->draw(*(i % 2 ? b : a).texture("red"), static_cast<float>(i * 8), 0);
    EXPECT_EQ(batch->itemCount(), 60);
    batch->render();
    EXPECT_EQ(batch->stats().drawCalls, 60);
    EXPECT_RGB_NEAR(pixel(59 * 8 + 4, 4), 255, 0, 0);
}

TEST_F(SpriteBatchTest, FlushWithoutQuadsDrawsNothing) {
    gpu().clear(0, 0, 1, 1);
    batch->render();
    EXPECT_EQ(batch->stats().flushes, 1);
    EXPECT_EQ(batch->stats().drawCalls, 0);
    EXPECT_EQ(batch->stats().uploadedBytes, 0);
    EXPECT_RGB_NEAR(pixel(0, 0), 0, 0, 255);
}

// The pixels counted are those of the quads as placed, scaled and turned, read from wherever
// the quads were queued; off, only the quads are counted.
TEST_F(SpriteBatchTest, FlushCountsQuadsAndTheirPixelsWhereAsked) {
    for (const bool mapped : {true, false}) {
        SCOPED_TRACE(mapped ? "mapped" : "our memory");
        batch->writeMapped = mapped;
        const SpriteBatch::Stats before = batch->stats();
        Texture2D& red = *standardAtlas().texture("red");  // 8 x 8
        batch->countPixels = true;
        batch->draw(red, 10, 10);
        batch->drawParticle(red, 100, 100, 2, 0.7f, 4, 4);
        batch->render();
        EXPECT_EQ(batch->stats().quads - before.quads, 2);
        EXPECT_NEAR(batch->stats().pixels - before.pixels, 64 + 256, 1e-3);
        batch->countPixels = false;
        batch->draw(red, 10, 10);
        batch->render();
        EXPECT_EQ(batch->stats().quads - before.quads, 3);
        EXPECT_NEAR(batch->stats().pixels - before.pixels, 64 + 256, 1e-3);
    }
}

// 5001 quads of one texture: the last one, on top of the first, arrives in a second flush and
// still covers it, as if it had all been one flush. Each flush uploads only its own quads.
TEST_F(SpriteBatchTest, The5001stQuadStartsASecondFlush) {
    TextureAtlas& atlas = standardAtlas();
    batch->insideStretchQuads = std::numeric_limits<int>::max();  // one draw a flush, edges or not
    gpu().clear(0, 0, 0, 1);
    for (int i = 0; i < SpriteBatch::SPRITE_TOTAL; ++i)
        batch->draw(*atlas.texture("red"), static_cast<float>(i % 100 * 8), static_cast<float>(i / 100 * 8));
    EXPECT_EQ(batch->stats().flushes, 0);
    EXPECT_EQ(batch->vertexCount(), SpriteBatch::VERTEX_TOTAL);
    batch->draw(*atlas.texture("white"), 0, 0, 0, 0, -1, -1, 0x0000FF);
    EXPECT_EQ(batch->stats().flushes, 1);
    EXPECT_EQ(batch->stats().drawCalls, 1);
    constexpr long QUAD_BYTES = SpriteBatch::VERTEX_PER_SPRITE * SpriteBatch::DATA_PER_VERTEX * sizeof(float);
    EXPECT_EQ(batch->stats().uploadedBytes, SpriteBatch::SPRITE_TOTAL * QUAD_BYTES);  // the full 640,000
    EXPECT_EQ(batch->vertexCount(), 4);
    batch->render();
    EXPECT_EQ(batch->stats().flushes, 2);
    EXPECT_EQ(batch->stats().drawCalls, 2);
    EXPECT_EQ(batch->stats().uploadedBytes, (SpriteBatch::SPRITE_TOTAL + 1) * QUAD_BYTES);
    EXPECT_RGB_NEAR(pixel(4, 4), 0, 0, 255);
    EXPECT_RGB_NEAR(pixel(12, 4), 255, 0, 0);
    EXPECT_RGB_NEAR(pixel(99 * 8 + 4, 49 * 8 + 4), 255, 0, 0);
    EXPECT_RGB_NEAR(pixel(4, 50 * 8 + 4), 0, 0, 0);
}

// More flushes in one frame than the upload ring has buffers: each flush still draws its own
// quads, none of a buffer written again since.
TEST_F(SpriteBatchTest, FlushesPastTheUploadRingEachDrawTheirOwnQuads) {
    TextureAtlas& atlas = standardAtlas();
    gpu().clear(0, 0, 0, 1);
    for (int i = 0; i < 6; ++i) {
        batch->draw(*atlas.texture("white"), static_cast<float>(i * 10), 0, 0, 0, -1, -1, i % 2 ? 0xFF0000 : 0x0000FF);
        batch->render();
    }
    for (int i = 0; i < 6; ++i)
        EXPECT_RGB_NEAR(pixel(i * 10 + 4, 4), i % 2 ? 255 : 0, 0, i % 2 ? 0 : 255);
}

// A clip keeps quads inside its band and starts a run of its own; the opaque mode gives what
// blending gives for opaque pixels and leaves blending as it found it.
TEST_F(SpriteBatchTest, ClipBandsAndTheOpaqueModeDrawWhatBlendingWould) {
    TextureAtlas& atlas = standardAtlas();
    gpu().clear(0, 0, 0, 1);
    batch->draw(*atlas.texture("red"), 0, 0);
    batch->setClip(SpriteBatch::Clip{0, 0, 800, 3});
    batch->drawEx(*atlas.texture("grey"), 0, 0, 2, 2, 0, 0, 0, 0xFFFFFF, 1, 0, SpriteBatch::OPAQUE_BLEND_MODE);
    batch->setClip(std::nullopt);
    batch->draw(*atlas.texture("semi"), 20, 0);
    EXPECT_EQ(batch->itemCount(), 3);
    batch->render();
    EXPECT_RGB_NEAR(pixel(4, 1), 0x40, 0x80, 0xC0);  // inside the band
    EXPECT_RGB_NEAR(pixel(4, 5), 255, 0, 0);         // below it, the red square stays
    EXPECT_RGB_NEAR(pixel(12, 1), 0x40, 0x80, 0xC0);
    EXPECT_RGB_NEAR(pixel(12, 5), 0, 0, 0);
    // Blending is back on for the translucent square after the opaque run.
    EXPECT_RGB_NEAR(pixel(24, 4), 128, 0, 0);
}

TEST_F(SpriteBatchTest, PixelsOfFlipRotationAndTrim) {
    TextureAtlas& atlas = standardAtlas();
    Texture2D& half = *atlas.texture("half");  // red left half, blue right half
    gpu().clear(0, 0, 0, 1);
    batch->draw(half, 0, 0);
    batch->draw(half, 0, 20, 0, 0, -1, -1, 0xFFFFFF, 1, SpriteEffect::FLIP_HORIZONTAL);
    batch->drawEx(half, 100, 100, 1, 1, 90, 10, 5);  // red now on top
    batch->draw(*atlas.texture("trim"), 200, 200);
    batch->render();
    EXPECT_RGB_NEAR(pixel(3, 5), 255, 0, 0);
    EXPECT_RGB_NEAR(pixel(15, 5), 0, 0, 255);
    EXPECT_RGB_NEAR(pixel(3, 25), 0, 0, 255);
    EXPECT_RGB_NEAR(pixel(15, 25), 255, 0, 0);
    EXPECT_RGB_NEAR(pixel(100, 93), 255, 0, 0);
    EXPECT_RGB_NEAR(pixel(100, 107), 0, 0, 255);
    EXPECT_RGB_NEAR(pixel(110, 100), 0, 0, 0);
    EXPECT_RGB_NEAR(pixel(205, 211), 0, 255, 0);
    EXPECT_RGB_NEAR(pixel(233, 229), 0, 255, 0);
    EXPECT_RGB_NEAR(pixel(202, 211), 0, 0, 0);
    EXPECT_RGB_NEAR(pixel(205, 231), 0, 0, 0);
}

TEST_F(SpriteBatchTest, TextureOfADisposedAtlasCannotBeDrawn) {
    TextureAtlas& atlas = standardAtlas();
    auto red = atlas.texture("red");
    atlas.dispose();
    EXPECT_ANY_THROW(batch->draw(*red));
    EXPECT_ANY_THROW(batch->drawParticle(*red));
    EXPECT_EQ(batch->vertexCount(), 0);
}

// A frame whose drawing failed is dropped: clear() keeps its quads out of the next frame.
TEST_F(SpriteBatchTest, ClearedQuadsAreNotDrawn) {
    TextureAtlas& atlas = standardAtlas();
    gpu().clear(0, 0, 0, 1);
    batch->draw(*atlas.texture("red"));
    batch->clear();
    EXPECT_EQ(batch->vertexCount(), 0);
    batch->draw(*atlas.texture("white"), 20, 0);
    batch->render();
    EXPECT_RGB_NEAR(pixel(4, 4), 0, 0, 0);
    EXPECT_RGB_NEAR(pixel(24, 4), 255, 255, 255);
}

TEST_F(SpriteBatchTest, DrawsAgainAfterTheContextIsLostAndMadeAgain) {
    TextureAtlas& atlas = standardAtlas();
    batch->draw(*atlas.texture("red"));
    runtime->surface().simulateContextLoss();
    // The rest of the frame still queues, though not into the buffer the old context freed.
    batch->draw(*atlas.texture("red"), 10, 20);
    EXPECT_FLOAT_EQ(batch->vertexData()[SpriteBatch::VERTEX_PER_SPRITE * SpriteBatch::DATA_PER_VERTEX + 1], 28);
    // The old context is gone: the flush fails and the loop drops the frame.
    EXPECT_THROW(batch->render(), platform::GpuError);
    EXPECT_EQ(batch->vertexCount(), 8);
    batch->clear();

    runtime->surface().deliverNotices();
    Context::provideGpuContext(&gpu());
    ASSERT_EQ(gpu().generation(), 2);
    gpu().configureBackBuffer(800, 640);
    atlas.lossContext();
    shaders->lossContext();
    batch->lossContext();

    gpu().clear(0, 0, 0, 1);
    batch->draw(*atlas.texture("grey"), 30, 30);
    batch->drawEx(*atlas.texture("half"), 100, 100, 1, 1, 90, 10, 5, 0xFFFFFF, 0.5f, 0,
                  SpriteBatch::ADDITIVE_BLEND_MODE);
    batch->render();
    EXPECT_RGB_NEAR(pixel(4, 4), 0, 0, 0);
    EXPECT_RGB_NEAR(pixel(33, 33), 0x40, 0x80, 0xC0);
    EXPECT_RGB_NEAR(pixel(100, 93), 128, 0, 0);
}

// One frame of everything together, written out for a person to look at.
TEST_F(SpriteBatchTest, ComposedFrame) {
    TextureAtlas& atlas = standardAtlas();
    gpu().clear(0.08f, 0.1f, 0.16f, 1);
    Texture2D sky = *atlas.texture("white");
    sky.width = 800;
    sky.height = 200;
    batch->drawColor(sky, 0, 0, 0x203060, 1, 0x203060, 1, 0xE08040, 1, 0xE08040, 1, 0, false);
    for (int i = 0; i < 24; ++i)
        batch->draw(*atlas.texture("grey"), static_cast<float>(i * 32), 400, 0, 0, -1, -1,
                    0x808080 + static_cast<uint32_t>(i * 0x050302));
    for (int i = 0; i < 12; ++i)
        batch->drawEx(*atlas.texture("half"), static_cast<float>(80 + i * 55), 300, 2, 2, i * 30.0f, 10, 5);
    batch->draw(*atlas.texture("trim"), 100, 450);
    batch->draw(*atlas.texture("trim"), 160, 450, 0, 0, -1, -1, 0xFFFFFF, 1, SpriteEffect::FLIP_HORIZONTAL);
    for (int i = 0; i < 40; ++i)
        batch->drawParticle(*atlas.texture("particle"), static_cast<float>(400 + 6 * i), 520,
                            1 + i * 0.05f, i * 0.2f, 8, 8, 1, 0.5f, 0.1f, 0.35f, SpriteBatch::ADDITIVE_BLEND_MODE);
    batch->draw(*atlas.texture("semi"), 600, 100, 0, 0, -1, -1, 0xFFFFFF, 1);
    batch->render();
    saveFrame("sprite_batch_frame.png");
    EXPECT_RGB_NEAR(pixel(400, 0), 0x20, 0x30, 0x60);
    EXPECT_GT(test::red(pixel(400, 180)), 0xC0);  // the stretched edge rows fade: bilinear
}

}  // namespace
}  // namespace tessaly

namespace tessaly {
namespace {

// Pictures drawn one texel per pixel sample nearest, which must give exactly what bilinear gave;
// anything scaled, turned, off the pixel grid or under a zoom keeps bilinear, unless all it
// samples is one colour.
class SpriteBatchSamplingTest : public test::BatchFixture {
protected:
    // Every texel differs from its neighbours, at every alpha, so any bleed of a neighbour shows.
    TextureAtlas& noiseAtlas() {
        test::AtlasPainter painter(64, 64);
        uint32_t seed = 12345;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                seed = seed * 1664525u + 1013904223u;
                const auto byte = [&](int shift) { return static_cast<uint8_t>(seed >> shift); };
                painter.fill(x, y, 1, 1, {byte(24), byte(16), byte(8), static_cast<uint8_t>(y < 32 ? 255 : byte(4))});
            }
        // One colour with its ring ("flat"), and the same block whose ring is noise ("framed").
        painter.fill(50, 2, 8, 8, {90, 160, 220, 200});
        return makeAtlas(painter, R"(<TextureAtlas imagePath="noise.png">
            <SubTexture name="opaque" x="0" y="0" width="40" height="32"/>
            <SubTexture name="mixed" x="8" y="24" width="48" height="40"/>
            <SubTexture name="trim" x="2" y="2" width="20" height="20" frameX="-3" frameY="-5"
                        frameWidth="30" frameHeight="30"/>
            <SubTexture name="flat" x="51" y="3" width="6" height="6"/>
            <SubTexture name="framed" x="50" y="2" width="8" height="8"/>
        </TextureAtlas>)");
    }

    // Each case once: quads at their own size (whole, sub-rectangle, mirrored, through the matrix,
    // corner colours), and others that must stay bilinear (scaled, turned, between pixels).
    void drawCases(TextureAtlas& atlas) {
        Texture2D& opaque = *atlas.texture("opaque");
        Texture2D& mixed = *atlas.texture("mixed");
        Texture2D& trim = *atlas.texture("trim");
        batch->draw(opaque, 10, 10);
        batch->draw(mixed, 60, 10, 0, 0, -1, -1, 0x80C0FF, 0.75f);
        batch->draw(trim, 120, 10, 0, 0, -1, -1, 0xFFFFFF, 1, SpriteEffect::FLIP_HORIZONTAL);
        batch->draw(mixed, 170, 10, 5, 7, 20, 15, 0xFFFFFF, 1, SpriteEffect::FLIP_VERTICAL);
        batch->drawEx(mixed, 220, 10, 1, 1, 0, 12, 9);
        batch->drawEx(opaque, 300, 10, -1, 1);
        batch->drawColor(mixed, 320, 10, 0xFF0000, 1, 0x00FF00, 0.5f, 0x0000FF, 1, 0xFFFFFF, 0.25f);
        batch->draw(opaque, 10, 100, 0, 0, -1, -1, 0xFFFFFF, 1, 0, SpriteBatch::ADDITIVE_BLEND_MODE);
        batch->drawEx(mixed, 60, 100, 2, 1.5f);
        batch->drawEx(mixed, 200, 100, 1, 1, 30, 20, 20);
        batch->drawEx(mixed, 280, 100.5f, 1.25f, 1);
        batch->drawParticle(mixed, 380.3f, 120.6f, 1, 0.4f, 8, 8);
        batch->drawColor(opaque, 440, 100, 0xFFFFFF, 1, 0xFFFFFF, 1, 0xFFFFFF, 1, 0xFFFFFF, 1,
                         SpriteBatch::DEFAULT_BLEND_MODE, false);
        batch->draw(opaque, 500, 100);
        // Stretched as the sky is, and turned: one colour samples nearest, the framed block not.
        Texture2D& flat = *atlas.texture("flat");
        Texture2D& framed = *atlas.texture("framed");
        flat.width = framed.width = 300;
        flat.height = framed.height = 90;
        batch->drawColor(flat, 10, 200, 0xFF8080, 1, 0x80FF80, 0.5f, 0x8080FF, 1, 0xFFFFFF, 0.75f,
                         SpriteBatch::DEFAULT_BLEND_MODE, false);
        batch->drawColor(framed, 10, 320, 0xFF8080, 1, 0x80FF80, 0.5f, 0x8080FF, 1, 0xFFFFFF, 0.75f,
                         SpriteBatch::DEFAULT_BLEND_MODE, false);
        batch->drawEx(flat, 400, 250, 9.5f, 7.25f, 20, 3, 3);
        flat.width = framed.width = 6;
        flat.height = framed.height = 6;
    }

    std::tuple<std::vector<uint32_t>, long, long> manyFlushes(TextureAtlas& atlas);

    std::vector<uint32_t> frame(TextureAtlas& atlas, bool nearestWhereExact) {
        gpu().clear(0.2f, 0.3f, 0.4f, 1);
        batch->nearestWhereExact = nearestWhereExact;
        batch->nearestMinimumPixels = 0;  // every case its own stretch
        drawCases(atlas);
        batch->render();
        return gpu().readBackBuffer();
    }
};

TEST_F(SpriteBatchSamplingTest, NearestWhereExactGivesTheBilinearPictureAndSplitsRunsOnlyThere) {
    TextureAtlas& atlas = noiseAtlas();
    const std::vector<uint32_t> bilinear = frame(atlas, false);
    const long callsBilinear = batch->stats().drawCalls;
    const std::vector<uint32_t> chosen = frame(atlas, true);
    EXPECT_EQ(callsBilinear, 3);  // normal, additive, normal
    // The last run splits: the scaled, turned and off-grid quads, the two at their size with the
    // stretched flat block, the framed block, the turned flat block.
    EXPECT_EQ(batch->stats().drawCalls - callsBilinear, 6);
    ASSERT_EQ(bilinear.size(), chosen.size());
    size_t differing = 0;
    for (size_t i = 0; i < chosen.size(); ++i) differing += chosen[i] != bilinear[i];
    EXPECT_EQ(differing, 0u);
    saveFrame("sprite_batch_sampling.png", true);
}

// A switch of sampler costs more than nearest sampling saves on a few pixels: a short stretch at
// their size stays bilinear in the run's one draw, one covering enough pixels switches.
TEST_F(SpriteBatchSamplingTest, OnlyStretchesCoveringEnoughPixelsSwitchToNearest) {
    Texture2D& opaque = *noiseAtlas().texture("opaque");  // 40 x 32
    const int enough = static_cast<int>(std::ceil(batch->nearestMinimumPixels / (40 * 32)));
    for (const auto& [atSize, draws] : {std::pair{enough - 1, 1}, std::pair{enough, 2}}) {
        const long before = batch->stats().drawCalls;
        batch->drawEx(opaque, 100, 100, 1, 1, 30);
        for (int i = 0; i < atSize; ++i) batch->draw(opaque, static_cast<float>(i % 16 * 45), static_cast<float>(i / 16 * 40));
        batch->render();
        EXPECT_EQ(batch->stats().drawCalls - before, draws) << atSize << " quads at their size";
    }
}

// Long stretches inside the view are drawn apart from the quads that leave it, which alone take
// the software renderer's clipping path; the pixels stay those of the one draw.
TEST_F(SpriteBatchSamplingTest, StretchesInsideTheViewDrawApartFromQuadsLeavingIt) {
    Texture2D& mixed = *noiseAtlas().texture("mixed");  // 48 x 40, turned about its middle
    const int stretch = batch->insideStretchQuads;
    // Inside, one across the left edge, one too few inside, one across the bottom, inside again.
    auto picture = [&](int insideStretch) {
        batch->insideStretchQuads = insideStretch;
        gpu().clear(0.2f, 0.3f, 0.4f, 1);
        const long before = batch->stats().drawCalls;
        for (int i = 0; i <= 3 * stretch; ++i) {
            if (i == stretch)
                batch->drawEx(mixed, 10, 300, 1, 1, 30, 24, 20);
            else if (i == 2 * stretch)
                batch->drawEx(mixed, 400, 630, 1, 1, 60, 24, 20);
            else
                batch->drawEx(mixed, static_cast<float>(60 + i % 20 * 35), static_cast<float>(60 + i / 20 * 45), 1, 1,
                              static_cast<float>(i * 7), 24, 20, 0xFFFFFF, 0.8f);
        }
        batch->render();
        return std::pair{gpu().readBackBuffer(), batch->stats().drawCalls - before};
    };
    const auto [whole, wholeDraws] = picture(std::numeric_limits<int>::max());
    const auto [apart, apartDraws] = picture(stretch);
    EXPECT_EQ(wholeDraws, 1);
    EXPECT_EQ(apartDraws, 3);
    EXPECT_TRUE(apart == whole) << "the split draws changed pixels";
    saveFrame("sprite_batch_view_edges.png", true);
}

// A picture of opaque white gives its tint alone, so it is drawn without reading a texel: the
// same pixels as sampling it, stretched with corner colours at any alpha, in every blend mode.
TEST_F(SpriteBatchSamplingTest, APictureOfOpaqueWhiteDrawsItsTintWithoutSampling) {
    test::AtlasPainter painter(16, 16);
    painter.fill(0, 0, 16, 8, {255, 255, 255, 255});
    painter.fill(0, 8, 16, 8, {255, 255, 254, 255});
    TextureAtlas& atlas = makeAtlas(painter, R"(<TextureAtlas imagePath="white.png">
        <SubTexture name="white" x="1" y="1" width="6" height="6"/>
        <SubTexture name="nearly" x="1" y="9" width="6" height="6"/>
    </TextureAtlas>)");
    Texture2D& white = *atlas.texture("white");
    Texture2D& nearly = *atlas.texture("nearly");
    EXPECT_TRUE(white.white);
    EXPECT_TRUE(nearly.uniform);
    EXPECT_FALSE(nearly.white);
    white.width = nearly.width = 400;
    white.height = nearly.height = 150;
    auto picture = [&](bool cheapest) {
        gpu().clear(0.2f, 0.3f, 0.4f, 1);
        batch->nearestWhereExact = cheapest;
        batch->nearestMinimumPixels = 0;
        const long before = batch->stats().drawCalls;
        int mode = 0;
        for (float alpha : {1.0f, 0.8f, 0.37f, 0.05f}) {
            const int blend = std::array{SpriteBatch::OPAQUE_BLEND_MODE, SpriteBatch::DEFAULT_BLEND_MODE,
                                         SpriteBatch::ADDITIVE_BLEND_MODE}[mode++ % 3];
            const float y = 40 * float(mode);
            batch->drawColor(white, 5, y, 0x3A7BD5, alpha, 0xF2C94C, 1, 0x101820, alpha * 0.5f, 0xFFFFFF, 0.9f,
                             blend, false);
            batch->drawColor(nearly, 410, y, 0x3A7BD5, alpha, 0xF2C94C, 1, 0x101820, alpha * 0.5f, 0xFFFFFF, 0.9f,
                             blend, false);
        }
        batch->drawEx(white, 300, 300, 40, 25, 0.6f, 3, 3, 0xC04080, 0.7f);
        batch->render();
        return std::pair{gpu().readBackBuffer(), batch->stats().drawCalls - before};
    };
    const auto [sampled, sampledDraws] = picture(false);
    const auto [cheapest, cheapestDraws] = picture(true);
    EXPECT_GT(cheapestDraws, sampledDraws);
    size_t differing = 0;
    for (size_t i = 0; i < cheapest.size(); ++i) differing += cheapest[i] != sampled[i];
    EXPECT_EQ(differing, 0u);
    saveFrame("sprite_batch_white.png", true);
}

// A frame of many flushes round the upload ring, runs of every kind, quads across the view's
// edges, and a batch cleared half way, with the flushes and bytes it took.
std::tuple<std::vector<uint32_t>, long, long> SpriteBatchSamplingTest::manyFlushes(TextureAtlas& atlas) {
    Texture2D& mixed = *atlas.texture("mixed");
    Texture2D& opaque = *atlas.texture("opaque");
    batch->nearestMinimumPixels = 0;  // every stretch at its size samples nearest
    gpu().clear(0.2f, 0.3f, 0.4f, 1);
    const SpriteBatch::Stats before = batch->stats();
    batch->draw(opaque, 0, 0);
    batch->clear();
    drawCases(atlas);
    for (int i = 0; i < 6 * SpriteBatch::SPRITE_TOTAL + 77; ++i) {
        // Each flush's quads in a band of their own, so none is hidden under a later one.
        const auto x = static_cast<float>((i * 37) % 860 - 30);
        const auto y = static_cast<float>(i / SpriteBatch::SPRITE_TOTAL * 105 + (i * 53) % 80 - 30);
        if (i % 5 == 0)
            batch->drawEx(mixed, x, y, 1, 1, static_cast<float>(i % 360), 24, 20, 0xFFFFFF - static_cast<uint32_t>(i), 0.7f);
        else if (i % 97 == 0)
            batch->draw(opaque, x, y, 0, 0, -1, -1, 0x80FF80, 1, 0, SpriteBatch::ADDITIVE_BLEND_MODE);
        else
            batch->draw(i % 2 ? mixed : opaque, x, y, 0, 0, -1, -1, 0xFFFFFF - static_cast<uint32_t>(i * 3), 1);
    }
    batch->render();
    const SpriteBatch::Stats& after = batch->stats();
    return std::tuple{gpu().readBackBuffer(), after.flushes - before.flushes, after.uploadedBytes - before.uploadedBytes};
}

// Quads written straight into the mapped buffer draw what the copy from the batch's own memory
// drew.
TEST_F(SpriteBatchSamplingTest, WritingStraightIntoTheBufferDrawsWhatTheCopyDrew) {
    TextureAtlas& atlas = noiseAtlas();
    batch->writeMapped = false;
    const auto [copied, copiedFlushes, copiedBytes] = manyFlushes(atlas);
    batch->writeMapped = true;
    const auto [mapped, mappedFlushes, mappedBytes] = manyFlushes(atlas);
    EXPECT_EQ(mappedFlushes, copiedFlushes);
    EXPECT_GT(mappedFlushes, 4);
    EXPECT_EQ(mappedBytes, copiedBytes);
    EXPECT_TRUE(mapped == copied) << "writing the quads into the mapped buffer changed pixels";
    saveFrame("sprite_batch_mapped.png", true);
}

// Drawing the first quads' indices from a stretch's first vertex draws what naming the stretch's
// own indices drew, in the same draws.
TEST_F(SpriteBatchSamplingTest, DrawsFromAStretchsFirstVertexGiveWhatItsOwnIndicesGave) {
    TextureAtlas& atlas = noiseAtlas();
    batch->baseVertexDraws = false;
    long draws = batch->stats().drawCalls;
    const std::vector<uint32_t> own = std::get<0>(manyFlushes(atlas));
    const long ownDraws = batch->stats().drawCalls - draws;
    batch->baseVertexDraws = true;
    draws = batch->stats().drawCalls;
    const std::vector<uint32_t> shifted = std::get<0>(manyFlushes(atlas));
    EXPECT_EQ(batch->stats().drawCalls - draws, ownDraws);
    EXPECT_GT(ownDraws, 7);
    EXPECT_TRUE(shifted == own) << "drawing from the stretch's first vertex changed pixels";
}

TEST_F(SpriteBatchSamplingTest, AZoomedViewSamplesBilinearEverywhere) {
    TextureAtlas& atlas = noiseAtlas();
    for (int column : {0, 1, 4, 5}) screen->modelViewMatrix[column] *= 1.5;  // the first zoom step
    const std::vector<uint32_t> bilinear = frame(atlas, false);
    const long callsBilinear = batch->stats().drawCalls;
    EXPECT_EQ(frame(atlas, true), bilinear);
    // Only the one-colour blocks sample nearest under a zoom.
    EXPECT_EQ(batch->stats().drawCalls - callsBilinear, callsBilinear + 3);
}

}  // namespace
}  // namespace tessaly
