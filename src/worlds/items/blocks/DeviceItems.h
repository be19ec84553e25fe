#pragma once
// The devices that act on their own: the five facing traps, the sliding plate, the marker and the
// energy beam emitters. Each places its block (its facing and state in the block data) and then
// its tile entity, and removes the blocks first and the tile entity after them; the behaviour
// over time is the tile entity's.
#include <memory>

#include "worlds/TileEntity.h"
#include "worlds/items/BlockItem.h"
#include "worlds/items/blocks/base/SupportBases.h"

namespace tessaly {

// A one-tile trap facing one of the four directions (data bits 0-1), staying wherever it is put.
class TrapItem : public BlockItem {
public:
    static constexpr int FIRE_BIT = 4;

    TrapItem(int n, Block* itemBlock);
    void setItem(int x, int y) override;
    void setItemDir(int x, int y, int direction) override;
    void removeItem(int x, int y, int data, bool drop = true) override;
    InteractData getInteractData(int x, int y, int data, CreatureEntity* creature) override;

    // The data of a fire or fireball trap's tile with its fire shown, and without.
    static int setFireOn(int data) { return (data & ~FIRE_BIT & 0xFF) | FIRE_BIT; }
    static int setFireOff(int data) { return data & ~FIRE_BIT & 0xFF; }

protected:
    // The trap's tile entity, made with the facing; none for a plain trap block.
    virtual std::unique_ptr<TileEntity> makeTileEntity(int /*direction*/) { return nullptr; }
    // The type of the tile entity it keeps; -1 for none.
    virtual int tileEntityType() const { return -1; }
    void registerTrap(int x, int y, int direction);
};

// A trap whose tile entity is of the kind given.
template <class Kind>
class FacingTrapItem : public TrapItem {
public:
    FacingTrapItem(int n, Block* itemBlock) : TrapItem(n, itemBlock) { interactive = true; }

protected:
    std::unique_ptr<TileEntity> makeTileEntity(int direction) override;
    int tileEntityType() const override;
};

class SpikesTrapTileEntity;
class FireTrapTileEntity;
class FireballTrapTileEntity;
class ArrowTrapTileEntity;

class SpikesTrapItem final : public FacingTrapItem<SpikesTrapTileEntity> {
public:
    using FacingTrapItem::FacingTrapItem;
};
class FireTrapItem final : public FacingTrapItem<FireTrapTileEntity> {
public:
    using FacingTrapItem::FacingTrapItem;
};
class FireballTrapItem final : public FacingTrapItem<FireballTrapTileEntity> {
public:
    using FacingTrapItem::FacingTrapItem;
};
class ArrowTrapItem : public FacingTrapItem<ArrowTrapTileEntity> {
public:
    using FacingTrapItem::FacingTrapItem;
};

// The structures' arrow traps of one fixed facing; they bind no block, so the placed trap is the
// catalogue's arrow trap from then on.
class DownArrowTrapItem final : public ArrowTrapItem {
public:
    explicit DownArrowTrapItem(int = 0, Block* = nullptr);
    void setItem(int x, int y) override;
};
class RightArrowTrapItem final : public ArrowTrapItem {
public:
    explicit RightArrowTrapItem(int = 0, Block* = nullptr);
    void setItem(int x, int y) override;
};

// Three tiles in a line across the facing (UP, DOWN: a row; LEFT, RIGHT: a column), each keeping
// the facing in bits 0-1 and its index along the line in bits 2-3. It needs a wall behind it or a
// hard block beside the line, and falls with its drop when that goes.
class SawTrapItem final : public TrapItem {
public:
    static constexpr int LENGTH = 3;
    SawTrapItem(int n, Block* itemBlock);
    bool canPlace(int x, int y) override;
    bool canPlaceDir(int x, int y, int direction) override;
    void setItemDir(int x, int y, int direction) override;
    void checkPlaced(int x, int y, int data) override;
    void removeItem(int x, int y, int data, bool drop = true) override;
    InteractData getInteractData(int x, int y, int data, CreatureEntity* creature) override;

    // The first tile of the saw whose tile (x, y) has data `data`.
    static void firstTile(int x, int y, int data, int& fx, int& fy);
    // Whether the saw with first tile (x, y) and that facing is held.
    static bool supported(int x, int y, int direction);

private:
    bool wholeLine(int fx, int fy, int direction) const;
};

// A one-tile device over Base whose tile entity of type Type stands at its tile: removal takes the
// block and then the tile entity, and using the device reaches the tile entity.
template <class Base, int Type>
class TileEntityDeviceItem : public Base {
public:
    using Base::Base;
    void removeItem(int x, int y, int data, bool drop = true) override;
    InteractData getInteractData(int x, int y, int data, CreatureEntity* creature) override;
};

// A plate on a wall in the lower half of its tile (DOWN, the default) or the upper half (UP, bit
// 5), which its tile entity opens and closes.
class SlidingPlateTrapItem final
    : public TileEntityDeviceItem<OnWallBlockItem, TileEntity::SLIDING_PLATE_TRAP_TYPE> {
public:
    static constexpr int UPPER_HALF_BIT = 32;
    SlidingPlateTrapItem(int n, Block* itemBlock);
    void setItem(int x, int y) override;
    void setItemDir(int x, int y, int direction) override;
};

// A sign with a text (its tile entity's) and an arrow, standing on a support block or hanging on
// a wall: bit 0 the mounting, bits 1-3 the arrow.
class MarkerItem final : public TileEntityDeviceItem<BlockItem, TileEntity::MARKER_TYPE> {
public:
    static constexpr int ON_BLOCK = 0;
    static constexpr int ON_WALL = 1;
    static constexpr int NONE_DIRECTION = 0;
    static constexpr int BOTTOM_DIRECTION = 1;
    static constexpr int TOP_DIRECTION = 2;
    static constexpr int LEFT_DIRECTION = 3;
    static constexpr int RIGHT_DIRECTION = 4;

    MarkerItem(int n, Block* itemBlock);
    bool canPlace(int x, int y) override;
    void setItem(int x, int y) override;
    void checkPlaced(int x, int y, int data) override;

    // The arrow of the tile's data, and a new one with the mounting kept; the tile is not tested.
    static int getMarkerDirection(int x, int y);
    static void changeMarkerDirection(int x, int y, int direction);
};

// One colour of the emitter (an EnergyBeamType): every colour places the one beam block, with the
// facing in bits 0-1 and the colour in bits 2-5; the block drops the emitter of the colour its
// data holds.
class EnergyBeamItem final : public BlockItem {
public:
    EnergyBeamItem(int n, Block* itemBlock, int type);
    void setItem(int x, int y) override;
    void setItemDir(int x, int y, int direction) override;
    void removeItem(int x, int y, int data, bool drop = true) override;

    const int energyBeamType;
};

}  // namespace tessaly
