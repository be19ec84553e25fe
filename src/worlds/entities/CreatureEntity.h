#pragma once
#include <memory>
#include <string>
#include <vector>

#include "worlds/BuffList.h"
#include "worlds/entities/Entity.h"

namespace tessaly {

namespace platform {
struct Image;
}

class Block;
class ParticleEntity;
class ProjectileEntity;
class SoundVector;

// Every living thing in the world: its kind and enemy bits, level and hit points, the damage
// entries through which all harm arrives, the reactions to hits and deaths, and its physics
// step. The world owns creatures; everything else keeps a Handle to one.
class CreatureEntity : public Entity {
public:
    static constexpr int LEFT_DIRECTION = -1;
    static constexpr int RIGHT_DIRECTION = 1;
    static constexpr int MAX_BUFFS = BuffList::MAX_BUFFS;

    static constexpr int GOOD_TYPE = 1;
    static constexpr int EVIL_TYPE = 2;
    static constexpr int HUMAN_TYPE = 4;
    static constexpr int ANIMAL_TYPE = 8;
    static constexpr int UNDEAD_TYPE = 16;
    static constexpr int ELEMENTAL_TYPE = 32;
    static constexpr int PREDATOR_TYPE = 64;
    static constexpr int GNOME_TYPE = 128;
    static constexpr int DEMON_TYPE = 256;
    static constexpr int GHOST_TYPE = 512;
    static constexpr int NPC_TYPE = 1024;
    static constexpr int PET_TYPE = 2048;

    static constexpr int FLESH_MATERIAL = 0;
    static constexpr int STONE_MATERIAL = 1;
    static constexpr int BUMP_COMBAT_TYPE = 0;
    static constexpr int SLICE_COMBAT_TYPE = 1;
    static constexpr int CHOP_COMBAT_TYPE = 2;

    static constexpr double JUMP_ACCELERATION = 2;
    static constexpr double EMERSION_SPEED = 1.5;

    static constexpr double GRAVITY = 0.5;
    static constexpr double VERTICAL_FRICTION = 0.95;
    static constexpr double HORIZONTAL_FRICTION = 0.6;
    static constexpr double VERTICAL_WATER_FRICTION = 0.6;
    static constexpr double HORIZONTAL_WATER_FRICTION = 0.4;
    static constexpr int DANGEROUS_FALLING_DISTANCE = 10;
    static constexpr double FALLING_DAMAGE = 1.5;
    static constexpr int DAMAGE_FROM_MAGMA = 30;
    static constexpr int TIME_MAGMA_DAMAGE = 500;
    static constexpr int DELAY_REGENERATION = 20000;
    static constexpr int TIME_REGENERATION = 2000;
    static constexpr int REGENERATION_VALUE = 1;

    CreatureEntity(double x = 0, double y = 0, int boxWidth = 0, int boxHeight = 0);

    // --- accessors ---
    virtual int getLevel() const { return level; }
    virtual void setLevel(int value) { level = value; }
    virtual int maxHealth() const { return maxHealthValue; }
    virtual void setMaxHealth(int value) { maxHealthValue = value; }
    virtual int getHealth() const { return health; }
    virtual void setHealth(int value) { health = value; }
    virtual double moveSpeed() const { return _moveSpeed; }
    virtual void setMoveSpeed(double value) { _moveSpeed = value; }
    virtual int maxJumpHeight() const { return _maxJumpHeight; }
    // Stores the height in tiles; the jump's speed limit follows.
    virtual void setMaxJumpHeight(int tiles);
    virtual double jumpPower() const { return _jumpPower; }
    virtual void setJumpPowerValue(double value) { _jumpPower = value; }

    // --- overrides of Entity ---
    // Mirrors the offset for a creature facing left.
    void setEffectAbsolute(double dx, double dy, Point& out) override;
    void update(int ms) override;
    void postRender(SpriteBatch& batch) override;
    void setPosition(double x, double y) override;
    void destroy() override;

    // --- identity, health, enemies ---
    // The portrait the heads-up creature panel shows, from the mob icon table; none in the base.
    // A character's portrait is drawn by the display from its looks.
    virtual const platform::Image* getIcon() { return nullptr; }
    virtual bool canUpdateControl() const;
    virtual void death();
    virtual void addHealth(int amount);
    // The knockback push: left for dirX -1, else right; up for dirY -1, else down.
    virtual void addVelocity(double speedX, int dirX, double speedY = 0, int dirY = 0);
    virtual double getBindX(double x) const;
    virtual void makeGood();
    virtual void makeEvil();
    // The next landing deals no fall damage.
    virtual void notDamageFromFirstFall();
    template <class... Bits>
    void addEnemiesTypes(Bits... bits) {
        ((enemiesTypes |= bits), ...);
    }
    virtual void addEnemy(CreatureEntity* creature);
    virtual bool isEnemy(const CreatureEntity& other) const;
    virtual void attacking(CreatureEntity* attacker);

