/*
 * Runs a hovering spider that fights through the combat base and adds a web shot and poisoned
 * bites. A decision either starts a chase, which may launch a web at once, or turns toward a
 * watched enemy and wanders. Hovering is applied after the base AI on every step.
 */
#include "worlds/entities/mobs/base/BaseMasquitoEntity.h"

#include <memory>

#include "Collision.h"
#include "assets/Sounds.h"
#include "effects/Effect.h"
#include "effects/EffectManager.h"
#include "utils/Random.h"
#include "worlds/World.h"
#include "worlds/entities/projectiles/WebEntity.h"

namespace tessaly {

namespace {
// Where the web leaves the body: near the front edge, above the head.
constexpr int WEB_FRONT_RIGHT = 20;
constexpr int WEB_FRONT_LEFT = 10;
constexpr int WEB_ABOVE = 22;
}  // namespace

BaseMasquitoEntity::BaseMasquitoEntity(double x, double y, int boxWidth, int boxHeight)
    : BossLayers(x, y, boxWidth, boxHeight) {
    _delayBeforeDamage = DELAY_BEFORE_DAMAGE;
}

void BaseMasquitoEntity::render(SpriteBatch& batch) { drawByState(batch, _attackAnim.currentFrame()); }

bool BaseMasquitoEntity::addBuff(Buff& buff, int seconds) {
    // A buff the creature shrugs off is reported as not added and never reaches the base.
    return !shrugsOff(buff) && BossLayers::addBuff(buff, seconds);
}

Effect* BaseMasquitoEntity::createHitEffect() { return effects ? effects->addEffect(Effect::BLOOD_GREEN) : nullptr; }

const SoundVector* BaseMasquitoEntity::getStepSounds(const Block&) { return &Sounds::STEP_SPIDER; }

void BaseMasquitoEntity::updateAI(int ms) {
    BossLayers::updateAI(ms);
    hover();
}

void BaseMasquitoEntity::updateState() {
    // This early return limits the web to the decision that starts a chase; later decisions of the
    // same hunt stop here.
    if (state == CHASE_STATE || state == ATTACK_STATE) return;
    if (startChase()) {
        if (_canShotWeb) tryShootWeb();
        return;
    }
    if (const CreatureEntity* seen = getEnemy(RADIUS_WATCH))
        direction = seen->center.x >= center.x ? RIGHT_DIRECTION : LEFT_DIRECTION;
    updateState_IdleAndMove();
}

void BaseMasquitoEntity::tryShootWeb() {
    const CreatureEntity* target = _target.get();
    if (!target || !world) return;
    // The start point depends on the facing: with the body at 100 and a width of 60, the web
    // leaves at 140 to the right or at 110 to the left.
    const double sx = direction == RIGHT_DIRECTION ? position.x + width - WEB_FRONT_RIGHT : position.x + WEB_FRONT_LEFT;
    const double sy = position.y - WEB_ABOVE;
    // A blocked line costs the shot, as it is not tried again during this chase.
    if (Collision::lineCollision(sx, sy, target->center.x, target->center.y)) return;
    launch(std::make_unique<WebEntity>(sx, sy), sx, sy, target->center.x, target->center.y);
}

void BaseMasquitoEntity::attackCreature(CreatureEntity& victim) {
    // The poison is rolled apart from the blow and before it. The chance starts at 0, so a
    // subclass must raise it for bites to poison.
    if (Random::probability() < _chancePoison && Buff::poison) victim.addBuff(*Buff::poison, _poisonTime);
    BossLayers::attackCreature(victim);
}

}  // namespace tessaly
