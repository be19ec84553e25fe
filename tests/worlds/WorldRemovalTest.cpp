/*
 * Checks how a world lets go of tile entities, creatures and dropped entities, above all while it
 * is walking over them. Small test types write what happens to them into one shared journal, and
 * the tests compare that journal with the expected order. Removal has two stages: the object is
 * told at once and handles to it turn empty, but its memory is freed only when a step ends. That
 * gap lets an update remove its neighbours, or itself, without breaking the walk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Game.h"
#include "platform/ByteBuffer.h"
#include "support/WorldFixture.h"
#include "worlds/entities/MobEntity.h"
#include "worlds/entities/PlayerEntity.h"
#include "worlds/tile_entities/FurnaceTileEntity.h"

namespace tessaly {
namespace {

using Log = std::vector<std::string>;

// A tile entity that ticks, says what happens to it, and may let another one go from its tick.
struct Ticking : TileEntity {
    Ticking(Log& journal, std::string ownName)
        : TileEntity(TileEntity::MARKER_TYPE, true, true, false), log(journal), name(std::move(ownName)) {}
    // Freeing is logged apart from remove(), so a test can see how long the object outlives its
    // removal.
    ~Ticking() override { log.push_back("free " + name); }
    void update(int) override {
        log.push_back("tick " + name);
        // The pointer is not cleared, so a tick in a later step could pass on an entity already
        // freed; the test that sets it steps the world only once.
        if (victim) Context::world->removeTileEntityByRef(victim);
    }
    void remove() override { log.push_back("remove " + name); }
    Log& log;
    std::string name;
    TileEntity* victim = nullptr;
};

// A creature that says what happens to it and may let others go from its own update.
struct Walker : MobEntity {
    Walker(Log& journal, std::string ownName) : log(journal), name(std::move(ownName)) {
        setSize(10, 10);
    }
    void update(int) override {
        log.push_back("update " + name);
        // The list may name a creature twice or name this one, and the loop still reads its own
        // list after such a call, so the object must outlive its own removal.
        for (CreatureEntity* c : victims) Context::world->removeCreature(c);
    }
    void destroy() override { log.push_back("destroy " + name); }
    Log& log;
    std::string name;
    std::vector<CreatureEntity*> victims;
};

struct Dropped : Entity {
    explicit Dropped(Log& journal) : log(journal) {}
    void destroy() override { log.push_back("destroy dropped"); }
    Log& log;
};

// Outlives the fixture's world, which frees what is left in it after the fixture's own members.
Log& journal() {
    static Log kept;
    return kept;
}

class WorldRemovalTest : public test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The journal is shared by all the tests here, and the world of the test before may have
        // written to it while being torn down.
        log.clear();
    }
    Ticking* tileEntity(const std::string& name, int x) {
        return static_cast<Ticking*>(world.addTileEntity(x, 10, std::make_unique<Ticking>(log, name)));
    }
    // The cast holds only while every creature removed from the world is a Walker.
    void listenToRemovals() {
        world.creatureRemovedSignal.add(&log, [this](CreatureEntity* c) {
            log.push_back("removed " + static_cast<Walker*>(c)->name);
        });
    }
    Log& log = journal();
};

TEST_F(WorldRemovalTest, ATileEntityLetGoInTheTickByAnotherNeitherTicksNorIsFreedBeforeTheStepEnds) {
    Ticking* first = tileEntity("first", 1);
    Ticking* second = tileEntity("second", 2);
    Ticking* third = tileEntity("third", 3);
    first->victim = third;   // later in the list: it must not tick
    second->victim = first;  // earlier in the list: it ticked already
    const TileEntityHandle<Ticking> kept(third);
    world.update(16);
    // The slices below need at least four entries, so a log of the wrong size stops the test here.
    ASSERT_EQ(log.size(), 6u);
    // The first removes the third before its turn, so the third has no tick; the second then
    // removes the first, and neither is freed yet.
    EXPECT_EQ(Log(log.begin(), log.begin() + 4), (Log{"tick first", "remove third", "tick second", "remove first"}));
    // The order of the two frees is left open, so they are sorted before comparing.
    std::sort(log.begin() + 4, log.end());
    EXPECT_EQ(Log(log.begin() + 4, log.end()), (Log{"free first", "free third"})) << "both at the step's end";
    EXPECT_FALSE(kept);
    ASSERT_EQ(world.tilesEntities.size(), 1u);
    EXPECT_EQ(world.tilesEntities[0].get(), second);
    EXPECT_EQ(world.getTileEntity(3, 10, TileEntity::MARKER_TYPE), nullptr);
}

TEST_F(WorldRemovalTest, HoldersOfALeavingCreatureKnowItInTheSignalAndReadEmptyAfter) {
    auto* mob = world.addCreature(std::make_unique<Walker>(log, "wolf"));
    const Handle<CreatureEntity> home(mob);
    // The signal comes before destroy(), while handles still recognise the creature; they are
    // empty once removeCreature returns.
    world.creatureRemovedSignal.add(&log, [&](CreatureEntity* c) {
        log.push_back(home.is(c) ? "home forgets its wolf" : "a stranger left");
    });
    world.removeCreature(mob);
    EXPECT_EQ(log, (Log{"home forgets its wolf", "destroy wolf"}));
    EXPECT_FALSE(home);
    EXPECT_FALSE(world.hasCreature(mob));
    EXPECT_TRUE(world.creatures.empty());
    EXPECT_TRUE(world._mobsRender.empty());
    // Let go between steps, it stays readable until the next step ends.
    EXPECT_EQ(mob->name, "wolf");
    // This step's end frees the wolf, so mob must not be read after it.
    world.update(16);

    auto* furnace = static_cast<FurnaceTileEntity*>(
        world.addTileEntity(4, 4, TileEntity::createTileEntity(TileEntity::FURNACE_TYPE)));
    const TileEntityHandle<FurnaceTileEntity> panel(furnace);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(world.removeTileEntity(4, 4, TileEntity::FURNACE_TYPE));
    EXPECT_FALSE(panel);
    EXPECT_FALSE(world.removeTileEntity(4, 4, TileEntity::FURNACE_TYPE));
    EXPECT_TRUE(world.tilesEntities.empty());
}

TEST_F(WorldRemovalTest, ResetAndLoadLetGoOfWhatTheyDrop) {
    auto fill = [&] {
        tileEntity("chest", 1);
        world.addCreature(std::make_unique<Walker>(log, "bat"));
        std::vector<Owned<Entity>> ground;
        ground.emplace_back(new Dropped(log));
        world.setEntitiesOnGround(std::move(ground));
    };
    listenToRemovals();
    fill();
    world.reset();
    EXPECT_EQ(log, (Log{"remove chest", "destroy dropped", "removed bat", "destroy bat"}));
    EXPECT_TRUE(world.tilesEntities.empty() && world.entitiesOnGround.empty() && world.creatures.empty());
    world.update(16);
    EXPECT_EQ(log.back(), "free chest") << "freed at the end of the next step";

    World source;
    source.create();
    platform::ByteBuffer file;
    source.save(file);
    // Back to the start, so that load reads what save has just written.
    file.setPosition(0);
    log.clear();
    fill();
    world.load(file);
    // Unlike reset, load logs nothing for the bat, neither the signal nor destroy().
    EXPECT_EQ(log, (Log{"remove chest", "destroy dropped"}));
    EXPECT_TRUE(world.tilesEntities.empty());
    EXPECT_TRUE(world.entitiesOnGround.empty());
}

TEST_F(WorldRemovalTest, ThePlayerLetGoAndAddedAgainInOneStepTakesBackItsEntry) {
    PlayerEntity hero;
    world.setPlayer(&hero);
    world.addCreature(&hero);
    auto* npc = world.addCreature(std::make_unique<CharacterEntity>());
    Log signals;
    world.creatureRemovedSignal.add(&signals, [&](CreatureEntity*) { signals.push_back("removed"); });
    world.creatureAddedSignal.add(&signals, [&](CreatureEntity*) { signals.push_back("added"); });
    const Handle<CreatureEntity> before(&hero);
    {
        // The step lasts until this block closes. An entry removed inside it is not yet purged, so
        // adding the hero again takes that entry back instead of making a second one.
        World::Step step(world);
        world.removeCreature(&hero);
        EXPECT_FALSE(before);
        EXPECT_FALSE(world.hasCreature(&hero));
        world.addCreature(&hero);
        EXPECT_TRUE(world.hasCreature(&hero));
    }
    EXPECT_EQ(signals, (Log{"removed", "added"}));
    EXPECT_EQ(std::ranges::count_if(world.creatures, [&](const auto& c) { return c.get() == &hero; }), 1);
    // The hero was added first but now stands behind npc, as coming back puts it at the end of the
    // render list.
    EXPECT_EQ(world._charactersRender, (std::vector<CharacterEntity*>{npc, &hero}));
    EXPECT_TRUE(hero.active && hero.alive);
    EXPECT_FALSE(before) << "the old life stays over";
    EXPECT_TRUE(Handle<CreatureEntity>(&hero));
    world.update(16);  // the hero, the game's own, is never freed by the world
    EXPECT_TRUE(world.hasCreature(&hero));
    // The hero lives on this function's stack, so it has to leave the creature list before the
    // function returns.
    world.removeCreature(&hero);
}

TEST_F(WorldRemovalTest, ACreatureLetsOthersGoDuringTheWalk) {
    listenToRemovals();
    auto* earlier = world.addCreature(std::make_unique<Walker>(log, "earlier"));
    auto* killer = world.addCreature(std::make_unique<Walker>(log, "killer"));
    auto* later = world.addCreature(std::make_unique<Walker>(log, "later"));
    // One creature still to be updated, one already updated, a repeat and the killer itself: the
    // first gets no update, and the repeat must not signal or destroy a second time.
    killer->victims = {later, earlier, later, killer};
    world.update(16);
    EXPECT_EQ(log, (Log{"update earlier", "update killer", "removed later", "destroy later", "removed earlier",
                        "destroy earlier", "removed killer", "destroy killer"}));
    EXPECT_TRUE(world.creatures.empty());
    EXPECT_TRUE(world._mobsRender.empty());
}

}  // namespace
}  // namespace tessaly
