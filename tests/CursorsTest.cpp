/*
 * Exercises cursor registration, selection and the build cursor, whose picture is put together
 * from a base picture and an icon. The tests drive Cursors and read the outcome back from
 * SystemCursors, a static registry that keeps pictures by name along with the name now selected.
 * Expected pixels come from Images, so Images::bind() has to run before the first test.
 */
#include "Cursors.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "assets/Images.h"
#include "platform/SystemCursors.h"

namespace tessaly {
namespace {

using platform::Image;
using platform::SystemCursors;

Image solid(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    Image img{w, h, {}};
    for (int i = 0; i < w * h; ++i) img.rgba.insert(img.rgba.end(), {r, g, b, 255});
    return img;
}

// Pixels lie row by row, four bytes each, so (14, 14) in a picture 32 wide starts at byte (14 * 32
// + 14) * 4 = 1848. The pointer goes into the image's own vector and lasts no longer than it.
const uint8_t* px(const Image& img, int x, int y) { return &img.rgba[(size_t(y) * img.width + x) * 4]; }

class CursorsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        SDL_Init(SDL_INIT_VIDEO);  // offscreen in tests: no system cursors, the registry still works
        Images::bind();
    }
    // The registry outlives a test, so a BUILD cursor left by one would break the check in another
    // that init() alone does not register it.
    void SetUp() override { SystemCursors::clear(); }
};

TEST_F(CursorsTest, InitRegistersSixCursorsFromTheirPicturesAndShowsTheDefault) {
    Cursors::init();
    for (const char* name : {Cursors::DEFAULT, Cursors::ACTIVE, Cursors::ATTACK, Cursors::FIRE, Cursors::PET, Cursors::TARGET})
        EXPECT_TRUE(SystemCursors::has(name)) << name;
    EXPECT_FALSE(SystemCursors::has(Cursors::BUILD));
    EXPECT_EQ(SystemCursors::selected(), Cursors::DEFAULT);
    EXPECT_EQ(SystemCursors::image(Cursors::ATTACK)->rgba, Images::CURSOR_ATTACK.image().rgba);
    Cursors::setCursor(Cursors::ATTACK);
    EXPECT_EQ(SystemCursors::selected(), Cursors::ATTACK);
    Cursors::setCursor("NO_SUCH_CURSOR");
    EXPECT_EQ(SystemCursors::selected(), Cursors::ATTACK);
}

TEST_F(CursorsTest, BuildCursorPastesTheIconSqueezedTo16By16At14) {
    struct Case {
        int w, h;
    };
    // One icon is shrunk both ways, one is enlarged, one is squeezed in height alone; all must
    // fill the same square.
    for (Case c : {Case{32, 32}, Case{8, 8}, Case{16, 32}}) {
        // top half red, bottom half blue, so a squeeze shows where the halves land
        Image icon = solid(c.w, c.h, 255, 0, 0);
        for (int y = c.h / 2; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) icon.rgba[(size_t(y) * c.w + x) * 4 + 0] = 0, icon.rgba[(size_t(y) * c.w + x) * 4 + 2] = 255;
        Cursors::setBuildCursor(icon);
        ASSERT_EQ(SystemCursors::selected(), Cursors::BUILD);
        const Image& cur = *SystemCursors::image(Cursors::BUILD);
        ASSERT_EQ(cur.width, Images::CURSOR_BUILD.width);
        ASSERT_EQ(cur.height, Images::CURSOR_BUILD.height);
        EXPECT_EQ(px(cur, 14, 14)[0], 255) << c.w << "x" << c.h;
        EXPECT_EQ(px(cur, 14, 14)[3], 255);
        // The square covers rows 14 to 29: red takes 14 to 21 and blue 22 to 29, so row 20 is
        // still red and row 25 already blue.
        EXPECT_EQ(px(cur, 29, 20)[0], 255);
        EXPECT_EQ(px(cur, 14, 29)[2], 255);
        EXPECT_EQ(px(cur, 20, 25)[2], 255);
        // outside the icon the base picture is untouched
        for (int y = 0; y < cur.height; ++y)
            for (int x = 0; x < cur.width; ++x) {
                if (x >= 14 && y >= 14 && x < 30 && y < 30) continue;
                ASSERT_EQ(std::vector<uint8_t>(px(cur, x, y), px(cur, x, y) + 4),
                              std::vector<uint8_t>(px(Images::CURSOR_BUILD, x, y), px(Images::CURSOR_BUILD, x, y) + 4));
            }
    }
}

TEST_F(CursorsTest, ANewIconComposesTheBuildCursorAgain) {
    Cursors::init();
    Cursors::setBuildCursor(Images::ITEMS.at(259));
    // A copy, since the next call composes BUILD anew.
    Image first = *SystemCursors::image(Cursors::BUILD);
    Cursors::setBuildCursor(Images::ITEMS.at(269));
    EXPECT_NE(SystemCursors::image(Cursors::BUILD)->rgba, first.rgba);
    Cursors::setBuildCursor(Images::CURSOR_TARGET);  // a ranged weapon aims with the target
    EXPECT_EQ(SystemCursors::image(Cursors::BUILD)->rgba, Cursors::composeBuildCursor(Images::CURSOR_TARGET).rgba);
    Cursors::setCursor(Cursors::DEFAULT);  // as after quitting to the lobby
    EXPECT_EQ(SystemCursors::selected(), Cursors::DEFAULT);
}

}  // namespace
}  // namespace tessaly
