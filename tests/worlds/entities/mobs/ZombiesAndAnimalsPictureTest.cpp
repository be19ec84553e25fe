// The new creatures in their own atlases: a sheet of every strip frame by frame, a night with
// zombies closing in on the player, and a hen that lays an egg on the sixth frame of its
// laying. Pictures go to the build folder for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Context.h"
#include "assets/Atlases.h"
#include "effects/EffectManager.h"
#include "graphics/SpriteBatch.h"
#include "lighting/LightManager.h"
#include "worlds/entities/MobPictureFixture.h"
#include "support/ScriptedRandom.h"
#include "worlds/Item.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"
#include "worlds/entities/ItemEntity.h"
#include "worlds/entities/PlayerEntity.h"
#include "worlds/entities/mobs/PassiveAnimals.h"
#include "worlds/entities/mobs/SpitZombieEntity.h"
#include "worlds/entities/mobs/WaterCreatures.h"
#include "worlds/entities/mobs/ZombieEntities.h"

namespace tessaly {
namespace {

using test::StandingPlayer;

// The fixture loads the atlases, stands creatures on the floor and writes what is drawn to picture
// files. One test lays out animation strips through sheet(); the others step creatures with a
// seeded random source, check their behaviour and, for the two zombie scenes, draw them. A scene
// goes in a fixed order: light level, clear, world, creatures, then flushing the batch and saving
// the frame. The pictures are for the eye, while the assertions cover what can be checked without
// it.
class ZombiesAndAnimalsPictureTest : public test::MobPictureFixture {
protected:
    void SetUp() override {
        MobPictureFixture::SetUp();
        // A fatal failure in the base set-up only returns from that function, so it has to be
        // asked for here before the manager is used.
        if (HasFatalFailure()) return;
        manager.createAtlas("general_mobs", Atlases::GENERAL_MOBS.encoded(), Atlases::GENERAL_MOBS_XML.text());
    }
    void TearDown() override {
        // Items such as the laid egg go first, while everything the base tears down is still
        // standing.
        world.removeAllEntitiesOnGround();
        MobPictureFixture::TearDown();
    }
    // Every tile's light at the level.
    void light(uint8_t level) { std::fill(lights.mutableResult().begin(), lights.mutableResult().end(), level); }
    template <class M>
    M& standing(double x) {
        M* m = world.addCreature(std::make_unique<M>(x, 0.0));
        m->setPosition(x, FLOOR_ROW * 32 - m->height);
        return *m;
    }

