/*
 * Sets up a golem that comes in two allegiances. The constructor settles the allegiance once, and
 * the extra enemies, the sprite strips and the icon all follow that one flag, so a golem's looks
 * match whom it hunts. Movement and fighting are left to the base class, which works from the
 * stats given here.
 */
#include "worlds/entities/mobs/StoneGolemEntity.h"

#include <string>

#include "assets/Sounds.h"
#include "utils/Random.h"
#include "worlds/Knockback.h"
#include "worlds/entities/mobs/MobLook.h"

namespace tessaly {

namespace {

constexpr double CHANCE_EVIL = 0.1;
constexpr int BRATTLE_COOL_DOWN = 20;
constexpr double CHANCE_BRATTLE = 0.2;
constexpr int BRATTLE_MS = 500;

}  // namespace

StoneGolemEntity::StoneGolemEntity(double x, double y, int ideology) : BaseStoneGolemEntity(x, y, 60, 103) {
    setPosition(x, y);
    textureRect = TextureRect{-69, -57, 200, 160};
    // An explicit ideology decides outright. Only the random one reaches the roll, which makes
    // about one golem in ten evil.
    _evil = ideology == EVIL_IDEOLOGY || (ideology == RANDOM_IDEOLOGY && Random::nextBool(CHANCE_EVIL));
    setStats({.name = "mob_stone_golem", .level = 5, .type = ELEMENTAL_TYPE, .enemies = UNDEAD_TYPE | DEMON_TYPE,
              .defense = 22, .health = 156, .moveSpeed = 1.3, .stepSoundMs = 350, .crit = 0.06, .damage = 34,
              .knockback = Knockback::HEAVY, .attackSpeed = 16, .reachTiles = 1.5, .visionTiles = 8,
              .combatType = CHOP_COMBAT_TYPE, .idleSounds = &Sounds::BOSS_ROBOT_IDLE,
              .hitSounds = &Sounds::BOSS_ROBOT_HIT, .deathSounds = &Sounds::BOSS_ROBOT_DEATH,
              .attackSounds = &Sounds::BOSS_ROBOT_ATTACK});
    // Widens the undead and demons of the row by four more kinds; a good golem keeps just the
    // row's two.
    if (_evil) addEnemiesTypes(HUMAN_TYPE, GNOME_TYPE, ANIMAL_TYPE, PREDATOR_TYPE);
    _brattleAttackSpeed = BRATTLE_COOL_DOWN;
    _chanceBrattleAttack = CHANCE_BRATTLE;
    _brattleSounds = &Sounds::BOSS_ROBOT_ATTACK;
    canSwim = false;
    needOxygen = false;
    canKnockback = false;
    canDamageFromMagma = false;

    setGolemLook(_evil ? "stone_golem_red" : "stone_golem_blue", MOBS_ATLAS, 500, 800, 500, BRATTLE_MS);
}

const platform::Image* StoneGolemEntity::getIcon() { return mobIcon(_evil ? "stone_golem_red" : "stone_golem_blue"); }

}  // namespace tessaly
