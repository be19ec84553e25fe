/*
 * Runs the held tools that show more than a still picture. The saw and drill play two frame lists
 * over a motor sound, which is taken in the constructor and given back in removed(). The flame
 * thrower is driven by its shot counter: activateSpecialAction() fills it, update() spends one per
 * step while steering the jet, and at zero putOut() clears effect, light and flags together. The
 * bagpipes force the hand pose and draw a bag tilted by the head.
 */
#include "worlds/active_items/ToolActiveItems.h"

#include <cmath>

#include "KazruScreen.h"
#include "Input.h"
#include "assets/Sounds.h"
#include "sounds/SoundEffect.h"
#include "sounds/SoundManager.h"
#include "lighting/LightManager.h"
#include "lighting/effect/LightEffects.h"
#include "worlds/active_items/CarriedLightActiveItems.h"
#include "worlds/active_items/HeldItemDrawing.h"
#include "worlds/entities/CharacterEntity.h"
#include "worlds/entities/PlayerEntity.h"
#include "worlds/items/ActivatedItems.h"
#include "worlds/items/ToolItems.h"

namespace tessaly {

namespace {
// The muzzle: 53 px along the aim from the point 20 px right of and 57 px below the picture's
// corner, 4 px off the aiming line.
constexpr double MUZZLE_X = 20;
constexpr double MUZZLE_Y = 57;
constexpr double MUZZLE_REACH = 53;
constexpr double MUZZLE_SIDE = 4;
}  // namespace

// --- saw and drill ---

PoweredToolActiveItem::PoweredToolActiveItem(CharacterEntity& character, ItemStackPtr stack, const Sound& motor)
    : ActiveItemInHand(character, std::move(stack)) {
    if (sounds) _chainsowSound = sounds->addEffect(motor);
}

SawActiveItem::SawActiveItem(CharacterEntity& character, ItemStackPtr stack)
    : PoweredToolActiveItem(character, std::move(stack), Sounds::CHAINSAW_LOOP) {}

DrillActiveItem::DrillActiveItem(CharacterEntity& character, ItemStackPtr stack)
    : PoweredToolActiveItem(character, std::move(stack), Sounds::DRILL_LOOP) {}

// The motor starts in the constructor, so it must be released here even for a behaviour that was
// never added.
PoweredToolActiveItem::~PoweredToolActiveItem() { removed(); }

void PoweredToolActiveItem::added() {
    const auto* tool = dynamic_cast<const PoweredToolFrames*>(_item);
    _torchFrames = tool ? tool->frames : nullptr;
    _torchFramesLight = tool ? tool->framesLight : nullptr;
    _torchOn = true;
    _torchAnim.reset();
    _torchAnimLight.reset();
    // The blade and the overlay have their own animations because their lists may differ in
    // length.
    _torchAnim.setFrameCount(held::frameCount(_torchFrames));
    _torchAnimLight.setFrameCount(held::frameCount(_torchFramesLight));
}

void PoweredToolActiveItem::removed() {
    if (_chainsowSound && sounds) sounds->removeEffect(_chainsowSound);
    // Dropping the pointer makes a second call, such as the destructor's after a normal removal,
    // do nothing.
    _chainsowSound.reset();
}

void PoweredToolActiveItem::update(int ms) {
    _torchAnim.update(ms);
    _torchAnimLight.update(ms);
}

void PoweredToolActiveItem::renderBehindHand(SpriteBatch& batch, const RenderItemInfo& info) {
    if (!_torchOn) return;
    const Texture2D* frame = bladeFrame();
    if (!frame && _item) frame = _item->texture.get();  // no motion frames: the still tool
    held::drawArmAimed(batch, frame, _character, info, info.color, info.alpha);
    // The overlay is drawn in white, so the tint given to the blade does not colour the glow.
    held::drawArmAimed(batch, lightFrame(), _character, info, held::WHITE, info.alpha);
}

const Texture2D* PoweredToolActiveItem::bladeFrame() const {
    return held::frameAt(_torchFrames, _torchAnim.currentFrame());
}

const Texture2D* PoweredToolActiveItem::lightFrame() const {
    return held::frameAt(_torchFramesLight, _torchAnimLight.currentFrame());
}

// --- flame thrower ---

const PulsedLightEffect& FlameThrowerActiveItem::JET_LIGHT_EFFECT() {
    static const PulsedLightEffect light(12, held::GOLD, 0.8, 1, 0.08, 0.05);
    return light;
}

FlameThrowerActiveItem::~FlameThrowerActiveItem() { putOut(); }

void FlameThrowerActiveItem::added() {
    if (!dynamic_cast<PlayerEntity*>(&_character)) _enabled = false;
}

void FlameThrowerActiveItem::removed() {
    if (_enabled) putOut();
}

// Clearing both flags is what lets a later update() build a new effect and light; a flag left set
// would keep the next burst dark.
void FlameThrowerActiveItem::putOut() {
    if (effects) effects->removeEffect(_hornEffect);
    _hornEffect.reset();
    _hornOn = false;
    _hornLightEffect.release();
    _torchOn = false;
}

void FlameThrowerActiveItem::update(int) {
    if (!_enabled) return;
    // Counts steps and ignores the milliseconds. A shot sets 15, so the jet shows for 15 updates
    // and the sixteenth puts it out; another shot meanwhile refills the counter without restarting
    // the effect.
    if (shot == 0) {
        putOut();
        return;
    }
    // Spent before the liquid test, so the burst also runs down while submerged; surfacing with
    // steps left lights the jet again.
    --shot;
    if (_character.underliquid) {
        putOut();
        return;
    }
    const double life = _character.flameLenght;
    // Without an effects manager _hornOn stays false, yet the light and the sound below still run.
    if (!_hornOn && effects) {
        _hornOn = true;
        _hornEffect = &effects->addEffect(Effect::FIRE_FIREGUN)
                           ->setTarget(_character)
                           .setLifeTime(Effect::CONTINUOUS_AGE)
                           .setParticleLife(life, life);
    }
    double mouseX = 0, mouseY = 0, viewX = 0, viewY = 0;
    if (input) mouseX = input->mouseX, mouseY = input->mouseY;
    // The mouse position is relative to the view, so the view's corner is added before comparing
    // it with the world position of the holder.
    if (screen) viewX = screen->x, viewY = screen->y;
    const double a = std::atan2(mouseY + viewY - _character.center.y, mouseX + viewX - _character.center.x);
    if (Effect* jet = _hornEffect.get()) {
        const auto& frame = _character.textureRect;
        const double fx = frame ? frame->x : 0, fy = frame ? frame->y : 0;
        const int hand = _character.handDirection;
        // For a = 0 and handDirection 1 the muzzle lies at (20 + 53, 57 - 4) = (73, 53) from the
        // corner. For a = pi and handDirection -1 the signs cancel and give the same point.
        jet->x = fx + MUZZLE_X + MUZZLE_REACH * std::cos(a) * hand + MUZZLE_SIDE * std::sin(a);
        jet->y = fy + MUZZLE_Y + MUZZLE_REACH * std::sin(a) - MUZZLE_SIDE * std::cos(a) * hand;
        jet->direction = a;
        // Set again on each burning step, so a change of flameLenght reaches a jet already
        // running.
        jet->setParticleLife(life, life);
    }
    if (!_torchOn) {
        _torchOn = true;
        followingCopy(_hornLightEffect, JET_LIGHT_EFFECT(), _character.center);
    }
    // The delay is in steps: from 0, a full burst sounds on steps 1, 6 and 11. putOut() does not
    // reset it.
    if (--_hornSoundDelay <= 0) {
        if (sounds) sounds->playEffect(Sounds::JETPACK_LOOP, _character.center.x, _character.center.y);
        _hornSoundDelay = SOUND_DELAY;
    }
}

void FlameThrowerActiveItem::renderBehindHand(SpriteBatch& batch, const RenderItemInfo& info) {
    if (_item) held::drawArmAimed(batch, _item->texture.get(), _character, info, info.color, info.alpha);
}

// --- bagpipes ---

void BagpipesActiveItem::added() {
    const auto* bagpipes = dynamic_cast<const BagpipesItem*>(_item);
    _bagTexture = bagpipes ? bagpipes->bagTexture : nullptr;
}

// Overwrites whatever frame was set before, not just the idle one.
void BagpipesActiveItem::update(int) { _character.handFrame = BAGPIPES_IN_HAND_FRAME; }

// A head turned 20 degrees tilts the bag by 20 * 0.05 = 1 degree, or by -11 when gender is false.
// This angle is used in place of the record's rotation.
double BagpipesActiveItem::bagRotation() const {
    return _character.headDegrees * HEAD_TILT + (_character.gender ? 0 : FEMALE_TILT);
}

void BagpipesActiveItem::renderBehindHand(SpriteBatch& batch, const RenderItemInfo& info) {
    held::drawAtHand(batch, _bagTexture.get(), info, bagRotation(), info.color, info.alpha);
}

}  // namespace tessaly
