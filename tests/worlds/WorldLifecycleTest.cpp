/*
 * Follows a world through creation, reset and the lifetime of its spawner. Creating an earth world
 * returns at once and generation ends on a later timer poll, which sets created, sends the signal
 * and clears what gathered in some of the lists meanwhile. Reset clears a different set, so each
 * test checks what stays as well as what goes. Counting subclasses show that entries are destroyed
 * and not merely dropped.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/Timer.h"
#include "lighting/LightManager.h"
#include "support/PassQueue.h"
#include "support/WorldFixture.h"
#include "worlds/earth/EarthWorld.h"
#include "worlds/entities/Entities.h"
#include "worlds/entities/MobEntity.h"

namespace tessaly {
namespace {

// Holds a reference to the test's counter, so one int can add up the destroy calls of this type
// and of CountedMob.
struct Counted : Entity {
    explicit Counted(int& destroyed) : count(destroyed) {}
    void destroy() override { ++count; }
    int& count;
};

struct CountedMob : MobEntity {
    explicit CountedMob(int& destroyed) : count(destroyed) {}
    void destroy() override { ++count; }
    int& count;
};

class WorldLifecycleTest : public test::WorldFixture {
protected:
    // One displayed frame of the generator.
    static void frame() { platform::Timers::shared().poll(); }
};

TEST_F(WorldLifecycleTest, NewEarthIsEmptyUntilGenerationEnds) {
    EarthWorld earth;
    Context::provideWorld(&earth);
    test::PassQueue::install(earth);  // no passes: the next frame ends generation
    int createdSignals = 0;
    earth.worldCreatedSignal.add(&createdSignals, [&] { ++createdSignals; });
    earth.create();
    EXPECT_FALSE(earth.created);
    EXPECT_EQ(earth.gameTime, 8 * 60 * 1000);  // a game minute is 1000 ms
    EXPECT_TRUE(earth.onlyEmptyBlocks(0, 0, 600, 500));
    EXPECT_TRUE(earth.onlyEmptyWalls(0, 0, 600, 500));
    EXPECT_TRUE(earth.onlyLiquids(0, 0, 600, 500, 0));

    int destroyed = 0;
    // An ordinary item among the counted objects: it does not raise the counter, but the ground
    // list must lose it as well.
    earth.dropTileItem(3, 3, &torchItem);
    // Goes straight into the list, past the world's own add calls. With one counted object on the
    // ground, one entity and one creature, the expected total is 3.
    earth.entitiesOnGround.emplace_back(new Counted(destroyed));
    earth.entities.emplace_back(new Counted(destroyed));
    earth.addCreature(std::make_unique<CountedMob>(destroyed));
    earth.addDecor(std::make_unique<DecorEntity>());
    earth.addCollider(std::make_unique<ColliderEntity>());
    earth.addTileEntity(2, 2, TileEntity::createTileEntity(TileEntity::CHEST_TYPE));
    frame();
    EXPECT_EQ(createdSignals, 1);
    EXPECT_TRUE(earth.created);
    EXPECT_EQ(destroyed, 3);  // the lists are emptied by destroying their members
    EXPECT_TRUE(earth.entitiesOnGround.empty() && earth.entities.empty() && earth.creatures.empty());
    EXPECT_TRUE(earth.decors.empty() && earth._frontDecorsRender.empty() && earth._mobsRender.empty());
    // Colliders and tile entities added while generation was running are kept.
    EXPECT_EQ(earth.colliders.size(), 1u);
    EXPECT_EQ(earth.tilesEntities.size(), 1u);
    // A further poll must find nothing left to finish, so the signal count stays at 1.
    frame();
    EXPECT_EQ(createdSignals, 1);
    // The context must point back to the fixture's world before earth goes out of scope.
    Context::provideWorld(&world);
}

TEST_F(WorldLifecycleTest, ResetEmptiesCellsTileEntitiesAndCreaturesOnly) {
    LightEffect glow;
    world.setBlock(5, 5, stone);
    world.setWall(5, 5, *Wall::DIRT);
    world.setLiquid(6, 5, 2);
    world.tileAt(5, 5).blockLightEffect = &glow;
    world.addTileEntity(5, 5, TileEntity::createTileEntity(TileEntity::FURNACE_TYPE));
    world.addCreature(std::make_unique<MobEntity>());
    world.addEntity(std::make_unique<Entity>());
    world.addDecor(std::make_unique<DecorEntity>());
    world.reset();
    EXPECT_EQ(world.tileAt(5, 5).data, 0);
    EXPECT_EQ(world.tileAt(6, 5).additionalData, 0);
    EXPECT_EQ(world.tileAt(5, 5).blockLightEffect, nullptr);
    EXPECT_TRUE(world.tilesEntities.empty());
    EXPECT_TRUE(world.creatures.empty());
    EXPECT_TRUE(world._mobsRender.empty());
    // Entities and decors survive a reset, unlike creatures, whose render list is emptied along
    // with them.
    EXPECT_EQ(world.entities.size(), 1u);
    EXPECT_EQ(world.decors.size(), 1u);
    EXPECT_EQ(world.tiles.size(), 300000u);
}

TEST_F(WorldLifecycleTest, EffectListsAreTwoAndStable) {
    EXPECT_NE(&world.getEffects(true), &world.getEffects(false));
    EXPECT_EQ(&world.getEffects(true), &world.getEffects(true));
}

TEST_F(WorldLifecycleTest, SpawnerListensOnlyWhileItLives) {
    {
        // The inner scope destroys this world while its spawner is still connected, so the
        // destructor has to manage that order.
        World other;
        other.init();
        EXPECT_EQ(other.creatureRemovedSignal.numListeners(), 1u);
    }
    world.init();
    world.init();  // a second spawner replaces the first, which lets go of the signal
    EXPECT_EQ(world.creatureRemovedSignal.numListeners(), 1u);
}

}  // namespace
}  // namespace tessaly
