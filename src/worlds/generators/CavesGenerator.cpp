/*
 * Carves tunnels, caves and liquid caverns by a noise field, then evens out their liquid, adds
 * puddles and plants flora. generate spreads this over three calls: build the field, cut and
 * settle, then puddles and flora; the field is kept between them because cutting and planting both
 * read it. For settling, each tile's liquid and stone are mirrored in one byte, with a count of
 * liquid per column, and a change to a tile in that phase has to reach the mirror. The order of
 * the random draws is part of the result, so reordering conditions changes the planet a seed
 * gives.
 */
#include "worlds/generators/CavesGenerator.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "utils/Random.h"
#include "worlds/Item.h"
#include "worlds/Liquids.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/generators/WorldGenerator.h"
#include "worlds/items/BlockItem.h"

namespace tessaly {

namespace {
constexpr int NOISE_LOW_OCTAVE = 4;
constexpr int NOISE_HIGH_OCTAVE = 7;
constexpr double NOISE_PERSISTENCE = 1;
constexpr int NOISE_SMOOTHING = 25;

constexpr double CHANCE_CAVE_STALACTITE = 0.2;
constexpr double CHANCE_ROOF_STALACTITE = 0.3;
constexpr int MAX_CLIMB = 12;
// Pockets are probed at every fourth column and sixth row, so a small one can slip between the
// probes.
constexpr int POCKET_COLUMNS_STEP = 4;
constexpr int POCKET_ROWS_STEP = 6;
constexpr int POCKET_FIRST_BEG_Y = 150;
constexpr int POCKET_FIRST_END_Y = 170;
constexpr int PUDDLE_BEG_Y = 80;
constexpr int PUDDLE_MAX_WIDTH = 10;
// The search for a floor includes row 495 and the fill stops before row 496, so both end at the
// same row.
constexpr int PUDDLE_BOTTOM_Y = 495;
constexpr int PUDDLE_LOWEST_Y = 496;
constexpr double CHANCE_CORAL = 0.02;
constexpr double CHANCE_FIREFLOWER = 0.1;
constexpr double CHANCE_SLUG_EGGS = 0.07;
constexpr double CHANCE_SLUG = 0.2;
constexpr double CHANCE_PERESVET = 0.008;
constexpr double CHANCE_MUSHROOM = 0.07;
constexpr int WITCHES_MUSHROOM_BEG_Y = 180;
constexpr int FLORA_END_Y = 380;
// A single bit of the egg block's data; it is ORed in, so the other bits survive.
constexpr int SLUG_IN_EGGS_BIT = 8;

// The noise values that open a tile, both bounds left out: tunnels under the ground line,
// caves through the stone, water caverns in the middle depths, magma caverns near the bottom
// (two windows).
struct NoiseWindow {
    double low, high;
    constexpr bool holds(double v) const { return v > low && v < high; }
};
constexpr NoiseWindow TUNNEL_WINDOW{0.47, 0.51};
constexpr NoiseWindow CAVE_WINDOW{0.46, 0.57};
// Overlaps the upper magma window, as 0.75 fits both; the row ranges tested beside it decide which
// liquid a tile gets.
constexpr NoiseWindow WATER_WINDOW{0.7, 1};
constexpr NoiseWindow MAGMA_LOW_WINDOW{0, 0.35};
constexpr NoiseWindow MAGMA_HIGH_WINDOW{0.7, 0.8};
// Tunnels open only below this row.
constexpr int TUNNELS_TOP_Y = 40;

// Cutting and planting share these two tests, so planting recognises a cavern tile by the same
// value that opened it.
bool inWaterWindow(double v) { return WATER_WINDOW.holds(v); }
bool inMagmaWindow(double v) { return MAGMA_LOW_WINDOW.holds(v) || MAGMA_HIGH_WINDOW.holds(v); }

// Gives null when the entry is not a BlockItem; stalactiteFits tests for that.
BlockItem* blockItem(Item* item) { return dynamic_cast<BlockItem*>(item); }
}  // namespace

// Clearing a vector keeps its storage, so shrink_to_fit follows to ask for the memory back.
void CavesGenerator::reset() {
    _step = 0;
    _noise.clear();
    _noise.shrink_to_fit();
}

void CavesGenerator::generate() {
    World& w = world;
    if (!generator) throw GenerationError("caves: the world has no generator");
    // The same work in the same order as at one go, so a seed makes the same planet; the field
    // alone costs about as much as the rest together.
    switch (_step) {
        case 0:
            _noise = generator->noise(w.tilesX, w.tilesY, NOISE_LOW_OCTAVE, NOISE_HIGH_OCTAVE, NOISE_PERSISTENCE,
                                      NOISE_SMOOTHING);
            break;
        case 1:
            cutThroughCaves(_noise);
            // The mirror is taken only after the cut, which writes tiles without keeping it up to
            // date.
            beginSettling();
            for (int x = 0; x < w.tilesX; x += POCKET_COLUMNS_STEP) {
                // The start row is drawn anew for each probed column, so neighbouring probes need
                // not fall on the same rows.
                const int start = Random::nextInt(POCKET_FIRST_BEG_Y, POCKET_FIRST_END_Y);
                for (int y = start; y < w.tilesY; y += POCKET_ROWS_STEP) normalizeLiquid(x, y);
            }
            break;
        default:
            // Puddles come before flora: planting looks at the liquid already there, whereas
            // filling a basin removes the blocks that stand in it.
            for (int x = 0; x < w.tilesX; x += 2)
                for (int y = PUDDLE_BEG_Y; y < w.tilesY; y += 2)
                    if (y <= WATER_END_Y || y >= MAGMA_ROOF_BEG_Y) addPuddles(x, y);
            addFlora(_noise);
            // What the steps kept is of no use to the rest of the planet.
            reset();
            // An empty _cells tells placeStalactite that there is no mirror to refresh, and makes
            // normalizeLiquid and settle build a new one. The return skips the increment below, so
            // the step stays at the 0 that reset gave it.
            _cells = {};
            _settling = {};
            return;
    }
    ++_step;
}

// The bounds are tested before canPlace, because the cut passes y - 1, the row above the tile at
// hand.
bool CavesGenerator::stalactiteFits(int x, int y) const {
    BlockItem* stalactite = blockItem(Item::STALACTITE);
    return stalactite && world.inside(x, y) && stalactite->canPlace(x, y);
}

void CavesGenerator::placeStalactite(int x, int y) {
    blockItem(Item::STALACTITE)->setItem(x, y);
    // Once the mirror exists it must follow what setItem did to the world, so the tile and the one
    // below it are read again.
    if (!_cells.empty()) {
        refresh(x, y);
        if (world.inside(x, y + 1)) refresh(x, y + 1);
    }
}

void CavesGenerator::roofStalactite(int x, int y) {
    // The draw comes first; a roof over liquid keeps none.
    if (Random::probability() < CHANCE_ROOF_STALACTITE && stalactiteFits(x, y) && !world.hasLiquids(x, y, 1, 3))
        placeStalactite(x, y);
}

// Goes down each column from the top, so the tile above is already decided when a stalactite is
// tried there. The field lies row by row: in a world 1000 wide, tile (3, 2) is entry 2003.
void CavesGenerator::cutThroughCaves(const std::vector<double>& noise) {
    World& w = world;
    if (noise.size() < w.tiles.size()) throw GenerationError("caves: the noise field is smaller than the grid");
    const int stone = Block::STONE->id, dirt = Block::DIRT->id, grass = Block::GRASS->id;
    for (int x = 0; x < w.tilesX; ++x)
        for (int y = 0; y < w.tilesY; ++y) {
            Tile& t = w.tileAt(x, y);
            const int id = t.blockId();
            // Only stone, dirt and grass are opened; anything else keeps its tile even where the
            // noise falls inside a window.
            if (id != stone && id != dirt && id != grass) continue;
            const double v = noise[static_cast<size_t>(y) * w.tilesX + x];
            if (y <= TUNNELS_END_Y) {
                // In these rows the tunnel window alone counts, and a tile holding liquid stays
                // closed.
                if (y > TUNNELS_TOP_Y && TUNNEL_WINDOW.holds(v) && t.liquidId() == 0) {
                    if (id == grass) blockItem(Item::GRASS)->removeItem(x, y, t.blockData(), false);
                    else t.setBlockId(0);
                }
            } else if (CAVE_WINDOW.holds(v)) {
                t.setBlockId(0);
                // The draw is spent whether or not a stalactite fits; testing the fit first would
                // shift the draws that follow.
                if (Random::probability() < CHANCE_CAVE_STALACTITE && stalactiteFits(x, y - 1)) placeStalactite(x, y - 1);
            } else if (inWaterWindow(v) && y >= DRY_ROOF_BEG_Y && y <= WATER_END_Y) {
                // Rows from DRY_ROOF_BEG_Y to just before WATER_BEG_Y are opened but stay dry,
                // which leaves air over the water. Magma caverns are cut the same way, except that
                // MAGMA_END_Y itself is left out while WATER_END_Y is taken in.
                t.setBlockId(0);
                if (y >= WATER_BEG_Y) {
                    w.setLiquid(x, y, Liquids::WATER_ID);
                } else {
                    roofStalactite(x, y - 1);
                }
            } else if (y >= MAGMA_ROOF_BEG_Y && y < MAGMA_END_Y && inMagmaWindow(v)) {
                t.setBlockId(0);
                if (y >= MAGMA_BEG_Y) {
                    w.setLiquid(x, y, Liquids::MAGMA_ID);
                } else {
                    roofStalactite(x, y - 1);
                }
            }
        }
}

// --- pockets and the settle sweep ---

void CavesGenerator::setFlags(int x, int y, uint8_t flags) {
    // The rows of one column lie side by side, which settle relies on to read eight of them at
    // once.
    uint8_t& kept = _cells[static_cast<size_t>(x) * _height + y];
    // LIQUID is the lowest bit, so the difference is 1, 0 or -1 and the column's count follows it.
    // It needs the old flags and so has to come before they are overwritten.
    if (y >= SETTLE_BEG_Y && y <= SETTLE_END_Y) _settling[static_cast<size_t>(x)] += (flags & LIQUID) - (kept & LIQUID);
    kept = flags;
}

// Blocks other than stone leave no mark: without liquid, such a tile counts as open in the sweep.
void CavesGenerator::refresh(int x, int y) {
    const Tile& t = world.tileAt(x, y);
    setFlags(x, y, static_cast<uint8_t>((t.liquidId() != 0 ? LIQUID : 0) | (t.blockId() == Block::STONE->id ? STONE : 0)));
}

// Both tables start at zero because setFlags adds only the difference from the flags it replaces;
// a leftover count would stay wrong for good.
void CavesGenerator::beginSettling() {
    _width = world.tilesX;
    _height = world.tilesY;
    _cells.assign(static_cast<size_t>(_width) * _height, 0);
    _settling.assign(static_cast<size_t>(_width), 0);
    _drains = 0;
    // Row by row through the tiles, which lie row by row.
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) refresh(x, y);
}

