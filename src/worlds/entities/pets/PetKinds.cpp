#include "worlds/entities/pets/PetKinds.h"

#include "Text.h"
#include "assets/Images.h"
#include "assets/Sounds.h"
#include "effects/Effect.h"
#include "effects/EffectManager.h"
#include "sounds/SoundManager.h"
#include "utils/Random.h"

namespace tessaly {

namespace {
constexpr char ATLAS[] = "general_mobs";
constexpr int STEP_SOUND_INTERVAL = 320;
constexpr double TURN_CHANCE = 0.06;
constexpr double IDLE_CALL_CHANCE = 0.01;
constexpr double BLOOD_SCALE = 0.5;

std::vector<int> run(int from, int to) {
    std::vector<int> out;
    const int step = from <= to ? 1 : -1;
    for (int i = from; i != to + step; i += step) out.push_back(i);
    return out;
}
}  // namespace

SleepingPetEntity::SleepingPetEntity(double x, double y, const Look& look)
    : PetEntity(x, y, look.width, look.height),
      _fallingAsleep(look.fallingAsleep.seconds, look.fallingAsleep.frames),
      _sleeping(look.sleeping.seconds, look.sleeping.frames),
      _waking(look.waking.seconds, look.waking.frames) {
    textureRect = look.rect;
    level = 0;
    name = Text::getValue(look.nameKey);
    _icon = &Images::get(Images::MOBS_ICONS, look.iconKey).image();
    setMaxHealth(look.health);
    setHealth(look.health);
    setMoveSpeed(look.speed);
    _stepSoundSpeed = STEP_SOUND_INTERVAL;
    setIdleFrames(look.idleFrames, ATLAS, look.idleMs);
    setMoveFrames(look.moveFrames, ATLAS, look.moveMs);
    _sleepFrames = framesOf(look.sleepFrames, ATLAS);
    _idleSounds = look.idleSounds;
    _hitSounds = look.hitSounds;
}

Effect* SleepingPetEntity::createHitEffect() {
    if (!effects) return nullptr;
    Effect* blood = effects->addEffect(Effect::BLOOD_RED);
    if (blood) blood->setScale(BLOOD_SCALE).setBaseColorDynamic();
    return blood;
}

// The same light steps on every ground, in water and magma too.
const SoundVector* SleepingPetEntity::getStepSounds(const Block&) { return &Sounds::STEP_HARE; }

void SleepingPetEntity::updateState() {
    PetEntity::updateState();
    if (_outBorder) return;
    if (energy == 0 && state != SLEEP_STATE) {
        state = SLEEP_STATE;
        _sleepState = FALLING_ASLEEP;
    } else if (energy > 0 && state == SLEEP_STATE) {
        _sleepState = WAKING;
    }
    if (state == SLEEP_STATE) return;
    if (onGround) {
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
    NpcEntity::updateAI(ms);
    if (state != SLEEP_STATE) return;
    switch (_sleepState) {
        case FALLING_ASLEEP:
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

PetFenicEntity::PetFenicEntity(double x, double y)
    : SleepingPetEntity(x, y,
                        Look{30, 20, {-10, -10, 50, 30}, 16, 2, "mob_fenic", "fenic", "fenic_idle", 500, "fenic_move", 300,
                             "fenic_sleep", {0.5, run(0, 6)}, {0.5, run(7, 13)}, {0.5, run(6, 0)},
                             &Sounds::SURINOT_IDLE, &Sounds::SURINOT_HIT}) {}

PetBannyEntity::PetBannyEntity(double x, double y)
    : SleepingPetEntity(x, y,
                        Look{20, 38, {-20, -22, 60, 60}, 1, 1, "mob_banny", "banny", "banny_idle", 600, "banny_move", 400,
                             "banny_sit", {0.9, run(0, 8)}, {1, run(9, 18)}, {0.6, run(5, 0)},
                             &Sounds::BLUETAIL_IDLE, &Sounds::BLUETAIL_HIT}) {}

// It speaks with the fennec's voice.
PetPurpleEntity::PetPurpleEntity(double x, double y)
    : SleepingPetEntity(x, y,
                        Look{40, 30, {-40, -50, 120, 80}, 1, 1, "mob_purple", "purple", "purple_idle", 600, "purple_move", 400,
                             "purple_sit", {0.9, run(0, 8)}, {1, run(9, 16)}, {0.6, run(7, 1)},
                             &Sounds::SURINOT_IDLE, &Sounds::SURINOT_HIT}) {}

}  // namespace tessaly
