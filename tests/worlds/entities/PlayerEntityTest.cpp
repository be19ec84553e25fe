/*
 * Exercises the player on a stone floor with a real inventory, from blows and armour through
 * experience, death and saving to controls, pick-ups and the leading of gnomes. The fixture puts
 * player, world, game and managers together before each test, so a test only sets what it needs
 * and calls the player or steps it by 16 ms. Many checks follow one another on the same player, so
 * each expected number builds on the health, wear or experience left by the lines before it.
 * Inserting a call in the middle therefore shifts the numbers after it.
 */
#include "worlds/entities/PlayerEntity.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "worlds/Experience.h"
#include "worlds/Buff.h"
#include "worlds/entities/ExperienceEntity.h"
#include "worlds/entities/PlayerTestSupport.h"
#include "worlds/entities/CommanderMobEntity.h"
#include "worlds/entities/MobEntity.h"

namespace tessaly {
namespace {

class PlayerEntityTest : public test::PlayerFixture {};

TEST_F(PlayerEntityTest, ArmourSoftensBlowsByHalfItsDefenceAndWearsOnEveryBlow) {
    auto& helmet = helmetWith({}, 5);
    inventory.armors[0] = worn(helmet);
    test::Sheep wolf;
    // A defence of 5 takes off 2.5, rounded up to 3, so 7 of the 10 points arrive and 100 becomes
    // 93. The helmet loses one point of durability however strong the blow is.
    player.creatureAttacking(10, wolf);
    EXPECT_EQ(player.health, 93) << "5 x 0.5 rounds up to 3";
    EXPECT_EQ(inventory.armors[0]->durability(), 99);
    EXPECT_TRUE(player.isEnemy(wolf)) << "the attacker became an enemy";

    // Half of 20 would swallow the 2 points whole, but one point is let through: 93 - 1 = 92. The
    // new helmet starts at 100 again, so its 99 below comes from this blow alone.
    inventory.armors[0] = worn(helmetWith({}, 20));
    player.trapDamage(2);
    EXPECT_EQ(player.health, 92) << "at least 1 gets through";

    // Falls, magma and poison come as general harm: not softened, no wear.
    player.generalDamage(12);
    EXPECT_EQ(player.health, 80);
    EXPECT_EQ(inventory.armors[0]->durability(), 99);

    // The protecting piece goes into the second slot, so the helmet in the first one stays on and
    // can show that a blocked blast costs no wear.
    inventory.armors[1] = worn(helmetWith({{Ability::PROTECTION_FROM_EXPLOSION, 0}}));
    player.explosionDamage(50);
    EXPECT_EQ(player.health, 80);
    EXPECT_EQ(inventory.armors[0]->durability(), 99) << "a blocked blast wears nothing";
}

TEST_F(PlayerEntityTest, ExperienceSetsTheLevelAndAGainAcrossLevelsAnnouncesTheLastOnce) {
    std::vector<int> announced;
    player.levelUpSignal.add(this, [&](int level) { announced.push_back(level); });
    player.setExperience(500000);
    EXPECT_EQ(player.experience(), Experience::maxExperience());
    EXPECT_EQ(player.level, 99);
    EXPECT_TRUE(announced.empty()) << "setting is no level-up";
    player.setExperience(0);
    // Health is lowered first so that the refill by the level-up can be seen.
    player.health = 10;
    // 500 points lead from level 1 past level 2 to level 3 in one gain; the listener hears only 3,
    // and the effect starts once.
    player.addExperience(500);
    EXPECT_EQ(player.level, 3);
    EXPECT_EQ(announced, std::vector<int>{3});
    EXPECT_EQ(player.health, player.maxHealth());
    EXPECT_EQ(started(Effect::LEVEL_UP), 1);

    player.addBuff(*Buff::experience, 60);
    // With the buff a gain counts three times: 500 + 3 * 50 = 650. The second gain of 50 is
    // dropped because changes are switched off.
    player.addExperience(50);
    EXPECT_EQ(player.experience(), 650);
    player.canChangeExperience = false;
    player.addExperience(50);
    EXPECT_EQ(player.experience(), 650);
    // The listener holds a reference to a local list while the player outlives the test body, so
    // it is taken off before that list is gone.
    player.levelUpSignal.remove(this, [&](int) {});
}

TEST_F(PlayerEntityTest, DeathCostsExperienceButNotTheLevelAndTheExperienceBuffSurvives) {
    player.setExperience(250);
    player.addBuff(*Buff::experience, 60);
    player.addBuff(*Buff::speed, 60);
    player.trapDamage(1000);
    player.death();
    // Dying takes 13 of the 250 points, and what is left is still enough for level 2.
    EXPECT_EQ(player.experience(), 237);
    EXPECT_EQ(player.level, 2);
    EXPECT_TRUE(player.hasBuff(*Buff::experience));
    EXPECT_FALSE(player.hasBuff(*Buff::speed));
    EXPECT_TRUE(player.killed);
}

TEST_F(PlayerEntityTest, AKillPaysAnOrbByThePlayersShareAndIsAlwaysAnnounced) {
    std::vector<CreatureEntity*> kills;
    player.killedCreatureSignal.add(this, [&](CreatureEntity* c) { kills.push_back(c); });
    player.setExperience(Experience::levelToExperience(5));
    MobEntity mob;
    mob.level = 8;  // worth 13 to a level-5 player
    // The orb carries the player's share of the damage: 13 * 0.4 = 5.2, cut to 5.
    mob.percentDamage = 0.4;
    mob.setPosition(100, 200);
    player.onKilledCreature(mob);
    ASSERT_EQ(world.entitiesOnGround.size(), 1u);
    EXPECT_EQ(static_cast<ExperienceEntity*>(world.entitiesOnGround[0].get())->experience(), 5);

    MobEntity untouched;  // killed by a blast the player never joined
    untouched.level = 8;
    // Two kills leave no orb: one in which the player had no share of the damage, and one made
    // when experience is already at its maximum. Both still reach the listener, hence three kills
    // and one orb.
    player.onKilledCreature(untouched);
    player.setExperience(Experience::maxExperience());
    player.onKilledCreature(mob);
    EXPECT_EQ(world.entitiesOnGround.size(), 1u);
    EXPECT_EQ(kills.size(), 3u);
    player.killedCreatureSignal.remove(this, [&](CreatureEntity*) {});
}

TEST_F(PlayerEntityTest, TheRecordKeepsLooksExperienceAndHealth) {
    nlohmann::json record = {{"gender", false}, {"hair", 2}, {"head", 1}, {"hair_color", 3}, {"level", 50},
                             {"experience", 0}, {"another_data", {{"health", 180}}}};
    // The stored health of 180 is above the limit that goes with level 3, so loading cuts it to
    // 140. The stored level of 50 has no say.
    player.setExperience(Experience::levelToExperience(3));  // a limit of 140
    record["experience"] = Experience::levelToExperience(3);
    player.load(record);
    EXPECT_FALSE(player.gender);
    // Packs the three looks into one number, hair as hundreds, head as tens and colour as ones, so
    // that two swapped fields would show: 2, 1, 3 gives 213.
    EXPECT_EQ(player.hairIndex * 100 + player.headIndex * 10 + player.hairColorIndex, 213);
    EXPECT_EQ(player.level, 3) << "the level follows the experience, not the stored level";
    EXPECT_EQ(player.health, 140);

    record["another_data"] = nlohmann::json::object();
    record["experience"] = 0;
    player.load(record);
    EXPECT_EQ(player.level, 1);
    EXPECT_EQ(player.health, 100) << "no stored health is full health";

    nlohmann::json looksOnly = {{"gender", true}, {"experience", 5000}};
    player.load(looksOnly);
    EXPECT_TRUE(player.gender);
    EXPECT_EQ(player.experience(), 0) << "without another_data only the looks are read";

    nlohmann::json out = {{"another_data", {{"items", 1}}}};
    player.health = 40;
    player.save(out);
    EXPECT_EQ(out["another_data"]["health"], 40);
    EXPECT_EQ(out["another_data"]["items"], 1) << "what others wrote stays";
    EXPECT_EQ(out["another_data"]["experience_version"], 1);
    // Reading a missing key of a non-const json object adds it as null, so this holds for an
    // absent name as well as for a null one.
    EXPECT_EQ(out["name"], nullptr);
    player.trapDamage(1000);
    player.save(out);
    // A dead player is written with full health, so the record does not bring back a player with
    // none.
    EXPECT_EQ(out["another_data"]["health"], player.maxHealth()) << "saved while dead";
}

TEST_F(PlayerEntityTest, ControlsWalkLeftFirstAndAHeldJumpDoesNotJumpAgainOnLanding) {
    // The fixture only places the player at floor height; the ground is found by stepping, and the
    // jump checks need it.
    steps(2);
    ASSERT_TRUE(player.onGround);
    player.leftControl = player.rightControl = true;
    steps(1);
    EXPECT_EQ(player.direction, CreatureEntity::LEFT_DIRECTION);
    EXPECT_LT(player.velocity.x, 0);
    EXPECT_FALSE(player.leftControl || player.rightControl) << "flags are cleared each step";

    // y grows downward, so the highest point is the smallest y. The flag wasOnGround starts as
    // true so that standing there at the outset is not taken for a landing.
    double highest = player.position.y;
    int landings = 0;
    bool wasOnGround = true;
    for (int i = 0; i < 200; ++i) {
        // The flag is cleared by each step, so holding the key means setting it again before each
        // one; a step without it counts as letting go.
        player.jumpControl = true;
        steps(1);
        highest = std::min(highest, player.position.y);
        if (player.onGround && !wasOnGround) ++landings;
        wasOnGround = player.onGround;
    }
    EXPECT_LT(highest, FLOOR_TOP - player.height - 64) << "a held jump rises high";
    EXPECT_EQ(landings, 1);
    EXPECT_TRUE(player.onGround) << "still held: no second jump";
    steps(1);  // released
    player.jumpControl = true;
    steps(2);
    EXPECT_FALSE(player.onGround) << "pressed again: a new jump";
}

TEST_F(PlayerEntityTest, PickUpsPlayOneSoundPerStepAndReachTheStatistics) {
    // The first call only sets the mark, so sounds asked for during setup are not counted. Five
    // pick-ups within one step then give one sound, and after 7 * 16 = 112 ms another may play.
    soundsAsked();
    for (int i = 0; i < 4; ++i) player.onPickUpItem(std::make_shared<ItemStack>(Item::WOOD, 0, 1));
    EXPECT_FALSE(statistics.bookShadowsPickedUp);
    player.onPickUpItem(std::make_shared<ItemStack>(Item::BOOK_SHADOWS, 0, 1));
    EXPECT_EQ(soundsAsked(), 1);
    EXPECT_TRUE(statistics.bookShadowsPickedUp);
    steps(7);  // 112 ms
    player.onPickUpItem(std::make_shared<ItemStack>(Item::WOOD, 0, 1));
    EXPECT_EQ(soundsAsked(), 1);
}

TEST_F(PlayerEntityTest, TheCrownLeadsNearbyGnomesAndTakingItOffLetsThemAllGo) {
    auto* near = world.addCreature(std::make_unique<CommanderMobEntity>());
    auto* far = world.addCreature(std::make_unique<CommanderMobEntity>());
    // Both get the type the crown's ability speaks of; the world owns them and hands back plain
    // pointers.
    near->type = far->type = CreatureEntity::GNOME_TYPE;
    near->setPosition(player.position.x + 300, player.position.y);
    far->setPosition(player.position.x + 1000, player.position.y);
    far->setCommander(near);
    inventory.armors[0] = worn(helmetWith({{Ability::FRIENDLY_FOR_GNOMES, 0}}));
    steps(1);
    EXPECT_EQ(near->commander(), &player);
    EXPECT_EQ(far->commander(), near) << "out of reach keeps its own";
    inventory.armors[0] = nullptr;
    steps(1);
    EXPECT_EQ(near->commander(), nullptr);
    // This gnome followed the other gnome and not the player, yet it loses its leader too: taking
    // the crown off clears the commander whoever that was.
    EXPECT_EQ(far->commander(), nullptr) << "released at any distance";
}

}  // namespace
}  // namespace tessaly
