#pragma once
#include <functional>
#include <string>

#include "support/GroundDrops.h"
#include "support/WorldFixture.h"
#include "worlds/items/blocks/BuildingItems.h"
#include "worlds/items/blocks/TableItem.h"
#include "worlds/items/blocks/base/SupportBases.h"

namespace tessaly::test {

// A multi-tile object of a given size on one of the bases, keeping the standard part offsets.
template <class Base>
class SizedObject : public Base {
public:
    SizedObject(int n, Block* itemBlock, int w, int h) : Base(n, itemBlock) { this->setSize(w, h); }
    void setItem(int x, int y) override {
        for (int dx = 0; dx < this->width; ++dx)
            for (int dy = 0; dy < this->height; ++dy)
                GameComponent::world->setBlock(x + dx, y + dy, *this->block, PartOffsets::Standard::data(dx, dy));
    }

protected:
    int getX(int data) const override { return PartOffsets::Standard::x(data); }
    int getY(int data) const override { return PartOffsets::Standard::y(data); }
};

// Stands only on stone.
class OnStoneItem : public OnAllowableBlockItem {
public:
    OnStoneItem(int n, Block* itemBlock, int allowed) : OnAllowableBlockItem(n, itemBlock) { _allowableBlocks = {allowed}; }
};

// The world fixture with a table, upper and lower plates at hand and the drops listed.
class SupportFixture : public WorldFixture {
protected:
    // The items lying on the ground, as "item id@tile x,tile y".
    std::vector<std::string> drops() const { return groundDrops(world); }
    static std::string at(const Item& item, int x, int y) { return dropAt(item, x, y); }
    void upperPlate(int x, int y) { woodPlateItem.setItemDir(x, y, Direction::UP); }
    void lowerPlate(int x, int y) { woodPlateItem.setItemDir(x, y, Direction::DOWN); }
    void stoneRow(int x, int y, int w) {
        for (int i = 0; i < w; ++i) world.setBlock(x + i, y, stone);
    }
    void walls(int x, int y, int w, int h) {
        for (int i = 0; i < w; ++i)
            for (int j = 0; j < h; ++j) world.setWall(x + i, y + j, *Wall::STONE);
    }
    // Mines the tile the way the player's last swing does.
    void mine(int x, int y) {
        const Block* block = world.blockAt(x, y);
        ASSERT_TRUE(block && block->item) << "nothing to mine at " << x << "," << y;
        block->item->removeItem(x, y, world.tileAt(x, y).blockData(), true);
    }

    Block table{247};
    TableItem tableItem{1010, &table};
    PlateBlock woodPlate{246, Material::WOOD};
    PlateItem woodPlateItem{1009, &woodPlate};
};

}  // namespace tessaly::test
