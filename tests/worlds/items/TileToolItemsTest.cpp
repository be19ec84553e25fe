/*
 * Uses tools on a living world through useItem(x, y, stack) and reads the outcome from the tiles,
 * the drops on the ground and the stack that comes back. Shears, hoe, watering can and seeds
 * change the given stack in place, through its durability, charge or count. Buckets, bottles and
 * cages hand back another stack on success and the very same pointer when they refuse, so
 * comparing pointers tells the two apart. Cages take their target from the cursor, which is why
 * the fixture supplies an input and a screen.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Input.h"
#include "KazruScreen.h"
#include "platform/Events.h"
#include "worlds/entities/mobs/PassiveAnimals.h"
#include "worlds/entities/mobs/ZombieEntities.h"
#include "support/LivingWorldFixture.h"
#include "worlds/Liquids.h"
#include "worlds/blocks/FarmBlocks.h"
#include "worlds/blocks/Wall.h"
#include "worlds/entities/ItemEntity.h"
#include "worlds/items/TileToolItems.h"

namespace tessaly {
namespace {

using test::ScriptedRandom;

// Ground along row G; tools are used on tiles of that row or the air above it.
class SpecialToolItemsTest : public test::LivingWorldFixture {
protected:
    static constexpr int G = 60;

    // The base fixture comes first because the stone strip needs its world. Context is then given
    // plain addresses of fixture members, which TearDown must take back before those members are
    // destroyed.
    void SetUp() override {
        LivingWorldFixture::SetUp();
        for (int x = 0; x < 40; ++x) put(x, G, Block::STONE);
        Context::provideInput(&input);
        Context::provideScreen(&view);
    }
    void TearDown() override {
        world.removeAllCreatures(true);
        Context::provideInput(nullptr);
        Context::provideScreen(nullptr);
        LivingWorldFixture::TearDown();
    }
    // Takes the count before the data, while ItemStack's constructor wants them the other way
    // round: stackOf(Item::SHEARS, 1, 40) builds one pair of shears whose durability reads 40.
    static ItemStackPtr stackOf(Item* item, int count = 1, int data = 0) {
        return std::make_shared<ItemStack>(item, data, count);
    }
    // Casting to a reference makes an item of the wrong kind throw std::bad_cast here instead of
    // yielding a null that fails later.
    static const SpecialToolItem& tool(Item* item) { return dynamic_cast<const SpecialToolItem&>(*item); }
    // Counts entities, not the items in their stacks: a single drop holding three of an item adds
    // 1.
    int drops(const Item* item) const {
        int n = 0;
        for (const auto& e : world.entitiesOnGround)
            if (const auto* drop = dynamic_cast<const ItemEntity*>(e.get()); drop && drop->itemStack->item == item) ++n;
        return n;
    }
    // Takes world pixels and subtracts the view's offset, so that the mouse position plus the view
    // gives the world point again, wherever the view stands.
    void pointAt(double wx, double wy) {
        input.mouseX = wx - view.x;
        input.mouseY = wy - view.y;
    }

    // Members are built in order of declaration, and input takes this hub in its constructor, so
    // the hub has to come first.
    platform::EventHub hub;
    Input input{hub};
    KazruScreen view;
};

TEST_F(SpecialToolItemsTest, ShearsCutGrassUnderUnstableThingsLeavesAndWebsAndWearOnlyWhenTheyCut) {
    const SpecialToolItem& shears = tool(Item::SHEARS);
    // Starts at 40 so that wear can be followed: the grass, the web and the leaves cost one point
    // apiece, which leaves 37, and the refused uses in between must cost nothing.
    auto stack = stackOf(Item::SHEARS, 1, 40);
    // Grass under a flower: the flower comes off with its drops, the grass turns to dirt.
    put(5, G, Block::GRASS);
    dynamic_cast<BlockItem&>(*Item::ROSE).setItem(5, G - 1);
    EXPECT_EQ(shears.useItem(5, G, stack), stack);
    EXPECT_EQ(idAt(5, G), Block::DIRT->id);
    EXPECT_EQ(idAt(5, G - 1), 0);
    EXPECT_EQ(drops(Block::GRASS->item), 1);
    EXPECT_EQ(drops(Item::ROSE), 1);
    EXPECT_EQ(stack->durability(), 39);
    // Under a stable block nothing is cut.
    put(6, G, Block::GRASS);
    put(6, G - 1, Block::STONE);
    shears.useItem(6, G, stack);
    EXPECT_EQ(idAt(6, G), Block::GRASS->id);
    EXPECT_EQ(stack->durability(), 39);
    // Grass in the top row has no tile above to cut into.
    put(7, 0, Block::GRASS);
    shears.useItem(7, 0, stack);
    EXPECT_EQ(idAt(7, 0), Block::GRASS->id);
    EXPECT_EQ(stack->durability(), 39);
    // A web gives exactly one web; leaves one leaves (no seedling in this draw).
    put(8, G - 1, Block::WEB);
    shears.useItem(8, G - 1, stack);
    EXPECT_EQ(idAt(8, G - 1), 0);
    EXPECT_EQ(drops(Item::WEB), 1);
    put(9, G - 1, Block::LEAVES);
    {
        // The script is not passed to the shears; it takes effect by existing. The braces end its
        // life right after this one use.
        ScriptedRandom script{0.99};
        shears.useItem(9, G - 1, stack);
    }
    EXPECT_EQ(drops(Item::LEAVES), 1);
    EXPECT_EQ(drops(Item::TREE_SEEDLING), 0);
    EXPECT_EQ(stack->durability(), 37);
    // Stone and air: nothing.
    shears.useItem(10, G, stack);
    shears.useItem(10, G - 1, stack);
    EXPECT_EQ(stack->durability(), 37);
}

TEST_F(SpecialToolItemsTest, TheWateringCanFillsAtAnyWaterAndWatersDryPlowedDirtOneLevelEach) {
    const SpecialToolItem& bailer = tool(Item::BAILER);
    auto can = stackOf(Item::BAILER);
    // Twelve dry tiles, more than one filling can water, so the can has to run out within the row.
    for (int x = 0; x < 12; ++x) putExact(x, G, Block::PLOWED_DIRT, 0);
    bailer.useItem(0, G, can);
    EXPECT_EQ(idAt(0, G) == Block::PLOWED_DIRT->id && !PlowedDirtBlock::isWet(dataAt(0, G)), true) << "empty";
    world.setLiquid(20, G - 1, Liquids::WATER_ID);
    world.tileAt(20, G - 1).setLiquidState(3);  // any level
    bailer.useItem(20, G - 1, can);
    // general() holds the water left in the can. One use at the water fills it completely,
    // although the liquid there is only at state 3.
    EXPECT_EQ(can->general(), BailerItem::VOLUME);
    EXPECT_EQ(world.tileAt(20, G - 1).liquidId(), Liquids::WATER_ID) << "the water stays";
    // Eleven uses on one filling: tiles 0 to 9 take a level apiece, and the eleventh finds the can
    // at 0 and leaves tile 10 dry.
    for (int x = 0; x < 11; ++x) bailer.useItem(x, G, can);
    for (int x = 0; x < 10; ++x) EXPECT_TRUE(PlowedDirtBlock::isWet(dataAt(x, G))) << x;
    EXPECT_FALSE(PlowedDirtBlock::isWet(dataAt(10, G))) << "the can ran dry";
    EXPECT_EQ(can->general(), 0);
    bailer.useItem(20, G - 1, can);
    // Tile 0 is wet from the loop above, so the freshly filled can must still hold its full VOLUME
    // afterwards.
    bailer.useItem(0, G, can);
    EXPECT_EQ(can->general(), BailerItem::VOLUME) << "wet dirt takes nothing";
}

TEST_F(SpecialToolItemsTest, TheHoePlowsGrassAndDirtTakingTallGrassAboveAndNothingElse) {
    const SpecialToolItem& hoe = tool(Item::PICKER);
    auto stack = stackOf(Item::PICKER, 1, 30);
    // A null `above` leaves the tile over the ground as air. Cases move along the row one column
    // at a time, so none sees what an earlier one left behind.
    struct Case {
        const Block* ground;
        const Block* above;
        bool plows;
    } cases[] = {{Block::GRASS, nullptr, true},     {Block::DIRT, nullptr, true},   {Block::GRASS, Block::TALL_GRASS, true},
                 {Block::SAND, nullptr, false},     {Block::STONE, nullptr, false}, {Block::DIRT, Block::STONE, false}};
    int x = 0, worn = 0;
    for (const auto& c : cases) {
        put(x, G, c.ground);
        if (c.above) put(x, G - 1, c.above);
        hoe.useItem(x, G, stack);
        EXPECT_EQ(idAt(x, G) == Block::PLOWED_DIRT->id, c.plows) << x;
        // Asked only where plowing succeeded, since in the last case the stone above must stay and
        // is itself the reason for refusal.
        if (c.plows) EXPECT_EQ(idAt(x, G - 1), 0) << x;
        // The bool adds 1 for a plowed tile and 0 otherwise; three of the six cases plow, so the
        // durability ends at 30 - 3 = 27.
        worn += c.plows;
        ++x;
    }
    EXPECT_EQ(stack->durability(), 30 - worn);
    put(x, 0, Block::DIRT);
    hoe.useItem(x, 0, stack);
    EXPECT_EQ(idAt(x, 0), Block::DIRT->id) << "the top row";
}

TEST_F(SpecialToolItemsTest, BucketsScoopSourcesOnlyAndPourWhereLiquidMayGo) {
    const SpecialToolItem& empty = tool(Item::EMPTY_BUCKET);
    auto bucket = stackOf(Item::EMPTY_BUCKET);
    world.setLiquid(5, G - 1, Liquids::WATER_ID);
    world.tileAt(5, G - 1).setLiquidState(4);
    EXPECT_EQ(empty.useItem(5, G - 1, bucket), bucket) << "flowing water";
    world.tileAt(5, G - 1).setLiquidState(Liquids::SOURCE_STATE);
    auto full = empty.useItem(5, G - 1, bucket);
    // Stops the test if the bucket refused, as the checks below read the new stack and the emptied
    // tile.
    ASSERT_NE(full, bucket);
    EXPECT_EQ(full->item, Item::BUCKET_WITH_WATER);
    EXPECT_EQ(world.tileAt(5, G - 1).liquidId(), 0);
    EXPECT_EQ(empty.useItem(5, G - 1, bucket), bucket) << "an emptied source is no water";
    // Magma poured over a flower on grass: the flower goes, a magma source stays.
    put(8, G, Block::GRASS);
    dynamic_cast<BlockItem&>(*Item::ROSE).setItem(8, G - 1);
    auto emptied = tool(Item::BUCKET_WITH_MAGMA).useItem(8, G - 1, stackOf(Item::BUCKET_WITH_MAGMA));
    EXPECT_EQ(emptied->item, Item::EMPTY_BUCKET);
    EXPECT_EQ(world.tileAt(8, G - 1).liquidId(), Liquids::MAGMA_ID);
    EXPECT_EQ(world.tileAt(8, G - 1).liquidState(), Liquids::SOURCE_STATE);
    EXPECT_EQ(idAt(8, G - 1), 0);
    // Into the open air with nothing beside, or into stone: refused.
    auto water = stackOf(Item::BUCKET_WITH_WATER);
    // A refusal returns the given stack, so the water is not lost. Tile (20, 20) is far above the
    // strip, while the flower's tile at (8, G - 1) had ground under it.
    EXPECT_EQ(tool(Item::BUCKET_WITH_WATER).useItem(20, 20, water), water);
    EXPECT_EQ(tool(Item::BUCKET_WITH_WATER).useItem(20, G, water), water);
}

TEST_F(SpecialToolItemsTest, BottlesFillTheWholeStackAtAnyWater) {
    const SpecialToolItem& bottle = tool(Item::EMPTY_BOTTLE);
    auto bottles = stackOf(Item::EMPTY_BOTTLE, 7);
    EXPECT_EQ(bottle.useItem(5, G - 1, bottles), bottles);
    world.setLiquid(5, G - 1, Liquids::WATER_ID);
    world.tileAt(5, G - 1).setLiquidState(2);
    auto filled = bottle.useItem(5, G - 1, bottles);
    EXPECT_EQ(filled->item, Item::BOTTLE_WITH_WATER);
    EXPECT_EQ(filled->count, 7);
    // Unlike a bucket, bottles do not use up the water: one tile fills all seven and keeps its
    // liquid.
    EXPECT_EQ(world.tileAt(5, G - 1).liquidId(), Liquids::WATER_ID);
}

TEST_F(SpecialToolItemsTest, ACageCatchesOnlyWhenTheFirstMobUnderTheCursorIsAChickenOrFennec) {
    const SpecialToolItem& cage = tool(Item::EMPTY_CAGE);
    auto empty = stackOf(Item::EMPTY_CAGE);
    // Added before the chicken on purpose, because the order in the world decides which of two
    // overlapping mobs the cage looks at. The world takes ownership; the raw pointers are kept
    // only to move and inspect the mobs.
    auto* zombie = world.addCreature(std::make_unique<ZombieEntity>());
    zombie->setPosition(100, 100);
    auto* chicken = world.addCreature(std::make_unique<ChickenEntity>());
    chicken->setPosition(100, 130);
    pointAt(110, 140);  // inside both boxes; the zombie comes first
    EXPECT_EQ(cage.useItem(0, 0, empty), empty);
    EXPECT_TRUE(chicken->active);
    pointAt(110, 300);
    EXPECT_EQ(cage.useItem(0, 0, empty), empty) << "nothing there";
    // With the zombie out of the way, the same point now meets the chicken first.
    zombie->setPosition(300, 100);
    pointAt(110, 140);
    auto caught = cage.useItem(0, 0, empty);
    EXPECT_EQ(caught->item, Item::CAGE_WITH_HARE);
    // Reading the chicken through its old pointer relies on the catch only switching it off, not
    // destroying it. The next use must then pass over the inactive mob.
    EXPECT_FALSE(chicken->active);
    EXPECT_EQ(cage.useItem(0, 0, empty), empty) << "caught once only";
    // Released over a stone it stays in; over the air above the ground it comes out.
    const size_t before = world.creatures.size();
    pointAt(5 * 32 + 4, G * 32 + 4);
    // `caught` came from the chicken, yet what gets out is a FenicEntity: the tool that is used
    // settles the animal, not the stack handed to it.
    EXPECT_EQ(tool(Item::CAGE_WITH_SURINOT).useItem(0, 0, caught), caught);
    pointAt(5 * 32 + 4, (G - 1) * 32 + 4);
    auto released = tool(Item::CAGE_WITH_SURINOT).useItem(0, 0, caught);
    EXPECT_EQ(released->item, Item::EMPTY_CAGE);
    ASSERT_EQ(world.creatures.size(), before + 1);
    auto* fennec = dynamic_cast<FenicEntity*>(world.creatures.back().get());
    ASSERT_NE(fennec, nullptr);
    // The cursor was at pixel (164, 1892), and the animal stands at (160, 1888): the release snaps
    // to the corner of the tile, not to the cursor.
    EXPECT_EQ(fennec->position.x, 5 * 32);
    EXPECT_EQ(fennec->position.y, (G - 1) * 32);
    EXPECT_EQ(fennec->state, MobEntity::MOVE_STATE) << "it sets off walking";
}

TEST_F(SpecialToolItemsTest, SeedsPlantOnlyWhereTheyGrow) {
    auto seeds = stackOf(Item::ROSE_SEED, 5);
    const SpecialToolItem& rose = tool(Item::ROSE_SEED);
    putExact(5, G, Block::PLOWED_DIRT, 0);
    rose.useItem(5, G, seeds);
    EXPECT_EQ(idAt(5, G - 1), 0) << "dry plowed dirt";
    // Data 1 is wet plowed dirt and 0 is dry; that value alone turns the refusal above into a
    // planting.
    putExact(5, G, Block::PLOWED_DIRT, 1);
    world.setLiquid(5, G - 1, Liquids::WATER_ID);
    rose.useItem(5, G, seeds);
    EXPECT_EQ(idAt(5, G - 1), Block::FLOWER_SEEDLING->id) << "under water too";
    // The low five bits of the seedling's data carry the flower type; the mask leaves out whatever
    // the higher bits hold.
    EXPECT_EQ(dataAt(5, G - 1) & 31, dynamic_cast<const FlowerSeedItem&>(rose).flowerType);
    EXPECT_EQ(seeds->count, 4);
    rose.useItem(5, G, seeds);
    EXPECT_EQ(seeds->count, 4) << "the tile above is taken";
    // A vegetable seed plants its own seedling.
    putExact(7, G, Block::PLOWED_DIRT, 1);
    auto carrots = stackOf(Item::CARROT_SEED, 2);
    tool(Item::CARROT_SEED).useItem(7, G, carrots);
    EXPECT_EQ(idAt(7, G - 1), Block::CARROT_SEEDLING->id);
    EXPECT_EQ(carrots->count, 1);
    // Gilliweed goes into the water over sand, never in the top row.
    const SpecialToolItem& gilliweed = tool(Item::GILLIWEED_SEED);
    auto spores = stackOf(Item::GILLIWEED_SEED, 3);
    put(9, G, Block::SAND);
    gilliweed.useItem(9, G, spores);
    EXPECT_EQ(idAt(9, G - 1), 0) << "no water";
    world.setLiquid(9, G - 1, Liquids::WATER_ID);
    gilliweed.useItem(9, G, spores);
    EXPECT_EQ(idAt(9, G - 1), Block::GILLIWEED_SEEDLING->id);
    EXPECT_EQ(spores->count, 2);
    // A tile in row 0 has no row above it for the plant, so a seed must give up before touching
    // the grid or its stack. The unchanged count of 2 shows that.
    for (const SpecialToolItem* seed : {&rose, &gilliweed, &tool(Item::CARROT_SEED)}) {
        put(11, 0, Block::SAND);
        auto s = stackOf(Item::ROSE_SEED, 2);
        seed->useItem(11, 0, s);
        EXPECT_EQ(s->count, 2) << "the top row";
    }
}

}  // namespace
}  // namespace tessaly
