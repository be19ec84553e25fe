// world_corpus <folder>: the saved worlds the world-file fuzzer starts from.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "Catalogues.h"
#include "platform/ByteBuffer.h"
#include "worlds/ItemStack.h"
#include "worlds/items/BlockItem.h"
#include "worlds/earth/EarthWorld.h"
#include "worlds/tile_entities/TileEntityKinds.h"

namespace {

void write(const std::filesystem::path& file, const tessaly::World& world) {
    tessaly::platform::ByteBuffer bytes;
    world.save(bytes);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.length()));
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tessaly;
    if (argc != 2) {
        std::fprintf(stderr, "usage: world_corpus <folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    fuzz::buildCatalogues();

    EarthWorld empty;
    empty.create();
    write(folder / "empty", empty);

    // Something in every section: cells of each kind, a tile entity of every kind with its
    // payload (so that every kind's reader is reached), and a stack and an orb on the ground.
    EarthWorld furnished;
    furnished.create();
    for (int x = 0; x < World::DEFAULT_WORLD_WIDTH; ++x)
        for (int y = 100; y < World::DEFAULT_WORLD_HEIGHT; ++y) {
            Tile& tile = furnished.tileAt(x, y);
            tile.setBlockId(y == 100 ? Block::GRASS->id : Block::STONE->id);
            tile.setWallId(Wall::STONE->id);
            tile.setBlockData((x * 7 + y) & 0xC0);
        }
    furnished.tileAt(10, 20).setLiquidId(Liquids::WATER_ID);
    furnished.tileAt(10, 20).setLiquidState(Liquids::SOURCE_STATE);
    for (int type = 0; type < TileEntity::TYPES_COUNT; ++type) {
        auto entity = TileEntity::createTileEntity(type);
        // The golems share one spawner with several places: that payload too.
        if (type == TileEntity::STONE_GOLEM_TYPE)
            furnished.addMultipleUniqueMobSpawn(2 * type + 1, 40, type);
        else if (dynamic_cast<UMobTileEntity*>(entity.get()))
            furnished.addSingleUniqueMobSpawn(2 * type + 1, 40, type);
        else
            furnished.addTileEntity(2 * type + 1, 50, std::move(entity));
    }
    furnished.addMultipleUniqueMobSpawn(60, 70, TileEntity::STONE_GOLEM_TYPE);
    furnished.dropExperience(30, 40, 5, 1, false);
    furnished.dropLoot(64, 96, std::make_shared<ItemStack>(Block::STONE->item, 0, 12));
    write(folder / "furnished", furnished);
    return 0;
}
