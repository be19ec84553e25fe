/*
 * Computes the field of light colours around the screen and answers lookups by tile. Each update
 * ages the lights cached for tiles, steps the free effects, places the next window, packs every
 * input into byte buffers and runs a Lighting pass, or copies the last field when the inputs are
 * unchanged. Two result buffers alternate: a pass fills one while getLight reads the other, and
 * completion swaps them together with the window's position. Tiles hold plain pointers to lights
 * that _tilesEffects owns, so a tile's pointer has to be cleared before its light is freed.
 */
#include "lighting/LightManager.h"

#include <algorithm>
#include <array>

#include "Context.h"
#include "KazruScreen.h"
#include "lighting/BigEndian.h"
#include "lighting/effect/LightEffects.h"
#include "quality/ILogger.h"
#include "worlds/Liquids.h"
#include "worlds/Tile.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"

namespace tessaly {

namespace be = big_endian;

LightManager::LightManager() { createBuffers(KazruScreen::WIDTH, KazruScreen::HEIGHT); }

LightManager::~LightManager() = default;

// Lighting derives the window and rectangle sizes, so it is made first and the buffers follow its
// numbers. The cached tile lights and the free effects are kept. Until the next pass completes,
// getLight reads zeros.
void LightManager::createBuffers(int width, int height) {
    _lighting = std::make_unique<Lighting>(width, height);
    LIGHT_TILES_WIDTH = _lighting->lightTilesWidth;
    LIGHT_TILES_HEIGHT = _lighting->lightTilesHeight;
    LIGHTS_RECT_WIDTH = _lighting->lightsRectWidth;
    LIGHTS_RECT_HEIGHT = _lighting->lightsRectHeight;
    _mainLightsInfo.assign(Lighting::MAIN_INFO_SIZE, 0);
    _specialLightsInfo.assign(size_t(LIGHTS_RECT_WIDTH) * size_t(LIGHTS_RECT_HEIGHT), 0);
    _lightsInfo.clear();
    const size_t resultBytes = size_t(LIGHT_TILES_WIDTH) * size_t(LIGHT_TILES_HEIGHT) * 4;
    _lightsResult1.assign(resultBytes, 0);
    _lightsResult2.assign(resultBytes, 0);
    // Readers start on buffer 1 while the first pass fills buffer 2; the two must never name the
    // same buffer.
    _result = &_lightsResult1;
    _lightResultNumberForWorker = 2;
    _needCalculateLight = true;
    // Lighting only views these vectors. The main and special buffers are later rewritten in place
    // at a fixed size, so attaching them once is enough.
    _lighting->mainLightsInfo = _mainLightsInfo;
    _lighting->specialLightsInfo = _specialLightsInfo;
    _lighting->lightsInfo = {};
    // The remembered field belongs to the old sizes, and a new Lighting could even reuse an old
    // address, so the next pass has to calculate.
    _lastPass = {};
}

void LightManager::updateVariables(int width, int height) { createBuffers(width, height); }

void LightManager::clear() {
    // Has to run before the list is emptied, or the tiles would keep pointers to freed lights.
    for (const auto& light : _tilesEffects) forgetTileReference(*light);
    effects.clear();
    _tilesEffects.clear();
    fireLigthnessFactor = 1;
}

void LightManager::forgetTileReference(const LightEffect& light) {
    World* w = GameComponent::world;
    if (!w || !w->inside(light.x, light.y)) return;
    Tile& tile = w->tileAt(light.x, light.y);
    // The tile may point to a different light by now, and that pointer has to stay.
    if (tile.blockLightEffect == &light) tile.blockLightEffect = nullptr;
}

void LightManager::addEffect(std::shared_ptr<LightEffect> effect) {
    if (effect) effects.push_back(std::move(effect));
}

// Matches by address, and an effect that is not in the list is ignored.
void LightManager::removeEffect(const LightEffect* effect) {
    auto found = std::find_if(effects.begin(), effects.end(), [&](const auto& e) { return e.get() == effect; });
    if (found != effects.end()) effects.erase(found);
}

void LightManager::update(int ms) {
    ageTileEffects(ms);
    stepEffects(ms);
    setOffsetLight();
    // The pass runs inside this call and onCompletedCalculate sets the flag again, so each update
    // makes one pass. The window is placed before the inputs are packed because they are written
    // relative to it.
    if (_needCalculateLight) {
        _needCalculateLight = false;
        placeNextWindow();
        fillLightsInfo();
        onCalculateChannel(_lightResultNumberForWorker);
    }
}

// Lights lose one unit of life per elapsed period, and fillLightsInfo refills those it scans, so
// only lights that stay out of the scan range run out. A long frame still counts as one period,
// since the timer restarts at 0.
void LightManager::ageTileEffects(int ms) {
    _timerLiveTilesEffects += ms;
    if (_timerLiveTilesEffects < TIME_LIVE_TILES_EFFECTS) return;
    _timerLiveTilesEffects = 0;
    // Going backwards, an erase moves only entries that were already visited.
    for (size_t i = _tilesEffects.size(); i-- > 0;) {
        LightEffect& light = *_tilesEffects[i];
        if (--light.timeToLife > 0) continue;
        forgetTileReference(light);
        _tilesEffects.erase(_tilesEffects.begin() + std::ptrdiff_t(i));
    }
}

void LightManager::stepEffects(int ms) {
    for (size_t i = effects.size(); i-- > 0;) {
        // Held while stepped: a step may not free what it runs on.
        const std::shared_ptr<LightEffect> light = effects[i];
        // An effect that goes dead during its own update stays in the list until the next call.
        if (!light->alive) {
            effects.erase(effects.begin() + std::ptrdiff_t(i));
            continue;
        }
        if (light->target)
            light->setPosition(static_cast<int>(light->target->x / Tile::SIZE), static_cast<int>(light->target->y / Tile::SIZE));
        light->update(ms);
    }
}

namespace {
// A rectangle of `size` cells placed at `wanted`, kept inside [0, limit).
int clampInto(int wanted, int size, int limit) {
    if (wanted < 0) return 0;
    return wanted + size > limit ? limit - size : wanted;
}
}  // namespace

// The rectangle is placed in world tiles and the window relative to the rectangle. The rectangle
// starts MAX_LIGHT_RADIUS further out, so lights outside the window can still shine into it. When
// nothing is clamped the window therefore begins at MAX_LIGHT_RADIUS; with the screen at tile 0
// both begin at 0.
void LightManager::placeNextWindow() {
    const KazruScreen* view = GameComponent::screen;
    const World* w = GameComponent::world;
    const int sx = view ? view->tileX : 0, sy = view ? view->tileY : 0;
    const int worldWidth = w ? w->tilesX : LIGHTS_RECT_WIDTH, worldHeight = w ? w->tilesY : LIGHTS_RECT_HEIGHT;
    const int margin = LIGHT_TILES_RADIUS + MAX_LIGHT_RADIUS;
    _nextLightsRectPos = {clampInto(sx - margin, LIGHTS_RECT_WIDTH, worldWidth),
                          clampInto(sy - margin, LIGHTS_RECT_HEIGHT, worldHeight)};
    _nextLightTilesPos = {clampInto(sx - LIGHT_TILES_RADIUS - _nextLightsRectPos.x, LIGHT_TILES_WIDTH, LIGHTS_RECT_WIDTH),
                          clampInto(sy - LIGHT_TILES_RADIUS - _nextLightsRectPos.y, LIGHT_TILES_HEIGHT, LIGHTS_RECT_HEIGHT)};
}

// Finds where the screen's first tile lies in the published field, so it uses the current
// positions and not the next ones. Unclamped placement gives LIGHT_TILES_RADIUS, and a screen that
// has since moved one tile right gives one more, which lets an older field serve a moving view.
void LightManager::setOffsetLight() {
    const KazruScreen* view = GameComponent::screen;
    if (!view) return;
    offsetLightX = std::clamp(view->tileX - _lightsRectPos.x - _lightTilesPos.x, 0, 2 * LIGHT_TILES_RADIUS);
    offsetLightY = std::clamp(view->tileY - _lightsRectPos.y - _lightTilesPos.y, 0, 2 * LIGHT_TILES_RADIUS);
}

// Takes coordinates relative to the next rectangle. A light covers radius - 1 cells to each side
// of its own: for a window over cells 10 to 14 and a radius of 3, x from 8 to 16 reaches it, while
// 7 and 17 do not.
bool LightManager::reachesWindow(int x, int y, int radius) const {
    const int reach = radius - 1;
    return x - reach < _nextLightTilesPos.x + LIGHT_TILES_WIDTH && x + reach >= _nextLightTilesPos.x &&
           y - reach < _nextLightTilesPos.y + LIGHT_TILES_HEIGHT && y + reach >= _nextLightTilesPos.y;
}

// Appends one record of 17 bytes: x and y in 2 each, the radius in 1, the colour in 4 and the
// lightness in 8. A light of colour 0 gets no record. A free effect may stand left of or above the
// rectangle, so the coordinates are written signed.
void LightManager::writeLightEffect(const LightEffect& light, int x, int y) {
    if (light.color == 0) return;
    double lightness = light.lightness;
    if (fireLigthnessFactor != 1 && dynamic_cast<const FireLightEffect*>(&light)) lightness *= fireLigthnessFactor;
    be::putU16(_lightsInfo, uint16_t(int16_t(x)));
    be::putU16(_lightsInfo, uint16_t(int16_t(y)));
    _lightsInfo.push_back(uint8_t(int8_t(Lighting::clampRadius(light.radius))));
    be::putU32(_lightsInfo, light.color);
    be::putDouble(_lightsInfo, lightness);
}

void LightManager::fillLightsInfo() {
    uint8_t* mainInfo = _mainLightsInfo.data();
    const auto putInt = [&](size_t at, uint32_t v) { be::writeU32(mainInfo + at, v); };
    const auto putDouble = [&](size_t at, double v) {
        const uint64_t bits = std::bit_cast<uint64_t>(v);
        be::writeU32(mainInfo + at, uint32_t(bits >> 32));
        be::writeU32(mainInfo + at + 4, uint32_t(bits));
    };
    // The window's position comes first, then 16 bytes for each kind of special light: radius,
    // colour and lightness, at 8, 24 and 40, ending at 56. mainInfoKey relies on these offsets.
    putInt(0, uint32_t(_nextLightTilesPos.x));
    putInt(4, uint32_t(_nextLightTilesPos.y));
    putInt(8, uint32_t(naturalRadius));
    putInt(12, naturalColor);
    putDouble(16, naturalLightness);
    putInt(24, uint32_t(magmaRadius));
    putInt(28, magmaColor);
    putDouble(32, magmaLightness);
    putInt(40, uint32_t(coreRadius));
    putInt(44, coreColor);
    putDouble(48, coreLightness);

    _lightsInfo.clear();
    // The scan below may cover only part of the rectangle, so flags of the last pass have to be
    // wiped from the rest.
    std::fill(_specialLightsInfo.begin(), _specialLightsInfo.end(), uint8_t(0));
    World* w = GameComponent::world;
    const KazruScreen* view = GameComponent::screen;
    if (w && view && !w->tiles.empty()) {
        const int rectX = _nextLightsRectPos.x, rectY = _nextLightsRectPos.y;
        // Within the scan range of the screen and inside the world and the rectangle.
        const int beginX = std::max({0, view->tileX - MAX_LIGHT_RADIUS, rectX});
        const int endX = std::min({w->tilesX, view->endTileX + MAX_LIGHT_RADIUS, rectX + LIGHTS_RECT_WIDTH});
        const int beginY = std::max({0, view->tileY - MAX_LIGHT_RADIUS, rectY});
        const int endY = std::min({w->tilesY, view->endTileY + MAX_LIGHT_RADIUS, rectY + LIGHTS_RECT_HEIGHT});
        const Block* core = Block::CORE;
        for (int ty = beginY; ty < endY; ++ty) {
            const int y = ty - rectY;
            uint8_t* flags = _specialLightsInfo.data() + size_t(y) * size_t(LIGHTS_RECT_WIDTH);
            for (int tx = beginX; tx < endX; ++tx) {
                Tile& tile = w->tileAt(tx, ty);
                const Block* block = Block::byId(tile.blockId());
                const int liquid = tile.liquidId();
                int f = 0;
                // Natural light needs a cell without an opaque block, without liquid at
                // SOURCE_STATE or above, and without an opaque wall. The kinds are independent
                // bits, so an open cell with magma below that state gets both flags.
                if ((!block || !block->opaque) && (liquid == 0 || tile.liquidState() < Liquids::SOURCE_STATE)) {
                    const int wallId = tile.wallId();
                    const Wall* wall = wallId ? Wall::byId(wallId) : nullptr;
                    if (!wall || !wall->opaque) f |= NATURAL_SPECIAL_LIGHT_TYPE;
                }
                if (liquid == Liquids::MAGMA_ID) f |= MAGMA_SPECIAL_LIGHT_TYPE;
                if (block && block == core) f |= CORE_SPECIAL_LIGHT_TYPE;
                const int x = tx - rectX;
                flags[x] = uint8_t(f);
                // The flags are already stored, so a cell without a block still counts for special
                // light; only the tile's own light is skipped.
                if (!block) continue;
                LightEffect* light = tile.blockLightEffect;
                if (light) {
                    // Steps by a fixed amount per pass, not by the frame's time. A light cloned
                    // below is first stepped in a later pass.
                    if (light->needUpdate) light->update(TILE_EFFECT_STEP);
                } else if (block->lightEffect) {
                    _tilesEffects.push_back(block->lightEffect->clone(tx, ty));
                    light = _tilesEffects.back().get();
                    // The list stores owning pointers, so the light itself stays in place when the
                    // list grows and the tile's pointer remains valid.
                    tile.blockLightEffect = light;
                } else {
                    continue;
                }
                // Refilled before the reach test, so a light within the scan range stays cached
                // even when it does not touch the window.
                light->timeToLife = LightEffect::INITIAL_TIME_TO_LIFE;
                if (reachesWindow(x, y, light->radius)) writeLightEffect(*light, x, y);
            }
        }
    }
    // Free effects are tested against the window alone, so they are packed even when there is no
    // world to scan.
    for (const auto& light : effects) {
        const int x = light->x - _nextLightsRectPos.x, y = light->y - _nextLightsRectPos.y;
        if (reachesWindow(x, y, light->radius)) writeLightEffect(*light, x, y);
    }
    // Attached again on every pass, because the vector changes its length and may have moved while
    // growing.
    _lighting->lightsInfo = _lightsInfo;
}

namespace {
// A result buffer too small for the window is left as it was by a pass: nothing to remember.
bool sizedForPass(const Lighting& l) {
    return l.lightsResult.size() >= size_t(l.lightTilesWidth) * size_t(l.lightTilesHeight) * 4;
}

// The main info as far as it decides the field. Of a kind of special light that no cell of the
// rectangle holds, only whether its lightness is 0 counts: the magma pulses all the time, most
// of it far from any magma.
void mainInfoKey(const Lighting& l, std::vector<uint8_t>& key) {
    key.assign(l.mainLightsInfo.begin(), l.mainLightsInfo.end());
    if (key.size() < Lighting::MAIN_INFO_SIZE) return;
    uint8_t kinds = 0;
    for (const uint8_t flag : l.specialLightsInfo) kinds |= flag;
    // Each kind's radius, colour and lightness, in the order of the main info.
    constexpr std::pair<int, size_t> FIELDS[] = {{Lighting::NATURAL_SPECIAL_LIGHT_TYPE, 8},
                                                 {Lighting::MAGMA_SPECIAL_LIGHT_TYPE, 24},
                                                 {Lighting::CORE_SPECIAL_LIGHT_TYPE, 40}};
    for (const auto& [bit, at] : FIELDS) {
        if (kinds & bit) continue;
        // Read before the group is wiped. With no magma in the rectangle, bytes 24 to 39 become 0
        // and byte 32 then holds 1 or 0 for lit or not, so a pulse between two nonzero values
        // leaves the key unchanged.
        const bool lit = be::readDouble(key.data() + at + 8) != 0;
        std::fill_n(key.begin() + std::ptrdiff_t(at), 16, uint8_t(0));
        key[at + 8] = lit;
    }
}
}  // namespace

// Also leaves the fresh key in _mainKey, which onCalculateChannel stores after a real pass. The
// rectangle's place in the world is not compared: the inputs are relative to it, so an equal set
// gives an equal field wherever it lies.
bool LightManager::sameInputsAsLastPass() {
    const Lighting& l = *_lighting;
    mainInfoKey(l, _mainKey);
    const auto same = [](std::span<const uint8_t> a, const std::vector<uint8_t>& b) {
        // The sizes are compared first because std::equal reads as many bytes from b as a holds.
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
    };
    const std::array<int, 4> sizes{l.lightTilesWidth, l.lightTilesHeight, l.lightsRectWidth, l.lightsRectHeight};
    return _lastPass.lighting == &l && _lastPass.sizes == sizes && _lastPass.result.size() == l.lightsResult.size() &&
           sizedForPass(l) &&
           _mainKey == _lastPass.main && same(l.specialLightsInfo, _lastPass.special) &&
           same(l.lightsInfo, _lastPass.lights);
}

void LightManager::onCalculateChannel(int number) {
    if (number == 1) _lighting->lightsResult = _lightsResult1;
    if (number == 2) _lighting->lightsResult = _lightsResult2;
    // The field is a function of the packed inputs alone, and a view at rest under steady
    // lights packs the same ones frame after frame: the last pass's field is copied instead.
    Lighting& l = *_lighting;
    if (sameInputsAsLastPass()) {
        // A copy is needed even when nothing changed, since this buffer last held the field of an
        // earlier pass and is about to be published.
        std::copy(_lastPass.result.begin(), _lastPass.result.end(), l.lightsResult.begin());
    } else {
        l.calculateLight();
        // Null after an undersized buffer, so the next comparison fails and the pass is not
        // reused.
        _lastPass.lighting = sizedForPass(l) ? &l : nullptr;
        _lastPass.sizes = {l.lightTilesWidth, l.lightTilesHeight, l.lightsRectWidth, l.lightsRectHeight};
        // Swapping keeps both allocations, and _mainKey is rebuilt before its next use.
        std::swap(_lastPass.main, _mainKey);
        _lastPass.special.assign(l.specialLightsInfo.begin(), l.specialLightsInfo.end());
        _lastPass.lights.assign(l.lightsInfo.begin(), l.lightsInfo.end());
        _lastPass.result.assign(l.lightsResult.begin(), l.lightsResult.end());
    }
    onCompletedCalculate();
}

// Publishes the filled buffer and the position it was calculated for together; with only one of
// them changed, getLight would read colours shifted by the window's move.
void LightManager::onCompletedCalculate() {
    _needCalculateLight = true;
    if (_lightResultNumberForWorker == 1) {
        _result = &_lightsResult1;
        _lightResultNumberForWorker = 2;
    } else {
        _result = &_lightsResult2;
        _lightResultNumberForWorker = 1;
    }
    _lightsRectPos = _nextLightsRectPos;
    _lightTilesPos = _nextLightTilesPos;
    setOffsetLight();
}

// With the screen at tile 100 and an offset of 10, tile 103 reads column 13. Tiles beyond the
// field take the colour of its nearest edge cell, and a buffer too short for the cell gives
// 0xFF000000.
uint32_t LightManager::getLight(int tileX, int tileY) const {
    const KazruScreen* view = GameComponent::screen;
    const int sx = view ? view->tileX : 0, sy = view ? view->tileY : 0;
    const int column = std::clamp(tileX - sx + offsetLightX, 0, LIGHT_TILES_WIDTH - 1);
    const int row = std::clamp(tileY - sy + offsetLightY, 0, LIGHT_TILES_HEIGHT - 1);
    const size_t at = (size_t(column) + size_t(row) * size_t(LIGHT_TILES_WIDTH)) * 4;
    if (at + 4 > _result->size()) return 0xFF000000;
    return be::readU32(_result->data() + at);
}

// Returns the cached light or clones one at once, without waiting for the next scan. The list
// keeps ownership, so callers must not hold the pointer past the light's expiry or removal.
LightEffect* LightManager::getTileLightEffect(int tileX, int tileY) {
    World* w = GameComponent::world;
    if (!w || !w->inside(tileX, tileY)) return nullptr;
    Tile& tile = w->tileAt(tileX, tileY);
    if (tile.blockLightEffect) return tile.blockLightEffect;
    const Block* block = Block::byId(tile.blockId());
    if (!block || !block->lightEffect) {
        if (!_refusedTileLightLogged && Context::logger)
            Context::logger->warning("No light to cache for the block at {0}, {1}.", tileX, tileY);
        // Set even without a logger, so at most one warning is logged over this object's life.
        _refusedTileLightLogged = true;
        return nullptr;
    }
    _tilesEffects.push_back(block->lightEffect->clone(tileX, tileY));
    tile.blockLightEffect = _tilesEffects.back().get();
    return tile.blockLightEffect;
}

void LightManager::removeTileLightEffect(Tile& tile) {
    LightEffect* light = tile.blockLightEffect;
    // Cleared before the light is freed. The pointer is then only compared by address, so a light
    // missing from the list is never dereferenced here.
    tile.blockLightEffect = nullptr;
    if (!light) return;
    auto found = std::find_if(_tilesEffects.begin(), _tilesEffects.end(), [&](const auto& e) { return e.get() == light; });
    if (found != _tilesEffects.end()) _tilesEffects.erase(found);
}

}  // namespace tessaly
