#pragma once
#include <optional>

#include "utils/Point.h"

namespace tessaly {

class World;

// Where the tutorial's world arrows point: plain searches over the tile grid, run every fixed
// step while their step is shown.
namespace tutorial_targets {

struct TileTarget {
    int x = 0;
    int y = 0;
    bool operator==(const TileTarget&) const = default;
};

// The view's tile rectangle, ends exclusive.
struct TileView {
    int tileX = 0;
    int tileY = 0;
    int endTileX = 0;
    int endTileY = 0;
};

// Around the player's top-left corner (2 columns each side, 2 rows up to 4 down), row by row
// from the top, each row from the left.
// A dirt or grass tile not under something hard or under a tree's root or trunk.
std::optional<TileTarget> digTarget(const World& world, Point player);
// An empty or plant tile over a hard one.
std::optional<TileTarget> buildTarget(const World& world, Point player);

// Over the view, the topmost qualifying tile of each column; of those the one whose column is
// nearest the player's, the leftmost on a tie.
// The trunk tile just above the lowest tile of a tree that stands on solid ground.
std::optional<TileTarget> treeTarget(const World& world, const TileView& view, Point player);
std::optional<TileTarget> workbenchTarget(const World& world, const TileView& view, Point player);

}  // namespace tutorial_targets

}  // namespace tessaly