void CavesGenerator::clearLiquid(int x, int y) {
    Tile& t = world.tileAt(x, y);
    t.setLiquidId(0);
    t.setLiquidState(0);
    t.setLiquidTimeCounter(0);
    setFlags(x, y, at(x, y) & static_cast<uint8_t>(~LIQUID));
}

// Drains the pocket around the tile if its row is closed on both sides, by stone or the world's
// border, and each column is filled right up to a stone roof. Air met in the row or on the climb
// leaves the pocket as it is. With stone at columns 95 and 108 and x = 100, left becomes 96 and
// right 107.
void CavesGenerator::normalizeLiquid(int x, int y) {
    if (_cells.empty()) beginSettling();
    cell(x, y);
    if (!liquidAt(x, y)) return;
    // Walks from column x one way until stone at row y; every liquid column on the way must
    // reach a stone roof within MAX_CLIMB rows. False when the pocket is open.
    auto walk = [&](int c, int dx, int& edge) {
        for (;; c += dx) {
            if (c < 0 || c >= _width) {
                edge = c < 0 ? 0 : _width - 1;
                return true;
            }
            if (at(c, y) & STONE) {
                edge = c - dx;
                return true;
            }
            if (!(at(c, y) & LIQUID)) return false;
            bool roofed = false;
            // Twelve rows of liquid without stone count as open too, and so does reaching the top
            // of the world.
            for (int k = 1; k <= MAX_CLIMB && y - k >= 0; ++k) {
                const uint8_t above = at(c, y - k);
                if (above & STONE) {
                    roofed = true;
                    break;
                }
                if (!(above & LIQUID)) return false;
            }
            if (!roofed) return false;
        }
    };
    int left = 0, right = 0;
    // The second walk starts at x + 1, as the first has already climbed column x; if x + 1 is
    // stone, right comes back as x.
    if (!walk(x, -1, left) || !walk(x + 1, 1, right)) return;
    // Sealed at the sides: no liquid beside the edge columns as high as their liquid goes.
    auto sealed = [&](int edge, int beside) {
        // The walks have closed row y itself, so this starts one row higher: liquid beside the
        // edge column there means the pocket goes on over the stone.
        for (int r = y - 1; r >= 0 && liquidAt(edge, r); --r)
            if (liquidAt(beside, r)) return false;
        return true;
    };
    if (!sealed(left, left - 1) || !sealed(right, right + 1)) return;

    for (int c = left; c <= right; ++c) {
        int r = y;
        // Empties the column upward and stops at the roof. With stone at row 200 and y = 205, rows
        // 205-201 are cleared, r ends at 200 and the stalactite is tried at 201. Liquid under row
        // y is left to settle.
        for (; r >= 0 && liquidAt(c, r); --r) {
            if (world.tileAt(c, r).blockId() != 0) generator->removeBlock(c, r);
            clearLiquid(c, r);
            // clearLiquid carries the old stone flag over, so the tile is read again in case a
            // block was taken out.
            refresh(c, r);
        }
        if (r < 0) continue;
        roofStalactite(c, r + 1);
    }
    ++_drains;
    settle();
}

