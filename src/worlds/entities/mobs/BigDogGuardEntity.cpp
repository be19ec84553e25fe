/*
 * Sets up the guard dog's pictures, sounds and timings, and draws it with its glow over the body.
 * Each set of body frames has a matching set of lights; bodyFrame() picks one index and the light
 * set that belongs to it, so render() lays two pictures of the same moment on each other. The
 * decisions and the fighting are left to the base classes.
 */
#include "worlds/entities/mobs/BigDogGuardEntity.h"

#include <algorithm>

#include "assets/Images.h"
#include "assets/Sounds.h"
#include "graphics/SpriteBatch.h"
#include "graphics/Texture2D.h"

namespace tessaly {

namespace {
constexpr char ATLAS[] = "general_mobs";
constexpr char PREFIX[] = "big_dog";
// Without its pictures the folding still lasts one frame's cycle.
constexpr int DRAWN_PACK_FRAMES = 1;

std::string framesName(const char* suffix) { return std::string(PREFIX) + suffix; }
}  // namespace

BigDogGuardEntity::BigDogGuardEntity(double x, double y) : PostGuard(x, y) {
    _icon = &Images::get(Images::MOBS_ICONS, "big_dog").image();
    framesOfStates(PREFIX, "", ATLAS, _idleFrames, _moveFrames, _attackFrames);
    setPackFrames(framesOf(framesName("_pack"), ATLAS), DRAWN_PACK_FRAMES);
    framesOfStates(PREFIX, "_light", ATLAS, _idleLights, _moveLights, _attackLights);
    _packLights = framesOf(framesName("_pack_light"), ATLAS);
    _partsFrames = framesOf(framesName("_part"), ATLAS);
    _idleAnim = Animation(600, int(_idleFrames->size()));
    _moveAnim = Animation(400, int(_moveFrames->size()));
    _attackAnim = Animation(500, std::max(1, int(_attackFrames->size())));
    setParts({0, 1, 2, 1, 2, 3});
    _attackSounds = &Sounds::MECH_GOLEM_ATTACK;
    _deathSounds = &Sounds::MECH_GOLEM_DEATH;
    _hitSounds = &Sounds::MECH_GOLEM_HIT;
    _idleSounds = &Sounds::MECH_GOLEM_IDLE;
    _delayBeforeDamage = WIND_UP;
    // Set together with the full delay, so that the first attack also starts from 20 steps.
    _currenDelayBeforeDamage = WIND_UP;
}

const Texture2D* BigDogGuardEntity::bodyFrame(int& index, const Frames*& lights) const {
    // A packed dog keeps showing the last folding picture: index 5 of 6 frames, or -1 when there
    // are none.
    const int lastPack = _packFrames ? int(_packFrames->size()) - 1 : -1;
    switch (state) {
        case ATTACK_STATE: index = _attackAnim.currentFrame(); lights = &_attackLights; return frameAt(_attackFrames, index);
        case PACK_STATE: index = _packAnimation.currentFrame(); lights = &_packLights; return frameAt(_packFrames, index);
        case PACKED_STATE: index = lastPack; lights = &_packLights; return frameAt(_packFrames, index);
        case UNPACK_STATE: index = _unpackAnimation.currentFrame(); lights = &_packLights; return frameAt(_packFrames, index);
        default:
            // Outside attacking and folding the picture follows the real horizontal speed and not
            // the state, so a dog brought to a stop while chasing shows its idle frames.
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
    if (renderEmergence(batch)) return;
    int index = 0;
    const Frames* lights = nullptr;
    const Texture2D* body = bodyFrame(index, lights);
    if (!body) return;
    drawFrame(batch, *body);
    // Drawn after the body so that it lies on top; a missing light picture costs only the glow.
    if (const Texture2D* light = lights ? frameAt(*lights, index) : nullptr) drawFrame(batch, *light, false);
}

}  // namespace tessaly
