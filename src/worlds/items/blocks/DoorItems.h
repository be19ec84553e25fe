#pragma once
// Doors, trapdoors and gnome doors: a hard closed block in the hinge tiles, and when opened the
// soft opened block in the hinge tiles and in a leaf beside them, on the side the creature's
// position or facing prefers, else on the other side, else not at all. Every operation but
// canPlace and setItem may be given any tile of the object with its data.
#include "worlds/items/BlockItem.h"

namespace tessaly {

class Sound;

// The open-and-close road the three kinds share; each gives its geometry and its data layout.
class HingedBlockItem : public BlockItem {
public:
    // The opened side of a leaf: the lower or left one is 0, the other 1.
    static constexpr int FIRST_SIDE = 0;
    static constexpr int SECOND_SIDE = 1;

    bool canInteract(int x, int y, int data, CreatureEntity* creature) override;
    // Opens a closed object, closes an open one; repeats its own tests, so gnomes may call it
    // straight.
    void interact(int x, int y, int data, CreatureEntity* creature) override;
    void checkPlaced(int x, int y, int data) override;
    void removeItem(int x, int y, int data, bool drop = true) override;

    struct Rect {
        int x, y, w, h;
    };

protected:
    HingedBlockItem(int n, Block* itemBlock);

    virtual bool isOpen(int data) const = 0;
    // The hinge's top-left tile from any tile of the object.
    virtual void hinge(int x, int y, int data, int& hx, int& hy) const = 0;
    // The hinge tiles: where the closed object stands.
    virtual Rect hingeArea(int hx, int hy) const = 0;
    virtual Rect leafArea(int hx, int hy, int side) const = 0;
    virtual int preferredSide(int hx, int hy, const CreatureEntity* creature) const = 0;
    virtual int sideOf(int data) const = 0;
    // The support of the hinge.
    virtual bool mainCheckPlace(int hx, int hy) const = 0;
    // The data of a tile of the open object: dx and dy from the open object's top-left tile.
    virtual void writeOpened(int hx, int hy, int side) = 0;
    virtual void writeClosed(int hx, int hy) = 0;
    virtual const Sound& openSound() const = 0;
    virtual const Sound& closeSound() const = 0;
    // Where its sounds play, world pixels.
    virtual void soundAt(int hx, int hy, double& px, double& py) const;

    Block& closedBlock() const;
    Block& openedBlock() const;
    // Stored block ids: the block tables are built again with every game process.
    int _closedBlockId = 0;
    int _openedBlockId = 0;

private:
    bool blocked(const Rect& area) const;
    void open(int hx, int hy, const CreatureEntity* creature);
    void close(int x, int y, int data, int hx, int hy);
};

// Two tiles high between a support above and one below; the leaf is the column on the side the
// creature faces. Data: bits 0-1 column within the open 2 x 2, bits 2-3 row, bit 4 open, bit 5
// the leaf's side (1 right).
class DoorItem : public HingedBlockItem {
public:
    DoorItem(int n, Block* closed, int openedBlockId);
    bool canPlace(int x, int y) override;
    void setItem(int x, int y) override;

    static bool isOpenData(int data) { return (data >> 4) & 1; }
    static int setBlockData(int column, int row, bool open, int direction) {
        return column | row << 2 | int(open) << 4 | direction << 5;
    }

protected:
    bool isOpen(int data) const override { return isOpenData(data); }
    void hinge(int x, int y, int data, int& hx, int& hy) const override;
    Rect hingeArea(int hx, int hy) const override { return {hx, hy, 1, 2}; }
    Rect leafArea(int hx, int hy, int side) const override { return {side == FIRST_SIDE ? hx - 1 : hx + 1, hy, 1, 2}; }
    int preferredSide(int hx, int hy, const CreatureEntity* creature) const override;
    int sideOf(int data) const override { return (data >> 5) & 1; }
    bool mainCheckPlace(int hx, int hy) const override;
    void writeOpened(int hx, int hy, int side) override;
    void writeClosed(int hx, int hy) override;
    const Sound& openSound() const override { return *_openDoor; }
    const Sound& closeSound() const override { return *_closeDoor; }
    void soundAt(int hx, int hy, double& px, double& py) const override;

private:
    const Sound* _openDoor;
    const Sound* _closeDoor;
};

// A one-tile hatch or door whose leaf swings onto the next tile along one axis, up or down for a
// hatch, left or right for a door. Data: bit 0 leaf, bit 1 open, bit 2 the side.
class OneTileHingedItem : public HingedBlockItem {
public:
    bool canPlace(int x, int y) override;
    void setItem(int x, int y) override;

    static bool isOpenData(int data) { return (data >> 1) & 1; }
    static int setBlockData(int part, bool open, int direction) { return part | int(open) << 1 | direction << 2; }

protected:
    OneTileHingedItem(int n, Block* itemBlock, bool vertical, const Block* closed, const Block* opened,
                      const Sound& openSound, const Sound& closeSound);

    bool isOpen(int data) const override { return isOpenData(data); }
    void hinge(int x, int y, int data, int& hx, int& hy) const override;
    Rect hingeArea(int hx, int hy) const override { return {hx, hy, 1, 1}; }
    Rect leafArea(int hx, int hy, int side) const override;
    int sideOf(int data) const override { return (data >> 2) & 1; }
    void writeOpened(int hx, int hy, int side) override;
    void writeClosed(int hx, int hy) override;
    const Sound& openSound() const override { return _openSound; }
    const Sound& closeSound() const override { return _closeSound; }

private:
    bool _vertical;
    const Sound& _openSound;
    const Sound& _closeSound;
};

// One hatch between hard blocks on its left and right, opening up toward a creature above it and
// down otherwise (side 1 down).
class TrapdoorItem : public OneTileHingedItem {
public:
    TrapdoorItem(int n, Block* itemBlock);

protected:
    int preferredSide(int hx, int hy, const CreatureEntity* creature) const override;
    bool mainCheckPlace(int hx, int hy) const override;
};

// One tile high between supports above and below, opening away from the creature (side 1 right).
class GnomeDoorItem : public OneTileHingedItem {
public:
    GnomeDoorItem(int n, Block* itemBlock);

protected:
    int preferredSide(int hx, int hy, const CreatureEntity* creature) const override;
    bool mainCheckPlace(int hx, int hy) const override;
};

}  // namespace tessaly
