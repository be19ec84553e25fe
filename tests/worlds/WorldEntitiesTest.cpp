/*
 * Drives a fixture's world through its add, remove, drop and explosion calls, then reads the
 * public lists back to see where each object went. Objects handed over as unique_ptr belong to the
 * world, while the player is lent to it and must not be deleted by it. An explicit removal clears
 * the flags, sends the signal and then calls destroy; an object that merely turns inactive waits
 * for the next update to be taken out. Small subclasses override callbacks to record what the
 * world told them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Game.h"
#include "worlds/entities/Entities.h"
#include "worlds/entities/PlayerEntity.h"
#include "support/WorldFixture.h"
#include "worlds/entities/NpcEntity.h"
#include "worlds/entities/MobEntity.h"

namespace tessaly {
namespace {

using Log = std::vector<std::string>;

// Writes to a journal shared with the test instead of running the base destroy, so the order of
// signal and destroy shows as the order of the strings.
struct LoggedMob : MobEntity {
    LoggedMob(Log& journal, std::string mobName) : log(journal), name(std::move(mobName)) {}
    void destroy() override { log.push_back("destroy " + name); }
    Log& log;
    std::string name;
};

struct Hero : PlayerEntity {
    void onKilledCreature(CreatureEntity& creature) override { kills.push_back(&creature); }
    std::vector<CreatureEntity*> kills;
};

class WorldEntitiesTest : public test::WorldFixture {};

TEST_F(WorldEntitiesTest, PlayerDrawsLastAndOnlyLeavesWithoutBeingDeleted) {
    Hero hero;
    world.setPlayer(&hero);
    world.addCreature(&hero);
    // Added after the hero, yet expected at the front of the render list: the player keeps the
    // back whatever the order of adding.
    auto* npc = world.addCreature(std::make_unique<CharacterEntity>());
    ASSERT_EQ(world._charactersRender.size(), 2u);
    EXPECT_EQ(world._charactersRender.front(), npc);
    EXPECT_EQ(world._charactersRender.back(), &hero);
    EXPECT_TRUE(hero.alive && hero.active);
    world.removeCreature(&hero);
    world.update(16);  // the step deletes what left, the lent player excepted
    EXPECT_FALSE(hero.alive);
    world.addCreature(&hero);  // respawn
    EXPECT_TRUE(world.hasCreature(&hero));
    world.removeCreature(&hero);
}

TEST_F(WorldEntitiesTest, RemovalSignalsBeforeDestroyAndOnlyOnce) {
    Log log;
    auto* mob = world.addCreature(std::make_unique<LoggedMob>(log, "wolf"));
    auto* boss = world.addCreature([&] {
        auto b = std::make_unique<LoggedMob>(log, "golem");
        // Set before the world receives the mob, since this flag decides between _uniqueMobsRender
        // and _mobsRender.
        b->unique = true;
        return b;
    }());
    EXPECT_EQ(world._mobsRender, std::vector<MobEntity*>{mob});
    EXPECT_EQ(world._uniqueMobsRender, std::vector<MobEntity*>{boss});
    world.creatureRemovedSignal.add(&log, [&](CreatureEntity* c) {
        // The condition groups as (active || alive), so "gone" shows that both flags are already
        // cleared when listeners hear of the removal.
        log.push_back(std::string("removed ") + (c->active || c->alive ? "live" : "gone"));
    });
    world.removeCreature(mob);
    world.removeCreature(mob);  // in no list any more: no second signal, no second destroy
    EXPECT_EQ(log, (Log{"removed gone", "destroy wolf"}));
    EXPECT_TRUE(world._mobsRender.empty());
    EXPECT_EQ(world.creatures.size(), 1u);
}

TEST_F(WorldEntitiesTest, HandlesReadEmptyOnceTheWorldLetsGo) {
    auto* mob = world.addCreature(std::make_unique<MobEntity>());
    auto* trap = world.addCollider(std::make_unique<ColliderEntity>());
    trap->targets.emplace_back(mob);
    auto* arrow = world.addProjectile(std::make_unique<ProjectileEntity>());
    arrow->owner = mob;
    EXPECT_TRUE(trap->targets[0].is(mob));
    // A copy held outside the trap: the sweep erases the trap's own entry, so what a handle reads
    // after the deletion has to be checked on one kept elsewhere.
    const Handle<CreatureEntity> held = trap->targets[0];
    mob->active = false;
    world.update(16);  // the step takes the mob out and deletes it
    EXPECT_EQ(held.get(), nullptr);
    EXPECT_TRUE(trap->targets.empty()) << "the sweep takes the empty entry out";
    EXPECT_FALSE(arrow->owner);
}

TEST_F(WorldEntitiesTest, DecorsCollidersAndTheErrorsOfMissingObjects) {
    DecorEntity stray;
    world.removeDecor(&stray);  // not the world's: not destroyed, nothing happens
    auto* lamp = world.addDecor(std::make_unique<DecorEntity>(), true);
    EXPECT_TRUE(lamp->rear);
    EXPECT_EQ(world._rearDecorsRender, std::vector<DecorEntity*>{lamp});
    world.removeDecor(lamp);
    EXPECT_TRUE(world.decors.empty());
    EXPECT_TRUE(world._rearDecorsRender.empty());

    // Each call must throw MissingArgument carrying its own id; one that returns normally runs on
    // into ADD_FAILURE. The empty unique_ptr has a named type so that it reaches the addCreature
    // overload that takes ownership.
    struct Case {
        std::function<void()> call;
        int errorId;
    } cases[] = {
        {[&] { world.addCreature(std::unique_ptr<MobEntity>()); }, World::ADD_CREATURE_ERROR},
        {[&] { world.removeCreature(nullptr); }, World::REMOVE_CREATURE_ERROR},
        {[&] { world.addParticle(nullptr); }, World::ADD_PARTICLE_ERROR},
        {[&] { world.addEntity(nullptr); }, World::ADD_ENTITY_ERROR},
        {[&] { world.addCollider(nullptr); }, World::ADD_COLLIDER_ERROR},
        {[&] { world.removeCollider(nullptr); }, World::REMOVE_COLLIDER_ERROR},
        {[&] { world.addDecor(nullptr); }, World::ADD_DECOR_ERROR},
        {[&] { world.removeDecor(nullptr); }, World::REMOVE_DECOR_ERROR},
        {[&] { world.addProjectile(nullptr); }, World::ADD_PROJECTILE_ERROR},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << "no error for id " << c.errorId;
        } catch (const World::MissingArgument& e) {
            EXPECT_EQ(e.errorID, c.errorId);
            EXPECT_STREQ(e.what(), "");
        }
    }
}

TEST_F(WorldEntitiesTest, DropsLandWhereAndHowTheyAreThrown) {
    Hero hero;
    hero.setPosition(100, 200);
    hero.direction = -1;
    world.setPlayer(&hero);
    world.dropProjectileItem(static_cast<int>(100.7), static_cast<int>(50.2), &torchItem);
    world.dropPlayerItem(std::make_shared<ItemStack>(&torchItem));
    world.dropExperience(5, 6, 30, 0.5, true);
    ASSERT_EQ(world.entitiesOnGround.size(), 3u);
    // The static casts here and below are unchecked and lean on entitiesOnGround keeping the order
    // of the three drops: projectile item, player item, experience.
    auto* shot = static_cast<ItemEntity*>(world.entitiesOnGround[0].get());
    EXPECT_EQ(shot->position.x, 100);
    EXPECT_EQ(shot->position.y, 50);
    // Let fall from the shot: no sideways speed.
    EXPECT_EQ(shot->velocity().x, 0);
    EXPECT_EQ(shot->velocity().y, -6);
    auto* thrown = static_cast<ItemEntity*>(world.entitiesOnGround[1].get());
    EXPECT_LE(thrown->velocity().x, -20) << "thrown the way the player faces";
    EXPECT_EQ(thrown->position.x, hero.center.x);
    EXPECT_EQ(static_cast<ExperienceEntity*>(world.entitiesOnGround[2].get())->experience(), 30);
}

// A 32 x 32 creature whose centre stands at an offset from the blast's centre.
MobEntity* creatureAt(World& world, double dx, double dy, int health = 1000) {
    // 16 * 32 + 16 = 528 is the middle of cell 16, and the last 16 is half the creature's size.
    // With dx = 64 the corner lies at 576 and the centre at 592, 64 px from the blast.
    auto mob = std::make_unique<MobEntity>(16 * 32 + 16 + dx - 16, 16 * 32 + 16 + dy - 16, 32, 32);
    mob->setPosition(mob->position.x, mob->position.y);  // the constructor leaves the centre at the corner
    mob->health = health;
    return world.addCreature(std::move(mob));
}

TEST_F(WorldEntitiesTest, ExplosionPushesAndHurtsByDistance) {
    MobEntity* level = creatureAt(world, 0, 0);
    MobEntity* right = creatureAt(world, 64, 0);
    MobEntity* rim = creatureAt(world, 0, 140);   // a corner within 128 px, the centre beyond
    MobEntity* away = creatureAt(world, 300, 0);  // wholly outside
    // The reach is 4 cells of 32 px, so 128 px, and the expected values fit k = 1 - distance / 128
    // with 160 damage and a push of 20 at full strength. At 64 px k is 0.5, giving 80 damage and a
    // push of 10; at 140 px it would be negative and counts as 0.
    world.explosion(16, 16, 4, nullptr);
    EXPECT_EQ(level->health, 1000 - 160);
    EXPECT_LT(level->velocity.x, 0);  // level with the centre: pushed left
    EXPECT_DOUBLE_EQ(level->velocity.y, -20);
    EXPECT_EQ(right->health, 1000 - 80);
    EXPECT_DOUBLE_EQ(right->velocity.x, 10);
    EXPECT_EQ(rim->health, 1000);  // in the blast with k = 0: no push, no damage
    EXPECT_DOUBLE_EQ(rim->velocity.y, 0);
    EXPECT_EQ(away->health, 1000);
}

TEST_F(WorldEntitiesTest, ExplosionCreditsOnlyCreaturesItKills) {
    Hero hero;
    hero.setPosition(0, 0);
    world.setPlayer(&hero);
    struct Tracked : MobEntity {
        using MobEntity::MobEntity;
        void explosionDynamiteDamage(int amount) override { playerShare += amount; }
        int playerShare = 0;
    };
    auto* victim = static_cast<Tracked*>(world.addCreature(std::make_unique<Tracked>(16 * 32, 16 * 32, 32, 32)));
    victim->setPosition(16 * 32, 16 * 32);
    // Less than the 160 dealt at the centre, so the first blast kills. The share recorded below is
    // still the full 160, not the 50 health that was left to take.
    victim->health = 50;
    MobEntity* corpse = creatureAt(world, 10, 0, 50);
    corpse->alive = false;  // already dead when the blast begins
    world.explosion(16, 16, 4, &hero);
    EXPECT_EQ(hero.kills, std::vector<CreatureEntity*>{victim});
    EXPECT_EQ(victim->playerShare, 160);
    world.explosion(16, 16, 4, victim);  // a blast not of the player records no share
    EXPECT_EQ(victim->playerShare, 160);
}

}  // namespace
}  // namespace tessaly

namespace tessaly {
namespace {

TEST_F(WorldEntitiesTest, CleanUpsSpareCharactersUnlessAskedAndTheClockWraps) {
    world.addCreature(std::make_unique<MobEntity>());
    auto* trader = world.addCreature(std::make_unique<NpcEntity>());
    // With the trader between two mobs, the clean-up has to remove entries on both sides of one it
    // keeps without skipping any.
    world.addCreature(std::make_unique<MobEntity>());
    world.removeAllCreatures();
    ASSERT_EQ(world.creatures.size(), 1u);
    EXPECT_EQ(world.creatures[0].get(), trader);
    world.removeAllCreatures(true);
    EXPECT_TRUE(world.creatures.empty());

    struct Day : World {
        // 24 hours of 60 game minutes at 1000 ms each. From 23:30, which is 1410000, one hour adds
        // 60000 and makes 1470000, which wraps to 30000.
        int maxGameTime() const override { return 1440000; }
    } earth;
    earth.setGameTime(23, 30);
    earth.setDate(30, 12, 4);
    earth.addGameTime(1, 0);
    EXPECT_EQ(earth.gameTime, 30 * 1000);  // 00:30
    EXPECT_EQ(earth.day, 30);  // the date is not the clock's to change
}

}  // namespace
}  // namespace tessaly
