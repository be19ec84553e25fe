/*
 * Runs small cave happenings: liquid drops from ceilings, stone dust, eyes in the dark and spiders
 * on rock. Each tryCreate tests one random tile of the view and gives up when it does not suit. On
 * success a drop, eye or spider stores its place and sets active; update then advances it and
 * clears active at its end, and render draws it relative to the screen. The dust differs: it hands
 * a one-shot effect to the world and does not become active. One object holds one occurrence at a
 * time and is reused, so tryCreate has to reset whatever the last one left behind.
 */
#include <algorithm>

#include "Collision.h"
#include "KazruScreen.h"
#include "graphics/SpriteBatch.h"
#include "graphics/SpriteEffect.h"
#include "graphics/Texture2D.h"
#include "utils/Random.h"
#include "worlds/Item.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/DropBlocks.h"
#include "worlds/earth/atmo_effects/AtmoCommon.h"

namespace tessaly {

namespace {
// The size of a drop drawn without its picture (no atlases).
constexpr int BARE_DROP_WIDTH = 6;
constexpr int BARE_DROP_HEIGHT = 8;

// A ceiling that drips: earth, stone, ore or mossy stone brick, hard and solid.
bool drips(const Block* block) {
    if (!block || !block->hard || !block->solid) return false;
    return block->material == Material::EARTH || block == Block::STONE || dynamic_cast<const OreBlock*>(block) ||
           (block->item && block->item == Item::MOSS_STONE_BRICK);
}
// Narrower than drips(): plain earth and ore shed water or magma but no dust.
bool isStoneCeiling(const Block* block) {
    return block && (block == Block::STONE || (block->item && block->item == Item::MOSS_STONE_BRICK));
}
}  // namespace

// --- drops ---

BlobAtmoEffect::BlobAtmoEffect(int liquidId, const std::string& texture, const std::string& riseFrames,
                               const EffectInfo& splashEffect, bool lit, const AtmoBand& band)
    : AtmoEffect(band),
      _liquidId(liquidId),
      _texture(atmo::texture(texture)),
      _riseFrames(atmo::frames(riseFrames)),
      _splashEffectInfo(splashEffect),
      _lit(lit),
      _riseAnimation(RISE_FRAME_MS, static_cast<int>(_riseFrames->size())) {}

WaterBlobAtmoEffect::WaterBlobAtmoEffect()
    : BlobAtmoEffect(Liquids::WATER_ID, "blob_water", "blob_water_rise", Effect::WATER_BLOB_SPLASH, true,
                     {.probability = 0.8, .minY = 80, .maxY = 390}) {}

MagmaBlobAtmoEffect::MagmaBlobAtmoEffect()
    : BlobAtmoEffect(Liquids::MAGMA_ID, "blob_magma", "blob_magma_rise", Effect::MAGMA_BLOB_SPLASH, false,
                     {.probability = 0.8, .minY = 400, .maxY = 490}) {}

// Picks a ceiling tile and hangs a drop under it. Nothing is changed until all tests pass, so a
// refused place leaves the object as it was.
void BlobAtmoEffect::tryCreate() {
    if (!screen) return;  // nothing is offered a place before there is a view
    World& w = *world;
    const int c = Random::nextInt(screen->tileX, std::min(screen->endTileX + 1, w.tilesX) - 1);
    const int r = Random::nextInt(screen->tileY, std::min(screen->endTileY + 1, w.tilesY) - 8);
    if (!w.inside(c, r) || !drips(w.blockAt(c, r))) return;
    // The two tiles under the ceiling must be free and dry, otherwise the drop would end as soon
    // as it let go.
    if (!w.onlyEmptyBlocks(c, r + 1, 1, 2) || w.hasLiquids(c, r + 1, 1, 2)) return;
    const int riseWidth = _riseFrames->empty() ? 0 : (*_riseFrames)[0]->width;
    const int width = _texture ? _texture->width : BARE_DROP_WIDTH;
    // The random shift stops at Tile::SIZE - riseWidth, which keeps the forming picture within its
    // own tile; the y is the underside of the ceiling.
    _risePosition = {double(c * Tile::SIZE + Random::nextInt(0, Tile::SIZE - riseWidth)), double((r + 1) * Tile::SIZE)};
    // Centres the falling drop under the forming picture, in whole pixels: a rise width of 10 and
    // a drop width of 6 give x + 5 - 3, two pixels to the right.
    _position = {_risePosition.x + riseWidth / 2 - width / 2, _risePosition.y + 1};
    _velocity = {0, 0};
    _rising = true;
    _riseAnimation.reset();
    active = true;
}

// Works in two phases: the drop hangs still while its rise animation runs, then falls at a
// constant speed, without gravity, until something stops it.
void BlobAtmoEffect::update(int ms) {
    if (_rising) {
        if (_riseAnimation.update(ms)) {
            _rising = false;
            // The speed has to be set here, since a y velocity of zero is read below as having
            // landed.
            _velocity.y = FALL_SPEED;
        }
        return;
    }
    // Without a picture the 6 x 8 box stands in, so the drop still falls and splashes when no
    // texture was loaded.
    const int width = _texture ? _texture->width : BARE_DROP_WIDTH;
    const int height = _texture ? _texture->height : BARE_DROP_HEIGHT;
    Collision::tileCollisionEx(_position, _velocity, width, height);
    // The collision call takes the velocity and stops it at a floor, so it must run before this
    // test. Touching any liquid ends the drop as well.
    if (_velocity.y == 0 || Collision::liquidCollision(_position, width, height)) {
        active = false;
        splash();
        return;
    }
    _position.x += _velocity.x;
    _position.y += _velocity.y;
}

void BlobAtmoEffect::splash() { EffectHelper::worldEffect(_splashEffectInfo, _position.x, _position.y, false, _lit); }

void BlobAtmoEffect::render(SpriteBatch& batch) {
    if (!screen) return;
    const Point& at = _rising ? _risePosition : _position;
    // Stays null when the picture for the current phase is missing; the drop then goes on unseen.
    const Texture2D* picture = nullptr;
    if (_rising && !_riseFrames->empty())
        picture = (*_riseFrames)[static_cast<size_t>(std::min<int>(_riseAnimation.currentFrame(), int(_riseFrames->size()) - 1))].get();
    else if (!_rising)
        picture = _texture.get();
    if (!picture) return;
    // Water takes the light of the tile it is passing, while magma is drawn white, as if lit by
    // itself.
    const uint32_t color = _lit ? atmo::lightAt(int(at.x) / Tile::SIZE, int(at.y) / Tile::SIZE) : SpriteBatch::WHITE;
    // The mask keeps the three colour bytes and drops the top one: 0xFF7F7F7F becomes 0x7F7F7F.
    batch.draw(*picture, float(at.x - screen->x), float(at.y - screen->y), 0, 0, -1, -1, color & 0xFFFFFF);
}

// --- stone dust ---

CrumbleAtmoEffect::CrumbleAtmoEffect() : AtmoEffect({.probability = 0.1, .minY = 80, .maxY = 390}) {}

void CrumbleAtmoEffect::tryCreate() {
    if (!screen) return;  // nothing is offered a place before there is a view
    World& w = *world;
    const int c = Random::nextInt(screen->tileX, screen->endTileX);
    const int r = Random::nextInt(screen->tileY, screen->endTileY - 3);
    // The view may reach past the world's edge and the random range is not clipped here, so
    // inside() must come before the block is read.
    if (!w.inside(c, r) || !isStoneCeiling(w.blockAt(c, r))) return;
    if (!w.onlyEmptyBlocks(c, r + 1, 1, 2) || w.hasLiquid(c, r + 1)) return;
    // Starts at the middle of the tile's underside.
    EffectHelper::worldEffect(Effect::CRUMBLE, c * Tile::SIZE + Tile::HALF_SIZE, (r + 1) * Tile::SIZE);
}

// --- eyes ---

EyeAtmoEffect::EyeAtmoEffect() : AtmoEffect({.probability = 0.04, .minY = 100, .maxY = 380}) {
    // The numbers index the closing pictures, where 0 is the first step of closing and 2 the last.
    // Opening therefore runs them backwards, and a blink runs there and back.
    _animation.add("open", {2, 1, 0}).add("close", {0, 1, 2}).add("close_open", {0, 1, 2, 1, 0}).setFrameRate(KEYFRAME_MS);
}

// Finds a dry, pitch-black tile. An ordinary block there does not matter, only one with a light
// texture rules the place out.
void EyeAtmoEffect::tryCreate() {
    if (!screen) return;  // nothing is offered a place before there is a view
    World& w = *world;
    const int c = Random::nextInt(screen->tileX, screen->endTileX);
    const int r = Random::nextInt(screen->tileY, screen->endTileY);
    if (!w.inside(c, r) || w.tileAt(c, r).liquidId() != 0) return;
    if (atmo::lightAt(c, r) != atmo::PITCH_BLACK) return;
    if (const Block* block = w.blockAt(c, r); block && block->lightTexture) return;
    active = true;
    _tileX = c;
    _tileY = r;
    _position = {double(c * Tile::SIZE), double(r * Tile::SIZE)};
    // Milliseconds, so 3 to 10 seconds of resting open; opening and blinking do not count towards
    // it.
    _timerLife = Random::nextInt(3000, 10000);
    setState(OPEN_STATE, "open");
    // One number picks both the open picture and its closing frames, so the two always belong to
    // the same look.
    const std::string look = std::to_string(Random::nextInt(0, 2));
    _texture = atmo::texture("eye_" + look);
    _closeTextures = atmo::frames("eye_close_" + look);
}

// State and keyframes must change together, because render takes the animation's frame as an index
// whenever the state is not NONE_STATE.
void EyeAtmoEffect::setState(int value, const char* keyframes) {
    _state = value;
    _animation.play(keyframes);
}

void EyeAtmoEffect::update(int ms) {
    // Light closes the eye from any other state. Without the check for CLOSE_STATE the closing
    // would restart on every update and never finish.
    if (atmo::lightAt(_tileX, _tileY) != atmo::PITCH_BLACK && _state != CLOSE_STATE) setState(CLOSE_STATE, "close");
    // NONE_STATE means resting open. Only here does the life run down, and the chance of a blink
    // is drawn once per update, whatever ms is.
    if (_state == NONE_STATE) {
        _timerLife -= ms;
        if (_timerLife <= 0) {
            _timerLife = 0;
            setState(CLOSE_STATE, "close");
        } else if (Random::probability() < CHANCE_BLINK) {
            setState(CLOSE_OPEN_STATE, "close_open");
        }
        return;
    }
    // Reached only during an opening, closing or blink. When it finishes, a closed eye is gone,
    // and the other two return to rest.
    if (!_animation.update(ms)) return;
    if (_state == CLOSE_STATE) active = false;
    _state = NONE_STATE;
}

void EyeAtmoEffect::render(SpriteBatch& batch) {
    if (!screen) return;
    const Texture2D* picture = _texture.get();
    if (_state != NONE_STATE) {
        const auto frame = static_cast<size_t>(_animation.currentFrame());
        // A missing list or a frame past its end draws nothing for that step.
        picture = _closeTextures && frame < _closeTextures->size() ? (*_closeTextures)[frame].get() : nullptr;
    }
    if (picture) batch.draw(*picture, float(_position.x - screen->x), float(_position.y - screen->y));
}

// --- spiders ---

BeetleAtmoEffect::BeetleAtmoEffect(const std::string& frameNames, uint32_t minLight, bool glowing, const AtmoBand& band)
    : AtmoEffect(band),
      _frames(atmo::frames(frameNames)),
      _minLight(minLight),
      _glowing(glowing),
      _animation(FRAME_MS, static_cast<int>(_frames->size())) {}

SpiderAtmoEffect::SpiderAtmoEffect()
    : BeetleAtmoEffect("spider", atmo::PITCH_BLACK, false,
                       {.probability = 0.1, .minY = 80, .maxY = 380}) {}

FireSpiderAtmoEffect::FireSpiderAtmoEffect()
    : BeetleAtmoEffect("fire_spider", 0xFF7F7F7F, true,
                       {.probability = 0.04, .minY = 400, .maxY = 486}) {}

// Looks for a lit tile in the middle of solid rock for the spider to show on.
void BeetleAtmoEffect::tryCreate() {
    if (!screen) return;  // nothing is offered a place before there is a view
    World& w = *world;
    const int c = Random::nextInt(screen->tileX + 1, std::min(screen->endTileX + 1, w.tilesX) - 1);
    const int r = Random::nextInt(screen->tileY + 1, std::min(screen->endTileY + 1, w.tilesY) - 8);
    // Light is compared as one packed number, so the higher bytes decide first: 0xFF800000 passes
    // a minimum of 0xFF7F7F7F. The minimum itself is refused, so a PITCH_BLACK minimum asks for at
    // least some light.
    if (!w.inside(c, r) || atmo::lightAt(c, r) <= _minLight) return;
    // The whole 3 x 3 patch around the tile must be hard and opaque, which keeps spiders off edges
    // and openings.
    if (!w.onlyHardBlocks(c - 1, r - 1, 3, 3) || !w.onlyOpaqueBlocks(c - 1, r - 1, 3, 3)) return;
    active = true;
    _tileX = c;
    _tileY = r;
    _position = {double(c * Tile::SIZE), double(r * Tile::SIZE)};
    _animation.reset();
    // Cleared first because the flips are added with |= and would otherwise pile up from one
    // spider to the next.
    _spriteEffect = SpriteEffect::NONE;
    if (Random::nextBool()) _spriteEffect |= SpriteEffect::FLIP_HORIZONTAL;
    if (Random::nextBool()) _spriteEffect |= SpriteEffect::FLIP_VERTICAL;
}

void BeetleAtmoEffect::update(int ms) {
    // A single run of the animation is the spider's whole life.
    if (_animation.update(ms)) active = false;
}

void BeetleAtmoEffect::render(SpriteBatch& batch) {
    if (!screen) return;
    const auto frame = static_cast<size_t>(_animation.currentFrame());
    // Also covers an empty frame list, where every index is too large.
    if (frame >= _frames->size()) return;
    const uint32_t color = _glowing ? SpriteBatch::WHITE : atmo::lightAt(_tileX, _tileY) & 0xFFFFFF;
    batch.draw(*(*_frames)[frame], float(_position.x - screen->x), float(_position.y - screen->y), 0, 0, -1, -1, color, 1,
               _spriteEffect);
}

}  // namespace tessaly
