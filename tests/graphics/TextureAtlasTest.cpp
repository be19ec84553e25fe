/*
 * Builds atlases from PNGs drawn in memory and XML descriptor strings, then compares the uploaded
 * GL texture, the parsed sub-textures and the answers about opaque and painted pixels with values
 * worked out by hand. An atlas takes the PNG and the descriptor in its constructor, or the pixels
 * of an earlier decode as a third argument, and is then asked through texture, opaque,
 * opaqueWhenDrawn and paintColumns. The later tests follow its lifetime: failures while it is
 * built, a lost context followed by lossContext, and dispose. Tests that take the GPU context away
 * do so after building the atlases that need one.
 */
#include "graphics/TextureAtlas.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <thread>

#include "graphics/AtlasTestSupport.h"
#include "platform/GpuError.h"
#include "platform/ImageDecoder.h"

namespace tessaly {
namespace {

using test::AtlasFixture;
using test::Rgba;

const char* ONE_TEXTURE = R"(<TextureAtlas><SubTexture name="a" x="0" y="0" width="1" height="1"/></TextureAtlas>)";

// 2 x 2: opaque red, half-transparent orange, fully transparent green, opaque dark blue.
std::vector<uint8_t> fourPixels() {
    return test::makePng(2, 2, [](int x, int y) -> Rgba {
        static const Rgba px[4] = {{255, 0, 0, 255}, {200, 100, 50, 128}, {0, 255, 0, 0}, {10, 20, 30, 255}};
        // Row by row: (1, 0) is index 1, the orange, and (0, 1) is index 2, the green.
        return px[y * 2 + x];
    });
}

// The rows of fourPixels with each colour scaled by alpha / 255: at alpha 128 the orange 200, 100,
// 50 becomes 100, 50, 25, and at alpha 0 the green loses its colour altogether.
const std::vector<uint8_t> FOUR_PREMULTIPLIED = {255, 0, 0, 255, 100, 50, 25, 128, 0, 0, 0, 0, 10, 20, 30, 255};

TEST_F(AtlasFixture, UploadsPremultipliedImageOfItsOwnSizeWithClampedBilinearSampling) {
    TextureAtlas atlas(fourPixels(), ONE_TEXTURE);
    EXPECT_EQ(atlas.width, 2);
    EXPECT_EQ(atlas.height, 2);
    ASSERT_TRUE(glIsTexture(atlas.source));
    EXPECT_EQ(test::readTexture(atlas.source, 2, 2), FOUR_PREMULTIPLIED);

    glBindTexture(GL_TEXTURE_2D, atlas.source);
    // The starting values differ from the expected ones, so a query that writes nothing fails the
    // test; maxLevel starts at -1 because 0 is the right answer.
    GLint minFilter = 0, magFilter = 0, wrapS = 0, wrapT = 0, maxLevel = -1;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrapS);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrapT);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, &maxLevel);
    glBindTexture(GL_TEXTURE_2D, 0);
    EXPECT_EQ(minFilter, GL_LINEAR);  // a mipmap filter would leave the texture incomplete
    EXPECT_EQ(magFilter, GL_LINEAR);
    EXPECT_EQ(wrapS, GL_CLAMP_TO_EDGE);
    EXPECT_EQ(wrapT, GL_CLAMP_TO_EDGE);
    EXPECT_EQ(maxLevel, 0);
}

