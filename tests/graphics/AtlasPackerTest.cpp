/*
 * Checks the packer that lays many pictures out in one image and describes their places in XML.
 * The fixture writes generated PNG files into a temporary folder, and the round trip packs them,
 * loads the result through AtlasManager and compares the texels read back from GL with the
 * originals. The layout tests call pack() on pictures in memory and need no GL context. Together
 * they cover trimming, padding, repeatable output and the inputs that must be refused.
 */
#include "graphics/AtlasPacker.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

#include "graphics/AtlasManager.h"
#include "graphics/AtlasTestSupport.h"
#include "platform/PngEncoder.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// w x h, transparent outside [left, right) x [top, bottom), a colour pattern with partial alpha inside.
platform::Image picture(int w, int h, int left, int top, int right, int bottom, int seed) {
    // The buffer starts zeroed, so whatever the loops below do not reach stays transparent black.
    platform::Image image{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            uint8_t* p = &image.rgba[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<uint8_t>(seed * 37 + x * 11);
            p[1] = static_cast<uint8_t>(seed * 91 + y * 13);
            p[2] = static_cast<uint8_t>(x * y + seed);
            // Alpha runs from 64 to 255, so a drawn pixel is never transparent and trimming
            // depends on the rectangle alone. For x 2, y 3, seed 2: 7 * 29 = 203, 203 % 192 = 11,
            // alpha 75.
            p[3] = static_cast<uint8_t>(64 + (x + y + seed) * 29 % 192);
        }
    return image;
}

// Binary mode keeps the bytes as stored; a file that cannot be opened gives an empty string.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<uint8_t> readBytes(const fs::path& path) {
    std::string text = readText(path);
    return {text.begin(), text.end()};
}

