#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LayoutChecker.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"

namespace tessaly::test {

// Every drawing against its table, each fault a failure of its own.
inline void expectLayouts(const std::vector<LayoutExpectation>& layouts) {
    for (const LayoutExpectation& e : layouts)
        for (const std::string& fault : checkLayout(e)) ADD_FAILURE() << fault;
}

// The tiles of the box holding the block.
inline int countBlocks(const World& world, int x, int y, int w, int h, const Block* block) {
    int n = 0;
    for (int tx = x; tx < x + w; ++tx)
        for (int ty = y; ty < y + h; ++ty) n += world.tileAt(tx, ty).blockId() == block->id;
    return n;
}

}  // namespace tessaly::test
