/*
 * Drives the controller as a player would and checks what an item in the hand does. A test puts a
 * stack into the selected slot, aims the mouse, and runs updates with the button down and up; then
 * it reads the player, the inventory, the world's projectiles and entities, or the tooltip. Mouse
 * positions are screen coordinates, so world points have the view's offset taken off. An action
 * holds the hand busy, and helpers or tests free it by hand instead of waiting for the animation
 * to end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Controller.h"
#include "Input.h"
#include "KazruScreen.h"
#include "Text.h"
#include "lighting/LightManager.h"
#include "lighting/effect/LightEffects.h"
#include "platform/Events.h"
#include "Game.h"
#include "Statistics.h"
#include "support/ControllerFixture.h"
#include "worlds/entities/pets/PetKinds.h"
#include "utils/Random.h"
#include "worlds/Buff.h"
#include "worlds/BuffEffect.h"
#include "worlds/entities/BombEntity.h"
#include "worlds/entities/PlayerEntity.h"
#include "worlds/entities/projectiles/ArrowEntity.h"
#include "worlds/items/ActivatedItems.h"
#include "worlds/items/ConsumableItems.h"
#include "worlds/items/ProjectileItems.h"
#include "worlds/items/TileToolItems.h"
#include "worlds/items/WeaponItems.h"

namespace tessaly {
namespace {

// A plain creature of the evil kind that the player fights.
class Dummy : public CreatureEntity {
public:
    // The kind decides whether the player takes it for an enemy; the starting health of 100 makes
    // lost points easy to read.
    Dummy(double x, double y, int kind = EVIL_TYPE) : CreatureEntity(x, y, 28, 60) {
        setPosition(x, y);
        type = kind;
        health = 100;
        setMaxHealth(100);
    }
};

class ControllerActionsTest : public test::ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        Buff::staticInit();
        // Makes the evil kind alone hostile, so a dummy of the good kind can stand for a friend.
        player.enemiesTypes = CreatureEntity::EVIL_TYPE;
        standOn(stone);
        arrows.damage = 4;
    }
    // Replaces whatever the selected slot held. The stack is given the item's address, so the item
    // must outlive its use in the test.
    void hold(const Item& item, int count = 1) {
        inventory.items[static_cast<size_t>(inventory.itemInHandIndex)] = std::make_shared<ItemStack>(&item, 0, count);
    }
    // One press of the left button toward the world point, and the swing's three phases.
    void swing() {
        input.mouseX = player.center.x + 100 - view.x;
        input.mouseY = player.center.y - view.y;
        input.mouseDown = true;
        // The first update takes the press and starts the swing; the loop then sets each phase
        // itself, so the blow does not depend on animation timing.
        controller.update(16);
        for (int phase = 0; phase <= 2; ++phase) {
            player.animPosition = phase;
            controller.update(16);
        }
        input.mouseDown = false;
        controller.update(16);
        player.animPosition = 0;
    }
    // Aims 200 pixels to the right, level with the body's centre, and frees the hand first, so
    // that several clicks in a row each start a new use.
    void click() {
        input.mouseX = player.center.x + 200 - view.x;
        input.mouseY = player.center.y - view.y;
        input.mouseDown = true;
        player.handBusy = false;
        controller.update(16);
        input.mouseDown = false;
        controller.update(16);
    }

    // The time a running buff has left, -1 when it does not run.
    int secondsLeft(const Buff& buff) const {
        // Buffs are told apart by address: each kind is one shared object.
        for (const auto& effect : player.buffsEffects.effects())
            if (&effect->buff == &buff) return effect->time;
        return -1;
    }

    ArrowItem arrows{1071};
    BoltItem bolts{1072};
    BlasterpoweredenergyItem powered{1206};
    FuelItem fuel{1237};
};

TEST_F(ControllerActionsTest, APressOverAPetFeedsItFoodItTakesAndNeverStrikesIt) {
    Item carrot(1300);  // the catalogue's carrot, for this test
    // The global is pointed at the local carrot so that the pet takes it as food; the old pointer
    // is put back at the end, before the local goes.
    Item* const catalogueCarrot = std::exchange(Item::CARROT, &carrot);
    auto* pet = world.addCreature(std::make_unique<PetBannyEntity>(370, 310));
    pet->energy = 100;
    const auto press = [&] {
        input.mouseX = pet->center.x - view.x;
        input.mouseY = pet->center.y - view.y;
        input.mouseDown = true;
        player.handBusy = false;
        controller.update(16);
        input.mouseDown = false;
        controller.update(16);
    };
    hold(carrot, 2);
    press();
    // One carrot adds 120 energy, 100 to 220, and costs one of the two held.
    EXPECT_EQ(pet->energy, 220);
    EXPECT_EQ(inventory.items[size_t(inventory.itemInHandIndex)]->count, 1);

    // With a weapon in hand the same press must neither feed nor hurt.
    SwordItem sword(1301);
    hold(sword);
    press();
    EXPECT_EQ(pet->energy, 220);
    EXPECT_EQ(pet->getHealth(), pet->maxHealth()) << "a press over a pet never attacks it";
    Item::CARROT = catalogueCarrot;
}

TEST_F(ControllerActionsTest, ABareHandReachesNineAndAHalfPixelsAndHitsEachCreatureOnce) {
    // The player's front edge is at 348; the reach ends at 357.6.
    auto* near = world.addCreature(std::make_unique<Dummy>(355, 324));
    // Its near edge at 358 lies just past the reach, while the first dummy's at 355 is inside it.
    auto* far = world.addCreature(std::make_unique<Dummy>(358, 324));
    auto* friendly = world.addCreature(std::make_unique<Dummy>(350, 324, CreatureEntity::GOOD_TYPE));
    Random::setSeed(5);
    swing();
    // The swing has three phases, and a hit in each would take at least 3 points; a loss of 1 or 2
    // shows a single hit.
    EXPECT_TRUE(near->health == 99 || near->health == 98) << "1, or 2 on a critical hit, once in three bands";
    EXPECT_EQ(far->health, 100);
    EXPECT_EQ(friendly->health, 100) << "not an enemy: a plain swing spares it";
    EXPECT_TRUE(controller.selectedCreature.is(near));

    // Behind a hard block at the same height it is out of sight.
    world.tileAt(11, 11).setBlockId(stone.id);
    // The block starts at x 352, between the player's front edge and the dummy at 355. Full health
    // is restored so that any new loss would show.
    near->health = 100;
    swing();
    EXPECT_EQ(near->health, 100);
}

// The gargoyle horn and the shadow stick have no use of their own: they strike as the bare hand.
TEST_F(ControllerActionsTest, TheHornAndTheStickStrikeAsTheBareHand) {
    HornItem horn(1110);
    StickItem stick(1241);
    horn.setPositionInHand(8, 20);
    stick.setPositionInHand(10, 24);
    auto* near = world.addCreature(std::make_unique<Dummy>(355, 324));
    for (const Item* item : {static_cast<const Item*>(&horn), static_cast<const Item*>(&stick)}) {
        SCOPED_TRACE(item->id);
        near->health = 100;
        hold(*item);
        // Seeded anew on each pass, so both items meet the same draws.
        Random::setSeed(5);
        swing();
        EXPECT_TRUE(near->health == 99 || near->health == 98) << near->health;
        // Frees the hand for the next item's swing.
        player.handBusy = false;
    }
}

// The empty swing must come first, since the buff is gone after a hit.
TEST_F(ControllerActionsTest, AMeleeHitEndsInvisibilityAndASwingAtNothingKeepsIt) {
    ASSERT_NE(Buff::invisibility, nullptr);
    player.addBuff(*Buff::invisibility, 60);
    auto afterSwing = [&] {
        swing();
        player.handBusy = false;
        controller.update(16);  // the next dispatch with the hand free
        return player.hasBuff(*Buff::invisibility);
    };
    EXPECT_TRUE(afterSwing()) << "nothing was hit";
    auto* near = world.addCreature(std::make_unique<Dummy>(355, 324));
    EXPECT_FALSE(afterSwing());
    EXPECT_LT(near->health, 100);
}

TEST_F(ControllerActionsTest, CtrlInTheSurvivalGameForcesAHitOnAFriendAndMakesItAnEnemy) {
    auto* friendly = world.addCreature(std::make_unique<Dummy>(350, 324, CreatureEntity::GOOD_TYPE));
    // The key goes down before the swing and is not released, so it is held through all the
    // phases.
    hub.postKey(17, true);
    swing();
    EXPECT_LT(friendly->health, 100);
    // Its kind is still not among enemiesTypes; the forced hit is what turned it hostile.
    EXPECT_TRUE(player.isEnemy(*friendly));
}

TEST_F(ControllerActionsTest, AmmunitionIsTakenFromTheFirstSlotOfItsKindAndAShotgunFiresFive) {
    BowItem bow(1300);
    bow.setStrengthShot(2.5);
    hold(bow);
    // The ammunition lies in the third slot, so the controller has to search for it.
    inventory.projectiles[2] = std::make_shared<ItemStack>(&arrows, 0, 3);
    click();
    ASSERT_EQ(world.projectiles.size(), 1u);
    EXPECT_EQ(inventory.projectiles[2]->count, 2);
    auto* arrow = dynamic_cast<ArrowEntity*>(world.projectiles[0].get());
    ASSERT_TRUE(arrow);
    // The aim is level, so the arrow's whole speed is along x.
    EXPECT_DOUBLE_EQ(arrow->velocity.x, 10);
    EXPECT_TRUE(arrow->owner.is(&player));

    // Empties the list so that the counts below belong to the next shot alone.
    world.removeAllProjectiles();
    // Bolts do not fit a bow: nothing is fired, the hint asks for arrows and no action begins.
    inventory.projectiles[2] = std::make_shared<ItemStack>(&bolts, 0, 3);
    click();
    EXPECT_TRUE(world.projectiles.empty());
    EXPECT_EQ(game.playerTooltip, Text::getValue("hint_need_arrows"));
    EXPECT_EQ(controller.action(), Controller::NONE_ACTION);

    ShootgunItem shotgun(1301);
    shotgun.setStrengthShot(4);
    hold(shotgun);
    // One unit is enough for all five projectiles.
    inventory.projectiles[0] = std::make_shared<ItemStack>(&powered, 0, 1);
    click();
    EXPECT_EQ(world.projectiles.size(), 5u);
    EXPECT_FALSE(inventory.projectiles[0]) << "the last unit empties its slot";
}

TEST_F(ControllerActionsTest, AFlameThrowerUnderWaterSpendsFuelAndWearsButFiresNothing) {
    FlameThrowerItem thrower(1302);
    thrower.setStrengthShot(2);
    thrower.setDurability(600);
    hold(thrower);
    // The stack carries its own durability, apart from the item's, and it is the stack's that
    // wears.
    inventory.itemInHand()->setDurability(600);
    inventory.projectiles[0] = std::make_shared<ItemStack>(&fuel, 0, 5);
    player.underliquid = true;
    click();
    EXPECT_TRUE(world.projectiles.empty());
    // The shot is paid for in full, one fuel and one point of wear, although no flame comes out.
    EXPECT_EQ(inventory.projectiles[0]->count, 4);
    EXPECT_EQ(inventory.itemInHand()->durability(), 599);
    player.underliquid = false;
    click();
    // In the open the same click makes three flames.
    EXPECT_EQ(world.projectiles.size(), 3u);
}

TEST_F(ControllerActionsTest, AHealingPotionIsKeptWhenNotNeededAndTheFirstOtherPotionIsTold) {
    HealingPotionItem healing(1303);
    healing.setHealth(50);
    hold(healing, 2);
    // At full health the click is refused before anything is spent.
    player.health = player.maxHealth();
    click();
    EXPECT_EQ(inventory.itemInHand()->count, 2);
    EXPECT_EQ(game.playerTooltip, Text::getValue("hint_healing_not_required"));

    player.health = 10;
    click();
    EXPECT_EQ(inventory.itemInHand()->count, 1);
    // The healing buff works as the cool-down between two healing items.
    EXPECT_TRUE(player.hasBuff(*Buff::healing));
    // Health is now at most 60 of 100, so this refusal comes from the cool-down and not from full
    // health.
    click();
    EXPECT_EQ(game.playerTooltip, Text::getValue("hint_cant_healing"));

    PotionItem speed(1304);
    speed.setBuff(Buff::speed, 60);
    hold(speed, 2);
    // Cleared so that the hint found below can come from this potion alone.
    game.playerTooltip.clear();
    click();
    EXPECT_TRUE(statistics.drankFirstPotion);
    EXPECT_EQ(game.playerTooltip, Text::getValue("hint_drank_first_potion"));
    game.playerTooltip.clear();
    click();
    EXPECT_TRUE(game.playerTooltip.empty()) << "only the first";
}

TEST_F(ControllerActionsTest, FoodAndPotionsHealBuffAndCoolDownByTheirKind) {
    MeatItem meat(1306);
    meat.setHealth(25);
    AppleItem apple(1307);
    apple.setHealth(5);
    EggItem egg(1308);
    egg.setHealth(10);
    HealingPotionItem great(1309);
    // Far more than any gap in health, to show that healing stops at the maximum.
    great.setHealth(9999).setHealingTime(30);
    // Meat at 99 of 100 adds one point and starts a minute's cool-down; a second is refused.
    player.health = player.maxHealth() - 1;
    hold(meat, 2);
    click();
    EXPECT_EQ(player.health, player.maxHealth());
    ASSERT_TRUE(player.hasBuff(*Buff::healing));
    EXPECT_EQ(secondsLeft(*Buff::healing), 60);
    // Well below the maximum, so that the running cool-down is what refuses the second piece.
    player.health = 50;
    click();
    EXPECT_EQ(inventory.itemInHand()->count, 1);
    EXPECT_EQ(game.playerTooltip, Text::getValue("hint_cant_healing"));
    // Apples and eggs are no healing items: eaten at full health and in the cool-down alike.
    for (const FoodItem* snack : {static_cast<const FoodItem*>(&apple), static_cast<const FoodItem*>(&egg)}) {
        // The meat's cool-down is still running here. The apple brings 50 to 55 and the egg brings
        // it to 60.
        player.health = 50;
        hold(*snack, 1);
        click();
        EXPECT_EQ(player.health, 50 + snack->health);
        player.health = player.maxHealth();
        hold(*snack, 1);
        click();
        // The last unit was eaten, so the hand reads as empty.
        EXPECT_EQ(inventory.itemInHand(), nullptr) << "eaten at full health";
    }
    // A great healing potion fills up and cools down for 30 seconds.
    player.removeBuff(*Buff::healing);
    player.health = 1;
    hold(great, 1);
    click();
    EXPECT_EQ(player.health, player.maxHealth());
    // The time comes from the potion's own healing time, not the minute that meat sets.
    EXPECT_EQ(secondsLeft(*Buff::healing), 30);
}

TEST_F(ControllerActionsTest, TheWaterBottlePutsOutFireAndTheAntidoteCuresPoisonOnly) {
    BottleWithWaterItem water(1310);
    AntidotePotionItem antidote(1311);
    PotionItem gills(1312);
    gills.setBuff(Buff::gills, 300);
    // Both buffs run at once, so each cure can be seen to leave the other one alone.
    player.addBuff(*Buff::burn, 10);
    player.addBuff(*Buff::poison, 10);
    hold(water, 1);
    click();
    EXPECT_FALSE(player.hasBuff(*Buff::burn));
    EXPECT_TRUE(player.hasBuff(*Buff::poison));
    hold(antidote, 1);
    click();
    EXPECT_FALSE(player.hasBuff(*Buff::poison));
    // Checked before the gills potion, which does set the flag.
    EXPECT_FALSE(statistics.drankFirstPotion) << "the antidote is no first potion";
    hold(gills, 1);
    click();
    EXPECT_EQ(secondsLeft(*Buff::gills), 300);
    EXPECT_TRUE(statistics.drankFirstPotion);
}

// A stack of two gives one use for each direction, and the second use empties the hand.
TEST_F(ControllerActionsTest, TheGenderPotionFlipsTheLookAndBack) {
    ChangeGenderPotionItem potion(1313);
    const bool before = player.gender;
    hold(potion, 2);
    click();
    EXPECT_EQ(player.gender, !before);
    click();
    EXPECT_EQ(player.gender, before);
    EXPECT_EQ(inventory.itemInHand(), nullptr);
    EXPECT_FALSE(statistics.drankFirstPotion) << "not of the potion kind";
}

TEST_F(ControllerActionsTest, TheScrollTakesThePlayerToTheSpawnPointAndIsUsedUp) {
    ScrollTeleportItem scroll(1314);
    LightManager lights;
    // The scroll's flash goes to whatever lighting Context holds. The manager is local, so it is
    // withdrawn right after the click and then read directly.
    Context::provideLighting(&lights);
    world.spawnPlayerX = 20;
    world.spawnPlayerY = 5;
    hold(scroll, 1);
    click();
    Context::provideLighting(nullptr);
    // The spawn point is in tiles and the position in pixels: tile (20, 5) is (640, 160).
    EXPECT_EQ(player.position.x, 20 * 32);
    EXPECT_EQ(player.position.y, 5 * 32);
    // A flash at the tile of the body's centre where it arrived.
    ASSERT_EQ(lights.effects.size(), 1u);
    const LightEffect& flash = *lights.effects[0];
    EXPECT_NE(dynamic_cast<const FlashLightEffect*>(&flash), nullptr);
    EXPECT_EQ(flash.radius, 15);
    EXPECT_EQ(flash.color, 0xD6FFFBu);
    EXPECT_EQ(std::pair(flash.x, flash.y), std::pair(int(20 * 32 + player.width / 2) / 32, int(5 * 32 + player.height / 2) / 32));
    // The used-up stack may stay in its slot while the hand is busy; an update with the hand free
    // clears it.
    player.handBusy = false;
    controller.update(16);
    EXPECT_EQ(inventory.items[size_t(inventory.itemInHandIndex)], nullptr) << "the empty stack is cleared";
}

TEST_F(ControllerActionsTest, ThePositionPotionLandsOnAFreePlaceOrElseTheSpawnPoint) {
    ChangePositionPotionItem potion(1315);
    // Row 12 is stone all along the first 40 columns: the draws name (5, 10), free over it.
    struct Case {
        int x, y;
        // The body takes rows y and y + 1 and needs ground in row y + 2. At y 10 that is the stone
        // of row 12; at 9 there is air below, at 11 the body is in the stone, and column 50 has no
        // ground at all.
        bool free;
    } cases[] = {{5, 10, true}, {5, 9, false}, {5, 11, false}, {50, 10, false}};
    // Stands in the upper body row of column 7, whose ground in row 12 is otherwise good.
    world.setBlock(7, 10, stone);
    for (const auto& c : cases) EXPECT_EQ(ChangePositionPotionItem::isFreePlace(c.x, c.y), c.free) << c.x << "," << c.y;
    EXPECT_FALSE(ChangePositionPotionItem::isFreePlace(7, 10)) << "rock in the upper tiles";
    world.spawnPlayerX = 3;
    world.spawnPlayerY = 10;
    // Nothing is ever free in this world but the first 40 columns, so the draw gives up there;
    // the rock of the check above goes too, or a draw that lands over it would stand there.
    for (int c = 0; c < 40; ++c) world.tileAt(c, 12).setBlockId(0);
    world.tileAt(7, 10).setBlockId(0);
    hold(potion, 1);
    click();
    // With no free place the potion falls back to tile (3, 10), which is pixel (96, 320).
    EXPECT_EQ(player.position.x, 3 * 32) << "the spawn point, not an untested tile";
    EXPECT_EQ(player.position.y, 10 * 32);
}

// Answers a fresh stack each time it is used, or the same one when told to refuse.
class SwapTool : public SpecialToolItem {
public:
    using SpecialToolItem::SpecialToolItem;
    // The answer's identity is the signal: the same pointer means nothing was done, a different
    // one replaces the stack in the hand. Refused tries are counted too.
    ItemStackPtr useItem(int, int, const ItemStackPtr& stack) const override {
        ++uses;
        return refuse ? stack : std::make_shared<ItemStack>(this, 0, 1);
    }
    bool refuse = false;
    mutable int uses = 0;
};

TEST_F(ControllerActionsTest, ASpecialToolThatChangesItsStackReplacesTheHandAndStartsItsAction) {
    SwapTool tool(1316);
    tool.refuse = true;
    hold(tool, 1);
    // Holding on to the old stack keeps it alive, so a new one cannot turn up at the same address
    // and pass for it.
    const auto held = inventory.items[size_t(inventory.itemInHandIndex)];
    // Only 40 pixels from the body's centre, within the tool's reach.
    input.mouseX = player.center.x + 40 - view.x;
    input.mouseY = player.center.y - view.y;
    input.mouseDown = true;
    controller.update(16);
    EXPECT_EQ(tool.uses, 1);
    // A refusal leaves the slot as it was and begins no action.
    EXPECT_EQ(inventory.items[size_t(inventory.itemInHandIndex)], held);
    EXPECT_NE(controller.action(), Controller::SPECIAL_TOOL_ACTION);
    tool.refuse = false;
    // The button is still down from before, so this update tries the tool again without a new
    // press.
    controller.update(16);
    EXPECT_NE(inventory.items[size_t(inventory.itemInHandIndex)], held);
    EXPECT_EQ(controller.action(), Controller::SPECIAL_TOOL_ACTION);
    // Out of reach nothing is tried.
    const int uses = tool.uses;
    // With the hand free and the button down, the distance of 600 pixels is what keeps the tool
    // from being tried.
    player.handBusy = false;
    input.mouseX = player.center.x + 600 - view.x;
    controller.update(16);
    EXPECT_EQ(tool.uses, uses);
    input.mouseDown = false;
}

TEST_F(ControllerActionsTest, AThrownDynamiteLeavesTheHandOwnedByThePlayer) {
    // The second argument picks the sticky kind, which the cast to BombStickyEntity confirms
    // below.
    FireworkItem dynamite(1305, FireworkItem::STICKY_DYNAMITE);
    hold(dynamite, 2);
    click();
    EXPECT_EQ(inventory.itemInHand()->count, 1);
    // The bomb joins the world's entities, not its projectiles.
    ASSERT_EQ(world.entities.size(), 1u);
    auto* bomb = dynamic_cast<BombStickyEntity*>(world.entities[0].get());
    ASSERT_TRUE(bomb);
    EXPECT_TRUE(bomb->owner.is(&player));
    EXPECT_DOUBLE_EQ(bomb->position.y, player.center.y - 19);
    // Compared with a tolerance, as the speed is a computed floating-point value.
    EXPECT_NEAR(bomb->velocity().x, 9, 1e-9);
}

}  // namespace
}  // namespace tessaly
