/*
 * Gives the pets a shared cycle of strolling, resting and sleeping, ruled by their energy.
 * updateState() decides, updateAI() plays the sleep frames and currentFrame() shows the result.
 * Sleep is one value of state with three phases of its own in _sleepState, and two methods share
 * it: updateState() starts the sleep and asks for waking, updateAI() moves through the phases and
 * ends with idle(). The constructors of the single pets only fill in a Look.
 */
#include "worlds/entities/pets/PetKinds.h"

#include "Text.h"
#include "assets/Images.h"
#include "assets/Sounds.h"
#include "effects/Effect.h"
#include "effects/EffectManager.h"
#include "sounds/SoundManager.h"
#include "utils/Random.h"
#include "worlds/entities/FrameRun.h"
#include "worlds/entities/HitEffect.h"

namespace tessaly {

namespace {
constexpr char ATLAS[] = "general_mobs";
constexpr int STEP_SOUND_INTERVAL = 320;
constexpr double TURN_CHANCE = 0.06;
constexpr double IDLE_CALL_CHANCE = 0.01;
constexpr double BLOOD_SCALE = 0.5;
}  // namespace

SleepingPetEntity::SleepingPetEntity(double x, double y, const Look& look)
    : PetEntity(x, y, look.width, look.height),
      _fallingAsleep(look.fallingAsleep.seconds, look.fallingAsleep.frames),
      _sleeping(look.sleeping.seconds, look.sleeping.frames),
      _waking(look.waking.seconds, look.waking.frames) {
    setRow(look.row);
    _sleepFrames = framesOf(look.sleepFrames, ATLAS);
}

Effect* SleepingPetEntity::createHitEffect() { return startHitEffect(Effect::BLOOD_RED, true, BLOOD_SCALE); }

// The same light steps on every ground, in water and magma too.
const SoundVector* SleepingPetEntity::getStepSounds(const Block&) { return &Sounds::STEP_HARE; }

void SleepingPetEntity::updateState() {
    PetEntity::updateState();
    // Outside its border the pet keeps what the base update chose: no sleep, stroll or call starts
    // here.
    if (_outBorder) return;
    // The state test makes this happen once per sleep; without it each call would throw the phase
    // back to FALLING_ASLEEP.
    if (energy == 0 && state != SLEEP_STATE) {
        state = SLEEP_STATE;
        _sleepState = FALLING_ASLEEP;
    } else if (energy > 0 && state == SLEEP_STATE) {
        // Regained energy cuts either earlier phase short. The state stays SLEEP_STATE while
        // updateAI() plays the waking run, and energy lost again meanwhile does not stop that run.
        _sleepState = WAKING;
    }
    if (state == SLEEP_STATE) return;
    if (onGround) {
        // Two separate draws: 6% of calls on the ground stop the pet, and 6% of the other 94%,
        // about 5.6%, send it walking to a random side.
        if (Random::probability() < TURN_CHANCE) {
            idle();
        } else if (Random::probability() < TURN_CHANCE) {
            move();
            direction = Random::nextBool() ? LEFT_DIRECTION : RIGHT_DIRECTION;
        }
    }
    if (_idleSounds && _idleSounds->length() > 0 && Random::probability() < IDLE_CALL_CHANCE && sounds)
        sounds->playRandomEffect(*_idleSounds, center.x, center.y);
}

void SleepingPetEntity::updateAI(int ms) {
    // Names NpcEntity's version directly, so an override in PetEntity would not run from here.
    NpcEntity::updateAI(ms);
    if (state != SLEEP_STATE) return;
    switch (_sleepState) {
        case FALLING_ASLEEP:
            // The call that ends the list leaves _sleepFrame as it was; the sleeping frames take
            // over from the next update.
            if (_fallingAsleep.update(ms)) _sleepState = SLEEPING;
            else _sleepFrame = _fallingAsleep.currentFrame();
            break;
        case SLEEPING:
            _sleeping.update(ms);
            _sleepFrame = _sleeping.currentFrame();
            break;
        default:
            if (_waking.update(ms)) idle();
            else _sleepFrame = _waking.currentFrame();
    }
}

const Texture2D* SleepingPetEntity::currentFrame() const {
    if (state == SLEEP_STATE) return frameAt(_sleepFrames, _sleepFrame);
    if (state == MOVE_STATE) return frameAt(_moveFrames, _moveAnim.currentFrame());
    return frameAt(_idleFrames, _idleAnim.currentFrame());
}

// The rectangle overhangs the 30x20 box by 10 on the left, 10 on the right (-10 + 50 - 30) and 10
// on top, while its bottom, -10 + 30 = 20, lies level with the box's. Keep the bottoms level when
// changing sizes, or the picture shifts against the ground. Equal least and most speeds leave one
// pace.
PetFenicEntity::PetFenicEntity(double x, double y)
    : SleepingPetEntity(x, y,
                        {.width = 30,
                         .height = 20,
                         .row = {.rect = {-10, -10, 50, 30}, .name = "mob_fenic", .icon = "fenic", .health = 16,
                                 .leastSpeed = 2, .mostSpeed = 2, .stepSoundMs = STEP_SOUND_INTERVAL, .atlas = ATLAS,
                                 .idleFrames = "fenic_idle", .idleMs = 500, .moveFrames = "fenic_move", .moveMs = 300,
                                 .idleSounds = &Sounds::SURINOT_IDLE, .hitSounds = &Sounds::SURINOT_HIT},
                         .sleepFrames = "fenic_sleep",
                         .fallingAsleep = {.seconds = 0.5, .frames = frameRun(0, 6)},
                         .sleeping = {.seconds = 0.5, .frames = frameRun(7, 13)},
                         .waking = {.seconds = 0.5, .frames = frameRun(6, 0)}}) {}

// Waking starts at frame 5, not at 8 where falling asleep ends, so the bunny gets up in fewer
// frames.
PetBannyEntity::PetBannyEntity(double x, double y)
    : SleepingPetEntity(x, y,
                        {.width = 20,
                         .height = 38,
                         .row = {.rect = {-20, -22, 60, 60}, .name = "mob_banny", .icon = "banny", .health = 1,
                                 .leastSpeed = 1, .mostSpeed = 1, .stepSoundMs = STEP_SOUND_INTERVAL, .atlas = ATLAS,
                                 .idleFrames = "banny_idle", .idleMs = 600, .moveFrames = "banny_move", .moveMs = 400,
                                 .idleSounds = &Sounds::BLUETAIL_IDLE, .hitSounds = &Sounds::BLUETAIL_HIT},
                         .sleepFrames = "banny_sit",
                         .fallingAsleep = {.seconds = 0.9, .frames = frameRun(0, 8)},
                         .sleeping = {.seconds = 1, .frames = frameRun(9, 18)},
                         .waking = {.seconds = 0.6, .frames = frameRun(5, 0)}}) {}

// It speaks with the fennec's voice.
PetPurpleEntity::PetPurpleEntity(double x, double y)
    : SleepingPetEntity(x, y,
                        {.width = 40,
                         .height = 30,
                         .row = {.rect = {-40, -50, 120, 80}, .name = "mob_purple", .icon = "purple", .health = 1,
                                 .leastSpeed = 1, .mostSpeed = 1, .stepSoundMs = STEP_SOUND_INTERVAL, .atlas = ATLAS,
                                 .idleFrames = "purple_idle", .idleMs = 600, .moveFrames = "purple_move", .moveMs = 400,
                                 .idleSounds = &Sounds::SURINOT_IDLE, .hitSounds = &Sounds::SURINOT_HIT},
                         .sleepFrames = "purple_sit",
                         .fallingAsleep = {.seconds = 0.9, .frames = frameRun(0, 8)},
                         .sleeping = {.seconds = 1, .frames = frameRun(9, 16)},
                         .waking = {.seconds = 0.6, .frames = frameRun(7, 1)}}) {}

}  // namespace tessaly
