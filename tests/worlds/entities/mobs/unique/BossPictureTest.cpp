// Each boss in play, drawn from the real atlases: standing off against the player and in the
// middle of its blow. The pictures go to the build folder for a person to look at.
#include <gtest/gtest.h>

#include <memory>

#include "support/ScriptedRandom.h"
#include "worlds/entities/MobPictureFixture.h"
#include "worlds/entities/mobs/unique/UBigSpiderEntity.h"
#include "worlds/entities/mobs/unique/UGnomeEntity.h"
#include "worlds/entities/mobs/unique/UStoneGolemEntity.h"
#include "worlds/entities/mobs/unique/UTransformerEntity.h"
#include "worlds/entities/mobs/unique/UZombieEntity.h"
#include "worlds/entities/mobs/unique/UfoEntity.h"

namespace tessaly {
namespace {

class BossPictureTest : public test::MobPictureFixture {
protected:
    void SetUp() override {
        MobPictureFixture::SetUp();
        if (HasFatalFailure()) return;
        manager.createAtlas("earth_unique_mobs", Atlases::EARTH_UNIQUE_MOBS.encoded(),
                            Atlases::EARTH_UNIQUE_MOBS_XML.text());
        manager.createAtlas("general_mobs", Atlases::GENERAL_MOBS.encoded(), Atlases::GENERAL_MOBS_XML.text());
    }
    // The boss at column 4 and the player at column 11 on the floor; the boss is stepped until
    // its blow is under way, or for a while. A boss that leaves people alone is struck first.
    template <class Boss>
    void fight(const char* file, bool awaitAttack = true, bool provoke = false) {
        test::StandingPlayer player(100000);
        player.setPosition(11 * 32, FLOOR_TOP - player.height);
        world.setPlayer(&player);
        world.addCreature(&player);
        test::ScriptedRandom draws;
        draws.repeat(0.5, 4000);
        auto* boss = world.addCreature(std::make_unique<Boss>(0, 0));
        boss->setPosition(4 * 32, FLOOR_TOP - boss->height);
        if (provoke) boss->creatureAttacking(1, player);
        bool attacked = false;
        for (int i = 0; i < 900 && !attacked; ++i) {
            world.update(16);
            stepParticles();
            effectManager.update(0.016);
            attacked = awaitAttack && boss->state == CombatMobEntity::ATTACK_STATE;
        }
        for (int k = 0; k < 8; ++k) world.update(16);  // into the blow
        EXPECT_TRUE(!awaitAttack || attacked) << file << ": it came to blows";
        gpu().clear(0.42f, 0.55f, 0.72f, 1);
        world.render(*batch);
        batch->render();
        saveFrame(file, true);
        world.removeAllCreatures(true);
        world.update(0);
        world.setPlayer(nullptr);
    }
};

TEST_F(BossPictureTest, TheUfoStrikesThePlayer) { fight<UfoEntity>("boss_ufo.png"); }
TEST_F(BossPictureTest, TheShadowUfoStrikesThePlayer) { fight<UfoShadowEntity>("boss_ufo_shadow.png"); }
TEST_F(BossPictureTest, TheFlyingSpiderBites) { fight<UBigSpiderEntity>("boss_spider.png"); }
TEST_F(BossPictureTest, TheShadowSpiderBites) { fight<UBigShadowSpiderEntity>("boss_spider_shadow.png"); }
TEST_F(BossPictureTest, TheZombieBossChops) { fight<UZombieEntity>("boss_zombie.png"); }
TEST_F(BossPictureTest, TheShadowTyrantChops) { fight<UShadowZombieEntity>("boss_zombie_shadow.png"); }
TEST_F(BossPictureTest, TheTransformerSwingsItsSword) { fight<UTransformerEntity>("boss_transformer.png"); }
TEST_F(BossPictureTest, TheGargoyleClaws) { fight<UGargoyleEntity>("boss_gargoyle.png"); }
TEST_F(BossPictureTest, TheGnomeChiefHammersWhoStruckIt) { fight<UGnomeEntity>("boss_gnome.png", true, true); }
TEST_F(BossPictureTest, TheStoneGolemBossChops) { fight<UStoneGolemEntity>("boss_stone_golem.png"); }

}  // namespace
}  // namespace tessaly