// A 70-wide atlas (so a row spans two mask words), opaque but for one translucent pixel at
// (66, 1) and one transparent pixel at (2, 3).
TEST_F(AtlasFixture, OpaqueTellsWhetherEveryPixelOfARectangleIsFull) {
    TextureAtlas atlas(test::makePng(70, 4,
                                     [](int x, int y) -> Rgba {
                                         // One step below full alpha, so a test for "nearly
                                         // opaque" would be caught here.
                                         if (x == 66 && y == 1) return {9, 9, 9, 254};
                                         if (x == 2 && y == 3) return {0, 0, 0, 0};
                                         return {9, 9, 9, 255};
                                     }),
                       R"(<TextureAtlas><SubTexture name="whole" x="0" y="0" width="70" height="4"/>
                          <SubTexture name="left" x="10" y="0" width="20" height="2"/></TextureAtlas>)");
    // Right and bottom are exclusive: the first case ends at column 66 and row 3 and so just
    // misses both odd pixels, while the second ends at 67 and takes in (66, 1). A rectangle that
    // leaves the atlas or is empty is not opaque. The last two cases lie beyond the first
    // 64-column word and across its border.
    struct Case {
        int left, top, right, bottom;
        bool opaque;
    } cases[] = {{0, 0, 66, 3, true},   {0, 0, 67, 2, false}, {67, 0, 70, 4, true},  {60, 2, 70, 4, true},
                 {0, 0, 3, 4, false},   {3, 0, 70, 1, true},  {0, 0, 71, 1, false}, {-1, 0, 5, 1, false},
                 {5, 5, 5, 5, false},   {64, 0, 66, 1, true}, {63, 0, 65, 1, true}};
    for (const Case& c : cases)
        EXPECT_EQ(atlas.opaque(c.left, c.top, c.right, c.bottom), c.opaque)
            << c.left << ", " << c.top << " - " << c.right << ", " << c.bottom;
    // A picture counts the ring around it too, cut at the atlas's edges.
    EXPECT_TRUE(atlas.opaqueWhenDrawn(*atlas.texture("left")));
    // The whole picture holds both odd pixels. The ring of "left" reaches columns 9 and 30 and row
    // 2, still clear of them.
    EXPECT_FALSE(atlas.opaqueWhenDrawn(*atlas.texture("whole")));
}

// Each column's paint counts the ring around the picture, clamped at the atlas's edges: a 70 x 6
// atlas, clear but for a translucent pixel at (1, 1), an opaque column at x 3 from row 2 down, a
// faint pixel at (67, 4) past the first mask word and an opaque corner pixel at (0, 0).
TEST_F(AtlasFixture, PaintColumnsGiveTheRowsOfPaintAndOfOpaqueToTheBottom) {
    TextureAtlas atlas(test::makePng(70, 6,
                                     [](int x, int y) -> Rgba {
                                         if (x == 1 && y == 1) return {9, 9, 9, 100};
                                         if (x == 3 && y >= 2) return {9, 9, 9, 255};
                                         if (x == 67 && y == 4) return {0, 0, 0, 1};
                                         if (x == 0 && y == 0) return {9, 9, 9, 255};
                                         return {0, 0, 0, 0};
                                     }),
                       R"(<TextureAtlas><SubTexture name="inner" x="1" y="1" width="68" height="4"/>
                          <SubTexture name="corner" x="0" y="0" width="4" height="2"/></TextureAtlas>)");
    const auto inner = atlas.paintColumns(*atlas.texture("inner"));
    ASSERT_TRUE(inner);
    // 68 columns of picture and one of ring on either side, numbered -1 to 68.
    ASSERT_EQ(inner->columns.size(), 70u);
    // Columns and rows count from the picture's corner at (1, 1), so column 2 is atlas column 3,
    // and its opaque run from atlas row 2 down is rows 1 to 4. Ring rows run from -1 to 4. A
    // column without paint has first 5 and last -1, and opaqueFrom 5 means that the bottom row is
    // not opaque. Alpha 1 already counts as paint, as column 66 shows.
    struct Case {
        int column, first, last, opaqueFrom;
    } cases[] = {{-1, -1, -1, 5}, {0, 0, 0, 5}, {1, 5, -1, 5}, {2, 1, 4, 1}, {66, 3, 3, 5}, {68, 5, -1, 5}};
    for (const Case& c : cases) {
        const PaintColumns::Column& column = inner->at(c.column);
        EXPECT_EQ(column.first, c.first) << c.column;
        EXPECT_EQ(column.last, c.last) << c.column;
        EXPECT_EQ(column.opaqueFrom, c.opaqueFrom) << c.column;
    }
    // Past the atlas's top left, the ring reads the corner pixel again.
    const auto corner = atlas.paintColumns(*atlas.texture("corner"));
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->at(-1).first, -1);
    EXPECT_EQ(corner->at(-1).last, 0);
    // Atlas row 2 is the ring row just below this two-row picture, so paint and the opaque run
    // both start there.
    EXPECT_EQ(corner->at(3).first, 2);
    EXPECT_EQ(corner->at(3).opaqueFrom, 2);
    EXPECT_EQ(atlas.paintColumns(*atlas.texture("corner")), corner);  // found once
}

