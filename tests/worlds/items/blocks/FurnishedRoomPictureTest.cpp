// A furnished room drawn headless through the world's own rendering: a table with a lamp on it,
// torches on the walls and beside the stone, chandeliers under the ceiling, plates, a ladder, a
// pillar and a statue, every object placed by its own item's rules. Written to the build folder
// as a picture for a person to look at.
#include <gtest/gtest.h>

#include "worlds/blocks/Wall.h"
#include "worlds/items/BlockItemKinds.h"
#include "worlds/items/blocks/DrawnRoomFixture.h"

namespace tessaly {
namespace {

class FurnishedRoomPictureTest : public test::DrawnRoomFixture {
protected:
    // A room underground, lit by its fixtures alone. Every fixture placed lights up from dark;
    // a few dozen frames bring them to full strength.
    void drawLit(const char* file) {
        lights.naturalLightness = 0;
        for (int i = 0; i < 40; ++i) lights.update(16);
        gpu().clear(0, 0, 0, 1);
        world.render(*batch);
        batch->render();
        saveFrame(file);
    }
};

TEST_F(FurnishedRoomPictureTest, ATableWithALampTorchesOnTheWallsAndChandeliers) {
    constexpr int X = 100, G = 60;  // the room's left wall column and floor row
    constexpr int W = 25, H = 20;   // one 800 x 640 frame
    for (int x = X; x < X + W; ++x)
        for (int y = G - 16; y < G + 4; ++y) {
            const bool shell = y >= G || y <= G - 11 || x <= X + 1 || x >= X + W - 2;
            if (shell) world.setBlock(x, y, *Block::STONE_BRICK);
            world.setWall(x, y, y > G - 11 && y < G ? *Wall::PLANKED : *Wall::STONE);
        }
    screen->setPosition(X * Tile::SIZE, (G - H + 4) * Tile::SIZE);
    // The room the evening finds: a lamp on the table, two torches on the walls, one beside the
    // stone, a chandelier, and the unlit building elements.
    for (int x = X + 2; x <= X + 5; ++x) place(Item::WOOD_PLATE, x, G - 6, Direction::UP);  // a shelf
    place(Item::TORCH, X + 2, G - 3);  // fastened to the stone on its left
    place(Item::TORCH, X + 7, G - 5);
    place(Item::TABLE, X + 9, G - 1);
    place(Item::LAMP, X + 10, G - 2);
    place(Item::CHANDELIER, X + 11, G - 10);
    place(Item::TORCH, X + 16, G - 5);
    place(Item::PILLAR, X + 19, G - 1);
    place(Item::STATUE, X + 19, G - 4);
    for (int y = G - 1; y >= G - 8; --y) place(Item::LADDER, X + 21, y);
    drawLit("furnished_room.png");

    // Every other fixture joins: lamps on the shelf and under the ceiling, the iron lamp, the
    // small torch behind a table, and the two iron chandeliers.
    place(Item::LAMP, X + 4, G - 7);
    place(Item::LAMP, X + 7, G - 10);  // hanging under the ceiling
    place(Item::IRON_CHANDELIER_SMALL, X + 11, G - 7);
    place(Item::IRON_CHANDELIER, X + 15, G - 10);
    place(Item::GREAT_TABLE, X + 14, G - 1);
    place(Item::SMALL_TORCH, X + 15, G - 2);  // a table holds no torch, the wall behind it does
    place(Item::IRON_LAMP, X + 22, G - 6);    // on the stone on its right
    drawLit("furnished_room_every_fixture.png");

    EXPECT_EQ(world.tileAt(X + 10, G - 2).blockData() & 3, LampItem::BOTTOM_POS);
    EXPECT_EQ(world.tileAt(X + 7, G - 10).blockData() & 3, LampItem::UP_POS);
    EXPECT_EQ(world.tileAt(X + 2, G - 3).blockData() & 3, TorchItem::LEFT_POS);
    EXPECT_EQ(world.tileAt(X + 7, G - 5).blockData() & 3, TorchItem::ON_WALL_POS);
    EXPECT_EQ(world.tileAt(X + 22, G - 6).blockData() & 3, TorchItem::RIGHT_POS);
}

}  // namespace
}  // namespace tessaly
