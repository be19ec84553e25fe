/*
 * Runs a mob's step: buffs first, then decisions at a fixed period, the kind's own behaviour, the
 * ground AI, and physics last, so that it works on what the earlier stages set. Decisions write
 * state and direction, which later stages act on. Blows are reduced by the defence before the base
 * class takes them, and those from the player add to percentDamage, which scales the chance of
 * loot. Sounds and frames may be absent, so they are checked before use.
 */
#include "worlds/entities/MobEntity.h"

#include <algorithm>
#include <cmath>

#include "Collision.h"
#include "KazruScreen.h"
#include "graphics/SpriteBatch.h"
#include "graphics/SpriteEffect.h"
#include "sounds/SoundManager.h"
#include "utils/Random.h"
#include "worlds/Ability.h"
#include "worlds/Item.h"
#include "worlds/World.h"
#include "worlds/ai/TerrestrialAi.h"
#include "worlds/entities/PlayerEntity.h"
#include "worlds/entities/particles/ParticleEntity.h"
#include "worlds/entities/projectiles/ArrowEntity.h"

namespace tessaly {

namespace {

constexpr int MAX_JUMP_HEIGHT = 4;
constexpr int OXYGEN = 20;
constexpr double WANDER_CHANCE = 0.02;
constexpr double IDLE_CALL_CHANCE = 0.007;
constexpr int HIT_SOUND_DELAY = 1000;
constexpr double SLOWED_SPEED = 0.5;
constexpr double SLOWER_ANIMATION = 0.5;
constexpr double DEFENSE_SHARE = 0.5;
// A worn drop arrives with 20 % to 70 % of its durability.
constexpr double LEAST_WEAR = 0.2;
constexpr double MOST_WEAR = 0.7;

bool present(const SoundVector* set) { return set && set->length() > 0; }

}  // namespace

MobEntity::MobEntity(double x, double y, int boxWidth, int boxHeight) : CreatureEntity(x, y, boxWidth, boxHeight) {
    setMaxJumpHeight(MAX_JUMP_HEIGHT);
    oxygen = maxOxygen = OXYGEN;
    _ai = std::make_unique<TerrestrialAi>(*this, *this);
}

// Defaulted here because the header only forward-declares TerrestrialAi, and unique_ptr needs the
// complete type to delete it.
MobEntity::~MobEntity() = default;

void MobEntity::idle() {
    state = IDLE_STATE;
    _initialState = NONE_ISTATE;
}

void MobEntity::move() {
    state = MOVE_STATE;
    _initialState = NONE_ISTATE;
}

// With this hold set, updateState_IdleAndMove rolls no wandering, so the mob stands until idle or
// move is called or a decision picks a state of the kind's own.
void MobEntity::initialStay() {
    state = IDLE_STATE;
    _initialState = STAY_ISTATE;
    _initialDirection = direction;
}

// Remembers the present facing, so direction has to be set before this call; update puts it back
// after each decision.
void MobEntity::initialMove() {
    state = MOVE_STATE;
    _initialState = MOVE_ISTATE;
    _initialDirection = direction;
}

void MobEntity::update(int ms) {
    updateBuffsEffects(ms);
    _delayPlayHitSound = std::max(0, _delayPlayHitSound - ms);
    // Read once so that decisions, AI and animation agree for the whole step; without control only
    // buffs, the sound delay and physics run.
    const bool control = canUpdateControl();
    if (control) {
        _timerUpdateState += ms;
        // A long step catches up on decisions: with the timer at 30, a step of 250 ms gives 280,
        // so two decisions run and 80 ms stay for the next step.
        while (_timerUpdateState >= TIME_UPDATE_STATE) {
            _timerUpdateState -= TIME_UPDATE_STATE;
            pruneEnemies();
            updateState();
            const bool wandering = state == IDLE_STATE || state == MOVE_STATE;
            // Applied after updateState so that it overrides a wandering choice, while a state of
            // the kind's own is left alone.
            if (_initialState == MOVE_ISTATE && wandering) {
                state = MOVE_STATE;
                direction = _initialDirection;
            }
            if (_initialState == STAY_ISTATE && !wandering) _initialState = NONE_ISTATE;
        }
        updateAI(ms);
        _ai->update(ms);
        if (_initialState == MOVE_ISTATE && (leftCollided || rightCollided)) _initialState = NONE_ISTATE;
    }
    updatePhysics(ms);
    if (control) {
        // Picked by sideways speed after physics, not by state, so a walker that is held still
        // shows its standing frames; idleOrMoveFrame makes the same test.
        Animation& shown = velocity.x == 0 ? _idleAnim : _moveAnim;
        setAnimationFrameRate(shown);
        shown.update(ms);
    }
}

void MobEntity::pruneEnemies() {
    // Goes from the end so that erasing an entry does not shift those still to be looked at.
    for (size_t i = enemies.size(); i-- > 0;) {
        const CreatureEntity* e = enemies[i].get();
        if (!e || !e->alive) enemies.erase(enemies.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Takes one period off the timer, but not below 0: 60 becomes 0, so the next regular decision is a
// full 100 ms away. Enemies are not pruned here and the initial march is not reapplied.
void MobEntity::manualUpdateState() {
    _timerUpdateState = std::max(0, _timerUpdateState - TIME_UPDATE_STATE);
    updateState();
}

void MobEntity::updateState_IdleAndMove() {
    if (onGround && _initialState == NONE_ISTATE) {
        if (state == IDLE_STATE) {
            // At ten decisions a second, a chance of 0.02 means a change about every 50 decisions,
            // or 5 seconds.
            if (Random::probability() < WANDER_CHANCE) {
                state = MOVE_STATE;
                direction = Random::nextBool() ? LEFT_DIRECTION : RIGHT_DIRECTION;
            }
        } else if (state == MOVE_STATE) {
            if (Random::probability() < WANDER_CHANCE) state = IDLE_STATE;
        }
    }
    if (present(_idleSounds) && Random::probability() < IDLE_CALL_CHANCE && sounds) {
        sounds->playRandomEffect(*_idleSounds, center.x, center.y);
    }
}

CreatureEntity* MobEntity::getEnemy(double radius) const {
    return nearestCreature([&](const CreatureEntity& c) { return isEnemy(c) && withinWidened(c, radius); });
}

bool MobEntity::withinWidened(const CreatureEntity& c, double radius) const {
    // The box grows on both sides, hence twice the radius: 32 wide with radius 100 starts 100
    // further left and is 232 wide.
    return Collision::entityWithRectangleCollision(c, position.x - radius, position.y - radius,
                                                   static_cast<int>(width + 2 * radius),
                                                   static_cast<int>(height + 2 * radius));
}

// Returns a bare pointer to a creature held by the world's list, so use it at once rather than
// keep it across steps. Null without a world or when nothing passes.
CreatureEntity* MobEntity::nearestCreature(const std::function<bool(const CreatureEntity&)>& candidate) const {
    if (!world) return nullptr;
    CreatureEntity* best = nullptr;
    double bestDistance = 0;
    for (const auto& owned : world->creatures) {
        CreatureEntity* c = owned.get();
        if (c == this || c->leaving || !c->visible || !candidate(*c)) continue;
        const double d = std::hypot(c->center.x - center.x, c->center.y - center.y);
        // On equal distance the earlier in the list stays.
        if (!best || d < bestDistance) {
            best = c;
            bestDistance = d;
        }
    }
    return best;
}

void MobEntity::makeUnique() {
    unique = true;
    needOxygen = false;
    canDamageFromFall = false;
    canDamageFromMagma = false;
}

double MobEntity::moveSpeed() const {
    const double speed = CreatureEntity::moveSpeed();
    return hasBuffModifier(Ability::SLOWDOWN) ? speed * SLOWED_SPEED : speed;
}

void MobEntity::jump(int height) { _ai->jump(height); }

bool MobEntity::canJump() const { return _ai->canJump(); }

void MobEntity::simulatedDamage() {
    if (present(_hitSounds) && sounds) sounds->playRandomEffect(*_hitSounds, center.x, center.y);
}

// --- damage ---

int MobEntity::reduceDamage(int damage) const {
    // No harm stays no harm: the floor of 1 is for blows that land.
    if (damage <= 0) return damage;
    // Half the defence, rounded half up: defence 5 takes off 3, so damage 10 becomes 7, while
    // damage 2 is held at 1.
    const int off = static_cast<int>(std::floor(defense * DEFENSE_SHARE + 0.5));
    return std::max(1, damage - off);
}

void MobEntity::creatureAttacking(int damage, CreatureEntity& attacker) {
    const int taken = reduceDamage(damage);
    if (dynamic_cast<PlayerEntity*>(&attacker)) attackedByPlayer(taken);
    CreatureEntity::creatureAttacking(taken, attacker);
}

void MobEntity::projectileAttacking(int damage, ProjectileEntity& projectile) {
    // Returns before the credit, so arrows on an immune mob earn the player no share of the loot
    // chance.
    if (immuneToArrows && dynamic_cast<ArrowEntity*>(&projectile)) {
        addEnemy(projectile.owner.get());
        return;
    }
    const int taken = reduceDamage(damage);
    if (dynamic_cast<PlayerEntity*>(projectile.owner.get())) attackedByPlayer(taken);
    CreatureEntity::projectileAttacking(taken, projectile);
}

void MobEntity::explosionDamage(int damage) { CreatureEntity::explosionDamage(reduceDamage(damage)); }

void MobEntity::explosionDynamiteDamage(int damage) { attackedByPlayer(reduceDamage(damage)); }

void MobEntity::trapDamage(int damage) { CreatureEntity::trapDamage(reduceDamage(damage)); }

// Shares add up and stop at 1: with a full health of 40, blows of 10 and 20 give 0.25 and then
// 0.75. A full health of 0 is skipped to avoid dividing by it.
void MobEntity::attackedByPlayer(int damage) {
    const int full = maxHealth();
    if (full > 0) percentDamage = std::min(1.0, percentDamage + static_cast<double>(damage) / full);
}

void MobEntity::causeDamage(int damage) {
    // The base call comes first, since alive must show the result of this blow to choose between
    // the hit and death sounds.
    CreatureEntity::causeDamage(damage);
    if (!sounds) return;
    if (alive) {
        if (present(_hitSounds) && _delayPlayHitSound == 0) {
            sounds->playRandomEffect(*_hitSounds, center.x, center.y);
            _delayPlayHitSound = HIT_SOUND_DELAY;
        }
    } else if (present(_deathSounds)) {
        sounds->playRandomEffect(*_deathSounds, center.x, center.y);
    }
}

std::unique_ptr<ParticleEntity> MobEntity::createCreaturePart(int launchKind, int partIndex, bool bleeds) {
    const Texture2D* picture = frameAt(_partsFrames, partIndex);
    if (!picture) return nullptr;
    auto part = std::make_unique<CreaturePartEntity>(0, 0, launchKind, _partsFrames->at(static_cast<size_t>(partIndex)));
    if (bleeds) {
        if (Effect* blood = createHitEffect()) part->setBloodEffect(blood);
    }
    return part;
}

// --- loot ---

void MobEntity::dropLoot() {}

// The chance is scaled by the player's share: 0.5 with a share of 0.4 gives 0.2, and a mob the
// player never hurt drops nothing.
void MobEntity::dropItem(double chance, const ItemStackPtr& stack) {
    if (!stack || !(Random::probability() < chance * percentDamage)) return;
    if (stack->item && stack->item->destroyable) {
        const int full = stack->item->durability;
        // Writes into the caller's stack, so each drop needs its own; a full durability of 50
        // gives bounds of 10 and 35.
        stack->setDurability(Random::nextInt(static_cast<int>(full * LEAST_WEAR), static_cast<int>(full * MOST_WEAR)));
    }
    if (world) world->dropLoot(center.x, center.y, stack);
}

void MobEntity::dropGeneralItem(double chance, const Item& item, int min, int max) {
    const int count = Random::nextInt(min, max);
    if (count == 0) return;
    dropItem(chance, std::make_shared<ItemStack>(&item, 0, count));
}

void MobEntity::dropOneItem(double chance, const std::vector<const Item*>& items) {
    const Item* const* picked = Random::getValue(items);
    if (!picked || !*picked) return;
    dropItem(chance, std::make_shared<ItemStack>(*picked, 0, 1));
}

// --- drawing ---

void MobEntity::setAnimationFrameRate(Animation& animation) const {
    // The slowdowns add up: 1.5 for one, 2 for both. The factor is worked out afresh on each call,
    // so it returns to 1 once they end.
    double factor = 1;
    if (underliquid) factor += SLOWER_ANIMATION;
    if (hasBuffModifier(Ability::SLOWDOWN)) factor += SLOWER_ANIMATION;
    animation.setFrameRateProcent(factor);
}

const Texture2D* MobEntity::frameAt(const Frames& frames, int index) {
    if (!frames || index < 0 || static_cast<size_t>(index) >= frames->size()) return nullptr;
    return (*frames)[static_cast<size_t>(index)].get();
}

MobEntity::Frames MobEntity::framesOf(const std::string& prefix, const std::string& atlas) {
    // An empty list rather than null lets callers ask for size() without a test.
    if (!atlases) return std::make_shared<const FrameList>();
    return atlases->getFrames(prefix, atlas);
}

void MobEntity::framesOfStates(const std::string& prefix, const std::string& suffix, const std::string& atlas,
                               Frames& idle, Frames& move, Frames& attack) {
    idle = framesOf(prefix + "_idle" + suffix, atlas);
    move = framesOf(prefix + "_move" + suffix, atlas);
    attack = framesOf(prefix + "_attack" + suffix, atlas);
}

const Texture2D* MobEntity::idleOrMoveFrame() const {
    return velocity.x == 0 ? frameAt(_idleFrames, _idleAnim.currentFrame()) : frameAt(_moveFrames, _moveAnim.currentFrame());
}

void MobEntity::drawFrame(SpriteBatch& batch, const Texture2D& frame, bool tinted, bool upsideDown) const {
    const double viewX = screen ? screen->x : 0, viewY = screen ? screen->y : 0;
    const TextureRect rect = textureRect.value_or(TextureRect{0, 0, frame.width, frame.height});
    const double rx = renderPosition.x - viewX, ry = renderPosition.y - viewY;
    const bool left = direction == LEFT_DIRECTION;
    // Facing left mirrors the offset within the box: with a box 32 wide and a rectangle at x 10,
    // width 50, the picture starts 10 right of the box's left edge when facing right and 28 left
    // of it when facing left.
    const float x = static_cast<float>(left ? rx - (rect.width + rect.x - width) : rx + rect.x);
    const float y = static_cast<float>(upsideDown ? ry : ry + rect.y);
    const int flip = (left ? SpriteEffect::FLIP_HORIZONTAL : 0) | (upsideDown ? SpriteEffect::FLIP_VERTICAL : 0);
    batch.draw(frame, x, y, 0, 0, -1, -1, tinted ? (color & 0xFFFFFF) : SpriteBatch::WHITE, 1, flip);
}

void MobEntity::drawWithGlow(SpriteBatch& batch, const Frames& body, const Frames& glow, int index,
                             bool upsideDown) const {
    const Texture2D* frame = frameAt(body, index);
    if (!frame) return;
    drawFrame(batch, *frame, true, upsideDown);
    if (const Texture2D* light = frameAt(glow, index)) drawFrame(batch, *light, false, upsideDown);
}

void MobEntity::drawIdleOrMoveWithGlow(SpriteBatch& batch, const Frames& idleGlow, const Frames& moveGlow,
                                       bool upsideDown) const {
    if (velocity.x == 0) drawWithGlow(batch, _idleFrames, idleGlow, _idleAnim.currentFrame(), upsideDown);
    else drawWithGlow(batch, _moveFrames, moveGlow, _moveAnim.currentFrame(), upsideDown);
}

}  // namespace tessaly
