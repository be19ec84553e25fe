// The families in play in one cave, drawn for a person to look at: a demon breathing fire on
// the player it holds, a blue golem going for the demon, a fire robot's and a fire worm's
// fireballs and a skeleton's arrow on their way to the player, coyotes about, and a fire blob
// on the ceiling.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/ScriptedRandom.h"
#include "worlds/entities/MobPictureFixture.h"
#include "worlds/entities/mobs/CoyoteEntity.h"
#include "worlds/entities/mobs/DemonEntity.h"
#include "worlds/entities/mobs/FireBlobEntity.h"
#include "worlds/entities/mobs/FireRobotEntity.h"
#include "worlds/entities/mobs/FireWormEntity.h"
#include "worlds/entities/mobs/SkeletonArcherEntity.h"
#include "worlds/entities/mobs/StoneGolemEntity.h"
#include "worlds/entities/projectiles/ArrowEntity.h"
#include "worlds/entities/projectiles/FireballEntity.h"

namespace tessaly {
namespace {

class MobFamiliesPictureTest : public test::MobPictureFixture {
protected:
    static constexpr int CEILING_ROW = 3;

    void SetUp() override {
        MobPictureFixture::SetUp();
        if (HasFatalFailure()) return;
        fillRows(0, CEILING_ROW);
    }
    template <class M, class... A>
    M* put(double x, A... args) {
        auto mob = std::make_unique<M>(0, 0, args...);
        mob->setPosition(x, FLOOR_TOP - mob->height);
        return world.addCreature(std::move(mob));
    }
    // Every creature but the player, every shot and every effect, one fixed step; the demon
    // takes every chance, so that its combo starts at once.
    void step() {
        std::vector<CreatureEntity*> walkers;
        for (auto& c : world.creatures)
            if (c.get() != player.get() && c->active) walkers.push_back(c.get());
        for (CreatureEntity* c : walkers) {
            if (dynamic_cast<DemonEntity*>(c)) {
                test::ScriptedRandom every;
                every.repeat(0, 20);
                c->update(16);
            } else {
                c->update(16);
            }
        }
        for (auto& p : world.projectiles)
            if (p->active) p->update(16);
        stepParticles();
        effectManager.update(0.016);
    }

    // Made once the atlases are up, so that it has its pictures.
    std::unique_ptr<test::StandingPlayer> player;
};

TEST_F(MobFamiliesPictureTest, TheFamiliesFightInACave) {
    player = std::make_unique<test::StandingPlayer>(1000);
    player->setPosition(420, FLOOR_TOP - player->height);
    world.setPlayer(player.get());
    world.addCreature(player.get());
    {
        test::ScriptedRandom placed;
        placed.repeat(0.5, 200);  // a hunting blob and whole reaches
        put<FireWormEntity>(80);
        put<StoneGolemEntity>(230, StoneGolemEntity::GOOD_IDEOLOGY);
        put<DemonEntity>(330);
        put<FireRobotEntity>(560)->direction = CreatureEntity::LEFT_DIRECTION;
        put<SkeletonArcherEntity>(660)->direction = CreatureEntity::LEFT_DIRECTION;
        put<CoyoteEntity>(700)->direction = CreatureEntity::LEFT_DIRECTION;
        put<CoyoteGrayEntity>(752);
        auto* blob = put<FireBlobEntity>(70);
        blob->setPosition(70, (CEILING_ROW + 1) * 32 + 30);
        blob->velocity.y = -8;
    }
    DemonEntity* demon = nullptr;
    FireBlobEntity* blob = nullptr;
    for (auto& c : world.creatures) {
        if (auto* d = dynamic_cast<DemonEntity*>(c.get())) demon = d;
        if (auto* b = dynamic_cast<FireBlobEntity*>(c.get())) blob = b;
    }
    test::ScriptedRandom seeded;
    for (int i = 0; i < 40; ++i) step();
    ASSERT_EQ(demon->stateAttack(), DemonEntity::FIRE_BREATH_STATE_ATTACK);
    EXPECT_EQ(demon->held(), player.get());
    EXPECT_TRUE(blob->onCeiling());
    int fireballs = 0, arrows = 0;
    for (auto& p : world.projectiles) {
        fireballs += dynamic_cast<FireballEntity*>(p.get()) != nullptr;
        arrows += dynamic_cast<ArrowEntity*>(p.get()) != nullptr;
    }
    EXPECT_GE(fireballs, 3) << "the robot's two and the worm's";
    EXPECT_GE(arrows, 1);
    gpu().clear(0.16f, 0.13f, 0.15f, 1);
    world.render(*batch);
    batch->render();
    saveFrame("mob_families.png", true);
}

}  // namespace
}  // namespace tessaly
