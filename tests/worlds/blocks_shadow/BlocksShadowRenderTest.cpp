/*
 * Checks which shadow pieces a small grid of walls and blocks gives, without drawing anything. A
 * test writes its map as rows of text, lay() turns them into the cell infos of the shadow grid,
 * and of() picks from pieces() what one cell casts, measured from that cell's own corner. The
 * order of the pieces counts too, since whole lists or fixed indices are compared. The last tests
 * cover the edge of the grid, its reset and the shift from cells to view pixels.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Context.h"
#include "KazruScreen.h"
#include "support/NoAtlases.h"
#include "worlds/blocks_shadow/BlocksShadowRender.h"

namespace tessaly {
namespace {

using R = BlocksShadowRender;

// A piece relative to the corner of the cell that casts it.
struct Cast {
    int sequence, frame;
    // Pixel offsets in a tile of 32: -15 is a strip 15 thick just above or left of the tile, 32 is
    // the first pixel past its right or bottom edge.
    float x, y;
    bool operator==(const Cast&) const = default;
};

// GoogleTest finds this through the namespace of Cast and prints readable pieces when a list
// differs, instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Cast& c) {
    return out << "{" << c.sequence << ", " << c.frame << ", " << c.x << ", " << c.y << "}";
}

constexpr int TOP = R::TOP, BOTTOM = R::BOTTOM, LEFT = R::LEFT, RIGHT = R::RIGHT, CORNERS = R::CORNERS,
              SMALL_LEFT = R::SMALL_LEFT, SMALL_RIGHT = R::SMALL_RIGHT;

// A grid laid from rows of text, from column 0 and row 0: '.' a wall and nothing else, '#' a
// solid block on a wall, 't' and 'b' top and bottom plates on a wall, ' ' no wall and nothing,
// 'X' a solid block without a wall.
class ShadowRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        KazruScreen::resetStatics();
        Context::provideGpuContext(nullptr);
        screen = std::make_unique<KazruScreen>();
        Context::provideScreen(screen.get());
        shadows = std::make_unique<R>();
    }
    // The context was given a bare pointer to the screen, so it is cleared before the fixture's
    // members are destroyed.
    void TearDown() override { Context::provideScreen(nullptr); }

    // Writes only the cells the text covers, and the others keep their state, so a second map in
    // the same test has to be at least as large as the first. The rows must fit into the grid's
    // width and height.
    void lay(const std::vector<std::string>& rows) {
        for (size_t j = 0; j < rows.size(); ++j)
            for (size_t i = 0; i < rows[j].size(); ++i) {
                // Cells lie row by row: column 1 of row 1 is at index 1 + width.
                BlockShadowInfo& c = shadows->infos[i + j * size_t(shadows->width)];
                const char k = rows[j][i];
                c.wall = k == ' ' || k == 'X' ? R::EMPTY : R::WALL;
                c.block = k == '#' || k == 'X' ? R::SOLID_BLOCK
                          : k == 't'           ? R::TOP_PLATE
                          : k == 'b'           ? R::BOTTOM_PLATE
                                               : R::EMPTY;
            }
    }
    // Takes 32 pixels off for each column and row, so the top strip of cell 1, 1 at 32, 17 reads
    // as 0, -15. This holds only while the view stands at the grid's first tile; the test that
    // moves the view reads pieces() directly.
    std::vector<Cast> of(int i, int j) const {
        std::vector<Cast> own;
        for (const R::Piece& p : shadows->pieces())
            if (p.cell == i + j * shadows->width) own.push_back({p.sequence, p.frame, p.x - i * 32.f, p.y - j * 32.f});
        return own;
    }

    // Declared ahead of the screen and the renderer, so it is constructed before them and
    // destroyed after them.
    test::NoAtlases none;
    std::unique_ptr<KazruScreen> screen;
    std::unique_ptr<R> shadows;
};

TEST_F(ShadowRulesTest, AnIsolatedBlockCastsFourFreeStripsAndFourCorners) {
    lay({"...", ".#.", "..."});
    // The strips come first, in the order top, left, bottom, right, and the corners follow them.
    EXPECT_EQ(of(1, 1), (std::vector<Cast>{{TOP, R::LINE, 0, -15},
                                           {LEFT, R::LINE, -15, 0},
                                           {BOTTOM, R::LINE, 0, 32},
                                           {RIGHT, R::LINE, 32, 0},
                                           {CORNERS, R::TOP_LEFT_CORNER, -15, -15},
                                           {CORNERS, R::TOP_RIGHT_CORNER, 32, -15},
                                           {CORNERS, R::BOTTOM_LEFT_CORNER, -15, 32},
                                           {CORNERS, R::BOTTOM_RIGHT_CORNER, 32, 32}}));
}

TEST_F(ShadowRulesTest, ARowJoinsItsTopStripsIntoABandWithCornersOnlyAtItsEnds) {
    lay({".....", ".###.", "XXXXX"});
    // The side strips meet the ground block diagonally below them.
    EXPECT_EQ(of(1, 1), (std::vector<Cast>{{TOP, R::LINE, 0, -15},
                                           {LEFT, R::LINE_S, -15, 0},
                                           {CORNERS, R::TOP_LEFT_CORNER, -15, -15}}));
    // Solid neighbours at both sides and ground without a wall underneath leave the middle block
    // only its top strip.
    EXPECT_EQ(of(2, 1), (std::vector<Cast>{{TOP, R::LINE, 0, -15}}));
    EXPECT_EQ(of(3, 1), (std::vector<Cast>{{TOP, R::LINE, 0, -15},
                                           {RIGHT, R::LINE_S, 32, 0},
                                           {CORNERS, R::TOP_RIGHT_CORNER, 32, -15}}));
    EXPECT_TRUE(of(1, 2).empty()) << "blocks on no wall below cast nothing onto each other";
}

TEST_F(ShadowRulesTest, ASolidDiagonalJoinsTheStripAndTakesTheCornersPlace) {
    lay({"...#", "..#.", "...."});
    const std::vector<Cast> lower = of(2, 1);
    // The S in a frame's name stands at the end that meets a solid diagonal, reading left to right
    // or top to bottom. The diagonal is at the upper right here, so the top strip ends in S and
    // the right strip begins with it.
    EXPECT_EQ(lower[0], (Cast{TOP, R::LINE_S, 0, -15}));
    ASSERT_GE(lower.size(), 4u);
    EXPECT_EQ(lower[3], (Cast{RIGHT, R::S_LINE, 32, 0})) << "the strip beside it meets the diagonal too";
    for (const Cast& c : lower) EXPECT_NE(c, (Cast{CORNERS, R::TOP_RIGHT_CORNER, 32, -15}));
}

TEST_F(ShadowRulesTest, TilesWithoutAWallTakeNoShadow) {
    lay({"   ", " # ", "   "});
    EXPECT_TRUE(of(1, 1).empty());
    // Covers all nine cells of the map before, and the check below takes in the whole grid,
    // including the cells never laid.
    lay({"XXX", "X#X", "XXX"});
    EXPECT_TRUE(shadows->pieces().empty());
}

TEST_F(ShadowRulesTest, PlatesCastHalfStripsAndShadowTheirOwnOpenHalf) {
    // A solid block under a top plate shadows the plate's lower half, whatever its diagonals.
    lay({"#t#", ".#.", "..."});
    // Both upper diagonals are solid, which would give joined ends under the ordinary rule, yet
    // the strip stays a plain LINE.
    EXPECT_EQ(of(1, 1)[0], (Cast{TOP, R::LINE, 0, -15}));
    // A top plate under another top plate casts no top strip.
    lay({".t.", ".t.", "..."});
    for (const Cast& c : of(1, 1)) EXPECT_NE(c.sequence, TOP);
    // A top plate on a solid block: a plain strip under the plate, no small side strips there.
    lay({"...", ".t.", ".#."});
    const std::vector<Cast> plate = of(1, 1);
    // The plate fills only the upper 16 pixels of its tile, so the bottom strip and the lower
    // corners start at 16 instead of 32 and the side strips are the small ones.
    EXPECT_EQ(plate, (std::vector<Cast>{{TOP, R::LINE, 0, -15},
                                        {SMALL_LEFT, R::LINE, -15, 0},
                                        {BOTTOM, R::LINE, 0, 16},
                                        {SMALL_RIGHT, R::LINE, 32, 0},
                                        {CORNERS, R::TOP_LEFT_CORNER, -15, -15},
                                        {CORNERS, R::TOP_RIGHT_CORNER, 32, -15},
                                        {CORNERS, R::BOTTOM_LEFT_CORNER, -15, 16},
                                        {CORNERS, R::BOTTOM_RIGHT_CORNER, 32, 16}}));
    // Between two blocks a bottom plate shadows its upper half with small strips at both sides.
    lay({"...", "#b#", "..."});
    const std::vector<Cast> low = of(1, 1);
    // Named by the direction it is cast in: the block on the left throws its shadow to the right,
    // onto the left edge of the plate's tile.
    EXPECT_EQ(low[0], (Cast{SMALL_RIGHT, R::LINE_S, 0, 0}));
    // 32 - 15 = 17, a strip that ends flush with the right edge of the tile.
    EXPECT_EQ(low[1], (Cast{SMALL_LEFT, R::LINE_S, 17, 0}));
    // The plate begins at row 16, so a strip 15 high that rests on it starts at 16 - 15 = 1.
    EXPECT_EQ(low[2], (Cast{TOP, R::S_LINE_S, 0, 1}));
}

TEST_F(ShadowRulesTest, BorderCellsCastNothingOutwardAndAFreshGridIsEmpty) {
    const int w = shadows->width, h = shadows->height;
    std::vector<std::string> rows(size_t(h), std::string(size_t(w), '.'));
    rows[0][0] = '#';
    rows[size_t(h) - 1][size_t(w) - 1] = '#';
    lay(rows);
    // No cells exist above or to the left of the first one, so the pieces that would fall there
    // are left out, corners included.
    EXPECT_EQ(of(0, 0), (std::vector<Cast>{{BOTTOM, R::LINE, 0, 32},
                                           {RIGHT, R::LINE, 32, 0},
                                           {CORNERS, R::BOTTOM_RIGHT_CORNER, 32, 32}}));
    EXPECT_EQ(of(w - 1, h - 1), (std::vector<Cast>{{TOP, R::LINE, 0, -15},
                                                   {LEFT, R::LINE, -15, 0},
                                                   {CORNERS, R::TOP_LEFT_CORNER, -15, -15}}));
    // Clears what was laid, so the same grid yields no pieces afterwards.
    shadows->updateVariables();
    EXPECT_TRUE(shadows->pieces().empty());
    // A view that does not start on a tile border touches one more tile than fits into it, in each
    // direction.
    EXPECT_EQ(shadows->width, KazruScreen::WIDTH_IN_TILES + 1);
    EXPECT_EQ(shadows->height, KazruScreen::HEIGHT_IN_TILES + 1);
    // Cells point at their neighbours inside infos, and a neighbour beyond the grid is null.
    EXPECT_EQ(shadows->infos[1].left, &shadows->infos[0]);
    EXPECT_EQ(shadows->infos[0].topLeft, nullptr);
}

TEST_F(ShadowRulesTest, PiecesSitAtTheViewPositionOfTheirTile) {
    lay({"...", ".#.", "..."});
    // Cell 0, 0 now stands for tile 10, 20 of the world.
    shadows->begX = 10;
    shadows->begY = 20;
    // The view starts 5 pixels right of and 7 below that tile's corner, so the top strip of cell
    // 1, 1 lands at 32 - 5 = 27 and 32 - 7 - 15 = 10.
    screen->setPosition(10 * 32 + 5, 20 * 32 + 7);
    const std::vector<R::Piece> all = shadows->pieces();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all[0].x, 32 - 5);
    EXPECT_EQ(all[0].y, 32 - 7 - 15);
}

}  // namespace
}  // namespace tessaly
