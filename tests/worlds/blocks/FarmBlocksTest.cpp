/*
 * Drives farm blocks tick by tick in a small world and checks how soil dries, how crops ripen and
 * what they drop. ScriptedRandom supplies the random draws in order, so each test decides which
 * ticks succeed and can count the draws left to see whether a block drew at all. Most plants stand
 * at (5, 10) with their soil at (5, 11). A draw succeeds when it falls below the chance, so 0.0
 * serves as a sure success.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/LivingWorldFixture.h"
#include "worlds/blocks/FarmBlocks.h"
#include "worlds/blocks/PlateBlock.h"

namespace tessaly {
namespace {

using test::ScriptedRandom;

class FarmBlocksTest : public test::LivingWorldFixture {
protected:
    // Plowed dirt at (5, 11), wet or dry, with a plant of the given data above it.
    void plant(const Block* seedling, int data, bool wet) {
        // The soil goes in with look 0, so its data is just the wet flag in bit 0.
        putExact(5, 11, Block::PLOWED_DIRT, PlowedDirtBlock::setWet(wet, 0));
        putExact(5, 10, seedling, data);
    }
};

TEST_F(FarmBlocksTest, PlowedDirtTurnsToDirtUnderAnythingHardOrAnyPlate) {
    struct Case {
        std::string what;
        std::function<void()> cover;
        bool toDirt;
    } cases[] = {
        {"stone", [&] { put(5, 10, Block::STONE); }, true},
        {"lower plate", [&] { put(5, 10, Block::STONE_PLATE); }, true},
        {"upper plate", [&] { putExact(5, 10, Block::STONE_PLATE, PlateBlock::TOP_BIT); }, true},
        {"seedling", [&] { put(5, 10, Block::CARROT_SEEDLING); }, false},
        {"torch", [&] { put(5, 10, Block::TORCH); }, false},
        {"water", [&] { world.setLiquid(5, 10, Liquids::WATER_ID); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        world.create();
        // Data 1 is wet soil, which can draw for drying during the update. The script answers that
        // draw, and as just the id is checked, its outcome doesn't matter.
        putExact(5, 11, Block::PLOWED_DIRT, 1);
        c.cover();
        ScriptedRandom script{0.5};
        update(5, 11);
        EXPECT_EQ(idAt(5, 11), c.toDirt ? Block::DIRT->id : Block::PLOWED_DIRT->id);
    }
}

TEST_F(FarmBlocksTest, WetSoilDriesOutWithAPuffOfSteamAndDrySoilDrawsNothing) {
    // 1 | 2 << 6 is wet soil with look 2, byte 0x81. Drying clears bit 0 and leaves 0x80.
    putExact(5, 11, Block::PLOWED_DIRT, 1 | 2 << 6);
    ScriptedRandom script{PlowedDirtBlock::CHANCE_DRY_OUT - 0.0001};
    update(5, 11);
    EXPECT_EQ(dataAt(5, 11), 2 << 6);  // the look stays
    // An assert rather than an expect, because the next line reads element 0.
    ASSERT_EQ(world.getEffects(true).size(), 1u);
    const Effect& steam = *world.getEffects(true)[0];
    EXPECT_EQ(steam.info, &Effect::EVAPORATION);
    // With 32-pixel tiles this is (176, 352), the middle of the soil's top edge.
    EXPECT_EQ(steam.x, 5 * 32 + 16);
    EXPECT_EQ(steam.y, 11 * 32);
    EXPECT_FALSE(steam.baseColorDynamic);

    script.then({0.0});
    update(5, 11);
    // The queued 0.0 would pass the drying chance, so finding it unused proves that dry soil never
    // asked.
    EXPECT_EQ(script.remaining(), 1u);
    TextureCell cell = Block::PLOWED_DIRT->textureCell(1 | 3 << 6);
    EXPECT_EQ(cell.x, 3);
    EXPECT_EQ(cell.y, 1);
}

TEST_F(FarmBlocksTest, EachCropRipensAfterItsNumberOfGoodTicksAndLeavesGrass) {
    // For flowers, data carries the type in its low five bits, 1 for the tulip and 2 for the
    // letoch, with the growth level from bit 5 up.
    struct Case {
        std::string what;
        const Block* seedling;
        int data;
        int goodTicks;
        const Block* ripe;
    } cases[] = {
        {"carrot", Block::CARROT_SEEDLING, 0, 2, Block::CARROT},
        {"pumpkin", Block::PUMPKIN_SEEDLING, 0, 2, Block::PUMPKIN},
        {"eggplant", Block::EGGPLANT_SEEDLING, 0, 2, Block::EGGPLANT},
        {"tulip", Block::FLOWER_SEEDLING, 1, 6, Block::TULPAN},
        {"letoch", Block::FLOWER_SEEDLING, 2, 6, Block::LETOCH},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        world.create();
        statistics = {};
        plant(c.seedling, c.data, false);
        ScriptedRandom script;
        for (int i = 1; i <= c.goodTicks; ++i) {
            // Checked before each good tick, so a crop that ripens early fails here. The tulip
            // gets 12 updates, 6 of them good, and must still be a seedling after the fifth good
            // one.
            EXPECT_EQ(idAt(5, 10), c.seedling->id) << i;
            script.then({0.5, 0.0});  // a bad tick, then a good one
            update(5, 10);
            update(5, 10);
        }
        EXPECT_EQ(idAt(5, 10), c.ripe->id);
        EXPECT_EQ(idAt(5, 11), Block::GRASS->id);
        EXPECT_EQ(statistics.grownFlowerCount, c.seedling == Block::FLOWER_SEEDLING ? 1 : 0);
    }
}

TEST_F(FarmBlocksTest, WateredSoilRaisesTheChance) {
    struct Case {
        const Block* seedling;
        double dry, wet;
    } cases[] = {
        {Block::CARROT_SEEDLING, VegetableSeedlingBlock::CHANCE_GROW_ON_DRY_DIRT, VegetableSeedlingBlock::CHANCE_GROW_ON_WET_DIRT},
        {Block::FLOWER_SEEDLING, FlowerSeedlingBlock::CHANCE_GROW_ON_DRY_DIRT, FlowerSeedlingBlock::CHANCE_GROW_ON_WET_DIRT},
    };
    for (const auto& c : cases) {
        for (bool wet : {false, true}) {
            SCOPED_TRACE(std::to_string(c.seedling->id) + (wet ? " wet" : " dry"));
            plant(c.seedling, 0, wet);
            // Halfway between the two chances, the same draw fails on dry soil and succeeds on
            // wet, provided the wet chance is higher. The plant starts at data 0, so nonzero data
            // means it grew.
            const double between = (c.dry + c.wet) / 2;
            ScriptedRandom script{between};
            update(5, 10);
            EXPECT_EQ(dataAt(5, 10) != 0, wet);
        }
    }
}

TEST_F(FarmBlocksTest, DamagedSeedlingsGrowWithoutHarm) {
    // A flower type no flower has stays a grown seedling.
    plant(Block::FLOWER_SEEDLING, 31 | 5 << 5, true);
    // Type 31 at level 5 is one good tick from ripe. The tick succeeds, but with no flower to turn
    // into, the seedling stays and its soil must not become grass.
    ScriptedRandom script{0.0};
    update(5, 10);
    EXPECT_EQ(idAt(5, 10), Block::FLOWER_SEEDLING->id);
    EXPECT_EQ(idAt(5, 11), Block::PLOWED_DIRT->id);
    // A seedling in the bottom row has no soil: dry, and nothing below to turn to grass.
    const int bottom = world.tilesY - 1;
    putExact(5, bottom, Block::CARROT_SEEDLING, 1);
    putExact(6, bottom, Block::FLOWER_SEEDLING, 0 | 5 << 5);
    // One draw for each update, in this order: the carrot gets a value just under the dry chance,
    // then the flower gets 0.0. Type 0 is the rose.
    script.then({VegetableSeedlingBlock::CHANCE_GROW_ON_DRY_DIRT - 0.001, 0.0});
    update(5, bottom);
    update(6, bottom);
    EXPECT_EQ(idAt(5, bottom), Block::CARROT->id);
    EXPECT_EQ(idAt(6, bottom), Block::ROSE->id);
}

TEST_F(FarmBlocksTest, GilliweedGrowsInWaterOnlyAndRaisesItsTopPart) {
    using G = GilliweedSeedlingBlock;
    for (int y : {9, 10}) world.setLiquid(5, y, Liquids::WATER_ID);
    put(5, 11, Block::SAND);
    putExact(5, 10, Block::GILLIWEED_SEEDLING, G::setBlockData(true, 0));
    ScriptedRandom script;
    // Four successes take the bottom part from level 0 to 4, the level at which it raises a top
    // part in the water above, also at level 4.
    script.repeat(0.0, 4);
    for (int i = 0; i < 4; ++i) update(5, 10);
    EXPECT_EQ(G::level(dataAt(5, 10)), 4);
    ASSERT_EQ(idAt(5, 9), Block::GILLIWEED_SEEDLING->id);
    EXPECT_EQ(dataAt(5, 9), G::setBlockData(false, 4));
    EXPECT_TRUE(G::isBig(dataAt(5, 9)) && G::isBig(dataAt(5, 10)));

    script.repeat(0.0, 10);
    // It still takes one draw, leaving 9 of 10. The top out of water takes none, so the count
    // stays at 9.
    update(5, 10);  // the bottom is done growing
    EXPECT_EQ(script.remaining(), 9u);
    world.removeLiquid(5, 9);  // the top out of water stops
    update(5, 9);
    EXPECT_EQ(script.remaining(), 9u);
    world.setLiquid(5, 9, Liquids::WATER_ID);
    // Only the top is updated here, going from 4 to 7 in three draws, yet the bottom must show
    // level 7 too: the top carries it along.
    for (int i = 0; i < 4; ++i) update(5, 9);
    EXPECT_TRUE(G::isRipe(dataAt(5, 9)));
    EXPECT_EQ(dataAt(5, 10), G::setBlockData(true, 7));
    EXPECT_EQ(script.remaining(), 5u);  // four draws, the last of which found it ripe
}

TEST_F(FarmBlocksTest, AGilliweedWithoutWaterAboveNeverGetsItsTop) {
    using G = GilliweedSeedlingBlock;
    world.setLiquid(5, 10, Liquids::WATER_ID);
    putExact(5, 10, Block::GILLIWEED_SEEDLING, G::setBlockData(true, 3));
    // The first draw lifts the plant from 3 to 4, where a top would be due. The tile above is dry,
    // so it stays empty and the second draw adds no level.
    ScriptedRandom script{0.0, 0.0};
    update(5, 10);
    update(5, 10);
    EXPECT_EQ(idAt(5, 9), 0);
    EXPECT_EQ(G::level(dataAt(5, 10)), 4);
}

TEST_F(FarmBlocksTest, HarvestsDropTheVegetableAndItsSeed) {
    const Block& carrot = *Block::CARROT;
    // Asserted first, as the drops are then asked for by number, 1 for the vegetable and 2 for the
    // seed.
    ASSERT_EQ(carrot.getDroppedItemCount(0), 2);
    EXPECT_EQ(carrot.getDroppedItem(0, 1), Item::CARROT);
    EXPECT_EQ(carrot.getDroppedItem(0, 2), Item::CARROT_SEED);
    EXPECT_EQ(Block::PUMPKIN_SEEDLING->getDroppedItem(1, 1), Item::PUMPKIN_SEED);
    // 1 | 3 << 5 is a tulip at level 3: the seed follows the type bits, whatever the level.
    EXPECT_EQ(Block::FLOWER_SEEDLING->getDroppedItem(1 | 3 << 5, 1), Item::TULPAN_SEED);
    EXPECT_EQ(Block::PLOWED_DIRT->getDroppedItem(1, 1), Item::DIRT);
}

}  // namespace
}  // namespace tessaly
