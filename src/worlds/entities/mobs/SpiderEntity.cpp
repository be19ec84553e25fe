#include "worlds/entities/mobs/SpiderEntity.h"

#include "Text.h"
#include "assets/Sounds.h"
#include "worlds/Knockback.h"
#include "worlds/entities/mobs/base/StripCycle.h"

namespace tessaly {

namespace {

constexpr int DELAY_BEFORE_BITE = 20;
constexpr double SPIDER_POWDER_CHANCE = 0.1;
constexpr double BIG_SPIDER_POWDER_CHANCE = 0.2;
constexpr double SPIDER_BLOOD_SCALE = 0.7;

//                                   name, portrait, level, speed, step ms, defence, health, crit,
//                                   damage, knockback, cool-down, reach, vision
constexpr FighterStats SPIDER{"mob_spider", "spider", 2, 1.6, 1.65, 250, 2, 52, 0.03,
                              14, Knockback::VERY_WEAK, 14, 1, 3};
constexpr FighterStats BIG_SPIDER{"mob_big_spider", "big_spider", 3, 1.6, 1.65, 300, 8, 90, 0.05,
                                  20, Knockback::WEAK, 12, 1.2, 6};
constexpr FighterStats EVIL_BIG_SPIDER{"mob_evil_big_spider", "big_spider", 4, 1.6, 1.65, 300, 12, 120, 0.06,
                                       24, Knockback::WEAK, 12, 1.2, 6};

}  // namespace

SpiderEntity::SpiderEntity() : BaseSpiderEntity(38, 28, "spider") {
    textureRect = TextureRect{-12, -12, 76, 40};
    setStats(SPIDER);
    setMaxJumpHeight(4);
    _delayBeforeDamage = DELAY_BEFORE_BITE;
    _idleAnim = stripCycle(500, _idleFrames);
    _moveAnim = stripCycle(350, _moveFrames);
    _attackAnim = stripCycle(500, _attackFrames);
    _bloodScale = SPIDER_BLOOD_SCALE;
    _stepSounds = &Sounds::STEP_SMALL_SPIDER;
    _attackSounds = &Sounds::SPIDER_ATTACK;
    _deathSounds = &Sounds::SPIDER_DEATH;
    _hitSounds = &Sounds::SPIDER_HIT;
    _idleSounds = &Sounds::SPIDER_IDLE;
}

void SpiderEntity::dropLoot() { dropPowder(SPIDER_POWDER_CHANCE); }

BigSpiderEntity::BigSpiderEntity() : BigSpiderEntity(BIG_SPIDER) {}

BigSpiderEntity::BigSpiderEntity(const FighterStats& row) : BaseSpiderEntity(80, 75, "big_spider") {
    textureRect = TextureRect{-50, -45, 180, 120};
    setStats(row);
    setMaxJumpHeight(6);
    _delayBeforeDamage = DELAY_BEFORE_BITE;
    _idleAnim = stripCycle(500, _idleFrames);
    _moveAnim = stripCycle(500, _moveFrames);
    _attackAnim = stripCycle(500, _attackFrames);
    _stepSounds = &Sounds::STEP_SPIDER;
    _attackSounds = &Sounds::BIG_SPIDER_ATTACK;
    _deathSounds = &Sounds::BIG_SPIDER_DEATH;
    _hitSounds = &Sounds::BIG_SPIDER_HIT;
    _idleSounds = &Sounds::BIG_SPIDER_IDLE;
}

void BigSpiderEntity::dropLoot() { dropPowder(BIG_SPIDER_POWDER_CHANCE); }

EvilBigSpiderEntity::EvilBigSpiderEntity() : BigSpiderEntity(EVIL_BIG_SPIDER) {}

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
