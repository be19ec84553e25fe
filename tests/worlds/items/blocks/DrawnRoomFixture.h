#pragma once
#include <gtest/gtest.h>

#include <algorithm>

#include "Context.h"
#include "graphics/AtlasManager.h"
#include "graphics/BatchFixture.h"
#include "lighting/LightManager.h"
#include "support/Catalogues.h"
#include "support/DrawnCatalogues.h"
#include "worlds/World.h"
#include "worlds/items/BlockItem.h"

namespace tessaly::test {

// A world drawn headless with the real pictures, at full light unless a test dims it, where
// objects go up through their own items' rules.
class DrawnRoomFixture : public BatchFixture {
protected:
    void SetUp() override {
        BatchFixture::SetUp();
        if (HasFatalFailure()) return;
        buildDrawnCatalogues(manager, true);
        buildItemCatalogues();
        Context::provideLighting(&lights);
        std::fill(lights.mutableResult().begin(), lights.mutableResult().end(), uint8_t(0xFF));
        Context::provideWorld(&world);
        world.create();
    }
    void TearDown() override {
        Context::provideWorld(nullptr);
        Context::provideLighting(nullptr);
        restoreBareCatalogues(manager);
        buildItemCatalogues();  // bound to the bare rows again, as the next test expects
        BatchFixture::TearDown();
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

    AtlasManager manager;
    LightManager lights;
    World world;
};

}  // namespace tessaly::test
