/*
 * Moves water and magma through the world's tiles, one tile per call in the tile tick
 * (updateLiquid) or the whole flow of a source at once (updateLiquidRecursive). Both let a tile
 * that is no source decay first, then fall, and spread sideways only when there is no way down;
 * liquidCollide takes over where the two liquids meet. The tick needs its tiles swept from left to
 * right, because prevLiquidState hands the level of one tile to the next. The drawing methods turn
 * a tile's level into a frame from the lists staticInit loads.
 */
#include "worlds/Liquids.h"

#include <algorithm>
#include <iterator>

#include "EffectHelper.h"
#include "graphics/Texture2D.h"
#include "graphics/TextureAtlas.h"
#include "lighting/LightManager.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/WorldNotices.h"

namespace tessaly {

namespace {

constexpr int speedOf(int liquidId) { return liquidId == Liquids::MAGMA_ID ? Liquids::MAGMA_SPEED : Liquids::WATER_SPEED; }

}  // namespace

void Liquids::staticInit() {
    if (atlases) {
        WATER_FRAMES = atlases->getFrames("water", "tiles");
        MAGMA_FRAMES = atlases->getFrames("magma", "tiles");
        MAGMA_PATTERN_FRAMES = atlases->getFrames("magma_pattern", "tiles");
    }
    if (lighting) {
        lighting->magmaColor = MAGMA_LIGHT_COLOR;
        lighting->magmaRadius = MAGMA_LIGHT_RADIUS;
        lighting->magmaLightness = MIN_MAGMA_LIGHTNESS;
    }
}

Tile& Liquids::at(int x, int y) const { return _world.tileAt(x, y); }

bool Liquids::hasLiquidOrSolidBlock(const Tile& tile) const {
    if (tile.liquidId() != 0) return true;
    const Block* block = Block::byId(tile.blockId());
    return block && block->hard;
}

// --- the tile tick's step ---

void Liquids::updateLiquid(int x, int y, Tile& t) {
    const int id = t.liquidId();
    const int speed = speedOf(id);
    t.setLiquidTimeCounter(speed);
    if (t.liquidState() != SOURCE_STATE) checkSource(x, y, t);
    if (t.liquidId() == 0) {
        prevLiquidState = -1;
        return;
    }
    prevLiquidState = t.liquidState();

    if (y + 1 < _world.tilesY) {
        Tile& below = at(x, y + 1);
        if (below.liquidId() != 0) {
            if (below.liquidId() != id) {
                liquidCollide(x, y + 1);
            } else if (below.liquidState() < SOURCE_STATE) {
                below.setLiquidState(FALLING_STATE);
            }
            // Only a source below (or the stone a struck magma source became) lets it spread.
            if (below.liquidState() != SOURCE_STATE) return;
        } else if (!hasLiquidOrSolidBlock(below)) {
            below.setLiquidId(id);
            below.setLiquidState(FALLING_STATE);
            below.setLiquidTimeCounter(speed - 1);
            if (below.blockId() != 0) _world.removeBlockIfUnstable(x, y + 1);
            return;
        }
    }

    // Level 0 ends the reach, having no lower level to hand on. A source gives 6, so on flat open
    // ground a flow covers seven tiles to a side, 6 down to 0.
    if (t.liquidState() > 0) {
        if (x + 1 < _world.tilesX) checkSideLiquid(t, x + 1, y, RIGHT_SIDE);
        // Column 0 never takes liquid from the side.
        if (x - 1 > 0) checkSideLiquid(t, x - 1, y, LEFT_SIDE);
    }
}

void Liquids::checkSideLiquid(const Tile& from, int nx, int ny, int side) {
    Tile& n = at(nx, ny);
    const int id = from.liquidId();
    const int level = from.liquidState();
    // The right neighbour is swept again later in this very sweep, the left one was swept
    // already: one tick less on the left makes both take their first step together.
    const int timer = side == LEFT_SIDE ? speedOf(id) - 1 : speedOf(id);
    if (n.liquidId() != 0) {
        if (n.liquidId() != id) {
            liquidCollide(nx, ny);
        } else if (n.liquidState() < level - 1) {
            // From a fall, level - 1 would be 7 and make a new source, so the neighbour gets 6 and
            // keeps its running timer. From level 5 it gets 4 and a new timer.
            if (level == FALLING_STATE) {
                n.setLiquidState(BEGIN_STATE);
            } else {
                n.setLiquidState(level - 1);
                n.setLiquidTimeCounter(timer);
            }
        }
        return;
    }
    if (hasLiquidOrSolidBlock(n)) return;
    n.setLiquidId(id);
    n.setLiquidState(level - 1 == SOURCE_STATE ? BEGIN_STATE : level - 1);
    n.setLiquidTimeCounter(timer);
    if (n.blockId() != 0) _world.removeBlockIfUnstable(nx, ny);
}

// Only a strictly higher level at the side feeds a tile: a 4 holds beside a 5, but two 4s side by
// side do not keep each other alive.
bool Liquids::isFed(int x, int y, const Tile& t) const {
    const int level = t.liquidState();
    if (x - 1 > 0) {
        const Tile& left = at(x - 1, y);
        if (left.liquidId() != 0 && left.liquidState() > level) return true;
    }
    if (x + 1 < _world.tilesX) {
        const Tile& right = at(x + 1, y);
        if (right.liquidId() != 0 && right.liquidState() > level) return true;
    }
    return false;
}

// One step of decay. A fall has no levels to sink through: it stands, or vanishes at once when the
// tile above holds no liquid. A flowing tile that nothing feeds loses one level, and dries up from
// 0.
void Liquids::checkSourceSpecial(int x, int y, Tile& t) {
    if (t.liquidState() == FALLING_STATE) {
        // Row 1 keeps its falling liquid: row 0 above it is never looked at.
        if (y - 1 > 0 && at(x, y - 1).liquidId() == 0) t.setLiquidId(0);
        return;
    }
    if (isFed(x, y, t)) return;
    if (t.liquidState() == 0) {
        t.setLiquidId(0);
    } else {
        t.setLiquidState(t.liquidState() - 1);
    }
}

// Take levels 4 5 6 left of a lost source, all due in one sweep: 4 and 5 are still fed and stay,
// then 6 sinks to 5 and finds prevLiquidState at 5. So the 5 beside it sinks to 4 and the 4 to 3,
// leaving 3 4 5. On the right side, 6 5 4, each tile already sees its lowered left neighbour.
void Liquids::checkSource(int x, int y, Tile& t) {
    const int before = t.liquidState();
    checkSourceSpecial(x, y, t);
    if (before == FALLING_STATE || t.liquidId() == 0 || t.liquidState() == before) return;
    // The tiles to the left were swept before this one: when the tile just stepped there sank to
    // this tile's new level, it sinks once more, so that a flow drains on both sides of a lost
    // source in the same tick.
    if (x - 1 <= 0) return;
    Tile& left = at(x - 1, y);
    if (left.liquidId() == 0 || prevLiquidState != t.liquidState()) return;
    // One lower for the next tile to the left, which must sink to just that level for the chain to
    // go on; -1 matches no level and ends it.
    prevLiquidState = prevLiquidState <= 0 ? -1 : prevLiquidState - 1;
    checkSource(x - 1, y, left);
}

// --- water meets magma ---

void Liquids::liquidCollide(int x, int y) {
    // The tile at (x, y) is the one being flowed into. Unless notices reports a survival game,
    // nothing happens and both liquids stay.
    if (!notices || !notices->survivalGame()) return;
    const double px = x * Tile::SIZE + Tile::HALF_SIZE;
    const double py = y * Tile::SIZE + Tile::HALF_SIZE;
    if (const Block* block = _world.blockAt(x, y)) {
        if (block->isUnbreakable()) {
            _world.removeLiquid(x, y);
            EffectHelper::steam(px, py);
            return;
        }
        _world.removeItem(x, y, false);
    }
    const Tile& t = at(x, y);
    // A struck magma source, level 7, turns to obsidian; magma at level 4, or water at any level,
    // turns to cobblestone.
    const bool obsidian = t.liquidId() == MAGMA_ID && t.liquidState() == SOURCE_STATE;
    if (const Block* stone = obsidian ? Block::OBSIDIAN : Block::COBBLESTONE) {
        _world.setBlock(x, y, *stone);
    } else {
        _world.removeLiquid(x, y);
    }
    EffectHelper::steam(px, py);
}

// --- the settle ---

Liquids::Spread Liquids::settleSide(const Tile& from, int liquidId, int nx, int ny, int side) {
    // Spreads much as checkSideLiquid does, but tells the walk how to go on: SETTLE when the
    // neighbour took a level and must be settled itself, NOTHING when it was left alone, STOP when
    // the liquids met.
    Tile& n = at(nx, ny);
    const int level = from.liquidState();
    const int timer = side == LEFT_SIDE ? speedOf(liquidId) - 1 : speedOf(liquidId);
    if (n.liquidId() != 0) {
        if (n.liquidId() != liquidId) {
            liquidCollide(nx, ny);
            return Spread::STOP;
        }
        if (n.liquidState() >= level - 1) return Spread::NOTHING;
        if (level == FALLING_STATE) {
            n.setLiquidState(BEGIN_STATE);
            if (side == RIGHT_SIDE) n.setLiquidTimeCounter(1);
        } else {
            n.setLiquidState(level - 1);
            n.setLiquidTimeCounter(timer);
        }
        return Spread::SETTLE;
    }
    if (hasLiquidOrSolidBlock(n)) return Spread::NOTHING;
    n.setLiquidId(liquidId);
    n.setLiquidState(level - 1 == SOURCE_STATE ? BEGIN_STATE : level - 1);
    n.setLiquidTimeCounter(timer);
    if (n.blockId() != 0) _world.removeBlockIfUnstable(nx, ny);
    return Spread::SETTLE;
}

void Liquids::updateLiquidRecursive(int x, int y, Tile&) {
    // Each frame is one tile's settle; a nested settle is pushed above the rest of its caller,
    // which resumes once everything the nested one reached is settled.
    _settleStack.clear();
    _settleStack.push_back({x, y, 0, Resume::START});
    while (!_settleStack.empty()) {
        // Copied, because the pop ends the stored frame's life and the pushes below may move the
        // vector's memory.
        SettleFrame f = _settleStack.back();
        _settleStack.pop_back();
        Tile& t = at(f.x, f.y);

        if (f.resume == Resume::START) {
            if (t.liquidState() != SOURCE_STATE) checkSourceSpecial(f.x, f.y, t);
            if (t.liquidId() == 0) continue;
            // Kept in the frame so that the left side still spreads this liquid after the right
            // side's settle, whatever that did to the tile.
            f.liquidId = t.liquidId();
            if (f.y + 1 < _world.tilesY) {
                Tile& below = at(f.x, f.y + 1);
                if (below.liquidId() != 0) {
                    if (below.liquidId() != f.liquidId) {
                        liquidCollide(f.x, f.y + 1);
                    } else if (below.liquidState() < SOURCE_STATE) {
                        // Falling now, and nothing in its settle can make it a source: the
                        // settle of this tile ends with it.
                        below.setLiquidState(FALLING_STATE);
                        _settleStack.push_back({f.x, f.y + 1, 0, Resume::START});
                        continue;
                    }
                    // A fall that was already there ends this tile's settle, since 8 is neither
                    // below 7 nor equal to it; what lies under it is not walked again.
                    if (below.liquidState() != SOURCE_STATE) continue;
                } else if (!hasLiquidOrSolidBlock(below)) {
                    below.setLiquidId(f.liquidId);
                    below.setLiquidState(FALLING_STATE);
                    below.setLiquidTimeCounter(speedOf(f.liquidId) - 1);
                    if (below.blockId() != 0) _world.removeBlockIfUnstable(f.x, f.y + 1);
                    _settleStack.push_back({f.x, f.y + 1, 0, Resume::START});
                    continue;
                }
            }
            if (t.liquidState() <= 0) continue;
            if (f.x + 1 < _world.tilesX) {
                const Spread right = settleSide(t, f.liquidId, f.x + 1, f.y, RIGHT_SIDE);
                if (right == Spread::STOP) continue;
                if (right == Spread::SETTLE) {
                    // Last in, first out: the left side's resume goes in first, so the right
                    // neighbour and all it reaches come before it. Resuming at LEFT_SIDE skips the
                    // decay and the fall, which are done.
                    _settleStack.push_back({f.x, f.y, f.liquidId, Resume::LEFT_SIDE});
                    _settleStack.push_back({f.x + 1, f.y, 0, Resume::START});
                    continue;
                }
            }
        }

        // The left side, straight after the right one or once the right one's settle is done.
        if (f.x - 1 > 0 && settleSide(t, f.liquidId, f.x - 1, f.y, LEFT_SIDE) == Spread::SETTLE)
            _settleStack.push_back({f.x - 1, f.y, 0, Resume::START});
    }
}

// --- bucket, frames, glow ---

bool Liquids::canPlace(int x, int y) const {
    if (hasLiquidOrSolidBlock(at(x, y))) return false;
    if (_world.wallAt(x, y)) return true;
    return _world.hasWallOrHardBlock(x - 1, y) || _world.hasWallOrHardBlock(x + 1, y) ||
           _world.hasWallOrHardBlock(x, y - 1) || _world.hasWallOrHardBlock(x, y + 1);
}

int Liquids::frameIndex(int x, int y, const Tile& tile, bool rear) const {
    int k = tile.liquidState();
    // A source under more liquid has no surface of its own.
    if (k == SOURCE_STATE && y - 1 >= 0 && at(x, y - 1).liquidId() != 0) k = FALLING_STATE;
    return rear ? FRAMES / 2 + k : k;
}

int Liquids::magmaPart(int x, int y) {
    // The hash depends on the corner's coordinates alone, so a corner looks the same in every
    // frame and to each tile sharing it: bit 1 of tile (x, y) is bit 0 of tile (x + 1, y).
    auto hot = [](int cx, int cy) {
        uint32_t h = uint32_t(cx) * 0x9E3779B1u ^ uint32_t(cy) * 0x85EBCA77u;
        h = (h ^ (h >> 15)) * 0x2C1B3C6Du;
        return int((h ^ (h >> 12)) >> 7) & 1;
    };
    return hot(x, y) | hot(x + 1, y) << 1 | hot(x, y + 1) << 2 | hot(x + 1, y + 1) << 3;
}

const Texture2D* Liquids::getTexture(int x, int y, const Tile& tile, bool rear) const {
    const bool magma = tile.liquidId() == MAGMA_ID;
    const int index = frameIndex(x, y, tile, rear);
    if (magma && rear && MAGMA_PATTERN_FRAMES && index >= REAR_FRAMES && index < FRAMES) {
        if (const int part = magmaPart(x, y); part > 0) {
            // Part 0 has no frames in the pattern list, hence part - 1: part 3 at index 15 gives 2
            // * 9 + 6 = 24. If the list is too short, the plain magma frame below serves instead.
            const size_t patterned = size_t(part - 1) * REAR_FRAMES + size_t(index - REAR_FRAMES);
            if (patterned < MAGMA_PATTERN_FRAMES->size()) return (*MAGMA_PATTERN_FRAMES)[patterned].get();
        }
    }
    const auto& frames = magma ? MAGMA_FRAMES : WATER_FRAMES;
    if (!frames || index < 0 || static_cast<size_t>(index) >= frames->size()) return nullptr;
    return (*frames)[static_cast<size_t>(index)].get();
}

bool Liquids::bodyCovers(int x, int y, const Tile& tile) const {
    // The list pointers are the cache's key: once any of the three differs, all answers go back to
    // -1, as they were found on other frames.
    const void* lists[3] = {WATER_FRAMES.get(), MAGMA_FRAMES.get(), MAGMA_PATTERN_FRAMES.get()};
    if (!std::equal(std::begin(lists), std::end(lists), std::begin(_coversFor))) {
        std::copy(std::begin(lists), std::end(lists), std::begin(_coversFor));
        _covers.assign(size_t(1 + MAGMA_PARTS) * REAR_FRAMES, -1);
    }
    const bool magma = tile.liquidId() == MAGMA_ID;
    const int k = frameIndex(x, y, tile, true) - REAR_FRAMES;
    if (k < 0 || k >= REAR_FRAMES) return false;
    // Water has the first nine entries, then each magma part has nine: part 3 at level 6 is entry
    // (1 + 3) * 9 + 6 = 42.
    int8_t& known = _covers[size_t(magma ? 1 + magmaPart(x, y) : 0) * REAR_FRAMES + size_t(k)];
    if (known < 0) {
        const Texture2D* frame = getTexture(x, y, tile, true);
        // To cover, a frame must also sit in the cell without offset and measure exactly one tile
        // each way. A null frame is remembered as 0 until the lists change.
        known = frame && frame->owner && !frame->offsetX && !frame->offsetY && frame->rawWidth == Tile::SIZE &&
                frame->rawHeight == Tile::SIZE && frame->owner->opaqueWhenDrawn(*frame);
    }
    return known > 0;
}

void Liquids::updateMagmasLight() {
    if (_magmaLightnessDown) {
        _magmaLighness -= MAGMA_LIGHTNESS_SPEED;
        // Clamped at both ends, so rounding in the repeated sums cannot carry the glow past its
        // limits. One way takes about 50 steps, 0.15 / 0.003.
        if (_magmaLighness <= MIN_MAGMA_LIGHTNESS) {
            _magmaLighness = MIN_MAGMA_LIGHTNESS;
            _magmaLightnessDown = false;
        }
    } else {
        _magmaLighness += MAGMA_LIGHTNESS_SPEED;
        if (_magmaLighness >= MAX_MAGMA_LIGHTNESS) {
            _magmaLighness = MAX_MAGMA_LIGHTNESS;
            _magmaLightnessDown = true;
        }
    }
    if (lighting) lighting->magmaLightness = _magmaLighness;
}

}  // namespace tessaly
