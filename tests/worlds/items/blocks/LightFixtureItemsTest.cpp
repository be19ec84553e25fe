/*
 * Places lamps, torches and chandeliers in a test world and checks where they mount, when they
 * remount or fall, what they drop and which lights they ask for. A test lays stone, walls or water
 * around a tile, calls canPlace and setItem, then takes a support away and reads the tile's block
 * data and the drops. Lamps and torches keep their mounting in the two low bits of that data,
 * while the wide chandeliers keep the column and row of the part there. Lighting is reached
 * through a shared static pointer, so the fixture swaps in its own light source and puts the
 * previous one back afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lighting/LightManager.h"
#include "lighting/effect/LightEffects.h"
#include "worlds/blocks/TreeBlocks.h"
#include "worlds/items/blocks/LightFixtureItems.h"
#include "worlds/items/blocks/SupportTestSupport.h"

namespace tessaly {
namespace {

// Hands out one fire light per tile, kept until the test ends, as the light manager's cache does.
class TileLights : public LightManager {
public:
    // Counts repeat calls for a tile as well as first ones. operator[] inserts an empty pointer
    // for a new tile, so the null test creates a light once and later calls return the same
    // object.
    LightEffect* getTileLightEffect(int x, int y) override {
        ++requests;
        auto& light = cache[{x, y}];
        if (!light) light = std::make_unique<FireLightEffect>(14, 0xFFFFFF, 0.9);
        return light.get();
    }
    // Looks a light up without creating it or raising requests, so a test can inspect tiles and
    // still compare the count. Null means that no light was asked for at that tile.
    const LightEffect* at(int x, int y) const {
        const auto found = cache.find({x, y});
        return found == cache.end() ? nullptr : found->second.get();
    }
    std::map<std::pair<int, int>, std::unique_ptr<LightEffect>> cache;
    int requests = 0;
};

constexpr int NONE = MountedFixtureItem::NO_MOUNTING;

class LightFixtureItemsTest : public test::SupportFixture {
protected:
    void SetUp() override {
        SupportFixture::SetUp();
        // Read before provideLighting replaces it. The other way round, TearDown would put back a
        // pointer to lights, which dies with the fixture.
        previousLighting = GameComponent::lighting;
        Context::provideLighting(&lights);
        torchBlock.unstable = true;
    }
    void TearDown() override {
        Context::provideLighting(previousLighting);
        SupportFixture::TearDown();
    }
    void trunk(int x, int y) { world.setBlock(x, y, tree, 2 << 2); }
    // Drops everything above the mounting bits. A torch's flame frame 5 is stored as 5 << 2 = 20,
    // and 20 & 3 is 0, so the frame adds nothing to the result.
    int mountAt(int x, int y) const { return world.tileAt(x, y).blockData() & 3; }

    TileLights lights;
    LightManager* previousLighting = nullptr;
    // The items below take the addresses of these blocks, so the blocks are declared first and
    // destroyed last. The ids go on from 246, 247, 1009 and 1010, which SupportFixture uses.
    TreeBlock tree{248, Material::WOOD};
    Block lampBlock{249};
    Block torchBlock{250};
    Block ironLampBlock{251};
    Block chandelier{252};
    Block ironChandelier{253};
    Block smallChandelier{254};
    LampItem lamp{1011, &lampBlock};
    TorchItem torchFixture{1012, &torchBlock};
    IronLampItem ironLamp{1013, &ironLampBlock};
    ChandelierItem chandelierItem{1014, &chandelier};
    IronChandelierItem ironChandelierItem{1015, &ironChandelier};
    IronChandelierSmallItem smallChandelierItem{1016, &smallChandelier};
};

// Each fixture at (5, 5): what is around it and the mounting it takes, NONE where it is refused.
TEST_F(LightFixtureItemsTest, EachFixtureTakesTheFirstMountingOfItsOrder) {
    // The expected mounting also gives the expected answer of canPlace, with NONE for a refusal.
    // Cases with several supports fix the priority: a lamp takes below before above and left
    // before right, a torch takes a block below before a wall, and an iron lamp takes the wall and
    // does not stand on a block at all.
    struct Case {
        std::string what;
        MountedFixtureItem* item;
        std::function<void()> arrange;
        int mounting;
    } cases[] = {
        {"lamp: below and above", &lamp, [&] { world.setBlock(5, 6, stone); world.setBlock(5, 4, stone); }, LampItem::BOTTOM_POS},
        {"lamp: a table below", &lamp, [&] { tableItem.setItem(4, 6); }, LampItem::BOTTOM_POS},
        {"lamp: above only", &lamp, [&] { world.setBlock(5, 4, stone); }, LampItem::UP_POS},
        {"lamp: a lower plate above", &lamp, [&] { lowerPlate(5, 4); }, LampItem::UP_POS},
        {"lamp: both sides", &lamp, [&] { world.setBlock(4, 5, stone); world.setBlock(6, 5, stone); }, LampItem::LEFT_POS},
        {"lamp: a trunk on the right", &lamp, [&] { trunk(6, 5); }, LampItem::RIGHT_POS},
        {"lamp: in water on stone", &lamp, [&] { world.setBlock(5, 6, stone); world.setLiquid(5, 5, 1); }, LampItem::BOTTOM_POS},
        {"lamp: a wall only", &lamp, [&] { walls(5, 5, 1, 1); }, NONE},
        {"torch: a wall only", &torchFixture, [&] { walls(5, 5, 1, 1); }, TorchItem::ON_WALL_POS},
        {"torch: both sides", &torchFixture, [&] { world.setBlock(4, 5, stone); world.setBlock(6, 5, stone); }, TorchItem::LEFT_POS},
        {"torch: a trunk on the right", &torchFixture, [&] { trunk(6, 5); }, TorchItem::RIGHT_POS},
        {"torch: a wall and a block below", &torchFixture, [&] { walls(5, 5, 1, 1); world.setBlock(5, 6, stone); }, TorchItem::BOTTOM_POS},
        {"torch: an upper plate below", &torchFixture, [&] { upperPlate(5, 6); }, TorchItem::BOTTOM_POS},
        {"torch: a lower plate below", &torchFixture, [&] { lowerPlate(5, 6); }, NONE},
        {"torch: a table below", &torchFixture, [&] { tableItem.setItem(5, 6); }, NONE},
        {"iron lamp: a wall only", &ironLamp, [&] { walls(5, 5, 1, 1); }, TorchItem::ON_WALL_POS},
        {"iron lamp: a block on the left", &ironLamp, [&] { world.setBlock(4, 5, stone); }, TorchItem::LEFT_POS},
        {"iron lamp: a wall and a block below", &ironLamp, [&] { walls(5, 5, 1, 1); world.setBlock(5, 6, stone); }, TorchItem::ON_WALL_POS},
        {"iron lamp: a block below only", &ironLamp, [&] { world.setBlock(5, 6, stone); }, NONE},
    };
    for (const auto& c : cases) {
        world.reset();
        c.arrange();
        ASSERT_EQ(c.item->canPlace(5, 5), c.mounting != NONE) << c.what;
        // Called for the refused cases too, because setItem has to test the mounting itself and
        // leave the tile empty when there is none.
        c.item->setItem(5, 5);
        if (c.mounting == NONE) {
            EXPECT_TRUE(world.hasEmptyBlock(5, 5)) << c.what << ": no mounting, nothing written";
            continue;
        }
        EXPECT_EQ(mountAt(5, 5), c.mounting) << c.what;
    }
}

TEST_F(LightFixtureItemsTest, AFixtureNeverLeansOnATileOffTheGrid) {
    const int bottom = world.tilesY - 1;
    // With 600 columns stored row after row, the tile left of (0, 5) would have index 5 * 600 - 1
    // = 2999, the same as 4 * 600 + 599, which is (599, 4). A stone there must not hold a fixture
    // at the other edge.
    world.setBlock(599, 4, stone);  // (0, 5)'s left, wrapped
    EXPECT_FALSE(torchFixture.canPlace(0, 5));
    EXPECT_FALSE(lamp.canPlace(0, 5));
    EXPECT_FALSE(lamp.canPlace(5, bottom)) << "nothing to stand on in the bottom row";
    EXPECT_FALSE(lamp.canPlace(5, 0)) << "nothing to hang from in the top row";
}

TEST_F(LightFixtureItemsTest, ALampRemountsAsItsSupportsGoAndFallsWhenNoneIsLeft) {
    world.setBlock(5, 6, stone);
    world.setBlock(5, 4, stone);
    lamp.setItem(5, 5);
    ASSERT_EQ(mountAt(5, 5), LampItem::BOTTOM_POS);
    const LightEffect* light = lights.at(5, 5);
    ASSERT_TRUE(light);
    // Copied by value, because light points at the live object and would show a changed lightness
    // on both sides of the comparison.
    const double lightness = light->lightness;
    mine(5, 6);
    EXPECT_EQ(mountAt(5, 5), LampItem::UP_POS);
    EXPECT_EQ(lights.at(5, 5), light);
    EXPECT_EQ(light->lightness, lightness) << "a re-mount leaves the light alone";

    world.setBlock(5, 6, stone);
    // The stone has only been laid and nothing removed, so the support test is run by hand with
    // the data the tile holds now.
    lamp.checkPlaced(5, 5, world.tileAt(5, 5).blockData());
    EXPECT_EQ(mountAt(5, 5), LampItem::BOTTOM_POS) << "a support below wins again at the next test";
    // The lower stone goes again while the upper one still holds the lamp. Once the right-hand
    // stone is laid, mining the upper one leaves it as the sole support.
    mine(5, 6);
    world.setBlock(6, 5, stone);
    mine(5, 4);
    EXPECT_EQ(mountAt(5, 5), LampItem::RIGHT_POS);
    // Throws away the stones dropped by the earlier mining, so the final list holds just the lamp
    // and the last stone.
    world.entitiesOnGround.clear();
    mine(6, 5);
    EXPECT_TRUE(world.hasEmptyBlock(5, 5));
    EXPECT_EQ(drops(), (std::vector<std::string>{at(lamp, 5, 5), at(stoneItem, 6, 5)}));
}

TEST_F(LightFixtureItemsTest, ATorchMovesToABlockBesideItAndKeepsItsFlameFrame) {
    walls(5, 5, 1, 1);
    torchFixture.setItem(5, 5);
    // Frame 5 is written by hand above the mounting bits, as 20 plus the mounting. The re-test has
    // to change the mounting and carry the 20 over.
    world.tileAt(5, 5).setBlockData(TorchItem::ON_WALL_POS | 5 << 2);
    world.setBlock(6, 5, stone);
    torchFixture.checkPlaced(5, 5, world.tileAt(5, 5).blockData());
    EXPECT_EQ(world.tileAt(5, 5).blockData(), TorchItem::RIGHT_POS | 5 << 2);
    world.removeWall(5, 5);
    EXPECT_TRUE(world.hasItem(5, 5, &torchFixture)) << "the block still holds it";
    mine(6, 5);
    EXPECT_TRUE(world.hasEmptyBlock(5, 5));
    // The mined stone lies on the ground as well, so the torch is compared with the first drop
    // alone.
    EXPECT_EQ(drops().front(), at(torchFixture, 5, 5));
}

TEST_F(LightFixtureItemsTest, WaterWashesATorchAwayButNotALamp) {
    walls(5, 5, 2, 1);
    torchFixture.setItem(5, 5);
    world.setBlock(6, 6, stone);
    lamp.setItem(6, 5);
    world.setLiquid(5, 5, 1);
    world.setLiquid(6, 5, 1);
    EXPECT_TRUE(world.hasEmptyBlock(5, 5));
    EXPECT_EQ(drops(), std::vector<std::string>{at(torchFixture, 5, 5)});
    EXPECT_TRUE(world.hasItem(6, 5, &lamp));
    // The wall behind (5, 5) is still there, so the refusal comes from the water and not from a
    // lack of mounting.
    EXPECT_FALSE(torchFixture.canPlace(5, 5)) << "nor is one placed into water";
}

TEST_F(LightFixtureItemsTest, AChandelierHangsByItsMiddleAndGoesWholeWithOneDrop) {
    world.setBlock(4, 4, stone);
    world.setBlock(6, 4, stone);
    // The origin is the left tile, so the chandelier covers columns 4 to 6 and its middle hangs
    // from (5, 4), which is still empty here.
    EXPECT_FALSE(chandelierItem.canPlace(4, 5)) << "the outer columns do not hold it";
    world.setBlock(5, 4, stone);
    ASSERT_TRUE(chandelierItem.canPlace(4, 5));
    chandelierItem.setItem(4, 5);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(world.tileAt(4 + c, 5).blockData() & 15, c);
    mine(4, 4);
    EXPECT_TRUE(world.hasItem(4, 5, &chandelierItem));
    world.entitiesOnGround.clear();
    mine(5, 4);
    for (int c = 0; c < 3; ++c) EXPECT_TRUE(world.hasEmptyBlock(4 + c, 5));
    EXPECT_EQ(drops(), (std::vector<std::string>{at(chandelierItem, 4, 5), at(stoneItem, 5, 4)}));
}

TEST_F(LightFixtureItemsTest, AnIronChandelierAnswersForAllSixTilesFromAnyOfThem) {
    world.setBlock(11, 9, stone);
    ironChandelierItem.setItem(10, 10);
    // Column 2 and row 1 are packed as 2 | 1 << 2 = 6. Taking them off (12, 11) again leads back
    // to the origin (10, 10).
    EXPECT_EQ(world.tileAt(12, 11).blockData() & 15, 2 | 1 << 2);
    world.setBlock(13, 11, stone);
    mine(13, 11);  // re-tests the bottom-right tile
    EXPECT_TRUE(world.hasItem(12, 11, &ironChandelierItem));
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 2; ++r) {
            world.reset();
            // No ceiling is laid after the reset: setItem writes the six tiles without testing
            // support, and removal finds the whole object from the mined tile's data.
            ironChandelierItem.setItem(10, 10);
            mine(10 + c, 10 + r);
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 2; ++j) EXPECT_TRUE(world.hasEmptyBlock(10 + i, 10 + j));
            EXPECT_EQ(drops(), std::vector<std::string>{at(ironChandelierItem, 10, 10)}) << c << "," << r;
        }
}

TEST_F(LightFixtureItemsTest, TheSmallIronChandelierGoesWithEitherWall) {
    for (int side : {0, 1}) {
        world.reset();
        walls(5, 5, 2, 1);
        ASSERT_TRUE(smallChandelierItem.canPlace(5, 5));
        smallChandelierItem.setItem(5, 5);
        // Removing the wall is enough to trigger the re-test. Side 0 takes the wall at the origin
        // and side 1 the one at (6, 5), yet the drop lies at (5, 5) both times.
        world.removeWall(5 + side, 5);
        EXPECT_TRUE(world.hasEmptyBlock(5, 5) && world.hasEmptyBlock(6, 5));
        EXPECT_EQ(drops(), std::vector<std::string>{at(smallChandelierItem, 5, 5)}) << side;
    }
}

TEST_F(LightFixtureItemsTest, EveryWrittenTileRisesFromDark) {
    world.setBlock(5, 4, stone);
    chandelierItem.setItem(4, 5);
    for (int c = 0; c < 3; ++c) {
        ASSERT_TRUE(lights.at(4 + c, 5)) << c;
        EXPECT_EQ(lights.at(4 + c, 5)->lightness, 0) << c;
    }
    lamp.setItem(20, 20);  // nowhere to mount: nothing written, no light asked for
    // One request for each of the chandelier's three tiles. The lookups through at() above do not
    // count, and a refused lamp must not add a fourth.
    EXPECT_EQ(lights.requests, 3);
    EXPECT_TRUE(world.hasEmptyBlock(20, 20));
}

}  // namespace
}  // namespace tessaly