// One descriptor entry and what it must parse to. The raw size is the area on the atlas, width and
// height are the size with the trimmed border put back, and the offsets are frameX and frameY
// negated.
struct ReadCase {
    const char* name;
    const char* attributes;
    int x, y, rawWidth, rawHeight, width, height, offsetX, offsetY;
};

TEST_F(AtlasFixture, ReadsEverySubTextureOfTheDescriptor) {
    // A frame size counts only when both sides are given: with frameWidth 0, "heightOnly" falls
    // back to its raw 30 x 20 yet keeps the offset 2 from frameX. Fractions are cut towards zero
    // (-3.5 gives -3), and spaces, exponents and hex are read. Text with a tail such as "12px"
    // gives 0, as do inf and nan, while finite numbers too large are held at plus or minus
    // 2147483647.
    const ReadCase cases[] = {
        {"plain", R"(x="4" y="6" width="10" height="12")", 4, 6, 10, 12, 10, 12, 0, 0},
        {"trimmed", R"(x="1" y="2" width="30" height="20" frameX="-3" frameY="-5" frameWidth="40" frameHeight="50")",
         1, 2, 30, 20, 40, 50, 3, 5},
        {"heightOnly", R"(width="30" height="20" frameWidth="0" frameHeight="50" frameX="-2")",
         0, 0, 30, 20, 30, 20, 2, 0},
        {"fractions", R"(x="12.9" y="-3.5" width=" 7 " height="1e1")", 12, -3, 7, 10, 7, 10, 0, 0},
        {"garbage", R"(x="abc" y="" width="12px" height="0x10")", 0, 0, 0, 16, 0, 16, 0, 0},
        {"huge", R"(x="1e30" y="-1e30" width="inf" height="nan")", 2147483647, -2147483647, 0, 0, 0, 0, 0, 0},
        {"absent", "", 0, 0, 0, 0, 0, 0, 0, 0},
    };
    std::string xml = "<?xml version=\"1.0\"?>\n<TextureAtlas imagePath=\"x.png\">\n<!-- note -->\n";
    for (const auto& c : cases) xml += std::string("<SubTexture name=\"") + c.name + "\" " + c.attributes + "/>\n";
    // The element's tag does not matter: this one is stored under its name like a SubTexture.
    xml += "<Other name=\"otherElement\" width=\"3\" height=\"4\">text</Other>\n";
    xml += "<SubTexture width=\"5\" height=\"6\"/>\n";  // no name: stored under ""
    xml += "<SubTexture name=\"plain\" x=\"99\" width=\"1\" height=\"1\"/>\n";  // replaces the first "plain"
    xml += "</TextureAtlas>";

    TextureAtlas atlas(test::solidPng(4, 4), xml);
    // Seven cases, "otherElement" and the nameless one make nine; the second "plain" adds no
    // entry.
    ASSERT_EQ(atlas.textures.size(), std::size(cases) + 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto t = atlas.texture(c.name);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->owner, &atlas);
        // The later duplicate won, so the numbers of this case's row no longer apply.
        if (std::string(c.name) == "plain") {
            EXPECT_EQ(t->x, 99);
            EXPECT_EQ(t->rawWidth, 1);
            continue;
        }
        EXPECT_EQ(t->x, c.x);
        EXPECT_EQ(t->y, c.y);
        EXPECT_EQ(t->rawWidth, c.rawWidth);
        EXPECT_EQ(t->rawHeight, c.rawHeight);
        EXPECT_EQ(t->width, c.width);
        EXPECT_EQ(t->height, c.height);
        EXPECT_EQ(t->offsetX, c.offsetX);
        EXPECT_EQ(t->offsetY, c.offsetY);
    }
    auto trimmed = atlas.texture("trimmed");
    // The frame is 40 wide, the picture 30 and its left offset 3, which leaves 7; downwards, 50 -
    // 20 - 5 leaves 25.
    EXPECT_EQ(trimmed->width - trimmed->rawWidth - trimmed->offsetX, 7);     // right margin
    EXPECT_EQ(trimmed->height - trimmed->rawHeight - trimmed->offsetY, 25);  // bottom margin
    EXPECT_EQ(atlas.texture("otherElement")->rawHeight, 4);
    EXPECT_EQ(atlas.texture("")->rawWidth, 5);
    EXPECT_EQ(atlas.texture("missing"), nullptr);
}

