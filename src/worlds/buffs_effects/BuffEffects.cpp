/*
 * Gives a creature the visible and harmful side of its buffs: particles, a stretched web picture,
 * fire sound and light, and damage. Constructors start the visuals, update and updateTick move
 * them or deal damage, and destroy takes down the particles, sound and light. The effects, sounds
 * and lighting managers may each be null, and only the part that needs the absent one is then left
 * out.
 */
#include "worlds/buffs_effects/BuffEffects.h"

#include "KazruScreen.h"
#include "assets/Sounds.h"
#include "effects/EffectManager.h"
#include "graphics/AtlasManager.h"
#include "graphics/SpriteBatch.h"
#include "graphics/TextureAtlas.h"
#include "sounds/SoundEffect.h"
#include "sounds/SoundManager.h"
#include "lighting/LightManager.h"
#include "lighting/effect/LightEffects.h"
#include "worlds/World.h"
#include "worlds/entities/CreatureEntity.h"
#include "utils/Random.h"

namespace tessaly {

namespace {
constexpr double STARS_ABOVE_HEAD = -10;

// Null when there is no atlas manager, when the atlas lookup throws or when the name is not in it,
// so a missing picture just draws nothing.
std::shared_ptr<Texture2D> effectsTexture(const char* name) {
    if (!GameComponent::atlases) return nullptr;
    try {
        auto& textures = GameComponent::atlases->getAtlas("effects")->textures;
        auto it = textures.find(name);
        return it == textures.end() ? nullptr : it->second;
    } catch (const std::exception&) {
        return nullptr;
    }
}
}  // namespace

// x and y are relative to the creature: half its width and height put the effect at its middle. A
// width of 0 keeps the effect's own size, as for the stun stars.
void ParticlesBuffEffect::attach(const EffectInfo& info, double x, double y, int width, int height) {
    if (!effects) return;
    Effect& e = effects->addEffect(info)->setTarget(target).setPosition(x, y);
    if (width) e.setWidth(width).setHeight(height);
    _particles = &e;
}

void ParticlesBuffEffect::destroy() {
    if (effects) effects->removeEffect(_particles);
    _particles.reset();
}

StunBuffEffect::StunBuffEffect(Buff& b, int seconds, CreatureEntity& creature)
    : ParticlesBuffEffect(b, seconds, creature) {
    attach(Effect::STUN, target.width / 2.0, STARS_ABOVE_HEAD);
}

FreezingBuffEffect::FreezingBuffEffect(Buff& b, int seconds, CreatureEntity& creature)
    : ParticlesBuffEffect(b, seconds, creature) {
    attach(Effect::FREEZING, target.width / 2.0, target.height / 2.0, target.width, target.height);
}

PoisonBuffEffect::PoisonBuffEffect(Buff& b, int seconds, CreatureEntity& creature)
    : ParticlesBuffEffect(b, seconds, creature) {
    attach(Effect::POISON, target.width / 2.0, target.height / 2.0, target.width, target.height);
}

void PoisonBuffEffect::updateTick() {
    // Hurts only on ticks where time is a multiple of the period, while burning hurts on each
    // tick.
    if (time % POISON_PERIOD == 0) target.generalDamage(DAMAGE);
}

WebBuffEffect::WebBuffEffect(Buff& b, int seconds, CreatureEntity& creature)
    : BuffEffect(b, seconds, creature), _texture(effectsTexture("web")) {
    needRender = true;
}

void WebBuffEffect::render(SpriteBatch& batch) {
    if (!_texture || !screen) return;
    // A copy, because the atlas texture is shared and must keep its own size.
    Texture2D stretched = *_texture;
    stretched.width = target.width;
    stretched.height = target.height;
    batch.drawColor(stretched, float(target.position.x - screen->x), float(target.position.y - screen->y),
                    target.color, 1, target.color, 1, target.color, 1, target.color, 1, 0, false);
}

void StrongWebBuffEffect::update(int ms) {
    BuffEffect::update(ms);
    // Drawn once per update call, whatever ms is; the hit carries zero damage.
    if (Random::nextBool(TWITCH_CHANCE)) target.generalDamage(0);
}

FieryLightBuffEffect::FieryLightBuffEffect(Buff& b, int seconds, CreatureEntity& creature)
    : FieryLightBuffEffect(b, seconds, creature, Effect::FIRE_GREEN, GREEN_LIGHT) {}

FieryLightBuffEffect::FieryLightBuffEffect(Buff& b, int seconds, CreatureEntity& creature, const EffectInfo& flames,
                                           uint32_t lightColor)
    : ParticlesBuffEffect(b, seconds, creature) {
    // The flames stand in the world, so their particles trail behind a running creature.
    if (effects && world) {
        // attach is not used here: it would tie the flames to the creature, while these take world
        // coordinates.
        Effect& fire = effects->addEffect(flames)->setTarget(*world).setWidth(target.width).setHeight(target.height);
        fire.setPosition(target.center.x, target.center.y);
        _particles = &fire;
    }
    if (sounds) {
        _fireSound = sounds->addEffect(Sounds::FIRE_LOOP);
        // Sound and light are given the address of the creature's centre, so they need no new
        // position in update.
        _fireSound->setTarget(&target.center);
    }
    if (lighting) {
        auto light = std::make_shared<FireLightEffect>(LIGHT_RADIUS, lightColor, LIGHT_LIGHTNESS);
        light->setFire();
        light->setTarget(&target.center);
        _light.attach(std::move(light));
    }
}

void FieryLightBuffEffect::update(int ms) {
    ParticlesBuffEffect::update(ms);
    // Flames targeted at the world have to be moved by hand; the handle is empty when no effect
    // was made.
    if (Effect* fire = _particles.get()) fire->setPosition(target.center.x, target.center.y);
}

void FieryLightBuffEffect::destroy() {
    ParticlesBuffEffect::destroy();
    // The sound points at the creature's centre too, so it is removed here and not left looping.
    if (_fireSound && sounds) sounds->removeEffect(_fireSound);
    _fireSound.reset();
    // The light follows the creature's centre: it must not outlive this effect.
    _light.release();
}

BurnBuffEffect::BurnBuffEffect(Buff& b, int seconds, CreatureEntity& creature)
    : FieryLightBuffEffect(b, seconds, creature, Effect::FIRE, WARM_LIGHT) {}

void BurnBuffEffect::updateTick() { target.generalDamage(DAMAGE); }

}  // namespace tessaly
