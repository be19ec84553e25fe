/*
 * Pairs each liquid effect's emitter with its sound. The two are independent: the emitter needs
 * both the effect manager and the world, the sound only the sound manager, so either can appear
 * without the other.
 */
#include "EffectHelper.h"

#include "assets/Sounds.h"
#include "effects/EffectManager.h"
#include "sounds/SoundManager.h"
#include "worlds/Liquids.h"
#include "worlds/World.h"

namespace tessaly {

namespace {
constexpr double SOFT_SPLASH_SCALE = 0.6;
}

Effect* EffectHelper::worldEffect(const EffectInfo& info, double x, double y, bool rear, bool tinted) {
    if (!effects || !world) return nullptr;
    Effect* effect = effects->addEffect(info);
    effect->setTarget(*world, rear).setPosition(x, y);
    if (tinted) effect->setBaseColorDynamic();
    return effect;
}

void EffectHelper::splashSoft(double x, double y, int liquidId) {
    const bool water = liquidId == Liquids::WATER_ID;
    // Ids other than water and magma stop here, so from here on a false water means magma.
    if (!water && liquidId != Liquids::MAGMA_ID) return;
    if (sounds) sounds->playRandomEffect(water ? Sounds::SPLASH_WATER_LIGHT : Sounds::SPLASH_MAGMA_LIGHT, x, y);
    // The last argument passes water as tinted, so magma skips setBaseColorDynamic; a null result
    // skips the scaling.
    if (Effect* splash = worldEffect(water ? Effect::WATER_SPLASH : Effect::MAGMA_SPLASH, x, y, false, water))
        splash->setScale(SOFT_SPLASH_SCALE);
}

void EffectHelper::steam(double x, double y) {
    worldEffect(Effect::STEAM, x, y);
    if (sounds) sounds->playEffect(Sounds::STEAM, x, y);
}

void EffectHelper::burnedInMagma(double x, double y) {
    worldEffect(Effect::STEAM, x, y);
    if (sounds) sounds->playRandomEffect(Sounds::LAVA_BURN, x, y);
}

}  // namespace tessaly
