#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Context.h"
#include "support/CatalogueSlots.h"
#include "support/NoAtlases.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/PlateBlock.h"
#include "worlds/blocks/Wall.h"
#include "worlds/items/BlockItem.h"

namespace tessaly::test {

// A block item that says when it is asked to re-test a tile.
class RecordingItem : public BlockItem {
public:
    using BlockItem::BlockItem;
    void checkPlaced(int x, int y, int) override { checked.push_back(std::to_string(x) + "," + std::to_string(y)); }
    std::vector<std::string> checked;
};

// A world of the default size made current, the real walls and a few test blocks at ids the
// catalogue leaves free. Everything global is put back afterwards.
class WorldFixture : public ::testing::Test {
protected:
    void SetUp() override {
        previousWorld = Context::world;
        Context::provideWorld(&world);
        world.create();
        stoneItem.texture = std::make_shared<Texture2D>();
        stone.hard = stone.solid = stone.opaque = true;
        torch.unstable = true;
    }
    void TearDown() override { Context::provideWorld(previousWorld); }

    struct RealWalls {
        RealWalls() { Wall::staticInit(); }
    };
    // The tables are saved before any test row registers (a subclass's rows too) and put back
    // after every one of them has gone.
    NoAtlases noAtlases;
    RealWalls walls;
    CatalogueSlots slots;
    Block stone{240};
    Block torch{241};
    PlateBlock plate{242, Material::WOOD};
    Block dirt{243};
    RecordingItem stoneItem{1000, &stone};
    BlockItem torchItem{1001, &torch};
    BlockItem plateItem{1002, &plate};
    RecordingItem dirtItem{1003, &dirt};
    World* previousWorld = nullptr;
    World world;
};

}  // namespace tessaly::test
