/*
 * Updates grass, flower, sand and mushroom tiles in a small world and checks the ids, data and
 * liquids they leave behind. Chance is scripted: a local ScriptedRandom holds the coming draws in
 * order, so a test fixes both what a block decides and the sequence in which it asks. For grass
 * that sequence is the spreading chance, then two draws for each of four attempts if it succeeds,
 * then the plant cascade. Checking that nothing remains in the script proves that the expected
 * draws were really taken. Rows count downward, so y - 1 is the tile above.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/LivingWorldFixture.h"
#include "worlds/blocks/GrassBlocks.h"
#include "worlds/blocks/PlateBlock.h"
#include "worlds/blocks/Wall.h"

namespace tessaly {
namespace {

using test::ScriptedRandom;

class GrassBlocksTest : public test::LivingWorldFixture {};

// The scripted chances compare as "draw below chance", so a high value is a miss and 0.0 is a hit.
constexpr double NEVER = 0.99;  // a draw above every chance
constexpr double ALWAYS = 0.0;

TEST_F(GrassBlocksTest, WhatCoversGrassDecidesWhetherItTurnsToDirt) {
    struct Case {
        std::string what;
        // Runs after the grass is placed and fills the tile above it, (5, 9).
        std::function<void()> cover;
        bool smothered;
    } cases[] = {
        {"water", [&] { world.setLiquid(5, 9, Liquids::WATER_ID); }, true},
        {"magma", [&] { world.setLiquid(5, 9, Liquids::MAGMA_ID); }, true},
        {"stone", [&] { put(5, 9, Block::STONE); }, true},
        {"dirt", [&] { put(5, 9, Block::DIRT); }, true},
        {"lower plate", [&] { put(5, 9, Block::STONE_PLATE, 0); }, true},
        {"upper plate", [&] { putExact(5, 9, Block::STONE_PLATE, PlateBlock::TOP_BIT); }, false},
        {"torch", [&] { put(5, 9, Block::TORCH); }, false},
        {"tall grass", [&] { put(5, 9, Block::TALL_GRASS); }, false},
        {"rose", [&] { put(5, 9, Block::ROSE); }, false},
        {"nothing", [] {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh world for each row of the table, so that one cover can't linger into the next
        // case.
        world.create();
        put(5, 10, Block::GRASS);
        c.cover();
        ScriptedRandom script;
        // Five misses are the most an uncovered grass tile asks for here: one for spreading and
        // four for the plants. A smothered tile may take fewer, which is why the remainder isn't
        // checked.
        script.repeat(NEVER, 5);
        update(5, 10);
        EXPECT_EQ(idAt(5, 10), c.smothered ? Block::DIRT->id : Block::GRASS->id);
    }
}

TEST_F(GrassBlocksTest, GrassInTheTopRowIsNeverSmotheredAndSproutsNothing) {
    // Row 0 has no tile above it, so there is nothing to read as a cover and nowhere to put a
    // plant.
    put(5, 0, Block::GRASS);
    ScriptedRandom script{NEVER};  // only the spreading chance is drawn
    update(5, 0);
    EXPECT_EQ(idAt(5, 0), Block::GRASS->id);
    EXPECT_EQ(script.remaining(), 0u);
}

TEST_F(GrassBlocksTest, SpreadingReachesOneColumnAsideFromTwoRowsUpToOneDown) {
    // Grass at (10, 10); one attempt aims at (10 + dx, 10 + dy), the other three at its own column.
    struct Case {
        std::string what;
        int dx, dy;
        // Places the target tile and whatever surrounds it. Each target needs dirt, and the tile
        // above it has to let grass live, just as for existing grass.
        std::function<void()> arrange;
        bool grows;
    } cases[] = {
        {"level", 1, 0, [&] { put(11, 10, Block::DIRT); }, true},
        {"one down", 1, 1, [&] { put(11, 11, Block::DIRT); }, true},
        {"one up", -1, -1, [&] { put(9, 9, Block::DIRT); }, true},
        {"two up on dirt", -1, -2, [&] { put(9, 8, Block::DIRT), put(9, 9, Block::DIRT); }, true},
        {"two up over air", -1, -2, [&] { put(9, 8, Block::DIRT); }, false},
        {"two up over stone", -1, -2, [&] { put(9, 8, Block::DIRT), put(9, 9, Block::STONE); }, false},
        {"covered by stone", 1, 0, [&] { put(11, 10, Block::DIRT), put(11, 9, Block::STONE); }, false},
        {"under water", 1, 0, [&] { put(11, 10, Block::DIRT), world.setLiquid(11, 9, Liquids::WATER_ID); }, false},
        {"not dirt", 1, 0, [&] { put(11, 10, Block::SAND); }, false},
        {"own column", 0, -1, [&] { put(10, 9, Block::DIRT); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        world.create();
        put(10, 10, Block::GRASS);
        put(10, 11, Block::STONE);
        c.arrange();
        const int tx = 10 + c.dx, ty = 10 + c.dy;
        // Read after the arrangement, so a case that must not grow compares with what was really
        // there: dirt, or sand in "not dirt".
        const int before = idAt(tx, ty);
        // The row is drawn as 0 to 3 and shifted by two. "Two up" with dy = -2 is therefore
        // scripted as 0, and "one down" with dy = 1 as 3, while the column offset is scripted as
        // it stands.
        ScriptedRandom script{ALWAYS, double(c.dx), double(c.dy + 2)};
        for (int i = 0; i < 3; ++i) script.then({0, 0});
        // Misses for the whole cascade, so no plant appears above the grass and disturbs the
        // neighbourhood.
        script.repeat(NEVER, 4);
        update(10, 10);
        EXPECT_EQ(idAt(tx, ty), c.grows ? Block::GRASS->id : before);
    }
}

TEST_F(GrassBlocksTest, SpreadingAtTheWorldsEdgeDropsTheAttempt) {
    put(0, 10, Block::GRASS);
    ScriptedRandom script{ALWAYS};
    // Column offset -1 from column 0 aims outside the world, and 2 means the same row. All four
    // attempts must still consume both of their draws, or the cascade would read leftover offsets
    // as chances: 1 + 8 + 4 = 13 draws in total.
    for (int i = 0; i < 4; ++i) script.then({-1, 2});
    script.repeat(NEVER, 4);
    update(0, 10);
    EXPECT_EQ(script.remaining(), 0u);
}

TEST_F(GrassBlocksTest, SproutingPlacesAtMostOnePlantFromOneCascade) {
    struct Case {
        std::string what;
        // The cascade's draws in order: yellow mushroom, blue mushroom, tall grass, flower, and
        // then which flower. A hit ends it, so the first case needs a single draw, while a flower
        // needs five because 0.2 or 0.7 picks the kind.
        std::initializer_list<double> draws;
        const Block* plant;
    } cases[] = {
        {"yellow mushroom", {0.0009}, Block::GELINEYA},
        {"blue mushroom", {0.5, 0.0009}, Block::BLUE_MUSHROOM},
        {"tall grass", {0.5, 0.5, 0.0049}, Block::TALL_GRASS},
        {"rose", {0.5, 0.5, 0.5, 0.0029, 0.2}, Block::ROSE},
        {"tulip", {0.5, 0.5, 0.5, 0.0029, 0.7}, Block::TULPAN},
        {"nothing", {0.5, 0.5, 0.5, 0.5}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        world.create();
        put(5, 10, Block::GRASS);
        // This miss answers the spreading chance, which comes before the cascade.
        ScriptedRandom script{NEVER};
        script.then(c.draws);
        update(5, 10);
        // Id 0 is the empty tile, expected when all four chances miss.
        EXPECT_EQ(idAt(5, 9), c.plant ? c.plant->id : 0);
        EXPECT_EQ(script.remaining(), 0u);
    }
}

TEST_F(GrassBlocksTest, SproutingNeedsNoLightButNoOpaqueWall) {
    put(5, 300, Block::GRASS);
    // The wall that matters is the one behind the plant's future tile, not behind the grass.
    world.setWall(5, 299, *Wall::STONE);
    ScriptedRandom script{NEVER};
    update(5, 300);
    EXPECT_EQ(idAt(5, 299), 0);
    EXPECT_EQ(script.remaining(), 0u);  // no cascade was drawn

    world.setWall(5, 299, *Wall::GLASS);
    // One miss for spreading, then a hit on the cascade's first chance. Glass is not opaque, so
    // this time the cascade is reached.
    script.then({NEVER, 0.0});
    update(5, 300);
    EXPECT_EQ(idAt(5, 299), Block::GELINEYA->id);
}

TEST_F(GrassBlocksTest, Drops) {
    const Block& rose = *Block::ROSE;
    EXPECT_EQ(Block::GRASS->getDroppedItem(0, 1), Item::DIRT);
    EXPECT_EQ(Block::TALL_GRASS->getDroppedItemCount(0), 0);
    // Asserted first, as the next two lines ask for pieces 1 and 2; pieces are numbered from 1.
    ASSERT_EQ(rose.getDroppedItemCount(0), 2);
    EXPECT_EQ(rose.getDroppedItem(0, 1), Item::ROSE);
    EXPECT_EQ(rose.getDroppedItem(0, 2), Item::ROSE_SEED);
    EXPECT_EQ(Block::LETOCH->getDroppedItem(0, 2), Item::LETOCH_SEED);
    // Types 0 to 2 must lead back to themselves, and a type on either side of that range gives
    // null instead of reading past the table.
    for (int type : {0, 1, 2}) EXPECT_EQ(FlowerBlock::getFlower(type)->flowerType, type);
    EXPECT_EQ(FlowerBlock::getFlower(0), Block::ROSE);
    EXPECT_EQ(FlowerBlock::getFlower(2), Block::LETOCH);
    EXPECT_EQ(FlowerBlock::getFlower(3), nullptr);
    EXPECT_EQ(FlowerBlock::getFlower(-1), nullptr);
}

TEST_F(GrassBlocksTest, SandFallsOneTilePerTickAsAColumn) {
    for (int y = 10; y <= 12; ++y) put(5, y, Block::SAND);
    put(5, 16, Block::STONE);
    tick();
    EXPECT_EQ(idAt(5, 10), 0);
    // The column keeps its shape without gaps: each tile takes the place its lower neighbour left
    // in the same tick.
    for (int y = 11; y <= 13; ++y) EXPECT_EQ(idAt(5, y), Block::SAND->id) << y;
    tick();
    tick();
    tick();  // the bottom one landed on the stone last tick
    // Three ticks bring the column from rows 10-12 to 13-15, right on top of the stone in row 16;
    // the fourth changes nothing.
    for (int y = 13; y <= 15; ++y) EXPECT_EQ(idAt(5, y), Block::SAND->id) << y;
    EXPECT_EQ(idAt(5, 12), 0);
}

TEST_F(GrassBlocksTest, SandCrushesWhatGivesWayAndSinksThroughLiquid) {
    put(5, 10, Block::SAND);
    put(5, 11, Block::TALL_GRASS);
    put(5, 12, Block::STONE);
    put(8, 10, Block::SAND);
    world.setLiquid(8, 11, Liquids::WATER_ID);
    put(8, 12, Block::STONE);
    update(5, 10);
    update(8, 10);
    EXPECT_EQ(idAt(5, 11), Block::SAND->id);
    EXPECT_EQ(idAt(5, 10), 0);
    EXPECT_TRUE(world.entitiesOnGround.empty());  // tall grass drops nothing, the sand nothing
    EXPECT_EQ(idAt(8, 11), Block::SAND->id);
    // The sand replaces the water in its tile, so the two don't share it.
    EXPECT_EQ(world.tileAt(8, 11).liquidId(), 0);
}

TEST_F(GrassBlocksTest, SandOnStableGroundOrInTheBottomRowStays) {
    // There is no row below this one, so the sand has to stop before looking there.
    const int bottom = world.tilesY - 1;
    put(5, bottom, Block::SAND);
    put(6, 10, Block::SAND);
    put(6, 11, Block::DIRT);
    update(5, bottom);
    update(6, 10);
    EXPECT_EQ(idAt(5, bottom), Block::SAND->id);
    EXPECT_EQ(idAt(6, 10), Block::SAND->id);
}

TEST_F(GrassBlocksTest, MushroomsSpreadOnlyIntoSmallClustersOnFirmGround) {
    const Block& red = *Block::RED_MUSHROOM;
    // Resets to one red mushroom at (10, 10) on a stone strip in row 11, from column 5 to 15.
    auto ground = [&] {
        world.create();
        for (int x = 5; x <= 15; ++x) put(x, 11, Block::STONE);
        put(10, 10, &red);
    };
    // Three others of its kind around: no attempts at all.
    ground();
    put(7, 10, &red), put(13, 10, &red), put(10, 8, &red);
    put(9, 10, Block::BLUE_MUSHROOM);  // another kind does not count
    {
        // The chance is drawn before the neighbours stop the spread, so the 0 meant for a
        // coordinate stays unused.
        ScriptedRandom script{ALWAYS, 0};
        update(10, 10);
        EXPECT_EQ(script.remaining(), 1u);
    }
    // Two others: up to four in one tick, only where there is firm ground and no liquid.
    ground();
    put(7, 10, &red), put(13, 10, &red);
    world.setLiquid(12, 10, Liquids::WATER_ID);
    {
        // After the chance come four pairs of absolute coordinates: (11, 10), (12, 10), (9, 9) and
        // its own tile (10, 10). Growth at (11, 10) brings the others to three, yet the remaining
        // attempts are still drawn.
        ScriptedRandom script{ALWAYS, 11, 10, 12, 10, 9, 9, 10, 10};
        update(10, 10);
        EXPECT_EQ(script.remaining(), 0u);
    }
    EXPECT_EQ(idAt(11, 10), red.id);
    EXPECT_EQ(idAt(12, 10), 0);  // water
    EXPECT_EQ(idAt(9, 9), 0);    // nothing firm under it
    // The chance itself.
    ground();
    // The draw equals the chance exactly, and no coordinates are scripted to follow it.
    ScriptedRandom script{MushroomBlock::CHANCE_SPREAD};
    update(10, 10);
    EXPECT_EQ(script.remaining(), 0u);
}

}  // namespace
}  // namespace tessaly
