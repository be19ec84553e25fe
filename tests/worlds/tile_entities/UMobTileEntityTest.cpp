/*
 * Drives the spawners of unique bosses and settlement gnomes through waking, creating, losing and
 * respawning their creature, and through saving. Most tests call a spawner's update directly, one
 * call being one tick, while steps runs the whole world. A spawner learns that its creature has
 * gone through the world's removal signal, and a kill leads to a respawn where a plain removal
 * does not. The gargoyle differs in having a statue of blocks that gives way to its robot and
 * comes back later.
 */
#include <gtest/gtest.h>

#include <set>

#include "Text.h"
#include "platform/ByteBuffer.h"
#include "worlds/tile_entities/BossWorldFixture.h"
#include "worlds/ItemStack.h"
#include "worlds/entities/mobs/GnomeAlchemistEntity.h"
#include "worlds/entities/mobs/GnomeEntities.h"
#include "worlds/entities/mobs/unique/UBigSpiderEntity.h"
#include "worlds/entities/mobs/unique/UGnomeEntity.h"
#include "worlds/entities/mobs/unique/UTransformerEntity.h"
#include "worlds/entities/mobs/unique/UZombieEntity.h"
#include "worlds/entities/mobs/unique/UfoEntity.h"

namespace tessaly {
namespace {

class UMobTileEntityTest : public test::BossWorldFixture {
protected:
    // The argument stays 0 because progress is counted in calls: the respawn tests below advance
    // their timer this way.
    void tickN(UMobTileEntity& s, int n) {
        for (int i = 0; i < n; ++i) s.update(0);
    }
};

TEST_F(UMobTileEntityTest, EachSpawnerWakesAtItsOwnPlayerLevel) {
    const struct {
        int type;
        int level;
        bool aggressive;
    } kinds[] = {
        {TileEntity::GARGOYLE_TYPE, 1, true},        {TileEntity::BIG_SPIDER_TYPE, 5, true},
        {TileEntity::ZOMBIE_TYPE, 6, true},          {TileEntity::STONE_GOLEM_TYPE, 7, true},
        {TileEntity::GNOME_TYPE, 0, false},          {TileEntity::GNOME_ALCHEMIST_TYPE, 0, false},
        {TileEntity::GNOME_MINER_TYPE, 0, false},    {TileEntity::GNOME_WARRIOR_TYPE, 0, false},
    };
    std::vector<UMobTileEntity*> spawners;
    int column = 100;
    for (const auto& k : kinds) {
        spawners.push_back(world.addSingleUniqueMobSpawn(column, 20, k.type));
        // Ten columns between spawners keep the gargoyle's statue, which covers columns 99 to 101,
        // clear of its neighbour.
        column += 10;
    }
    // The same spawners are used as the level climbs, so one that woke earlier must also stay
    // awake. At level 4 only the gargoyle and the four gnome kinds are active; at level 5 the
    // spider joins them.
    for (int level : {1, 4, 5, 6, 7, 9}) {
        player.level = level;
        world.activateUniqueMobsSpawns(level);
        for (size_t i = 0; i < spawners.size(); ++i) {
            SCOPED_TRACE(std::to_string(level) + " " + std::to_string(kinds[i].type));
            EXPECT_EQ(spawners[i]->requiredLevel, kinds[i].level);
            EXPECT_EQ(spawners[i]->aggressive, kinds[i].aggressive);
            EXPECT_EQ(spawners[i]->active, level >= kinds[i].level);
            EXPECT_EQ(spawners[i]->alive, spawners[i]->active);
        }
    }
    // The gargoyle's statue stands over its tile with the panel at its top-left.
    EXPECT_EQ(world.blockAt(100, 20), Block::GARGOYLE);
    EXPECT_EQ(world.blockAt(99, 19), Block::GARGOYLE);
    EXPECT_EQ(world.blockAt(101, 21), Block::GARGOYLE);
    EXPECT_NE(world.getTileEntity(99, 19, TileEntity::ROBOT_PANEL_TYPE), nullptr);
}

TEST_F(UMobTileEntityTest, ABossComesOnlyOffScreenWithinTheDropBandAndWhileTheLevelHolds) {
    player.level = 5;
    auto* s = spawner<UBigSpiderTileEntity>(0, 0);
    // Activation takes an added point as the spawner's tile, replacing the (0, 0) it was built
    // with.
    s->addSpawnPosition(screen.endTileX, 10);
    s->activate();
    tickN(*s, 3);
    EXPECT_EQ(s->spawnedMob(), nullptr) << "the view's border tile counts as on screen";

    // Far beyond the band the world would drop it unseen, so nothing is made.
    const int beyond = (screen.endX + World::RADIUS_ENTITIES_UPDATE_IN_PIXELS) / 32 + 1;
    // Only the column is overwritten and the row stays at 10. The division above rounds down, so
    // its extra 1 is what puts the column past the band.
    s->x = beyond;
    tickN(*s, 3);
    EXPECT_EQ(countOf<UBigSpiderEntity>(), 0);

    // A loaded player below the level: nothing until it is reached again.
    s->x = offScreenColumn();
    // The spawner has already been activated, so this shows that the level is tested again on each
    // tick and not just on waking.
    player.level = 4;
    tickN(*s, 2);
    EXPECT_EQ(s->spawnedMob(), nullptr);
    player.level = 5;
    s->update(0);
    auto* boss = dynamic_cast<UBigSpiderEntity*>(s->spawnedMob());
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->position.x, offScreenColumn() * 32);
    EXPECT_EQ(boss->position.y, 10 * 32);
    EXPECT_TRUE(boss->unique);
    s->update(0);
    EXPECT_EQ(countOf<UBigSpiderEntity>(), 1) << "one boss at a time";
}

TEST_F(UMobTileEntityTest, AKillStartsTheRespawnAndADropOnlyMakesTheBossAgain) {
    player.level = 7;
    auto* s = static_cast<UMobTileEntity*>(world.addMultipleUniqueMobSpawn(offScreenColumn(), 10, TileEntity::STONE_GOLEM_TYPE));
    s->activate();
    s->update(0);
    CreatureEntity* first = s->spawnedMob();
    ASSERT_NE(first, nullptr);

    // Dropped without a kill: no respawn, made again at full health at the next tick.
    first->health = 3;
    // Taking the creature out without killing it is what separates this half of the test from the
    // kill below.
    world.removeCreature(first);
    // The frame run here does not bring the boss back; that takes the direct update further down.
    steps(1);
    EXPECT_EQ(s->spawnedMob(), nullptr);
    EXPECT_TRUE(s->alive);
    EXPECT_FALSE(s->respawning);
    s->update(0);
    ASSERT_NE(s->spawnedMob(), nullptr);
    // The old boss left with 3 health, so 400 shows that a new one was made and nothing was
    // carried over.
    EXPECT_EQ(s->spawnedMob()->health, 400);

    kill(*s->spawnedMob());
    EXPECT_EQ(s->spawnedMob(), nullptr);
    EXPECT_FALSE(s->alive);
    EXPECT_TRUE(s->respawning);
    EXPECT_EQ(s->respawnTimer, 0);
    // That is 1439 ticks, one short of the 1440 needed, so the single update after the checks is
    // the one that ends the respawn.
    tickN(*s, 24 * 60 - 1);  // a respawn lasts 24 minutes of one-second ticks
    EXPECT_TRUE(s->respawning);
    EXPECT_EQ(s->spawnedMob(), nullptr);
    s->update(0);
    EXPECT_FALSE(s->respawning);
    EXPECT_TRUE(s->alive);
    EXPECT_EQ(s->spawnedMob(), nullptr) << "the tick that ends the respawn creates nothing";
    s->update(0);
    EXPECT_NE(s->spawnedMob(), nullptr);
}

TEST_F(UMobTileEntityTest, GnomeSpawnersRespawnTenTimesFaster) {
    auto* s = spawner<UGnomeTileEntity>(50, 10);
    s->activate();
    // These two flags set up the state a kill leaves behind, without needing a creature to kill.
    s->alive = false;
    s->respawning = true;
    // Each tick adds 10, so 143 ticks give 1430, still below 1440; the next one reaches it.
    tickN(*s, 143);
    EXPECT_TRUE(s->respawning);
    EXPECT_EQ(s->respawnTimer, 1430);
    s->update(0);
    EXPECT_FALSE(s->respawning);
    EXPECT_TRUE(s->alive);
    EXPECT_EQ(s->getName(), Text::getValue("boss_gnome"));
}

TEST_F(UMobTileEntityTest, EachSettlementSpawnerMakesItsOwnGnome) {
    // Generic because each spawner has its own type. These four kinds need level 0, so no player
    // level has to be set first.
    const auto made = [&](auto* s) -> CreatureEntity* {
        s->activate();
        s->update(0);
        return s->spawnedMob();
    };
    const int column = offScreenColumn();
    auto* chief = dynamic_cast<UGnomeEntity*>(made(spawner<UGnomeTileEntity>(column, 10)));
    ASSERT_NE(chief, nullptr);
    EXPECT_TRUE(chief->unique);
    EXPECT_EQ(chief->position.x, column * 32);
    EXPECT_NE(dynamic_cast<GnomeAlchemistEntity*>(made(spawner<GnomeAlchemistTileEntity>(column + 2, 10))), nullptr);
    EXPECT_NE(dynamic_cast<GnomeMinerEntity*>(made(spawner<GnomeMinerTileEntity>(column + 4, 10))), nullptr);
    EXPECT_NE(dynamic_cast<GnomeWarriorEntity*>(made(spawner<GnomeWarriorTileEntity>(column + 6, 10))), nullptr);
}

TEST_F(UMobTileEntityTest, ASeveralPointSpawnerPicksEachPointAndStoresItAsItsTile) {
    auto* s = spawner<UZombieTileEntity>(0, 0);
    s->addSpawnPosition(100, 10);
    s->addSpawnPosition(200, 11);
    s->addSpawnPosition(300, 12);
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
        // The spawner is put one tick before the end of its respawn, since ending it is what picks
        // a new point. Sixty rounds give each of the three points ample chance to turn up.
        s->respawning = true;
        s->respawnTimer = UMobTileEntity::TIME_TO_RESPAWN - 1;
        s->update(0);
        // Packs column and row into one number: point (200, 11) becomes 20011.
        seen.insert(s->x * 100 + s->y);
    }
    EXPECT_EQ(seen, (std::set<int>{10010, 20011, 30012}));
    platform::ByteBuffer out;
    s->save(out);
    platform::ByteBuffer in(out.bytes());
    auto back = TileEntity::loadAndCreateTileEntity(in);
    // The record keeps the point picked last as the tile, and the full list of points beside it.
    EXPECT_EQ(back->x * 100 + back->y, s->x * 100 + s->y);
    EXPECT_EQ(static_cast<UMobTileEntity&>(*back)._pointsForSpawn.size(), 3u);
}

