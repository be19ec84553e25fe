/*
 * Gives gnomes their shared behaviour on top of the commander logic: joining a pack, chasing,
 * wandering, trying doors and greeting the player. Each AI step handles a blocked side first, then
 * runs the base step, then checks for a greeting. The body and the eye layer are drawn from the
 * same animation, so their strips must match frame for frame.
 */
#include "worlds/entities/mobs/base/BaseGnomeEntity.h"

#include <cmath>

#include "assets/Sounds.h"
#include "effects/EffectManager.h"
#include "graphics/SpriteBatch.h"
#include "sounds/SoundManager.h"
#include "utils/Random.h"
#include "worlds/World.h"
#include "worlds/blocks/DoorBlocks.h"
#include "worlds/entities/PlayerEntity.h"
#include "worlds/items/BlockItem.h"

namespace tessaly {

namespace {

constexpr double TRY_DOOR_CHANCE = 0.1;
constexpr double GREETING_REACH = 6 * 32;
constexpr double BLOOD_SCALE = 0.7;
constexpr double LEAST_SPEED = 1;
constexpr double MOST_SPEED = 1.2;

}  // namespace

BaseGnomeEntity::BaseGnomeEntity(int boxWidth, int boxHeight, const FighterStats& row)
    : CommanderMobEntity(0, 0, boxWidth, boxHeight) {
    setStats(row);
    type = GNOME_TYPE;
    // A zero in the row stands for not given: the family's enemies and a random speed fill in,
    // while a row with its own values keeps them.
    if (row.enemies == 0) addEnemiesTypes(UNDEAD_TYPE, PREDATOR_TYPE, DEMON_TYPE);
    if (row.moveSpeed == 0) setMoveSpeed(Random::nextNumber(LEAST_SPEED, MOST_SPEED));
    canUseLadders = true;
    setRelation(12, 2, 6);
    // Every gnome has the one voice.
    _attackSounds = &Sounds::GNOME_ATTACK;
    _deathSounds = &Sounds::GNOME_DEATH;
    _hitSounds = &Sounds::GNOME_HIT;
    _idleSounds = &Sounds::GNOME_IDLE;
    setParts({0, 1, 1, 2, 2}, true);
}

void BaseGnomeEntity::render(SpriteBatch& batch) { renderBody(batch, _attackFrames, _attackAnim); }

void BaseGnomeEntity::renderBody(SpriteBatch& batch, const Frames& attackFrames, const Animation& attackAnim) {
    const Texture2D* body = nullptr;
    const Texture2D* eyes = nullptr;
    // The attack strip comes from the caller, so a subclass can show another attack, but the eyes
    // still come from the one shared attack layer. Outside an attack the horizontal speed, not the
    // state, picks the strip, so a gnome chasing but standing still looks idle.
    if (state == ATTACK_STATE) {
        body = frameAt(attackFrames, attackAnim.currentFrame());
        eyes = frameAt(_attackEyeFrames, attackAnim.currentFrame());
    } else if (velocity.x == 0) {
        body = frameAt(_idleFrames, _idleAnim.currentFrame());
        eyes = frameAt(_idleEyeFrames, _idleAnim.currentFrame());
    } else {
        body = frameAt(_moveFrames, _moveAnim.currentFrame());
        eyes = frameAt(_moveEyeFrames, _moveAnim.currentFrame());
    }
    if (body) drawFrame(batch, *body);
    // The eyes glow in the dark: drawn untinted over the body.
    if (_eyesLight && eyes) drawFrame(batch, *eyes, false);
}

Effect* BaseGnomeEntity::createHitEffect() {
    return effects ? &effects->addEffect(Effect::BLOOD_RED)->setBaseColorDynamic().setScale(BLOOD_SCALE) : nullptr;
}

void BaseGnomeEntity::updateState() {
    // A running attack or chase is left alone. Otherwise the pack is updated first, and wandering
    // is the fallback when no chase starts.
    if (state == ATTACK_STATE || state == CHASE_STATE) return;
    updateCommanderState();
    if (!startChase()) updateState_IdleAndMove();
}

void BaseGnomeEntity::updateAI(int ms) {
    // Goes before the base step, which then sees the side flags as this call left them.
    updateSideCollision();
    CommanderMobEntity::updateAI(ms);
    greet();
}

void BaseGnomeEntity::greet() {
    if (_sayHeyToHero || !world || !world->player) return;
    const CreatureEntity& hero = *world->player;
    // The reach is a square and not a circle: up to 6 * 32 = 192 along each axis.
    if (std::abs(hero.center.x - center.x) > GREETING_REACH || std::abs(hero.center.y - center.y) > GREETING_REACH)
        return;
    // Set before the sound is tried, so the greeting is used up even when there is no sound
    // manager.
    _sayHeyToHero = true;
    if (sounds) sounds->playRandomEffect(Sounds::GNOME_IDLE, center.x, center.y);
}

void BaseGnomeEntity::updateSideCollision() {
    if (onLadder || !(leftCollided || rightCollided)) return;
    // Counted from the box's left and top edges: a gnome whose left edge is in column 7 tries
    // column 6 when blocked on the left and 8 on the right. If both sides are blocked, left wins.
    const int column = static_cast<int>(position.x / Tile::SIZE) + (leftCollided ? -1 : 1);
    const int row = static_cast<int>(position.y / Tile::SIZE);
    if (Random::probability() >= TRY_DOOR_CHANCE) return;
    openDoor(column, row);
    // The flags are cleared after each try, whether or not a door was there.
    leftCollided = rightCollided = false;
}

void BaseGnomeEntity::openDoor(int tx, int ty) {
    if (!world || !world->inside(tx, ty)) return;
    Block* block = world->blockAt(tx, ty);
    // Only the doors anybody may open: the gnomes' own door is of another kind and stays shut.
    if (!dynamic_cast<ClosedDoorBlock*>(block) || !block->item) return;
    // The door's own item does the opening, with the gnome passed as the one who acts.
    block->item->interact(tx, ty, world->tileAt(tx, ty).blockData(), this);
}

}  // namespace tessaly
