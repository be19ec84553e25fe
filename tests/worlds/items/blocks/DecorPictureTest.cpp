// Every decorative object and a tree being felled, drawn headless through the world's own
// rendering and written to the build folder as pictures for a person to look at. Every object is
// placed by its own item's rules, as the player would place it, except the ones only generation
// places.
#include <gtest/gtest.h>

#include "effects/EffectManager.h"
#include "support/ScriptedRandom.h"
#include "worlds/blocks/Wall.h"
#include "worlds/generators/TreesGenerator.h"
#include "worlds/items/BlockItemKinds.h"
#include "worlds/items/blocks/DrawnRoomFixture.h"

namespace tessaly {
namespace {

constexpr int W = 25, H = 20;  // one 800 x 640 frame

class DecorPictureTest : public test::DrawnRoomFixture {
protected:
    void SetUp() override {
        DrawnRoomFixture::SetUp();
        Effect::staticInit();
        Context::provideEffects(&effects);
    }
    void TearDown() override {
        Context::provideEffects(nullptr);
        DrawnRoomFixture::TearDown();
    }
    void render(double r = 0.45, double g = 0.7, double b = 0.95) {
        gpu().clear(r, g, b, 1);
        world.render(*batch);
        batch->render();
    }
    void draw(const char* file, double r = 0.45, double g = 0.7, double b = 0.95) {
        render(r, g, b);
        saveFrame(file);
    }
    BlockItem& item(Item* row) { return dynamic_cast<BlockItem&>(*row); }
    void view(int x, int y) { screen->setPosition(x * Tile::SIZE, y * Tile::SIZE); }

