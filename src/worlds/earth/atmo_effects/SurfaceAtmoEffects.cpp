/*
 * Flies butterflies by day and glowworms by night above the grass. FlyBeetleAtmoEffect finds the
 * place and does the steering, growing, shrinking and leaving; the two insects add their own
 * conditions, pictures and drawing. The path is tryCreate, then create, which sets active, then
 * update until the insect has shrunk away or strayed too far from the view. Their update methods
 * run the shared flight first and their own animation after it.
 */
#include <algorithm>
#include <cmath>

#include "KazruScreen.h"
#include "animation/Easing.h"
#include "graphics/SpriteBatch.h"
#include "graphics/Texture2D.h"
#include "utils/MathEx.h"
#include "utils/Random.h"
#include "worlds/World.h"
#include "worlds/blocks/GrassBlocks.h"
#include "worlds/blocks/PlateBlock.h"
#include "worlds/earth/EarthWorld.h"
#include "worlds/earth/atmo_effects/AtmoCommon.h"

namespace tessaly {

namespace {
EarthWorld* earth() { return dynamic_cast<EarthWorld*>(GameComponent::world); }
}  // namespace

FlyBeetleAtmoEffect::FlyBeetleAtmoEffect() : AtmoEffect({.probability = 1, .minY = 25, .maxY = 55}) {}

void FlyBeetleAtmoEffect::tryCreate() {
    if (!screen) return;  // nothing is offered a place before there is a view
    World& w = *world;
    const int c = Random::nextInt(screen->tileX + 3, screen->endTileX - 3);
    if (c < 0 || c >= w.tilesX) return;
    int grass = -1;
    // Searches down from the top of the view for the first grass block, no deeper than row maxY.
    for (int y = std::max(0, screen->tileY); y < std::min(maxY, w.tilesY); ++y) {
        if (dynamic_cast<const GrassBlock*>(w.blockAt(c, y))) {
            grass = y;
            break;
        }
    }
    if (grass < 0) return;
    // Some rows above the ground: grass in row 40 gives the range 33 to 36.
    const int r = Random::nextInt(grass - 7, grass - 4);
    // The 3 x 3 patch around the start must have no walls, hard blocks or liquid, so the insect
    // begins in open air with room to turn.
    if (!w.onlyEmptyWalls(c - 1, r - 1, 3, 3) || w.hasHardBlocks(c - 1, r - 1, 3, 3) || w.hasLiquids(c - 1, r - 1, 3, 3))
        return;
    create(c, r);
}

// _tileX and _tileY keep the birthplace and do not follow the flight.
void FlyBeetleAtmoEffect::create(int c, int r) {
    active = true;
    _tileX = c;
    _tileY = r;
    _scale = MIN_SCALE;
    _timerLife = Random::nextInt(5000, 20000);
    _position = {double(c * Tile::SIZE), double(r * Tile::SIZE)};
    // The flight is fenced in to half a screen on each side of the birthplace.
    _minPosition = {_position.x - KazruScreen::HALF_WIDTH, _position.y - KazruScreen::HALF_HEIGHT};
    _maxPosition = {_position.x + KazruScreen::HALF_WIDTH, _position.y + KazruScreen::HALF_HEIGHT};
}

void FlyBeetleAtmoEffect::update(int ms) {
    _timerLife -= ms;
    // Grows by one step per update up to _maxScale while life is left, then shrinks by the same
    // step and is gone at MIN_SCALE.
    if (_timerLife > 0) {
        _scale = std::min(_maxScale, _scale + SCALE_STEP);
    } else {
        _scale -= SCALE_STEP;
        if (_scale <= MIN_SCALE) {
            active = false;
            return;
        }
    }
    if (Random::probability() < CHANCE_NEW_TURN) _rotationVelocity = Random::nextBool() ? ROTATION_SPEED : -ROTATION_SPEED;
    // Counted down to exactly zero, so FORCED_TURN must be a whole multiple of FORCED_TURN_STEP,
    // or the turn would never end.
    if (_rotationInterrupt != 0) {
        _rotation += FORCED_TURN_STEP;
        _rotationInterrupt -= FORCED_TURN_STEP;
    } else {
        _rotation += _rotationVelocity;
    }
    // 0 and 360 are the same heading, so a step past either end jumps to the other: 362 becomes 0
    // and -2 becomes 360.
    if (_rotation < 0) _rotation = 360;
    else if (_rotation > 360) _rotation = 0;

    const double radians = _rotation * MathEx::TO_RADIANS;
    _nextPosition = {_position.x + SPEED * std::cos(radians), _position.y + SPEED * std::sin(radians)};
    const World& w = *world;
    const int tx = static_cast<int>(_nextPosition.x / Tile::SIZE);
    const int ty = static_cast<int>(_nextPosition.y / Tile::SIZE);
    // Negative positions are tested on their own because the casts above cut towards zero: -5
    // would count as tile 0. Only a tile inside the world is looked up below.
    bool blocked = _nextPosition.x < 0 || _nextPosition.y < 0 || !w.inside(tx, ty);
    if (!blocked) {
        const Block* block = w.blockAt(tx, ty);
        // Plates stop the insect although they need not be hard.
        blocked = w.tileAt(tx, ty).liquidId() != 0 || (block && (block->hard || dynamic_cast<const PlateBlock*>(block)));
    }
    blocked = blocked || _nextPosition.x < _minPosition.x || _nextPosition.x > _maxPosition.x ||
              _nextPosition.y < _minPosition.y || _nextPosition.y > _maxPosition.y;
    // A blocked insect stays where it is and turns away in forced steps. Each further blocked
    // update starts that turn afresh, and the usual drift is reversed.
    if (blocked) {
        _rotationInterrupt = FORCED_TURN;
        _rotationVelocity = _rotationVelocity > 0 ? -ROTATION_SPEED : ROTATION_SPEED;
    } else {
        _position = _nextPosition;
    }
    // Too far outside the view the insect is dropped at once, without shrinking.
    if (screen && (_position.x < screen->x - OUTSIDE_VIEW || _position.x > screen->endX + OUTSIDE_VIEW ||
        _position.y < screen->y - OUTSIDE_VIEW || _position.y > screen->endY + OUTSIDE_VIEW))
        active = false;
}

ButterflyAtmoEffect::ButterflyAtmoEffect() {
    _animation.setKeyframes({0, 1, 2, 1, 0, 2, 1}).setFrameRate(70).setLoop(true).play();
}

void ButterflyAtmoEffect::create(int c, int r) {
    EarthWorld* planet = earth();
    // Only the base create sets active, so returning before it leaves the object free for another
    // try.
    if (!planet || !planet->isDay()) return;
    _maxScale = Random::nextNumber(0.5, 1);
    _frames = atmo::frames("butterfly_" + std::to_string(Random::nextInt(0, 2)));
    // Half the frame size, so that the picture turns around its own middle.
    if (!_frames->empty()) _origin = {(*_frames)[0]->width / 2.0, (*_frames)[0]->height / 2.0};
    FlyBeetleAtmoEffect::create(c, r);
    _animation.play();
}

void ButterflyAtmoEffect::update(int ms) {
    FlyBeetleAtmoEffect::update(ms);
    _animation.update(ms);
}

void ButterflyAtmoEffect::render(SpriteBatch& batch) {
    if (!screen) return;
    const auto frame = static_cast<size_t>(_animation.currentFrame());
    // There is no frame list until a butterfly has first been created.
    if (!_frames || frame >= _frames->size()) return;
    const uint32_t color = atmo::lightAt(int(_position.x) / Tile::SIZE, int(_position.y) / Tile::SIZE) & 0xFFFFFF;
    batch.drawEx(*(*_frames)[frame], float(_position.x - screen->x), float(_position.y - screen->y), float(_scale),
                 float(_scale), float(_rotation), float(_origin.x), float(_origin.y), color);
}

GlowwormAtmoEffect::GlowwormAtmoEffect() : _texture(atmo::texture("glowworm")) {
    if (_texture) _origin = {_texture->width / 2.0, _texture->height / 2.0};
    _glowTween.setValueRange(0.5, 1).setDuration(0.6).setEasyCallback(Sine::easeInOut).setYoyo(true).setLoop(true);
}

void GlowwormAtmoEffect::create(int c, int r) {
    EarthWorld* planet = earth();
    // Night and darkness are both needed to appear. Later only the light at the birthplace is
    // watched, not the hour.
    if (!planet || !planet->isNight() || atmo::lightAt(c, r) > MAX_LIGHT) return;
    _maxScale = 1;
    FlyBeetleAtmoEffect::create(c, r);
    _glowTween.reset();
}

void GlowwormAtmoEffect::update(int ms) {
    FlyBeetleAtmoEffect::update(ms);
    // Light reaching where it appeared sends it away; meanwhile its glow stops pulsing.
    if (atmo::lightAt(_tileX, _tileY) > MAX_LIGHT) {
        // With no life left the next shared update takes the shrinking branch, so the glowworm
        // fades out in steps instead of vanishing.
        _timerLife = 0;
        return;
    }
    _glowTween.update(ms);
}

void GlowwormAtmoEffect::render(SpriteBatch& batch) {
    if (!screen) return;
    if (!_texture) return;
    // Drawn white whatever the light around it; only the pulsing value between 0.5 and 1 varies
    // its look.
    batch.drawEx(*_texture, float(_position.x - screen->x), float(_position.y - screen->y), float(_scale), float(_scale),
                 float(_rotation), float(_origin.x), float(_origin.y), SpriteBatch::WHITE, float(_glowTween.value));
}

}  // namespace tessaly
