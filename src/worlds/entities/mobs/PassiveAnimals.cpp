/*
 * Builds harmless animals from rows of data and drives them. The shared constructor copies a row
 * into the creature; updateState() then chooses between fleeing and wandering and sets the pace to
 * match, updateAI() turns the chosen state into speed, and stateFrame() turns it into a picture.
 * Sheep and fenic are nothing more than a row. The hare adds an idle twitch, and the chicken adds
 * flight pictures and egg laying.
 */
#include "worlds/entities/mobs/PassiveAnimals.h"

#include "Text.h"
#include "assets/Sounds.h"
#include "utils/Random.h"
#include "worlds/Item.h"
#include "worlds/World.h"
#include "worlds/entities/mobs/MobLook.h"

namespace tessaly {

namespace {

constexpr int ANIMAL_ENEMIES = CreatureEntity::UNDEAD_TYPE | CreatureEntity::PREDATOR_TYPE | CreatureEntity::DEMON_TYPE;
constexpr int CHICKEN_JUMP_TILES = 3;
constexpr int FLIGHT_MS = 500;


}  // namespace

// The row is a temporary in the constructors below, so what is needed later is copied into members
// here. The sounds and items are kept as pointers and must outlive the animal.
PassiveAnimalEntity::PassiveAnimalEntity(const Kind& kind, double x, double y)
    : HarmlessMobEntity(x, y, kind.width, kind.height),
      _calm(kind.calm),
      _fleeing(kind.fleeing),
      _iconKey(kind.icon),
      _loot(kind.loot) {
    textureRect = kind.picture;
    name = Text::getValue(kind.nameKey);
    type = ANIMAL_TYPE;
    enemiesTypes = ANIMAL_ENEMIES;
    neutral = true;
    setMaxHealth(kind.health);
    setHealth(kind.health);
    _radiusVision = VISION;
    _idleFrames = framesOf(kind.idleStrip, kind.atlas);
    _moveFrames = framesOf(kind.moveStrip, kind.atlas);
    _partsFrames = framesOf(kind.partStrip, kind.atlas);
    // The cycles are built over the strips, so the strips have to be loaded first.
    _idleAnim = cycleOver(kind.idleAnimationMs, _idleFrames);
    _moveAnim = cycleOver(kind.calm.moveAnimationMs, _moveFrames);
    setParts(kind.parts, true);
    _idleSounds = kind.idle;
    _hitSounds = kind.hit;
    _deathSounds = kind.death;
    // Has to follow the building of _moveAnim, whose time it sets; it also gives the animal its
    // first move speed.
    setHareSpeed(false);
}

const platform::Image* PassiveAnimalEntity::getIcon() { return mobIcon(_iconKey); }

// Speed, step sound and animation change together, so the legs keep up with the ground: a fleeing
// sheep goes from 1 to 1.5, with steps 250 ms apart instead of 300.
void PassiveAnimalEntity::setHareSpeed(bool fleeing) {
    const Pace& pace = fleeing ? _fleeing : _calm;
    setMoveSpeed(pace.speed);
    _stepSoundSpeed = pace.stepSoundMs;
    _moveAnim.setTime(pace.moveAnimationMs);
}

void PassiveAnimalEntity::updateState() {
    // An enemy in sight comes before wandering, and the early return keeps the wandering code from
    // changing the state or direction just set. Once no enemy is found, the next call restores the
    // calm pace.
    if (const CreatureEntity* enemy = getEnemy(_radiusVision)) {
        state = MOVE_STATE;
        setHareSpeed(true);
        faceAwayFrom(*enemy);
        return;
    }
    setHareSpeed(false);
    updateState_IdleAndMove();
}

// Adds to the velocity instead of setting it, with direction serving as the sign.
void PassiveAnimalEntity::pushOn() { velocity.x += moveSpeed() * direction; }

void PassiveAnimalEntity::updateAI(int) {
    if (state == MOVE_STATE) pushOn();
}

const Texture2D* PassiveAnimalEntity::stateFrame() const {
    return state == MOVE_STATE ? frameAt(_moveFrames, _moveAnim.currentFrame())
                               : frameAt(_idleFrames, _idleAnim.currentFrame());
}

void PassiveAnimalEntity::render(SpriteBatch& batch) {
    if (const Texture2D* frame = stateFrame()) drawFrame(batch, *frame);
}

void PassiveAnimalEntity::dropLoot() {
    MobEntity::dropLoot();
    // A row holds the address of the item's pointer, so the item is looked up at the drop and not
    // when the animal was made; one that is still null is skipped.
    for (const Loot& row : _loot)
        if (*row.item) dropGeneralItem(1, **row.item, row.least, row.most);
}

// --- the kinds ---

SheepEntity::SheepEntity(double x, double y)
    : PassiveAnimalEntity({.nameKey = "mob_sheep", .width = 32, .height = 30, .picture = {-5, -14, 45, 45},
                           .health = 12,
                           .calm = {.speed = 1, .stepSoundMs = 300, .moveAnimationMs = 350},
                           .fleeing = {.speed = 1.5, .stepSoundMs = 250, .moveAnimationMs = 300},
                           .idleAnimationMs = 550, .atlas = "earth_mobs", .idleStrip = "sheep_idle",
                           .moveStrip = "sheep_move", .partStrip = "sheep_part", .icon = "sheep", .parts = {0, 1, 1},
                           .idle = &Sounds::SHEEP_IDLE, .hit = &Sounds::SHEEP_HIT, .death = &Sounds::SHEEP_DEATH,
                           .loot = {{&Item::MEAT, 1, 1}, {&Item::LEATHER_SHEEP, 1, 1}}},
                          x, y) {}

// The picture is larger than the body: it starts 10 left of the 30-wide body and is 50 wide, so it
// overhangs by 10 on both sides. It starts 10 above and is 30 high, so its lower edge meets the
// feet of the 20-high body.
FenicEntity::FenicEntity(double x, double y)
    : PassiveAnimalEntity({.nameKey = "mob_fenic", .width = 30, .height = 20, .picture = {-10, -10, 50, 30},
                           .health = 16,
                           .calm = {.speed = 2, .stepSoundMs = 350, .moveAnimationMs = 400},
                           .fleeing = {.speed = 3, .stepSoundMs = 300, .moveAnimationMs = 350},
                           .idleAnimationMs = 550, .atlas = "general_mobs", .idleStrip = "fenic_idle",
                           .moveStrip = "fenic_move", .partStrip = "fenic_part", .icon = "fenic", .parts = {0, 1, 1},
                           .idle = &Sounds::HARE_IDLE, .hit = &Sounds::HARE_HIT, .death = &Sounds::HARE_DEATH,
                           .loot = {{&Item::MEAT, 1, 1}}},
                          x, y) {}

HareEntity::HareEntity(double x, double y)
    : PassiveAnimalEntity({.nameKey = "mob_hare", .width = 27, .height = 16, .picture = {-3, -14, 30, 30},
                           .health = 12,
                           .calm = {.speed = 1.5, .stepSoundMs = 300, .moveAnimationMs = 350},
                           .fleeing = {.speed = 2, .stepSoundMs = 250, .moveAnimationMs = 300},
                           .idleAnimationMs = 500, .atlas = "earth_mobs", .idleStrip = "hare_idle",
                           .moveStrip = "hare_move", .partStrip = "hare_part", .icon = "hare", .parts = {0, 1},
                           .idle = &Sounds::HARE_IDLE, .hit = &Sounds::HARE_HIT, .death = &Sounds::HARE_DEATH,
                           .loot = {{&Item::MEAT, 1, 1}, {&Item::FLEECE, 1, 1}}},
                          x, y) {
    // Replaces the looping cycle from the shared constructor with a single pass of the same
    // length, which updateAI() starts.
    _idleAnim = cycleOver(_idleAnim.time, _idleFrames, false);
}

void HareEntity::updateAI(int ms) {
    PassiveAnimalEntity::updateAI(ms);
    // At 0.01 a call, an idle hare twitches about once in a hundred calls.
    if (state == IDLE_STATE && Random::probability() < TWITCH_CHANCE) _idleAnim.play();
}

// The variant is drawn once and handed on, so that the strips, the icon and _variant all agree.
ChickenEntity::ChickenEntity(double x, double y) : ChickenEntity(Random::nextInt(0, 1), x, y) {}

// Static, because it runs before the base part of the object exists. Strips are numbered from 0
// but icons from 1: variant 0 uses chicken_idle_0 and the icon chicken_1.
PassiveAnimalEntity::Kind ChickenEntity::kindOf(int variant) {
    const std::string v = std::to_string(variant);
    return {.nameKey = "mob_chicken", .width = 28, .height = 22, .picture = {-11, -18, 50, 40}, .health = 12,
            .calm = {.speed = 1.5, .stepSoundMs = 300, .moveAnimationMs = 350},
            .fleeing = {.speed = 2, .stepSoundMs = 250, .moveAnimationMs = 300},
            .idleAnimationMs = 500, .atlas = "earth_mobs", .idleStrip = "chicken_idle_" + v,
            .moveStrip = "chicken_move_" + v, .partStrip = "chicken_part_" + v,
            .icon = "chicken_" + std::to_string(variant + 1), .parts = {0, 1, 1, 1}, .idle = &Sounds::CHICKEN_IDLE,
            .hit = &Sounds::CHICKEN_HIT, .death = &Sounds::CHICKEN_INJURED,
            .loot = {{&Item::MEAT, 1, 1}, {&Item::FEATHER_CHICKEN, 1, 3}}};
}

ChickenEntity::ChickenEntity(int variant, double x, double y)
    : PassiveAnimalEntity(kindOf(variant), x, y), _variant(variant) {
    canDamageFromFall = false;
    setMaxJumpHeight(CHICKEN_JUMP_TILES);
    const std::string v = std::to_string(variant);
    _bornFrames = framesOf("chicken_born_" + v, "earth_mobs");
    _flyFrames = framesOf("chicken_jump_" + v, "earth_mobs");
    // The laying takes its length from the strip, or 0 when the strip is missing.
    _laying = EggLaying(_bornFrames ? static_cast<int>(_bornFrames->size()) : 0);
    _flyAnim = cycleOver(FLIGHT_MS, _flyFrames);
}

void ChickenEntity::updateState() {
    PassiveAnimalEntity::updateState();
    // A chicken in the air or in the middle of laying skips the rolls below.
    if (!onGround || (state != IDLE_STATE && state != MOVE_STATE)) return;
    // Each branch draws its own number and is reached only if those before it failed. For a bird
    // standing still, laying therefore comes to 0.94 * 0.94 * 0.001, a little under 0.0009 a call.
    if (Random::probability() < STOP_CHANCE && velocity.y == 0) {
        state = IDLE_STATE;
    } else if (Random::probability() < TURN_CHANCE) {
        state = MOVE_STATE;
        direction = Random::nextBool() ? LEFT_DIRECTION : RIGHT_DIRECTION;
    } else if (Random::probability() < LAY_CHANCE && velocity.x == 0) {
        state = BORN_STATE;
        _laying.start();
    }
}

// Does not call the base version; pushOn() is called here instead, for the moving state only.
void ChickenEntity::updateAI(int ms) {
    EggLaying::flutter(velocity.y, onGround);
    if (state == MOVE_STATE) {
        // Advances on the ground too, though stateFrame() shows it only in the air.
        _flyAnim.update(ms);
        pushOn();
    } else if (state == BORN_STATE) {
        const EggLaying::Step step = _laying.update(ms);
        // The egg falls due as a step of its own, and the state stays on laying until DONE.
        if (step == EggLaying::Step::DONE) state = IDLE_STATE;
        if (step == EggLaying::Step::EGG_DUE) spawnEgg();
    }
}

void ChickenEntity::spawnEgg() {
    // The negated direction sends the egg out behind the bird.
    if (world && Item::EGG) world->dropItem(center.x, center.y, Item::EGG, -direction);
}

const Texture2D* ChickenEntity::stateFrame() const {
    if (state == BORN_STATE) return frameAt(_bornFrames, _laying.currentFrame());
    if (state == MOVE_STATE && !onGround) return frameAt(_flyFrames, _flyAnim.currentFrame());
    return PassiveAnimalEntity::stateFrame();
}

}  // namespace tessaly
