/*
 * Runs the special powers of two holy weapons. Gromon fills a charge kept in its stack, spends it
 * on one blast around the holder, then holds a pose for a fixed time. Luminary has no charge: its
 * power lasts from activation until it is ended, pulsing at nearby zombies while an effect, a
 * light and a sound accompany it. In both, _holyPowerActive steers update, pose and glow. World,
 * lighting, effects and sounds are each tested before use, so the powers also run where some are
 * absent.
 */
#include "worlds/active_items/HolyActiveItems.h"

#include <algorithm>
#include <cmath>

#include "Collision.h"
#include "assets/Sounds.h"
#include "sounds/SoundEffect.h"
#include "sounds/SoundManager.h"
#include "lighting/LightManager.h"
#include "lighting/effect/LightEffects.h"
#include "worlds/World.h"
#include "worlds/active_items/HeldItemDrawing.h"
#include "worlds/entities/CharacterEntity.h"
#include "worlds/entities/mobs/base/BaseZombieEntity.h"
#include "worlds/entities/MobEntity.h"
#include "worlds/items/WeaponItems.h"

namespace tessaly {

namespace {
constexpr uint32_t HOLY_GOLD = 0xFFD05B;
constexpr uint32_t LUMINARY_GOLD = 0xFFD800;
constexpr double PUSH = 20;
constexpr int DAMAGE_PER_POWER = 40;
constexpr int FLASH_RADIUS = 15;
constexpr double FLASH_STEP = 0.1;
constexpr double POWER_ROTATION = -50;
constexpr double LUMINARY_VOLUME = 0.6;
constexpr double LUMINARY_FADE_IN = 0.01;
constexpr double LUMINARY_OFFSET = 60;
constexpr int PULSE_REACH = 192;

void takeGlows(const Item* item, std::shared_ptr<Texture2D>& light, std::shared_ptr<Texture2D>& superLight) {
    // Any other item, or none, clears both textures, and drawAtHand then draws no glow.
    const auto* weapon = dynamic_cast<const HolyWeaponItem*>(item);
    light = weapon ? weapon->lightingTexture : nullptr;
    superLight = weapon ? weapon->superLightingTexture : nullptr;
}
}  // namespace

// --- Gromon ---

GromonActiveItem::GromonActiveItem(CharacterEntity& character, ItemStackPtr stack)
    : ActiveItemInHand(character, std::move(stack)) {
    hasSpecialAction = true;
}

void GromonActiveItem::added() { takeGlows(_item, _lightTexture, _superLightTexture); }

// The charge lives in the stack's additional value, so it outlasts this behaviour object. Without
// a stack it reads 0 and setCharge does nothing.
int GromonActiveItem::charge() const { return _itemStack ? _itemStack->additional() : 0; }

void GromonActiveItem::setCharge(int value) {
    if (_itemStack) _itemStack->setAdditional(value);
}

void GromonActiveItem::update(int ms) {
    // No recharging happens while the power runs. Pose and busy flag are set again on each update
    // until the time is up.
    if (_holyPowerActive) {
        _character.handFrame = POWER_HAND_FRAME;
        _character.handBusy = true;
        _holyPowerTimer += ms;
        if (_holyPowerTimer >= HOLY_POWER_TIME) {
            _holyPowerTimer = 0;
            _holyPowerActive = false;
            _character.handBusy = false;
        }
        return;
    }
    _rechargeTimer += ms;
    // Whole periods become charge and the rest stays in the timer: two and a half periods give 2
    // and keep half. The timer also wraps at full charge, so waiting longer saves up nothing for
    // after the next blast.
    const int gained = _rechargeTimer / ONE_RECHARGE_TIME;
    _rechargeTimer %= ONE_RECHARGE_TIME;
    const int now = charge();
    if (now < RECHARGE_COUNT) setCharge(std::min(RECHARGE_COUNT, now + gained));
}

// The charge is tested here, not in activateSpecialAction, which itself refuses only while the
// power is running.
bool GromonActiveItem::canActivateSpecialAction() { return !_holyPowerActive && charge() >= RECHARGE_COUNT; }

void GromonActiveItem::activateSpecialAction() {
    if (_holyPowerActive) return;
    setCharge(0);
    // The blast centres on the holder's column, two tiles above the tile of its top edge.
    holyBlast(static_cast<int>(_character.center.x / Tile::SIZE),
              static_cast<int>(_character.position.y / Tile::SIZE) - 2, HOLY_POWER);
    _holyPowerActive = true;
    _holyPowerTimer = 0;
    _character.handBusy = true;
}

// Takes tiles; power is the radius in tiles and also scales the damage. A zero power would make
// the division by reach meaningless.
void GromonActiveItem::holyBlast(int tx, int ty, int power) {
    const double reach = power * Tile::SIZE;
    const double cx = tx * Tile::SIZE + Tile::HALF_SIZE;
    const double cy = ty * Tile::SIZE + Tile::HALF_SIZE;
    if (world) {
        // By index: a death may change the list under the walk.
        for (size_t i = 0; i < world->creatures.size(); ++i) {
            CreatureEntity* c = world->creatures[i].get();
            if (!c->alive || c == &_character || !_character.isEnemy(*c)) continue;
            auto* mob = dynamic_cast<MobEntity*>(c);
            // Bosses are spared both the push and the damage. Enemies that are not mobs go on with
            // mob null.
            if (mob && mob->unique) continue;
            if (!Collision::entityWithEllipticCollision(*c, cx, cy, reach)) continue;
            // A body can touch the area while its centre lies beyond it. Capping the distance
            // makes f 0 there instead of negative.
            const double d = std::min(std::hypot(c->center.x - cx, c->center.y - cy), reach);
            const double f = (reach - d) / reach;
            // The sideways sign points away from the centre, with -1 for a creature exactly in
            // line with it. Halfway out f is 0.5, so the push is 10, and a power of 10 would deal
            // 10 * 40 * 0.5 = 200 damage.
            c->addVelocity(PUSH * f, cx >= c->center.x ? -1 : 1, PUSH * f, -1);
            const int damage = static_cast<int>(power * DAMAGE_PER_POWER * f);
            c->explosionDamage(damage);
            if (mob) mob->attackedByPlayer(damage);
        }
    }
    if (lighting) {
        auto flash = std::make_shared<FlashLightEffect>(FLASH_RADIUS, HOLY_GOLD, 1, FLASH_STEP);
        // The flash is placed in tiles, while the effect and the sound below take pixels.
        flash->setPosition(tx, ty);
        lighting->addEffect(std::move(flash));
    }
    if (effects && world)
        effects->addEffect(Effect::GROMON)->setTarget(*world, true).setPosition(_character.center.x, _character.position.y - 32);
    if (sounds) sounds->playEffect(Sounds::GROMON, cx, cy);
}

void GromonActiveItem::renderBehindHand(SpriteBatch& batch, const RenderItemInfo& info) {
    if (!_item) return;
    if (_holyPowerActive) {
        held::drawAtHand(batch, _item->texture.get(), info, POWER_ROTATION, info.color, info.alpha);
        // The glow is drawn second and untinted at full alpha, so it stays bright in the dark and
        // while the holder is invisible.
        held::drawAtHand(batch, glow(), info, POWER_ROTATION, held::WHITE, 1);
        return;
    }
    held::drawAtHand(batch, _item->texture.get(), info, info.rotation, info.color, info.alpha);
    held::drawAtHand(batch, glow(), info, info.rotation, held::WHITE, 1);
}

const Texture2D* GromonActiveItem::glow() const {
    if (_holyPowerActive) return _superLightTexture.get();
    // Below full charge there is no glow, which shows the player when the blast is ready.
    return charge() == RECHARGE_COUNT ? _lightTexture.get() : nullptr;
}

// --- Luminary ---

const FireLightEffect& LuminaryActiveItem::LUMINARY_LIGHT_EFFECT() {
    static const FireLightEffect light(15, LUMINARY_GOLD, 1);
    return light;
}

LuminaryActiveItem::LuminaryActiveItem(CharacterEntity& character, ItemStackPtr stack)
    : ActiveItemInHand(character, std::move(stack)) {
    hasSpecialAction = true;
}

// The effect, light and sound are held by other managers, so they must be withdrawn before this
// object goes.
LuminaryActiveItem::~LuminaryActiveItem() { clearEffects(); }

void LuminaryActiveItem::added() { takeGlows(_item, _lightTexture, _superLightTexture); }

void LuminaryActiveItem::removed() { clearEffects(); }

void LuminaryActiveItem::lightTile(int& x, int& y) const {
    // Two tiles ahead on the side the holder faces, one above the tile of its top edge.
    x = static_cast<int>(_character.center.x / Tile::SIZE) + 2 * _character.direction;
    y = static_cast<int>(_character.position.y / Tile::SIZE) - 1;
}

void LuminaryActiveItem::activateSpecialAction() {
    if (_holyPowerActive) return;
    _holyPowerActive = true;
    _holyPowerTimer = 0;
    if (effects) _holyEffect = &effects->addEffect(Effect::LUMINARY)->setTarget(_character, true).setPosition(LUMINARY_OFFSET, 0);
    if (lighting) {
        int x = 0, y = 0;
        lightTile(x, y);
        // The clone keeps the shared prototype unchanged; the cast restores the type that clone
        // gives up.
        _holyLightEffect.attach(std::static_pointer_cast<FireLightEffect>(LUMINARY_LIGHT_EFFECT().clone(x, y)));
    }
    if (sounds) {
        _holySoundEffect = sounds->addEffect(Sounds::LUMINARY);
        // Starts silent; update raises the volume by 0.01 each time, reaching full after about a
        // hundred updates.
        _holySoundEffect->setBaseVolume(LUMINARY_VOLUME).setVolume(0);
    }
}

// Nothing in update ends this power by time, so it runs until this call, which also frees the
// hand.
void LuminaryActiveItem::endActivateSpecialAction() {
    _holyPowerActive = false;
    _character.handBusy = false;
    clearEffects();
}

void LuminaryActiveItem::clearEffects() {
    // Ending, removal and the destructor all come here, so it may run twice. Each handle is used
    // for the removal first and reset after.
    if (effects) effects->removeEffect(_holyEffect);
    _holyEffect.reset();
    _holyLightEffect.release();
    if (_holySoundEffect && sounds) sounds->removeEffect(_holySoundEffect);
    _holySoundEffect.reset();
}

void LuminaryActiveItem::update(int ms) {
    if (!_holyPowerActive) return;
    _character.handFrame = POWER_HAND_FRAME;
    _character.handBusy = true;
    if (_holyLightEffect) {
        int x = 0, y = 0;
        lightTile(x, y);
        // The light sits at a tile rather than following a point, so it is moved on each update as
        // the holder walks or turns.
        _holyLightEffect->setPosition(x, y);
    }
    _holyPowerTimer += ms;
    // A long update gives several pulses: three and a half periods make 3 and leave half in the
    // timer.
    while (_holyPowerTimer >= PULSE_PERIOD) {
        _holyPowerTimer -= PULSE_PERIOD;
        holyPulse(static_cast<int>(_character.center.x), static_cast<int>(_character.center.y));
    }
    if (_holySoundEffect && _holySoundEffect->volume < 1) _holySoundEffect->volume += LUMINARY_FADE_IN;
}

void LuminaryActiveItem::holyPulse(int x, int y) {
    if (!world) return;
    for (size_t i = 0; i < world->creatures.size(); ++i) {
        // Only zombies react, bosses among them included, since unlike the blast there is no test
        // for unique. Leaving ones are passed over.
        auto* zombie = dynamic_cast<BaseZombieEntity*>(world->creatures[i].get());
        if (zombie && !zombie->leaving && Collision::entityWithRectangleCollision(*zombie, x - PULSE_REACH, y - PULSE_REACH,
                                                              2 * PULSE_REACH + Tile::SIZE, 2 * PULSE_REACH + Tile::SIZE))
            zombie->activeFieryLight();
    }
}

void LuminaryActiveItem::renderBehindHand(SpriteBatch& batch, const RenderItemInfo& info) {
    if (!_item) return;
    // The weapon is held at angle 0 while the power runs, whatever the hand's rotation.
    const double rotation = _holyPowerActive ? 0 : info.rotation;
    held::drawAtHand(batch, _item->texture.get(), info, rotation, info.color, info.alpha);
    held::drawAtHand(batch, glow(), info, rotation, held::WHITE, 1);
}

const Texture2D* LuminaryActiveItem::glow() const {
    // Unlike Gromon, the plain glow needs no charge and shows whenever the power is off.
    return (_holyPowerActive ? _superLightTexture : _lightTexture).get();
}

}  // namespace tessaly