// One sweep takes the liquid from tiles that are open to the left, right or below. The loss
// spreads rightward within a sweep but not leftward: water at columns 10-14 over stone, open at
// column 9, is gone in one sweep, while open only at column 15 it loses just column 14.
void CavesGenerator::settle() {
    static_assert(std::endian::native == std::endian::little, "eight rows are read as the bytes of one word");
    if (_cells.empty()) beginSettling();
    // A tile's fate in the sweep hangs on its left neighbour as the sweep left it and on its
    // right and lower neighbours as they were, for those are visited after it: no tile of a
    // column waits on another of the same column. So eight rows are decided at once, each byte
    // one tile, and only the tiles that lose their liquid are written.
    constexpr uint64_t ONES = 0x0101010101010101ULL;
    // Stone is the bit above liquid, so the shift lays both on the lowest bit, and the mask drops
    // what slides in from the next byte. A byte of 2, stone alone, becomes 1.
    auto closed = [](uint64_t eight) { return (eight | (eight >> 1)) & ONES; };  // liquid or stone
    // memcpy reads the eight bytes from any address, aligned or not.
    auto load = [](const uint8_t* at) {
        uint64_t eight;
        std::memcpy(&eight, at, sizeof eight);
        return eight;
    };
    // Stops one row short of the world's bottom at the latest, so that reading from column + y + 1
    // stays within the column.
    const int last = std::min(SETTLE_END_Y, _height - 2);
    for (int x = 0; x < _width; ++x) {
        // A column with no liquid in the rows swept has nothing to lose.
        if (_settling[static_cast<size_t>(x)] == 0) continue;
        const uint8_t* column = &_cells[static_cast<size_t>(x) * _height];
        int y = SETTLE_BEG_Y;
        for (; y + 8 <= last + 1; y += 8) {
            const uint64_t liquid = load(column + y) & ONES;
            if (!liquid) continue;
            uint64_t open = ~closed(load(column + y + 1));
            // At the world's border there is no neighbour to add, so the border itself counts as
            // closed.
            if (x > 0) open |= ~closed(load(column + y - _height));
            if (x + 1 < _width) open |= ~closed(load(column + y + _height));
            // lose has at most the lowest bit of each byte set, and the step strips one bit per
            // turn. The first row is the lowest byte, so a bit at position 24 means 24 / 8 = 3,
            // row y + 3.
            for (uint64_t lose = liquid & open; lose; lose &= lose - 1) {
                const int row = y + std::countr_zero(lose) / 8;
                clearLiquid(x, row);
            }
        }
        // Up to seven rows are left over and go one at a time. Going down, the tile below is still
        // unswept when it is read, so the outcome matches the rule for eight.
        for (; y <= last; ++y) {
            if (!(column[y] & LIQUID)) continue;
            const bool open = (x > 0 && !(column[y - _height] & (LIQUID | STONE))) ||
                              (x + 1 < _width && !(column[y + _height] & (LIQUID | STONE))) ||
                              !(column[y + 1] & (LIQUID | STONE));
            if (open) clearLiquid(x, y);
        }
    }
}

