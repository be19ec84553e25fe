#include "Collision.h"

#include <cmath>

#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/DoorBlocks.h"
#include "worlds/blocks/PlateBlock.h"
#include "worlds/entities/Entity.h"

namespace tessaly {

namespace {

constexpr int CELL = Tile::SIZE;
constexpr int HALF = Tile::HALF_SIZE;
constexpr double DEAD_ZONE = 0.1;
constexpr double STEP_UP_PROBE = 16;
constexpr double PLATE_KICK = 4.5;
constexpr double SUBMERGED_PLATE_KICK = 9;
constexpr int LADDER_TOLERANCE = 8;
constexpr int SUBMERGED_LEVEL = 2;
// Far beyond any grid, near enough that every conversion to int is defined.
constexpr double FAR = 1 << 30;

// Truncates toward zero into [lo, hi]. NaN and reals past a bound land on it, so no real outside
// the integers' range is ever converted.
int truncIn(double v, int lo, int hi) {
    if (!(v > lo)) return lo;
    if (v >= hi) return hi;
    return static_cast<int>(v);
}
int ceilIn(double v, int lo, int hi) { return truncIn(std::ceil(v), lo, hi); }
// A cell index of any real, possibly outside the grid.
int cellOf(double v) { return truncIn(v / CELL, -static_cast<int>(FAR), static_cast<int>(FAR)); }

enum class Kind { EMPTY, HARD, BOTTOM_PLATE, TOP_PLATE, OTHER };

const Block* blockOf(const Tile& tile) { return Block::byId(tile.blockId()); }

bool isHard(const Tile& tile) {
    const Block* block = blockOf(tile);
    return block && block->hard;
}

// Plates are never hard, so the cast runs only for the few soft blocks.
Kind kindOf(const Tile& tile) {
    const Block* block = blockOf(tile);
    if (!block) return Kind::EMPTY;
    if (block->hard) return Kind::HARD;
    if (dynamic_cast<const PlateBlock*>(block)) {
        return PlateBlock::isTop(tile.blockData()) ? Kind::TOP_PLATE : Kind::BOTTOM_PLATE;
    }
    return Kind::OTHER;
}

bool isPlate(Kind kind) { return kind == Kind::BOTTOM_PLATE || kind == Kind::TOP_PLATE; }

// The cell at a column and row, null outside the grid.
Tile* cellAt(World& w, int column, int row) { return w.inside(column, row) ? &w.tileAt(column, row) : nullptr; }

// The box's spanned columns: every column holding a pixel of it, clamped to the grid.
struct Span {
    int from;
    int to;
};
Span columnsOf(const World& w, double x, int width) {
    return {truncIn(x / CELL, 0, w.tilesX), ceilIn((x + width) / CELL, 0, w.tilesX)};
}
Span rowsOf(const World& w, double y, int height) {
    return {truncIn(y / CELL, 0, w.tilesY), ceilIn((y + height) / CELL, 0, w.tilesY)};
}

// Whether `test` (column, tile) holds for a cell under the box: columns outer, rows inner, the
// first that holds ends the walk.
template <class Test>
bool anyCellUnder(World& w, const Point& position, int width, int height, Test test) {
    const Span columns = columnsOf(w, position.x, width);
    const Span rows = rowsOf(w, position.y, height);
    for (int c = columns.from; c < columns.to; ++c)
        for (int r = rows.from; r < rows.to; ++r)
            if (test(c, w.tileAt(c, r))) return true;
    return false;
}

// The first hard cell of the row under the box's spanned columns; it becomes bottomTileCollided.
bool firstHardInRow(World& w, double x, int width, int row) {
    const Span columns = columnsOf(w, x, width);
    for (int c = columns.from; c < columns.to; ++c) {
        Tile& tile = w.tileAt(c, row);
        if (isHard(tile)) {
            Collision::bottomTileCollided = &tile;
            return true;
        }
    }
    return false;
}

// The cell ahead of a plate walker in row `row`: the one the horizontal move reaches while the
// box lies wholly beside it. Null when vx is 0 or the column lies outside the grid.
Tile* cellAhead(World& w, double x, int width, double vx, int row) {
    if (vx > 0) {
        const double a = x + width + vx;
        const int column = cellOf(a);
        const double edge = static_cast<double>(column) * CELL;
        if (x + width <= edge && a >= edge) return cellAt(w, column, row);
    } else if (vx < 0) {
        const double a = x + vx;
        const int column = cellOf(a);
        const double edge = static_cast<double>(column) * CELL + CELL;
        if (x >= edge && a <= edge) return cellAt(w, column, row);
    }
    return nullptr;
}

// The move along one axis, cut short where it would leave [0, border]; marks the edge it meets.
// Past both edges at once the far one wins.
double stopAtBorders(double from, double move, int size, double border, bool& low, bool& high) {
    double kept = move;
    if (from + move < 0) {
        low = true;
        kept = -from;
    }
    if (from + move + size > border) {
        high = true;
        kept = border - (from + size);
    }
    return kept;
}

}  // namespace

void Collision::tileCollision(const Point& position, Point& velocity, int width, int height) {
    sweep<false>(position, velocity, width, height);
}

void Collision::tileCollisionEx(const Point& position, Point& velocity, int width, int height) {
    sweep<true>(position, velocity, width, height);
}

template <bool WITH_PLATES>
void Collision::sweep(const Point& position, Point& velocity, int width, int height) {
    top = bottom = left = right = false;
    tileCollided = nullptr;
    if (velocity.x > -DEAD_ZONE && velocity.x < DEAD_ZONE) velocity.x = 0;
    if (velocity.y > -DEAD_ZONE && velocity.y < DEAD_ZONE) velocity.y = 0;
    if (!world) return;
    World& w = *world;
    const double x = position.x;
    const double y = position.y;
    const double vx = velocity.x;
    const double vy = velocity.y;
    const double tx = x + vx;
    const double ty = y + vy;
    double mx = stopAtBorders(x, vx, width, w.borderX, left, right);
    double my = stopAtBorders(y, vy, height, w.borderY, top, bottom);

    // The window lies around the current place, so a move longer than a cell can pass cells.
    const int c0 = truncIn(x / CELL - 1, 0, w.tilesX);
    const int c1 = truncIn((x + width) / CELL + 2, 0, w.tilesX);
    const int r0 = truncIn(y / CELL - 1, 0, w.tilesY);
    const int r1 = truncIn((y + height) / CELL + 2, 0, w.tilesY);
    // Corner memory: the last side hit and the last ground or ceiling hit.
    int hc = -1, hr = -1, vr = -1;
    for (int c = c0; c < c1; ++c) {
        const double px = static_cast<double>(c) * CELL;
        for (int r = r0; r < r1; ++r) {
            Tile& tile = w.tileAt(c, r);
            double cellTop = static_cast<double>(r) * CELL;
            double cellBottom = cellTop + CELL;
            if constexpr (WITH_PLATES) {
                if (tile.blockId() == 0) continue;
                const Kind kind = kindOf(tile);
                if (kind == Kind::BOTTOM_PLATE) {
                    cellTop += HALF;
                } else if (kind == Kind::TOP_PLATE) {
                    cellBottom -= HALF;
                } else if (kind != Kind::HARD) {
                    continue;
                }
            } else {
                if (!isHard(tile)) continue;
            }
            if (!(tx + width > px && tx < px + CELL && ty + height > cellTop && ty < cellBottom)) continue;
            if (y + height <= cellTop) {
                bottom = true;
                tileCollided = &tile;
                vr = r;
                if (hc != c) my = cellTop - (y + height);
            } else if (x + width <= px) {
                right = true;
                tileCollided = &tile;
                hc = c;
                hr = r;
                if (vr != r) mx = px - (x + width);
            } else if (x >= px + CELL) {
                left = true;
                tileCollided = &tile;
                hc = c;
                hr = r;
                if (vr != r) mx = px + CELL - x;
            } else if (y >= cellBottom) {
                top = true;
                tileCollided = &tile;
                vr = r;
                my = cellBottom - y;
                if (hr == r) mx = vx;
            }
        }
    }
    velocity.x = mx;
    velocity.y = my;
}

bool Collision::bottomCollision(const Point& position, int width, int height) {
    bottomTileCollided = nullptr;
    if (!world) return false;
    World& w = *world;
    const double probe = (position.y + height) / CELL;
    if (probe >= w.tilesY) return true;  // standing on the world's bottom edge
    if (!(probe > -1)) return false;  // above the grid: nothing to stand on
    return firstHardInRow(w, position.x, width, static_cast<int>(probe));
}

bool Collision::topCollision(const Point& position, int width, int /*height*/) {
    bottomTileCollided = nullptr;
    if (!world) return false;
    World& w = *world;
    const double probe = (position.y - 1) / CELL;
    // Row 0 itself counts as a ceiling.
    if (probe < 1) return true;
    if (!(probe < w.tilesY)) return false;
    return firstHardInRow(w, position.x, width, static_cast<int>(probe));
}

template <bool REVERSED>
bool Collision::stepUp(const Point& position, Point& velocity, int width, int height, Tile* ahead, double kick) {
    _plateVelocity = {velocity.x, REVERSED ? STEP_UP_PROBE : -STEP_UP_PROBE};
    tileCollision(position, _plateVelocity, width, height);
    if (top || bottom || left || right) return false;
    velocity.y += REVERSED ? kick : -kick;
    bottomTileCollided = ahead;
    return true;
}

bool Collision::plateCollision(Point& position, Point& velocity, int width, int height, bool submerged) {
    return plate<false>(position, velocity, width, height, submerged ? SUBMERGED_PLATE_KICK : PLATE_KICK);
}

bool Collision::plateReverseCollision(Point& position, Point& velocity, int width, int height) {
    return plate<true>(position, velocity, width, height, PLATE_KICK);
}

// Upright, the box's leading edge is its feet and it rests on bottom plates; reversed, its head,
// hanging from top plates. The comparisons keep each direction's own arithmetic.
template <bool REVERSED>
bool Collision::plate(Point& position, Point& velocity, int width, int height, double kick) {
    if (!world) return false;
    World& w = *world;
    const double lead = REVERSED ? std::trunc(position.y / CELL) : std::ceil((position.y + height) / CELL) - 1;
    if (!(lead < w.tilesY) || !(lead >= 0)) return false;
    const int f = static_cast<int>(lead);
    const double rowTop = static_cast<double>(f) * CELL;
    // The plate's face in the lead row, and the lead row's far side, toward the next row.
    const double face = rowTop + HALF;
    const double rowEdge = REVERSED ? rowTop : rowTop + CELL;
    const Kind nearPlate = REVERSED ? Kind::TOP_PLATE : Kind::BOTTOM_PLATE;
    const Kind farPlate = REVERSED ? Kind::BOTTOM_PLATE : Kind::TOP_PLATE;
    // The box's y when its leading edge lies on `line`.
    auto placed = [&](double line) { return REVERSED ? line : line - height; };
    // This step's move carries the leading edge onto `line` from before it.
    auto crosses = [&](double line) {
        return REVERSED ? position.y > line && position.y + velocity.y <= line
                        : position.y + height < line && position.y + height + velocity.y >= line;
    };
    auto hold = [&](double line, Tile& tile) {
        position.y = placed(line);
        if (REVERSED ? velocity.y < 0 : velocity.y > 0) velocity.y = 0;
        bottomTileCollided = &tile;
        return true;
    };
    Tile* ahead = cellAhead(w, position.x, width, velocity.x, f);
    const Kind aheadKind = ahead ? kindOf(*ahead) : Kind::EMPTY;

    // From full-cell ground onto a plate.
    if ((REVERSED ? position.y : position.y + height) == rowEdge && aheadKind == nearPlate &&
        stepUp<REVERSED>(position, velocity, width, height, ahead, kick)) {
        return true;
    }
    const Span columns = columnsOf(w, position.x, width);
    for (int c = columns.from; c < columns.to; ++c) {
        Tile& tile = w.tileAt(c, f);
        if (kindOf(tile) != nearPlate) continue;
        bool held = position.y == placed(face);
        if (held && (aheadKind == Kind::HARD || aheadKind == farPlate) &&
            stepUp<REVERSED>(position, velocity, width, height, ahead, kick)) {
            return true;
        }
        if (held || crosses(face)) return hold(face, tile);
    }
    const int next = REVERSED ? f - 1 : f + 1;
    if (next < 0 || next >= w.tilesY) return false;
    for (int c = columns.from; c < columns.to; ++c) {
        Tile& tile = w.tileAt(c, next);
        if (kindOf(tile) != farPlate) continue;
        if (position.y == placed(rowEdge) || crosses(rowEdge)) return hold(rowEdge, tile);
    }
    return false;
}

bool Collision::liquidCollision(const Point& position, int width, int height) {
    liquidId = -1;
    if (!world) return false;
    return !anyCellUnder(*world, position, width, height, [](int, const Tile& tile) {
        const int liquid = tile.liquidId();
        if (liquid != 0) liquidId = liquid;
        return liquid == 0 || tile.liquidState() < SUBMERGED_LEVEL;
    });
}

bool Collision::magmaCollision(const Point& position, int width, int height) {
    if (!world) return false;
    return anyCellUnder(*world, position, width, height,
                        [](int, const Tile& tile) { return tile.liquidId() == Liquids::MAGMA_ID; });
}

bool Collision::ladderCollision(const Point& position, int width, int height) {
    if (!world) return false;
    return anyCellUnder(*world, position, width, height, [&](int c, const Tile& tile) {
        // A box that reaches past the column's tolerance does not climb it, whatever it holds.
        const double ladderLeft = static_cast<double>(c) * CELL;
        return position.x - ladderLeft >= -LADDER_TOLERANCE &&
               (position.x + width) - (ladderLeft + CELL) <= LADDER_TOLERANCE &&
               dynamic_cast<const LadderBlock*>(blockOf(tile)) != nullptr;
    });
}

bool Collision::lineCollision(double x1, double y1, double x2, double y2) { return line<false>(x1, y1, x2, y2); }

bool Collision::lineAndPlateCollision(double x1, double y1, double x2, double y2) {
    return line<true>(x1, y1, x2, y2);
}

template <bool WITH_PLATES>
bool Collision::line(double x1, double y1, double x2, double y2) {
    if (!world) return false;
    World& w = *world;
    const double ax = std::floor(x1), ay = std::floor(y1);
    const double bx = std::floor(x2), by = std::floor(y2);
    if (cellOf(ax) == cellOf(bx) && cellOf(ay) == cellOf(by)) return false;
    const double d = std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay));
    const double sx = (bx - ax) / d;
    const double sy = (by - ay) / d;
    double px = ax, py = ay;
    int lastColumn = -1, lastRow = -1;
    for (;;) {
        px += sx;
        py += sy;
        if ((ax < bx && px > bx) || (ax > bx && px < bx)) return false;
        if ((ay < by && py > by) || (ay > by && py < by)) return false;
        const int c = cellOf(px);
        const int r = cellOf(py);
        if (c == lastColumn && r == lastRow) continue;
        // Outside the grid nothing blocks the line.
        if (w.inside(c, r)) {
            const Tile& tile = w.tileAt(c, r);
            if (WITH_PLATES ? (tile.blockId() != 0 && (isHard(tile) || isPlate(kindOf(tile)))) : isHard(tile)) {
                return true;
            }
        }
        lastColumn = c;
        lastRow = r;
    }
}

