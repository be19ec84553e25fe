/*
 * Checks what a character derives from its level, buffs, equipment and held stack, and how it
 * takes hits, lands, dies and is reset. The tests change the inventory or the buffs and then
 * either read a getter, which answers at once, or run 16 ms steps, in which the held item and the
 * equipment's light are brought up to date. soundsAsked() reports the sounds since its previous
 * call, so a bare call to it discards earlier ones before the part being measured.
 */
#include "worlds/entities/CharacterEntity.h"

#include <gtest/gtest.h>

#include "worlds/Buff.h"
#include "worlds/entities/PlayerTestSupport.h"

namespace tessaly {
namespace {

class CharacterEntityTest : public test::PlayerFixture {};

TEST_F(CharacterEntityTest, HealthLimitGrowsWithLevelUpToTheCapAndLowersHealthWhenItFalls) {
    // Each level adds 20: level 8 gives 100 + 7 * 20 = 240, while level 9 would give 260 and is
    // cut to 250.
    const std::pair<int, int> limits[] = {{1, 100}, {8, 240}, {9, 250}, {30, 250}};
    for (auto [level, limit] : limits) {
        player.level = level;
        EXPECT_EQ(player.maxHealth(), limit) << level;
    }
    player.level = 1;
    inventory.armors[0] = worn(helmetWith({{Ability::HEALTH, 30}}));
    EXPECT_EQ(player.maxHealth(), 130);
    player.health = 130;
    inventory.armors[0] = nullptr;
    // This call must come before the health check: health stays at 130 until the limit is read.
    EXPECT_EQ(player.maxHealth(), 100);
    EXPECT_EQ(player.health, 100) << "reading the limit lowers health to it";
}

TEST_F(CharacterEntityTest, MoveSpeedAndJumpPowerFollowBuffsAndEquipment) {
    EXPECT_DOUBLE_EQ(player.moveSpeed(), 1.4);
    player.addBuff(*Buff::freezing, 5);
    // Halving 1.4 gives 0.7, which is raised to the floor of 0.8. With the speed buff added, the
    // product is 1.26 and the floor no longer matters.
    EXPECT_DOUBLE_EQ(player.moveSpeed(), 0.8) << "slowed, but never below 0.8";
    player.addBuff(*Buff::speed, 5);
    EXPECT_DOUBLE_EQ(player.moveSpeed(), 1.4 * 1.8 * 0.5);
    player.removeAllBuffs();
    // An ability value of 0 still gives the full 1.8, the same factor as the speed buff: having
    // the ability is what counts.
    inventory.armors[0] = worn(helmetWith({{Ability::ACCELERATION, 0}}));
    EXPECT_DOUBLE_EQ(player.moveSpeed(), 1.4 * 1.8);

    const double base = player.jumpPower();
    EXPECT_DOUBLE_EQ(base, 6.2 * (1 + 0.4 * (1 + 0.82 + 0.82 * 0.82)));
    player.addBuff(*Buff::levitation, 5);
    EXPECT_DOUBLE_EQ(player.jumpPower(), base * 1.3);
}

TEST_F(CharacterEntityTest, TheHeldStackIsSwappedByIdentityNotByCount) {
    auto pick = std::make_shared<ItemStack>(Item::WOOD_PICKAXE, 10, 1);
    inventory.items[0] = pick;
    steps(1);
    EXPECT_EQ(player.currentItemStack, pick);
    EXPECT_EQ(player.itemInHand, Item::WOOD_PICKAXE);
    // Changing the count inside the same stack must not make the character treat it as a new one.
    pick->count = 5;
    steps(1);
    EXPECT_EQ(player.currentItemStack, pick);
    // The new stack has the same count, 5, as the one it replaces, so a comparison by count would
    // miss the change.
    inventory.items[0] = std::make_shared<ItemStack>(Item::WOOD, 0, 5);
    steps(1);
    EXPECT_EQ(player.itemInHand, Item::WOOD);
    inventory.items[0] = nullptr;
    steps(1);
    EXPECT_EQ(player.itemInHand, nullptr);
    EXPECT_EQ(player.currentItemStack, nullptr);
}

TEST_F(CharacterEntityTest, AHitSoundPlaysAtMostOncePerSecondEvenForNoDamage) {
    steps(1);
    soundsAsked();
    player.creatureAttacking(0, player);
    EXPECT_EQ(soundsAsked(), 1);
    steps(31);  // 496 ms
    const int before = player.health;
    player.trapDamage(3);
    EXPECT_LT(player.health, before) << "the second hit still harms";
    EXPECT_EQ(soundsAsked(), 0);
    // 63 steps since the first hit are 1008 ms, but only 512 since the second. A sound now shows
    // that the silent hit did not start the second over.
    steps(32);
    player.trapDamage(3);
    EXPECT_EQ(soundsAsked(), 1);
}

TEST_F(CharacterEntityTest, ALandingSoundsOnlyAfterAFallLongerThanThreeTiles) {
    steps(2);  // the spawn's harmless first landing is behind
    // Three tiles are 96 px: a fall of exactly that is silent, and one pixel more sounds.
    for (auto [height, sounds] : {std::pair{96.0, 0}, {97.0, 1}}) {
        stand(300, height);
        soundsAsked();
        // One step is taken unconditionally, because the loop would end at once if onGround were
        // still set from the landing before.
        steps(1);
        for (int i = 0; i < 40 && !player.onGround; ++i) steps(1);
        EXPECT_EQ(soundsAsked(), sounds) << height;
    }
    player.addBuff(*Buff::levitation, 60);
    stand(300, 200);
    soundsAsked();
    steps(120);
    EXPECT_TRUE(player.onGround);
    EXPECT_EQ(soundsAsked(), 0) << "levitation makes no landing sound";
}

TEST_F(CharacterEntityTest, FireIronEquipmentBurnsWebsAndShinesUnlessLooksCoverIt) {
    auto& glowing = helmetWith({{Ability::FIRE_IRON_LIGHT, 0}});
    inventory.armors[0] = worn(glowing);
    steps(1);
    EXPECT_EQ(lights.effects.size(), 1u);
    soundsAsked();
    player.addBuff(*Buff::web, 10);
    EXPECT_FALSE(player.hasBuff(*Buff::web));
    EXPECT_EQ(started(Effect::BURN_WEB), 1);
    EXPECT_EQ(soundsAsked(), 1);
    EXPECT_EQ(lights.effects.size(), 2u) << "the flare";

    // Any cosmetic piece puts the equipment's light out, even one that would shine itself.
    inventory.socialArmors[0] = worn(glowing);
    steps(1);
    // The light that remains is the flare from the burnt web. It is also counted in the 2 and the
    // 1 expected further down.
    EXPECT_EQ(lights.effects.size(), 1u);
    // Looks alone shine but do not burn webs.
    inventory.armors[0] = nullptr;
    steps(1);
    EXPECT_EQ(lights.effects.size(), 2u);
    player.addBuff(*Buff::web, 10);
    EXPECT_TRUE(player.hasBuff(*Buff::web));
    player.removeAllBuffs();
    world.removeCreature(&player);  // leaving the world puts its lights out
    EXPECT_EQ(lights.effects.size(), 1u);
}

TEST_F(CharacterEntityTest, ExplosionProtectionLeavesTheCharacterUntouched) {
    inventory.armors[0] = worn(helmetWith({{Ability::PROTECTION_FROM_EXPLOSION, 0}}));
    player.explosionDamage(500);
    EXPECT_EQ(player.health, 100);
    EXPECT_TRUE(player.alive);
    EXPECT_EQ(started(Effect::BLOOD_RED), 0);
    EXPECT_TRUE(world.particles.empty());
}

TEST_F(CharacterEntityTest, AKillingBlowThrowsAHeadAndTwoOfEachBodyPart) {
    player.trapDamage(1000);
    EXPECT_FALSE(player.alive);
    // One head and two each of two other parts make five; only the head is told apart by its type.
    ASSERT_EQ(world.particles.size(), 5u);
    int heads = 0;
    for (const auto& piece : world.particles) heads += dynamic_cast<CharacterHeadEntity*>(piece.get()) != nullptr;
    EXPECT_EQ(heads, 1);
}

TEST_F(CharacterEntityTest, ResetMakesItWholeAndLooksAtTheHandAgain) {
    inventory.items[0] = std::make_shared<ItemStack>(Item::WOOD, 0, 3);
    steps(1);
    player.trapDamage(1000);
    player.death();
    // The slot keeps its stack, and stacks are compared by identity, so the step after reset()
    // takes the wood up again only if the remembered pointer was cleared here.
    EXPECT_EQ(player.currentItemStack, nullptr);
    player.direction = CreatureEntity::LEFT_DIRECTION;
    player.reset();
    EXPECT_TRUE(player.alive);
    EXPECT_EQ(player.health, player.maxHealth());
    EXPECT_EQ(player.direction, CreatureEntity::RIGHT_DIRECTION);
    steps(1);
    EXPECT_EQ(player.itemInHand, Item::WOOD);
}

}  // namespace
}  // namespace tessaly