// A damaged descriptor may place a picture at the ends of int: what it samples is cut to the atlas
// without wrapping, and one too big for paint columns has none.
TEST_F(AtlasFixture, PicturesAtTheEndsOfTheNumbersSampleOnlyWhatLiesInTheAtlas) {
    // "farLeftAndWide" starts at -2147483647 and is 2147483647 wide, so it ends just before atlas
    // column 0, and its ring still touches that column: hence it draws paint. "farDownAndTall" is
    // one column wide, so its height alone must be what denies it paint columns. "farRight" is
    // small enough for its 4 + 2 columns, though they hold nothing of the atlas.
    const struct Case {
        const char* name;
        const char* attributes;
        bool drawsPaint;  // its window keeps pixels of the opaque white atlas
        size_t columns;   // 0: none
    } cases[] = {
        {"farRight", R"(x="1e30" y="0" width="4" height="4")", false, 6},
        {"farLeftAndWide", R"(x="-1e30" y="0" width="1e30" height="2")", true, 0},
        {"farDownAndTall", R"(x="0" y="1e30" width="1" height="1e30")", false, 0},
    };
    std::string xml = "<TextureAtlas>";
    for (const auto& c : cases) xml += std::string("<SubTexture name=\"") + c.name + "\" " + c.attributes + "/>";
    TextureAtlas atlas(test::solidPng(4, 4), xml + "</TextureAtlas>");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto t = atlas.texture(c.name);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->uniform, c.drawsPaint);
        EXPECT_EQ(t->white, c.drawsPaint);
        EXPECT_EQ(atlas.opaqueWhenDrawn(*t), c.drawsPaint);
        const auto paint = atlas.paintColumns(*t);
        EXPECT_EQ(paint ? paint->columns.size() : 0u, c.columns);
    }
}

TEST_F(AtlasFixture, BadInputFailsWithAClearError) {
    // Nothing at all, plain text, and a SubTexture left open when its parent closes.
    const char* badDescriptors[] = {"", "not xml", "<TextureAtlas><SubTexture name=\"a\"></TextureAtlas>"};
    for (const char* xml : badDescriptors) {
        SCOPED_TRACE(xml);
        try {
            TextureAtlas atlas(test::solidPng(1, 1), xml);
            // Reached when the constructor did not throw. ADD_FAILURE records the failure without
            // leaving the loop, so the other descriptors are still tried.
            ADD_FAILURE() << "no error";
        } catch (const AtlasDescriptorError& e) {
            EXPECT_NE(std::string(e.what()).find("atlas descriptor"), std::string::npos) << e.what();
        }
    }
    std::vector<uint8_t> truncated = test::solidPng(8, 8);
    truncated.resize(truncated.size() / 2);
    EXPECT_THROW(TextureAtlas(truncated, ONE_TEXTURE), platform::ImageDecodeError);
    EXPECT_THROW(TextureAtlas({}, ONE_TEXTURE), platform::ImageDecodeError);

    // The picture and descriptor below are both valid, so the missing context is the one thing
    // left to fail.
    Context::provideGpuContext(nullptr);
    EXPECT_THROW(TextureAtlas(test::solidPng(1, 1), ONE_TEXTURE), platform::GpuError);
}