    struct Strip {
        const char* atlas;
        std::string prefix;
    };
    // One row per strip, its frames side by side at their own size, on a dark ground.
    void sheet(const std::vector<Strip>& strips, const std::string& file) {
        gpu().clear(0.16f, 0.15f, 0.2f, 1);
        int y = 4;
        for (const Strip& s : strips) {
            auto frames = manager.getFrames(s.prefix, s.atlas);
            // Not fatal, so a missing strip is named and the remaining ones are still drawn.
            EXPECT_FALSE(frames->empty()) << s.prefix;
            int x = 4, tallest = 0;
            for (const auto& f : *frames) {
                // With frames 120 px wide, x runs 4, 130, 256, 382, 508, 634; the seventh would
                // start at 760 and end at 880, so it moves to a new row at x 4.
                if (x + f->width > 800) {  // a long strip of wide frames goes on below
                    x = 4;
                    y += tallest + 2;
                }
                batch->draw(*f, static_cast<float>(x), static_cast<float>(y));
                x += f->width + 6;
                // Kept across the rows of one strip, so a later row is spaced by the tallest frame
                // so far and cannot overlap the one above.
                tallest = std::max(tallest, f->height);
            }
            y += tallest + 6;
        }
        EXPECT_LE(y, 640) << file << " fits the picture";
        // Drawing only fills the batch; it must be rendered before the frame is read and saved.
        batch->render();
        saveFrame(file, true);
    }
    // The glowing layer's name comes in two orders: "zombie_eye_idle" when eyesAfter is false,
    // "fire_zombie_idle_light" when it is true. Empty eyes leave that layer out, giving 4 strips
    // instead of 7.
    static std::vector<Strip> zombieStrips(const std::string& kind, const std::string& eyes, bool eyesAfter) {
        std::vector<Strip> out;
        for (const char* state : {"idle", "move", "attack"}) {
            out.push_back({"earth_mobs", kind + "_" + state});
            if (!eyes.empty())
                out.push_back({"earth_mobs", eyesAfter ? kind + "_" + state + "_" + eyes : kind + "_" + eyes + "_" + state});
        }
        out.push_back({"earth_mobs", kind + "_part"});
        return out;
    }
    void drawCreatures() {
        for (auto& c : world.creatures) {
            c->preRender(*batch);
            c->render(*batch);
            c->postRender(*batch);
        }
    }

};

TEST_F(ZombiesAndAnimalsPictureTest, SheetsOfEveryNewStripFrameByFrame) {
    sheet(zombieStrips("zombie", "eye", false), "mob_sheet_zombie.png");
    sheet(zombieStrips("armored_zombie", "eye", false), "mob_sheet_armored_zombie.png");
    // The fire zombie's frames are wide: its body and its glowing layers on a sheet each.
    std::vector<Strip> fireBody, fireLight;
    // Of the seven strips, the three ending in "_light" go to one sheet and the other four to the
    // body's.
    for (const Strip& s : zombieStrips("fire_zombie", "light", true))
        (s.prefix.ends_with("_light") ? fireLight : fireBody).push_back(s);
    sheet(fireBody, "mob_sheet_fire_zombie.png");
    sheet(fireLight, "mob_sheet_fire_zombie_light.png");
    sheet(zombieStrips("spit_zombie", "", false), "mob_sheet_spit_zombie.png");
    std::vector<Strip> animals;
    for (const char* kind : {"sheep", "hare", "fish"})
        for (const char* strip : {"_idle", "_move", "_part"}) animals.push_back({"earth_mobs", kind + std::string(strip)});
    for (const char* strip : {"fenic_idle", "fenic_move", "fenic_part", "meduse_move", "meduse_part"})
        animals.push_back({"general_mobs", strip});
    sheet(animals, "mob_sheet_animals.png");
    std::vector<Strip> hens;
    for (const char* v : {"0", "1"})
        for (const char* strip : {"chicken_idle_", "chicken_move_", "chicken_born_", "chicken_jump_", "chicken_part_"})
            hens.push_back({"earth_mobs", strip + std::string(v)});
    sheet(hens, "mob_sheet_chickens.png");
}

TEST_F(ZombiesAndAnimalsPictureTest, ANightWithZombiesClosingInOnThePlayer) {
    test::ScriptedRandom seeded;
    StandingPlayer player;
    player.setPosition(384, FLOOR_ROW * 32 - player.height);
    world.setPlayer(&player);
    world.addCreature(&player);
    world.gameTime = 0;
    standing<ZombieEntity>(120);
    standing<ZombieEntity>(210);
    standing<ArmoredZombieEntity>(600);
    standing<FireZombieEntity>(660);
    standing<SpitZombieEntity>(30);
    // 90 steps of 16 ms, 1440 ms in all. The inner loop goes by index because an update may add
    // creatures, and growing the list would invalidate iterators.
    for (int i = 0; i < 90; ++i)
        for (size_t k = 0; k < world.creatures.size(); ++k)
            if (world.creatures[k].get() != &player) world.creatures[k]->update(16);
    int chasing = 0;
    for (auto& c : world.creatures)
        if (auto* z = dynamic_cast<CombatMobEntity*>(c.get())) chasing += z->target() == &player;
    EXPECT_EQ(chasing, 5) << "every zombie hunts the player";
    light(0x38);  // a moonless night: only the eyes and the fire zombie glow
    gpu().clear(0.04f, 0.05f, 0.12f, 1);
    world.render(*batch);
    drawCreatures();
    batch->render();
    saveFrame("mob_night_zombies.png", true);
    // The player is a local object, so he leaves the world's creatures before his lifetime ends.
    world.removeCreature(&player);
}

TEST_F(ZombiesAndAnimalsPictureTest, AtSevenTheZombieInTheOpenBurstsIntoGreenFireAndTheOneUnderAWallDoesNot) {
    test::ScriptedRandom seeded;
    world.gameTime = 7 * 60000;
    // A stone wall behind the right one, from its head to its feet.
    for (int x = 14; x < 20; ++x)
        for (int y = FLOOR_ROW - 5; y < FLOOR_ROW; ++y) world.setWall(x, y, *Wall::STONE);
    // This one stands in column 6, clear of the wall, while the other starts in column 16 of a
    // wall spanning 14 to 19, with room to wander and stay covered.
    ZombieEntity& open = standing<ZombieEntity>(200);
    ZombieEntity& covered = standing<ZombieEntity>(16 * 32);
    for (int i = 0; i < 120; ++i) {  // two seconds of burning
        open.update(16);
        covered.update(16);
        // The effects count in seconds and the creatures in milliseconds: 0.016 and 16 are the
        // same step.
        effectManager.update(0.016);
    }
    EXPECT_TRUE(open.burning());
    EXPECT_FALSE(covered.burning());
    light(0xB0);  // the early morning
    gpu().clear(0.55f, 0.62f, 0.78f, 1);
    world.render(*batch);
    drawCreatures();
    batch->render();
    saveFrame("mob_dawn_burning.png", true);
}

TEST_F(ZombiesAndAnimalsPictureTest, AHenStandingStillLaysAnEggBehindItOnTheSixthFrame) {
    test::ScriptedRandom seeded;
    ChickenEntity& hen = standing<ChickenEntity>(380);
    // Walls keep it on the floor however it wanders.
    for (int y = 0; y < FLOOR_ROW; ++y) world.tileAt(2, y).setBlockId(Block::STONE->id), world.tileAt(23, y).setBlockId(Block::STONE->id);
    const ItemEntity* egg = nullptr;
    int steps = 0, layingDirection = 0;
    // Laying waits on chance, so the limit is generous, 3200 seconds of the hen's time; the loop
    // ends on the step that brings the egg.
    for (; steps < 200000 && !egg; ++steps) {
        hen.update(16);
        if (hen.state == ChickenEntity::BORN_STATE) {
            ASSERT_EQ(hen.velocity.x, 0) << "it lays standing";
            // Remembered at each laying step, because the hen may turn once it is done.
            layingDirection = hen.direction;
        }
        for (auto& e : world.entitiesOnGround)
            if (auto* item = dynamic_cast<ItemEntity*>(e.get())) egg = item;
    }
    ASSERT_TRUE(egg) << "an egg within " << steps << " steps";
    EXPECT_EQ(egg->itemStack->item, Item::EGG);
    EXPECT_TRUE(hen.eggDropped());
    // A few steps carry the egg away from the hen, which stands still meanwhile, so that their
    // centres can be compared.
    for (int i = 0; i < 4; ++i) const_cast<ItemEntity*>(egg)->update(16);
    // The product is negative when the egg lies opposite to the way the hen faced: 10 px to the
    // left with direction 1 gives -10. Had no laying been seen, the direction would still be 0 and
    // the check would fail.
    EXPECT_LT((egg->center.x - hen.center.x) * layingDirection, 0) << "the egg flies out behind";
    for (int i = 0; i < 60; ++i) hen.update(16);
    EXPECT_NE(hen.state, ChickenEntity::BORN_STATE) << "the laying ends";
}

}  // namespace
}  // namespace tessaly
