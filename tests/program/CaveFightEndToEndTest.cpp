// Spiders and gnomes in the real program: a torch-lit cave dug beside the player where a pack
// of tiny spiders and a single spider meet a gnome pack, made by the spawner's own kinds.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

#include "support/ProgramFixture.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"
#include "worlds/entities/mobs/GnomeEntities.h"
#include "worlds/entities/mobs/SpiderEntity.h"
#include "worlds/entities/mobs/TinySpiderEntity.h"
#include "worlds/mobs_spawn/MobClass.h"

namespace tessaly {
namespace {

class CaveFightEndToEndTest : public test::ProgramFixture {
protected:
    static constexpr int HALF_WIDTH = 16;
    static constexpr int HEIGHT = 6;

    // A cave of stone well under the player's feet, open rows over its floor, stone walls
    // behind, a torch on each side; the player moved into it.
    void digCave() {
        World& world = *Context::world;
        const PlayerEntity& p = player();
        cx = int(p.center.x / 32);
        floorRow = int((p.position.y + p.height) / 32) + 16;
        for (int x = cx - HALF_WIDTH - 1; x <= cx + HALF_WIDTH + 1; ++x)
            for (int y = floorRow - HEIGHT - 2; y <= floorRow + 1; ++y) {
                world.removeItem(x, y);
                world.removeBlock(x, y, world.blockAt(x, y));
                world.removeLiquid(x, y);
                const bool rock = x < cx - HALF_WIDTH || x > cx + HALF_WIDTH || y < floorRow - HEIGHT || y >= floorRow;
                if (rock) world.setBlock(x, y, *Block::STONE);
                world.setWall(x, y, *Wall::STONE);
            }
        if (auto* torch = dynamic_cast<BlockItem*>(Item::TORCH))
            for (int x : {cx - 12, cx - 4, cx + 4}) torch->setItem(x, floorRow - 3);
        player().setPosition((cx - 8) * 32.0, floorRow * 32.0 - player().height);
        player().velocity = {0, 0};
        player().immortal = true;  // the fight is theirs
    }
    template <class Kind>
    Kind* spawn(std::string_view name, int column) {
        std::unique_ptr<CreatureEntity> made = MobClass::named(name).create();
        auto* kind = dynamic_cast<Kind*>(made.get());
        if (!kind) return nullptr;
        made->setPosition(column * 32.0, floorRow * 32.0 - made->height);
        Context::world->addCreature(std::move(made));
        return kind;
    }

public:
    void removed(CreatureEntity* c) { killed.push_back(c->killed); }

    int cx = 0;
    int floorRow = 0;
    // Whether each creature that left the world had died.
    std::vector<bool> killed;
    Connection removals;
};

TEST_F(CaveFightEndToEndTest, ASpiderPackAndAGnomePackFightItOutInACave) {
    ASSERT_TRUE(playing()) << "the player never landed in play";
    World& world = *Context::world;
    world.spawnMobsEnabled = false;  // only the cave's own
    digCave();
    ASSERT_TRUE(runUntil([&] { return standing(); }, INTRO_FRAMES, "standing in the cave"));

    // Gnomes enter first on the left, the spiders on the right, 6 tiles off.
    auto* warrior = spawn<GnomeWarriorEntity>("GnomeWarriorEntity", cx - 5);
    auto* miner = spawn<GnomeMinerEntity>("GnomeMinerEntity", cx - 7);
    auto* miner2 = spawn<GnomeMinerEntity>("GnomeMinerEntity", cx - 3);
    std::vector<TinySpiderEntity*> tiny;
    for (int i = 0; i < 4; ++i) tiny.push_back(spawn<TinySpiderEntity>("TinySpiderEntity", cx + 1 + i));
    auto* spider = spawn<SpiderEntity>("SpiderEntity", cx + 4);
    ASSERT_TRUE(warrior && miner && miner2 && spider && tiny[3]) << "the spawner made another kind";

    removals = world.creatureRemovedSignal.connect(this, &CaveFightEndToEndTest::removed);

    // Each pack forms behind the first of it that entered the world.
    ASSERT_TRUE(runUntil([&] { return tiny[1]->hasCommander() && miner->hasCommander(); }, 30, "the packs formed"));
    EXPECT_EQ(tiny[1]->commander(), tiny[0]);
    EXPECT_EQ(tiny[3]->commander(), tiny[0]);
    EXPECT_EQ(miner->commander(), warrior);
    EXPECT_FALSE(warrior->hasCommander());

    // They close in and fight: gnomes hunt the spiders, the spiders the gnomes.
    bool pictured = false;
    ASSERT_TRUE(runUntil(
        [&] {
            int gnomes = 0, spiders = 0;
            for (const auto& c : world.creatures) {
                const auto* m = dynamic_cast<const CombatMobEntity*>(c.get());
                if (!m || m->state != CombatMobEntity::ATTACK_STATE) continue;
                (m->type & CreatureEntity::GNOME_TYPE ? gnomes : spiders) += 1;
            }
            // The picture while both sides still stand whole and strike at each other.
            if (!pictured && killed.empty() && gnomes > 0 && spiders > 0) pictured = saveFrame("e2e_cave_fight.png");
            return !killed.empty();
        },
        60 * 40, "a creature killed in the fight"));
    EXPECT_TRUE(killed.front()) << "the first to leave died: nobody wandered off";
    if (!pictured) saveFrame("e2e_cave_fight.png");
}

}  // namespace
}  // namespace tessaly
