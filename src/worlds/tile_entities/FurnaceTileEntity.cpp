/*
 * Burns fuel and smelts ingredients one step per update, and keeps the block, the fire light and
 * the sound in line with that. update() lets canSmelt() decide before takeFuel() and smeltOne()
 * touch the slots, then compares burning before and after to see whether the block must change.
 * The slots are addressed by fixed indexes, and the save record relies on their order too.
 */
#include "worlds/tile_entities/FurnaceTileEntity.h"

#include <utility>

#include "assets/Sounds.h"
#include "lighting/LightManager.h"
#include "lighting/effect/LightEffects.h"
#include "platform/ByteBuffer.h"
#include "sounds/SoundManager.h"
#include "worlds/Tile.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/WorldNotices.h"

namespace tessaly {

namespace {
// At SMELT_TIME 10, one coal smelts eight ingredients and one wood two.
constexpr int COAL_BURN_TIME = 80;
constexpr int WOOD_BURN_TIME = 20;
}  // namespace

FurnaceTileEntity::FurnaceTileEntity() : TileEntity(TYPE, true, true, false), items(3) {}

FurnaceTileEntity::~FurnaceTileEntity() { stopLoop(); }

int FurnaceTileEntity::getFuelBurnTime(const Item* item) {
    if (!item) return 0;
    if (item == Item::COAL) return COAL_BURN_TIME;
    if (item == Item::WOOD) return WOOD_BURN_TIME;
    return 0;
}

const Item* FurnaceTileEntity::getSmeltingResult(const Item* item) {
    if (!item) return nullptr;
    // Built anew on each call, so it reads the Item pointers as they stand now; a static table
    // would keep whatever they held at the first call.
    const std::pair<Item*, Item*> table[] = {
        {Item::MEAT, Item::ROAST},           {Item::MEAT_FISH, Item::ROAST_FISH},
        {Item::EGG, Item::FRIED_EGG},        {Item::BRONZE_ORE, Item::BRONZE_BAR},
        {Item::IRON_ORE, Item::IRON_BAR},    {Item::GOLD_ORE, Item::GOLD_BAR},
        {Item::FIRE_IRON_ORE, Item::FIRE_IRON_BAR}, {Item::COBBLESTONE, Item::STONE},
        {Item::SAND, Item::GLASS},           {Item::CLAY, Item::BRICK},
    };
    for (const auto& [ingredient, result] : table)
        if (ingredient && item == ingredient) return result;
    return nullptr;
}

void FurnaceTileEntity::load(platform::ByteBuffer& input, RecordRepairs* repairs) {
    timerSmelt = input.readInt();
    fuelBurnTime = input.readInt();
    timerFuelBurn = input.readInt();
    // No slot count is stored: as many stacks are read as the vector holds, so its size must stay
    // what it was when saving.
    for (ItemStackPtr& slot : items) slot = ItemStack::load(input, repairs);
}

void FurnaceTileEntity::save(platform::ByteBuffer& output) const {
    TileEntity::save(output);
    output.writeInt(timerSmelt);
    output.writeInt(fuelBurnTime);
    output.writeInt(timerFuelBurn);
    for (const ItemStackPtr& slot : items) ItemStack::save(output, slot.get());
}

// The result slot must be empty or hold the same item with room for one more. This is what allows
// smeltOne() to add to the stack without checking.
bool FurnaceTileEntity::canSmelt() const {
    const ItemStack* ingredient = items[INGREDIENT_ITEM_INDEX].get();
    const Item* result = ingredient ? getSmeltingResult(ingredient->item) : nullptr;
    if (!result) return false;
    const ItemStack* made = items[RESULT_ITEM_INDEX].get();
    return !made || (made->item == result && made->count < result->maxStackSize);
}

void FurnaceTileEntity::update(int) {
    const bool burnedBefore = burning();
    // Fuel already lit burns down even with nothing to smelt, but new fuel is taken only when
    // there is work for it.
    if (timerFuelBurn > 0) --timerFuelBurn;
    // The fuel taken here counts its first step at once, so a new fuel carries a smelt on without
    // a cold step between.
    if (timerFuelBurn == 0 && canSmelt()) takeFuel();
    if (timerFuelBurn > 0 && canSmelt()) {
        // From cold with wood, the first update takes the fuel and counts step 1, and the tenth
        // gives the result with 11 burn steps left.
        if (++timerSmelt >= SMELT_TIME) {
            timerSmelt = 0;
            smeltOne();
        }
    } else {
        // Running out of fuel or ingredient, or a full result slot, loses the partial progress.
        timerSmelt = 0;
    }
    // Fuel that is replaced within one update leaves burning() true on both sides, so the block
    // does not flicker.
    if (burning() != burnedBefore) switchBlock(burning());
    updateLoop();
}

void FurnaceTileEntity::takeFuel() {
    ItemStackPtr& fuel = items[FUEL_ITEM_INDEX];
    // An empty slot or an item that is no fuel sets both timers to 0 and leaves the slot alone.
    timerFuelBurn = fuelBurnTime = getFuelBurnTime(fuel ? fuel->item : nullptr);
    if (timerFuelBurn <= 0) return;
    if (--fuel->count <= 0) fuel = nullptr;
}

// Call only while canSmelt() holds, as the ingredient is used without a null check. The result is
// looked up first because the ingredient slot may be emptied before the notice is sent.
void FurnaceTileEntity::smeltOne() {
    ItemStackPtr& ingredient = items[INGREDIENT_ITEM_INDEX];
    const Item* result = getSmeltingResult(ingredient->item);
    ItemStackPtr& made = items[RESULT_ITEM_INDEX];
    if (made) ++made->count;
    else made = std::make_shared<ItemStack>(result, 0, 1);
    if (--ingredient->count <= 0) ingredient = nullptr;
    if (notices) notices->addMeltedItem(*result);
}

void FurnaceTileEntity::switchBlock(bool lit) {
    World* w = world;
    if (!w || !w->inside(x, y)) return;
    const Block* from = lit ? Block::FURNACE_OFF : Block::FURNACE_ON;
    const Block* to = lit ? Block::FURNACE_ON : Block::FURNACE_OFF;
    // Only a furnace block is switched: a tile mined between two ticks stays as it is.
    if (!from || !to || w->blockAt(x, y) != from) return;
    w->removeBlock(x, y, from);
    w->setBlock(x, y, *to, 0);
    if (!lit || !lighting) return;
    if (auto* fire = dynamic_cast<FireLightEffect*>(lighting->getTileLightEffect(x, y))) fire->setFire();
}

void FurnaceTileEntity::updateLoop() {
    // If no effect is handed back, _loop stays empty and the next burning update tries again.
    if (burning() && !_loop && sounds) {
        _loop = sounds->addEffect(Sounds::FURNACE_LOOP);
        if (_loop) {
            _loop->setPosition(x * Tile::SIZE + Tile::SIZE / 2.0, y * Tile::SIZE + Tile::SIZE / 2.0);
            _loop->setVolume(LOOP_VOLUME);
        }
    } else if (!burning()) {
        stopLoop();
    }
}

void FurnaceTileEntity::stopLoop() {
    if (!_loop) return;
    if (sounds) sounds->removeEffect(_loop);
    _loop.reset();
}

void FurnaceTileEntity::remove() {
    stopLoop();
    // The swap leaves three empty slots behind, so the fixed indexes stay valid. Without a world
    // the stacks are simply destroyed.
    std::vector<ItemStackPtr> dropped(items.size());
    dropped.swap(items);
    if (!world) return;
    for (ItemStackPtr& stack : dropped)
        if (stack) world->dropTileEntityItem(x, y, std::move(stack));
}

}  // namespace tessaly
