/*
 * Steps the player on top of the controlled character: each update rounds its place to whole
 * pixels, counts down the pick-up sound delays, fades the fall loop in, refreshes the gnomes'
 * allegiance and drops dead enemies. Experience leads and the level follows: setExperience derives
 * the level, and addExperience compares levels to start levelUp. Blows pass through
 * protectFromDamage before the base class applies them, and death takes the experience penalty
 * before the base class finishes. save and load exchange this state with the player record, and
 * load notes what it had to change.
 */
#include "worlds/entities/PlayerEntity.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "Collision.h"
#include "worlds/Experience.h"
#include "assets/Sounds.h"
#include "records/RecordRepairs.h"
#include "inventories/CharacterInventory.h"
#include "sounds/SoundEffect.h"
#include "sounds/SoundManager.h"
#include "worlds/Ability.h"
#include "worlds/Buff.h"
#include "worlds/World.h"
#include "worlds/entities/projectiles/ProjectileEntity.h"
#include "worlds/WorldNotices.h"
#include "worlds/entities/CommanderMobEntity.h"
#include "worlds/entities/MobEntity.h"

namespace tessaly {

namespace {

constexpr const char* ANOTHER_DATA_KEY = "another_data";
constexpr int EXPERIENCE_BUFF_FACTOR = 3;

// Halves go up on both sides of zero: 2.5 becomes 3 and -2.5 becomes -2, where std::round would
// give -3.
double toPixel(double v) { return std::floor(v + 0.5); }

}  // namespace

PlayerEntity::PlayerEntity() {
    active = false;
    if (sounds) {
        _fallSoundEffect = sounds->addEffect(Sounds::FALL_LOOP);
        _fallSoundEffect->setVolume(0);
    }
}

PlayerEntity::~PlayerEntity() {
    if (sounds && _fallSoundEffect) sounds->removeEffect(_fallSoundEffect);
}

void PlayerEntity::setExperience(int value) {
    // The level is derived from the corrected value, so an out-of-range input still leaves the two
    // in step.
    _experience = Experience::correctExperience(value);
    level = Experience::experienceToLevel(_experience);
}

// --- the step ---

void PlayerEntity::update(int ms) {
    ControlCharacterEntity::update(ms);
    // Rounded after the base class has moved the character, with the center then taken from the
    // rounded position so that the two agree.
    position = {toPixel(position.x), toPixel(position.y)};
    center = {position.x + width * 0.5, position.y + height * 0.5};
    _delayPlayTakeItemSound = std::max(0, _delayPlayTakeItemSound - ms);
    _delayPlayTakeExperienceSound = std::max(0, _delayPlayTakeExperienceSound - ms);
    if (_fallSoundEffect) {
        // A NaN fall (the harmless first one) compares false and keeps the loop silent.
        if (canDamageFromFall && fallingDistance > FALL_LOOP_DISTANCE)
            _fallSoundEffect->volume = std::min(1.0, _fallSoundEffect->volume + FALL_LOOP_RISE);
        else
            _fallSoundEffect->volume = 0;
    }
    updateGnomes();
    // Goes from back to front, so erasing an entry never shifts one still to be visited. Empty
    // handles go along with the dead.
    for (size_t i = enemies.size(); i-- > 0;) {
        CreatureEntity* enemy = enemies[i].get();
        if (!enemy || !enemy->alive) enemies.erase(enemies.begin() + std::ptrdiff_t(i));
    }
}

// --- experience ---

void PlayerEntity::addExperience(int amount) {
    if (!canChangeExperience) return;
    if (Buff::experience && hasBuff(*Buff::experience)) amount *= EXPERIENCE_BUFF_FACTOR;
    const int before = level;
    // The sum is formed in 64 bits and cut to the int range, so the addition itself cannot
    // overflow.
    setExperience(int(std::clamp<int64_t>(int64_t(_experience) + amount, INT32_MIN, INT32_MAX)));
    // A gain that crosses several levels brings one levelUp, called with the final level in place.
    if (level != before) levelUp();
}

void PlayerEntity::levelUp() {
    health = maxHealth();
    levelUpSignal.dispatch(level);
    if (effects) effects->addEffect(Effect::LEVEL_UP)->setTarget(*this).setPosition(width * 0.5, height);
    if (sounds) sounds->play(Sounds::LEVEL_UP, LEVEL_UP_VOLUME);
}

void PlayerEntity::onPickUpExperience(int amount) {
    addExperience(amount);
    // The amount is credited before this check, so several orbs taken within TAKE_SOUND_DELAY are
    // all counted and only the sound is skipped.
    if (_delayPlayTakeExperienceSound != 0) return;
    if (sounds) sounds->playEffect(Sounds::TAKE_EXPERIENCE, center.x, center.y);
    _delayPlayTakeExperienceSound = TAKE_SOUND_DELAY;
}

void PlayerEntity::onPickUpItem(const ItemStackPtr& stack) {
    if (_delayPlayTakeItemSound == 0) {
        if (sounds) sounds->playEffect(Sounds::TAKE_ITEM, center.x, center.y);
        _delayPlayTakeItemSound = TAKE_SOUND_DELAY;
    }
    if (notices && stack && stack->item) notices->addPickedUpItem(*stack->item);
}

void PlayerEntity::onKilledCreature(CreatureEntity& creature) {
    auto* mob = dynamic_cast<MobEntity*>(&creature);
    if (mob && canChangeExperience && level < Experience::MAX_LEVEL && !mob->empty) {
        int xp = Experience::getExperienceForKilled(level, *mob);
        // Rounded toward zero: 15 points at a share of 0.5 pay 7, and a share too small for a
        // whole point drops no orb.
        xp = static_cast<int>(std::trunc(xp * mob->percentDamage));
        if (xp > 0 && world) world->dropExperience(mob->center.x, mob->position.y, xp, mob->percentDamage, mob->unique);
    }
    killedCreatureSignal.dispatch(&creature);
}

// --- harm ---

int PlayerEntity::protectFromDamage(int damage) {
    // Half the defense, with halves rounded up, comes off the blow: defense 5 takes off 3, so 10
    // becomes 7, while a blow of 2 still hurts for 1. The defense is read before the armour wears,
    // and each call wears it, so a blow must pass here only once.
    const int defense = inventory ? inventory->getDefense() : 0;
    const int reduction = static_cast<int>(std::floor(defense * 0.5 + 0.5));
    if (inventory) inventory->damageArmor();
    return std::max(1, damage - reduction);
}

void PlayerEntity::creatureAttacking(int damage, CreatureEntity& attacker) {
    if (_friendlyForGnomes) informGnomesAboutAttack(&attacker);
    ControlCharacterEntity::creatureAttacking(protectFromDamage(damage), attacker);
}

void PlayerEntity::projectileAttacking(int damage, ProjectileEntity& projectile) {
    if (_friendlyForGnomes && projectile.owner) informGnomesAboutAttack(projectile.owner.get());
    ControlCharacterEntity::projectileAttacking(protectFromDamage(damage), projectile);
}

void PlayerEntity::explosionDamage(int damage) {
    // Leaves before protectFromDamage, so a blast warded off does not wear the armour either.
    if (inventory && inventory->hasModifier(Ability::PROTECTION_FROM_EXPLOSION)) return;
    ControlCharacterEntity::explosionDamage(protectFromDamage(damage));
}

void PlayerEntity::trapDamage(int damage) {
    ControlCharacterEntity::trapDamage(protectFromDamage(damage));
}

void PlayerEntity::death() {
    if (canChangeExperience) setExperience(Experience::getExperienceAfterDeath(_experience));
    disposeEffects();
    clearItemsEffects();
    // The experience buff is the one kept through death, so its factor can still apply to what the
    // player gains afterwards.
    buffsEffects.removeAllExcept(Buff::experience);
    if (_fallSoundEffect) _fallSoundEffect->volume = 0;
    ControlCharacterEntity::death();
}

// --- enemies ---

bool PlayerEntity::isEnemy(const CreatureEntity& other) const {
    if ((other.enemiesTypes & type) != 0) return true;
    // A neutral mob counts as an enemy here, though isInbornEnemy, which compares only the type
    // masks, may say otherwise.
    if (const auto* mob = dynamic_cast<const MobEntity*>(&other); mob && mob->neutral) return true;
    return ControlCharacterEntity::isEnemy(other);
}

bool PlayerEntity::isInbornEnemy(const CreatureEntity& other) const {
    return (other.enemiesTypes & type) != 0 || (other.type & enemiesTypes) != 0;
}

// --- gnomes ---

bool PlayerEntity::inGnomesReach(const CreatureEntity& creature) const {
    // The player's box grown by the radius, 384, on each side: a width of 20 becomes 788.
    return Collision::entityWithRectangleCollision(creature, position.x - RADIUS_GNOMES_RELATION,
                                                   position.y - RADIUS_GNOMES_RELATION,
                                                   width + int(2 * RADIUS_GNOMES_RELATION),
                                                   height + int(2 * RADIUS_GNOMES_RELATION));
}

void PlayerEntity::setGnomesCommander(CreatureEntity* commander) {
    if (!world) return;
    for (const auto& creature : world->creatures) {
        if ((creature->type & GNOME_TYPE) == 0 || creature->leaving) continue;
        auto* gnome = dynamic_cast<CommanderMobEntity*>(creature.get());
        if (!gnome || !gnome->canBeInTeam) continue;
        // With a commander given, gnomes out of reach are left as they are, so one already
        // following keeps its commander when it falls behind.
        if (!commander) gnome->setCommander(nullptr);
        else if (inGnomesReach(*gnome)) gnome->setCommander(commander);
    }
}

void PlayerEntity::updateGnomes() {
    const bool friendly = inventory && inventory->hasModifier(Ability::FRIENDLY_FOR_GNOMES);
    // The release runs only on the step where the modifier is lost, while the call to follow is
    // repeated each step so that gnomes coming into reach later join too.
    if (_friendlyForGnomes && !friendly) setGnomesCommander(nullptr);
    else if (friendly) setGnomesCommander(this);
    _friendlyForGnomes = friendly;
}

void PlayerEntity::informGnomesAboutAttack(CreatureEntity* attacker) {
    if (!world || !attacker) return;
    for (const auto& creature : world->creatures) {
        if ((creature->type & GNOME_TYPE) == 0 || !creature->visible || creature->leaving) continue;
        auto* gnome = dynamic_cast<CommanderMobEntity*>(creature.get());
        // canHelpInAttack decides here, not canBeInTeam, so a gnome that cannot join the team can
        // still be called to the fight.
        if (gnome && gnome->canHelpInAttack && inGnomesReach(*gnome)) gnome->addEnemy(attacker);
    }
}

// --- the player record ---

void PlayerEntity::save(nlohmann::json& record) const {
    record["name"] = name.empty() ? nlohmann::json(nullptr) : nlohmann::json(name);
    record["level"] = level;
    record["experience"] = _experience;
    record["gender"] = gender;
    record["hair"] = hairIndex;
    record["head"] = headIndex;
    record["hair_color"] = hairColorIndex;
    // operator[] adds a null entry when the key is absent, which the next line turns into an
    // object; an existing object keeps its other keys.
    nlohmann::json& another = record[ANOTHER_DATA_KEY];
    if (!another.is_object()) another = nlohmann::json::object();
    another["health"] = alive ? health : maxHealth();
    another["experience_version"] = Experience::VERSION;
}

void PlayerEntity::load(const nlohmann::json& record, RecordRepairs* repairs) {
    if (!record.is_object()) return;
    constexpr const char* LOOK = "repair_what_look";
    gender = readBoolean(record, "gender", false, repairs, LOOK, "gender");
    hairIndex = int(readInteger(record, "hair", 0, INT32_MIN, INT32_MAX, repairs, LOOK, "hair"));
    headIndex = int(readInteger(record, "head", 0, INT32_MIN, INT32_MAX, repairs, LOOK, "head"));
    hairColorIndex = int(readInteger(record, "hair_color", 0, INT32_MIN, INT32_MAX, repairs, LOOK, "hair_color"));
    initHairAndHeadTextures();
    auto another = record.find(ANOTHER_DATA_KEY);
    if (another != record.end() && another->is_object()) {
        setExperience(int(readInteger(record, "experience", 0, 0, Experience::maxExperience(), repairs,
                                      "repair_what_experience")));
        const int limit = maxHealth();
        int64_t stored = limit;
        if (auto found = another->find("health"); found != another->end()) {
            // A stored health of 0 or less would respawn the player dead; none is ever saved, as
            // a player saved while dead is stored with full health.
            if (found->is_number_integer() && found->get<int64_t>() > 0 && found->get<int64_t>() <= MAX_HEALTH_LIMIT)
                stored = found->get<int64_t>();
            else if (repairs)
                repairs->changed("repair_what_health", {}, *found, std::to_string(limit));
        }
        // Above the limit only by what a buff gave at the save: cut without a word.
        health = int(std::min<int64_t>(stored, limit));
    }
    // The level follows from the experience: a stored one that does not is none the game saved.
    auto storedLevel = record.find("level");
    if (repairs && storedLevel != record.end() &&
        !(storedLevel->is_number_integer() && storedLevel->get<int64_t>() == level))
        repairs->changed("repair_what_level", {}, *storedLevel, std::to_string(level));
}

}  // namespace tessaly