    EffectManager effects;
};

TEST_F(DecorPictureTest, AGalleryOfEveryWallAndFloorObject) {
    constexpr int X = 100, Y = 40;  // the frame's top-left tile
    for (int x = X; x < X + W; ++x)
        for (int y = Y; y < Y + H; ++y) {
            world.setWall(x, y, y < Y + 11 ? *Wall::PLANKED : *Wall::STONE_BRICK);
            if (y >= Y + 16 || y < Y + 1) world.setBlock(x, y, *Block::STONE_BRICK);
        }
    view(X, Y);
    render(0.1, 0.1, 0.12);
    const ViewShot bare = shoot(world);
    // Pictures, posters and the wall television.
    for (int i = 0; i < 4; ++i) place(Item::SMALL_PICTURES[size_t(i)], X + 1 + (i % 2) * 2, Y + 2 + (i / 2) * 2);
    for (int i = 0; i < 3; ++i) place(Item::MEDIUM_PICTURES[size_t(i)], X + 6 + i * 3, Y + 2);
    place(Item::CHALLENGE_PICTURES[0], X + 15, Y + 2);
    place(Item::BIG_PICTURES[0], X + 18, Y + 2);
    place(Item::BIG_PICTURES[1], X + 21, Y + 2);
    place(Item::CHALLENGE_PICTURES[2], X + 6, Y + 5);
    place(Item::CHALLENGE_PICTURES[4], X + 9, Y + 5);
    place(Item::CHALLENGE_PICTURES[3], X + 12, Y + 5);
    place(Item::CHALLENGE_PICTURES[1], X + 17, Y + 5);
    place(Item::TVFORWALL, X + 21, Y + 5);
    place(Item::POSTER_HAMSTER, X + 1, Y + 6);
    place(Item::POSTER_ROCKET, X + 3, Y + 6);
    // Garlands along a wall, each on its own program, and the banners in their seven colours.
    for (int i = 0; i < 8; ++i) {
        place(Item::GARLANDS, X + 1 + i, Y + 9);
        for (int use = 0; use < i % 4; ++use)
            item(Item::GARLANDS).interact(X + 1 + i, Y + 9, world.tileAt(X + 1 + i, Y + 9).blockData(), nullptr);
    }
    int bx = X + 11;
    for (Item* banner : {Item::BANNER_BLACK, Item::BANNER_GREEN, Item::BANNER_RED, Item::BANNER_ORANGE, Item::BANNER_BLUE,
                         Item::BANNER_PURPLE, Item::BANNER_WHITE})
        place(banner, bx++, Y + 9);
    // The floor objects.
    place(Item::THRONE, X + 1, Y + 13);
    place(Item::HERO_STATUE, X + 4, Y + 12);
    place(Item::ARMS_RACKS_FIRST, X + 7, Y + 14);
    place(Item::ARMS_RACKS_SECOND, X + 10, Y + 13);
    place(Item::TECHNO_TV, X + 13, Y + 14, Direction::RIGHT);
    place(Item::CHRISTMAS_TREE, X + 16, Y + 13);
    place(Item::BIG_CHRISTMAS_TREE, X + 19, Y + 13);
    place(Item::LIGHTHOUSE_LAMP, X + 22, Y + 13);
    draw("decor_gallery.png", 0.1, 0.1, 0.12);
    EXPECT_GE(changedTilesShown(world, bare), 0.9) << "objects missing from the picture";
}

TEST_F(DecorPictureTest, TableThingsFlowersACaveWithItsCrystalAndTheShip) {
    constexpr int X = 200, Y = 40, GROUND = Y + 13;
    for (int x = X; x < X + W; ++x)
        for (int y = GROUND; y < Y + H; ++y) {
            world.setBlock(x, y, y == GROUND ? *Block::GRASS : *Block::DIRT);
            if (y > GROUND) world.setWall(x, y, *Wall::DIRT);
        }
    view(X, Y);
    render();
    const ViewShot bare = shoot(world);
    // Things for a table, and flowers on the grass.
    place(Item::TABLE, X + 1, GROUND - 1);
    place(Item::AQUARIUM, X + 1, GROUND - 2);
    place(Item::BOUQUET_ROSES, X + 2, GROUND - 2);
    place(Item::BIG_BOUQUET_RANDOM, X + 4, GROUND - 2);
    place(Item::BIG_CANDELSTICK, X + 5, GROUND - 2);
    int fx = X + 7;
    for (Item* flower : {Item::ROSE, Item::TULPAN, Item::LETOCH, Item::ROSE}) place(flower, fx++, GROUND - 1);
    // The crashed ship, as the start-point pass sets it.
    item(Item::SPACE_SHIP).setItem(X + 11, GROUND - 5);
    // A cave in the ground on the right: stalactites under its ceiling, the crystal on its floor.
    for (int x = X + 18; x < X + W; ++x)
        for (int y = GROUND + 1; y < GROUND + 6; ++y) world.removeBlock(x, y, world.blockAt(x, y));
    for (int x = X + 18; x < X + W; x += 2) place(Item::STALACTITE, x, GROUND + 1);
    item(Item::CRYSTAL_LIFE).setItem(X + 21, GROUND + 4);
    draw("decor_outdoors.png");
    EXPECT_GE(changedTilesShown(world, bare), 0.9) << "objects missing from the picture";
}

TEST_F(DecorPictureTest, ATreeMidFall) {
    constexpr int X = 300, Y = 30, GROUND = Y + 18;
    for (int x = X - 5; x < X + W + 5; ++x) {
        world.setBlock(x, GROUND, *Block::GRASS);
        world.setBlock(x, GROUND + 1, *Block::DIRT);
    }
    view(X, Y);
    test::ScriptedRandom seeded;
    TreesGenerator trees(world);
    ASSERT_TRUE(trees.tryAddMediumTree(X + 5, GROUND));
    ASSERT_TRUE(trees.tryAddMediumTree(X + 17, GROUND));
    BlockItem& trunk = item(Item::TREE);
    // The left tree has taken two hits at its foot: its roots are off and its lowest branch
    // fell with the first; the right one has just come down whole.
    for (int hit = 0; hit < 2; ++hit) trunk.removeItem(X + 5, GROUND - 1, world.tileAt(X + 5, GROUND - 1).blockData());
    for (int hit = 0; hit < 4; ++hit) trunk.removeItem(X + 17, GROUND - 1, world.tileAt(X + 17, GROUND - 1).blockData());
    EXPECT_TRUE(world.onlyEmptyBlocks(X + 13, Y, 9, GROUND - Y));
    EXPECT_GT(effects.effectCount(), 40) << "the crown and branches shed their leaves";
    // A moment later, the leaves in the air.
    for (int i = 0; i < 20; ++i) effects.update(0.016);
    draw("tree_mid_fall.png");
}

}  // namespace
}  // namespace tessaly
