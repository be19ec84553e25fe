#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Context.h"
#include "Statistics.h"
#include "inventories/CharacterInventory.h"
#include "lighting/LightManager.h"
#include "lighting/effect/LightEffects.h"
#include "support/RecordingGame.h"
#include "support/Catalogues.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/entities/ItemEntity.h"
#include "worlds/entities/PlayerEntity.h"
#include "worlds/items/BlockItemKinds.h"
#include "worlds/tile_entities/TileEntityKinds.h"

namespace tessaly::test {

// Hands out one fire light per tile, as the light manager's cache does, and forgets it when the
// world drops the tile's light.
class TileLights : public LightManager {
public:
    LightEffect* getTileLightEffect(int x, int y) override {
        auto& light = cache[{x, y}];
        if (!light) light = std::make_unique<FireLightEffect>(12, 0xFFFFFF, 0.9);
        return light.get();
    }
    const FireLightEffect* at(int x, int y) const {
        const auto found = cache.find({x, y});
        return found == cache.end() ? nullptr : found->second.get();
    }
    std::map<std::pair<int, int>, std::unique_ptr<FireLightEffect>> cache;
};

// A world whose default spawn point is (0, 0) and says how often it was given back.
class HomeWorld : public World {
public:
    void setDefaultSpawnPlayer() override {
        ++defaultSpawns;
        spawnPlayerX = spawnPlayerY = 0;
    }
    int defaultSpawns = 0;
};

// The real catalogues, a world of the default size made current and a bare game holding a
// player, an inventory and the statistics; everything global is put back afterwards.
class HomeObjectsFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { buildItemCatalogues(); }
    void SetUp() override {
        previousWorld = Context::world;
        previousGame = Context::game;
        previousLighting = Context::lighting;
        previousSounds = Context::sounds;
        Context::provideLighting(nullptr);
        Context::provideSounds(nullptr);
        Context::provideWorld(&world);
        world.create();
        game.player = &player;
        game.inventory = &inventory;
        game.statistics = &statistics;
        player.setInventory(&inventory);
        Context::provideGame(&game);
    }
    void TearDown() override {
        Context::provideGame(previousGame);
        Context::provideWorld(previousWorld);
        Context::provideLighting(previousLighting);
        Context::provideSounds(previousSounds);
    }

    void ground(int x, int y, int w) {
        for (int i = 0; i < w; ++i) world.setBlock(x + i, y, *Block::STONE);
    }
    int data(int x, int y) const { return world.tileAt(x, y).blockData(); }
    // The block data of a rectangle row by row, -1 where a tile holds no block.
    std::vector<int> dataOf(int x, int y, int w, int h) const {
        std::vector<int> out;
        for (int dy = 0; dy < h; ++dy)
            for (int dx = 0; dx < w; ++dx) out.push_back(world.blockAt(x + dx, y + dy) ? data(x + dx, y + dy) : -1);
        return out;
    }
    const Block* blockAt(int x, int y) const { return world.blockAt(x, y); }
    // Mines the tile the way the player's last swing does.
    void mine(int x, int y) {
        const Block* block = world.blockAt(x, y);
        ASSERT_TRUE(block && block->item) << "nothing to mine at " << x << "," << y;
        block->item->removeItem(x, y, data(x, y), true);
    }
    // The stacks lying on the ground in the order they fell, as "item id x count @ tile x,y".
    std::vector<std::string> drops() const {
        std::vector<std::string> out;
        for (const auto& e : world.entitiesOnGround) {
            const auto* drop = dynamic_cast<const ItemEntity*>(e.get());
            if (!drop) continue;
            const int tx = int(drop->position.x) / Tile::SIZE;
            const int ty = (int(drop->position.y) - Tile::SIZE) / Tile::SIZE;
            out.push_back(at(*drop->itemStack->item, tx, ty, drop->itemStack->count));
        }
        return out;
    }
    static std::string at(const Item& item, int x, int y, int count = 1) {
        return std::to_string(item.id) + "x" + std::to_string(count) + "@" + std::to_string(x) + "," + std::to_string(y);
    }
    template <class Kind = BlockItem>
    static Kind& blockItem(Item* item) {
        return dynamic_cast<Kind&>(*item);
    }
    static ItemStackPtr stack(const Item* item, int count = 1, int32_t itemData = 0) {
        return std::make_shared<ItemStack>(item, itemData, count);
    }

    CharacterInventory inventory;
    Statistics statistics;
    PlayerEntity player;
    RecordingGame game;
    HomeWorld world;
    World* previousWorld = nullptr;
    Game* previousGame = nullptr;
    LightManager* previousLighting = nullptr;
    SoundManager* previousSounds = nullptr;
};

}  // namespace tessaly::test