TEST_F(AtlasFixture, PixelsDecodedOnAnotherThreadMakeTheSameAtlasAndKeepTheirErrorForIt) {
    const std::vector<uint8_t> png = fourPixels();
    TextureAtlas::Pixels pixels;
    // A GL context is current on one thread at a time and this thread has none, so decode has to
    // manage without GL. The join comes before pixels is read here.
    std::thread([&] { pixels = TextureAtlas::decode(png); }).join();
    ASSERT_FALSE(pixels.error);
    TextureAtlas given(png, ONE_TEXTURE, std::move(pixels));
    TextureAtlas own(png, ONE_TEXTURE);
    EXPECT_EQ(test::readTexture(given.source, 2, 2), FOUR_PREMULTIPLIED);
    EXPECT_EQ(test::readTexture(own.source, 2, 2), FOUR_PREMULTIPLIED);
    // The red and the dark blue pixel alone are opaque, and the other two rectangles take in a
    // see-through pixel, so both answers are compared.
    for (auto [l, t, r, b] : {std::array{0, 0, 1, 1}, {0, 0, 2, 1}, {0, 1, 2, 2}, {1, 1, 2, 2}})
        EXPECT_EQ(given.opaque(l, t, r, b), own.opaque(l, t, r, b)) << l << t << r << b;

    std::vector<uint8_t> truncated = test::solidPng(8, 8);
    truncated.resize(truncated.size() / 2);
    // decode does not throw on a bad picture: it stores the error in the pixels, and the
    // constructor that receives them raises it.
    TextureAtlas::Pixels broken = TextureAtlas::decode(truncated);
    ASSERT_TRUE(broken.error);
    EXPECT_THROW(TextureAtlas(truncated, ONE_TEXTURE, broken), platform::ImageDecodeError);
    // As when the atlas decodes itself, the picture's fault is told before a missing context.
    Context::provideGpuContext(nullptr);
    EXPECT_THROW(TextureAtlas(truncated, ONE_TEXTURE), platform::ImageDecodeError);
    EXPECT_THROW(TextureAtlas(truncated, ONE_TEXTURE, broken), platform::ImageDecodeError);
}

TEST_F(AtlasFixture, ContextLossRebuildsTheSameTextureAndKeepsSubTextures) {
    // The frame gives offset 2 and size 5 x 6, unlike the raw 1 x 1, so a sub-texture reset to its
    // bare area would show.
    TextureAtlas atlas(fourPixels(), R"(<TextureAtlas><SubTexture name="a" x="1" y="1" width="1" height="1"
        frameX="-2" frameWidth="5" frameHeight="6"/></TextureAtlas>)");
    auto a = atlas.texture("a");
    // A copy of the values, because a points at the very object that the rebuild could change.
    Texture2D before = *a;

    // The new context must be in place before the atlas is told, since lossContext uploads into
    // the current one.
    loseContext();
    atlas.lossContext();

    // The same object, not an equal one: code that holds a sub-texture goes on using it after the
    // loss.
    EXPECT_EQ(atlas.texture("a"), a);
    EXPECT_EQ(a->owner, &atlas);
    EXPECT_EQ(a->x, before.x);
    EXPECT_EQ(a->offsetX, before.offsetX);
    EXPECT_EQ(a->width, before.width);
    EXPECT_EQ(a->height, before.height);
    ASSERT_TRUE(glIsTexture(atlas.source));
    EXPECT_EQ(test::readTexture(atlas.source, 2, 2), FOUR_PREMULTIPLIED);
}

TEST_F(AtlasFixture, ReleaseAfterLossLeavesTheNewContextsTexturesAlone) {
    TextureAtlas atlas(fourPixels(), ONE_TEXTURE);
    const GLuint oldName = atlas.source;
    loseContext();
    // Names restart in the new context: hand the old number to a texture of someone else.
    std::vector<GLuint> made;
    // Takes new names until the old number comes up; the limit of 64 ends the loop if it does not.
    for (GLuint name = 0; made.size() < 64 && name != oldName;) {
        glGenTextures(1, &name);
        // glGenTextures merely reserves a number. Binding it creates the texture, and without that
        // glIsTexture below would be false whatever dispose did.
        glBindTexture(GL_TEXTURE_2D, name);
        made.push_back(name);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    // Without this match the test would prove nothing, as dispose could delete the old number and
    // hit no one.
    ASSERT_EQ(made.back(), oldName);
    atlas.dispose();
    EXPECT_TRUE(glIsTexture(oldName));
    EXPECT_EQ(atlas.source, 0u);
    glDeleteTextures(static_cast<GLsizei>(made.size()), made.data());
}

TEST_F(AtlasFixture, DisposeReleasesTheTextureAndOrphansSubTextures) {
    TextureAtlas atlas(fourPixels(), ONE_TEXTURE);
    // Copied first, because dispose sets the atlas's own field to 0.
    GLuint source = atlas.source;
    auto a = atlas.texture("a");
    atlas.dispose();
    EXPECT_EQ(atlas.source, 0u);
    EXPECT_FALSE(glIsTexture(source));
    EXPECT_EQ(a->owner, nullptr);
}

}  // namespace
}  // namespace tessaly
