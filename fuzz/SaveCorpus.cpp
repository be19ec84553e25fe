// save_corpus <folder>: saves for the fuzzers to start from, each written by the game's own
// save road. <folder>/world holds world files as they are read once inflated; deflated-world and
// player hold the pairs the game's save stores (an empty planet with a new player, one with
// something in every section with a player who has been about); settings holds both sound flags.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "Catalogues.h"
#include "StoreFolder.h"
#include "data/SettingsProvider.h"
#include "main/saver/GameSaver.h"
#include "platform/ByteBuffer.h"
#include "platform/display/Event.h"
#include "support/ProgressionGame.h"
#include "worlds/ItemStack.h"
#include "worlds/items/BlockItem.h"
#include "worlds/earth/EarthWorld.h"
#include "worlds/tile_entities/TileEntityKinds.h"

namespace {

using namespace tessaly;
namespace fs = std::filesystem;

std::vector<uint8_t> worldFile(const World& world) {
    platform::ByteBuffer bytes;
    world.save(bytes);
    return bytes.bytes();
}

void write(const fs::path& file, const std::vector<uint8_t>& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Something in every section: cells of each kind, a tile entity of every kind with its payload
// (so that every kind's reader is reached), and a stack and an orb on the ground.
void furnish(EarthWorld& world) {
    for (int x = 0; x < World::DEFAULT_WORLD_WIDTH; ++x)
        for (int y = 100; y < World::DEFAULT_WORLD_HEIGHT; ++y) {
            Tile& tile = world.tileAt(x, y);
            tile.setBlockId(y == 100 ? Block::GRASS->id : Block::STONE->id);
            tile.setWallId(Wall::STONE->id);
            tile.setBlockData((x * 7 + y) & 0xC0);
        }
    world.tileAt(10, 20).setLiquidId(Liquids::WATER_ID);
    world.tileAt(10, 20).setLiquidState(Liquids::SOURCE_STATE);
    for (int type = 0; type < TileEntity::TYPES_COUNT; ++type) {
        auto entity = TileEntity::createTileEntity(type);
        // The golems share one spawner with several places: that payload too.
        if (type == TileEntity::STONE_GOLEM_TYPE)
            world.addMultipleUniqueMobSpawn(2 * type + 1, 40, type);
        else if (dynamic_cast<UMobTileEntity*>(entity.get()))
            world.addSingleUniqueMobSpawn(2 * type + 1, 40, type);
        else
            world.addTileEntity(2 * type + 1, 50, std::move(entity));
    }
    world.addMultipleUniqueMobSpawn(60, 70, TileEntity::STONE_GOLEM_TYPE);
    world.dropExperience(30, 40, 5, 1, false);
    world.dropLoot(64, 96, std::make_shared<ItemStack>(Block::STONE->item, 0, 12));
}

const nlohmann::json STARTING_LOOK = {{"gender", true}, {"hair", 1}, {"head", 1}, {"hair_color", 0}};

// A player who has been about: every bag slot holds a stack of its own kind, from all over the
// catalogue (worn ones worn down), a helmet is worn, the warehouse holds some, and every piece of
// progress has moved on.
void travel(test::ProgressionGame& game) {
    std::vector<const Item*> rows;
    for (const Item* item : Item::ITEMS)
        if (item) rows.push_back(item);
    auto& slots = game._inventory.items;
    for (size_t i = 0; i < slots.size(); ++i) {
        const Item* item = rows[i * rows.size() / slots.size()];
        const int count = item->destroyable ? 1 : std::min(item->maxStackSize, 7);
        slots[i] = std::make_shared<ItemStack>(item, item->destroyable ? item->durability / 2 : 0, count);
    }
    game._inventory.armors[0] = std::make_shared<ItemStack>(Item::LEATHER_HELMET, Item::LEATHER_HELMET->durability - 5, 1);
    (void)game._warehouse.add(std::make_shared<ItemStack>(Item::TORCH, 0, 10));
    (void)game._warehouse.add(std::make_shared<ItemStack>(Item::IRON_BAR, 0, 3));
    game._statistics.killedMobCount = 12;
    game._statistics.craftedItemCount = 40;
    game._statistics.crystalLifeIndices = {3, 8};
    game._statistics.crystalLifeFound = 2;
    game._controller.setSelectedItemIndex(3);
    game._player.setExperience(2400);
    game._player.health = game._player.maxHealth() - 20;
    const nlohmann::json progress = {
        {"hints", {"set_torch"}},
        {"quests", {{"completed_quest_count", 1}, {"all_quests_completed", false}, {"first_night", true}}},
        {"achievs", {{"hero", {{"open", true}, {"value", 3}}}}},
        {"rewards", {"quest_shop"}},
        {"cur_task", 4},
        {"timer_spent", 900},
        {"tasks", {true, true, true, true, false, false, false, false, false, false, false, false}},
    };
    game._tutorial.load(progress);
    game._hints.load(progress);
    game._achievs.load(progress);
    game._quests.load(progress);
    game._rewards.load(progress);
}

// The pair as the game's save stores it, taken from the store's folder.
void storePair(const fuzz::StoreFolder& store, const fs::path& folder, const std::string& name,
               const nlohmann::json& player, std::vector<uint8_t> world) {
    platform::display::EventDispatcher frames;
    GameSaver saver(frames);
    std::string failure;
    saver.hardSavePlanet(player, std::move(world), [] {}, [&](const std::string& reason) { failure = reason; });
    // Bounded, so a saver that never hears its frame fails the corpus instead of hanging it.
    for (long frame = 0; saver.busy(); ++frame) {
        if (frame > 1'000'000) throw std::runtime_error("the save of " + name + " never ended");
        if (PlanetSaverBase::storeInFlight()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        platform::display::Event e(platform::display::Event::SAVE_FRAME);
        platform::display::EventDispatcher::broadcast(e);
    }
    if (!failure.empty()) throw std::runtime_error("the save of " + name + " failed: " + failure);
    fs::create_directories(folder / "deflated-world");
    fs::create_directories(folder / "player");
    fs::copy_file(store.path() / "world.bin", folder / "deflated-world" / name, fs::copy_options::overwrite_existing);
    fs::copy_file(store.path() / "player.json", folder / "player" / name, fs::copy_options::overwrite_existing);
}

void storeSettings(const fuzz::StoreFolder& store, const fs::path& folder, const std::string& name, bool sound) {
    if (!SettingsProvider::setSettings({{"sound", sound}})) throw std::runtime_error("the settings were not stored");
    fs::create_directories(folder / "settings");
    fs::copy_file(store.path() / "settings.json", folder / "settings" / name, fs::copy_options::overwrite_existing);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_corpus <folder>\n");
        return 2;
    }
    const fs::path folder = argv[1];
    fuzz::buildCatalogues();
    const fuzz::StoreFolder store;

    EarthWorld empty;
    empty.create();
    EarthWorld furnished;
    furnished.create();
    furnish(furnished);
    write(folder / "world" / "empty", worldFile(empty));
    write(folder / "world" / "furnished", worldFile(furnished));

    test::ProgressionGame newcomer;
    newcomer.record().load(STARTING_LOOK);
    storePair(store, folder, "empty", newcomer.record().save(), worldFile(empty));
    test::ProgressionGame traveller;
    traveller.record().load(STARTING_LOOK);
    travel(traveller);
    storePair(store, folder, "furnished", traveller.record().save(), worldFile(furnished));

    storeSettings(store, folder, "sound-on", true);
    storeSettings(store, folder, "sound-off", false);
    return 0;
}
