/*
 * Turns rows of fighter stats into small and big spiders and their variants. The two sizes share
 * one base and differ in stats, body, jump, look and powder chance. The evil kind goes through the
 * big spider's constructor with a stronger row, while the fed kinds let the normal constructor
 * finish and then overwrite a few fields.
 */
#include "worlds/entities/mobs/SpiderEntity.h"

#include "Text.h"
#include "assets/Sounds.h"
#include "utils/Random.h"
#include "worlds/Knockback.h"
#include "worlds/entities/mobs/MobLook.h"

namespace tessaly {

namespace {

constexpr int DELAY_BEFORE_BITE = 20;
constexpr double SPIDER_POWDER_CHANCE = 0.1;
constexpr double BIG_SPIDER_POWDER_CHANCE = 0.2;
constexpr double SPIDER_BLOOD_SCALE = 0.7;

constexpr FighterStats SPIDER{.name = "mob_spider", .level = 2, .defense = 2, .health = 52, .stepSoundMs = 250,
                              .crit = 0.03, .damage = 14, .knockback = Knockback::VERY_WEAK, .attackSpeed = 14,
                              .reachTiles = 1, .visionTiles = 3, .idleSounds = &Sounds::SPIDER_IDLE,
                              .hitSounds = &Sounds::SPIDER_HIT, .deathSounds = &Sounds::SPIDER_DEATH,
                              .attackSounds = &Sounds::SPIDER_ATTACK};
constexpr FighterStats BIG_SPIDER{.name = "mob_big_spider", .level = 3, .defense = 8, .health = 90, .stepSoundMs = 300,
                                  .crit = 0.05, .damage = 20, .knockback = Knockback::WEAK, .attackSpeed = 12,
                                  .reachTiles = 1.2, .visionTiles = 6, .idleSounds = &Sounds::BIG_SPIDER_IDLE,
                                  .hitSounds = &Sounds::BIG_SPIDER_HIT, .deathSounds = &Sounds::BIG_SPIDER_DEATH,
                                  .attackSounds = &Sounds::BIG_SPIDER_ATTACK};
// Works on a copy, so BIG_SPIDER stays as it is. What is not set here, such as reach, vision,
// knockback and sounds, follows the big spider's row; health goes from 90 to 120 and damage from
// 20 to 24.
FighterStats evilBigSpider() {
    FighterStats row = BIG_SPIDER;
    row.name = "mob_evil_big_spider";
    row.level = 4;
    row.defense = 12;
    row.health = 120;
    row.crit = 0.06;
    row.damage = 24;
    return row;
}

}  // namespace

SpiderEntity::SpiderEntity() : BaseSpiderEntity(38, 28, SPIDER) {
    textureRect = TextureRect{-12, -12, 76, 40};
    setMaxJumpHeight(4);
    _delayBeforeDamage = DELAY_BEFORE_BITE;
    _icon = mobIcon("spider");
    setLook("spider", 500, 350, 500);
    _bloodScale = SPIDER_BLOOD_SCALE;
    _stepSounds = &Sounds::STEP_SMALL_SPIDER;
}

void SpiderEntity::dropLoot() { dropPowder(SPIDER_POWDER_CHANCE); }

BigSpiderEntity::BigSpiderEntity() : BigSpiderEntity(BIG_SPIDER) {}

// Body, look, icon and jump are set here for any row, so the evil spider looks like the big one
// and drops powder at the same chance.
BigSpiderEntity::BigSpiderEntity(const FighterStats& row) : BaseSpiderEntity(80, 75, row) {
    // The picture overhangs the 80-wide body by 50 on both sides and by 45 above, and its lower
    // edge meets the feet: -45 + 120 = 75.
    textureRect = TextureRect{-50, -45, 180, 120};
    setMaxJumpHeight(6);
    _delayBeforeDamage = DELAY_BEFORE_BITE;
    _icon = mobIcon("big_spider");
    setLook("big_spider", 500, 500, 500);
    _stepSounds = &Sounds::STEP_SPIDER;
}

void BigSpiderEntity::dropLoot() { dropPowder(BIG_SPIDER_POWDER_CHANCE); }

EvilBigSpiderEntity::EvilBigSpiderEntity() : BigSpiderEntity(evilBigSpider()) {}

// Runs after the plain spider is complete, so these values win; stats, look and loot stay the
// same.
FedSpiderEntity::FedSpiderEntity() {
    neutral = true;
    enemiesTypes = 0;
    name = Text::getValue("mob_fed_spider");
}

FedBigSpiderEntity::FedBigSpiderEntity() {
    neutral = true;
    enemiesTypes = 0;
    name = Text::getValue("mob_fed_big_spider");
}

}  // namespace tessaly
