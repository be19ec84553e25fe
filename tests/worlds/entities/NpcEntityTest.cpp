/*
 * Drives the characters and pets that belong to home objects through hand-counted time steps and
 * checks the state they end in. Chance is fixed by scripted draws, so a decision that would vary
 * in play comes out the same on each run. The pet tests share one order: set the border, script
 * the draws, stand the pet on a floor, set its energy, then let time run. Tables of cases put
 * values on both sides of a limit, so a shift of a single pixel or energy point shows up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "support/ScriptedRandom.h"
#include "worlds/entities/npc/NpcKinds.h"
#include "worlds/entities/pets/PetKinds.h"
#include "worlds/tile_entities/CreatureMaker.h"
#include "worlds/tile_entities/HomeObjectsFixture.h"

namespace tessaly {
namespace {

// A character whose border rule a test calls by itself.
struct BorderNpc : NpcEntity {
    BorderNpc() : NpcEntity(0, 0, 20, 40) { setNpcBorder(1000, 1200); }
    using NpcEntity::keepWithinBorder;
};

class NpcEntityTest : public test::HomeObjectsFixture {
protected:
    // A pet standing on a stone floor from x 10 to 40 tiles, its top at row 19.
    void standOnFloor(PetEntity& pet, double x) {
        // The floor's top edge is at 20 * 32 = 640 px, so subtracting the pet's height puts its
        // feet exactly on it. The one step that follows lets the pet find the ground, which
        // setting a position does not show by itself.
        ground(10, 20, 30);
        pet.setPosition(x, 20 * 32 - pet.height);
        pet.update(16);
        // ASSERT_TRUE returns from the function it stands in, so this helper has to stay void, and
        // a failure here ends the helper and not the calling test.
        ASSERT_TRUE(pet.onGround);
    }
    // Fixed steps of 20 ms, five to a decision.
    static void live(PetEntity& pet, int ms) {
        // A time that is no multiple of 20 is rounded up to a whole step; 100 ms is five steps,
        // just enough for one decision.
        for (int t = 0; t < ms; t += 20) pet.update(20);
    }
};

TEST_F(NpcEntityTest, ACharacterIsSentBackFromBeyondItsBorderAndNowAndThenStopsAtIt) {
    // Each row starts out walking left. Up to 16 px outside the border a low draw stops the
    // character and a high one lets it go on; from 17 px it is sent back whatever the draw. At 984
    // the left edge is 1000 - 984 = 16 px out, at 983 it is 17. On the right the box's far edge
    // counts: 1180 + 20 = 1200 is just on the bound, and 1220 is 40 px past it.
    struct Case {
        const char* what;
        double left;  // the box's left edge; the border runs 1000..1200, the box is 20 wide
        double chance;
        double fallSpeed;
        bool stillToStop;
        bool ends;
        int state;
        int direction;
    } cases[] = {
        {"well inside", 1100, 0.1, 0, false, false, MobEntity::MOVE_STATE, -1},
        {"40 px before its left bound", 960, 0.9, 0, false, true, MobEntity::MOVE_STATE, 1},
        {"16 px before it, stopping", 984, 0.1, 0, false, true, MobEntity::IDLE_STATE, -1},
        {"16 px before it, going on", 984, 0.9, 0, false, false, MobEntity::MOVE_STATE, -1},
        {"17 px before it", 983, 0.1, 0, false, true, MobEntity::MOVE_STATE, 1},
        {"just on its right bound, stopping", 1180, 0.1, 0, false, true, MobEntity::IDLE_STATE, -1},
        {"40 px past its right bound", 1220, 0.1, 0, false, true, MobEntity::MOVE_STATE, -1},
        {"gliding at its bound", 990, 0.1, 2, true, false, MobEntity::MOVE_STATE, -1},
        {"standing at its bound", 990, 0.1, 0, true, true, MobEntity::IDLE_STATE, -1},
    };
    for (const Case& c : cases) {
        BorderNpc npc;
        npc.setPosition(c.left, 500);
        npc.state = MobEntity::MOVE_STATE;
        npc.direction = CreatureEntity::LEFT_DIRECTION;
        // A vertical speed other than zero stands for a character in the air: with stillToStop
        // set, the same spot and the same draw stop it only when this is 0.
        npc.velocity.y = c.fallSpeed;
        // The script is handed to nobody and works by being in scope, so it has to be created
        // before the border rule is called.
        test::ScriptedRandom draws{c.chance};
        EXPECT_EQ(npc.keepWithinBorder(c.stillToStop), c.ends) << c.what;
        EXPECT_EQ(npc.state, c.state) << c.what;
        EXPECT_EQ(npc.direction, c.direction) << c.what;
    }
}

TEST_F(NpcEntityTest, AHideDuringTheShowJumpsBackToWholeAndShrinksAway) {
    NpcRobotEntity robot(0, 0, 1);
    EXPECT_TRUE(robot.immortal);
    EXPECT_EQ(robot.level, 5);
    robot.activateShowEffect();
    robot.update(300);
    const double grown = robot.emergence().scale();
    EXPECT_GT(grown, 0);
    EXPECT_LT(grown, 1);
    // The show is still under way here with a scale between 0 and 1. Hiding does not shrink from
    // that scale but starts again at 1, and then takes more than 300 ms and at most 600 ms.
    robot.activateHideEffect();
    EXPECT_EQ(robot.emergence().scale(), 1);
    robot.update(300);
    EXPECT_TRUE(robot.active);
    robot.update(300);
    EXPECT_FALSE(robot.active);
}

TEST_F(NpcEntityTest, AHitCharacterKeepsItsHealth) {
    NpcDwarfEntity dwarf(0, 0);
    // Each of the three blows is larger than the 10 points of health, so one that got through
    // could not go unnoticed.
    dwarf.creatureAttacking(50, player);
    dwarf.trapDamage(30);
    dwarf.explosionDamage(80);
    EXPECT_EQ(dwarf.getHealth(), 10);
    EXPECT_TRUE(dwarf.alive);
}

TEST_F(NpcEntityTest, TheHomesGetTheirOwnKinds) {
    CreatureMaker& maker = CreatureMaker::current();
    struct Case {
        int home;
        const std::type_info& kind;
    } cases[] = {
        {TileEntity::NPC_DWARF_TYPE, typeid(NpcDwarfEntity)},      {TileEntity::NPC_TRADER_TYPE, typeid(NpcTraderEntity)},
        {TileEntity::NPC_MECHANIC_TYPE, typeid(NpcMechanicEntity)}, {TileEntity::NPC_CHICKEN_TYPE, typeid(NpcChickenEntity)},
        {TileEntity::NPC_CHICKEN_WHITE_TYPE, typeid(NpcChickenEntity)}, {TileEntity::NPC_ROBOT_TYPE, typeid(NpcRobotEntity)},
        {TileEntity::NPC_ROBOT_WHITE_TYPE, typeid(NpcRobotEntity)},
    };
    for (const Case& c : cases) {
        auto npc = maker.npc(c.home);
        ASSERT_TRUE(npc) << c.home;
        // typeid on the dereferenced pointer gives the kind that was really built, not the
        // declared type of the pointer. A null pointer must be ruled out first, which the ASSERT
        // above does.
        EXPECT_EQ(typeid(*npc), c.kind) << c.home;
        EXPECT_EQ(npc->type, CreatureEntity::NPC_TYPE) << c.home;
    }
    EXPECT_EQ(typeid(*maker.pet(TileEntity::PET_SURINOT_TYPE)), typeid(PetFenicEntity));
    EXPECT_EQ(typeid(*maker.pet(TileEntity::PET_BLUETAIL_TYPE)), typeid(PetBannyEntity));
    EXPECT_EQ(typeid(*maker.pet(TileEntity::PET_PURPLE_TYPE)), typeid(PetPurpleEntity));
    // A home of another sort yields null from either maker call; even a character's home is
    // refused when a pet is asked for.
    EXPECT_EQ(maker.npc(TileEntity::CHEST_TYPE), nullptr);
    EXPECT_EQ(maker.pet(TileEntity::NPC_DWARF_TYPE), nullptr);
}

TEST_F(NpcEntityTest, PetsTakeOnlyFoodThatFitsUnderTheirCeiling) {
    struct Case {
        const Item* food;
        int energy;
        bool accepted;
        int after;
    } cases[] = {
        {Item::CARROT, 1440 - 120, true, 1440}, {Item::CARROT, 1440 - 119, false, 1440 - 119},
        {Item::PUMPKIN, 1440 - 200, true, 1440}, {Item::PUMPKIN, 1440 - 199, false, 1440 - 199},
        {Item::EGGPLANT, 0, true, 200},         {Item::APPLE, 0, false, 0},
        {Item::IRON_SWORD, 0, false, 0},
    };
    for (const Case& c : cases) {
        PetBannyEntity pet;
        EXPECT_EQ(pet.type, CreatureEntity::PET_TYPE);
        pet.energy = c.energy;
        // The question has to come before the feeding, because feeding changes the answer: a
        // carrot gives 120, so at 1320 it fits exactly up to 1440, while at 1321 it is refused
        // whole and not cut to fit.
        EXPECT_EQ(pet.canFeed(*c.food), c.accepted) << c.food->id << " at " << c.energy;
        // Fed without asking first: it refuses by itself.
        EXPECT_EQ(pet.feed(*c.food), c.accepted) << c.food->id << " at " << c.energy;
        EXPECT_EQ(pet.energy, c.after) << c.food->id;
    }
}

TEST_F(NpcEntityTest, APetFallsAsleepWithoutEnergyAndWakesWhenFed) {
    PetFenicEntity pet;
    pet.setNpcBorder(0, 10000);
    test::ScriptedRandom calm;
    calm.repeat(0.99, 1000);  // no turns, no calls
    standOnFloor(pet, 500);
    // Energy is set only after the pet stands, so the settling step cannot use it up. One point
    // lasts no longer than the 1000 ms that follow.
    pet.energy = 1;
    live(pet, 1000);
    EXPECT_EQ(pet.energy, 0);
    live(pet, 100);
    EXPECT_EQ(pet.state, SleepingPetEntity::SLEEP_STATE);
    EXPECT_EQ(pet.sleepPhase(), SleepingPetEntity::FALLING_ASLEEP);
    live(pet, 600);
    EXPECT_EQ(pet.sleepPhase(), SleepingPetEntity::SLEEPING);
    live(pet, 2000);
    EXPECT_EQ(pet.energy, 0) << "nothing runs below empty";

    pet.feed(*Item::CARROT);
    live(pet, 100);
    EXPECT_EQ(pet.sleepPhase(), SleepingPetEntity::WAKING);
    live(pet, 600);
    EXPECT_EQ(pet.state, MobEntity::IDLE_STATE);
    // Only 700 ms have passed since the carrot, less than one point costs. Had the time asleep
    // been counted up, it would be taken off now and leave fewer than 120.
    EXPECT_EQ(pet.energy, 120) << "nothing was saved up while it slept";
}

TEST_F(NpcEntityTest, APetAsleepBeyondItsBorderWalksBackAndLiesDownInside) {
    PetFenicEntity pet;
    pet.setNpcBorder(1000, 1200);
    test::ScriptedRandom calm;
    calm.repeat(0.99, 1000);
    standOnFloor(pet, 900);
    pet.energy = 0;
    live(pet, 100);
    EXPECT_EQ(pet.state, MobEntity::MOVE_STATE);
    EXPECT_EQ(pet.direction, CreatureEntity::RIGHT_DIRECTION);
    // Going one step at a time stops the pet's clock right when it lies down, so the position
    // checked next is the place it chose. The 300 rounds, 6 seconds in all, keep the loop finite
    // if it never sleeps.
    for (int i = 0; i < 300 && pet.state != SleepingPetEntity::SLEEP_STATE; ++i) live(pet, 20);
    EXPECT_GE(pet.position.x, 1000) << "it walked back in before lying down";
    EXPECT_EQ(pet.state, SleepingPetEntity::SLEEP_STATE);
}

}  // namespace
}  // namespace tessaly
