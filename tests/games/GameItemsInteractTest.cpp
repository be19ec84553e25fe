/*
 * Runs the item handlers of DefaultItemsInteract on items placed in a small test world and checks
 * what they change. A use goes from a cell to the item of its block and on to the dispatcher,
 * whose window requests are recorded and whose refusals land in a recording logger. A use that
 * opens a panel can leave an end step pending; the tests finish it by calling onUiClose
 * themselves, since no real window exists to do so.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "Text.h"
#include "games/DefaultItemsInteract.h"
#include "quality/ILogger.h"
#include "worlds/Recipe.h"
#include "worlds/tile_entities/HomeObjectsFixture.h"

namespace tessaly {
namespace {

class RecordingLogger : public ILogger {
public:
    // The level and the arguments are dropped, so tests can match only the raw message text,
    // before any arguments are filled in.
    void log(int, std::string_view message, const std::vector<std::string>&) override { lines.emplace_back(message); }
    std::vector<std::string> lines;
};

// The survival handlers with the windows they ask for written down instead of opened.
class RecordingInteract : public DefaultItemsInteract {
public:
    std::vector<InteractWindow> windows;

protected:
    void openWindow(const InteractWindow& window) override { windows.push_back(window); }
};

class GameItemsInteractTest : public test::HomeObjectsFixture {
protected:
    void SetUp() override {
        HomeObjectsFixture::SetUp();
        previousLogger = Context::logger;
        // The logger is a member of this fixture, so TearDown has to put the previous one back, or
        // Context would keep a pointer to a destroyed object.
        Context::provideLogger(&logger);
        ground(10, 21, 40);
    }
    void TearDown() override {
        Context::provideLogger(previousLogger);
        HomeObjectsFixture::TearDown();
    }
    void use(int x, int y, CreatureEntity* who) {
        // The cell must hold a block that has an item, as both are dereferenced unchecked. Block
        // and data come from the used cell, which need not be the one the item was placed at.
        dispatcher.interactItem(*world.blockAt(x, y)->item, x, y, data(x, y), who);
    }

    RecordingInteract dispatcher;
    RecordingLogger logger;
    ILogger* previousLogger = nullptr;
};

TEST_F(GameItemsInteractTest, AStationOpensItsCraftingWindowAndEndsWhenItCloses) {
    const std::pair<Item*, int> stations[] = {
        {Item::WORKBENCH, Recipe::WORKBENCH_UTILITY},       {Item::ANVIL, Recipe::ANVIL_UTILITY},
        {Item::ALCHEMICAL_TABLE, Recipe::ALCHEMICAL_TABLE_UTILITY}, {Item::WORKSHOP, Recipe::MECHANICAL_UTILITY},
        {Item::TECHNO_WORKBENCH, Recipe::TECHNO_WORKBENCH_UTILITY}, {Item::SHOP, Recipe::SHOP_UTILITY},
    };
    int x = 10;
    for (auto [item, utility] : stations) {
        // Rows grow downwards and the ground is row 21, so an item of height 2 is placed at row 19
        // and fills rows 19 and 20. Row 20 then hits the bottom of each station, whatever its
        // height.
        blockItem(item).setItem(x, 21 - blockItem(item).height);
        use(x, 20, &player);
        ASSERT_FALSE(dispatcher.windows.empty()) << item->nameKey;
        EXPECT_EQ(dispatcher.windows.back().kind, InteractWindow::CRAFTING);
        EXPECT_EQ(dispatcher.windows.back().utility, utility);
        EXPECT_TRUE(dispatcher.endPending());
        dispatcher.onUiClose();
        EXPECT_FALSE(dispatcher.endPending());
        x += 5;
    }
}

TEST_F(GameItemsInteractTest, ContainersOpenTheirPanelsOnTheirOwnTileEntities) {
    blockItem(Item::CHEST).setItemDir(10, 20, Direction::RIGHT);
    // Used one cell right of where it was placed: the handler has to find its way back to the tile
    // entity at (10, 20).
    use(11, 20, &player);
    ASSERT_EQ(dispatcher.windows.size(), 1u);
    auto* chest = world.getTileEntity<ChestTileEntity>(10, 20);
    EXPECT_EQ(dispatcher.windows[0].kind, InteractWindow::CHEST);
    EXPECT_EQ(dispatcher.windows[0].items, &chest->items);
    dispatcher.onUiClose();

    blockItem(Item::FURNACE).setItem(13, 19);
    use(15, 19, &player);
    EXPECT_EQ(dispatcher.windows.back().kind, InteractWindow::FURNACE);
    // The furnace was placed at (13, 19) but keeps its tile entity at (14, 20), so neither the
    // placed cell nor the used one is the right key.
    EXPECT_EQ(dispatcher.windows.back().tileEntity, world.getTileEntity<FurnaceTileEntity>(14, 20));
    dispatcher.onUiClose();

    blockItem(Item::BURNER).setItem(17, 19);
    use(18, 20, &player);
    EXPECT_EQ(dispatcher.windows.back().kind, InteractWindow::BURNER);
    EXPECT_EQ(dispatcher.windows.back().tileEntity, world.getTileEntity<BurnerTileEntity>(17, 19));
    dispatcher.onUiClose();

    // A chest whose tile entity went missing is refused, with a log line, and opens nothing.
    world.setBlock(20, 20, *Block::CHEST, 0);
    // Writing the two blocks directly, without setItem, gives a chest with no tile entity behind
    // it.
    world.setBlock(21, 20, *Block::CHEST, 1);
    use(21, 20, &player);
    // Still the three windows of the chest, the furnace and the burner.
    EXPECT_EQ(dispatcher.windows.size(), 3u);
    EXPECT_FALSE(dispatcher.endPending());
    ASSERT_FALSE(logger.lines.empty());
    EXPECT_NE(logger.lines.back().find("no tile entity"), std::string::npos);
}

// The flag is set in the very step of the use, with the spawn point; nothing waits for a window.
TEST_F(GameItemsInteractTest, ABedSetsTheSpawnPointAndTheFlagAtOnce) {
    blockItem(Item::BED).setItem(10, 20);
    use(12, 20, &player);
    EXPECT_TRUE(statistics.activeSpawnPoint);
    EXPECT_EQ(game.playerTooltip, Text::getValue("hint_set_spawn"));
    // Counted from the placed cell (10, 20), one column right and one row up; the use at column 12
    // does not shift it.
    EXPECT_EQ(world.spawnPlayerX, 11);
    EXPECT_EQ(world.spawnPlayerY, 19);
    EXPECT_TRUE(dispatcher.windows.empty());
    EXPECT_FALSE(dispatcher.endPending());
}

TEST_F(GameItemsInteractTest, ATreasureChestTakesOneKeyOnceAndOpensForGood) {
    blockItem(Item::TREASURE_CHEST).setItem(10, 20);
    auto* chest = world.getTileEntity<TreasureChestTileEntity>(10, 20);

    use(10, 20, &player);  // no key
    EXPECT_FALSE(chest->isOpen());
    EXPECT_EQ(game.playerTooltip, Text::getValue("hint_chest_lock"));
    EXPECT_TRUE(dispatcher.windows.empty());

    // Two keys, so that a second one taken by mistake would show in the count.
    inventory.items[3] = stack(Item::TREASURE_KEY, 2);
    use(10, 20, &player);
    EXPECT_TRUE(chest->isOpen());
    EXPECT_EQ(inventory.count(Item::TREASURE_KEY), 1);
    EXPECT_EQ(statistics.openedTreasureChests, 1);
    ASSERT_EQ(dispatcher.windows.size(), 1u);
    EXPECT_EQ(dispatcher.windows[0].kind, InteractWindow::TREASURE_CHEST);
    EXPECT_EQ(dispatcher.windows[0].items, &chest->items);
    EXPECT_FALSE(dispatcher.endPending());  // its end step ran as the panel opened

    // On an open chest the panel opens again, but neither the key count nor the statistic moves.
    use(10, 20, &player);
    EXPECT_EQ(inventory.count(Item::TREASURE_KEY), 1);
    EXPECT_EQ(statistics.openedTreasureChests, 1);
    EXPECT_EQ(dispatcher.windows.size(), 2u);
}

// Only the exact class is registered, and only the player's uses go through a handler.
TEST_F(GameItemsInteractTest, ASubclassAndAnotherCreatureTakeTheDefaultRoad) {
    struct OwnBed : BedItem {
        using BedItem::BedItem;
    } ownBed(-1, Block::BED);
    ownBed.setItem(10, 20);
    // Passed in directly, because use() would fetch the block's own item instead of this subclass.
    dispatcher.interactItem(ownBed, 11, 20, data(11, 20), &player);
    EXPECT_EQ(world.spawnPlayerX, 11);  // its own use ran
    // The registered bed handler sets this flag, so false shows that it was passed over.
    EXPECT_FALSE(statistics.activeSpawnPoint);

    CreatureEntity stranger(0, 0, 20, 40);
    blockItem(Item::WORKBENCH).setItem(14, 20);
    use(14, 20, &stranger);
    EXPECT_TRUE(dispatcher.windows.empty());
    EXPECT_FALSE(dispatcher.endPending());

    // Doors have no handler: the player opens them straight.
    for (int x = 20; x < 21; ++x) world.setBlock(x, 18, *Block::STONE);
    blockItem(Item::WOOD_DOOR).setItem(20, 19);
    use(20, 19, &player);
    EXPECT_EQ(world.blockAt(20, 19), Block::OPENED_WOOD_DOOR);
}

}  // namespace
}  // namespace tessaly