// --- puddles ---

void CavesGenerator::addPuddles(int x, int y) {
    World& w = world;
    auto stone = [&](int cx, int cy) { return w.inside(cx, cy) && w.tileAt(cx, cy).blockId() == Block::STONE->id; };
    auto liquid = [&](int cx, int cy) { return w.inside(cx, cy) && w.tileAt(cx, cy).liquidId() != 0; };
    if (w.hasHardBlock(x, y)) return;
    // Drops to the tile over the first stone found. The row is tested again after the loop, since
    // the fall may end between the water rows and the magma rows.
    for (int r = y + 1; r <= PUDDLE_BOTTOM_Y && r < w.tilesY; ++r)
        if (stone(x, r)) {
            y = r - 1;
            break;
        }
    if (y > WATER_END_Y && y < MAGMA_ROOF_BEG_Y) return;
    // Stone on the left makes x the basin's first column, so a basin is accepted from its left end
    // only.
    if (!w.inside(x, y) || liquid(x, y) || !stone(x - 1, y) || !w.inside(x + 1, y) || !w.hasEmptyBlock(x + 1, y)) return;

    int wall = -1;
    // With x = 100, a wall at column 110 gives the widest basin, columns 100-109; a wall at 111 is
    // out of reach.
    for (int c = x + 1; c <= x + PUDDLE_MAX_WIDTH && c < w.tilesX; ++c) {
        if (liquid(c, y)) return;
        if (stone(c, y)) {
            wall = c;
            break;
        }
        // Stone has to lie one or two rows down, so these columns are at most two rows deep.
        // Liquid met before it gives up the whole basin.
        bool bottom = false;
        for (int r = y + 1; r <= y + 2 && !bottom; ++r) {
            if (!w.inside(c, r) || liquid(c, r)) return;
            bottom = stone(c, r);
        }
        if (!bottom) return;
    }
    if (wall < 0) return;
    // Stone beside the basin's outer columns all the way down to their bottoms.
    auto walled = [&](int c, int beside) {
        // Below the world the stone test answers no, so the row check is what ends the loop there.
        for (int r = y + 1; !stone(c, r); ++r)
            if (r >= w.tilesY || !stone(beside, r)) return false;
        return true;
    };
    if (!walled(x, x - 1) || !walled(wall - 1, wall)) return;

    // Filling begins only after the whole basin has passed, so a refused one keeps its blocks.
    for (int c = x; c < wall; ++c)
        for (int r = y; r < PUDDLE_LOWEST_Y && !stone(c, r); ++r) {
            if (w.tileAt(c, r).blockId() != 0) generator->removeBlock(c, r);
            int liquidId = 0;
            // Between the two zones a tile takes the liquid of the one above, which was filled
            // just before: a basin two rows deep that begins at WATER_END_Y gets water in both.
            if (r >= MAGMA_ROOF_BEG_Y) liquidId = Liquids::MAGMA_ID;
            else if (r >= PUDDLE_BEG_Y && r <= WATER_END_Y) liquidId = Liquids::WATER_ID;
            else if (r > WATER_END_Y) liquidId = w.tileAt(c, r - 1).liquidId();
            if (liquidId != 0) w.setLiquid(c, r, liquidId);
        }
}