TEST_F(UMobTileEntityTest, TheShadowStickCallsTheShadowBossesAndTheZombieBossBringsItsEscort) {
    player.level = 9;
    // The escort may stand one tile to either side of the boss, so the extra two columns leave
    // room for it.
    const int column = offScreenColumn() + 2;
    auto* zombies = spawner<UZombieTileEntity>(0, 0);
    zombies->addSpawnPosition(column, 10);
    zombies->activate();
    player.itemInHand = Item::STICK_SHADOW;
    zombies->update(0);
    ASSERT_NE(dynamic_cast<UShadowZombieEntity*>(zombies->spawnedMob()), nullptr);
    // The stick matters only at the moment of creation, so putting it away must not change the
    // boss already made.
    player.itemInHand = nullptr;
    EXPECT_NE(dynamic_cast<UShadowZombieEntity*>(zombies->spawnedMob()), nullptr) << "the variant stays";
    int escort = 0;
    for (const auto& c : world.creatures) {
        auto* mob = dynamic_cast<MobEntity*>(c.get());
        // The boss is marked unique and its escort is not, so skipping unique creatures leaves
        // just the escort to count.
        if (!mob || mob->unique) continue;
        ++escort;
        EXPECT_TRUE(mob->empty);
        EXPECT_GE(mob->position.x, (column - 1) * 32);
        EXPECT_LE(mob->position.x, (column + 1) * 32);
        EXPECT_EQ(mob->position.y, 10 * 32);
    }
    EXPECT_EQ(escort, UZombieTileEntity::ESCORT_ZOMBIES + UZombieTileEntity::ESCORT_ARMORED_ZOMBIES);

    const struct {
        int type;
        bool stick;
        const char* kind;
    } cases[] = {{TileEntity::BIG_SPIDER_TYPE, false, "spider"}, {TileEntity::BIG_SPIDER_TYPE, true, "shadow spider"},
                 {TileEntity::STONE_GOLEM_TYPE, false, "ufo"},    {TileEntity::STONE_GOLEM_TYPE, true, "shadow ufo"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        auto* s = static_cast<UMobTileEntity*>(world.addTileEntity(0, 1, TileEntity::createTileEntity(c.type)));
        s->addSpawnPosition(column, 12);
        s->activate();
        player.itemInHand = c.stick ? Item::STICK_SHADOW : nullptr;
        s->update(0);
        CreatureEntity* boss = s->spawnedMob();
        ASSERT_NE(boss, nullptr);
        // Each cast gives null for any other kind, so an ordinary spider or ufo yields false,
        // which has to match the missing stick.
        const bool shadow = dynamic_cast<UBigShadowSpiderEntity*>(boss) || dynamic_cast<UfoShadowEntity*>(boss);
        EXPECT_EQ(shadow, c.stick);
        EXPECT_EQ(s->getName(c.stick ? 1 : 0), boss->name);
        // The spawner goes before its boss, so the boss's removal no longer reaches it. Both have
        // to go because the next case uses the same tile.
        world.removeTileEntityByRef(s);
        world.removeCreature(boss);
    }
}

TEST_F(UMobTileEntityTest, ADisposedWorldsSpawnersStopListeningAndCreateNothing) {
    player.level = 7;
    const size_t before = world.creatureRemovedSignal.numListeners();
    // Makes a golem spawner in the given row and runs the one tick that creates its creature; the
    // level 7 set above is what the golem requires.
    const auto spawnGolem = [&](int row) {
        auto* made = static_cast<UMobTileEntity*>(
            world.addMultipleUniqueMobSpawn(offScreenColumn(), row, TileEntity::STONE_GOLEM_TYPE));
        made->activate();
        made->update(0);
        return made;
    };
    // A spawner listens while it keeps its creature, and one that goes takes its listener with it.
    auto* other = spawnGolem(12);
    ASSERT_NE(other->spawnedMob(), nullptr);
    EXPECT_EQ(world.creatureRemovedSignal.numListeners(), before + 1);
    world.removeTileEntityByRef(other);
    steps(1);
    EXPECT_EQ(world.creatureRemovedSignal.numListeners(), before);

    auto* s = spawnGolem(10);
    ASSERT_NE(s->spawnedMob(), nullptr);
    // Disposing must both drop the listener and make the spawner forget its creature, which the
    // next two checks look at separately.
    world.dispose();
    EXPECT_EQ(world.creatureRemovedSignal.numListeners(), before);
    EXPECT_EQ(s->spawnedMob(), nullptr);
    world.removeAllCreatures();
    // With its creature gone, a live spawner would make a new one on this tick; after the dispose
    // it must not.
    s->update(0);
    EXPECT_EQ(countOf<UfoEntity>(), 0);
}

TEST_F(UMobTileEntityTest, ThePanelWakesTheGargoyleWhoStandsUpFightsAndTurnsBackToStone) {
    // The statue reaches one tile around its centre, so a centre two rows above the floor puts its
    // lowest row directly on the floor.
    const int gx = 20, gy = FLOOR_ROW - 2;
    auto* gargoyle = static_cast<UGargoyleTileEntity*>(world.addSingleUniqueMobSpawn(gx, gy, TileEntity::GARGOYLE_TYPE));
    world.activateUniqueMobsSpawns(1);
    ASSERT_TRUE(gargoyle->hasStatue());
    steps(200);
    EXPECT_EQ(gargoyle->spawnedMob(), nullptr) << "a statue waits to be woken";

    auto* panel = world.getTileEntity<RobotPanelTileEntity>(gx - 1, gy - 1);
    ASSERT_NE(panel, nullptr);
    panel->items[0] = std::make_shared<ItemStack>(Item::BATTERY, 0, 1);
    // Clearing the panel with a battery in its first slot wakes the gargoyle within this call: no
    // step or tick runs before the checks below.
    panel->clear();
    EXPECT_FALSE(gargoyle->hasStatue());
    EXPECT_EQ(world.blockAt(gx - 1, gy - 1), nullptr);
    EXPECT_EQ(world.blockAt(gx, gy + 1), Block::GARGOYLE_PEDESTAL);
    auto* robot = dynamic_cast<UTransformerEntity*>(gargoyle->spawnedMob());
    ASSERT_NE(robot, nullptr) << "at once, on screen too";
    // For column 20 this is 640 - 12 = 628.
    EXPECT_EQ(robot->position.x, gx * 32 - 12);
    EXPECT_EQ(robot->position.y, gy * 32 - 50);
    EXPECT_TRUE(robot->standingUp());
    // Five tiles to the left, with the feet on the floor's top edge.
    player.setPosition((gx - 5) * 32, FLOOR_ROW * 32 - player.height);
    steps(70);
    EXPECT_FALSE(robot->standingUp());
    EXPECT_EQ(robot->state, CombatMobEntity::CHASE_STATE) << "the player is within its sight";

    // Walked away from: the world drops it amid its walk, and the statue comes back at once.
    screen.setPosition(300 * 32, 0);
    // A single step has to cover both the robot's removal and the return of the statue with its
    // panel.
    steps(1);
    EXPECT_EQ(gargoyle->spawnedMob(), nullptr);
    EXPECT_TRUE(gargoyle->hasStatue());
    EXPECT_NE(world.getTileEntity(gx - 1, gy - 1, TileEntity::ROBOT_PANEL_TYPE), nullptr);
    EXPECT_EQ(countOf<UTransformerEntity>(), 0);

    // Killed: the pedestal stays until the respawn ends, then the statue covers it again.
    screen.setPosition(0, 0);
    // Brings the robot out directly, so the panel needs no second battery.
    gargoyle->makeAlive();
    ASSERT_NE(gargoyle->spawnedMob(), nullptr);
    kill(*gargoyle->spawnedMob());
    EXPECT_TRUE(gargoyle->respawning);
    EXPECT_EQ(world.blockAt(gx, gy + 1), Block::GARGOYLE_PEDESTAL);
    EXPECT_FALSE(gargoyle->hasStatue());
    // Leaves one tick of the respawn, so the next update ends it without running the full wait.
    gargoyle->respawnTimer = UMobTileEntity::TIME_TO_RESPAWN - 1;
    gargoyle->update(0);
    EXPECT_TRUE(gargoyle->hasStatue());
    EXPECT_EQ(world.blockAt(gx, gy + 1), Block::GARGOYLE);
}

TEST_F(UMobTileEntityTest, AGargoyleSavedAwakeComesBackAsItsStatue) {
    const int gx = 20, gy = FLOOR_ROW - 2;
    UGargoyleTileEntity saved;
    saved.setSpawnPosition(gx, gy);
    // Active and alive without a statue stands for a gargoyle whose robot is out. This spawner is
    // never added to the world, so only its record is tested.
    saved.active = saved.alive = true;
    platform::ByteBuffer out;
    saved.save(out);
    platform::ByteBuffer in(out.bytes());
    auto back = TileEntity::loadAndCreateTileEntity(in);
    EXPECT_TRUE(static_cast<UGargoyleTileEntity&>(*back).hasStatue());
    // Six bytes hold the type, column and row as three shorts; the other seven are the spawner's
    // own state.
    EXPECT_EQ(out.bytes().size(), 6u + 7u);
}

}  // namespace
}  // namespace tessaly
