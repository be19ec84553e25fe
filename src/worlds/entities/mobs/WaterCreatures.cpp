/*
 * Moves, draws and strands the small swimmers of the lakes. The shared base picks a state and a
 * facing at random, turns the creature at walls and switches gravity by whether it touches liquid.
 * Each species adds its own push in updateAI and then calls updateSideCollision, whose override
 * runs the base test first and reacts to the fresh gravity or step count.
 */
#include "worlds/entities/mobs/WaterCreatures.h"

#include "Collision.h"
#include "KazruScreen.h"
#include "Text.h"
#include "assets/Sounds.h"
#include "graphics/SpriteBatch.h"
#include "graphics/SpriteEffect.h"
#include "utils/Random.h"
#include "worlds/Item.h"
#include "worlds/entities/mobs/MobLook.h"

namespace tessaly {

namespace {

constexpr int STEP_SOUND_MS = 300;
constexpr int IDLE_MS = 800;
constexpr int MOVE_MS = 550;
constexpr double FISH_SPEED = 0.5;
constexpr double MEDUSE_SPEED = 0.25;

}  // namespace

WaterCreatureEntity::WaterCreatureEntity(double x, double y, int width, int height, Item* const* loot)
    : HarmlessMobEntity(x, y, width, height), _loot(loot) {
    type = ANIMAL_TYPE;
    neutral = true;
    setMaxHealth(1);
    setHealth(1);
    _stepSoundSpeed = STEP_SOUND_MS;
    state = MOVE_STATE;
    gravity = false;
    needOxygen = false;
    canSwim = false;
    setMaxJumpHeight(0);
    _hitSounds = &Sounds::HARE_HIT;
    _deathSounds = &Sounds::HARE_DEATH;
}

// The second roll happens only when the first fails, so a decision idles with a chance of 0.05,
// swims with 0.95 * 0.06 = 0.057, and otherwise keeps both state and facing. Choosing to swim also
// draws a new side, which may be the old one.
void WaterCreatureEntity::updateState() {
    if (Random::probability() < IDLE_CHANCE) {
        state = IDLE_STATE;
    } else if (Random::probability() < MOVE_CHANCE) {
        state = MOVE_STATE;
        direction = Random::nextBool() ? LEFT_DIRECTION : RIGHT_DIRECTION;
    }
}

void WaterCreatureEntity::updateSideCollision() {
    if (!onLadder && leftCollided) {
        direction = RIGHT_DIRECTION;
    } else if (!onLadder && rightCollided) {
        direction = LEFT_DIRECTION;
    }
    // Tested here, each step, so that one off screen falls as well as one in sight.
    const bool inLiquid = Collision::liquidCollision(position, width, height);
    // Set both ways on each call, so a creature that gets back into liquid is weightless again.
    // The count is only raised here, so short spells on land add up.
    gravity = !inLiquid;
    if (!inLiquid) ++_timerNoWater;
}

void WaterCreatureEntity::render(SpriteBatch& batch) {
    const Texture2D* frame = state == IDLE_STATE ? frameAt(_idleFrames, _idleAnim.currentFrame())
                                                 : frameAt(_moveFrames, _moveAnim.currentFrame());
    // The drawing goes through a virtual hook, so a species can place its picture differently and
    // still share this choice of frame.
    if (frame) drawBody(batch, *frame);
}

void WaterCreatureEntity::dropLoot() {
    MobEntity::dropLoot();
    // The loot is held as a pointer to the item's pointer, so the item is looked up at the drop
    // and not at construction. While that entry is null, only the base loot falls.
    if (*_loot) dropGeneralItem(1, **_loot);
}

FishEntity::FishEntity(double x, double y) : WaterCreatureEntity(x, y, 28, 18, &Item::MEAT_FISH) {
    textureRect = TextureRect{-4, -10, 32, 32};
    name = Text::getValue("mob_fish");
    setMoveSpeed(FISH_SPEED);
    _idleFrames = framesOf("fish_idle", "earth_mobs");
    _moveFrames = framesOf("fish_move", "earth_mobs");
    _partsFrames = framesOf("fish_part", "earth_mobs");
    _idleAnim = cycleOver(IDLE_MS, _idleFrames);
    _moveAnim = cycleOver(MOVE_MS, _moveFrames);
    setParts({0, 1}, true);
}

const platform::Image* FishEntity::getIcon() { return mobIcon("fish"); }

void FishEntity::updateAI(int) {
    // The push uses the facing from before the wall test, so a turn at a wall takes effect on the
    // next step.
    if (state == MOVE_STATE) velocity.x += moveSpeed() * direction;
    updateSideCollision();
}

void FishEntity::updateSideCollision() {
    WaterCreatureEntity::updateSideCollision();
    // The base call has already counted this step: counts up to 10 pass and 11 is the first that
    // hurts. The alive test keeps a dead fish from being hurt again.
    if (_timerNoWater > STEPS_OUT_OF_WATER && alive) generalDamage(DAMAGE_FROM_SUFFOCATION);
}

MeduseEntity::MeduseEntity(double x, double y) : WaterCreatureEntity(x, y, 28, 30, &Item::INVISIBILITY_POWDER) {
    textureRect = TextureRect{-4, -2, 32, 32};
    name = Text::getValue("mob_meduse");
    setMoveSpeed(MEDUSE_SPEED);
    startFlipDir = Random::nextBool() ? -1 : 1;
    // One strip serves both states; only the cycle time differs, 800 ms idle against 550 ms
    // swimming.
    _idleFrames = _moveFrames = framesOf("meduse_move", "general_mobs");
    _partsFrames = framesOf("meduse_part", "general_mobs");
    _idleAnim = cycleOver(IDLE_MS, _idleFrames);
    _moveAnim = cycleOver(MOVE_MS, _moveFrames);
    setParts({0});
}

const platform::Image* MeduseEntity::getIcon() { return mobIcon("meduse"); }

void MeduseEntity::updateAI(int) {
    if (state == IDLE_STATE) {
        // Y grows downward, so adding sinks the creature and subtracting lifts it.
        velocity.y += moveSpeed();
    } else if (state == MOVE_STATE) {
        velocity.y -= moveSpeed();
        velocity.x += moveSpeed() * direction;
    }
    updateSideCollision();
}

void MeduseEntity::updateSideCollision() {
    WaterCreatureEntity::updateSideCollision();
    // The base call has just set gravity, so here it means out of liquid. Idling swaps the upward
    // push for a downward one.
    if (gravity) state = IDLE_STATE;
}

void MeduseEntity::drawBody(SpriteBatch& batch, const Texture2D& frame) {
    const double viewX = screen ? screen->x : 0, viewY = screen ? screen->y : 0;
    const TextureRect rect = textureRect.value_or(TextureRect{0, 0, frame.width, frame.height});
    // With the rect of 32 by 32 at -4 and a box 28 wide, facing right starts the picture 4 left of
    // the box, and facing left gives 32 - 4 - 28 = 0, so it starts at the box's edge.
    const double rx = renderPosition.x - viewX;
    // The offset follows the facing; the mirror stays the one it was born with.
    const double x = direction == LEFT_DIRECTION ? rx - (rect.width + rect.x - width) : rx + rect.x;
    batch.draw(frame, static_cast<float>(x), static_cast<float>(renderPosition.y - viewY + rect.y), 0, 0, -1, -1,
               color & 0xFFFFFF, 1, startFlipDir < 0 ? SpriteEffect::FLIP_HORIZONTAL : 0);
}

}  // namespace tessaly