// Pictures go into the "in" subfolder and outputs beside it, so a second packing does not pick up
// the first one's image as a source.
class AtlasPackerTest : public test::AtlasFixture {
protected:
    void SetUp() override {
        AtlasFixture::SetUp();
        // The process id and the test's name keep tests running side by side out of each other's
        // folders.
        dir = fs::temp_directory_path() /
              ("atlaspack-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "in");
    }
    void TearDown() override {
        fs::remove_all(dir);
        AtlasFixture::TearDown();
    }
    void addPicture(const std::string& file, const platform::Image& image) {
        std::vector<uint8_t> png = platform::encodePng(image);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything packs it.
        std::ofstream(dir / "in" / file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
        // Kept under the file name without its extension, which is the name the sub-texture gets
        // in the descriptor.
        pictures[fs::path(file).stem().string()] = image;
    }
    fs::path dir;
    std::map<std::string, platform::Image> pictures;
};

TEST_F(AtlasPackerTest, PackedFolderLoadsBackAsTheOriginalPictures) {
    addPicture("solid.png", picture(4, 3, 0, 0, 4, 3, 1));
    addPicture("icon.png", picture(10, 8, 2, 3, 6, 7, 2));
    addPicture("walk_0.png", picture(12, 12, 0, 0, 12, 12, 3));
    addPicture("walk_1.png", picture(12, 12, 5, 4, 12, 12, 4));  // margins on the left and top only
    addPicture("walk_2.png", picture(12, 12, 0, 0, 3, 2, 5));     // margins on the right and bottom only
    // Two cases in one: an upper-case extension still counts as a picture, and a picture with
    // nothing drawn is still packed.
    addPicture("empty.PNG", picture(5, 5, 0, 0, 0, 0, 0));
    // A file of another kind, and below it a folder whose name ends in .png, must both be passed
    // over; the count of textures checked later would betray them.
    std::ofstream(dir / "in" / "notes.txt") << "not a picture";
    fs::create_directory(dir / "in" / "sub.png");

    AtlasPacker::packDirectory(dir / "in", dir / "out.png", dir / "out.xml");

    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_string(readText(dir / "out.xml").c_str()));
    pugi::xml_node root = xml.document_element();
    EXPECT_STREQ(root.name(), "TextureAtlas");
    EXPECT_STREQ(root.attribute("imagePath").value(), "out.png");
    pugi::xml_node icon = root.find_child_by_attribute("SubTexture", "name", "icon");
    // The drawn part covers x 2 to 6 and y 3 to 7 of a 10 x 8 picture, so the stored width is 6 -
    // 2 = 4 and the frame position is the left and top margin negated.
    EXPECT_EQ(icon.attribute("frameX").as_int(), -2);
    EXPECT_EQ(icon.attribute("frameY").as_int(), -3);
    EXPECT_EQ(icon.attribute("frameWidth").as_int(), 10);
    EXPECT_EQ(icon.attribute("width").as_int(), 4);
    // A missing attribute converts to false: a picture without margins gets no frame.
    EXPECT_FALSE(root.find_child_by_attribute("SubTexture", "name", "solid").attribute("frameX"));

    AtlasManager manager;
    TextureAtlas* atlas = manager.createAtlas("packed", readBytes(dir / "out.png"), readText(dir / "out.xml"));
    ASSERT_EQ(atlas->textures.size(), pictures.size());
    EXPECT_EQ(manager.getFrames("walk", "packed")->size(), 3u);
    EXPECT_LE(atlas->width, AtlasPacker::MAX_SIZE);
    // Zero only for a power of two: 64 & 63 is 0, while 48 & 47 is 32.
    EXPECT_EQ(atlas->width & (atlas->width - 1), 0);

    std::vector<uint8_t> texels = test::readTexture(atlas->source, atlas->width, atlas->height);
    for (auto& [name, original] : pictures) {
        SCOPED_TRACE(name);
        auto t = atlas->texture(name);
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(t->width, original.width);
        ASSERT_EQ(t->height, original.height);
        platform::Image expected = original;
        // The texture holds premultiplied texels, so the original must go through the same step
        // before the bytes can match.
        platform::premultiplyAlpha(expected);
        int mismatches = 0;
        for (int y = 0; y < original.height; ++y)
            for (int x = 0; x < original.width; ++x) {
                const uint8_t* want = &expected.rgba[(static_cast<size_t>(y) * original.width + x) * 4];
                // Turns a place in the whole picture into one in the stored part. In walk_1, with
                // offsets 5 and 4, pixel (7, 6) is stored at (2, 2), while (4, 6) gives -1, lies
                // in the trimmed margin and must be transparent.
                int sx = x - t->offsetX, sy = y - t->offsetY;
                bool stored = sx >= 0 && sy >= 0 && sx < t->rawWidth && sy < t->rawHeight;
                std::vector<uint8_t> got(4, 0);
                if (stored)
                    std::copy_n(&texels[(static_cast<size_t>(t->y + sy) * atlas->width + t->x + sx) * 4], 4, got.begin());
                // Counting gives one failure per picture instead of one for each of up to 144
                // pixels.
                if (!std::equal(got.begin(), got.end(), want)) ++mismatches;
            }
        EXPECT_EQ(mismatches, 0);
    }
    auto walk2 = atlas->texture("walk_2");
    EXPECT_EQ(walk2->rawWidth, 3);
    EXPECT_EQ(walk2->rawHeight, 2);
    EXPECT_EQ(walk2->offsetX, 0);
    auto walk1 = atlas->texture("walk_1");
    EXPECT_EQ(walk1->offsetX, 5);
    EXPECT_EQ(walk1->offsetY, 4);
    // Drawn from column 5 to the right edge at 12, so 7 columns remain.
    EXPECT_EQ(walk1->rawWidth, 7);
    EXPECT_EQ(atlas->texture("empty")->rawWidth, 1);  // wholly transparent: one pixel kept
}

TEST_F(AtlasPackerTest, SameInputsGiveByteIdenticalOutputs) {
    // Sizes vary but stay at least 3 x 2, so the drawn area, which starts at column 0 to 2 and
    // ends at row 2, fits inside. For i = 4 the picture is 6 x 4: 20 % 17 = 3 and 28 % 13 = 2.
    for (int i = 0; i < 12; ++i)
        addPicture("p" + std::to_string(i) + ".png", picture(3 + i * 5 % 17, 2 + i * 7 % 13, i % 3, 0, 3 + i * 5 % 17, 2, i));
    AtlasPacker::packDirectory(dir / "in", dir / "a.png", dir / "a.xml");
    AtlasPacker::packDirectory(dir / "in", dir / "b.png", dir / "b.xml");
    EXPECT_EQ(readBytes(dir / "a.png"), readBytes(dir / "b.png"));
    std::string a = readText(dir / "a.xml"), b = readText(dir / "b.xml");
    // The descriptor names its image file, the one difference allowed between the two runs; with
    // that name evened out the texts must be equal.
    b.replace(b.find("b.png"), 5, "a.png");
    EXPECT_EQ(a, b);

    // The map yields the pictures sorted by name; the same set reversed must get the same layout,
    // so the order of the input may not matter.
    std::vector<PackSource> forward, backward;
    for (auto& [name, image] : pictures) forward.push_back({name, image});
    backward.assign(forward.rbegin(), forward.rend());
    EXPECT_EQ(AtlasPacker::pack(forward).descriptor("x"), AtlasPacker::pack(backward).descriptor("x"));
}

TEST(AtlasPackerLayoutTest, PicturesNeverOverlapAndKeepThePaddingApart) {
    std::vector<PackSource> sources;
    for (int i = 0; i < 60; ++i) {
        // Widths fall in 1 to 45 and heights in 1 to 31, for example 30 x 14 for i = 2, which
        // mixes thin, flat and large pictures.
        int w = 1 + (i * 37) % 45, h = 1 + (i * 53) % 31;
        sources.push_back({"s" + std::to_string(i), picture(w, h, 0, 0, w, h, i)});
    }
    PackedAtlas atlas = AtlasPacker::pack(sources);
    const auto& subs = atlas.subTextures;
    int lowest = 0;
    for (const auto& s : subs) {
        EXPECT_GE(s.x, 0);
        EXPECT_GE(s.y, 0);
        EXPECT_LE(s.x + s.width, atlas.image.width);
        EXPECT_LE(s.y + s.height, atlas.image.height);
        lowest = std::max(lowest, s.y + s.height);
    }
    EXPECT_EQ(lowest, atlas.image.height) << "rows below the lowest picture hold memory for nothing";
    const int P = AtlasPacker::PADDING;
    // Starting at i + 1 looks at each pair once and never compares a picture with itself.
    for (size_t i = 0; i < subs.size(); ++i)
        for (size_t j = i + 1; j < subs.size(); ++j) {
            const auto &a = subs[i], &b = subs[j];
            // Two pictures are apart when, on at least one axis, one ends PADDING or more before
            // the other begins. With a at x 0 and 7 wide, b may share its rows from x = 7 + P on.
            bool apart = a.x + a.width + P <= b.x || b.x + b.width + P <= a.x || a.y + a.height + P <= b.y ||
                         b.y + b.height + P <= a.y;
            EXPECT_TRUE(apart) << a.name << " and " << b.name;
        }
}

// A tile drawn scaled samples half a texel past its edge: there it must meet its own colour.
TEST(AtlasPackerLayoutTest, EdgesRepeatIntoThePaddingAndTheGapBeyondStaysClear) {
    std::vector<PackSource> sources;
    for (int i = 0; i < 6; ++i) sources.push_back({"s" + std::to_string(i), picture(7, 5, 0, 0, 7, 5, i + 1)});
    PackedAtlas atlas = AtlasPacker::pack(sources);
    const platform::Image& im = atlas.image;
    // Copies the four bytes of one pixel, so a comparison covers the whole colour and a failure
    // prints it.
    auto at = [&](int x, int y) { return std::vector<uint8_t>(&im.rgba[(size_t(y) * im.width + x) * 4], &im.rgba[(size_t(y) * im.width + x) * 4] + 4); };
    for (const auto& s : atlas.subTextures) {
        SCOPED_TRACE(s.name);
        for (int y = s.y; y < s.y + s.height; ++y) {
            // A picture touching the atlas's border has no padding on that side, and reading there
            // would leave the row or the buffer; the three checks like this one guard the other
            // sides.
            if (s.x > 0) {
                EXPECT_EQ(at(s.x - 1, y), at(s.x, y));
            }
            if (s.x + s.width < im.width) {
                EXPECT_EQ(at(s.x + s.width, y), at(s.x + s.width - 1, y));
            }
        }
        for (int x = s.x; x < s.x + s.width; ++x) {
            if (s.y > 0) {
                EXPECT_EQ(at(x, s.y - 1), at(x, s.y));
            }
            if (s.y + s.height < im.height) {
                EXPECT_EQ(at(x, s.y + s.height), at(x, s.y + s.height - 1));
            }
        }
    }
    // Away from the pictures and their rims the atlas stays clear.
    for (int y = 0; y < im.height; ++y)
        for (int x = 0; x < im.width; ++x) {
            // The rim is one pixel wide and includes the corners: a picture at x 10, 7 wide,
            // claims columns 9 to 17. The corners are not compared with a colour above, so here
            // they are merely left out.
            bool near = false;
            for (const auto& s : atlas.subTextures)
                near |= x >= s.x - 1 && x <= s.x + s.width && y >= s.y - 1 && y <= s.y + s.height;
            if (!near) {
                EXPECT_EQ(at(x, y)[3], 0) << x << ", " << y;
            }
        }
}

TEST(AtlasPackerLayoutTest, RefusesWhatCannotBePacked) {
    EXPECT_THROW(AtlasPacker::pack({}), AtlasPackError);
    EXPECT_THROW(AtlasPacker::pack({{"wide", picture(4097, 1, 0, 0, 4097, 1, 1)}}), AtlasPackError);
    // The two pictures differ in size and share only the name, which has to be unique because
    // textures are looked up by it.
    EXPECT_THROW(AtlasPacker::pack({{"a", picture(1, 1, 0, 0, 1, 1, 1)}, {"a", picture(2, 2, 0, 0, 2, 2, 1)}}),
                 AtlasPackError);
    // Exactly the maximum fits with no room lost to padding at the edges.
    PackedAtlas full = AtlasPacker::pack({{"full", picture(4096, 2, 0, 0, 4096, 2, 1)}});
    EXPECT_EQ(full.image.width, 4096);
    EXPECT_EQ(full.image.height, 2);
}

TEST_F(AtlasPackerTest, FolderErrorsNameTheCulprit) {
    // SetUp has created the folder, but no picture has been added yet.
    EXPECT_THROW(AtlasPacker::packDirectory(dir / "in", dir / "o.png", dir / "o.xml"), AtlasPackError);  // empty
    EXPECT_THROW(AtlasPacker::packDirectory(dir / "missing", dir / "o.png", dir / "o.xml"), AtlasPackError);
    // The extension makes it a picture to pack, but its content cannot be decoded.
    std::ofstream(dir / "in" / "broken.png") << "not a png";
    try {
        AtlasPacker::packDirectory(dir / "in", dir / "o.png", dir / "o.xml");
        ADD_FAILURE() << "no error";
    } catch (const AtlasPackError& e) {
        EXPECT_NE(std::string(e.what()).find("broken.png"), std::string::npos) << e.what();
    }
    // The three calls shared this output path, so none of them may have written an image before
    // failing.
    EXPECT_FALSE(fs::exists(dir / "o.png"));
}

}  // namespace
}  // namespace tessaly