bool Collision::entityWithEntityCollision(const Entity& a, const Entity& b) {
    return rectWithRectCollision(a.position.x, a.position.y, a.width, a.height, b.position.x, b.position.y, b.width,
                                 b.height);
}

bool Collision::entityWithRectangleCollision(const Entity& e, double x, double y, int w, int h) {
    return rectWithRectCollision(e.position.x, e.position.y, e.width, e.height, x, y, w, h);
}

bool Collision::entityWithPointCollision(const Entity& e, double x, double y) {
    return e.position.x < x && x < e.position.x + e.width && e.position.y < y && y < e.position.y + e.height;
}

bool Collision::entityWithEllipticCollision(const Entity& e, double cx, double cy, double radius) {
    const double x1 = e.position.x, x2 = x1 + e.width;
    const double y1 = e.position.y, y2 = y1 + e.height;
    const double corners[4][2] = {{x1, y1}, {x2, y1}, {x1, y2}, {x2, y2}};
    for (const auto& p : corners) {
        if (std::sqrt((p[0] - cx) * (p[0] - cx) + (p[1] - cy) * (p[1] - cy)) <= radius) return true;
    }
    return false;
}

bool Collision::rectWithRectCollision(double x1, double y1, int w1, int h1, double x2, double y2, int w2, int h2) {
    return x1 + w1 > x2 && x1 < x2 + w2 && y1 + h1 > y2 && y1 < y2 + h2;
}

}  // namespace tessaly
