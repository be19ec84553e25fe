/*
 * Checks the rules the base Block gives every kind: how data is initialised, how a cell is chosen,
 * how a block enters and leaves the id table, and how items and step sounds are attached to it.
 * Blocks register themselves on construction, so the tests build short-lived ones on free ids or,
 * for the sounds, in an emptied table. The fixture puts the shared tables right again after each
 * test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>

#include "assets/Sounds.h"
#include "support/CatalogueSlots.h"
#include "support/NoAtlases.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/OreStorageBlock.h"
#include "worlds/items/BlockItem.h"

namespace tessaly {
namespace {

// Ids past the catalogue's last row, free for test rows.
constexpr int FREE_ID = 250;

class BlockTest : public ::testing::Test {
protected:
    // Fixture members are destroyed after the test body's locals, so test blocks have already left
    // their slots when the slots member is torn down.
    test::NoAtlases noAtlases;
    // A test row or item may take a catalogue row's id; the next test finds the tables whole.
    test::CatalogueSlots slots;
};

TEST_F(BlockTest, BaseDataKeepsSixBitsAndDrawsEveryVariant) {
    Block block(FREE_ID);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(block.initBlockData(0xFF));
    EXPECT_EQ(seen, (std::set<int>{0x3F, 0x7F, 0xBF, 0xFF}));
    for (int i = 0; i < 50; ++i) EXPECT_EQ(block.initBlockData(0xC5) & 63, 0x05);
}

struct RowOnly : Block {
    using Block::Block;
    // Sets the row and leaves x alone, so the test can see that x starts at 0: for 0xC2 the plain
    // rule would have given column 3.
    void setTexturePosition(int data, TextureCell& cell) const override { cell.y = data & 3; }
};

TEST_F(BlockTest, TextureCellFollowsTheVariantOrTheKindsOwnRule) {
    Block plain(FREE_ID);
    EXPECT_EQ(plain.textureCell(0x85).x, 2);  // source pixel 66 = 2 * 33
    EXPECT_EQ(plain.textureCell(0x85).y, 0);
    RowOnly special(FREE_ID + 1);
    special.usedSpecialTexture = true;
    EXPECT_EQ(special.textureCell(0xC2).x, 0);  // the variant bits are not the special rule's
    EXPECT_EQ(special.textureCell(0xC2).y, 2);
}

TEST_F(BlockTest, OnlyTheLargestFiniteStrengthIsUnbreakable) {
    Block block(FREE_ID);
    EXPECT_FALSE(block.isUnbreakable());
    // The closest double below the limit must still be breakable, so the comparison is exact, with
    // no tolerance.
    block.strength = std::nextafter(Block::UNBREAKABLE, 0.0);
    EXPECT_FALSE(block.isUnbreakable());
    block.strength = Block::UNBREAKABLE;
    EXPECT_TRUE(block.isUnbreakable());
}

TEST_F(BlockTest, RegistersInItsSlotAndLeavesItWhenItGoes) {
    EXPECT_THROW(Block(256), std::out_of_range);
    EXPECT_THROW(Block(-1), std::out_of_range);
    {
        // The inner scope ends the block's life, and its slot must then read null instead of
        // pointing at a dead object.
        Block block(FREE_ID);
        EXPECT_EQ(Block::byId(FREE_ID), &block);
    }
    EXPECT_EQ(Block::BLOCKS[FREE_ID], nullptr);
    for (int id : {0, -5, 256, 511}) EXPECT_EQ(Block::byId(id), nullptr) << id;
}

TEST_F(BlockTest, ItemBindsItsBlockAndDropsIt) {
    Block block(FREE_ID);
    BlockItem item(10, &block);
    // Item ids start 256 above the number passed in: 10 becomes 266, and the template's -1 becomes
    // 255. Drops are counted from 1, not 0.
    EXPECT_EQ(item.id, 266);
    EXPECT_EQ(block.item, &item);
    EXPECT_EQ(block.getDroppedItemCount(0), 1);
    EXPECT_EQ(block.getDroppedItem(0, 1), &item);
    BlockItem blockTemplate(-1, &block);  // a generator's placement template binds nothing
    EXPECT_EQ(blockTemplate.id, 255);
    EXPECT_EQ(block.item, &item);
}

struct StepSoundCase {
    bool storage;
    int material;
    const SoundVector* expected;
};

// Metal steps need both a storage block and a metal: plain IRON sounds like stone, and so does a
// COAL storage block.
TEST_F(BlockTest, StepSoundsByMaterialAndClass) {
    const StepSoundCase cases[] = {
        {false, Material::EARTH, &Sounds::STEP_EARTH},  {false, Material::SAND, &Sounds::STEP_SAND},
        {false, Material::GRASS, &Sounds::STEP_GRASS},  {false, Material::GLASS, &Sounds::STEP_GLASS},
        {false, Material::DIAMOND, &Sounds::STEP_GLASS}, {false, Material::WOOD, &Sounds::STEP_WOOD},
        {false, Material::IRON, &Sounds::STEP_STONE},   {true, Material::GOLD, &Sounds::STEP_METAL},
        {true, Material::BRONZE, &Sounds::STEP_METAL},  {true, Material::FIRE_IRON, &Sounds::STEP_METAL},
        {true, Material::COAL, &Sounds::STEP_STONE},    {false, Material::NONE, &Sounds::STEP_STONE},
    };
    // Only the test rows stand in the table while the sounds are assigned.
    Block::BLOCKS.fill(nullptr);
    std::vector<std::unique_ptr<Block>> rows;
    int id = 1;
    for (const auto& c : cases)
        rows.push_back(c.storage ? std::make_unique<OreStorageBlock>(id++, c.material)
                                 : std::make_unique<Block>(id++, c.material));
    // Deriving from Block gives access to staticInitStepSounds. It takes no arguments and works on
    // the registered blocks, so it must run after the rows are built.
    struct Init : Block {
        static void stepSounds() { staticInitStepSounds(); }
    };
    Init::stepSounds();
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->stepSounds, cases[i].expected) << "material " << cases[i].material;
}

}  // namespace
}  // namespace tessaly
