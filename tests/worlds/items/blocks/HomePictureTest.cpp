// A small house drawn headless through the world's own rendering: a door shut and a door open,
// a bed, a chest, a burning furnace, a workbench, a chair and a bookcase, each placed by its own
// item's rules, at night, lit by a torch and the furnace's fire. Written to the build folder for
// a person to look at.
#include <gtest/gtest.h>

#include <algorithm>

#include "Context.h"
#include "assets/Atlases.h"
#include "worlds/entities/NpcEntity.h"
#include "lighting/LightManager.h"
#include "support/DrawnWorldFixture.h"
#include "worlds/World.h"
#include "worlds/blocks/Wall.h"
#include "worlds/entities/CreatureEntity.h"
#include "worlds/items/BlockItemKinds.h"
#include "worlds/tile_entities/TileEntityKinds.h"

namespace tessaly {
namespace {

class HomePictureTest : public test::DrawnWorldFixture {
protected:
    void SetUp() override {
        DrawnWorldFixture::SetUp();
        if (HasFatalFailure()) return;
        Context::provideLighting(&lights);
        Context::provideWorld(&world);
        world.create();
    }
    void place(Item* item, int x, int y, int facing = -1) {
        auto* blockItem = dynamic_cast<BlockItem*>(item);
        ASSERT_TRUE(blockItem);
        const bool fits = facing >= 0 ? blockItem->canPlaceDir(x, y, facing) : blockItem->canPlace(x, y);
        ASSERT_TRUE(fits) << item->nameKey << " at " << x << "," << y;
        if (facing >= 0) blockItem->setItemDir(x, y, facing);
        else blockItem->setItem(x, y);
    }
    // Lit by its own fires after a few dozen frames, or in full light to see every picture.
    void render(bool fullLight = false) {
        for (int i = 0; i < 40; ++i) lights.update(16);
        if (fullLight) std::fill(lights.mutableResult().begin(), lights.mutableResult().end(), uint8_t(0xFF));
        gpu().clear(0, 0, 0, 1);
        world.render(*batch);
        batch->render();
    }
    void draw(const char* file, bool fullLight = false) {
        render(fullLight);
        saveFrame(file);
    }

