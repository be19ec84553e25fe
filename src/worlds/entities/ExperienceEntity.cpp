/*
 * Takes an experience orb through two states. Lying, it falls, is slowed and clipped by the tiles,
 * and bobs once landed; at rest within the player's reach it switches to flying for good and pays
 * its amount when the boxes meet. The box position and the drawn position are kept apart, so the
 * bob never disturbs collisions or reach.
 */
#include "worlds/entities/ExperienceEntity.h"

#include <cmath>

#include "Collision.h"
#include "EffectHelper.h"
#include "KazruScreen.h"
#include "graphics/AtlasManager.h"
#include "graphics/SpriteBatch.h"
#include "graphics/Texture2D.h"
#include "graphics/TextureAtlas.h"
#include "worlds/entities/PlayerEntity.h"
#include "utils/Random.h"
#include "worlds/World.h"

namespace tessaly {

namespace {
// Negative is up. In air the first step gives (-6 + 0.5) * 0.95 = -5.225 px, before clipping.
constexpr double HOP_SPEED = -6;
constexpr double TOSS_MIN = 1, TOSS_MAX = 3;
constexpr double MIN_SIZE_SHARE = 0.6;
constexpr double BOB_SECONDS = 1;
constexpr double BOB_HEIGHT = 10;

std::shared_ptr<Texture2D> orbTexture(bool unique) {
    // Without atlases the orb has no picture: its box is 0 x 0 and render skips it, but it still
    // moves.
    if (!GameComponent::atlases) return nullptr;
    return GameComponent::atlases->getAtlas("items")->texture(unique ? "experience_boss" : "experience_mob");
}
}  // namespace

ExperienceEntity::ExperienceEntity(double x, double y, int experience, double scale, bool unique)
    : ExperienceEntity(x, y, experience, scale, unique, orbTexture(unique)) {}

ExperienceEntity::ExperienceEntity(double x, double y, int experience, double scale, bool unique,
                                   std::shared_ptr<Texture2D> texture)
    : Entity(x, y), _experience(experience), _scale(scale), _unique(unique), _texture(std::move(texture)) {
    const int tw = _texture ? _texture->width : 0;
    const int th = _texture ? _texture->height : 0;
    width = static_cast<int>(tw * _scale);
    height = static_cast<int>(th * _scale);
    // A small share still gives an orb one can see.
    const int least = static_cast<int>(std::floor(tw * MIN_SIZE_SHARE + 0.5));
    // A 20 x 20 picture at scale 0.25 would be 5 px; the least is 12, so the box becomes 12 x 12
    // and the scale 0.6. The scale must follow the box, or the drawn orb would not match it.
    if (width < least || height < least) {
        width = height = least;
        _scale = tw > 0 ? static_cast<double>(least) / tw : _scale;
    }
    textureRect = TextureRect{0, 0, width, height};
    _velocity.y = HOP_SPEED;
    if (Random::nextBool()) {
        // Tossed left, the orb starts with its right edge at the given x; tossed right, with its
        // left edge there.
        x -= width;
        _velocity.x = -Random::nextNumber(TOSS_MIN, TOSS_MAX);
    } else {
        _velocity.x = Random::nextNumber(TOSS_MIN, TOSS_MAX);
    }
    // Placed only now: the corner depends on the side drawn above, and the centre on the final
    // size.
    setPosition(x, y);
    _drawPosition = position;
    _flyTween.setDuration(BOB_SECONDS).setValueRange(0, 1).setYoyo(true).setLoop(true).setEasyCallback(Sine::easeInOut);
}

void ExperienceEntity::update(int ms) {
    if (_needFlyToPlayer) {
        updateFlying();
    } else {
        updateLying(ms);
    }
}

void ExperienceEntity::updateLying(int ms) {
    _velocity.y += GRAVITY;
    const bool inLiquid = Collision::liquidCollision(position, width, height);
    // Tested before the move, so an orb in magma burns without being able to start its flight on
    // the same step.
    if (_unique && Collision::magmaCollision(position, width, height)) {
        active = false;
        EffectHelper::burnedInMagma(center.x, center.y);
        return;
    }
    ground::slowAndClip(*this, _velocity, inLiquid);
    // The contact flag lives in Collision, not in the orb, so it is copied before another
    // collision test can change it.
    const bool landed = Collision::bottom;
    setPosition(position.x + _velocity.x, position.y + _velocity.y);
    // Reset to the box on each step, so the bob below is an offset from the ground and does not
    // add up.
    _drawPosition = position;

    World* w = world;
    PlayerEntity* player = w ? w->player : nullptr;
    if (player && ground::atRest(_velocity, inLiquid) && ground::inReach(*this, *player)) {
        _needFlyToPlayer = true;
    } else if (landed) {
        _flyTween.update(ms);
        // A tween value of 0.5 lifts the picture 5 px; the box stays on the ground.
        _drawPosition.y -= BOB_HEIGHT * _flyTween.value;
    }
}

void ExperienceEntity::updateFlying() {
    // The amount is added on arrival only: without a live player to reach, the orb waits.
    World* w = world;
    PlayerEntity* player = w ? w->player : nullptr;
    if (!player || !player->active || player->health <= 0) return;
    // From 100 px away the corner covers 15 px, then 12.75 of the remaining 85, so the orb slows
    // as it closes in.
    ground::flyTowards(*this, player->center);
    _drawPosition = position;
    if (Collision::entityWithEntityCollision(*this, *player)) {
        active = false;
        player->onPickUpExperience(_experience);
    }
}

void ExperienceEntity::render(SpriteBatch& batch) {
    if (!_texture || !screen) return;
    batch.drawEx(*_texture, static_cast<float>(_drawPosition.x - screen->x),
                 static_cast<float>(_drawPosition.y - screen->y), static_cast<float>(_scale),
                 static_cast<float>(_scale));
}

}  // namespace tessaly
