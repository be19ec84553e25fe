// The traps and the energy beams drawn headless through the world's own rendering, every device
// placed by its own item: each trap caught while it fires, and the beams in their five colours.
// Written to the build folder as pictures for a person to look at.
#include <gtest/gtest.h>

#include "assets/Atlases.h"
#include "effects/EffectManager.h"
#include "support/EffectDefinitions.h"
#include "worlds/Direction.h"
#include "worlds/blocks/Wall.h"
#include "worlds/entities/colliders/EnergyBeamEntity.h"
#include "worlds/entities/colliders/traps/TrapEntity.h"
#include "worlds/items/BlockItemKinds.h"
#include "worlds/items/blocks/DrawnRoomFixture.h"
#include "worlds/tile_entities/TileEntityKinds.h"

namespace tessaly {
namespace {

constexpr int X = 100, G = 60;  // the room's left column and floor row
constexpr int W = 25, H = 20;   // one 800 x 640 frame

class TrapsPictureTest : public test::DrawnRoomFixture {
protected:
    void SetUp() override {
        DrawnRoomFixture::SetUp();
        if (HasFatalFailure()) return;
        test::loadEffectDefinitions();
        manager.createAtlas("colliders", Atlases::COLLIDERS.encoded(), Atlases::COLLIDERS_XML.text());
        manager.createAtlas("projectiles", Atlases::PROJECTILES.encoded(), Atlases::PROJECTILES_XML.text());
        Context::provideEffects(&effects);
        for (int x = X; x < X + W; ++x)
            for (int y = G - 18; y < G + 3; ++y) {
                if (y >= G || y <= G - 17 || x <= X || x >= X + W - 1) world.setBlock(x, y, *Block::STONE_BRICK);
                world.setWall(x, y, *Wall::STONE);
            }
        screen->setPosition(X * Tile::SIZE, (G - H + 3) * Tile::SIZE);
    }
    void TearDown() override {
        world.removeAllProjectiles();
        world.removeAllCreatures(true);
        Context::provideEffects(nullptr);
        DrawnRoomFixture::TearDown();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) {
            world.update(16);
            effects.update(0.016);
        }
    }
    void draw(const char* file) {
        gpu().clear(0, 0, 0, 1);
        world.render(*batch);
        batch->render();
        saveFrame(file);
    }
    template <class Kind>
    Kind& at(int x, int y) {
        auto* found = world.getTileEntity<Kind>(x, y);
        EXPECT_NE(found, nullptr);
        return *found;
    }

    EffectManager effects;
};

TEST_F(TrapsPictureTest, EachTrapFiring) {
    // Along the floor: spikes out of a floor trap, a saw blade half way along its row, a fire
    // jet running right and arrow and fireball traps in the left wall shooting across; under
    // the ceiling a closed and an open sliding plate.
    place(Item::SPIKES_TRAP, X + 3, G - 1, Direction::UP);
    place(Item::SAW_TRAP, X + 6, G - 1, Direction::UP);
    place(Item::FIRE_TRAP, X + 11, G - 1, Direction::RIGHT);
    place(Item::ARROW_TRAP, X + 1, G - 8, Direction::RIGHT);
    place(Item::FIREBALL_TRAP, X + 1, G - 11, Direction::RIGHT);
    place(Item::SLIDING_PLATE_TRAP, X + 16, G - 6, Direction::UP);
    place(Item::SLIDING_PLATE_TRAP, X + 18, G - 6, Direction::UP);
    place(Item::SPIKES_TRAP, X + 21, G - 14, Direction::DOWN);
    for (auto* trap : {&at<SpikesTrapTileEntity>(X + 3, G - 1), &at<SpikesTrapTileEntity>(X + 21, G - 14)})
        trap->time = 60;
    at<SawTrapTileEntity>(X + 6, G - 1).time = 60;
    at<FireTrapTileEntity>(X + 11, G - 1).time = 60;
    at<ArrowTrapTileEntity>(X + 1, G - 8).time = 60;
    at<FireballTrapTileEntity>(X + 1, G - 11).time = 60;
    steps(1);  // the region pass builds the parts
    for (auto* trap : {&at<SpikesTrapTileEntity>(X + 3, G - 1), &at<SpikesTrapTileEntity>(X + 21, G - 14)})
        trap->trap()->activate();
    at<SawTrapTileEntity>(X + 6, G - 1).trap()->activate();
    at<FireTrapTileEntity>(X + 11, G - 1).update(60);
    at<ArrowTrapTileEntity>(X + 1, G - 8).update(60);
    at<FireballTrapTileEntity>(X + 1, G - 11).update(60);
    at<SlidingPlateTrapTileEntity>(X + 18, G - 6).update(4);
    steps(30);
    ASSERT_EQ(world.projectiles.size(), 2u);
    EXPECT_TRUE(at<SpikesTrapTileEntity>(X + 3, G - 1).trap()->collidable);
    EXPECT_EQ(world.blockAt(X + 18, G - 6), Block::SLIDING_PLATE_OFF);
    EXPECT_NE(world.tileAt(X + 11, G - 1).blockData() & 4, 0);
    draw("traps_firing.png");
}

TEST_F(TrapsPictureTest, TheEnergyBeamsInTheirFiveColours) {
    Item* const colours[] = {Item::ENERGY_BEAM_BLUE, Item::ENERGY_BEAM_GREEN, Item::ENERGY_BEAM_RED,
                             Item::ENERGY_BEAM_ORANGE, Item::ENERGY_BEAM_PURPLE};
    // Five beams up from the floor to a shelf ten tiles up, and above it two emitters facing
    // each other sharing one beam.
    for (int x = X + 1; x < X + W - 1; ++x) world.setBlock(x, G - 11, *Block::STONE_BRICK);
    for (int i = 0; i < 5; ++i) place(colours[i], X + 3 + 4 * i, G - 1, Direction::UP);
    place(Item::ENERGY_BEAM_GREEN, X + 16, G - 14, Direction::LEFT);
    place(Item::ENERGY_BEAM_RED, X + 6, G - 14, Direction::RIGHT);
    steps(60);
    int beams = 0;
    for (const auto& collider : world.colliders) beams += dynamic_cast<EnergyBeamEntity*>(collider.get()) != nullptr;
    EXPECT_EQ(beams, 6);
    draw("energy_beams.png");
}

}  // namespace
}  // namespace tessaly
