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

    // Something in every section: cells of each kind, tile entities of several kinds with their
    // payloads, and a stack and an orb on the ground.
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
    for (int type : {TileEntity::CHEST_TYPE, TileEntity::FURNACE_TYPE, TileEntity::MARKER_TYPE,
                     TileEntity::ENERGY_BEAM_TYPE, TileEntity::TREASURE_CHEST_TYPE, TileEntity::ROBOT_PANEL_TYPE})
        furnished.addTileEntity(type + 1, 50, TileEntity::createTileEntity(type));
    furnished.addMultipleUniqueMobSpawn(30, 40, TileEntity::STONE_GOLEM_TYPE);
    furnished.addMultipleUniqueMobSpawn(60, 70, TileEntity::STONE_GOLEM_TYPE);
    furnished.addSingleUniqueMobSpawn(80, 90, TileEntity::GARGOYLE_TYPE);
    furnished.dropExperience(30, 40, 5, 1, false);
    furnished.dropLoot(64, 96, std::make_shared<ItemStack>(Block::STONE->item, 0, 12));
    write(folder / "furnished", furnished);
    return 0;
}
