#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "animation/Animation.h"
#include "graphics/AtlasManager.h"
#include "worlds/ItemStack.h"
#include "worlds/ai/IAiTarget.h"
#include "worlds/entities/CreatureEntity.h"

namespace tessaly {

class Item;
class TerrestrialAi;

// Every creature that is not the player: a state decided every 100 ms, wandering, the ground AI
// that climbs, leaps and swims for it, damage less its defence, hit and death sounds, the body
// parts it throws at death, the player's share of its health and the loot that share scales.
// A kind sets its stats, frames and sounds in its constructor and overrides the decision
// (`updateState`), the per-step behaviour (`updateAI`), `render` and, for loot, `dropLoot`.
class MobEntity : public CreatureEntity, public IAiTarget {
public:
    static constexpr int IDLE_STATE = 0;
    static constexpr int MOVE_STATE = 1;
    static constexpr int NONE_ISTATE = 0;
    static constexpr int STAY_ISTATE = 1;
    static constexpr int MOVE_ISTATE = 2;
    static constexpr int TIME_UPDATE_STATE = 100;

    MobEntity(double x = 0, double y = 0, int boxWidth = 0, int boxHeight = 0);
    ~MobEntity() override;

    // --- IAiTarget ---
    bool isIdle() const override { return state == IDLE_STATE; }
    bool isMove() const override { return state == MOVE_STATE; }
    void idle() override;
    void move() override;
    void initialStay() override;
    void initialMove() override;
    double getRadiusAttack() const override { return 0; }

    void update(int ms) override;

    // --- damage entries: each takes off the defence and credits the player's share ---
    void creatureAttacking(int damage, CreatureEntity& attacker) override;
    // A mob immune to arrows takes nothing from the arrow family and turns on the shooter.
    void projectileAttacking(int damage, ProjectileEntity& projectile) override;
    void explosionDamage(int damage) override;
    // Only credits: the blast's damage itself came through explosionDamage.
    void explosionDynamiteDamage(int damage) override;
    void trapDamage(int damage) override;

    // The player's share of the damage, as a part of the mob's full health, at most all of it.
    virtual void attackedByPlayer(int damage);
    // Once, by the world, after `death` of a mob that died in the world. Nothing in the base.
    virtual void dropLoot();
    const platform::Image* getIcon() override { return _icon; }
    // Halved while slowed.
    double moveSpeed() const override;
    virtual void jump(int height);
    virtual bool canJump() const;
    // Sounds hurt without being hurt.
    virtual void simulatedDamage();
    // The damage left after the defence: at least 1 of any positive damage.
    int reduceDamage(int damage) const;

    TerrestrialAi& ai() { return *_ai; }
    const TerrestrialAi& ai() const { return *_ai; }
    int initialState() const { return _initialState; }

    int state = IDLE_STATE;
    bool unique = false;
    // Gives no experience when killed.
    bool empty = false;
    int defense = 0;
    // A lawful target for the player's side.
    bool neutral = false;
    bool immuneToArrows = false;
    double percentDamage = 0;

protected:
    using Frames = std::shared_ptr<const FrameList>;

    // The decision, every 100 ms while the mob can act.
    virtual void updateState() {}
    // The kind's per-step behaviour, before the ground AI and the physics.
    virtual void updateAI(int /*ms*/) {}
    // Decides at once, as if the decision period had come round.
    void manualUpdateState();
    // Standing and walking turns, and now and then an idle call.
    void updateState_IdleAndMove();
    // The nearest visible creature counted an enemy whose box meets this box widened by radius.
    CreatureEntity* getEnemy(double radius) const;
    // The visible creature still in the world, other than this mob, nearest by centre that the
    // test accepts; the earlier in the world's list on a tie.
    CreatureEntity* nearestCreature(const std::function<bool(const CreatureEntity&)>& candidate) const;
    // Its box meets this mob's box widened by radius on every side.
    bool withinWidened(const CreatureEntity& c, double radius) const;
    void makeUnique();

    // Loot, each by chance times the player's share.
    void dropItem(double chance, const ItemStackPtr& stack);
    void dropGeneralItem(double chance, const Item& item, int min = 1, int max = 1);
    void dropOneItem(double chance, const std::vector<const Item*>& items);

    // Slower under liquid and while slowed.
    void setAnimationFrameRate(Animation& animation) const;

    void causeDamage(int damage) override;
    std::unique_ptr<ParticleEntity> createCreaturePart(int launchKind, int partIndex, bool bleeds) override;

    // The drawing every kind shares: at the whole-pixel place by the texture rectangle, mirrored
    // facing left, tinted with the sampled light, or untinted for a glow layer; upside down it is
    // mirrored vertically and drawn at the box's top.
    void drawFrame(SpriteBatch& batch, const Texture2D& frame, bool tinted = true, bool upsideDown = false) const;
    // The body frame of the index tinted, then the glow layer's frame of that index untinted.
    void drawWithGlow(SpriteBatch& batch, const Frames& body, const Frames& glow, int index,
                      bool upsideDown = false) const;
    // The standing or walking frame, as idleOrMoveFrame picks it, with its glow layer.
    void drawIdleOrMoveWithGlow(SpriteBatch& batch, const Frames& idleGlow, const Frames& moveGlow,
                                bool upsideDown = false) const;
    // The standing frame while the mob stands still, else the walking one; none without frames.
    const Texture2D* idleOrMoveFrame() const;
    static const Texture2D* frameAt(const Frames& frames, int index);
    // The frames of a prefix in an atlas; empty without an atlas manager.
    static Frames framesOf(const std::string& prefix, const std::string& atlas);
    // One layer's strips for standing, walking and attacking: "<prefix>_idle<suffix>",
    // "<prefix>_move<suffix>" and "<prefix>_attack<suffix>".
    static void framesOfStates(const std::string& prefix, const std::string& suffix, const std::string& atlas,
                               Frames& idle, Frames& move, Frames& attack);

    int _timerUpdateState = 0;
    int _initialState = NONE_ISTATE;
    int _initialDirection = RIGHT_DIRECTION;
    std::unique_ptr<TerrestrialAi> _ai;
    int _delayPlayHitSound = 0;
    const platform::Image* _icon = nullptr;
    double _radiusVision = 0;
    Frames _idleFrames, _moveFrames, _partsFrames;
    Animation _idleAnim, _moveAnim;
    const SoundVector* _idleSounds = nullptr;
    const SoundVector* _hitSounds = nullptr;
    const SoundVector* _deathSounds = nullptr;

private:
    void pruneEnemies();
};

}  // namespace tessaly
