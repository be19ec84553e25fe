/*
 * Moves a creature through its physics step and applies harm to it. The damage entries choose a
 * launch direction and meet in takeHit, which lowers health, registers the attacker and then shows
 * debris and the hit effect. The physics step calls the same entries for falls, suffocation and
 * magma, so a creature can die in the middle of its own step. Collision reports through shared
 * static fields, which have to be read before another probe replaces them.
 */
#include "worlds/entities/CreatureEntity.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Collision.h"
#include "EffectHelper.h"
#include "assets/Sounds.h"
#include "sounds/SoundManager.h"
#include "worlds/Liquids.h"
#include "utils/Random.h"
#include "worlds/Ability.h"
#include "worlds/Buff.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/entities/projectiles/ProjectileEntity.h"
#include "worlds/entities/particles/ParticleEntity.h"

namespace tessaly {

namespace {

constexpr int MAGMA_BURN_SECONDS = 4;
constexpr int SPLASH_SOUND_DELAY = 1000;
constexpr double EMERSION_KICK = 0.15;
constexpr double DUST_SCALE_DIVISOR = 88;
constexpr double LIQUID_STEP_FACTOR = 1.6;
constexpr double SLOWED_STEP_FACTOR = 1.5;
constexpr double FIRST_JUMP_POWER = 6.2;
constexpr double JUMP_SHARE = 0.4;
constexpr double JUMP_SHARE_DECAY = 0.82;
constexpr double HIT_SPREAD = 180;
constexpr double BOOM_SPREAD = 360;

// Truncates toward zero; NaN gives 0 and reals past the int range its bounds, so no real that
// an int cannot hold is ever converted.
int truncated(double v) {
    // NaN fails both comparisons below, so without this line it would reach the cast, which is
    // undefined for it.
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    // Written as a subtraction because 2147483648 does not fit an int literal.
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(v);
}

// Nearest whole pixel, halves going up.
double toPixel(double v) { return std::floor(v + 0.5); }

// The variant sets by blow kind (rows) and material (columns), small and big.
const SoundVector* const COMBAT_SOUNDS[3][2] = {
    {&Sounds::BUMP_FLESH, &Sounds::BUMP_STONE},
    {&Sounds::SLICE_FLESH, &Sounds::SLICE_STONE},
    {&Sounds::CHOP_FLESH, &Sounds::CHOP_STONE},
};
const SoundVector* const BIG_COMBAT_SOUNDS[3][2] = {
    {&Sounds::BUMP_BIG_FLESH, &Sounds::BUMP_BIG_STONE},
    {&Sounds::SLICE_BIG_FLESH, &Sounds::SLICE_BIG_STONE},
    {&Sounds::CHOP_BIG_FLESH, &Sounds::CHOP_BIG_STONE},
};

}  // namespace

CreatureEntity::CreatureEntity(double x, double y, int boxWidth, int boxHeight) : Entity(x, y, boxWidth, boxHeight) {
    // The base constructor placed the entity before this class's placement could run.
    renderPosition = {toPixel(x), toPixel(y)};
}

void CreatureEntity::setMaxJumpHeight(int tiles) {
    _maxJumpHeight = tiles;
    setJumpPower(tiles);
}

void CreatureEntity::setEffectAbsolute(double dx, double dy, Point& out) {
    // With a width of 20 and a dx of 5, the point lies 5 from the left edge when facing right and
    // 15 from it when facing left.
    out.x = direction == LEFT_DIRECTION ? position.x + (width - dx) : position.x + dx;
    out.y = position.y + dy;
}

void CreatureEntity::update(int ms) {
    updateBuffsEffects(ms);
    updatePhysics(ms);
}

void CreatureEntity::postRender(SpriteBatch& batch) {
    for (const auto& effect : buffsEffects.effects()) {
        if (effect->needRender) effect->render(batch);
    }
    Entity::postRender(batch);
}

void CreatureEntity::setPosition(double x, double y) {
    Entity::setPosition(x, y);
    renderPosition = {toPixel(x), toPixel(y)};
}

void CreatureEntity::destroy() {
    removeAllBuffs();
    Entity::destroy();
}

bool CreatureEntity::canUpdateControl() const { return !hasBuffModifier(Ability::PARALYSIS); }

// Leaves health as it is and sets killed, which the damage path does not do: causeDamage only
// clears alive.
void CreatureEntity::death() {
    alive = false;
    killed = true;
}

void CreatureEntity::addHealth(int amount) {
    health += amount;
    // Only the upper end is clamped. A negative amount can take health to 0 or below, and alive
    // then changes in the next physics step.
    if (health > maxHealth()) health = maxHealth();
}

void CreatureEntity::addVelocity(double speedX, int dirX, double speedY, int dirY) {
    // Buff::web is a pointer that may be null, so it is tested before use. A webbed creature
    // ignores the push just like one that cannot be knocked back.
    if (!canKnockback || (Buff::web && hasBuff(*Buff::web))) return;
    velocity.x += dirX == LEFT_DIRECTION ? -speedX : speedX;
    velocity.y += dirY == -1 ? -speedY : speedY;
}

double CreatureEntity::getBindX(double x) const {
    const double drawnWidth = textureRect ? textureRect->width : 0;
    // With a drawn width of 40, an x of 10 becomes 30 when facing left. Without a textureRect the
    // width counts as 0 and the result is -x.
    return direction == LEFT_DIRECTION ? drawnWidth - x : x;
}

void CreatureEntity::setParts(std::vector<int> indices, bool firstBleeds) {
    _partsIndeces = std::move(indices);
    // Kept the same length as the index list, since showDeathEffect reads both with one index.
    _spreadParts.assign(_partsIndeces.size(), false);
    if (firstBleeds && !_spreadParts.empty()) _spreadParts[0] = true;
}

void CreatureEntity::makeGood() {
    type = GOOD_TYPE;
    enemiesTypes = EVIL_TYPE;
}

void CreatureEntity::makeEvil() {
    type = EVIL_TYPE;
    enemiesTypes = GOOD_TYPE;
}

// Whatever is added to NaN stays NaN, so the fall gathers no distance. On landing, truncated turns
// it into 0 tiles, below the dangerous limit.
void CreatureEntity::notDamageFromFirstFall() { fallingDistance = std::nan(""); }

void CreatureEntity::addEnemy(CreatureEntity* creature) {
    if (!creature) return;
    for (const auto& e : enemies) {
        if (e.is(creature)) return;
    }
    enemies.emplace_back(creature);
}

bool CreatureEntity::isEnemy(const CreatureEntity& other) const {
    // Enmity by kind comes first; the list then adds single creatures whose type bits would not
    // make them enemies.
    if ((other.type & enemiesTypes) != 0) return true;
    return std::any_of(enemies.begin(), enemies.end(), [&](const auto& e) { return e.is(&other); });
}

void CreatureEntity::attacking(CreatureEntity* attacker) { addEnemy(attacker); }

// --- damage entries ---

void CreatureEntity::takeHit(int damage, CreatureEntity* attacker, int launchKind) {
    // Remembered before the damage so that debris flies only on the blow that kills. Hitting an
    // already dead creature gives just the hit effect, and an immortal one still registers its
    // attacker.
    const bool wasAlive = alive;
    causeDamage(damage);
    if (attacker) attacking(attacker);
    if (wasAlive && !alive) showDeathEffect(launchKind);
    showHitEffect(launchKind);
}

void CreatureEntity::creatureAttacking(int damage, CreatureEntity& attacker) {
    takeHit(damage, &attacker,
            attacker.direction == RIGHT_DIRECTION ? ParticleEntity::RIGHT_ACCELERATION_TYPE
                                                  : ParticleEntity::LEFT_ACCELERATION_TYPE);
}

void CreatureEntity::projectileAttacking(int damage, ProjectileEntity& projectile) {
    // The side comes from the projectile's flight, not from where its owner faces, and a velocity
    // of 0 counts as right. If the owner is gone the hit still lands, but no enemy is recorded.
    takeHit(damage, projectile.owner.get(),
            projectile.velocity.x >= 0 ? ParticleEntity::RIGHT_ACCELERATION_TYPE
                                       : ParticleEntity::LEFT_ACCELERATION_TYPE);
}

void CreatureEntity::explosionDynamiteDamage(int) {}

void CreatureEntity::explosionDamage(int damage) { takeHit(damage, nullptr, ParticleEntity::BOOM_ACCELERATION_TYPE); }

void CreatureEntity::trapDamage(int damage) { generalDamage(damage); }

void CreatureEntity::generalDamage(int damage) { takeHit(damage, nullptr, ParticleEntity::TOP_ACCELERATION_TYPE); }

void CreatureEntity::causeDamage(int damage) {
    if (immortal || damage == 0) return;
    health -= damage;
    if (health <= 0) alive = false;
    // Every hit that counts restarts the full wait, so a creature struck again within 20 seconds
    // does not begin to heal.
    _delayRegeneration = DELAY_REGENERATION;
}

std::unique_ptr<ParticleEntity> CreatureEntity::createCreaturePart(int, int, bool) { return nullptr; }

void CreatureEntity::showHitEffect(int launchKind) {
    Effect* e = createHitEffect();
    if (!e) return;
    // Set before the switch because the explosion case replaces it with a full circle.
    e->setSpread(HIT_SPREAD);
    if (world) e->setTarget(*world);
    e->setPosition(center.x, center.y);
    switch (launchKind) {
        case ParticleEntity::LEFT_ACCELERATION_TYPE: e->setDirection(180); break;
        case ParticleEntity::RIGHT_ACCELERATION_TYPE: e->setDirection(0); break;
        case ParticleEntity::TOP_ACCELERATION_TYPE: e->setDirection(270); break;
        case ParticleEntity::BOOM_ACCELERATION_TYPE:
            e->setDirection(0);
            e->setSpread(BOOM_SPREAD);
            break;
        default: break;
    }
}

void CreatureEntity::showDeathEffect(int launchKind) {
    for (size_t i = 0; i < _partsIndeces.size(); ++i) {
        const bool special = i < _spreadParts.size() && _spreadParts[i];
        auto piece = createCreaturePart(launchKind, _partsIndeces[i], special);
        if (!piece) continue;
        // The range is shortened by the piece's own size so that it starts inside the body: a
        // piece 6 wide in a box 20 wide gets an offset from 0 to 14.
        const double x = Random::nextNumber(position.x, position.x + width - piece->width);
        const double y = Random::nextNumber(position.y, position.y + height - piece->height);
        piece->setPosition(x, y);
        if (world) world->addParticle(std::move(piece));
    }
}

// --- buffs ---

bool CreatureEntity::addBuff(Buff& buff, int seconds) {
    if (&buff == Buff::burn && !canDamageFromMagma) return false;
    return buffsEffects.add(buff, seconds, *this);
}

// --- sounds ---

void CreatureEntity::playCombatSound(int blowKind) {
    // Both values index a 3 by 2 table, and material is a public field that can hold any int, so
    // they are checked first.
    if (blowKind < 0 || blowKind > 2 || material < 0 || material > 1 || !sounds) return;
    sounds->playRandomEffect(*COMBAT_SOUNDS[blowKind][material], center.x, center.y);
}

void CreatureEntity::playBigCombatSound(int blowKind) {
    if (blowKind < 0 || blowKind > 2 || material < 0 || material > 1 || !sounds) return;
    sounds->playRandomEffect(*BIG_COMBAT_SOUNDS[blowKind][material], center.x, center.y);
}

// --- physics ---

void CreatureEntity::setJumpPower(int tiles) {
    // Each further tile adds less than the one before. For 3 tiles the sum is 6.2 + 2.48 + 2.0336,
    // about 10.71; for 1 tile or fewer it stays 6.2.
    double power = FIRST_JUMP_POWER;
    double k = JUMP_SHARE;
    for (int i = 1; i < tiles; ++i) {
        power += FIRST_JUMP_POWER * k;
        k *= JUMP_SHARE_DECAY;
    }
    _jumpPower = power;
}

// The order matters: gravity, friction, plates and buffs shape the velocity, tileCollision then
// tests it against the tiles, and only after that does the position move. A force added between
// the test and the move would shift the creature by an amount that was never checked.
void CreatureEntity::updatePhysics(int ms) {
    prevVelocity = velocity;
    if (canUseLadders) onLadder = Collision::ladderCollision(position, width, height);
    const bool wasOnGround = onGround;

    if (gravity) {
        // On a plate the ground probe is skipped, and onGround keeps the value that the plate test
        // further down gave it in an earlier step.
        if (!onPlate) {
            onGround = gravityReversed ? Collision::topCollision(position, width, height)
                                       : Collision::bottomCollision(position, width, height);
        }
        if (!onGround && !onLadder) velocity.y += gravityReversed ? -GRAVITY : GRAVITY;
        // NaN is not 0 either: a landing after notDamageFromFirstFall clears it unharmed.
        if ((onGround || onLadder) && fallingDistance != 0) {
            if (canDamageFromFall) {
                const int tiles = truncated(fallingDistance / Tile::SIZE);
                // A fall of 9 tiles does nothing, 10 tiles cost 15, and 11 tiles cost 16, because
                // 16.5 is truncated.
                if (tiles >= DANGEROUS_FALLING_DISTANCE) {
                    generalDamage(truncated(tiles * FALLING_DAMAGE));
                    if (effects && world) {
                        effects->addEffect(Effect::DUST)
                            ->setTarget(*world)
                            .setBaseColorDynamic()
                            .setWidth(width)
                            .setScale((width + height) / DUST_SCALE_DIVISOR)
                            .setPosition(center.x, position.y + height);
                    }
                }
            }
            // Cleared even for creatures that take no fall damage; otherwise the same fall would
            // be counted again on the next grounded step.
            fallingDistance = 0;
        }
    }

    const bool wasUnder = underliquid;
    underliquid = Collision::liquidCollision(position, width, height);
    // Copied at once, as the value sits in Collision's shared state and more probes follow in this
    // step.
    const int liquid = Collision::liquidId;
    _splashSoundDelay = std::max(0, _splashSoundDelay - ms);
    if (underliquid != wasUnder) {
        if (liquid != -1 && effects && world) {
            effects->addEffect(liquid == Liquids::MAGMA_ID ? Effect::MAGMA_SPLASH : Effect::WATER_SPLASH)
                ->setTarget(*world)
                .setBaseColorDynamic()
                .setPosition(center.x, position.y);
        }
        if (underliquid) {
            if (_splashSoundDelay == 0 && sounds) {
                sounds->playEffect(liquid == Liquids::MAGMA_ID ? Sounds::SPLASH_MAGMA : Sounds::SPLASH_WATER, center.x,
                                   center.y);
            }
            // Restarted on every entry, even a silent one, so a creature bobbing in and out faster
            // than once a second makes only the first splash sound.
            _splashSoundDelay = SPLASH_SOUND_DELAY;
        }
    }
    // Helps a creature clear the surface as it rises out: a height of 40 adds 6 to the upward
    // speed.
    if (wasUnder && !underliquid && velocity.y < 0) velocity.y -= height * EMERSION_KICK;
    // Only water puts the fire out; magma is a liquid here too but leaves the burn running.
    if (underliquid && liquid == Liquids::WATER_ID && Buff::burn && hasBuff(*Buff::burn)) {
        removeBuff(*Buff::burn);
        EffectHelper::steam(center.x, position.y);
    }

    // Fixed once for the step and used for the friction, the plate test and the fall distance. On
    // a ladder the stronger horizontal friction also brakes vertical movement, so climbing stops
    // soon after the control is released.
    const bool freeFalling = gravity && !onLadder;
    if (underliquid) {
        // Liquid breaks a fall: the distance gathered above the surface no longer counts at the
        // bottom.
        fallingDistance = 0;
        if (needOxygen) {
            _timerBreathing += ms;
            // The loop keeps the remainder, so a long step loses no time: 2500 ms makes two ticks
            // and leaves 500. With 3 oxygen left, three ticks drain it and the fourth is the first
            // to hurt.
            while (_timerBreathing >= TIME_REDUCTION_OXYGEN) {
                _timerBreathing -= TIME_REDUCTION_OXYGEN;
                if (oxygen == 0) {
                    generalDamage(DAMAGE_FROM_SUFFOCATION);
                } else {
                    oxygen -= 1;
                }
            }
        }
        velocity.x *= HORIZONTAL_WATER_FRICTION;
        velocity.y *= freeFalling ? VERTICAL_WATER_FRICTION : HORIZONTAL_WATER_FRICTION;
    } else {
        if (needOxygen) {
            oxygen = maxOxygen;
            _timerBreathing = 0;
        }
        velocity.x *= HORIZONTAL_FRICTION;
        velocity.y *= freeFalling ? VERTICAL_FRICTION : HORIZONTAL_FRICTION;
    }

    if (canDamageFromMagma) {
        const bool wasInMagma = _inMagma;
        _inMagma = Collision::magmaCollision(position, width, height);
        if (_inMagma) {
            // On the step of entry this sum is overwritten with exactly one interval, so entering
            // costs a single hit of 30 however long the step was.
            _timerMagma += ms;
            if (!wasInMagma) _timerMagma = TIME_MAGMA_DAMAGE;  // the first hit comes at once
            while (_timerMagma >= TIME_MAGMA_DAMAGE) {
                _timerMagma -= TIME_MAGMA_DAMAGE;
                if (Buff::burn) addBuff(*Buff::burn, MAGMA_BURN_SECONDS);
                generalDamage(DAMAGE_FROM_MAGMA);
            }
        } else {
            _timerMagma = 0;
        }
    }

    if (freeFalling) {
        onPlate = gravityReversed ? Collision::plateReverseCollision(position, velocity, width, height)
                                  : Collision::plateCollision(position, velocity, width, height, underliquid);
        if (onPlate) onGround = true;
    }
    // Placed after all forces and before the move, so it cancels gravity and controls alike and
    // the creature hangs where it is.
    if (hasBuffModifier(Ability::NON_CONTROL)) {
        velocity = {0, 0};
        fallingDistance = 0;
    }

    Collision::tileCollision(position, velocity, width, height);
    // Saved per creature, because the static results belong to whichever probe ran last.
    topCollided = Collision::top;
    bottomCollided = Collision::bottom;
    leftCollided = Collision::left;
    rightCollided = Collision::right;

    prevPosition = position;
    position.x += velocity.x;
    position.y += velocity.y;
    renderPosition = {toPixel(position.x), toPixel(position.y)};
    center = {position.x + width / 2.0, position.y + height / 2.0};

    if (freeFalling) {
        // Adds the velocity left after the collision test, and only its downward part, so the rise
        // of a jump neither adds to the fall nor shortens it.
        if (!gravityReversed && velocity.y > 0) fallingDistance += velocity.y;
        if (gravityReversed && velocity.y < 0) fallingDistance += -velocity.y;
    }
    // Catches health that was lowered without a damage entry, for example through setHealth. This
    // way of dying throws no debris.
    if (alive && health <= 0) alive = false;

    if (canRegeneration) {
        // The timer stands still during the delay but keeps its leftover, so the first point can
        // come less than 2000 ms after the delay ends.
        if (_delayRegeneration == 0) {
            _timerRegeneration += ms;
            while (_timerRegeneration >= TIME_REGENERATION) {
                _timerRegeneration -= TIME_REGENERATION;
                addHealth(REGENERATION_VALUE);
            }
        } else {
            _delayRegeneration = std::max(0, _delayRegeneration - ms);
        }
    }

    _stepSoundDelay = std::max(0, _stepSoundDelay - ms);
    if (onGround && velocity.x != 0) {
        // Starting to walk or landing sounds at once instead of after a full interval. The delay
        // keeps quick stops and starts from sounding more often than that.
        const bool startNow = _stepSoundDelay == 0 && (_previousStepVelocity.x == 0 || !wasOnGround);
        updateStepSound(ms, startNow);
    }
    // Stored on standing and airborne steps too, since the next walk is recognised by a previous x
    // of 0.
    _previousStepVelocity = velocity;
}

void CreatureEntity::updateStepSound(int ms, bool startNow) {
    if (!onGround) {
        _stepSoundTimer = 0;
        return;
    }
    // This is a time between sounds, so a larger value means slower steps: 300 becomes 480 in
    // liquid, and 720 if slowed as well.
    int interval = _stepSoundSpeed;
    if (underliquid) interval = truncated(interval * LIQUID_STEP_FACTOR);
    if (hasBuffModifier(Ability::SLOWDOWN)) interval = truncated(interval * SLOWED_STEP_FACTOR);
    if (startNow) {
        // Filling the timer makes the test below pass in this same call.
        _stepSoundTimer = interval;
        _stepSoundDelay = interval;
    } else {
        _stepSoundTimer += ms;
    }
    if (_stepSoundTimer < interval) return;
    _stepSoundTimer = 0;

    if (!world) return;
    const Block* block = nullptr;
    const double column = std::trunc(center.x / Tile::SIZE);
    const double row = std::trunc((position.y + height) / Tile::SIZE);
    // Compared as doubles before the cast, so a NaN or a position far outside the world never
    // becomes an int index.
    if (column >= 0 && column < world->tilesX && row >= 0 && row < world->tilesY) {
        block = world->blockAt(static_cast<int>(column), static_cast<int>(row));
    }
    if (!block || !block->hard) {
        // Used when the centre hangs over a gap or a soft block while an edge of the box still
        // rests on something: the tile that stopped the creature gives the sound.
        block = Collision::bottomTileCollided ? Block::byId(Collision::bottomTileCollided->blockId()) : nullptr;
    }
    if (!block) return;
    const SoundVector* set = getStepSounds(*block);
    if (set && sounds) sounds->playRandomEffect(*set, center.x, position.y + height);
}

const SoundVector* CreatureEntity::getStepSounds(const Block& block) {
    const double column = std::trunc(center.x / Tile::SIZE);
    // The 1 taken off selects the row the feet are in, not the one they stand on. With the feet
    // exactly 4 tiles down, updateStepSound looks at row 4 and this looks at row 3, where shallow
    // liquid would be.
    const double row = std::trunc((position.y + height - 1) / Tile::SIZE);
    if (world && column >= 0 && column < world->tilesX && row >= 0 && row < world->tilesY) {
        const int liquid = world->tileAt(static_cast<int>(column), static_cast<int>(row)).liquidId();
        if (liquid == Liquids::WATER_ID) return &Sounds::STEP_WATER;
        if (liquid == Liquids::MAGMA_ID) return &Sounds::STEP_MAGMA;
    }
    // May be null for a block without step sounds, which is why the caller tests the result.
    return block.stepSounds;
}

}  // namespace tessaly
