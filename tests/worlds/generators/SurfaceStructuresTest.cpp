// The surface structures stamped by their passes on small fixtures with a seeded random source.
#include <gtest/gtest.h>

#include <vector>

#include "support/LivingWorldFixture.h"
#include "support/PassQueue.h"
#include "support/ScriptedRandom.h"
#include "worlds/Direction.h"
#include "worlds/Item.h"
#include "worlds/blocks/Block.h"
#include "worlds/generators/CatacombsGenerator.h"
#include "worlds/generators/ChestFillGenerator.h"
#include "worlds/tile_entities/TileEntityKinds.h"

namespace tessaly {
namespace {

class SurfaceStructuresTest : public test::LivingWorldFixture {
protected:
    void SetUp() override {
        LivingWorldFixture::SetUp();
        queue = &test::PassQueue::install(world);
    }
    void stone(int x, int y, int w, int h) {
        for (int tx = x; tx < x + w; ++tx)
            for (int ty = y; ty < y + h; ++ty) put(tx, ty, Block::STONE);
    }
    // The tile entities of one kind, in list order.
    std::vector<TileEntity*> entities(int type) const {
        std::vector<TileEntity*> found;
        for (const auto& e : world.tilesEntities)
            if (e->type == type) found.push_back(e.get());
        return found;
    }

    test::ScriptedRandom seeded;
    test::PassQueue* queue = nullptr;
};

TEST_F(SurfaceStructuresTest, TheCatacombsStandCentredOnTheirMeasuredRunWithFreeAirAbove) {
    struct Case {
        const char* what;
        bool hill;
        int slabRow;
    };
    for (const Case& c : {Case{"a flat platform: the run in the candidate's own row", false, 48},
                          Case{"a hill on it: the run found three rows down sinks the tower", true, 51}}) {
        SCOPED_TRACE(c.what);
        world.reset();
        queue->bannedYBuildsCoord.clear();
        stone(180, c.hill ? 51 : 48, 20, 30);
        if (c.hill) stone(190, 48, 6, 3);
        CatacombsGenerator pass(world);
        ChestFillGenerator fill(world);
        pass.chestFill = &fill;
        pass.generate();
        ASSERT_EQ(queue->bannedYBuildsCoord, std::vector<int>{184}) << "180 + 20 / 2 - 6";
        const int left = 184, top = c.slabRow - 5;
        EXPECT_FALSE(world.hasBlocks(left + 6, c.slabRow - 3, 6, 3, Block::STONE->id)) << "no hill beside the kiosk";
        EXPECT_TRUE(world.hasHardBlock(left, c.slabRow)) << "the slab lies in the run's row";
        for (int r = 4; r <= 18; ++r) EXPECT_EQ(idAt(left + 3, top + r), Block::IRON_LADDER->id) << r;
        const auto gargoyles = entities(TileEntity::GARGOYLE_TYPE);
        ASSERT_EQ(gargoyles.size(), 1u);
        EXPECT_EQ(gargoyles[0]->x, left + 7);
        EXPECT_EQ(gargoyles[0]->y, top + 26);
        ASSERT_EQ(fill.chests().size(), 1u);
        EXPECT_EQ(idAt(left + 18, top + 27), Block::CHEST->id);
        EXPECT_EQ(world.getTileEntity<ChestTileEntity>(left + 18, top + 27), fill.chests()[0]);
        const auto traps = entities(TileEntity::ARROW_TRAP_TYPE);
        ASSERT_EQ(traps.size(), 3u);
        for (TileEntity* t : traps) {
            EXPECT_EQ(t->y, top + 17);
            EXPECT_EQ(static_cast<TrapTileEntity*>(t)->direction, Direction::DOWN);
            EXPECT_EQ(dataAt(t->x, t->y) & 3, Direction::DOWN);
        }
    }
}

TEST_F(SurfaceStructuresTest, TheCatacombsGiveUpQuietlyWhereNoRunIsWideEnough) {
    stone(180, 48, 13, 30);
    CatacombsGenerator pass(world);
    EXPECT_NO_THROW(pass.generate());
    EXPECT_TRUE(queue->bannedYBuildsCoord.empty());
    EXPECT_TRUE(entities(TileEntity::GARGOYLE_TYPE).empty());
}

}  // namespace
}  // namespace tessaly
