/*
 * Drives a Controller through simulated steps and checks what digging, building, dropping, aiming
 * and swinging do to the tiles, the hand, the inventory and the statistics. Tests set the input
 * fields or post key and pointer notices to the hub, then call the step helpers, which run the
 * controller first and the player after it. A stroke or placement keeps the hand busy for several
 * steps, so the helpers wait for a free hand before the next one. Blocks, walls, items and tools
 * belong to the test class, and inventory stacks refer to them by address. The first two tests
 * need no fixture, as they check static rules with plain numbers.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Controller.h"
#include "Cursors.h"
#include "Input.h"
#include "KazruScreen.h"
#include "Key.h"
#include "platform/Events.h"
#include "Game.h"
#include "Statistics.h"
#include "support/ControllerFixture.h"
#include "worlds/blocks/DropBlocks.h"
#include "worlds/blocks/Material.h"
#include "worlds/blocks/TreeBlocks.h"
#include "worlds/items/TreeItems.h"
#include "worlds/items/BlockItemKinds.h"
#include "worlds/entities/ItemEntity.h"
#include "worlds/entities/projectiles/ArrowEntity.h"
#include "worlds/items/ActivatedItems.h"
#include "worlds/items/ProjectileItems.h"
#include "worlds/items/ToolItems.h"
#include "worlds/items/WallItem.h"

namespace tessaly {
namespace {

// For tile (3, 6) the reach is columns 0 to 6 and rows 3 to 10: three tiles left, right and up,
// four down. The loops run past each edge, so a bound that is off by one fails on one side or the
// other.
TEST(ControllerRules, ReachIsThreeTilesAroundAndOneRowMoreBelow) {
    // The player's box at (100, 200) stands on tile (3, 6).
    for (int col = -1; col <= 7; ++col)
        for (int row = 1; row <= 12; ++row)
            EXPECT_EQ(Controller::inReach(100, 200, col, row), col >= 0 && col <= 6 && row >= 3 && row <= 10)
                << col << "," << row;
}

// Zero strokes means the block cannot be broken, as with power 0. Power 1 on strength 2 has factor
// 0.9 and gains 0.315 a stroke: six strokes make 1.89, and the seventh makes 2.205 and passes 2.
TEST(ControllerRules, StrokesToBreakFollowPowerAgainstStrength) {
    struct Case {
        double power, strength;
        int strokes;
    } cases[] = {
        {1, 2, 7},   {3, 4, 5},    {2.5, 4, 6}, {1.5, 2, 5}, {4, 7, 8},
        {0.6, 4, 29}, {1, 1, 3},   {20, 4, 1},  {1, 0, 1},   {0, 4, 0},
        {0.5, 12, 0},  // more than 10 below: the factor turns negative and the block never breaks
    };
    for (const auto& c : cases)
        EXPECT_EQ(Controller::strokesToBreak(c.power, c.strength), c.strokes) << c.power << " on " << c.strength;
    // One point of power below the strength costs a tenth of the factor, while one point above it
    // more than doubles it.
    EXPECT_DOUBLE_EQ(Controller::destroyFactor(1, 2), 0.9);
    EXPECT_DOUBLE_EQ(Controller::destroyFactor(5, 4), 2.1);
}

// Supplies blocks of graded strength with matching items and tools, and the helpers that turn
// steps into strokes. The player stands in column 10 with the lower tile in row 11, so the tiles
// used around column 11 are within reach.
class ControllerTest : public test::ControllerFixture {
protected:
    // The base fixture is set up first, and rock has its strength and flags before the player is
    // stood on it. Strengths are chosen for the stroke counts: 0 goes in one stroke, 2 takes a
    // bare hand seven, and 7 on the ore outlasts a single stroke of either pickaxe.
    void SetUp() override {
        ControllerFixture::SetUp();
        dirtBlock.strength = 2;
        rock.strength = 4;
        rock.hard = rock.solid = rock.opaque = true;
        ore.strength = 7;
        ore.hard = ore.solid = ore.opaque = true;
        flower.strength = 0;
        plainWall.strength = otherWall.strength = 2;
        trunk.hard = true;
        standOn(rock);
    }

    // The offsets 12 and 20 keep the cursor inside the 32 pixel tile, away from its edges. Tile
    // (11, 11) gives pixel (364, 372), and dividing by 32 leads back to 11 on both axes.
    void pointAt(int tx, int ty) {
        input.mouseX = tx * 32 + 12;
        input.mouseY = ty * 32 + 20;
    }
    // One fixed step: the controller, then the player as the world would run it.
    void step() {
        // The order matters: the controller picks the slot and the action, and the player reacts
        // to them in the same step. Swapped, the player would lag a step behind.
        controller.update(16);
        player.update(16);
        input.release();
        // Release flags live for one step. A test that wants another click has to set the flag
        // again before the next call.
        input.mouseUp = input.mouseRightUp = false;
    }
    // Steps on until the hand animation that the last step started has run out.
    void finishHand() {
        // The bound of 200 steps ends the loop even if the hand never becomes free. Input stays as
        // the test left it, so a held button still counts while these steps run.
        for (int i = 0; i < 200 && player.handBusy; ++i) step();
    }
    // The next step with the hand free: one more stroke, placement or use.
    void act() {
        finishHand();
        step();
    }
    // Holds the left button on the tile until the block there is gone; answers the strokes, or 0
    // when the limit passed first.
    int mine(int tx, int ty, int limit = 200) {
        // The limit counts steps, not strokes, and a stroke spans several steps. The button is let
        // go on both ways out, with one step for the controller to notice it.
        pointAt(tx, ty);
        input.mouseDown = true;
        int strokes = 0;
        // Progress is never negative, so starting at -1 makes the first stroke count as a change.
        double last = -1;
        for (int i = 0; i < limit; ++i) {
            step();
            if (world.tileAt(tx, ty).blockId() == 0) {
                input.mouseDown = false;
                step();
                // The stroke that removes the block is not seen as a change of progress, because
                // the tile is checked first, so it is added here. Dirt by hand shows six changes
                // and then this one, which makes 7.
                return strokes + 1;
            }
            // Progress stays the same during the steps between strokes. Comparing it with the last
            // value counts a stroke once, however long the hand animation runs.
            if (controller.action() == Controller::DESTROY_BLOCK_ACTION && controller.destroyCount() != last) {
                last = controller.destroyCount();
                ++strokes;
            }
        }
        input.mouseDown = false;
        step();
        return 0;
    }
    // Replaces whatever the slot held. The stack keeps the item's address and does not own it, so
    // the item has to outlive its use in the inventory.
    void hold(int slot, const Item& item, int count = 1) {
        inventory.items[static_cast<size_t>(slot)] = std::make_shared<ItemStack>(&item, 0, count);
    }
    // Press and release are both posted before the next step, so the controller meets a key that
    // has already gone up.
    void releaseKey(int code) {
        hub.postKey(code, true);
        hub.postKey(code, false);
    }

    Block dirtBlock{244, Material::EARTH};
    Block rock{245, Material::STONE};
    OreBlock ore{246, Material::IRON};
    Block flower{247, Material::PLANT};
    TreeBlock trunk{248, Material::WOOD};
    BlockItem dirtBlockItem{244, &dirtBlock};
    BlockItem rockItem{245, &rock};
    BlockItem oreItem{246, &ore};
    BlockItem flowerItem{247, &flower};
    TreeItem trunkItem{248, &trunk};
    Wall plainWall{200, Material::STONE};
    Wall otherWall{201, Material::WOOD};
    // A wall item's id is one below the id of its wall: 199 places wall 200, and wall 201 drops
    // item 200. Block items instead share the id of their block.
    WallItem plainWallItem{199};
    WallItem otherWallItem{200};
    PickaxeItem woodPickaxe{1030};
    PickaxeItem ironPickaxe{1031};
    HammerItem hammer{1032};
    HornItem horn{1110};
    StickItem stick{1241};
};

TEST_F(ControllerTest, BareHandDigsDirtInSevenStrokesAndTheDropHopsOut) {
    world.tileAt(11, 11).setBlockId(dirtBlock.id);
    EXPECT_EQ(mine(11, 11), 7);
    EXPECT_EQ(world.tileAt(11, 11).blockId(), 0);
    ASSERT_EQ(world.entitiesOnGround.size(), 1u);
    auto* drop = dynamic_cast<ItemEntity*>(world.entitiesOnGround[0].get());
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->itemStack->item, &dirtBlockItem);
    EXPECT_EQ(statistics.minedItemCount, 1);
}

// Checks the power chosen for a stroke, not the breaking itself. A pickaxe on dirt and a hammer on
// rock give just the hand's values, 1 and 0.6, and a power of 0 still starts the digging action,
// though it gets nowhere.
TEST_F(ControllerTest, ToolsFallBackToTheHandAndOresRefuseWeakPower) {
    struct Case {
        const char* what;
        const Item* tool;
        const Block* block;
        double power;
    } cases[] = {
        {"hand on dirt", nullptr, &dirtBlock, 1},
        {"pickaxe on dirt: the hand's power", &woodPickaxe, &dirtBlock, 1},
        {"hand on rock", nullptr, &rock, 0.6},
        {"pickaxe on rock", &woodPickaxe, &rock, 2.5},
        {"hand on ore", nullptr, &ore, 0},
        {"wooden pickaxe on iron ore", &woodPickaxe, &ore, 0},
        {"iron pickaxe on iron ore", &ironPickaxe, &ore, 4},
        {"hammer on rock", &hammer, &rock, 0.6},
        {"gargoyle horn on dirt: the hand's power", &horn, &dirtBlock, 1},
        {"shadow stick on rock: the hand's power", &stick, &rock, 0.6},
    };
    woodPickaxe.setDestroy(2.5);
    woodPickaxe.setMaterial(Item::WOOD_MATERIAL);
    ironPickaxe.setDestroy(4);
    ironPickaxe.setMaterial(Item::IRON_MATERIAL);
    for (const auto& c : cases) {
        world.tileAt(11, 11).setBlockId(c.block->id);
        inventory.items[0] = c.tool ? std::make_shared<ItemStack>(c.tool) : nullptr;
        pointAt(11, 11);
        input.mouseDown = true;
        // One step is enough to start a stroke and fix its power. No row can lose its block here,
        // since the quickest, the wooden pickaxe on rock, needs six strokes.
        step();
        EXPECT_EQ(controller.action(), Controller::DESTROY_BLOCK_ACTION) << c.what;
        EXPECT_DOUBLE_EQ(controller.destroyPower(), c.power) << c.what;
        input.mouseDown = false;
        // With the button up, the old stroke runs out and ends, so the next row starts with a free
        // hand and its own tool.
        act();
    }
}

TEST_F(ControllerTest, ToolsWearOnlyOnBlocksWithStrength) {
    // Power 20 breaks either block in one stroke, so a change in durability comes from a single
    // broken block. Durability is set on the stack as well, because wear is counted there and not
    // on the shared item.
    ironPickaxe.setDestroy(20).setDurability(100);
    hold(0, ironPickaxe);
    inventory.items[0]->setDurability(100);
    world.tileAt(11, 11).setBlockId(flower.id);
    EXPECT_EQ(mine(11, 11), 1);
    EXPECT_EQ(inventory.items[0]->durability(), 100) << "a flower does not wear the tool";
    world.tileAt(11, 11).setBlockId(rock.id);
    EXPECT_EQ(mine(11, 11), 1);
    EXPECT_EQ(inventory.items[0]->durability(), 99);
}

TEST_F(ControllerTest, ProtectedBlocksTakeEndlessStrokes) {
    world.tileAt(11, 10).setBlockId(trunk.id);  // a trunk cell (data 0) stands on the rock
    world.tileAt(11, 11).setBlockId(rock.id);
    EXPECT_EQ(mine(11, 11, 60), 0);
    EXPECT_EQ(world.tileAt(11, 11).blockId(), rock.id);
    EXPECT_DOUBLE_EQ(controller.destroyCount(), 0);
}

// The tile has to be looked at again after removeItem. Statistics, wear and the destroy effect may
// follow only when the block has really gone; otherwise each finished stroke would count it as
// mined once more.
TEST_F(ControllerTest, ABlockThatRefusesToGoIsNotMinedAndWearsNothing) {
    // As a shop does: its removal leaves it standing.
    struct StubbornItem : BlockItem {
        using BlockItem::BlockItem;
        void removeItem(int, int, int, bool) override { ++removals; }
        void showDestroyEffect(double, double) override { ++destroyEffects; }
        int removals = 0, destroyEffects = 0;
    };
    Block stubborn{249, Material::STONE};
    stubborn.strength = 4;
    stubborn.hard = stubborn.solid = stubborn.opaque = true;
    StubbornItem stubbornItem{249, &stubborn};
    ironPickaxe.setDestroy(20).setDurability(100);
    hold(0, ironPickaxe);
    inventory.items[0]->setDurability(100);
    world.tileAt(11, 11).setBlockId(stubborn.id);
    EXPECT_EQ(mine(11, 11, 40), 0);
    EXPECT_GT(stubbornItem.removals, 1) << "every stroke reached the end";
    EXPECT_EQ(world.tileAt(11, 11).blockId(), stubborn.id);
    EXPECT_EQ(statistics.minedItemCount, 0);
    EXPECT_EQ(statistics.destroyedItemCount, 0);
    EXPECT_EQ(inventory.items[0]->durability(), 100);
    EXPECT_EQ(stubbornItem.destroyEffects, 0);
}

// Two strokes on dirt make 0.63, which passes the check for more than 0.5. If that progress moved
// along with the cursor, the first stroke on the new tile would show 0.945 instead of 0.315.
// Between the two tiles the controller spends a step in the ending action.
TEST_F(ControllerTest, MovingTheCursorEndsTheStrokeAndTheNextTileStartsFromNothing) {
    world.tileAt(11, 11).setBlockId(dirtBlock.id);
    world.tileAt(9, 11).setBlockId(dirtBlock.id);
    pointAt(11, 11);
    input.mouseDown = true;
    step();
    act();
    EXPECT_GT(controller.destroyCount(), 0.5);
    pointAt(9, 11);
    act();
    EXPECT_EQ(controller.action(), Controller::END_DESTROY_BLOCK_ACTION);
    act();
    EXPECT_EQ(controller.action(), Controller::DESTROY_BLOCK_ACTION);
    EXPECT_NEAR(controller.destroyCount(), 0.315, 1e-9) << "one stroke on the new tile";
}

TEST_F(ControllerTest, PlacingTakesOneFromTheStackAndAnEmptiedStackLeavesItsSlot) {
    hold(0, dirtBlockItem, 1);
    world.setWall(13, 11, *Wall::STONE);
    pointAt(13, 11);
    input.mouseDown = true;
    step();
    EXPECT_EQ(world.tileAt(13, 11).blockId(), dirtBlock.id);
    EXPECT_EQ(controller.action(), Controller::BUILD_ACTION);
    EXPECT_EQ(inventory.items[0]->count, 0) << "still in its slot until the next free-hand step";
    act();
    EXPECT_EQ(inventory.items[0], nullptr);
    EXPECT_EQ(statistics.placedItemCount, 1);
}

// Both notices arrive before the step, so the button is already up when the controller looks. The
// press has to be remembered until then, and used up after one placement: two clicks take the
// stack from 5 to 3.
TEST_F(ControllerTest, AClickQuickerThanAFramePlacesOnce) {
    hold(0, dirtBlockItem, 5);
    world.setWall(13, 11, *Wall::STONE);
    world.setWall(12, 11, *Wall::STONE);
    for (int tx : {13, 12}) {
        // A click made while the hand is still busy would test something else, so the previous
        // placement is allowed to finish first.
        finishHand();
        pointAt(tx, 11);
        platform::PointerNotice down{platform::PointerKind::LEFT_DOWN, 0, 0};
        platform::PointerNotice up{platform::PointerKind::LEFT_UP, 0, 0};
        hub.pointer.dispatch(down);
        hub.pointer.dispatch(up);
        step();
        EXPECT_EQ(world.tileAt(tx, 11).blockId(), dirtBlock.id) << "the click was lost at " << tx;
    }
    act();
    EXPECT_EQ(inventory.items[0]->count, 3);
    EXPECT_EQ(controller.action(), Controller::NONE_ACTION);
}

TEST_F(ControllerTest, AHardBlockIsNotPlacedWhereThePlayerStands_AWallIs) {
    hold(0, rockItem, 5);
    pointAt(10, 11);  // the player's own lower tile
    world.setWall(10, 11, otherWall);
    input.mouseDown = true;
    step();
    EXPECT_EQ(world.tileAt(10, 11).blockId(), 0);
    EXPECT_EQ(inventory.items[0]->count, 5);
    input.mouseDown = false;
    act();

    // The tile gets its wall taken away so that the wall item has an empty place to fill. The
    // player has not moved, which shows that the refusal above concerns hard blocks and not the
    // tile.
    world.removeWall(10, 11);
    hold(0, plainWallItem, 5);
    input.mouseDown = true;
    act();
    EXPECT_EQ(world.wallAt(10, 11), &plainWall);
    EXPECT_EQ(inventory.items[0]->count, 4);
}

TEST_F(ControllerTest, TheHotbarKeyTakesEffectAtTheNextFreeHandStep) {
    hold(0, dirtBlockItem, 3);
    hold(4, rockItem, 3);
    step();
    EXPECT_EQ(inventory.itemInHandIndex, 0);
    releaseKey(Key::DIGIT_5);
    // The two updates are called separately here, instead of through step, to look at the state
    // between them: the inventory index has moved to 4 while the player still holds the item from
    // slot 0.
    controller.update(16);
    EXPECT_EQ(controller.selectedItemIndex, 4);
    EXPECT_EQ(inventory.itemInHandIndex, 4);
    EXPECT_EQ(player.itemInHand, &dirtBlockItem) << "the player swaps in its own step, after the controller";
    player.update(16);
    EXPECT_EQ(player.itemInHand, &rockItem);
}

TEST_F(ControllerTest, QDropsTheWholeHeldStackThrownTheWayThePlayerFaces) {
    hold(2, dirtBlockItem, 7);
    controller.setSelectedItemIndex(2);
    step();
    releaseKey(Key::Q);
    step();
    EXPECT_EQ(inventory.items[2], nullptr);
    ASSERT_EQ(world.entitiesOnGround.size(), 1u);
    auto* drop = dynamic_cast<ItemEntity*>(world.entitiesOnGround[0].get());
    EXPECT_EQ(drop->itemStack->count, 7);
    releaseKey(Key::Q);
    step();
    EXPECT_EQ(world.entitiesOnGround.size(), 1u) << "an empty slot drops nothing";
}

// Slot 30 holds the lamp and slots 2 and 12 a torch each. The lamp wins while it is there, then
// the later torch at 12, and letting go of shift returns to the selected slot 0.
TEST_F(ControllerTest, ShiftTakesTheLastLampElseTheLastTorch) {
    TorchItem torchRow{249, &torch};
    LampItem lampRow{250, &torch};
    Item* savedTorch = Item::TORCH;
    Item* savedLamp = Item::LAMP;
    // These are static pointers shared by the whole test program. They point at locals from here
    // on, so the saved values must be put back before the test returns.
    Item::TORCH = &torchRow;
    Item::LAMP = &lampRow;
    hold(2, torchRow);
    hold(12, torchRow);
    hold(30, lampRow);
    hub.postKey(Key::SHIFT, true);
    step();
    EXPECT_EQ(inventory.itemInHandIndex, 30);
    inventory.items[30].reset();
    step();
    EXPECT_EQ(inventory.itemInHandIndex, 12);
    hub.postKey(Key::SHIFT, false);
    step();
    EXPECT_EQ(inventory.itemInHandIndex, 0);
    Item::TORCH = savedTorch;
    Item::LAMP = savedLamp;
    inventory.items[2].reset();
    inventory.items[12].reset();
    player.update(16);
}

// Progress belongs to the tile and not to the wall first aimed at. Two strokes fall on one wall
// and two on the other, both of strength 2. A restart at the swap would leave the wall standing,
// and the drop is the wall found at the last stroke.
TEST_F(ControllerTest, AHammerTakesTheWallThereWhenItGoes) {
    hammer.setDestroyWall(1);
    hold(0, hammer);
    world.setWall(11, 10, plainWall);  // strength 2: four strokes at power 1
    pointAt(11, 10);
    input.mouseDown = true;
    step();
    EXPECT_EQ(controller.action(), Controller::DESTROY_WALL_ACTION);
    act();
    world.setWall(11, 10, otherWall);  // changed under the hammer
    act();
    act();
    EXPECT_EQ(world.wallAt(11, 10), nullptr);
    ASSERT_EQ(world.entitiesOnGround.size(), 1u);
    EXPECT_EQ(dynamic_cast<ItemEntity*>(world.entitiesOnGround[0].get())->itemStack->item, &otherWallItem);
}

// The preview starts with the first accepted facing and goes round the list in its given order,
// from the last back to the first. The facing left out of the list is never shown.
TEST_F(ControllerTest, RightClicksTurnAFacingObjectThroughItsAcceptedFacings) {
    TrapItem trapRow{251, &stone};
    trapRow.hasDirection = true;
    trapRow.acceptedDirections = {Direction::DOWN, Direction::LEFT, Direction::UP};
    hold(0, trapRow);
    pointAt(12, 11);
    step();
    ASSERT_TRUE(controller.previewShown());
    EXPECT_EQ(controller.previewDirection(), Direction::DOWN);
    for (int expected : {Direction::LEFT, Direction::UP, Direction::DOWN}) {
        input.mouseRightUp = true;
        step();
        EXPECT_EQ(controller.previewDirection(), expected);
    }
    EXPECT_EQ(std::pair(controller.previewX(), controller.previewY()), std::pair(12, 11));
    // Column 30 is twenty tiles from the player, far beyond the three that can be reached.
    pointAt(30, 11);
    step();
    EXPECT_FALSE(controller.previewShown()) << "out of reach";
}

// No accepted facings are listed, so the preview goes through the four in the order of the loop.
// Facing right has no mask of its own and falls back to the plain one.
TEST_F(ControllerTest, ThePreviewShowsTheMaskOfTheFacingThatWillBePlaced) {
    TrapItem sawRow{251, &stone};
    sawRow.hasDirection = true;
    sawRow.width = sawRow.height = 3;
    sawRow.mask = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    sawRow.directionMasks = {{Direction::UP, {2, 1, 1, 0, 0, 0, 0, 0, 0}},
                             {Direction::DOWN, {0, 0, 0, 0, 0, 0, 1, 1, 2}},
                             {Direction::LEFT, {2, 0, 0, 1, 0, 0, 1, 0, 0}}};
    hold(0, sawRow);
    pointAt(12, 11);
    step();
    for (int facing : {Direction::UP, Direction::DOWN, Direction::LEFT, Direction::RIGHT}) {
        ASSERT_EQ(controller.previewDirection(), facing);
        const auto own = sawRow.directionMasks.find(facing);
        EXPECT_EQ(controller.previewMask(), own != sawRow.directionMasks.end() ? own->second : sawRow.mask)
            << "facing " << facing << ", the plain mask where it has none";
        input.mouseRightUp = true;
        step();
    }
}

TEST_F(ControllerTest, ARightClickTakesAStuckArrowNearTheCursorWhenThereIsRoom) {
    ArrowItem arrows{1033};
    // The world's projectile list takes ownership below. The raw pointer stays good for the later
    // checks because a pickup merely clears active, and the list is emptied after the last of
    // them.
    auto* arrow = new ArrowEntity(11 * 32 + 10, 10 * 32 + 10, 1, &arrows);
    arrow->stuck = true;
    arrow->setSize(8, 8);
    arrow->setPosition(11 * 32 + 10, 10 * 32 + 10);
    world.projectiles.emplace_back(arrow);
    ArrowItem bolts{1034};
    // No slot can take the arrow: the inventory is full of rock, which does not stack with it, and
    // the projectile slots hold full stacks of another kind. Freeing slot 5 then leaves one place
    // for it to go.
    for (auto& slot : inventory.items) slot = std::make_shared<ItemStack>(&rockItem, 0, 50);
    for (auto& slot : inventory.projectiles) slot = std::make_shared<ItemStack>(&bolts, 0, bolts.maxStackSize);
    pointAt(11, 10);
    input.mouseRightUp = true;
    step();
    EXPECT_TRUE(arrow->active) << "no room: the arrow stays";
    inventory.items[5].reset();
    input.mouseRightUp = true;
    step();
    EXPECT_FALSE(arrow->active);
    ASSERT_NE(inventory.items[5], nullptr);
    EXPECT_EQ(inventory.items[5]->item, &arrows);
    world.removeAllProjectiles();
    for (auto& slot : inventory.projectiles) slot.reset();
}

// The pickaxe would do for this rock, so the level alone stops the stroke. The action stays at
// none, no progress is made, and the player is given a text to read.
TEST_F(ControllerTest, AnItemAboveThePlayersLevelOnlyShowsTheHint) {
    ironPickaxe.setDestroy(4).setRequiredLevel(50);
    ironPickaxe.canUseInHand = true;
    hold(0, ironPickaxe);
    world.tileAt(11, 11).setBlockId(rock.id);
    pointAt(11, 11);
    input.mouseDown = true;
    step();
    step();
    EXPECT_EQ(controller.action(), Controller::NONE_ACTION);
    EXPECT_DOUBLE_EQ(controller.destroyCount(), 0);
    EXPECT_FALSE(game.playerTooltip.empty());
}

TEST_F(ControllerTest, ABareHandSwingsOncePerPressAtEmptySpace) {
    pointAt(11, 9);
    input.mouseDown = true;
    step();
    EXPECT_EQ(controller.action(), Controller::ATTACK_ACTION);
    for (int i = 0; i < 5; ++i) step();
    EXPECT_EQ(controller.action(), Controller::ATTACK_ACTION) << "held: no new swing";
    input.mouseDown = false;
    // step clears this flag, so the release is set by hand along with the button going up. The
    // swing then runs out, and one more step brings the controller back to no action.
    input.mouseUp = true;
    act();
    step();
    EXPECT_EQ(controller.action(), Controller::NONE_ACTION);
}

TEST_F(ControllerTest, TheCursorShowsWhatAClickWouldDo) {
    flowerItem.interactive = true;
    world.tileAt(11, 11).setBlockId(flower.id);
    pointAt(12, 11);
    step();
    EXPECT_EQ(controller.cursorInForce(), Cursors::DEFAULT);
    pointAt(11, 11);
    step();
    EXPECT_EQ(controller.cursorInForce(), Cursors::ACTIVE);
    hold(0, dirtBlockItem);
    pointAt(12, 11);
    step();
    step();  // the cursor is chosen before the item in hand is looked at again
    EXPECT_EQ(controller.cursorInForce(), Cursors::BUILD);
}

}  // namespace
}  // namespace tessaly
