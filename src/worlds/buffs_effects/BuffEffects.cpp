#include "worlds/buffs_effects/BuffEffects.h"

#include "KazruScreen.h"
#include "assets/Sounds.h"
#include "graphics/AtlasManager.h"
#include "graphics/SpriteBatch.h"
#include "graphics/TextureAtlas.h"
#include "sounds/SoundEffect.h"
#include "sounds/SoundManager.h"
#include "worlds/entities/CreatureEntity.h"
#include "utils/Random.h"

namespace tessaly {

namespace {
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

// STAND-IN: the particle emitters (stars, ice, poison, flames) and the buff lights are started
// here once the effect manager and the light manager offer them.
StunBuffEffect::StunBuffEffect(Buff& b, int seconds, CreatureEntity& creature) : BuffEffect(b, seconds, creature) {}

FreezingBuffEffect::FreezingBuffEffect(Buff& b, int seconds, CreatureEntity& creature)
    : BuffEffect(b, seconds, creature) {}

PoisonBuffEffect::PoisonBuffEffect(Buff& b, int seconds, CreatureEntity& creature) : BuffEffect(b, seconds, creature) {}

void PoisonBuffEffect::updateTick() {
    if (time % POISON_PERIOD == 0) target.generalDamage(DAMAGE);
}

WebBuffEffect::WebBuffEffect(Buff& b, int seconds, CreatureEntity& creature)
    : BuffEffect(b, seconds, creature), _texture(effectsTexture("web")) {
    needRender = true;
}

void WebBuffEffect::render(SpriteBatch& batch) {
    if (!_texture || !screen) return;
    Texture2D stretched = *_texture;
    stretched.width = target.width;
    stretched.height = target.height;
    batch.drawColor(stretched, float(target.position.x - screen->x), float(target.position.y - screen->y),
                    target.color, 1, target.color, 1, target.color, 1, target.color, 1, 0, false);
}

void StrongWebBuffEffect::update(int ms) {
    BuffEffect::update(ms);
    if (Random::nextBool(TWITCH_CHANCE)) target.generalDamage(0);
}

FieryLightBuffEffect::FieryLightBuffEffect(Buff& b, int seconds, CreatureEntity& creature)
    : BuffEffect(b, seconds, creature) {
    if (sounds) {
        _fireSound = sounds->addEffect(Sounds::FIRE_LOOP);
        _fireSound->setTarget(&target.center);
    }
}

void FieryLightBuffEffect::destroy() {
    if (_fireSound && sounds) sounds->removeEffect(_fireSound);
    _fireSound.reset();
    BuffEffect::destroy();
}

void BurnBuffEffect::updateTick() { target.generalDamage(DAMAGE); }

}  // namespace tessaly
