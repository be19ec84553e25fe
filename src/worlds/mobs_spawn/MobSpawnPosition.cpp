/*
 * Picks a random spot for a rule's rectangle just outside the view. init must run first: it turns
 * the view into four windows clamped to the world and lists the sides still wide enough. find then
 * draws a side, a column and a starting row, drops to the ground and rejects deep holes, deep
 * liquid and anything in view. A failed draw is not retried; the caller simply tries again on a
 * later pass.
 */
#include "worlds/mobs_spawn/MobSpawnPosition.h"

#include <algorithm>

#include "GameComponent.h"
#include "KazruScreen.h"
#include "utils/Random.h"
#include "worlds/World.h"

namespace tessaly {

void MobSpawnPosition::init() {
    if (const KazruScreen* screen = GameComponent::screen)
        init(screen->tileX, screen->tileY, screen->endTileX, screen->endTileY);
    else
        init(0, 0, KazruScreen::WIDTH_IN_TILES, KazruScreen::HEIGHT_IN_TILES);
}

void MobSpawnPosition::init(int tileX, int tileY, int endTileX, int endTileY) {
    _viewX = tileX;
    _viewY = tileY;
    _viewEndX = endTileX;
    _viewEndY = endTileY;
    // Clamping keeps windows on the grid, but it can shrink them. With tileX 100 the left window
    // is 85 to 90; with tileX 12 it is 0 to 2.
    const auto column = [&](int v) { return std::max(0, std::min(v, _world.tilesX - 1)); };
    const auto row = [&](int v) { return std::max(0, std::min(v, _world.tilesY - 1)); };
    _begLeftX = column(tileX - SIDE_FAR);
    _endLeftX = column(tileX - SIDE_NEAR);
    _begRightX = column(endTileX + SIDE_NEAR);
    _endRightX = column(endTileX + SIDE_FAR);
    _begTopY = row(tileY - ROW_FAR);
    _endTopY = row(tileY - ROW_NEAR);
    _begBottomY = row(endTileY + ROW_NEAR);
    _endBottomY = row(endTileY + ROW_FAR);
    minSpawnY = _begTopY;
    maxSpawnY = _endBottomY;

    _availableSides.clear();
    // A side squeezed below five tiles by the world's edge is dropped, so near a corner fewer
    // sides are drawn from. The 0 to 2 window above is too narrow.
    if (_endLeftX - _begLeftX >= MIN_WINDOW_SPAN) _availableSides.push_back(LEFT_SIDE);
    if (_endRightX - _begRightX >= MIN_WINDOW_SPAN) _availableSides.push_back(RIGHT_SIDE);
    if (_endTopY - _begTopY >= MIN_WINDOW_SPAN) _availableSides.push_back(TOP_SIDE);
    if (_endBottomY - _begBottomY >= MIN_WINDOW_SPAN) _availableSides.push_back(BOTTOM_SIDE);
}

bool MobSpawnPosition::find(const MobSpawnBase& rule, SpawnSearch search) {
    if (_availableSides.empty()) return false;
    const int w = rule.requiredWidth, h = rule.requiredHeight;
    const Side side = _availableSides[size_t(Random::nextInt(0, int(_availableSides.size()) - 1))];

    // The side limits one axis only: left and right use the full height from the top window to the
    // bottom one, top and bottom the full width. Subtracting the size keeps the far edge inside: a
    // width of 5 in columns 85 to 90 leaves just column 85.
    int firstX = _begLeftX, lastX = _endRightX - w;
    if (side == LEFT_SIDE) lastX = _endLeftX - w;
    if (side == RIGHT_SIDE) firstX = _begRightX, lastX = _endRightX - w;
    int firstY = _begTopY, lastY = _endBottomY - h;
    if (side == TOP_SIDE) lastY = _endTopY - h;
    if (side == BOTTOM_SIDE) firstY = _begBottomY;
    // A rectangle wider or taller than its window leaves nothing to draw from.
    if (lastX < firstX || lastY < firstY) return false;

    const int x = Random::nextInt(firstX, lastX);
    // The band bounds where the ground search starts, not where the ground may lie.
    const int start = std::max(rule.begY, std::min(Random::nextInt(firstY, lastY), rule.endY));
    // For ground this is the first row with a hard block, and the rectangle ends right above it:
    // ground 50 and height 3 give y 47.
    const int ground = groundRow(x, w, start, search);
    if (ground < 0) return false;
    const int y = ground - h;
    // The drop may carry a spot from the top window down into the view, so sight is tested on the
    // final place.
    if (y < 0 || inSight(x, y, w, h)) return false;
    resultX = x;
    resultY = y;
    return true;
}

int MobSpawnPosition::groundRow(int x, int width, int row, SpawnSearch search) const {
    // A fish may appear anywhere in open water: no footing is sought.
    if (search == SpawnSearch::FISH) return row;
    // The -1 left when no ground is met down to maxSpawnY is also caught by the comparison with
    // the starting row below.
    int ground = -1;
    for (int r = row; r <= maxSpawnY && ground < 0; ++r)
        if (_world.hasHardBlocks(x, r, width, 1)) ground = r;
    // Searched from inside the solid: no free rectangle stands there.
    if (ground <= row) return -1;
    if (overDeepHole(x, width, ground) || inDeepLiquid(x, width, ground)) return -1;
    return ground;
}

// One hard block is enough to make a ground row, so other columns may be open there. Counting from
// ground 50, a column open through row 52 has 3 and passes; open through row 53 it has 4 and
// refuses the whole rectangle.
bool MobSpawnPosition::overDeepHole(int x, int width, int ground) const {
    for (int column = x; column < x + width; ++column) {
        int open = 0;
        for (int r = ground; r < _world.tilesY && r < ground + DEEP_HOLE && !_world.hasHardBlock(column, r); ++r) ++open;
        if (open >= DEEP_HOLE) return true;
    }
    return false;
}

bool MobSpawnPosition::inDeepLiquid(int x, int width, int ground) const {
    for (int column = x; column < x + width; ++column) {
        int wet = 0;
        // Counts wet tiles down to the column's first hard block, however deep that is. With
        // ground 50, liquid in rows 48 and 49 passes, and row 47 as well makes 3 and refuses.
        for (int r = std::max(0, ground - LIQUID_ABOVE_GROUND); r < _world.tilesY && !_world.hasHardBlock(column, r); ++r)
            if (_world.hasLiquid(column, r)) ++wet;
        if (wet > MAX_LIQUID) return true;
    }
    return false;
}

bool MobSpawnPosition::inSight(int x, int y, int width, int height) const {
    // End columns and rows are exclusive, so a rectangle that only touches the view's edge is out
    // of sight.
    return x < _viewEndX && x + width > _viewX && y < _viewEndY && y + height > _viewY;
}

}  // namespace tessaly
