/*
 * Stamps small drawings made of text rows into a grid, and also uses them to clear cells and to
 * test whether a spot is free. Symbols sit at the even positions of a row with a separator between
 * them, and * marks a cell to leave alone. The tests register items or functions for the symbols,
 * call the template with a top-left cell and the world, then read the grid back. The last two
 * combine templates into layers and push drawings over the grid's edge, where a refusal must leave
 * the cells unwritten.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LivingWorldFixture.h"
#include "worlds/Item.h"
#include "worlds/blocks/PlateBlock.h"
#include "worlds/blocks/Wall.h"
#include "worlds/generators/Generator.h"
#include "worlds/generators/TilesTemplate.h"

namespace tessaly {
namespace {

class TilesTemplateTest : public test::LivingWorldFixture {};

TEST_F(TilesTemplateTest, SizeFromTheRowsAndBadDrawingsRefused) {
    TilesTemplate t({"@ * @", "* * *"});
    // Five characters give (5 + 1) / 2 = 3 columns, because the odd positions only separate
    // symbols.
    EXPECT_EQ(t.width, 3);
    EXPECT_EQ(t.height, 2);
    EXPECT_EQ(t.symbolAt(0, 0), '@');
    EXPECT_EQ(t.symbolAt(1, 0, true), '*');
    // Rows must be equally long, there must be at least one, and registerItems wants as many
    // chances as items.
    EXPECT_THROW(TilesTemplate({"@ @", "@"}), std::invalid_argument);
    EXPECT_THROW(TilesTemplate(std::vector<std::string>{}), std::invalid_argument);
    EXPECT_THROW(TilesTemplate({"@"}).registerItems("@", {Item::WOOD}, {0.5, 0.5}), std::invalid_argument);
}

TEST_F(TilesTemplateTest, EveryEntryOfASymbolAppliesInOrderAndStarIsLeftAlone) {
    TilesTemplate t({"@ * -", "_ @ @"});
    // The key is a set of symbols, so "-_" registers the plate for both. The second entry for "@"
    // adds to the first instead of replacing it.
    t.registerItem("@", Item::WALL_PLANKED).registerItem("@", Item::WOOD).registerItem("-_", Item::WOOD_PLATE);
    put(11, 10, Block::STONE);
    t.generate(10, 10, world);
    EXPECT_EQ(world.tileAt(10, 10).wallId(), Wall::PLANKED->id) << "a wall and a block on one cell";
    EXPECT_EQ(idAt(10, 10), Block::WOOD->id);
    EXPECT_EQ(idAt(11, 10), Block::STONE->id) << "* is untouched";
    EXPECT_EQ(idAt(12, 10), Block::WOOD_PLATE->id);
    EXPECT_TRUE(PlateBlock::isTop(dataAt(12, 10))) << "- is the upper plate";
    EXPECT_EQ(idAt(10, 11), Block::WOOD_PLATE->id);
    EXPECT_FALSE(PlateBlock::isTop(dataAt(10, 11))) << "_ is the lower plate";
    EXPECT_TRUE(world.onlyBlocks(11, 11, 2, 1, Block::WOOD->id));
}

TEST_F(TilesTemplateTest, AMirroredStampReadsFromTheRightAndShiftsWideObjects) {
    TilesTemplate t({"c * * w"});
    t.registerItem("c", Item::CHEST).registerItem("w", Item::WOOD);
    std::vector<bool> mirroredFlags;
    t.registerFunc("w", [&](int, int, bool mirrored) { mirroredFlags.push_back(mirrored); });
    // Rows 21 and 22 become stone, which gives both stamps a floor. The second stamp lands in row
    // 21 itself and replaces the stone there.
    for (int y = 20; y <= 21; ++y)
        for (int x = 9; x <= 14; ++x) put(x, y + 1, Block::STONE);
    t.generate(10, 20, world);
    EXPECT_EQ(idAt(10, 20), Block::CHEST->id) << "unmirrored the chest starts at its symbol";
    EXPECT_EQ(idAt(11, 20), Block::CHEST->id);
    EXPECT_EQ(idAt(13, 20), Block::WOOD->id);
    // Mirrored, the columns read w * * c, so w falls on column 10 and c on column 13. The chest is
    // two tiles wide and has to end at its symbol, hence columns 12 and 13 and not 13 and 14.
    t.generate(10, 21, world, true);
    EXPECT_EQ(idAt(10, 21), Block::WOOD->id) << "mirrored the right column is read first";
    EXPECT_EQ(idAt(12, 21), Block::CHEST->id) << "mirrored the chest ends at its symbol";
    EXPECT_EQ(idAt(13, 21), Block::CHEST->id);
    EXPECT_EQ(mirroredFlags, (std::vector<bool>{false, true}));
}

TEST_F(TilesTemplateTest, ChancesTryTheItemsInOrder) {
    std::vector<std::string> rows(20, std::string(39, ' '));
    for (auto& row : rows)
        for (size_t i = 0; i < row.size(); i += 2) row[i] = '@';
    TilesTemplate always(rows);
    always.registerItem("@", Item::WOOD);
    always.generate(100, 100, world);
    EXPECT_TRUE(world.onlyBlocks(100, 100, 20, 20, Block::WOOD->id)) << "a chance of 1 never misses";
    TilesTemplate some(rows);
    // Dirt is tried where stone missed, so it gets 0.3 * 0.7 = 0.21 of the cells, and 0.3 * 0.3 =
    // 0.09 stay empty. Rows of 39 characters hold 20 symbols, so there are 400 cells, and the
    // tolerances below are about three and a half standard deviations.
    some.registerItems("@", {Item::STONE, Item::DIRT}, {0.7, 0.7});
    some.generate(200, 100, world);
    int stone = 0, dirt = 0, none = 0;
    for (int x = 200; x < 220; ++x)
        for (int y = 100; y < 120; ++y) (idAt(x, y) == Block::STONE->id ? stone : idAt(x, y) ? dirt : none)++;
    EXPECT_NEAR(stone / 400.0, 0.7, 0.08);
    EXPECT_NEAR(dirt / 400.0, 0.21, 0.07);
    EXPECT_NEAR(none / 400.0, 0.09, 0.05);
}

TEST_F(TilesTemplateTest, RemoveTakesBlocksAndLiquidsAndRemoveWallTakesWalls) {
    TilesTemplate cleaner({"@ @ *"});
    world.setWall(50, 50, *Wall::DIRT);
    put(50, 50, Block::STONE);
    world.setLiquid(51, 50, Liquids::WATER_ID);
    put(52, 50, Block::STONE);
    cleaner.remove(50, 50, world);
    EXPECT_EQ(idAt(50, 50), 0);
    EXPECT_EQ(world.tileAt(51, 50).liquidId(), 0);
    EXPECT_EQ(world.tileAt(51, 50).additionalData, 0);
    EXPECT_EQ(world.tileAt(50, 50).wallId(), Wall::DIRT->id) << "walls stay";
    EXPECT_EQ(idAt(52, 50), Block::STONE->id);
    cleaner.removeWall(50, 50, world);
    EXPECT_EQ(world.tileAt(50, 50).wallId(), 0);
}

TEST_F(TilesTemplateTest, CanPlaceStopsAtTheFirstRefusalAndAnEmptyDrawingChangesNothing) {
    TilesTemplate checker({"# # #", "# @ #", "# # #"});
    int asked = 0;
    checker.setCanPlaceTileCallback([&](int x, int y, char symbol) {
        ++asked;
        return symbol == '@' ? world.hasBlock(x, y, *Block::STONE) : world.hasEmptyBlock(x, y);
    });
    put(61, 61, Block::STONE);
    EXPECT_TRUE(checker.canPlace(60, 60, world));
    EXPECT_EQ(asked, 9);
    asked = 0;
    // This cell is the second one when the walk goes along a row before moving down. Walking by
    // columns would reach it fourth, so the count of 2 also pins the order.
    put(61, 60, Block::WOOD);
    EXPECT_FALSE(checker.canPlace(60, 60, world));
    EXPECT_EQ(asked, 2) << "the ring's second cell refuses, and the walk ends there";

    // A star is skipped even with an item registered for it, and without a callback canPlace
    // accepts the spot.
    TilesTemplate blank({"* *", "* *"});
    blank.registerItem("*", Item::WOOD);
    const auto before = world.tiles[0].data;
    blank.generate(0, 0, world);
    EXPECT_EQ(world.tiles[0].data, before);
    EXPECT_TRUE(blank.canPlace(0, 0, world));
}

TEST_F(TilesTemplateTest, LayersStampInTheirOrderUnlessTheCheckerRefuses) {
    const std::vector<std::string> house = {"@ @", "@ d"};
    // The checker is 3 by 3 over a 2 by 2 house with the same origin, so it also guards one column
    // to the right and one row below. That is why wood at (82, 82) refuses the stamp at (80, 80).
    TilesTemplate checker({"# # #", "# # #", "# # #"}), cleaner(house), walls(house), blocks(house), top(house);
    checker.setCanPlaceTileCallback([&](int x, int y, char) { return !world.hasBlock(x, y, *Block::WOOD); });
    walls.registerItem("@d", Item::WALL_PLANKED);
    blocks.registerItem("@", Item::STONE);
    top.registerItem("d", Item::TORCH);
    put(71, 71, Block::DIRT);
    world.setLiquid(70, 71, Liquids::WATER_ID);
    // The cleaner covers the same cells as the house, so it has to run before the blocks or it
    // would take them away again. A null layer is skipped.
    TemplateLayers layers{&checker, &cleaner, nullptr, &walls, &blocks, &top};
    EXPECT_TRUE(layers.stamp(70, 70, world));
    EXPECT_TRUE(world.onlyWalls(70, 70, 2, 2));
    EXPECT_EQ(idAt(70, 71), Block::STONE->id);
    EXPECT_EQ(world.tileAt(70, 71).liquidId(), 0) << "the cleaner took the water";
    EXPECT_EQ(idAt(71, 71), Block::TORCH->id) << "the cleaner took the dirt, the top layer put the torch";
    put(82, 82, Block::WOOD);
    EXPECT_FALSE(layers.stamp(80, 80, world));
    EXPECT_TRUE(world.onlyEmptyWalls(80, 80, 2, 2)) << "a refused spot is left as it was";
}

TEST_F(TilesTemplateTest, ADrawingThatLeavesTheGridThrowsBeforeItWrites) {
    TilesTemplate t({"@ @ @"});
    t.registerItem("@", Item::WOOD);
    // Columns end at 599, so two of the three cells would fit. The check of row 0 below finds them
    // empty, which means the extent is tested before the first write.
    EXPECT_THROW(t.generate(598, 0, world), GenerationError);
    EXPECT_THROW(t.remove(0, 500, world), GenerationError);
    EXPECT_THROW(t.removeWall(-1, 0, world), GenerationError);
    EXPECT_TRUE(world.onlyEmptyBlocks(590, 0, 10, 1));
    TilesTemplate chest({"c"});
    chest.registerItem("c", Item::CHEST);
    EXPECT_THROW(chest.generate(599, 0, world), GenerationError) << "the chest's second tile lies outside";
}

}  // namespace
}  // namespace tessaly
