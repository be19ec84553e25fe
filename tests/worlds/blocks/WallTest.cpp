/*
 * Checks the wall catalogue row by row, then how it behaves when built a second time and how items
 * attach to walls. Wall::staticInit fills both the WALLS table and the named statics, so each test
 * calls it before touching a wall. The catalogue and the item table are process-wide, and that is
 * why the fixture saves the item table and puts it back.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <stdexcept>

#include "support/CatalogueSlots.h"
#include "support/NoAtlases.h"
#include "worlds/Item.h"
#include "worlds/blocks/Wall.h"
#include "worlds/items/WallItem.h"

namespace tessaly {
namespace {

constexpr double MAX = Wall::UNBREAKABLE;

class WallTest : public ::testing::Test {
protected:
    // A wall item made here takes the slot of the catalogue's own; the catalogue gets it back.
    ~WallTest() override { Item::ITEMS = _items; }
    test::NoAtlases noAtlases;

private:
    // Copied when the fixture is constructed, before the test body runs, and written back by the
    // destructor even if an assertion ended the test early. Only the pointers are saved, not the
    // items.
    const std::array<Item*, Item::MAX_ITEMS> _items = Item::ITEMS;
};

struct Expected {
    int id;
    // The address of the named static, not the wall itself, so the comparison reads what
    // staticInit stored there.
    Wall* const* named;
    int material;
    double strength;
    bool opaque;
    bool bedrock;
};

TEST_F(WallTest, CatalogueHoldsTheThirtyRows) {
    Wall::staticInit();
    using M = Material;
    const Expected rows[] = {
        {1, &Wall::EARTH_BEDROCK_1, M::STONE, MAX, true, true},  {2, &Wall::EARTH_BEDROCK_2, M::STONE, MAX, true, true},
        {3, &Wall::EARTH_BEDROCK_3, M::STONE, MAX, true, true},  {4, &Wall::STONE, M::STONE, 2, true, false},
        {5, &Wall::DIRT, M::EARTH, 1, true, false},              {6, &Wall::WOOD, M::WOOD, 1.5, true, false},
        {7, &Wall::PLANKED, M::WOOD, 2, true, false},            {8, &Wall::BRICK, M::STONE, 2, true, false},
        {9, &Wall::STONE_BRICK, M::STONE, 2, true, false},       {10, &Wall::GLASS, M::GLASS, 0.5, false, false},
        {11, &Wall::MOSS_STONE_BRICK, M::STONE, 2, true, false}, {12, &Wall::MYSTIC_STONE_BRICK, M::STONE, 2, true, false},
        {13, &Wall::OBSIDIAN, M::OBSIDIAN, 4, true, false},      {14, &Wall::GLASS_BLUE, M::GLASS, 0.5, false, false},
        {15, &Wall::GLASS_RED, M::GLASS, 0.5, false, false},     {16, &Wall::WHITE_BRICK, M::STONE, 2, true, false},
        {17, &Wall::WOOD_PLANKS, M::WOOD, 1.5, false, false},    {18, &Wall::METAL, M::IRON, 2, true, false},
        {19, &Wall::BRONZE, M::BRONZE, 2, true, false},          {20, &Wall::GOLD, M::GOLD, 2.5, true, false},
        {21, &Wall::TECHNO, M::FIRE_IRON, 3, true, false},       {22, &Wall::FENCE, M::WOOD, 1, false, false},
        {23, &Wall::METAL_MOSS, M::IRON, 2, true, false},        {24, &Wall::DESIGNER_CAGE, M::IRON, 2, false, false},
        {25, &Wall::DESIGNER_BLACK, M::STONE, 1, true, false},   {26, &Wall::DESIGNER_WHITE, M::STONE, 1, true, false},
        {27, &Wall::DESIGNER_RED, M::STONE, 1, true, false},     {28, &Wall::DESIGNER_GREEN, M::STONE, 1, true, false},
        {29, &Wall::DESIGNER_BLUE, M::STONE, 1, true, false},    {30, &Wall::DESIGNER_YELLOW, M::STONE, 1, true, false},
    };
    for (const Expected& row : rows) {
        const Wall* wall = Wall::WALLS[static_cast<size_t>(row.id)];
        // Has to stop the test, since the lines below dereference the wall.
        ASSERT_NE(wall, nullptr) << row.id;
        // The name and the table slot must lead to the same object, not just to equal walls.
        EXPECT_EQ(*row.named, wall) << row.id;
        EXPECT_EQ(wall->id, row.id);
        EXPECT_EQ(wall->material, row.material) << row.id;
        EXPECT_EQ(wall->strength, row.strength) << row.id;
        EXPECT_EQ(wall->opaque, row.opaque) << row.id;
        EXPECT_EQ(wall->bedrock, row.bedrock) << row.id;
        // Being unbreakable follows from the strength alone, and in this table only the three
        // bedrock rows have it.
        EXPECT_EQ(wall->isUnbreakable(), row.strength == MAX) << row.id;
    }
    // Id 0 stands for no wall, so its slot stays empty, as do those after the last row.
    EXPECT_EQ(Wall::WALLS[0], nullptr);
    for (int id = 31; id < Wall::SLOTS; ++id) EXPECT_EQ(Wall::WALLS[static_cast<size_t>(id)], nullptr) << id;
}

TEST_F(WallTest, RebuildingReplacesEveryRowAndKeepsTheStaticsOnLiveRows) {
    Wall::staticInit();
    test::ItemSlots items;
    // Wall items are numbered one below their wall: 3 attaches to wall 4, which is stone.
    WallItem item(3);
    EXPECT_EQ(Wall::STONE->item, &item);
    Wall::staticInit();
    // After a rebuild the static must point at the new row; a pointer to the old one would no
    // longer match the table.
    EXPECT_EQ(Wall::STONE, Wall::WALLS[4]);
    // A new row: the catalogue's item, where this process built the catalogue, not the test's.
    EXPECT_EQ(Wall::STONE->item, Item::CATALOGUE_SLOTS[4]);
}

TEST_F(WallTest, VariantIsRandomAndItemBindsItsWall) {
    Wall::staticInit();
    std::set<int> seen;
    // The same position each time, so the differing results can't come from the coordinates. 200
    // calls are plenty to meet all four looks.
    for (int i = 0; i < 200; ++i) seen.insert(Wall::GLASS->getTextureIndex(7, 7));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));

    test::CatalogueSlots slots;
    WallItem item(9);
    // Constructed with 9, the item takes id 10 and with it the glass wall.
    EXPECT_EQ(item.id, 10);
    EXPECT_EQ(item.wall, Wall::GLASS);
    EXPECT_EQ(Wall::GLASS->item, &item);
    // The item is a local, so the wall's pointer to it is cleared before it goes out of scope.
    Wall::GLASS->item = nullptr;
    // An id past the table must throw instead of writing outside it.
    EXPECT_THROW(Wall(256), std::out_of_range);
}

}  // namespace
}  // namespace tessaly
