#pragma once
#include <memory>

#include "worlds/entities/Handle.h"
#include "worlds/entities/MobEntity.h"

namespace tessaly {

// A fighting kind's row of stats, as its constructor sets them; reach and vision in tiles.
struct FighterStats {
    const char* name = "";  // the text key of its name
    int level = 0;
    int type = 0;
    int enemies = 0;
    int defense = 0;
    int health = 0;
    double moveSpeed = 0;
    int stepSoundMs = 0;
    double crit = 0;
    int damage = 0;
    int knockback = 0;
    int attackSpeed = 0;
    double reachTiles = 0;
    // The reach to the whole pixel, without the random cut of up to 8 px an ordinary kind takes.
    bool exactReach = false;
    double visionTiles = 0;
    int combatType = CreatureEntity::BUMP_COMBAT_TYPE;
    const SoundVector* idleSounds = nullptr;
    const SoundVector* hitSounds = nullptr;
    const SoundVector* deathSounds = nullptr;
    const SoundVector* attackSounds = nullptr;
};

// A mob that fights: it picks the nearest creature it hunts or that attacked it, chases it,
// starts an attack when it is in reach and the cool-down is over, and lands the blow a fixed
// number of steps later on every enemy in its reach box. A chase that goes nowhere for 6 s ends
// in 3 s of wandering off. Shooters and kinds with several attacks replace `updateAI` and reuse
// the tests, timers and hit below.
class CombatMobEntity : public MobEntity {
public:
    static constexpr int CHASE_STATE = 2;
    static constexpr int ATTACK_STATE = 3;
    // The attack speed counts tenths of a second.
    static constexpr int ATTACK_FACTOR = 100;
    static constexpr int DELAY_BEFORE_DAMAGE = 15;

    CombatMobEntity(double x = 0, double y = 0, int boxWidth = 0, int boxHeight = 0);

    double getRadiusAttack() const override { return _radiusAttack; }
    void update(int ms) override;
    // The plain body of the state, attacking, standing or walking; kinds with more layers draw their own.
    void render(SpriteBatch& batch) override;
    // Ends a forced neutrality, then keeps the creature as an enemy.
    void addEnemy(CreatureEntity* creature) override;
    // A mob stuck in its chase turns on whoever hits it.
    void attacking(CreatureEntity* attacker) override;

    // The creature chased or attacked; none once it left the world.
    CreatureEntity* target() const { return _target.get(); }
    bool hitPending() const { return _pushStartAnim; }

protected:
    void updateState() override;
    void updateAI(int ms) override;

    // The pending blow's countdown, and the blow when it runs out.
    void updateHitCountdown();
    // The walk, the chase with its attack start, and the attack's end.
    void updateCombatState(int ms);
    // Whether the chase has brought the target into reach: by default the melee reach.
    virtual bool inReach(const CreatureEntity& target) const;
    // Each chase step with the target in reach: by default the wound-up blow starts once the
    // cool-down is over and no blow is pending. Kinds with other attacks choose here.
    virtual void attackInReach(CreatureEntity& target);
    // Each step of an attack: by default its animation's end returns to the chase.
    virtual void updateAttack(int ms);
    // Enters the attack with the blow to land once the step countdown runs out.
    void windUp(Animation& animation, int attackSpeed);
    bool canAttack() const;
    bool canChase() const { return _forcedNeutralDelay == 0; }
    // The target within sight, where the mob may chase; with one the chase starts, and true.
    bool startChase();
    // Enters the attack: the cool-down starts, the mob faces its target.
    void setAttackState(Animation& animation, int attackSpeed);
    // Reach in pixels: the tiles less a random 0 to 8 px, drawn once per mob.
    static double toAttackRadius(double tiles);
    // The nearest visible attacker anywhere, or creature it hunts within radius.
    CreatureEntity* getTarget(double radius) const;
    // The blow on every enemy in the reach box.
    void attack();
    virtual void attackCreature(CreatureEntity& creature);
    virtual bool canAttackCreature(const CreatureEntity& creature) const;
    // The reach box on the target's side, with a clear line from centre to centre.
    bool canAttackInMelee(double reachX, double reachY, const CreatureEntity& creature) const;
    // The box widened on every side, with a clear line from centre to centre.
    bool canAttackInRanged(double reachX, double reachY, const CreatureEntity& creature) const;
    void updateMissedAttacks(int ms);
    void updateChase(int ms);
    // The target while it lives; else none, and the mob stands idle.
    CreatureEntity* livingTarget();
    // An attack's cycle is over: back to the chase while the target lives, else idle.
    void attackEnded();
    // A shooter's chase: true when its shot may start now. Reloading, it backs off from a target
    // within the distance; out of reach it closes in.
    bool rangedChase(CreatureEntity& target, double runAwayDistance, int ms);
    // Within the distance, backing off is due in the air, or where the ground twice the speed
    // behind still keeps the target in sight.
    bool backsOff(const CreatureEntity& target, double within) const;
    virtual bool isAttaker(const CreatureEntity& creature) const;
    // The row's stats, the reach drawn once.
    void setStats(const FighterStats& stats);
    // The attack frame while attacking, else the standing or walking one.
    const Texture2D* attackOrWalkFrame() const;
    // While attacking, the given attack strip at the index over its glow layer; else standing or
    // walking over theirs.
    void drawByStateWithGlow(SpriteBatch& batch, const Frames& idleGlow, const Frames& moveGlow, const Frames& attack,
                             const Frames& attackGlow, int attackIndex, bool upsideDown = false) const;
    // Sends a shot of its own from (fromX, fromY) toward (toX, toY) into its world.
    void launch(std::unique_ptr<ProjectileEntity> shot, double fromX, double fromY, double toX, double toY);
    // The standing, walking, attack and debris frames by the prefix, of "earth_mobs" unless
    // another atlas is named, and their cycles in ms.
    void setLook(const std::string& prefix, int idleMs, int moveMs, int attackMs, const char* atlas = MOBS_ATLAS);
    // The frames a sequence has, or the count its strip is drawn with while no atlas is loaded,
    // so that whatever is keyed to a frame keeps its timing without pictures.
    static int framesOr(const Frames& frames, int drawn);
    static constexpr const char* MOBS_ATLAS = "earth_mobs";
    static constexpr int DRAWN_IDLE_FRAMES = 4;
    static constexpr int DRAWN_MOVE_FRAMES = 6;
    static constexpr int DRAWN_ATTACK_FRAMES = 6;

    Handle<CreatureEntity> _target;
    double _radiusAttack = 0;
    int _damage = 0;
    double _crit = 0;
    int _knockback = 0;
    int _attackSpeed = 0;
    int _attackDelay = 0;
    int _delayBeforeDamage = DELAY_BEFORE_DAMAGE;
    int _currenDelayBeforeDamage = DELAY_BEFORE_DAMAGE;
    bool _pushStartAnim = false;
    int _combatType = BUMP_COMBAT_TYPE;
    Frames _attackFrames;
    Animation _attackAnim;
    const SoundVector* _attackSounds = nullptr;
    int _chaseDirection = 0;
    int _idleInChaseTimer = 0;
    int _moveInChaseTimer = 0;
    int _forcedNeutralDelay = 0;
    // For kinds whose blow is timed by a frame of the attack instead of the step countdown.
    bool _attackProcess = false;
    int _frameAttackDamage = 0;
};

}  // namespace tessaly
