/*
 * Finds the tile a tutorial arrow should point at, by walking part of the tile grid until a test
 * accepts a tile. Two templates own the walk, one around the player and one over the view, and the
 * public functions differ in the test they pass. Nothing is kept between calls, so each answer
 * reflects the grid as it is now.
 */
#include "tutorial/watchers/TutorialTargets.h"

#include <algorithm>
#include <cstdlib>

#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Material.h"
#include "worlds/items/TreeItems.h"

namespace tessaly::tutorial_targets {

namespace {

template <class Test>
std::optional<TileTarget> regionSearch(const World& world, Point player, Test qualifies) {
    // Tiles are 32 pixels wide. A player at x 330 is at 10.3 tiles, so columns 8 to 12 are
    // searched; the clamps keep the loops on the grid at its edges.
    const int left = std::max(0, int(player.x / 32 - 2)), right = std::min(world.tilesX - 1, int(player.x / 32 + 2));
    const int top = std::max(0, int(player.y / 32 - 2)), bottom = std::min(world.tilesY - 1, int(player.y / 32 + 4));
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (qualifies(x, y)) return TileTarget{x, y};
    return std::nullopt;
}

template <class Test>
std::optional<TileTarget> viewSearch(const World& world, const TileView& view, Point player, Test qualifies) {
    const int playerColumn = int(player.x / 32);
    // The ends are exclusive here, so they clamp to the tile counts, not to the last index. An
    // empty view runs no loop and finds nothing.
    const int left = std::max(0, view.tileX), right = std::min(world.tilesX, view.endTileX);
    const int top = std::max(0, view.tileY), bottom = std::min(world.tilesY, view.endTileY);
    std::optional<TileTarget> best;
    for (int x = left; x < right; ++x)
        for (int y = top; y < bottom; ++y) {
            if (!qualifies(x, y)) continue;
            // The strict comparison settles ties by scan order: with the player in column 10, a
            // hit in column 8 stays when column 12 also qualifies.
            if (!best || std::abs(x - playerColumn) < std::abs(best->x - playerColumn)) best = TileTarget{x, y};
            break;  // only the column's topmost tile counts
        }
    return best;
}

bool holds(const World& world, int x, int y, const Block* block) {
    // The inside check comes before tileAt, so the tests may ask about neighbours beyond the grid
    // and simply get false.
    return block && world.inside(x, y) && world.tileAt(x, y).blockId() == block->id;
}

bool underTreeBase(const World& world, int x, int y) {
    if (!holds(world, x, y, Block::TREE)) return false;
    const int data = world.tileAt(x, y).blockData();
    return TreeItem::isRoot(data) || TreeItem::isTrunk(data);
}

}  // namespace

std::optional<TileTarget> digTarget(const World& world, Point player) {
    return regionSearch(world, player, [&world](int x, int y) {
        if (!holds(world, x, y, Block::DIRT) && !holds(world, x, y, Block::GRASS)) return false;
        // Tree tiles that are neither root nor trunk do not rule out the tile below them.
        return !world.hasHardBlock(x, y - 1) && !underTreeBase(world, x, y - 1);
    });
}

std::optional<TileTarget> buildTarget(const World& world, Point player) {
    return regionSearch(world, player, [&world](int x, int y) {
        const Block* block = world.blockAt(x, y);
        const bool open = world.tileAt(x, y).blockId() == 0 || (block && block->material == Material::PLANT);
        return open && world.hasHardBlock(x, y + 1);
    });
}

std::optional<TileTarget> treeTarget(const World& world, const TileView& view, Point player) {
    return viewSearch(world, view, player, [&world](int x, int y) {
        // With solid ground at row 20 the tree's lowest tile is row 19 and row 18 is chosen. A
        // tree one tile high never qualifies.
        return holds(world, x, y, Block::TREE) && TreeItem::isTrunk(world.tileAt(x, y).blockData()) &&
               holds(world, x, y + 1, Block::TREE) && world.hasHardBlock(x, y + 2);
    });
}

std::optional<TileTarget> workbenchTarget(const World& world, const TileView& view, Point player) {
    return viewSearch(world, view, player, [&world](int x, int y) { return holds(world, x, y, Block::WORKBENCH); });
}

}  // namespace tessaly::tutorial_targets
