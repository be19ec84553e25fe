/*
 * Points the player at the nearest boss spawner. added() gathers the target tiles and connects the
 * signals that refresh them; update() then hands over to point(), which measures the distance and
 * drives particles, light and heartbeat from it. _hornOn marks a running pointer and _torchOn a
 * lit candle, but both kinds share _hornLightEffect: a horn's light comes and goes with its
 * pointer, while a candle burns on without one. Teardown goes through removed(), from the
 * destructor too.
 */
#include "worlds/active_items/HornActiveItem.h"

#include <cmath>
#include <limits>

#include "assets/Sounds.h"
#include "graphics/SpriteBatch.h"
#include "sounds/SoundManager.h"
#include "lighting/LightManager.h"
#include "lighting/effect/LightEffects.h"
#include "worlds/active_items/CarriedLightActiveItems.h"
#include "worlds/World.h"
#include "worlds/active_items/HeldItemDrawing.h"
#include "worlds/entities/CharacterEntity.h"
#include "worlds/entities/PlayerEntity.h"
#include "worlds/items/ActivatedItems.h"
#include "worlds/tile_entities/UMobTileEntity.h"
#include "worlds/tile_entities/u_mobs/UGargoyleTileEntity.h"
#include "worlds/entities/MobEntity.h"

namespace tessaly {

namespace {
// The pulse speed runs from 0.002 at 160 tiles to 0.016 at 0; at 80 tiles it is 0.002 + 0.014 *
// 0.5 = 0.009.
constexpr double PULSE_BASE = 0.002;
constexpr double PULSE_SPAN = 0.014;
constexpr double GLOW_FROM = 2.5;
}  // namespace

const PulsedLightEffect& HornActiveItem::HORN_LIGHT_EFFECT() {
    static const PulsedLightEffect light(12, held::GOLD, 0.6, 1, 0, 0.005);
    return light;
}

const PulsedLightEffect& StickActiveItem::CANDLE_LIGHT_EFFECT() {
    static const PulsedLightEffect light(6, held::GOLD, 0.3, 0.5, 0, 0.05);
    return light;
}

HornActiveItem::HornActiveItem(CharacterEntity& character, ItemStackPtr stack)
    : BossPointerActiveItem(character, std::move(stack),
                            Kind{DISTANCE_FOR_HORN, &Effect::HORN_POINTER, 0, &HORN_LIGHT_EFFECT, 0, false}) {}

StickActiveItem::StickActiveItem(CharacterEntity& character, ItemStackPtr stack)
    : BossPointerActiveItem(character, std::move(stack),
                            Kind{DISTANCE_FOR_STICK, &Effect::STICK_POINTER, 20, &CANDLE_LIGHT_EFFECT, -30, true}) {}

// The derived constructors pass a temporary Kind, so it has to be kept by value.
BossPointerActiveItem::BossPointerActiveItem(CharacterEntity& character, ItemStackPtr stack, const Kind& kind)
    : ActiveItemInHand(character, std::move(stack)), _kind(kind) {}

// In a destructor the virtual call resolves to this class's removed(), so signals and effects are
// let go even if removed() was not called before.
BossPointerActiveItem::~BossPointerActiveItem() { removed(); }

// A holder that is not a player clears _enabled for good: no list, signals, pointer or drawing
// follow, and removed() has nothing to undo.
void BossPointerActiveItem::added() {
    if (!dynamic_cast<PlayerEntity*>(&_character)) {
        _enabled = false;
        return;
    }
    const auto* power = dynamic_cast<const HeldPowerItem*>(_item);
    _hornLightTexture = power ? power->lightingTexture : nullptr;
    findUniqueMobsPoints();
    listen(true);
    if (_kind.candle && !_character.underliquid) lightCandle();
}

void BossPointerActiveItem::removed() {
    if (!_enabled) return;
    pointerOut();
    candleOut();
    listen(false);
}

void BossPointerActiveItem::listen(bool on) {
    if (!on) {
        _creatureAdded.disconnect();
        _creatureRemoved.disconnect();
        _levelUp.disconnect();
        return;
    }
    if (world) {
        _creatureAdded = world->creatureAddedSignal.connect(this, &BossPointerActiveItem::onCreature);
        _creatureRemoved = world->creatureRemovedSignal.connect(this, &BossPointerActiveItem::onCreature);
    }
    if (auto* player = dynamic_cast<PlayerEntity*>(&_character))
        _levelUp = player->levelUpSignal.connect(this, &BossPointerActiveItem::onLevelUp);
}

// Stores tile coordinates instead of entity pointers, so a spawner that vanishes leaves nothing
// dangling; the list is as fresh as its last rebuild. Gargoyle spawners are left out even when
// they pass the other tests.
void BossPointerActiveItem::findUniqueMobsPoints() {
    _uniqueMobsPoints.clear();
    if (!world) return;
    for (const auto& entity : world->tilesEntities) {
        const auto* spawner = dynamic_cast<const UMobTileEntity*>(entity.get());
        if (!spawner || dynamic_cast<const UGargoyleTileEntity*>(spawner)) continue;
        if (spawner->active && spawner->aggressive && spawner->alive) _uniqueMobsPoints.push_back({spawner->x, spawner->y});
    }
}

void BossPointerActiveItem::onCreature(CreatureEntity* creature) {
    const auto* mob = dynamic_cast<const MobEntity*>(creature);
    // Ordinary mobs are ignored, since a rebuild walks all the tile entities of the world.
    if (mob && mob->unique) findUniqueMobsPoints();
}

void BossPointerActiveItem::onLevelUp(int) { findUniqueMobsPoints(); }

// Leaves _hornSoundDelay as it is, so a target that comes back into range waits out the rest of
// the old delay.
void BossPointerActiveItem::pointerOut() {
    if (effects) effects->removeEffect(_hornEffect);
    _hornEffect.reset();
    _hornOn = false;
    if (!_kind.candle) _hornLightEffect.release();
}

void BossPointerActiveItem::lightCandle() {
    _torchOn = true;
    followingCopy(_hornLightEffect, _kind.light(), _character.center);
}

void BossPointerActiveItem::candleOut() {
    if (!_kind.candle) return;
    _torchOn = false;
    _hornLightEffect.release();
}

void BossPointerActiveItem::update(int ms) {
    // Runs for any holder, before the _enabled test, and replaces just the idle frame so that
    // other hand poses survive.
    if (_character.handFrame == CharacterEntity::IDLE_FRAME) _character.handFrame = TORCH_IN_HAND_FRAME;
    if (!_enabled) return;
    if (_kind.candle) {
        // Returning here also silences the heartbeat; clearing _torchOn lets the next step out of
        // liquid light the candle again.
        if (_character.underliquid) {
            candleOut();
            pointerOut();
            return;
        }
        if (!_torchOn) lightCandle();
    }
    point(ms);
}

void BossPointerActiveItem::point(int ms) {
    if (_uniqueMobsPoints.empty()) {
        pointerOut();
        return;
    }
    const int tx = static_cast<int>(_character.center.x / Tile::SIZE);
    const int ty = static_cast<int>(_character.center.y / Tile::SIZE);
    const TilePoint* nearest = nullptr;
    int d = std::numeric_limits<int>::max();
    for (const auto& target : _uniqueMobsPoints) {
        // The distance is cut to whole tiles, so 160.9 still counts as 160 and is in the horn's
        // range. On a tie the earlier entry wins, and a non-empty list leaves nearest set.
        const int distance = static_cast<int>(std::hypot(target.x - tx, target.y - ty));
        if (distance < d) d = distance, nearest = &target;
    }
    if (d > _kind.range) {
        pointerOut();
        return;
    }
    if (!_hornOn) {
        _hornOn = true;
        if (effects) _hornEffect = &effects->addEffect(*_kind.pointerEffect)->setTarget(_character);
        if (!_kind.candle) followingCopy(_hornLightEffect, _kind.light(), _character.center);
    }
    if (Effect* pointer = _hornEffect.get()) {
        const Point hand = held::handPoint(_character);
        const auto& frame = _character.textureRect;
        pointer->x = hand.x + (frame ? frame->x : 0);
        pointer->y = hand.y + (frame ? frame->y : 0) - _kind.pointerRaise;
        // The angle is in radians and measured from the holder's centre, although the particles
        // start at the hand.
        pointer->direction =
            std::atan2(nearest->y * Tile::SIZE - _character.center.y, nearest->x * Tile::SIZE - _character.center.x);
    }
    if (!_kind.candle && _hornLightEffect) _hornLightEffect->speed = PULSE_BASE + PULSE_SPAN * (1 - d / 160.0);
    _hornSoundDelay -= ms;
    if (_hornSoundDelay <= 0) {
        // The delay spans 300 ms at distance 0 to 2800 ms at full range; a horn at 80 tiles gives
        // 300 + 2500 * 80 / 160 = 1550. The cast keeps the division out of integers. A change of
        // distance is heard from the next beat on.
        _hornSoundDelay = static_cast<int>(HEARTBEAT_BASE + HEARTBEAT_SPAN * static_cast<double>(d) / _kind.range);
        if (sounds) sounds->play(d <= DISTANCE_FOR_HORN_FAST ? Sounds::HEARTBEAT_FAST : Sounds::HEARTBEAT_SLOW);
    }
}

void BossPointerActiveItem::renderBehindHand(SpriteBatch& batch, const RenderItemInfo& info) {
    if (!_enabled || !_item) return;
    const double rotation = info.rotation + _kind.rotationOffset;
    held::drawAtHand(batch, _item->texture.get(), info, rotation, info.color, info.alpha);
    if (_kind.candle) {
        // The flame is drawn white at full alpha or not at all, so the record's colour and alpha
        // do not dim it.
        held::drawAtHand(batch, _hornLightTexture.get(), info, rotation, held::WHITE, _character.underliquid ? 0 : 1);
    } else if (_hornOn && _hornLightEffect) {
        held::drawAtHand(batch, _hornLightTexture.get(), info, rotation, held::WHITE,
                         1 - GLOW_FROM * (1 - _hornLightEffect->lightness));
    }
}

}  // namespace tessaly
