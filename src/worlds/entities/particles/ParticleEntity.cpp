/*
 * Moves and draws loose fragments such as body parts, heads and sparks. The constructor shapes a
 * square body around the texture and picks a launch velocity; each update then applies gravity,
 * drag, tile collision, spin and finally the fade. Derived classes run the base update first and
 * then read the flags it left, such as active and _underliquid, so that order has to stay.
 * Velocities are added once per update, while life times are counted in milliseconds.
 */
#include "worlds/entities/particles/ParticleEntity.h"

#include <algorithm>

#include "Collision.h"
#include "EffectHelper.h"
#include "KazruScreen.h"
#include "graphics/AtlasManager.h"
#include "graphics/SpriteBatch.h"
#include "graphics/Texture2D.h"
#include "graphics/TextureAtlas.h"
#include "worlds/Liquids.h"
#include "utils/Random.h"

namespace tessaly {

namespace {

constexpr double BOUNDS_FACTOR = 1.4;
constexpr double SPIN = 6;
constexpr double FULL_TURN = 360;
constexpr double FADE = 0.01;
constexpr double REBOUND_SPEED = 1;
constexpr int SPARK_LIFE = 1000;
constexpr double BLOOD_SPREAD = 60;
constexpr double BLOOD_DIRECTION = 90;
// The effect's own life, equal to TIME_SPREAD (2 s against 2000 ms); change one alone and the
// spray would outlast its steering or end before it.
constexpr double BLOOD_SECONDS = 2;
constexpr int HEAD_WIDTH = 19;
constexpr int HEAD_HEIGHT = 21;
constexpr double HEAD_PIVOT = 24;
constexpr uint32_t WHITE = 0xFFFFFFFF;
constexpr uint32_t BLACK = 0xFF000000;

void drawFragment(SpriteBatch& batch, const Texture2D* texture, const Point& center, double rotation,
                  const Point& origin, uint32_t color, double alpha) {
    if (!texture || !GameComponent::screen) return;
    batch.drawEx(*texture, static_cast<float>(center.x - GameComponent::screen->x),
                 static_cast<float>(center.y - GameComponent::screen->y), 1, 1, static_cast<float>(rotation),
                 static_cast<float>(origin.x), static_cast<float>(origin.y), color, static_cast<float>(alpha));
}

}  // namespace

ParticleEntity::ParticleEntity(double x, double y, int launchKind, std::shared_ptr<Texture2D> texture)
    : Entity(x, y), _texture(std::move(texture)) {
    const int tw = _texture ? _texture->width : 0;
    const int th = _texture ? _texture->height : 0;
    const int side = std::min(tw, th);
    width = height = side;
    // The texture area is larger than the body to leave room for a turned fragment, and is centred
    // on it. A 16x10 texture gives side 10, bounds 1.4 * 16 = 22.4 cut to 22, and an offset of (10
    // - 22) / 2 = -6 on both axes.
    const int bounds = static_cast<int>(BOUNDS_FACTOR * std::max(tw, th));
    textureRect = TextureRect{(side - bounds) / 2.0, (side - bounds) / 2.0, bounds, bounds};
    _origin = {tw / 2.0, th / 2.0};
    setAcceleration(launchKind);
}

void ParticleEntity::setAcceleration(int launchKind) {
    auto randomSide = [](double speed) { return Random::nextBool() ? -speed : speed; };
    switch (launchKind) {
        case LEFT_ACCELERATION_TYPE: _velocity = {Random::nextNumber(-6, -3), -8}; break;
        case RIGHT_ACCELERATION_TYPE: _velocity = {Random::nextNumber(3, 6), -8}; break;
        case TOP_ACCELERATION_TYPE: {
            const double vx = randomSide(Random::nextNumber(1, 3));
            _velocity = {vx, Random::nextNumber(-12, -10)};
            break;
        }
        case BOTTOM_ACCELERATION_TYPE: _velocity = {randomSide(Random::nextNumber(1, 3)), 6}; break;
        case BOOM_ACCELERATION_TYPE: {
            const double vx = randomSide(Random::nextNumber(3, 6));
            _velocity = {vx, Random::nextNumber(-16, -14)};
            break;
        }
        default: _velocity = {0, 0}; break;
    }
}

void ParticleEntity::update(int ms) {
    _velocity.y += GRAVITY;
    const bool wasUnder = _underliquid;
    _underliquid = Collision::liquidCollision(position, width, height);
    // Copied at once because liquidId is shared state that belongs to the latest liquid test.
    const int liquid = Collision::liquidId;
    if (_canSplash && _underliquid != wasUnder && liquid == Liquids::WATER_ID) {
        EffectHelper::splashSoft(center.x, position.y, liquid);
    }
    if (_underliquid) {
        if (liquid == Liquids::WATER_ID) {
            // With gravity 0.2 added first, sinking settles at 0.3 per update, since (0.3 + 0.2) *
            // 0.6 = 0.3; in air the same sum with 0.96 settles at 4.8.
            _velocity.x *= LIQUID_FRICTION;
            _velocity.y *= LIQUID_FRICTION;
        } else if (liquid == Liquids::MAGMA_ID) {
            active = false;
            EffectHelper::burnedInMagma(center.x, center.y);
            return;
        }
    } else {
        _velocity.x *= HORIZONTAL_FRICTION;
        _velocity.y *= VERTICAL_FRICTION;
    }
    Collision::tileCollisionEx(position, _velocity, width, height);
    // A rebound turns back what is left after the clip, not the incoming speed.
    if (Collision::left || Collision::right) _velocity.x = -_velocity.x;
    // Only a remainder of at least 1 bounces, so a fragment that has nearly settled is not thrown
    // up again by each tick of gravity.
    if (Collision::bottom && _velocity.y >= REBOUND_SPEED) _velocity.y = -_velocity.y;
    setPosition(position.x + _velocity.x, position.y + _velocity.y);
    _rotation += SPIN * _velocity.x;
    if (_rotation >= FULL_TURN) _rotation = 0;
    _timerLive += ms;
    if (_timerLive >= _timeLife) {
        // Taken off per update and not per millisecond: from 1 the fade lasts about 100 updates
        // after the life time is over.
        _alpha -= FADE;
        if (_alpha <= 0) active = false;
    }
}

void ParticleEntity::render(SpriteBatch& batch) {
    drawFragment(batch, _texture.get(), center, _rotation, _origin, color, _alpha);
}

CreaturePartEntity::CreaturePartEntity(double x, double y, int launchKind, std::shared_ptr<Texture2D> texture)
    : ParticleEntity(x, y, launchKind, std::move(texture)) {
    _canSplash = true;
}

// Ties the effect to this fragment at half its box size and restarts the spray timer. Null leaves
// the part as it was.
void CreaturePartEntity::setBloodEffect(Effect* effect) {
    if (!effect) return;
    _spreadBlood = true;
    _timerSpreadBlood = 0;
    _bloodEffect = effect;
    effect->setTarget(*this)
        .setLifeTime(BLOOD_SECONDS)
        .setSpread(BLOOD_SPREAD)
        .setDirection(BLOOD_DIRECTION)
        .setPosition(width / 2.0, height / 2.0);
}

void CreaturePartEntity::update(int ms) {
    ParticleEntity::update(ms);
    if (!active || !_spreadBlood) return;
    _timerSpreadBlood += ms;
    if (_timerSpreadBlood >= TIME_SPREAD) {
        _spreadBlood = false;
    } else if (Effect* blood = _bloodEffect.get()) {
        // The direction turns with the fragment: 90 at rotation 0, 135 at rotation 45.
        blood->setDirection(_rotation + BLOOD_DIRECTION);
    }
}

CharacterHeadEntity::CharacterHeadEntity(double x, double y, int launchKind, std::shared_ptr<Texture2D> texture)
    : CreaturePartEntity(x, y, launchKind, std::move(texture)) {
    // Replaces the square taken from the texture. The one pivot below serves all three layers, so
    // that they turn as one.
    setSize(HEAD_WIDTH, HEAD_HEIGHT);
    _origin = {HEAD_PIVOT, HEAD_PIVOT};
    if (atlases) {
        if (TextureAtlas* player = atlases->getAtlas("player")) {
            auto found = player->textures.find("head_part_blood");
            if (found != player->textures.end()) headBloodTexture = found->second;
        }
    }
}

void CharacterHeadEntity::render(SpriteBatch& batch) {
    drawFragment(batch, _texture.get(), center, _rotation, _origin, color, _alpha);
    drawFragment(batch, headBloodTexture.get(), center, _rotation, _origin, color, _alpha);
    drawFragment(batch, hairTexture.get(), center, _rotation, _origin, color, _alpha);
}

void ZombieHeadEntity::update(int ms) {
    CreaturePartEntity::update(ms);
    // _spreadBlood starts out false, so a head that was never given blood begins to lose its eyes
    // on the first update.
    if (!_spreadBlood && _eyeAlpha > 0) _eyeAlpha -= FADE;
}

void ZombieHeadEntity::render(SpriteBatch& batch) {
    ParticleEntity::render(batch);
    if (_eyeAlpha > 0) drawFragment(batch, eyeTexture.get(), center, _rotation, _origin, WHITE, _eyeAlpha);
}

SparkEntity::SparkEntity(double x, double y, int launchKind, std::shared_ptr<Texture2D> texture)
    : ParticleEntity(x, y, launchKind, std::move(texture)) {
    _timeLife = SPARK_LIFE;
}

void SparkEntity::update(int ms) {
    ParticleEntity::update(ms);
    // The base update must come first, as it refreshes _underliquid even when magma ends the
    // spark.
    if (_underliquid) _extinguished = true;
}

void SparkEntity::render(SpriteBatch& batch) {
    drawFragment(batch, _texture.get(), center, _rotation, _origin, _extinguished ? BLACK : WHITE, _alpha);
}

}  // namespace tessaly
