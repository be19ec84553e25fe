// The planet's own rules at work with the real kinds: on open grass, zombies come by night and
// never by day, and sheep, chickens and fennecs by day.
#include <gtest/gtest.h>

#include "Context.h"
#include "KazruScreen.h"
#include "support/BlockCatalogueFixture.h"
#include "utils/Random.h"
#include "worlds/blocks/Wall.h"
#include "worlds/earth/EarthWorld.h"
#include "worlds/entities/mobs/PassiveAnimals.h"
#include "worlds/entities/mobs/ZombieEntities.h"
#include "worlds/mobs_spawn/MobsSpawner.h"

namespace tessaly {
namespace {

class NightSpawnTest : public test::BlockCatalogueFixture {
protected:
    static void SetUpTestSuite() {
        BlockCatalogueFixture::SetUpTestSuite();
        Wall::staticInit();
    }
    void SetUp() override {
        KazruScreen::resetStatics();
        Random::setSeed(7);
        previousScreen = Context::screen;
        Context::provideScreen(nullptr);  // the default view at the origin
        Context::provideWorld(&world);
        world.create();
        world.init();
        // Open grass along row 34, below and beside the view.
        for (int x = 0; x < 80; ++x) world.setBlock(x, 34, *Block::GRASS);
        spawner = world.mobsSpawner();
        ASSERT_NE(spawner, nullptr);
    }
    void TearDown() override {
        world.removeAllCreatures(true);
        world.dispose();
        Context::provideWorld(nullptr);
        Context::provideScreen(previousScreen);
    }
    // What 200 passes (100 s) at the hour bring: zombies and animals.
    std::pair<int, int> passesAt(int hour) {
        world.removeAllCreatures(true);
        world.setGameTime(hour, 0);
        for (int i = 0; i < 200; ++i) spawner->update(500);
        int zombies = 0, animals = 0;
        for (const auto& c : world.creatures) {
            zombies += dynamic_cast<ZombieEntity*>(c.get()) != nullptr;
            animals += dynamic_cast<PassiveAnimalEntity*>(c.get()) != nullptr;
            EXPECT_FALSE(c->position.x < 25 * 32 && c->position.y < 20 * 32) << "out of sight";
        }
        return {zombies, animals};
    }

    KazruScreen* previousScreen = nullptr;
    EarthWorld world;
    MobsSpawner* spawner = nullptr;
};

TEST_F(NightSpawnTest, ZombiesComeOnlyByNightAndAnimalsOnlyByDay) {
    const auto [noonZombies, noonAnimals] = passesAt(12);
    EXPECT_EQ(noonZombies, 0);
    EXPECT_GT(noonAnimals, 0);
    const auto [nightZombies, nightAnimals] = passesAt(23);
    EXPECT_GT(nightZombies, 0);
    EXPECT_EQ(nightAnimals, 0);
}

}  // namespace
}  // namespace tessaly
