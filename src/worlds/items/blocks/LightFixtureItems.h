#pragma once
// The block items whose blocks carry a fire light: the lamp, the torches and the iron lamp, which
// choose their mounting afresh at every re-test, and three chandeliers of fixed footprint. Every
// tile a fixture writes has its light started again from dark.
#include <memory>

#include "graphics/AtlasManager.h"
#include "worlds/items/BlockItem.h"

namespace tessaly {

// A one-tile fixture whose mounting (bits 0-1 of its data) is the first of its class's mountings
// that holds, tested again from the start at every re-test; bits 2-7 stay as they are.
class MountedFixtureItem : public BlockItem {
public:
    static constexpr int NO_MOUNTING = -1;

    using BlockItem::BlockItem;
    bool canPlace(int x, int y) override;
    void checkPlaced(int x, int y, int data) override;
    void setItem(int x, int y) override;
    // The mounting the fixture would take at (x, y), NO_MOUNTING when none holds.
    virtual int mounting(int x, int y) const = 0;

protected:
    // Whether the fixture may go into a tile holding liquid.
    virtual bool placesInLiquid() const { return false; }
};

// Stands on a support block or a table, hangs under a hanging support, or is fixed to a hard
// solid block or a trunk on its left or right, tested in that order. Burns under water too.
class LampItem final : public MountedFixtureItem {
public:
    static constexpr int BOTTOM_POS = 0;
    static constexpr int UP_POS = 1;
    static constexpr int LEFT_POS = 2;
    static constexpr int RIGHT_POS = 3;

    LampItem(int n, Block* itemBlock);
    int mounting(int x, int y) const override;

    // The carried lamp's picture.
    std::shared_ptr<Texture2D> lampTexture;

protected:
    bool placesInLiquid() const override { return true; }
};

// Fixed to a hard solid block or a trunk on its left or right, standing on one (or on an
// upper-half plate) below, or else hung on its wall, tested in that order.
class TorchItem final : public MountedFixtureItem {
public:
    static constexpr int ON_WALL_POS = 0;
    static constexpr int BOTTOM_POS = 1;
    static constexpr int LEFT_POS = 2;
    static constexpr int RIGHT_POS = 3;

    TorchItem(int n, Block* itemBlock);
    int mounting(int x, int y) const override;

    // The flame in the hand, "torch_anim_" and the item's id.
    std::shared_ptr<const FrameList> frames;
};

// The torch's rules without the standing mounting.
class IronLampItem final : public MountedFixtureItem {
public:
    using MountedFixtureItem::MountedFixtureItem;
    int mounting(int x, int y) const override;
};

// A chandelier's footprint: each tile keeps its column in bits 0-1 and row in bits 2-3 and sheds
// a light of its own; removal clears the footprint and drops one chandelier at the origin.
class ChandelierFootprintItem : public BlockItem {
public:
    bool canPlace(int x, int y) override;
    void checkPlaced(int x, int y, int data) override;
    void setItem(int x, int y) override;
    void removeItem(int x, int y, int data, bool drop = true) override;

protected:
    ChandelierFootprintItem(int n, Block* itemBlock, int w, int h);
    static int getX(int data) { return data & 3; }
    static int getY(int data) { return (data >> 2) & 3; }
    // Whether the chandelier with its origin at (ox, oy) is held: by default a hanging support
    // above its middle column.
    virtual bool held(int ox, int oy) const;
};

// 3 x 1, hanging under a support above its middle column.
class ChandelierItem final : public ChandelierFootprintItem {
public:
    ChandelierItem(int n, Block* itemBlock) : ChandelierFootprintItem(n, itemBlock, 3, 1) {}
};

// 3 x 2, hanging under a support above its top middle tile.
class IronChandelierItem final : public ChandelierFootprintItem {
public:
    IronChandelierItem(int n, Block* itemBlock) : ChandelierFootprintItem(n, itemBlock, 3, 2) {}
};

// 2 x 1, hung on the walls behind both its tiles.
class IronChandelierSmallItem final : public ChandelierFootprintItem {
public:
    IronChandelierSmallItem(int n, Block* itemBlock) : ChandelierFootprintItem(n, itemBlock, 2, 1) {}

protected:
    bool held(int ox, int oy) const override;
};

}  // namespace tessaly
