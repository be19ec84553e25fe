#pragma once
#include "worlds/items/blocks/base/SupportBases.h"

namespace tessaly {

// A 2 x 1 table on a full row of support blocks. Its tiles keep their column in bit 0. Its blocks
// are not hard, yet what stands on it rests there: its removal asks the neighbours of both tiles
// to re-test.
class TableItem : public OnHardsBlockItem {
public:
    TableItem(int n, Block* itemBlock);
    void setItem(int x, int y) override;
    void removeItem(int x, int y, int data, bool drop = true) override;

protected:
    int getX(int data) const override { return data & 1; }
};

}  // namespace tessaly
