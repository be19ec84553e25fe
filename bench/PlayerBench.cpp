// What the player asks of its inventory on every fixed step, and one whole player step.
// tessaly_bench --benchmark_filter=Player
#include <benchmark/benchmark.h>

#include <memory>

#include "Context.h"
#include "inventories/CharacterInventory.h"
#include "worlds/Ability.h"
#include "worlds/Buff.h"
#include "worlds/Item.h"
#include "worlds/Modification.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"
#include "worlds/entities/PlayerEntity.h"

namespace tessaly {
namespace {

void buildCatalogues() {
    if (!Wall::STONE) Wall::staticInit();
    if (!Block::STONE) Block::staticInit();
    Modification::staticInit();
    Buff::staticInit();
    Item::staticInit();
}

ItemStackPtr worn(const Item* item) { return std::make_shared<ItemStack>(item, item->durability, 1); }

// A full fire-iron set, a modified pickaxe in hand and looks in one slot: every source counts.
void dress(CharacterInventory& inventory) {
    inventory.armors = {worn(Item::FIRE_IRON_HELMET), worn(Item::FIRE_IRON_CHAINMAIL), worn(Item::FIRE_IRON_GREAVES)};
    inventory.socialArmors[0] = worn(Item::LEATHER_HELMET);
    inventory.items[0] = std::make_shared<ItemStack>(Item::WOOD_PICKAXE, (1 << 16) | 10, 1);
}

// The equipment questions of one character step and one blow.
void BM_PlayerInventoryQueries(benchmark::State& state) {
    buildCatalogues();
    CharacterInventory inventory;
    dress(inventory);
    for (auto _ : state) {
        double sum = inventory.getModifier(Ability::HEALTH) + inventory.getModifier(Ability::ITEM_SPEED);
        int flags = inventory.hasModifier(Ability::ACCELERATION) + inventory.hasModifier(Ability::PROTECTION_FROM_MAGMA) +
                    inventory.hasModifier(Ability::CAN_BREATH_UNDERWATER) +
                    inventory.hasModifier(Ability::PROTECTION_FROM_FALL) + inventory.hasModifier(Ability::FIRE_IRON_LIGHT) +
                    inventory.hasSocialModifier(Ability::FIRE_IRON_LIGHT) +
                    inventory.hasModifier(Ability::ANAPTANIUM_LIGHT) + inventory.hasModifier(Ability::POTION_LIGHT) +
                    inventory.hasModifier(Ability::FRIENDLY_FOR_GNOMES);
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(flags);
        benchmark::DoNotOptimize(inventory.getDefense());
    }
}
BENCHMARK(BM_PlayerInventoryQueries);

// One fixed step of a dressed player walking on a stone floor.
void BM_PlayerStep(benchmark::State& state) {
    buildCatalogues();
    World world;
    World* previous = Context::world;
    Context::provideWorld(&world);
    world.create();
    for (int x = 0; x < world.tilesX; ++x) world.tileAt(x, 20).setBlockId(Block::STONE->id);
    CharacterInventory inventory;
    dress(inventory);
    PlayerEntity player;
    player.setInventory(&inventory);
    world.setPlayer(&player);
    world.addCreature(&player);
    player.setPosition(320, 20 * 32 - player.height);
    for (auto _ : state) {
        player.rightControl = true;
        player.update(16);
        if (player.position.x > 18000) player.setPosition(320, 20 * 32 - player.height);
    }
    world.removeCreature(&player);
    world.setPlayer(nullptr);
    Context::provideWorld(previous);
}
BENCHMARK(BM_PlayerStep);

}  // namespace
}  // namespace tessaly
