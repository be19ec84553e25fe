/*
 * Flies arrows, bolts, bullets and energy shots and settles what they hit. One class holds the
 * rules, and the Kind given to its constructor sets textures, sounds, push, gravity, lodging, glow
 * and removal, so most other shots are only a row of values. Each update takes a lodged, flying or
 * glowing step; the moving ones call fly() and act on the contact it reports, while creature hits
 * are settled in collided(). The flame overrides both update() and collided() and reports its
 * length to the world's player.
 */
#include "worlds/entities/projectiles/ArrowEntity.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Collision.h"
#include "EffectHelper.h"
#include "KazruScreen.h"
#include "assets/Sounds.h"
#include "graphics/SpriteBatch.h"
#include "graphics/Texture2D.h"
#include "worlds/entities/PlayerEntity.h"
#include "lighting/LightManager.h"
#include "lighting/effect/LightEffects.h"
#include "utils/Random.h"
#include "worlds/Buff.h"
#include "worlds/Knockback.h"
#include "worlds/World.h"
#include "worlds/entities/CreatureEntity.h"
#include "worlds/items/ProjectileItems.h"
#include "worlds/WorldNotices.h"
#include "worlds/entities/MobEntity.h"
#include "worlds/entities/mobs/FireWormEntity.h"

namespace tessaly {

namespace {

constexpr int BOX = 6;
// A strength of 2.5 gives a speed of 10 and 5 added damage; the damage is cut to a whole number,
// so 1.3 adds 2.
constexpr double SPEED_PER_STRENGTH = 4;
constexpr double DAMAGE_PER_STRENGTH = 2;
constexpr int GLOW_RADIUS = 6;
constexpr uint32_t GLOW_COLOR = 0xFF3B26;
// The energy shot's: the flame's own texture is never drawn.
constexpr int FLAME_TEXTURE_ID = 1205;

double toDegrees(double radians) { return radians * 180 / std::numbers::pi; }

PlayerEntity* worldPlayer() { return GameComponent::world ? GameComponent::world->player : nullptr; }

}  // namespace

// --- the arrow and the shared rules ---

ArrowEntity::ArrowEntity(double x, double y, double strength, ArrowItem* item)
    : ArrowEntity(x, y, strength, item,
                  Kind{"arrow_", "arrow_stuck_", "arrow_part", {0, 1}, &Sounds::ARROW_SHOOT, Knockback::WEAK, true, true}) {}

ArrowEntity::ArrowEntity(double x, double y, double strength, ArrowItem* item, const Kind& kind)
    : ProjectileEntity(x, y, BOX, BOX),
      arrowItem(item),
      _kind(kind),
      _knockback(kind.knockback),
      _addedDamage(static_cast<int>(strength * DAMAGE_PER_STRENGTH)) {
    _speed = strength * SPEED_PER_STRENGTH;
    // A texture id in the kind wins over the item's id, and with neither the names end in 0. An
    // arrow whose item has id 12 looks for arrow_12 and arrow_stuck_12.
    const std::string id = std::to_string(kind.textureId ? kind.textureId : item ? item->id : 0);
    setTexture(projectileTexture(kind.texture + id));
    if (!textureRect) textureRect = TextureRect{0, 0, BOX, BOX};
    _stuckTexture = projectileTexture(kind.stuckTexture + id);
    if (kind.parts) {
        _partsFrames = projectileFrames(kind.parts);
        _partsIndeces = kind.partsIndeces;
    }
    _shootSounds = kind.shootSounds;
    // A glow above 0 chooses more than the light: update() then takes glowingStep(), and render()
    // adds a second pass.
    if (kind.glow > 0) _lightEffect.attach(std::make_shared<FireLightEffect>(GLOW_RADIUS, GLOW_COLOR, kind.glow));
}

// Covers an arrow deleted without destroy(); after destroy() the light is released a second time.
ArrowEntity::~ArrowEntity() { releaseLight(); }

void ArrowEntity::releaseLight() {
    _lightEffect.release();
}

void ArrowEntity::destroy() {
    if (_kind.removal == Removal::SPARK && effects && world)
        effects->addEffect(Effect::SPARK)->setTarget(*world).setPosition(center.x, center.y);
    if (_kind.removal == Removal::STEAM) EffectHelper::burnedInMagma(center.x, center.y);
    releaseLight();
    ProjectileEntity::destroy();
}

bool ArrowEntity::fly(bool gravity) {
    if (gravity) velocity.y += GRAVITY;
    velocity.y = std::min(velocity.y, MAX_FALL_SPEED);
    _prevPoisition = position;
    // Position and velocity are saved before tileTest() can clip the velocity, because
    // lodgedStep() repeats this very test from them.
    _prevVelocity = velocity;
    // TEXTURE_TURN is added to an angle in radians, so it must go in before the conversion to
    // degrees.
    _rotation = toDegrees(std::atan2(velocity.y, velocity.x) + TEXTURE_TURN);
    tileTest(position, velocity);
    const bool contact = anyContact();
    // On contact the full step is taken, not the clipped one, so the arrow ends up in the block it
    // hit.
    const Point& step = contact ? _prevVelocity : velocity;
    setPosition(position.x + step.x, position.y + step.y);
    return contact;
}

void ArrowEntity::update(int) {
    if (stuck) {
        lodgedStep();
    } else if (_kind.glow > 0) {
        glowingStep();
    } else {
        flyingStep();
    }
}

void ArrowEntity::lodgedStep() {
    // A copy, since the test may alter its velocity and the same start is needed on each later
    // update.
    Point probe = _prevVelocity;
    tileTest(_prevPoisition, probe);
    if (anyContact()) return;
    // Its block is gone: it falls out as one item of its ammunition.
    active = false;
    if (world && arrowItem)
        world->dropProjectileItem(static_cast<int>(center.x), static_cast<int>(center.y), arrowItem);
}

void ArrowEntity::flyingStep() {
    if (fly(_kind.falls)) {
        // Without an owner the cast yields null and the shot counts as not the player's, so it
        // breaks on contact instead of lodging.
        const bool byPlayer = dynamic_cast<PlayerEntity*>(owner.get()) != nullptr;
        if (_kind.lodges && !_underliquid && byPlayer && Random::probability() < LODGE_CHANCE) {
            stuck = true;
            showContactBlockHit();
            playRandomAtCenter(Sounds::ARROW_HIT);
        } else {
            active = false;
            destruction(false, nullptr);
        }
        return;
    }
    wade(_underliquid);
}

void ArrowEntity::glowingStep() {
    if (fly(_kind.falls)) {
        active = false;
        destruction(false, nullptr);
        return;
    }
    if (splashIfChanged(_underliquid)) {
        active = false;
        EffectHelper::burnedInMagma(center.x, center.y);
    }
}

void ArrowEntity::render(SpriteBatch& batch) {
    const auto& shown = stuck && _stuckTexture ? _stuckTexture : _texture;
    if (!shown || !screen) return;
    const auto x = static_cast<float>(center.x - screen->x);
    const auto y = static_cast<float>(center.y - screen->y);
    const auto ox = static_cast<float>(std::round(_origin.x));
    const auto oy = static_cast<float>(std::round(_origin.y));
    batch.drawEx(*shown, x, y, 1, 1, static_cast<float>(_rotation), ox, oy, color);
    if (_kind.glow > 0) {
        batch.drawEx(*shown, x, y, 1, 1, static_cast<float>(_rotation), ox, oy, SpriteBatch::WHITE);
        // The light wants tile coordinates, and it follows the shot only when render() gets past
        // the texture and screen checks.
        if (_lightEffect) _lightEffect->setPosition(static_cast<int>(center.x / Tile::SIZE), static_cast<int>(center.y / Tile::SIZE));
    }
}

void ArrowEntity::damageCreature(CreatureEntity& creature) {
    creature.projectileAttacking(_addedDamage + (arrowItem ? arrowItem->damage : 0), *this);
}

// The order matters: friends are let through before anything happens, a turned arrow leaves before
// doing harm, and alive is read after the damage so that it tells whether the creature is dead
// now.
void ArrowEntity::collided(CreatureEntity& creature) {
    if (passesFriend(creature)) return;
    // A fire worm sends most arrows back, as its own.
    if (dynamic_cast<FireWormEntity*>(&creature) && Random::probability() < FireWormEntity::CHANCE_TURN_ARROW) {
        // With the worm as owner the returned shot stays active and no longer earns the player a
        // kill.
        owner = Handle<CreatureEntity>(&creature);
        velocity = {-velocity.x, -velocity.y};
        if (effects && world) effects->addEffect(Effect::IMP_MAGIC)->setTarget(*world).setPosition(center.x, center.y);
        return;
    }
    damageCreature(creature);
    // A shot with no sideways speed pushes to the right.
    creature.addVelocity(Knockback::toVelocity(_knockback), velocity.x >= 0 ? 1 : -1);
    PlayerEntity* player = worldPlayer();
    if (player && owner.is(player)) {
        if (!creature.alive) {
            auto* killed = dynamic_cast<MobEntity*>(&creature);
            if (killed && notices) notices->addRangedKilledMob(*killed);
            player->onKilledCreature(creature);
        } else if (notices) {
            notices->selectCreature(creature);
        }
    }
    active = false;
    auto* mob = dynamic_cast<MobEntity*>(&creature);
    // Immunity is looked at after the damage call, so here it changes only how the shot ends:
    // sparks and breaking instead of a combat sound.
    if (mob && mob->immuneToArrows) {
        if (effects && world) effects->addEffect(Effect::SPARK)->setTarget(*world).setPosition(center.x, center.y);
        destruction(false, nullptr);
        playRandomAtCenter(Sounds::ARROW_HIT);
    } else if (creature.alive) {
        creature.playCombatSound(CreatureEntity::BUMP_COMBAT_TYPE);
    } else {
        creature.playBigCombatSound(CreatureEntity::BUMP_COMBAT_TYPE);
    }
}

void ArrowEntity::destruction(bool hitCreature, CreatureEntity* creature) {
    if (!_underliquid) {
        showContactBlockHit();
        playRandomAtCenter(Sounds::ARROW_HIT);
    }
    ProjectileEntity::destruction(hitCreature, creature);
}

// --- the other kinds ---

BoltEntity::BoltEntity(double x, double y, double strength, ArrowItem* item)
    : ArrowEntity(x, y, strength, item,
                  Kind{"bolt_", "bolt_stuck_", "bolt_part", {0, 1}, &Sounds::BOLT_SHOOT, Knockback::AVERAGE, true, true}) {}

// Its glow of 0.1 sends it through glowingStep(), where a contact ends the shot and lodging is not
// considered.
BulletEntity::BulletEntity(double x, double y, double strength, ArrowItem* item)
    : ArrowEntity(x, y, strength, item,
                  Kind{"laser_", "laser_stuck_", nullptr, {}, &Sounds::REVOLVER_SHOOT, Knockback::AVERAGE, true, false, 0.1,
                       Removal::SPARK}) {}

BlasterenergyEntity::BlasterenergyEntity(double x, double y, double strength, ArrowItem* item)
    : ArrowEntity(x, y, strength, item,
                  Kind{"laser_", "laser_stuck_", nullptr, {}, &Sounds::PLAZMA_SHOT, Knockback::AVERAGE, false, false, 0.7,
                       Removal::STEAM}) {}

BlasterpoweredenergyEntity::BlasterpoweredenergyEntity(double x, double y, double strength, ArrowItem* item)
    : ArrowEntity(x, y, strength, item,
                  Kind{"laser_", "laser_stuck_", nullptr, {}, &Sounds::SHOTGUN_SHOT, Knockback::AVERAGE, false, false, 0.7,
                       Removal::STEAM}) {}

FlameEntity::FlameEntity(double x, double y, double strength, ArrowItem* item)
    : ArrowEntity(x, y, strength, item, Kind{"laser_", "laser_stuck_", nullptr, {}, nullptr, Knockback::NONE, false, false, 0, Removal::NOTHING,
                       FLAME_TEXTURE_ID}) {}

// Called when the flame ends by age, block or liquid; hitting a creature leaves the player's flame
// length as it was.
void FlameEntity::setFlameLength(double seconds) const {
    if (PlayerEntity* player = worldPlayer()) player->flameLenght = seconds;
}

void FlameEntity::update(int) {
    // Age grows by a fixed step per update; the milliseconds passed in are ignored.
    _lifetime += LIFE_STEP;
    if (_lifetime >= MAX_LIFE) {
        setFlameLength(MAX_LIFE);
        active = false;
    }
    if (fly(false)) {
        setFlameLength(_lifetime);
        active = false;
        return;
    }
    if (splashIfChanged(_underliquid)) {
        setFlameLength(_lifetime);
        active = false;
        EffectHelper::burnedInMagma(center.x, center.y);
    }
}

// Bypasses damageCreature(): neither strength nor ammunition counts, and no push or kill report is
// made from here.
void FlameEntity::collided(CreatureEntity& creature) {
    creature.trapDamage(DAMAGE);
    if (Buff::burn) creature.addBuff(*Buff::burn, BURN_SECONDS);
    active = false;
}

}  // namespace tessaly
