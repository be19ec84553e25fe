#include "worlds/entities/mobs/BigDogGuardEntity.h"

#include <algorithm>

#include "Collision.h"
#include "assets/Images.h"
#include "assets/Sounds.h"
#include "graphics/SpriteBatch.h"
#include "graphics/Texture2D.h"
#include "sounds/SoundManager.h"
#include "worlds/World.h"
#include "worlds/entities/PlayerEntity.h"
#include "worlds/entities/mobs/base/MachineParts.h"

namespace tessaly {

namespace {
constexpr char ATLAS[] = "general_mobs";
constexpr char PREFIX[] = "big_dog";

std::string framesName(const char* suffix) { return std::string(PREFIX) + suffix; }

const PlayerEntity* thePlayer() { return GameComponent::world ? GameComponent::world->player : nullptr; }

void playAt(const Sound& sound, const Point& at) {
    if (GameComponent::sounds) GameComponent::sounds->playEffect(sound, at.x, at.y);
}
}  // namespace

BigDogGuardEntity::BigDogGuardEntity(double x, double y) : BaseBigDogEntity(x, y) {
    _icon = &Images::get(Images::MOBS_ICONS, "big_dog").image();
    _idleFrames = framesOf(framesName("_idle"), ATLAS);
    _moveFrames = framesOf(framesName("_move"), ATLAS);
    _attackFrames = framesOf(framesName("_attack"), ATLAS);
    setPackFrames(framesOf(framesName("_pack"), ATLAS));
    _idleLights = framesOf(framesName("_idle_light"), ATLAS);
    _moveLights = framesOf(framesName("_move_light"), ATLAS);
    _attackLights = framesOf(framesName("_attack_light"), ATLAS);
    _packLights = framesOf(framesName("_pack_light"), ATLAS);
    _partsFrames = framesOf(framesName("_part"), ATLAS);
    _idleAnim = Animation(600, int(_idleFrames->size()));
    _moveAnim = Animation(400, int(_moveFrames->size()));
    _attackAnim = Animation(500, std::max(1, int(_attackFrames->size())));
    _partsIndeces = {0, 1, 2, 1, 2, 3};
    _spreadParts.assign(_partsIndeces.size(), false);
    _attackSounds = &Sounds::MECH_GOLEM_ATTACK;
    _deathSounds = &Sounds::MECH_GOLEM_DEATH;
    _hitSounds = &Sounds::MECH_GOLEM_HIT;
    _idleSounds = &Sounds::MECH_GOLEM_IDLE;
    _delayBeforeDamage = WIND_UP;
    _currenDelayBeforeDamage = WIND_UP;
}

void BigDogGuardEntity::activateShowEffect() { _emergence.show(center); }
void BigDogGuardEntity::activateHideEffect() { _emergence.hide(); }

void BigDogGuardEntity::update(int ms) {
    if (_emergence.active()) {
        if (_emergence.update(ms)) active = false;
        return;
    }
    const PlayerEntity* player = thePlayer();
    if (!player) return;
    enemiesTypes = player->enemiesTypes;
    BaseBigDogEntity::update(ms);
}

bool BigDogGuardEntity::isEnemy(const CreatureEntity& other) const {
    return machine::playerFights(other) || BaseBigDogEntity::isEnemy(other);
}

bool BigDogGuardEntity::isAttaker(const CreatureEntity& creature) const {
    return machine::playerFights(creature) || BaseBigDogEntity::isAttaker(creature);
}

const SoundVector* BigDogGuardEntity::getStepSounds(const Block&) { return &Sounds::STEP_MECH_GOLEM; }

bool BigDogGuardEntity::atPost() const { return machine::atPost(*this, _dislocationPoint, AT_POST); }

void BigDogGuardEntity::updateAI(int ms) {
    switch (state) {
        case PACK_STATE:
            if (_packAnimation.update(ms)) state = PACKED_STATE;
            return;
        case UNPACK_STATE:
            if (_unpackAnimation.update(ms)) idle();
            return;
        case PACKED_STATE:
            if (getHealth() < maxHealth()) setHealth(getHealth() + 1);
            return;
        default: BaseBigDogEntity::updateAI(ms);
    }
}

void BigDogGuardEntity::updateState() {
    if (state == ATTACK_STATE || state == CHASE_STATE || state == PACK_STATE || state == UNPACK_STATE) return;
    CreatureEntity* candidate = getTarget(_radiusVision);
    _target = canChase() ? Handle<CreatureEntity>(candidate) : Handle<CreatureEntity>();
    if (CreatureEntity* target = _target.get()) {
        if (state == PACKED_STATE) {
            state = UNPACK_STATE;
            direction = target->center.x >= center.x ? RIGHT_DIRECTION : LEFT_DIRECTION;
            playAt(Sounds::MECH_GOLEM_UNPACK, center);
        } else {
            state = CHASE_STATE;
        }
    } else if (state != PACKED_STATE && !candidate) {
        if (atPost()) {
            state = PACK_STATE;
            playAt(Sounds::MECH_GOLEM_PACK, center);
        } else {
            move();
            direction = _dislocationPoint.x >= center.x ? RIGHT_DIRECTION : LEFT_DIRECTION;
        }
    }
}

const Texture2D* BigDogGuardEntity::bodyFrame(int& index, const Frames*& lights) const {
    const int lastPack = _packFrames ? int(_packFrames->size()) - 1 : -1;
    switch (state) {
        case ATTACK_STATE: index = _attackAnim.currentFrame(); lights = &_attackLights; return frameAt(_attackFrames, index);
        case PACK_STATE: index = _packAnimation.currentFrame(); lights = &_packLights; return frameAt(_packFrames, index);
        case PACKED_STATE: index = lastPack; lights = &_packLights; return frameAt(_packFrames, index);
        case UNPACK_STATE: index = _unpackAnimation.currentFrame(); lights = &_packLights; return frameAt(_packFrames, index);
        default:
            if (velocity.x == 0) {
                index = _idleAnim.currentFrame();
                lights = &_idleLights;
                return frameAt(_idleFrames, index);
            }
            index = _moveAnim.currentFrame();
            lights = &_moveLights;
            return frameAt(_moveFrames, index);
    }
}

void BigDogGuardEntity::render(SpriteBatch& batch) {
    if (_emergence.active()) {
        if (_packFrames && !_packFrames->empty() && _packFrames->back()) _emergence.draw(batch, *this, *_packFrames->back());
        return;
    }
    int index = 0;
    const Frames* lights = nullptr;
    const Texture2D* body = bodyFrame(index, lights);
    if (!body) return;
    drawFrame(batch, *body);
    if (const Texture2D* light = lights ? frameAt(*lights, index) : nullptr) drawFrame(batch, *light, false);
}

}  // namespace tessaly