    LightManager lights;
    World world;
};

TEST_F(HomePictureTest, ASmallHouseWithItsDoorsBedChestFurnaceAndWorkbench) {
    constexpr int X = 200, G = 80;  // the house's left wall column and floor row
    constexpr int W = 25, H = 20;
    for (int x = X - 2; x < X + W + 2; ++x)
        for (int y = G - 14; y < G + 4; ++y) {
            const bool inside = x > X && x < X + W - 2 && y > G - 9 && y < G;
            const bool doorway = (x == X || x == X + W - 2) && (y == G - 1 || y == G - 2);
            if (!inside && !doorway) world.setBlock(x, y, y >= G ? *Block::STONE : *Block::BRICK);
            if (inside || doorway) world.setWall(x, y, *Wall::PLANKED);
        }
    screen->setPosition(X * Tile::SIZE, (G - H + 4) * Tile::SIZE);
    lights.naturalLightness = 0;

    place(Item::WOOD_DOOR, X, G - 2);
    place(Item::WOOD_DOOR, X + W - 2, G - 2);
    CreatureEntity visitor(0, 0, 20, 40);
    visitor.direction = CreatureEntity::LEFT_DIRECTION;
    world.blockAt(X + W - 2, G - 2)->item->interact(X + W - 2, G - 2, 0, &visitor);  // swung in
    place(Item::BED, X + 2, G - 1, Direction::RIGHT);
    place(Item::CHAIR, X + 6, G - 2, Direction::RIGHT);
    place(Item::WORKBENCH, X + 7, G - 1);
    place(Item::CHEST, X + 10, G - 1, Direction::LEFT);
    place(Item::BOOKCASE, X + 13, G - 3, Direction::LEFT);
    place(Item::FURNACE, X + 16, G - 2);
    place(Item::TORCH, X + 9, G - 5);
    auto* furnace = world.getTileEntity<FurnaceTileEntity>(X + 17, G - 1);
    ASSERT_TRUE(furnace);
    furnace->items[FurnaceTileEntity::INGREDIENT_ITEM_INDEX] = std::make_shared<ItemStack>(Item::IRON_ORE, 0, 5);
    furnace->items[FurnaceTileEntity::FUEL_ITEM_INDEX] = std::make_shared<ItemStack>(Item::COAL, 0, 1);
    furnace->update(0);
    ASSERT_EQ(world.blockAt(X + 17, G - 1), Block::FURNACE_ON);
    draw("home_house.png");
    EXPECT_GT(lights.getLight(X + 17, G - 1) & 0xFF, lights.getLight(X + 4, G - 1) & 0xFF);  // the fire lights its corner
    draw("home_house_full_light.png", true);
}

// Every door kind shut and open both ways, the trapdoor open up and down and the gnome door open
// either way, in full light: each open sheet must show its leaf on the side it swung to.
TEST_F(HomePictureTest, EveryDoorShutAndOpenEitherWay) {
    constexpr int X = 300, G = 100;
    for (int x = X - 2; x < X + 27; ++x)
        for (int y = G - 16; y < G + 4; ++y) {
            world.setWall(x, y, *Wall::PLANKED);
            if (y >= G || y == G - 3 || y == G - 6 || y < G - 14) world.setBlock(x, y, *Block::STONE);
        }
    screen->setPosition(X * Tile::SIZE, (G - 16) * Tile::SIZE);
    render(true);
    const ViewShot bare = shoot(world);
    CreatureEntity left(0, 0, 20, 40), right(0, 0, 20, 40);
    left.direction = CreatureEntity::LEFT_DIRECTION;
    const auto use = [&](int x, int y, CreatureEntity& who) {
        world.blockAt(x, y)->item->interact(x, y, world.tileAt(x, y).blockData(), &who);
    };
    int x = X + 1;
    for (Item* door : {Item::WOOD_DOOR, Item::IRON_DOOR, Item::GOLD_DOOR, Item::TECHNO_DOOR, Item::WINDOW_DOOR}) {
        place(door, x, G - 2);
        place(door, x + 2, G - 2);
        use(x + 2, G - 2, left);
        place(door, x + 3, G - 2);
        use(x + 3, G - 2, right);
        x += 5;
    }
    // Upstairs: hatches in the floor between stone, gnome doors between floor and ceiling.
    for (int hx : {X + 3, X + 6, X + 9}) {
        world.removeBlock(hx, G - 6, Block::STONE);
        place(Item::WOOD_TRAPDOOR, hx, G - 6);
    }
    right.position = {0, (G - 4) * 32.0};  // below: opens down
    use(X + 6, G - 6, right);
    right.position = {0, (G - 10) * 32.0};  // above: opens up
    use(X + 9, G - 6, right);
    for (int gx : {X + 14, X + 17, X + 20}) {
        world.setBlock(gx, G - 8, *Block::STONE);
        place(Item::GNOME_DOOR, gx, G - 7);
    }
    right.position = {(X + 10) * 32.0, 0};  // on its left: opens right
    use(X + 17, G - 7, right);
    right.position = {(X + 24) * 32.0, 0};
    use(X + 20, G - 7, right);
    draw("home_doors.png", true);
    EXPECT_GE(changedTilesShown(world, bare), 0.9) << "a door or an open leaf missing from the picture";
}

// The pet homes, the chicken house both ways and the guard post half charged, its scanner light
// filled halfway up, in full light.
TEST_F(HomePictureTest, HomesChickenHousesAndAHalfChargedGuardPost) {
    constexpr int X = 400, G = 120;
    for (int x = X - 2; x < X + 27; ++x)
        for (int y = G - 12; y < G + 3; ++y) {
            world.setWall(x, y, *Wall::PLANKED);
            if (y >= G) world.setBlock(x, y, *Block::STONE);
        }
    screen->setPosition(X * Tile::SIZE, (G - 16) * Tile::SIZE);
    place(Item::SURINOT_HOME, X + 1, G - 1);
    place(Item::BLUETAIL_HOME, X + 4, G - 1);
    place(Item::PURPLE_HOME, X + 7, G - 1);
    place(Item::CHICKEN_HOUSE, X + 10, G - 2, Direction::LEFT);
    place(Item::CHICKEN_HOUSE, X + 13, G - 2, Direction::RIGHT);
    place(Item::MECHANICAL_GUARD, X + 17, G - 2);
    auto* post = world.getTileEntity<MechanicalGuardTileEntity>(X + 17, G - 1);
    ASSERT_TRUE(post);
    post->regionEnter();
    for (int i = 0; i < MechanicalGuardTileEntity::TIME_TO_ACTIVE / 2; ++i) post->update(2);
    ASSERT_TRUE(post->light());
    render(true);
    const ViewShot half = shoot(world);
    saveFrame("home_keepers.png");
    post->regionExit();
    render(true);
    EXPECT_NE(shoot(world).pixels, half.pixels) << "the scanner light does not show";
}

// The stations and homes with the characters and pets they keep, grown in, at their places.
TEST_F(HomePictureTest, StationsAndHomesWithTheirCharactersAndPets) {
    manager.createAtlas("npc", Atlases::NPC.encoded(), Atlases::NPC_XML.text());
    manager.createAtlas("general_mobs", Atlases::GENERAL_MOBS.encoded(), Atlases::GENERAL_MOBS_XML.text());
    manager.createAtlas("earth_mobs", Atlases::EARTH_MOBS.encoded(), Atlases::EARTH_MOBS_XML.text());
    constexpr int X = 460, G = 140;
    for (int x = X - 4; x < X + 30; ++x)
        for (int y = G - 12; y < G + 3; ++y) {
            world.setWall(x, y, *Wall::PLANKED);
            if (y >= G) world.setBlock(x, y, *Block::STONE);
        }
    screen->setPosition((X - 1) * Tile::SIZE, (G - 16) * Tile::SIZE);
    place(Item::TECHNO_WORKBENCH, X + 1, G - 2);
    place(Item::WORKSHOP, X + 7, G - 1);
    place(Item::CHICKEN_HOUSE, X + 12, G - 2, Direction::RIGHT);
    place(Item::SURINOT_HOME, X + 16, G - 1);
    place(Item::BLUETAIL_HOME, X + 19, G - 1);
    place(Item::PURPLE_HOME, X + 21, G - 1);
    for (auto& keeper : world.tilesEntities) {
        keeper->regionState = TileEntity::OVER_REGION_STATE;
        keeper->update(2);
    }
    ASSERT_EQ(world.creatures.size(), 6u);
    for (int step = 0; step < 40; ++step)
        for (auto& creature : world.creatures) creature->update(16);
    render(true);
    saveFrame("home_keepers_alive.png");
    for (auto& creature : world.creatures) EXPECT_FALSE(static_cast<NpcEntity&>(*creature).emergence().active());
}

}  // namespace
}  // namespace tessaly
