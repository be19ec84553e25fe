/*
 * Places, tests, clears and answers for the objects a player works at. Placing is given the
 * top-left tile of an object's rectangle; later calls may come from another of its tiles, and the
 * origin, or the furnace's main tile, is worked out from that tile's data. The tile entity sits at
 * that one spot, so use and removal reach the same entity from any tile. Blocks are written before
 * the entity is added and cleared before it goes. The endInteract overrides only play effects and
 * sounds.
 */
#include "worlds/items/blocks/MachineItems.h"

#include <memory>
#include <type_traits>

#include "EffectHelper.h"
#include "assets/Sounds.h"
#include "effects/Effect.h"
#include "sounds/SoundManager.h"
#include "worlds/Tile.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/tile_entities/ContainerTileEntities.h"
#include "worlds/tile_entities/FurnaceTileEntity.h"

namespace tessaly {

namespace {
// Needs a running world: placing, testing and removing go through here without a null check.
World& theWorld() { return *GameComponent::world; }

constexpr int T = Tile::SIZE;

void playAt(const Sound& sound, double px, double py) {
    if (GameComponent::sounds) GameComponent::sounds->playEffect(sound, px, py);
}
void playRandomAt(const SoundVector& sounds, double px, double py) {
    if (GameComponent::sounds) GameComponent::sounds->playRandomEffect(sounds, px, py);
}

// What every object of this family is.
void workedAt(BlockItem& item) {
    // The StationItem constructor sets the same two values itself, so this is called only by
    // classes built on other bases.
    item.maxStackSize = 1;
    item.interactive = true;
}

// The tile entity of the kind at the tile; none when it is missing, which the dispatcher refuses.
template <class Kind>
InteractData interactWith(int x, int y) {
    InteractData out;
    out.tileEntity = GameComponent::world ? GameComponent::world->getTileEntity<Kind>(x, y) : nullptr;
    return out;
}
}  // namespace

// --- objects keeping a tile entity ---

template <class Base, class Kind>
int KeepingItem<Base, Kind>::keptX(int x, int data) const {
    // The one-tile bases have no originX, so the branch must be dropped at compile time; a plain
    // if would not compile for the treasure chest.
    if constexpr (std::is_base_of_v<MultiTileBlockItem, Base>) return this->originX(x, data);
    return x;
}

template <class Base, class Kind>
int KeepingItem<Base, Kind>::keptY(int y, int data) const {
    if constexpr (std::is_base_of_v<MultiTileBlockItem, Base>) return this->originY(y, data);
    return y;
}

template <class Base, class Kind>
void KeepingItem<Base, Kind>::setItem(int x, int y) {
    Base::setItem(x, y);
    theWorld().addTileEntity(x, y, std::make_unique<Kind>());
}

template <class Base, class Kind>
void KeepingItem<Base, Kind>::removeItem(int x, int y, int data, bool drop) {
    // Tested here as well as in the base, whose own refusal would end only the base's call and
    // still let the entity be removed below.
    if (!this->holdsObject(x, y)) return;
    Base::removeItem(x, y, data, drop);
    theWorld().removeTileEntity(keptX(x, data), keptY(y, data), Kind::TYPE);
}

template <class Base, class Kind>
InteractData KeepingItem<Base, Kind>::getInteractData(int x, int y, int data, CreatureEntity*) {
    return interactWith<Kind>(keptX(x, data), keptY(y, data));
}

// The member templates are defined in this source, so each pairing of base and entity kind used
// elsewhere needs its line here.
template class KeepingItem<StationItem<PartOffsets::Standard>, BurnerTileEntity>;
template class KeepingItem<OnHardsBlockItem, ChestTileEntity>;
template class KeepingItem<OnHardBlockItem, TreasureChestTileEntity>;

// --- furnace ---

namespace {
// Part p of the furnace at main tile (mx, my), and its data.
constexpr int PART_DX[4] = {-1, 0, 1, 1};
constexpr int PART_DY[4] = {0, -1, 0, -1};
// Bit 0 marks a part and bits 1-2 hold its index: part 0 gives 1, part 3 gives 7. The main tile is
// written with 0.
constexpr int partData(int part) { return 1 | part << 1; }
}  // namespace

FurnaceItem::FurnaceItem(int n, Block* itemBlock) : BlockItem(n, itemBlock) {
    workedAt(*this);
    setSize(3, 2);
    setMask({0, 1, 1, 1, 1, 1});
}

void FurnaceItem::mainTile(int x, int y, int data, int& mx, int& my) {
    mx = x;
    my = y;
    if ((data & 1) == 0) return;
    // With data 7 at (11, 4) the part is 3, offset (1, -1), so the main tile is (10, 5).
    const int part = (data >> 1) & 3;
    mx = x - PART_DX[part];
    my = y - PART_DY[part];
}

// The upper row is tested from x + 1 only, so whatever stands in the rectangle's top-left corner
// does not prevent placing.
bool FurnaceItem::canPlace(int x, int y) {
    const World& w = theWorld();
    return w.onlyEmptyBlocks(x + 1, y, 2, 1) && w.onlyEmptyBlocks(x, y + 1, 3, 1) &&
           w.onlyLowerSupportBlocks(x, y + 2, 3, 1);
}

void FurnaceItem::checkPlaced(int x, int y, int data) {
    int mx, my;
    mainTile(x, y, data, mx, my);
    // The main tile is the bottom middle, so the support row starts one column left of it and one
    // row down: the same three tiles canPlace tested at y + 2.
    if (!theWorld().onlyLowerSupportBlocks(mx - 1, my + 1, 3, 1)) removeItem(x, y, data, true);
}

void FurnaceItem::setItem(int x, int y) {
    World& w = theWorld();
    const int mx = x + 1;
    const int my = y + 1;
    w.setBlock(mx, my, *Block::FURNACE_OFF, 0);
    for (int part = 0; part < 4; ++part) w.setBlock(mx + PART_DX[part], my + PART_DY[part], *Block::FURNACE_PART, partData(part));
    w.addTileEntity(mx, my, std::make_unique<FurnaceTileEntity>());
}

void FurnaceItem::removeItem(int x, int y, int data, bool drop) {
    if (!holdsObject(x, y)) return;
    World& w = theWorld();
    int mx, my;
    mainTile(x, y, data, mx, my);
    // The lit block is cleared as itself, so its light goes with it.
    if (w.inside(mx, my) && holdsObject(mx, my)) w.removeBlock(mx, my, w.blockAt(mx, my));
    for (int part = 0; part < 4; ++part) {
        const int px = mx + PART_DX[part];
        const int py = my + PART_DY[part];
        // Each part is cleared only while it still is a furnace part, so a tile already emptied or
        // holding another block is left alone.
        if (w.inside(px, py) && w.blockAt(px, py) == Block::FURNACE_PART) w.removeBlock(px, py, Block::FURNACE_PART);
    }
    // The entity goes before the furnace's own item is dropped, the reverse of KeepingItem's
    // order.
    w.removeTileEntity(mx, my, FurnaceTileEntity::TYPE);
    if (drop) w.dropTileItem(mx, my, this);
}

InteractData FurnaceItem::getInteractData(int x, int y, int data, CreatureEntity*) {
    int mx, my;
    mainTile(x, y, data, mx, my);
    return interactWith<FurnaceTileEntity>(mx, my);
}

void FurnaceItem::endInteract(int x, int y, int data, CreatureEntity*) {
    int mx, my;
    mainTile(x, y, data, mx, my);
    const World& w = theWorld();
    // A furnace that is out when the use ends gives neither smoke nor sound.
    if (!w.inside(mx, my) || w.blockAt(mx, my) != Block::FURNACE_ON) return;
    // The smoke's x is the border between the two upper tiles, its y 8 above their top edge.
    EffectHelper::worldEffect(Effect::SMOKE, mx * T + T, (my - 1) * T - 8);
    playRandomAt(Sounds::LAVA_BURN, mx * T + T / 2.0, (my - 1) * T - 8);
}

// --- burner ---

BurnerItem::BurnerItem(int n, Block* itemBlock) : KeepingItem(n, itemBlock, 2, 2) {}

void BurnerItem::endInteract(int x, int y, int data, CreatureEntity*) {
    const int ox = originX(x, data);
    const int oy = originY(y, data);
    // The offsets are fixed distances from the origin's corner, so the flame appears at the same
    // spot whichever of the four tiles was used.
    EffectHelper::worldEffect(Effect::BURNER_FLAME, ox * T + 44, oy * T + 9, false, false);
    playAt(Sounds::BURNER_FLAME, ox * T + 54, oy * T + 9);
}

// --- chests ---

ChestItem::ChestItem(int n, Block* itemBlock) : KeepingItem(n, itemBlock) {
    workedAt(*this);
    setSize(2, 1);
    setMask({2, 1});
    hasDirection = true;
    acceptedDirections = {Direction::LEFT, Direction::RIGHT};
}

// KeepingItem's setItem is bypassed, so setItemDir has to add the chest's entity itself.
void ChestItem::setItem(int x, int y) { setItemDir(x, y, Direction::LEFT); }

void ChestItem::setItemDir(int x, int y, int direction) {
    World& w = theWorld();
    // Facing left the two tiles hold 0 and 1, facing right 2 and 3.
    const int facing = direction == Direction::LEFT ? 0 : 1;
    w.setBlock(x, y, *block, facing << 1);
    w.setBlock(x + 1, y, *block, 1 | facing << 1);
    w.addTileEntity(x, y, std::make_unique<ChestTileEntity>());
}

void ChestItem::endInteract(int x, int y, int data, CreatureEntity*) {
    // One tile in from the origin is the middle of the chest; y needs no correction, as the chest
    // is one row high.
    playAt(Sounds::CHEST_CLOSE, originX(x, data) * T + T, y * T + T / 2.0);
}

TreasureChestItem::TreasureChestItem(int n, Block* itemBlock) : KeepingItem(n, itemBlock) { workedAt(*this); }

void TreasureChestItem::endInteract(int x, int y, int, CreatureEntity*) {
    playAt(Sounds::CHEST_CLOSE, x * T + T / 2.0, y * T + T / 2.0);
}

// --- crafting stations ---

template <class Layout>
void StationItem<Layout>::endInteract(int x, int y, int data, CreatureEntity*) {
    // A station built without end sounds stays silent.
    if (_endSounds) playRandomAt(*_endSounds, this->originX(x, data) * T + T, this->originY(y, data) * T + T);
}

template class StationItem<OneRowLayout>;
template class StationItem<PartOffsets::Standard>;
template class StationItem<PartOffsets::OneBit>;

WorkbenchItem::WorkbenchItem(int n, Block* itemBlock) : StationItem(n, itemBlock, 2, 1) {}

void WorkbenchItem::endInteract(int x, int y, int, CreatureEntity*) {
    // Heard from the tile that was used, not from the workbench's origin.
    playRandomAt(Sounds::WORKBENCH, x * T + T / 2.0, y * T + T / 2.0);
}

AlchemicalTableItem::AlchemicalTableItem(int n, Block* itemBlock)
    : StationItem(n, itemBlock, 2, 2, &Sounds::ALCHEMICAL_TABLE) {}

AnvilItem::AnvilItem(int n, Block* itemBlock) : OnHardBlockItem(n, itemBlock) { workedAt(*this); }

void AnvilItem::endInteract(int x, int y, int, CreatureEntity*) {
    EffectHelper::worldEffect(Effect::SPARK, x * T + T / 2.0, y * T + T / 2.0, true, false);
    playRandomAt(Sounds::ANVIL, x * T + 15, y * T + 14);
}

TechnoWorkbenchItem::TechnoWorkbenchItem(int n, Block* itemBlock)
    : HomeStationItem(TileEntity::NPC_ROBOT_TYPE, -1, -1, n, itemBlock, 3, 2, &Sounds::MODERN_WORKBENCH) {}

WorkshopItem::WorkshopItem(int n, Block* itemBlock)
    : HomeStationItem(TileEntity::NPC_ROBOT_WHITE_TYPE, -1, -2, n, itemBlock, 2, 1, &Sounds::MODERN_ALCHEMIST_TABLE) {}

// The home lies one column left of the origin and one row above it: a shop at (20, 10) keeps it at
// (19, 9).
ShopItem::ShopItem(int n, Block* itemBlock)
    : HomeStationItem(TileEntity::NPC_DWARF_TYPE, -1, -1, n, itemBlock, 4, 2, &Sounds::SELLER_LIKE_GOLD) {}

// The inherited checkPlaced also removes through this override, so a shop that loses its support
// row stays standing, and its home with it.
void ShopItem::removeItem(int, int, int, bool) {}

ShopExchangeItem::ShopExchangeItem(int n, Block* itemBlock) : StationItem(n, itemBlock, 3, 2) {}
BookOfMemoriesItem::BookOfMemoriesItem(int n, Block* itemBlock) : StationItem(n, itemBlock, 2, 2) {}
BookOfMemoriesPart2Item::BookOfMemoriesPart2Item(int n, Block* itemBlock) : StationItem(n, itemBlock, 2, 2) {}
// The same 2 x 2 size as the two books above but in the OneBit layout: the bottom right tile holds
// 3 here, 5 there.
BookShadowsItem::BookShadowsItem(int n, Block* itemBlock) : StationItem(n, itemBlock, 2, 2) {}

}  // namespace tessaly