    // --- damage entries ---
    virtual void creatureAttacking(int damage, CreatureEntity& attacker);
    virtual void projectileAttacking(int damage, ProjectileEntity& projectile);
    virtual void explosionDynamiteDamage(int damage);
    virtual void explosionDamage(int damage);
    virtual void trapDamage(int damage);
    virtual void generalDamage(int damage);

    // --- buffs, oldest first ---
    virtual bool hasBuff(const Buff& buff) const { return buffsEffects.has(buff); }
    // Refuses burn on a creature that magma cannot hurt. False when refused.
    virtual bool addBuff(Buff& buff, int seconds);
    virtual void removeBuff(const Buff& buff) { buffsEffects.remove(buff); }
    virtual void removeAllBuffs() { buffsEffects.removeAll(); }
    // The sum of the modifier over every running buff that has it.
    virtual double getBuffModifier(int ability) const { return buffsEffects.getModifier(ability); }
    // Any running buff has the modifier, whatever its value.
    virtual bool hasBuffModifier(int ability) const { return buffsEffects.hasModifier(ability); }
    // Each buff's step; those whose time ran out go.
    virtual void updateBuffsEffects(int ms) { buffsEffects.update(ms); }

    // --- physics ---
    // A jump height in tiles to the jump's highest upward speed.
    virtual void setJumpPower(int tiles);

    virtual void playCombatSound(int blowKind);
    virtual void playBigCombatSound(int blowKind);

    int type = 0;
    std::string name;
    int material = FLESH_MATERIAL;
    int enemiesTypes = 0;
    bool alive = true;
    bool killed = false;
    bool visible = true;
    bool immortal = false;
    int direction = RIGHT_DIRECTION;
    int level = 0;
    int health = 0;
    int oxygen = 0;
    int maxOxygen = 0;
    double fallingDistance = 0;
    bool onPlate = false;
    bool onGround = false;
    bool underliquid = false;
    bool onLadder = false;
    bool gravityReversed = false;
    bool gravity = true;
    bool needOxygen = true;
    bool canDamageFromMagma = true;
    bool canDamageFromFall = true;
    bool canKnockback = true;
    bool canUseLadders = false;
    bool canSwim = true;
    bool topCollided = false;
    bool bottomCollided = false;
    bool leftCollided = false;
    bool rightCollided = false;
    bool canRegeneration = true;
    // Creatures that attacked this one; they read empty once the world let them go.
    std::vector<Handle<CreatureEntity>> enemies;
    Point renderPosition;
    Point velocity;
    Point prevVelocity;
    Point prevPosition;
    BuffList buffsEffects;

protected:
    static constexpr int TIME_REDUCTION_OXYGEN = 1000;
    static constexpr int TIME_DAMAGE_SUFFOCATION = 1000;
    static constexpr int DAMAGE_FROM_SUFFOCATION = 10;

    // An emitter for one hit, already started; none in the base.
    virtual Effect* createHitEffect() { return nullptr; }
    // Harm after the subclass's reductions; ignored when immortal or 0.
    virtual void causeDamage(int damage);
    // One debris piece flying off by the launch kind; none in the base.
    virtual std::unique_ptr<ParticleEntity> createCreaturePart(int launchKind, int frameIndex, bool special);
    virtual void showHitEffect(int launchKind);
    virtual void updatePhysics(int ms);
    // The step sounds for a step on the block.
    virtual const SoundVector* getStepSounds(const Block& block);

    int maxHealthValue = 0;
    double _moveSpeed = 0;
    double _jumpPower = 0;
    int _maxJumpHeight = 0;
    int _timerBreathing = 0;
    int _stepSoundSpeed = 0;
    int _delayRegeneration = 0;
    int _timerRegeneration = 0;
    // One entry per debris piece thrown at death: its frame index, and whether it bleeds.
    std::vector<int> _partsIndeces;
    std::vector<bool> _spreadParts;
    // The debris by frame index; none bleeds but the first, where asked.
    void setParts(std::vector<int> indices, bool firstBleeds = false);

private:
    // Runs one damage entry's shared steps.
    void takeHit(int damage, CreatureEntity* attacker, int launchKind);
    void showDeathEffect(int launchKind);
    void updateStepSound(int ms, bool startNow);

    int _timerMagma = 0;
    int _stepSoundDelay = 0;
    int _stepSoundTimer = 0;
    bool _inMagma = false;
    int _splashSoundDelay = 0;
    Point _previousStepVelocity;
};

}  // namespace tessaly
