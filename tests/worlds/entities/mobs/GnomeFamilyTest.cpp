// The gnomes: doors, the player as leader by crown or bagpipes, the chief who leads nobody, the
// alchemist's frost and the mad gnome's blast and chain.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "worlds/Buff.h"
#include "worlds/entities/BombEntity.h"
#include "worlds/entities/CreatureTestSupport.h"
#include "worlds/entities/mobs/GnomeAlchemistEntity.h"
#include "worlds/entities/mobs/GnomeEntities.h"
#include "worlds/entities/mobs/MadGnomeEntity.h"
#include "worlds/entities/mobs/MobFamilyFixture.h"
#include "worlds/entities/mobs/SpiderEntity.h"
#include "worlds/entities/mobs/unique/UGnomeEntity.h"
#include "worlds/entities/ItemEntity.h"
#include "worlds/entities/projectiles/WebEntity.h"

namespace tessaly {
namespace {

// Seven steps of 16 ms make 112 ms, taken as enough for each mob to decide once.
constexpr int DECISION_STEPS = 7;
constexpr int DOOR_COLUMN = 15;

// The tests place gnomes at chosen distances from the player and step the whole world, so that
// leaders, doors, shots and blasts act on each other as in play. Distances are written as a
// position plus a width plus a gap, and the gaps are picked to fall on one side or the other of
// the 12 tiles, 384 px, within which a call or the crown works.
class GnomeFamilyTest : public test::MobFamilyFixture {
protected:
    // A corridor of rows 18 and 19 under a stone roof on row 17, closed by a door at column 15.
    void corridorWithDoor(bool gnomeDoor) {
        // The roof leaves the two door rows as the only way, so a gnome cannot go over the door.
        for (int c = 0; c < 60; ++c) world.setBlock(c, 17, *Block::STONE);
        if (gnomeDoor) {
            world.setBlock(DOOR_COLUMN, 18, *Block::CLOSED_GNOME_DOOR);
            world.setBlock(DOOR_COLUMN, 19, *Block::CLOSED_GNOME_DOOR);
        } else {
            blockItem(Item::WOOD_DOOR).setItem(DOOR_COLUMN, 18);
        }
    }
    void wearCrown(bool on) {
        // Slot 0 is where the crown is worn, and null empties it. The player's update that follows
        // is what makes the change felt by the gnomes, so a test can check them straight after.
        inventory.armors[0] = on ? stack(Item::GRINDOL_CROWN, 1, Item::GRINDOL_CROWN->durability) : nullptr;
        player.update(16);
    }
public:
    // Public because the tests are subclasses, and C++ does not let a subclass form a pointer to a
    // protected member through the base class name, as the signal connection does.
    void killed(CreatureEntity* c) { kills.push_back(c); }
    std::vector<CreatureEntity*> kills;

