#pragma once
// Where a rule's rectangle may stand: on ground in one of four windows just beyond the edges of
// the view, out of sight but near enough to come into play.

#include <vector>

#include "worlds/mobs_spawn/MobSpawn.h"

namespace tessaly {

class World;

class MobSpawnPosition {
public:
    enum Side { LEFT_SIDE = 0, RIGHT_SIDE = 1, TOP_SIDE = 2, BOTTOM_SIDE = 3 };

    // How far beyond the view's edges the windows lie, in tiles.
    static constexpr int SIDE_NEAR = 10;
    static constexpr int SIDE_FAR = 15;
    static constexpr int ROW_NEAR = 5;
    static constexpr int ROW_FAR = 15;
    // The least span of a window that can be drawn from: the largest rectangle of a rule.
    static constexpr int MIN_WINDOW_SPAN = MobSpawnBase::MAX_SIZE;
    // Tiles without a hard block under the ground row that make a drop no creature is put over.
    static constexpr int DEEP_HOLE = 4;
    // Rows above the ground row where the liquid count of a column starts.
    static constexpr int LIQUID_ABOVE_GROUND = 3;
    static constexpr int MAX_LIQUID = 2;

    explicit MobSpawnPosition(const World& world) : _world(world) {}

    // The windows of the current view (the world's screen, or the default view without one).
    void init();
    // The windows of a view whose first column and row are (tileX, tileY) and whose column and
    // row just past the last are (endTileX, endTileY).
    void init(int tileX, int tileY, int endTileX, int endTileY);
    // A spot for the rule: true with resultX, resultY the rectangle's top-left tile.
    bool find(const MobSpawnBase& rule, SpawnSearch search);

    const std::vector<Side>& availableSides() const { return _availableSides; }

    int resultX = 0;
    int resultY = 0;
    int minSpawnY = 0;
    int maxSpawnY = 0;

private:
    // The row the rectangle's bottom rests on, searched from `row`; -1 for none.
    int groundRow(int x, int width, int row, SpawnSearch search) const;
    bool overDeepHole(int x, int width, int ground) const;
    bool inDeepLiquid(int x, int width, int ground) const;
    bool inSight(int x, int y, int width, int height) const;

    const World& _world;
    int _viewX = 0, _viewY = 0, _viewEndX = 0, _viewEndY = 0;
    int _begLeftX = 0, _endLeftX = 0;
    int _begRightX = 0, _endRightX = 0;
    int _begTopY = 0, _endTopY = 0;
    int _begBottomY = 0, _endBottomY = 0;
    std::vector<Side> _availableSides;
};

}  // namespace tessaly