// --- flora ---

bool CavesGenerator::hasCoralInRegion(int x, int y, int w, int h) const {
    return world.hasBlocks(x, y, w, h, Block::BLUE_CORAL->id) || world.hasBlocks(x, y, w, h, Block::GREEN_CORAL->id);
}

void CavesGenerator::addFlora(const std::vector<double>& noise) {
    World& w = world;
    if (noise.size() < w.tiles.size()) throw GenerationError("caves: the noise field is smaller than the grid");
    const int stoneId = Block::STONE->id;
    auto stone = [&](int cx, int cy) { return w.inside(cx, cy) && w.tileAt(cx, cy).blockId() == stoneId; };
    for (int x = 0; x < w.tilesX; ++x)
        for (int y = SETTLE_BEG_Y; y <= SETTLE_END_Y && y < w.tilesY; ++y) {
            const Tile& t = w.tileAt(x, y);
            if (t.blockId() != 0) continue;
            const double v = noise[static_cast<size_t>(y) * w.tilesX + x];
            // Water cavern tiles, the dry roof rows included, get coral or nothing.
            if (y >= DRY_ROOF_BEG_Y && y < WATER_END_Y && inWaterWindow(v)) {
                // The draw comes before the search, so the 11 by 11 region around the tile is
                // scanned for few tiles only; the colour is drawn last, once a coral is certain.
                if (t.liquidId() != 0 && Random::probability() < CHANCE_CORAL && !hasCoralInRegion(x - 5, y - 5, 11, 11))
                    w.setBlock(x, y, Random::nextBool() ? *Block::BLUE_CORAL : *Block::GREEN_CORAL);
                continue;
            }
            if ((y >= MAGMA_ROOF_BEG_Y && y < MAGMA_END_Y && inMagmaWindow(v)) || t.liquidId() != 0) continue;
            if (y >= MAGMA_ROOF_BEG_Y) {
                // A fireflower that fails on its draw, its spacing or its ground still leaves the
                // tile a chance of eggs, with a fresh draw.
                if (Random::probability() < CHANCE_FIREFLOWER && !w.hasBlocks(x - 3, y - 3, 7, 7, Block::FIREFLOWER->id) &&
                    stone(x, y + 1)) {
                    blockItem(Item::FIREFLOWER)->setItem(x, y);
                } else if (Random::probability() < CHANCE_SLUG_EGGS && (stone(x, y - 1) || stone(x, y + 1))) {
                    blockItem(Item::SLUG_EGGS)->setItem(x, y);
                    // hasBlock confirms that the eggs were really set, so the bit can't land in
                    // the data of some other block.
                    if (Random::probability() < CHANCE_SLUG && w.hasBlock(x, y, *Block::SLUG_EGGS)) {
                        Tile& eggs = w.tileAt(x, y);
                        eggs.setBlockData(eggs.blockData() | SLUG_IN_EGGS_BIT);
                    }
                }
            } else if (y <= FLORA_END_Y) {
                // If this fails, a mushroom is tried, but its draw is spent only over stone,
                // unlike the fireflower's, which comes before its ground test.
                if (Random::probability() < CHANCE_PERESVET && !w.hasBlocks(x - 4, y - 4, 9, 9, Block::PERESVET->id)) {
                    blockItem(Item::PERESVET)->setItem(x, y);
                } else if (stone(x, y + 1) && Random::probability() < CHANCE_MUSHROOM) {
                    // Row 179 still gets a red mushroom, row 180 the witches' one.
                    blockItem(y < WITCHES_MUSHROOM_BEG_Y ? Item::RED_MUSHROOM : Item::WITCHES_MUSHROOM)->setItem(x, y);
                }
            }
        }
}

}  // namespace tessaly
