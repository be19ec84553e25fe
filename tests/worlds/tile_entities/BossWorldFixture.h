#pragma once
#include <memory>

#include "KazruScreen.h"
#include "support/LivingWorldFixture.h"
#include "worlds/entities/PlayerEntity.h"
#include "worlds/tile_entities/TileEntityKinds.h"

namespace tessaly::test {

// A living world with a stone floor on row FLOOR_ROW, the view at its top-left corner and the
// player standing on the floor at column PLAYER_COLUMN with the level given.
class BossWorldFixture : public LivingWorldFixture {
public:
    static constexpr int FLOOR_ROW = 30;
    static constexpr int PLAYER_COLUMN = 10;

protected:
    void SetUp() override {
        LivingWorldFixture::SetUp();
        previousScreen = Context::screen;
        Context::provideScreen(&screen);
        screen.setPosition(0, 0);
        for (int x = 0; x < world.tilesX; ++x) put(x, FLOOR_ROW, Block::DIRT);
        world.setPlayer(&player);
        world.spawnPlayer(PLAYER_COLUMN * 32, FLOOR_ROW * 32 - player.height);
        player.level = 1;
    }
    void TearDown() override {
        world.despawnPlayer();
        world.update(0);
        world.setPlayer(nullptr);
        Context::provideScreen(previousScreen);
        LivingWorldFixture::TearDown();
    }
    template <class Kind>
    Kind* spawner(int tx, int ty) {
        return static_cast<Kind*>(world.addTileEntity(tx, ty, std::make_unique<Kind>()));
    }
    // The first column wholly right of the view.
    int offScreenColumn() const { return screen.endTileX + 1; }
    // A fixed step of the world, n times.
    void steps(int n) {
        for (int i = 0; i < n; ++i) world.update(16);
    }
    template <class Kind>
    int countOf() const {
        int n = 0;
        for (const auto& c : world.creatures)
            if (!c->leaving && dynamic_cast<const Kind*>(c.get())) ++n;
        return n;
    }
    void kill(CreatureEntity& creature) {
        creature.health = 0;
        creature.alive = false;
        steps(1);
    }

    KazruScreen screen;
    KazruScreen* previousScreen = nullptr;
    PlayerEntity player;
};

}  // namespace tessaly::test
