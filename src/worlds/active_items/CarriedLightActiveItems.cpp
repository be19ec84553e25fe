/*
 * Gives the torch, the lamp and the sword of the depths their carried light and their picture in
 * the hand. Each light is a copy of a prototype, tied to the holder's centre and kept in a
 * registration that is released when the item is put away or destroyed. The update methods choose
 * the hand frame and advance flame or swing, and renderBehindHand reads that state to pick the
 * rotation and texture. The torch alone also switches with the liquid around its holder.
 */
#include "worlds/active_items/CarriedLightActiveItems.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "lighting/LightManager.h"
#include "lighting/effect/LightEffects.h"
#include "worlds/active_items/HeldItemDrawing.h"
#include "worlds/blocks/Block.h"
#include "worlds/entities/CharacterEntity.h"
#include "worlds/items/BlockItem.h"
#include "worlds/items/WeaponItems.h"
#include "worlds/items/blocks/LightFixtureItems.h"

namespace tessaly {

namespace {
constexpr uint32_t VIOLET = 0xE479FF;

// The light a block item's block sheds when placed.
const LightEffect* blockLight(const Item* item) {
    const auto* blockItem = dynamic_cast<const BlockItem*>(item);
    // Null for a missing item, for one that is not a block item, and for a block without light.
    // The block keeps ownership, so callers clone the result.
    return blockItem && blockItem->block ? blockItem->block->lightEffect.get() : nullptr;
}

// Starts a copy of a flickering light from dark, as a torch is lit.
void fireUp(LightEffect* light) {
    // The cast leaves other kinds of light alone and also takes the null that followingCopy gives
    // without lighting.
    if (auto* fire = dynamic_cast<FireLightEffect*>(light)) fire->setFire();
}

double tableRotation(const std::array<double, 20>& table, int frame, const Item* item) {
    // Frames outside the table use its nearest end: frame 25 reads entry 19, which is 90 degrees
    // for the torch, before the item's own offset is added.
    return table[static_cast<size_t>(std::clamp(frame, 0, 19))] + (item ? item->rotationOffset : 0);
}
}  // namespace

// --- torch ---

TorchActiveItem::~TorchActiveItem() { putOut(); }

void TorchActiveItem::added() {
    // A torch taken up under liquid stays dark here; the first update out of the liquid lights it.
    if (!_character.underliquid) lightUp();
}

void TorchActiveItem::lightUp() {
    _torchOn = true;
    const auto* torch = dynamic_cast<const TorchItem*>(_item);
    _torchFrames = torch ? torch->frames : nullptr;
    _torchAnim.reset();
    // Items without flame frames get a count of 0, and drawing falls back to their plain texture.
    _torchAnim.setFrameCount(held::frameCount(_torchFrames));
    if (const LightEffect* prototype = blockLight(_item)) {
        fireUp(followingCopy(_torchLightEffect, *prototype, _character.center));
    }
}

void TorchActiveItem::putOut() {
    // The guard lets removed, the destructor and each update under liquid call this repeatedly.
    if (!_torchOn) return;
    _torchOn = false;
    _torchLightEffect.release();
}

void TorchActiveItem::removed() { putOut(); }

void TorchActiveItem::update(int ms) {
    // Only the idle frame is replaced, so frames set by walking or using the hand keep showing.
    if (!_character.underliquid && _character.handFrame == CharacterEntity::IDLE_FRAME)
        _character.handFrame = TORCH_IN_HAND_FRAME;
    if (_character.underliquid) {
        putOut();
        return;
    }
    if (!_torchOn) lightUp();
    _torchAnim.update(ms);
}

void TorchActiveItem::renderBehindHand(SpriteBatch& batch, const RenderItemInfo& info) {
    if (_character.underliquid) return;
    const double rotation =
        _character.handBusy ? info.rotation : tableRotation(TORCH_ROTATIONS, _character.handFrame, _item);
    const Texture2D* frame = held::frameAt(_torchFrames, _torchAnim.currentFrame());
    if (!frame && _item) frame = _item->texture.get();  // no flame frames: the plain torch
    held::drawAtHand(batch, frame, info, rotation, info.color, info.alpha);
}

// --- lamp ---

LampActiveItem::~LampActiveItem() = default;

void LampActiveItem::added() {
    const auto* lamp = dynamic_cast<const LampItem*>(_item);
    _lampTexture = lamp ? lamp->lampTexture : nullptr;
    if (!_lampTexture && _item) _lampTexture = _item->texture;
    if (const LightEffect* prototype = blockLight(_item)) {
        fireUp(followingCopy(_lampLightEffect, *prototype, _character.center));
    }
}

void LampActiveItem::removed() { _lampLightEffect.release(); }

void LampActiveItem::update(int) {
    if (_character.handFrame == CharacterEntity::IDLE_FRAME) _character.handFrame = LAMP_IN_HAND_FRAME;
    const bool stoppedFree = _character.prevVelocity.x != 0 && _character.velocity.x == 0 &&
                             !_character.leftCollided && !_character.rightCollided;
    // Restarts the swing on the update where sideways motion drops to zero, unless a wall on
    // either side stopped the holder.
    if (stoppedFree) _lampRotationTime = 0;
    // A sine whose size shrinks to nothing as time nears SWING_END. At time 1.5, k is 0.05 and the
    // angle is about 0.37 radians, or 21 degrees. Time advances 0.1 per update whatever the
    // milliseconds, so a full swing takes about 300 updates.
    if (_character.velocity.x == 0 && _lampRotationTime < SWING_END) {
        const double k = _lampRotationTime / SWING_END;
        const double radians =
            std::sin(_lampRotationTime) * (1 - std::sin(k * std::numbers::pi / 2)) * SWING_AMPLITUDE;
        _lampRotation = radians * 180 / std::numbers::pi;
        _lampRotationTime += SWING_STEP;
    } else {
        // Walking hangs the lamp straight but keeps the swing time, so a stop against a wall
        // resumes an unfinished swing.
        _lampRotation = 0;
    }
}

void LampActiveItem::renderBehindHand(SpriteBatch& batch, const RenderItemInfo& info) {
    double rotation = info.rotation;
    if (!_character.handBusy) {
        rotation = _character.handFrame == LAMP_IN_HAND_FRAME
                       ? _lampRotation + (_item ? _item->rotationOffset : 0)
                       : tableRotation(LAMP_ROTATIONS, _character.handFrame, _item);
    }
    held::drawAtHand(batch, _lampTexture.get(), info, rotation, info.color, info.alpha);
}

// --- sword of the depths ---

const PulsedLightEffect& SwordDepthsActiveItem::FRIENDLY_LIGHT_EFFECT() {
    // Built on the first call and shared as a prototype; holders register clones of it, never this
    // object.
    static const PulsedLightEffect light(12, VIOLET, 0.8, 1, 0.01, 0.05);
    return light;
}

SwordDepthsActiveItem::~SwordDepthsActiveItem() { removed(); }

void SwordDepthsActiveItem::added() {
    const auto* sword = dynamic_cast<const SwordDepthsItem*>(_item);
    _swordLightTexture = sword ? sword->lightingTexture : nullptr;
}

void SwordDepthsActiveItem::removed() {
    _friendlyLightEffect.release();
}

void SwordDepthsActiveItem::update(int) {
    // Tried on each update while the slot is empty, so the light appears once lighting exists.
    if (!_friendlyLightEffect) followingCopy(_friendlyLightEffect, FRIENDLY_LIGHT_EFFECT(), _character.center);
}

void SwordDepthsActiveItem::renderBehindHand(SpriteBatch& batch, const RenderItemInfo& info) {
    if (!_item) return;
    held::drawAtHand(batch, _item->texture.get(), info, info.rotation, info.color, info.alpha);
    // The glow goes over the blade in WHITE, so the holder's light tint does not darken it.
    held::drawAtHand(batch, _swordLightTexture.get(), info, info.rotation, held::WHITE, info.alpha);
}

}  // namespace tessaly
