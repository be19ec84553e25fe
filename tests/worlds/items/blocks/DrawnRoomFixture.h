#pragma once
#include <gtest/gtest.h>

#include <algorithm>

#include "Context.h"
#include "lighting/LightManager.h"
#include "support/DrawnWorldFixture.h"
#include "worlds/World.h"
#include "worlds/items/BlockItem.h"

namespace tessaly::test {

// A world drawn headless with the real pictures, at full light unless a test dims it, where
// objects go up through their own items' rules.
class DrawnRoomFixture : public DrawnWorldFixture {
protected:
    void SetUp() override {
        DrawnWorldFixture::SetUp();
        if (HasFatalFailure()) return;
        Context::provideLighting(&lights);
        std::fill(lights.mutableResult().begin(), lights.mutableResult().end(), uint8_t(0xFF));
        Context::provideWorld(&world);
        world.create();
    }
    // Places through the item's own test, as the player would.
    void place(Item* item, int x, int y, int facing = -1) {
        auto* blockItem = dynamic_cast<BlockItem*>(item);
        ASSERT_TRUE(blockItem);
        if (facing >= 0) {
            ASSERT_TRUE(blockItem->canPlaceDir(x, y, facing)) << item->nameKey << " at " << x << "," << y;
            blockItem->setItemDir(x, y, facing);
            return;
        }
        ASSERT_TRUE(blockItem->canPlace(x, y)) << item->nameKey << " at " << x << "," << y;
        blockItem->setItem(x, y);
    }

    LightManager lights;
    World world;
};

}  // namespace tessaly::test
