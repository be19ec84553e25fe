/*
 * Pins down how a block's data byte is laid out: which sheet cell it draws, which bits survive
 * placing, and how an animation step changes it. The cell checks call textureCell on catalogue
 * blocks from a table, while the animation checks run updateAnimation on a loose Tile and read the
 * byte back, mostly through the frames helper. Where code takes its world or lighting from
 * Context, the test provides a local object and clears the pointer again before that object dies.
 * Random looks and starting frames are tested by drawing often and comparing the set of results.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Context.h"
#include "lighting/LightManager.h"
#include "worlds/Tile.h"
#include "worlds/World.h"
#include "worlds/blocks/AnimatedBlocks.h"
#include "worlds/blocks/Block.h"
#include "support/BlockCatalogueFixture.h"
#include "worlds/blocks/PlateBlock.h"

namespace tessaly {
namespace {

class BlockLayoutsTest : public test::BlockCatalogueFixture {};

// The cell a tile with this data draws: what the renderer asks of every visible tile.
struct CellCase {
    Block* const* block;
    int data;
    int x, y;
    const char* what;
};

// Worked rows: 0xC5 has bits 6 and 7 set, so the plain block takes column 3; 0xE0 adds bit 5,
// which moves a plate to row 1. Great bed 2 | (5 << 2) is column 2, row 5. Alchemical table 0xF1
// is frame 15 in the high four bits and part 1 in the low ones, which lands in column 15 + 1 = 16.
TEST_F(BlockLayoutsTest, DataPicksTheSheetCellOfEveryLayout) {
    // Some rows work as pairs: slug eggs 0x0D and 0x05 differ in bit 3 alone and must draw the
    // same cell, and counter parts 0x30 and 0x31 share frame 3 but just the first moves with it.
    const CellCase cases[] = {
        {&Block::DIRT, 0xC5, 3, 0, "plain block: the variant column"},
        {&Block::WOOD_PLATE, 0xE0, 3, 1, "upper-half plate, look 3"},
        {&Block::STONE_PLATE, 0x40, 1, 0, "lower-half plate"},
        {&Block::SLIDING_PLATE_ON, 0x20, 0, 1, "sliding plate out, upper half"},
        {&Block::SLIDING_PLATE_OFF, 0x20, 0, 1, "sliding plate in, same cell rule"},
        {&Block::CLOSED_WOOD_DOOR, 0x04, 0, 1, "closed door, lower tile"},
        {&Block::OPENED_WOOD_DOOR, 0x35, 3, 1, "door swung right, lower tile of the swung column"},
        {&Block::OPENED_IRON_DOOR, 0x10, 0, 0, "door swung left, upper tile, column 0"},
        {&Block::OPENED_GNOME_DOOR, 0x02, 1, 0, "gnome door swung left: hinge in column 1"},
        {&Block::OPENED_GNOME_DOOR, 0x03, 0, 0, "gnome door swung left: the swung tile in column 0"},
        {&Block::OPENED_GNOME_DOOR, 0x06, 0, 1, "gnome door swung right: hinge in column 0"},
        {&Block::OPENED_GNOME_DOOR, 0x07, 1, 1, "gnome door swung right: the swung tile in column 1"},
        {&Block::OPENED_TRAPDOOR, 0x02, 0, 1, "trapdoor swung up: hinge in row 1"},
        {&Block::OPENED_TRAPDOOR, 0x03, 0, 0, "trapdoor swung up: the swung tile in row 0"},
        {&Block::OPENED_TRAPDOOR, 0x06, 1, 0, "trapdoor swung down: hinge in row 0"},
        {&Block::OPENED_TRAPDOOR, 0x07, 1, 1, "trapdoor swung down: the swung tile in row 1"},
        {&Block::ARROW_TRAP, 0x03, 3, 0, "arrow trap facing right"},
        {&Block::FIRE_TRAP, 0x06, 2, 1, "burning fire trap facing left"},
        {&Block::FIREBALL_TRAP, 0x01, 1, 0, "idle fireball trap facing down"},
        {&Block::SAW_TRAP, 0x0B, 4, 2, "saw facing right, part 2"},
        {&Block::SAW_TRAP, 0x06, 3, 1, "saw facing left, part 1"},
        {&Block::SAW_TRAP, 0x09, 2, 1, "saw facing down, part 2"},
        {&Block::BOOKCASE, 11, 3, 2, "bookcase facing right, bottom-right part"},
        {&Block::CHICKEN_HOUSE, 0x06, 2, 1, "chicken house facing right, left column"},
        {&Block::GREAT_BED, 2 | (5 << 2), 2, 5, "great bed facing right, bottom row"},
        {&Block::IRON_SOFA, 1 | (3 << 2), 1, 3, "sofa facing right, lower row"},
        {&Block::LIGHTHOUSE_LAMP, 1 | (2 << 2), 1, 2, "lighthouse, wide row field"},
        {&Block::GARGOYLE, 1 | (2 << 2), 1, 2, "gargoyle pedestal part"},
        {&Block::BED, 0x06, 2, 1, "bed: column, then facing as the row"},
        {&Block::CHAIR, 0x03, 1, 1, "chair: facing as the column, part as the row"},
        {&Block::CHEST, 0x02, 0, 1, "chest facing right, left part"},
        {&Block::STATUE, 0x06, 1, 2, "statue: facing, row"},
        {&Block::TABLE, 0x01, 1, 0, "table, right part"},
        {&Block::WORKBENCH, 0x01, 1, 0, "workbench, right part"},
        {&Block::BOOK_SHADOWS, 0x03, 1, 1, "book of shadows, bottom right"},
        {&Block::BANNER_RED, 0x02, 0, 2, "banner, bottom"},
        {&Block::SPACE_SHIP, 0x45, 5, 4, "space ship reaches column 5, row 4"},
        {&Block::MARKER, (4 << 1) | 1, 4, 1, "marker on a wall, arrow right"},
        {&Block::MARKER, 0x00, 0, 0, "marker with no arrow"},
        {&Block::LAMP, 0x03, 3, 0, "lamp fixed to the right"},
        {&Block::SLUG_EGGS, 0x0D, 2, 0, "standing eggs with a slug inside"},
        {&Block::SLUG_EGGS, 0x05, 2, 0, "the same eggs without the slug"},
        {&Block::STALACTITE, 0xC1, 3, 1, "stalactite tip, look 3"},
        {&Block::SLUG_COLUMN, 0x01, 0, 0, "one-tile slug column: the top cell"},
        {&Block::SLUG_COLUMN, 0x02 | (1 << 3), 0, 2, "two-tile column: the bottom cell"},
        {&Block::SLUG_COLUMN, 0x03 | (1 << 3), 0, 1, "three-tile column: the middle cell"},
        {&Block::SLUG_COLUMN, 0x41, 1, 0, "slug column, second look"},
        {&Block::ENERGY_BEAM, 0x06, 2, 0, "green emitter pointing left"},
        {&Block::FURNACE_ON, 7 << 1, 7, 0, "lit furnace, frame 7"},
        {&Block::FURNACE_OFF, 0x00, 0, 0, "unlit furnace"},
        {&Block::FURNACE_PART, 0x07, 0, 3, "furnace part 3"},
        {&Block::TORCH, 2 | (5 << 2), 5, 2, "torch on the left neighbour, frame 5"},
        {&Block::IRON_LAMP, 0xC3, 0, 3, "iron lamp: always frame 0, whatever its look bits"},
        {&Block::SHOP_EXCHANGE, 0x30, 3, 0, "counter's top-left part, frame 3"},
        {&Block::SHOP_EXCHANGE, 0x31, 1, 0, "counter's other top part ignores the frame"},
        {&Block::ALCHEMICAL_TABLE, 0xF1, 16, 0, "alchemical table's top-right part, frame 15"},
        {&Block::ALCHEMICAL_TABLE, 0x04, 0, 1, "alchemical table, bottom left"},
        {&Block::AQUARIUM, 0x90, 9, 0, "aquarium, frame 9"},
        {&Block::GARLANDS, (1 << 5) | 3, 0, 1, "garland program 1, step 3"},
        {&Block::GARLANDS, (3 << 5) | 31, 0, 5, "garland program 3, its last step"},
        {&Block::GARLANDS, 30, 0, 0, "garland step past its program's end: row 0"},
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.what);
        TextureCell cell = (*c.block)->textureCell(c.data);
        EXPECT_EQ(cell.x, c.x);
        EXPECT_EQ(cell.y, c.y);
    }
    // Pictures: medium and big ones by part, small ones always their one cell.
    EXPECT_EQ(Block::MEDIUM_PICTURES[0]->textureCell(0x05).x, 1);
    EXPECT_EQ(Block::MEDIUM_PICTURES[0]->textureCell(0x05).y, 1);
    EXPECT_FALSE(Block::SMALL_PICTURES[0]->usedSpecialTexture);
}

TEST_F(BlockLayoutsTest, WhichKindsKeepTheirDataAndWhichDrawALook) {
    // 0xC5 has bits 6 and 7 set and 0x20 has them clear, so a kind that drew a random look would
    // usually change one of them.
    for (Block* keeps : {Block::BOOKCASE, Block::CORE, Block::TOTEMS[2], Block::SLIDING_PLATE_ON, Block::IRON_LADDER,
                         Block::SAW_TRAP, Block::CLOSED_GNOME_DOOR, Block::ENERGY_BEAM, Block::GARLANDS, Block::FURNACE_ON})
        for (int data : {0, 0x20, 0xC5}) EXPECT_EQ(keeps->initBlockData(data), data) << keeps->id;
    // A plate, the wooden ladder, an iron lamp and an ore storage block keep bits 0-5 and draw a look.
    for (Block* looks : {Block::WOOD_PLATE, Block::LADDER, Block::IRON_LAMP, Block::GOLD_STORAGE}) {
        // Bits 6 and 7 hold the look, so 0x20 may come back as 0x20, 0x60, 0xA0 or 0xE0. With even
        // draws, the chance that 200 of them miss one of the four is far below one in a billion,
        // so the random test stays stable.
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) seen.insert(looks->initBlockData(0x20));
        EXPECT_EQ(seen, (std::set<int>{0x20, 0x60, 0xA0, 0xE0})) << looks->id;
    }
    // Bit 5 alone decides the half: 0xDF is all the other bits together and still counts as the
    // bottom.
    EXPECT_TRUE(PlateBlock::isTop(0x20));
    EXPECT_TRUE(PlateBlock::isBottom(0xDF));
    EXPECT_EQ(PlateBlock::setTop(0xC5), 0xE5);
}

TEST_F(BlockLayoutsTest, APlateMovedOnTopKeepsItsLookAndASlidingPlateKeepsItsData) {
    World world;
    Context::provideWorld(&world);
    world.create();
    world.setBlock(3, 4, *Block::STONE_PLATE, 0);
    // The look was drawn at random when the plate was set, so it is read back rather than assumed.
    const int look = world.tileAt(3, 4).blockData() & 0xC0;
    PlateBlock::placeOnTop(3, 4);
    // Just bit 5 may change: a look of 0x80 must become 0xA0. A plate set anew would draw a new
    // look and match the old one by luck alone.
    EXPECT_EQ(world.tileAt(3, 4).blockData(), look | PlateBlock::TOP_BIT);
    // A sliding plate keeps the data it is set with: always look 0, in the half it was given.
    world.setBlock(5, 4, *Block::SLIDING_PLATE_ON, 0x20);
    EXPECT_EQ(world.tileAt(5, 4).blockData(), 0x20);
    // Context holds the address of a local, so it is cleared before the world goes out of scope.
    Context::provideWorld(nullptr);
}

TEST_F(BlockLayoutsTest, TorchesStartAnywhereInTheirNineFramesAndWrapAfterTheLast) {
    std::set<int> starts;
    for (int i = 0; i < 400; ++i) {
        // The frame sits in bits 2 to 5, between the mount (2 here) and the top bits, both of
        // which must survive the draw.
        int data = Block::TORCH->initBlockData(0xC2);
        EXPECT_EQ(data & 0xC3, 0xC2);  // the mount and the top bits stay
        starts.insert((data >> 2) & 15);
    }
    EXPECT_EQ(starts, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    Tile tile;
    // Mount 1 on the last frame, 8, makes byte 33. The step must return to frame 0 and leave the
    // mount, hence plain 1 below.
    tile.setBlockData(1 | (8 << 2));
    Block::TORCH->updateAnimation(0, 0, tile);
    EXPECT_EQ(tile.blockData(), 1);
}

// Frames seen by one tile over n animation steps.
std::vector<int> frames(Block* block, int data, int steps, int (*frameOf)(int)) {
    Tile tile;
    tile.setBlockData(data);
    std::vector<int> seen;
    for (int i = 0; i < steps; ++i) {
        block->updateAnimation(0, 0, tile);
        // Recorded after the step, so the first entry is the frame that follows the starting one,
        // and the start itself is not in the list.
        seen.push_back(frameOf(tile.blockData()));
    }
    return seen;
}

TEST_F(BlockLayoutsTest, AnimatedPartsCycleTheirFramesAndTheOthersStayPut) {
    // Part 0 of the counter starts at frame 0 and jumps to 3, then runs 4, 5 and back to 0, so
    // this cycle skips frames 1 and 2. Part 5 gets the same calls and stays at 0.
    EXPECT_EQ(frames(Block::SHOP_EXCHANGE, 0x00, 5, FramedGridBlock::getFrame), (std::vector<int>{3, 4, 5, 0, 3}));
    EXPECT_EQ(frames(Block::SHOP_EXCHANGE, 0x05, 3, FramedGridBlock::getFrame), (std::vector<int>{0, 0, 0}));
    // From frame 0, entry i holds frame i + 1: entry 14 is frame 15 and entry 15 has wrapped to 0.
    auto table = frames(Block::ALCHEMICAL_TABLE, 0x01, 17, FramedGridBlock::getFrame);
    EXPECT_EQ(table.front(), 1);
    EXPECT_EQ(table[14], 15);
    EXPECT_EQ(table[15], 0);
    EXPECT_EQ(frames(Block::ALCHEMICAL_TABLE, 0x00, 2, FramedGridBlock::getFrame), (std::vector<int>{0, 0}));
    EXPECT_EQ(frames(Block::AQUARIUM, 15 << 4, 2, FramedGridBlock::getFrame), (std::vector<int>{0, 1}));
    // The lit furnace wraps after frame 15 and keeps its other bits.
    EXPECT_EQ(frames(Block::FURNACE_ON, 0xE0 | (15 << 1), 1, [](int d) { return d; }), (std::vector<int>{0xE0}));
    EXPECT_FALSE(Block::FURNACE_OFF->needUpdateAnimation);
}

// A garland byte holds the step in bits 0 to 4 and the program from bit 5 up.
int garlandStep(int data) { return data & 31; }

TEST_F(BlockLayoutsTest, GarlandProgramsRunTheirLengthAndAStrayStepRestarts) {
    // The old data 0xFF is all ones, so starting at step 0 shows that setProgram clears the step.
    // Program 3 uses all 32 steps: entry 30 is step 31 and the next wraps to 0. Program 1 wraps
    // after 8.
    auto program3 = frames(Block::GARLANDS, GarlandsBlock::setProgram(3, 0xFF), 32, garlandStep);
    EXPECT_EQ(program3[30], 31);
    EXPECT_EQ(program3[31], 0);
    auto program1 = frames(Block::GARLANDS, GarlandsBlock::setProgram(1, 0), 8, garlandStep);
    EXPECT_EQ(program1[6], 7);
    EXPECT_EQ(program1[7], 0);
    // A stored step past the end of its program (a damaged file) restarts it, reading nothing
    // past the program.
    EXPECT_EQ(frames(Block::GARLANDS, 30, 1, garlandStep), (std::vector<int>{0}));
    EXPECT_EQ(GarlandsBlock::getProgram(GarlandsBlock::setProgram(2, 0x1F)), 2);
    EXPECT_EQ(GarlandsBlock::setProgram(2, 0x1F) & 31, 0);
    // Program entries index LIGHTS, so one at or past its size would read outside the colour
    // table.
    for (const auto& program : GarlandsBlock::PROGRAMS)
        for (int row : program) EXPECT_LT(row, int(GarlandsBlock::LIGHTS.size()));
}

// The tile's light takes the colour of the step the garland moves to.
TEST_F(BlockLayoutsTest, GarlandRecoloursItsTilesLightWithEachStep) {
    // Hands out one light for every tile and notes the coordinates asked for, so the test sees
    // both the colour written and the tile it was meant for.
    struct OneLight : LightManager {
        LightEffect light{8, 0, 0.5};
        int askedX = -1, askedY = -1;
        LightEffect* getTileLightEffect(int x, int y) override {
            askedX = x, askedY = y;
            return &light;
        }
    } lights;
    Context::provideLighting(&lights);
    Tile tile;
    tile.setBlockData(GarlandsBlock::setProgram(1, 0));  // steps 2, 1, 3, ...
    Block::GARLANDS->updateAnimation(7, 9, tile);
    // The tile starts at step 0, so the first update moves to step 1, whose entry is 1, and the
    // second to step 2, whose entry is 3. Colouring before stepping would give LIGHTS[2] first.
    EXPECT_EQ(lights.light.color, GarlandsBlock::LIGHTS[1]);
    Block::GARLANDS->updateAnimation(7, 9, tile);
    EXPECT_EQ(lights.light.color, GarlandsBlock::LIGHTS[3]);
    EXPECT_EQ(lights.askedX, 7);
    EXPECT_EQ(lights.askedY, 9);
    Context::provideLighting(nullptr);
}

}  // namespace
}  // namespace tessaly