    // Counts the blast animations present in the world now, not all that ever were, so it must be
    // read soon after the blasts.
    int blasts() const {
        return int(std::count_if(world.entities.begin(), world.entities.end(), [](const auto& e) {
            return dynamic_cast<const BombEffectAnim*>(e.get()) != nullptr;
        }));
    }
};

TEST_F(GnomeFamilyTest, AGnomeFollowingThroughAClosedWoodenDoorOpensItAndWalksOn) {
    corridorWithDoor(false);
    auto& gnome = place<GnomeMinerEntity>(12 * 32);
    standOnFloor(player, 24 * 32);
    player.setGnomesCommander(&player);  // the bagpipes
    ASSERT_EQ(gnome.commander(), &player);
    // Holds the step at which the door first changed; 0 is a valid answer, so -1 stands for a door
    // still shut.
    int opened = -1;
    for (int i = 0; i < 200 && opened < 0; ++i) {
        steps(1);
        if (world.blockAt(DOOR_COLUMN, 18) != Block::CLOSED_WOOD_DOOR) opened = i;
    }
    ASSERT_GE(opened, 0) << "the door stayed shut";
    EXPECT_EQ(world.blockAt(DOOR_COLUMN, 18), Block::OPENED_WOOD_DOOR);
    EXPECT_EQ(world.blockAt(DOOR_COLUMN + 1, 18), Block::OPENED_WOOD_DOOR) << "swung the way it walks";
    steps(200);
    // An open door reaches into column 16, so a gnome past column 17, x 544, is clear of it.
    EXPECT_GT(gnome.position.x, (DOOR_COLUMN + 2) * 32.0) << "it walked on through";
}

TEST_F(GnomeFamilyTest, AGnomesOwnDoorStaysShutToAGnome) {
    corridorWithDoor(true);
    auto& gnome = place<GnomeWarriorEntity>(10 * 32);
    standOnFloor(player, 20 * 32);
    player.setGnomesCommander(&player);
    // 300 steps are 4.8 s, for a gnome that starts 160 px from the door and has the player waiting
    // beyond it.
    steps(300);
    EXPECT_EQ(world.blockAt(DOOR_COLUMN, 18), Block::CLOSED_GNOME_DOOR);
    EXPECT_LT(gnome.position.x, DOOR_COLUMN * 32.0);
}

TEST_F(GnomeFamilyTest, TheCrownLeadsGnomesWithinTwelveTilesAndLosingItStandsEveryOne) {
    standOnFloor(player, 800);
    auto& near = place<GnomeWarriorEntity>(800 - 300);
    auto& mate = place<GnomeMinerEntity>(800 - 200);
    // The gap of 400 px is just over the 384 px of 12 tiles, while the two on the left are 300 and
    // 200 px away. The mad gnome is nearer than 384 px too, so its refusal is not a matter of
    // distance.
    auto& far = place<GnomeMinerEntity>(800 + 24 + 400);
    auto& mad = place<MadGnomeEntity>(800 + 28 + 250);  // out of its sight of the player
    steps(DECISION_STEPS);
    // The gnomes need a decision to form their own pack, and the crown must then override an
    // existing leader rather than fill an empty place.
    ASSERT_EQ(mate.commander(), &near) << "a gnome pack of its own first";

    wearCrown(true);
    EXPECT_EQ(near.commander(), &player);
    EXPECT_EQ(mate.commander(), &player) << "taken from its gnome leader";
    EXPECT_NE(far.commander(), &player) << "beyond 12 tiles";
    EXPECT_FALSE(mad.hasCommander()) << "never bound";
    steps(60);
    EXPECT_EQ(near.state, CommanderMobEntity::FOLLOW_STATE);
    EXPECT_GT(near.position.x, 800 - 300 + 30) << "walking to the player";

    wearCrown(false);
    // The casts give the list one element type; a warrior and miners together would not let the
    // compiler deduce it.
    for (const CommanderMobEntity* g : {static_cast<CommanderMobEntity*>(&near), static_cast<CommanderMobEntity*>(&mate),
                                        static_cast<CommanderMobEntity*>(&far)}) {
        EXPECT_FALSE(g->hasCommander()) << g->name;
        EXPECT_EQ(g->state, MobEntity::IDLE_STATE) << g->name;
    }
}

TEST_F(GnomeFamilyTest, AGnomeThatLostThePlayerIsNotLedByHimAgain) {
    standOnFloor(player, 400);
    auto& gnome = place<GnomeWarriorEntity>(600);
    wearCrown(true);
    ASSERT_TRUE(gnome.hasCommander());
    // The player is now 700 px from the gnome, and the bond breaks only when the gnome next
    // decides.
    standOnFloor(player, 400 + 900);  // out of the relation radius at the gnome's decision
    steps(DECISION_STEPS);
    ASSERT_FALSE(gnome.hasCommander());
    standOnFloor(player, 400);
    player.update(16);
    steps(DECISION_STEPS);
    EXPECT_FALSE(gnome.hasCommander()) << "its last commander binds it no more";
    // commander() still names the last leader after the bond is gone, so hasCommander() is the one
    // to ask whether a gnome is being led.
    EXPECT_EQ(gnome.commander(), &player);
}

TEST_F(GnomeFamilyTest, WithTheCrownGnomesNearThePlayerTurnOnWhoeverHitsHimButNotWithBagpipesAlone) {
    standOnFloor(player, 800);
    auto& near = place<GnomeWarriorEntity>(800 - 300);
    auto& far = place<GnomeWarriorEntity>(800 + 24 + 420);
    auto& sheep = place<test::Sheep>(800 + 40);
    sheep.type = CreatureEntity::ANIMAL_TYPE;

    // The bagpipes come first: once the crown has made the sheep an enemy, a later check without
    // it would prove nothing.
    player.setGnomesCommander(&player);
    player.creatureAttacking(1, sheep);
    EXPECT_FALSE(near.isEnemy(sheep)) << "the bagpipes lead but do not take up his fights";

    wearCrown(true);
    // The same blow is repeated, so the crown is the only thing that differs.
    player.creatureAttacking(1, sheep);
    EXPECT_TRUE(near.isEnemy(sheep));
    EXPECT_FALSE(far.isEnemy(sheep));
    // The sheep is an enemy at once, but the gnome picks it as target only at its next decision.
    steps(DECISION_STEPS);
    EXPECT_EQ(near.target(), &sheep);
}

TEST_F(GnomeFamilyTest, AGnomeGreetsThePlayerTheFirstTimeHeComesWithinSixTilesBothWays) {
    auto& gnome = place<GnomeWarriorEntity>(300);
    gnome.initialStay();
    // Six tiles are 192 px: 150 across is within them and 250 up is not, so a test on one axis
    // alone would greet here.
    player.setPosition(gnome.center.x + 150, gnome.center.y - 250);  // near across, too far up
    steps(2);
    EXPECT_FALSE(gnome.hasGreeted());
    standOnFloor(player, gnome.center.x + 150);
    steps(1);
    EXPECT_TRUE(gnome.hasGreeted());
}

TEST_F(GnomeFamilyTest, TheChiefLeadsNoneFollowsNoneYetTakesUpTheCrownWearersFight) {
    standOnFloor(player, 800);
    // At 340 px from the player the chief is within the 384 px of the crown, so its staying free
    // is not a matter of distance.
    auto& chief = place<UGnomeEntity>(800 - 340);  // first in the world, so first to lead if it could
    auto& warrior = place<GnomeWarriorEntity>(800 - 250);
    auto& far = place<UGnomeEntity>(800 + 24 + 420);
    steps(DECISION_STEPS);
    EXPECT_FALSE(warrior.hasCommander()) << "the chief leads no pack";

    wearCrown(true);
    EXPECT_EQ(warrior.commander(), &player);
    EXPECT_FALSE(chief.hasCommander()) << "nor does it follow the crown";
    auto& sheep = place<test::Sheep>(800 + 40);
    sheep.type = CreatureEntity::ANIMAL_TYPE;
    player.creatureAttacking(1, sheep);
    EXPECT_TRUE(chief.isEnemy(sheep)) << "it answers the call all the same";
    EXPECT_FALSE(far.isEnemy(sheep)) << "beyond 12 tiles";
}

TEST_F(GnomeFamilyTest, AChiefHitByThePlayerHuntsHimFromAnywhereAndCallsItsPeople) {
    auto& chief = place<UGnomeEntity>(300);
    // The gaps from the chief are 300 and 420 px, either side of 384, so the call reaches the
    // first miner and not the second.
    auto& near = place<GnomeMinerEntity>(300 + 30 + 300);
    auto& far = place<GnomeMinerEntity>(300 + 30 + 420);
    steps(DECISION_STEPS);
    // Makes sure the hunt below comes from the blow and was not already under way.
    ASSERT_NE(chief.state, CombatMobEntity::CHASE_STATE) << "a person is no prey of a gnome";
    chief.creatureAttacking(1, player);
    EXPECT_TRUE(near.isEnemy(player));
    EXPECT_FALSE(far.isEnemy(player));
    steps(DECISION_STEPS);
    EXPECT_EQ(chief.target(), &player) << "far beyond its sight";
    EXPECT_EQ(chief.state, CombatMobEntity::CHASE_STATE);
}

TEST_F(GnomeFamilyTest, TheChiefsTorchFallsInAboutOneKillInTwentyOfThePlayersShare) {
    auto& chief = place<UGnomeEntity>(300);
    EXPECT_TRUE(chief.unique);
    EXPECT_EQ(chief.maxHealth(), 54);
    const auto torches = [&] {
        int n = 0;
        // Counts the item entities that are torches, skipping other loot and those already leaving
        // the world.
        for (const auto& e : world.entitiesOnGround)
            if (auto* item = dynamic_cast<ItemEntity*>(e.get()); item && !item->leaving && item->itemStack->item == Item::TORCH) ++n;
        return n;
    };
    struct Case {
        double share;
        int least, most;
    };
    // One in twenty of 4000 kills is 200 torches at a full share and 100 at half. The bounds lie
    // about three standard deviations either side, since single draws are left to chance; a share
    // of 0 must give none at all.
    for (const Case c : {Case{0, 0, 0}, Case{0.5, 70, 130}, Case{1, 160, 240}}) {
        // The count reads the ground, so each share has to start from an empty one.
        world.removeAllEntitiesOnGround();
        chief.percentDamage = c.share;
        for (int i = 0; i < 4000; ++i) chief.dropLoot();
        EXPECT_GE(torches(), c.least) << "share " << c.share;
        EXPECT_LE(torches(), c.most) << "share " << c.share;
    }
}

TEST_F(GnomeFamilyTest, TheAlchemistFreezesFromAfarStandsWhileCoolingAndNeverFreezesItself) {
    auto& alchemist = place<GnomeAlchemistEntity>(300);
    auto& spider = place<SpiderEntity>(300 + 30 + 200);
    spider.enemiesTypes = 0;  // a target that stays put
    steps(DECISION_STEPS);
    ASSERT_EQ(alchemist.state, CombatMobEntity::ATTACK_STATE) << "in reach it throws at once";
    ASSERT_EQ(world.projectiles.size(), 1u);
    EXPECT_NE(dynamic_cast<PotionFrostEntity*>(world.projectiles[0].get()), nullptr);
    // The flight of the potion is not timed exactly; the loop ends when the frost lands or after
    // 40 steps.
    for (int i = 0; i < 40 && !spider.hasBuff(*Buff::freezing); ++i) steps(1);
    EXPECT_TRUE(spider.hasBuff(*Buff::freezing));
    EXPECT_EQ(spider.health, spider.maxHealth()) << "the frost does no harm";
    EXPECT_TRUE(spider.isEnemy(alchemist)) << "the victim turns on the thrower";

    // Cooling down in reach, it stands.
    steps(35);
    ASSERT_EQ(alchemist.state, CombatMobEntity::CHASE_STATE);
    const double x = alchemist.position.x;
    steps(5);
    // Chase is also the state of waiting for the next throw, so standing still is shown by a
    // position that is exactly equal after five steps.
    EXPECT_EQ(alchemist.position.x, x);
    EXPECT_FALSE(alchemist.addBuff(*Buff::freezing, 15));
    EXPECT_FALSE(alchemist.hasBuff(*Buff::freezing));
}

TEST_F(GnomeFamilyTest, AMadGnomeBlowsUpHalfASecondAfterItStartsEvenWithItsTargetGone) {
    const Connection counting = player.killedCreatureSignal.connect(this, &GnomeFamilyTest::killed);
    auto& mad = place<MadGnomeEntity>(400);
    auto& gnome = place<GnomeMinerEntity>(400 - 200);
    gnome.initialStay();
    // The handle tells whether the miner still exists, and is asked before its health is read,
    // since a miner killed by the blast might be gone.
    const Handle<CreatureEntity> miner(&gnome);
    standOnFloor(player, 400 + 30 + 20);
    int started = -1;
    for (int i = 0; i < 30 && started < 0; ++i) {
        steps(1);
        if (mad.state == CombatMobEntity::ATTACK_STATE) started = i;
    }
    ASSERT_GE(started, 0) << "the player in reach";
    const int health = player.health;
    standOnFloor(player, 1900);  // the target runs off
    // 30 steps end at 480 ms and two more reach 512, so the pair of checks closes in on the blast
    // at 500 ms.
    steps(30);  // 480 ms
    EXPECT_TRUE(present(&mad)) << "not yet";
    EXPECT_EQ(blasts(), 0);
    steps(2);
    EXPECT_FALSE(present(&mad)) << "gone in its own blast";
    EXPECT_EQ(blasts(), 1);
    ASSERT_TRUE(miner) << "too far to die of it";
    EXPECT_LT(gnome.health, gnome.maxHealth()) << "the blast spares no gnome";
    EXPECT_EQ(player.health, health) << "far off now";
    // Column 12 covers x 384 to 416, the floor under the mad gnome's left edge at 400.
    EXPECT_EQ(world.blockAt(12, FLOOR_ROW), Block::STONE) << "no block breaks";
    EXPECT_EQ(kills, std::vector<CreatureEntity*>{&mad}) << "counted among the player's kills";
}

TEST_F(GnomeFamilyTest, ABlastSetsOffEveryMadGnomeItKillsAndTheChainStopsWithTheLast) {
    std::vector<MadGnomeEntity*> row;
    // The four stand at 300, 450, 600 and 750. The bomb goes off in column 300 / 32 = 9, beside
    // the first, and the others are left to the chain.
    for (int i = 0; i < 4; ++i) row.push_back(&place<MadGnomeEntity>(300 + i * 150));
    auto& bySword = place<MadGnomeEntity>(1500);
    auto& bystander = place<GnomeMinerEntity>(1500 + 60);
    {
        // The explosion happens inside a world step, and the results are read only after the scope
        // has closed it.
        World::Step step(world);
        world.explosion(300 / 32, FLOOR_ROW - 1, 4, nullptr);  // a bomb beside the first
    }
    for (MadGnomeEntity* g : row) EXPECT_FALSE(g->alive);
    // Four blasts for four gnomes: one that went off twice, or not at all, would change the count.
    EXPECT_EQ(blasts(), 4) << "each went off once";

    bySword.creatureAttacking(1000, player);
    EXPECT_FALSE(bySword.alive);
    EXPECT_EQ(blasts(), 4) << "a blade sets off nothing";
    // The miner stands 60 px away, closer than the 150 px the chain bridged above, so a blast here
    // would have hurt it.
    EXPECT_EQ(bystander.health, bystander.maxHealth());
}

}  // namespace
}  // namespace tessaly
