/*
 * Runs the shield-and-bombs attack of a hostile golem on top of the common mechanical golem. In
 * reach of a target a random roll picks either the shield or the base's own attack. The state then
 * goes from raising the shield to throwing bombs and back to idle, one updateAI call at a time.
 * The shield itself lives in its own flags and not in the state, so it still blocks, heals and
 * draws while it fades on an idle golem. Its sound is held by a shared pointer and let go when the
 * fade ends, on destroy() or with the object.
 */
#include "worlds/entities/mobs/MechanicalGolemEvilEntity.h"

#include <algorithm>
#include <cmath>

#include "KazruScreen.h"
#include "assets/Sounds.h"
#include "graphics/SpriteBatch.h"
#include "graphics/SpriteEffect.h"
#include "graphics/Texture2D.h"
#include "sounds/SoundManager.h"
#include "utils/Random.h"
#include "worlds/Item.h"
#include "worlds/World.h"
#include "worlds/entities/BombEntity.h"

namespace tessaly {

namespace {
constexpr char PREFIX[] = "mech_golem_evil";
// The bombs leave its back, this far right of the picture's left edge when it faces right.
constexpr double BOMB_FROM = 59.5;
// shieldFrameIndex() passes the same shield count to framesOr as the constructor does, so the
// index and the animation agree on the strip's length.
constexpr int DRAWN_SHIELD_FRAMES = 4, DRAWN_SHIELD_ON_FRAMES = 8, DRAWN_PUSH_FRAMES = 4, DRAWN_PUSH_END_FRAMES = 2;
// The shield's top stands this far above the golem's.
constexpr double SHIELD_RISE = 20;

std::string framesName(const char* suffix) { return std::string(PREFIX) + suffix; }
}  // namespace

MechanicalGolemEvilEntity::MechanicalGolemEvilEntity(double x, double y)
    : BaseMechanicalGolemEntity(x, y, "mob_mech_golem", PREFIX) {
    _shieldFrames = framesOf(framesName("_shield"), ATLAS);
    _shieldOnFrames = framesOf(framesName("_shield_on"), ATLAS);
    _pushBombFrames = framesOf(framesName("_push_bomb"), ATLAS);
    _pushBombEndFrames = framesOf(framesName("_push_bomb_end"), ATLAS);
    // The strips must be loaded before this point, since each animation takes its length from its
    // strip.
    _shieldAnim = Animation(250, framesOr(_shieldFrames, DRAWN_SHIELD_FRAMES));
    _shieldOnAnim = Animation(800, framesOr(_shieldOnFrames, DRAWN_SHIELD_ON_FRAMES));
    _pushBombAnim = Animation(400, framesOr(_pushBombFrames, DRAWN_PUSH_FRAMES));
    _pushBombEndAnim = Animation(200, framesOr(_pushBombEndFrames, DRAWN_PUSH_END_FRAMES));
}

// Covers a golem that goes away in mid-shield without destroy(); after destroy() the pointer is
// already empty and nothing happens.
MechanicalGolemEvilEntity::~MechanicalGolemEvilEntity() { stopShieldSound(); }

void MechanicalGolemEvilEntity::stopShieldSound() {
    if (!_shieldSound) return;
    if (GameComponent::sounds) GameComponent::sounds->removeEffect(_shieldSound);
    _shieldSound.reset();
}

void MechanicalGolemEvilEntity::destroy() {
    BaseMechanicalGolemEntity::destroy();
    stopShieldSound();
}

void MechanicalGolemEvilEntity::dropLoot() {
    if (Item::GEAR) dropGeneralItem(0.3, *Item::GEAR);
    if (Item::CIRCULAR_SAW) dropGeneralItem(0.2, *Item::CIRCULAR_SAW);
    if (Item::BATTERY) dropGeneralItem(0.2, *Item::BATTERY);
}

// The test is on the flag, so blows are turned during the fade as well, until updateShield()
// clears it.
void MechanicalGolemEvilEntity::creatureAttacking(int damage, CreatureEntity& attacker) {
    if (_shieldOn) return;
    BaseMechanicalGolemEntity::creatureAttacking(damage, attacker);
}

bool MechanicalGolemEvilEntity::busy() const {
    return BaseMechanicalGolemEntity::busy() || state == SHIELD_ON_STATE || state == PUSH_BOMB_STATE;
}

// Rolled anew on each call: at 0.01, about one call in a hundred raises the shield instead of
// attacking.
void MechanicalGolemEvilEntity::attackInReach(CreatureEntity& target) {
    if (Random::nextBool(SHIELD_CHANCE)) shieldOn();
    else BaseMechanicalGolemEntity::attackInReach(target);
}

// This can come while the last shield is still fading, so the fade is cancelled, the alpha goes
// back to 1 and the old sound is removed before a new one is added.
void MechanicalGolemEvilEntity::shieldOn() {
    state = SHIELD_ON_STATE;
    _shieldOn = true;
    _shieldFull = false;
    _shieldFading = false;
    _shieldAlpha = 1;
    _shieldAnim.reset();
    _shieldOnAnim.reset();
    stopShieldSound();
    if (GameComponent::sounds) {
        _shieldSound = GameComponent::sounds->addEffect(Sounds::MECH_GOLEM_SHIELD);
    }
}

void MechanicalGolemEvilEntity::pushBomb() {
    const TextureRect rect = textureRect.value_or(TextureRect{0, 0, width, height});
    // The picture is mirrored when the golem faces left, so the offset is measured from the other
    // edge: in a picture 100 wide it is 59.5 facing right and 40.5 facing left.
    const double from = direction == RIGHT_DIRECTION ? BOMB_FROM : rect.width - BOMB_FROM;
    auto bomb = std::make_unique<BombEntity>(position.x + rect.x + from, position.y);
    // The bomb's side is drawn at random and does not depend on where the golem faces.
    const double side = Random::nextBool() ? 1 : -1;
    bomb->setVelocity(side * Random::nextNumber(2, 3), -BOMB_RISE);
    if (GameComponent::world) GameComponent::world->addEntity(std::move(bomb));
    if (GameComponent::sounds) GameComponent::sounds->playEffect(Sounds::MECH_GOLEM_PUSH_BOMB, center.x, center.y);
}

void MechanicalGolemEvilEntity::updateAI(int ms) {
    switch (state) {
        case SHIELD_ON_STATE:
            if (_shieldOnAnim.update(ms)) {
                state = PUSH_BOMB_STATE;
                _bombsPushed = 0;
                _pushBombAnim.reset();
                _pushBombEndAnim.reset();
                // The first bomb leaves on entering the state, while the count is still 0.
                pushBomb();
            }
            break;
        case PUSH_BOMB_STATE:
            if (_bombsPushed < BOMBS) {
                // The count is of finished push animations, not of bombs thrown. Passes one and
                // two throw the second and third bomb; pass three only brings the count to 3,
                // which hands over to the ending animation.
                if (_pushBombAnim.update(ms) && ++_bombsPushed < BOMBS) pushBomb();
            } else if (_pushBombEndAnim.update(ms)) {
                idle();
                _shieldFading = true;
            }
            break;
        default: BaseMechanicalGolemEntity::updateAI(ms);
    }
    // Runs after the switch in all states, because the fade takes place once the golem is idle
    // again.
    updateShield(ms);
}

void MechanicalGolemEvilEntity::updateShield(int ms) {
    if (!_shieldOn) return;
    // Healing waits until the shield has fully formed, and then goes on through the fade.
    if (!_shieldFull) {
        if (_shieldAnim.update(ms)) _shieldFull = true;
    } else {
        // The remainder carries over to the next shield.
        _healTimer += ms;
        // A long step pays out several heals: 1200 ms on an empty timer gives two heals of 10 and
        // keeps 200 ms. Health stops at its maximum.
        for (; _healTimer >= HEAL_EVERY_MS; _healTimer -= HEAL_EVERY_MS)
            setHealth(std::min(maxHealth(), getHealth() + HEAL));
    }
    if (_shieldFading) {
        // Counted in calls, not milliseconds: from 1 down by 0.1, the fade takes about ten of
        // them.
        _shieldAlpha -= FADE_STEP;
        if (_shieldAlpha <= 0) {
            _shieldOn = false;
            _shieldFading = false;
            stopShieldSound();
        }
    }
}

// The raising strip may be longer than the shield's, hence the clamp: with four shield frames,
// raising frame 6 shows frame 3.
int MechanicalGolemEvilEntity::shieldFrameIndex() const {
    const int last = framesOr(_shieldFrames, DRAWN_SHIELD_FRAMES) - 1;
    if (_shieldFull) return last;
    return std::clamp(_shieldOnAnim.currentFrame(), 0, last);
}

const Texture2D* MechanicalGolemEvilEntity::bodyFrame() const {
    switch (state) {
        case SHIELD_ON_STATE: return frameAt(_shieldOnFrames, _shieldOnAnim.currentFrame());
        case PUSH_BOMB_STATE:
            // The same test as in updateAI(), so the picture comes from the animation that is
            // being advanced.
            return _bombsPushed >= BOMBS ? frameAt(_pushBombEndFrames, _pushBombEndAnim.currentFrame())
                                         : frameAt(_pushBombFrames, _pushBombAnim.currentFrame());
        default: return BaseMechanicalGolemEntity::bodyFrame();
    }
}

void MechanicalGolemEvilEntity::render(SpriteBatch& batch) {
    // The body goes first so that the shield is drawn over it.
    if (const Texture2D* body = bodyFrame()) drawFrame(batch, *body);
    if (!_shieldOn) return;
    const Texture2D* shield = frameAt(_shieldFrames, shieldFrameIndex());
    if (!shield) return;
    const double viewX = screen ? screen->x : 0, viewY = screen ? screen->y : 0;
    const float x = static_cast<float>(renderPosition.x + width / 2.0 - shield->width / 2.0 - viewX);
    const float y = static_cast<float>(std::round(renderPosition.y) - SHIELD_RISE - viewY);
    const int flip = direction == LEFT_DIRECTION ? SpriteEffect::FLIP_HORIZONTAL : 0;
    batch.draw(*shield, x, y, 0, 0, -1, -1, SpriteBatch::WHITE, static_cast<float>(_shieldAlpha), flip);
}

}  // namespace tessaly
