#pragma once
#include <vector>

#include "worlds/items/blocks/base/SupportBases.h"

namespace tessaly {

// Writes one tile of a footprint.
void setFootprintTile(const Block& block, int x, int y, int data);

// A footprint of one of the support bases, each tile holding its part offsets in a layout, with
// a preview of every tile.
template <class Base, class Layout = PartOffsets::Standard>
class FootprintItem : public Base {
public:
    FootprintItem(int n, Block* itemBlock, int w, int h, int stack) : Base(n, itemBlock) {
        this->setSize(w, h);
        this->maxStackSize = stack;
        if (w * h > 1) this->setMask(std::vector<int>(size_t(w * h), 1));
    }
    // Columns outer, rows inner.
    void setItem(int x, int y) override {
        for (int c = 0; c < this->width; ++c)
            for (int r = 0; r < this->height; ++r)
                setFootprintTile(*this->block, x + c, y + r, Layout::data(c, r));
    }

protected:
    int getX(int data) const override { return Layout::x(data); }
    int getY(int data) const override { return Layout::y(data); }
};

}  // namespace tessaly
