/*
 * Builds a metal hall in a magma shaft and drives a tunnel out of each of its ends. generate draws
 * tiles until addMine accepts one. addMine runs its const tests before it stamps the layouts, sets
 * down the chest and digs, so a refused tile leaves the world as it was. Tests, chest and tunnels
 * all count from the hall's top-left corner (x0, y0), and their offsets have to agree with the
 * layouts' rows and columns.
 */
#include "worlds/generators/FireMinesGenerator.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "utils/Random.h"
#include "worlds/Direction.h"
#include "worlds/Item.h"
#include "worlds/ItemStack.h"
#include "worlds/TileEntity.h"
#include "worlds/World.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"
#include "worlds/generators/ChestFillGenerator.h"
#include "worlds/generators/WorldGenerator.h"
#include "worlds/items/BlockItem.h"
#include "worlds/tile_entities/ContainerTileEntities.h"

namespace tessaly {

namespace {
// Rows 2 and 3 the double ceiling with an opening at each end, the hall in rows 4-7 with the
// zombie's point, the floor in row 8 and a foundation under its middle in row 9.
const std::vector<std::string> MINE_WALLS = {
    "* * * * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * * *",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "* * * * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * * *",
};
const std::vector<std::string> MINE_BLOCKS = {
    "* * * * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * * *",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ - * * - @ @ @ @ @ @ @ @ @ @ @ @ @ - * * - @ @",
    "* * * * * * * * * * s * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * * *",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "* * * * * * * * * @ @ @ @ @ @ @ * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * * *",
};
// Slugs and eggs in the openings and the hall but its middle and end columns, louvres along
// row 5, and a slug column at each end hanging from row 4 to the floor.
const std::vector<std::string> MINE_TOP = {
    "* * * * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * * *",
    "* * * @ @ * * * * * * * * * * * * * * * @ @ * * *",
    "s @ @ @ @ @ @ @ @ @ @ @ * @ @ @ @ @ @ @ @ @ @ @ s",
    "* @ @ # # @ @ @ @ @ @ # * # @ @ @ @ @ @ # # @ @ *",
    "* @ @ @ @ @ @ @ @ @ @ @ * @ @ @ @ @ @ @ @ @ @ @ *",
    "* @ @ @ @ @ @ @ @ @ @ @ * @ @ @ @ @ @ @ @ @ @ @ *",
    "* * * * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * * *",
};
const std::string SOLID(1, TilesTemplate::SOLID);
// The block data bit of slug eggs that hold a slug (as the caves' eggs).
constexpr int SLUG_IN_EGGS_BIT = 8;
// The drawn tile lies over layout column 9, the first of the foundation's seven. With x = 100 the
// hall spans columns 91 to 115 and the foundation 100 to 106, the same columns canAddHole tests.
constexpr int HALF_LEFT = 9;
constexpr int WIDTH = 25;
constexpr int TUNNEL_SPREAD = 4;

BlockItem* blockItem(Item* item) { return static_cast<BlockItem*>(item); }
const Wall& tunnelWall() { return Random::probability() < 0.4 ? *Wall::METAL_MOSS : *Wall::METAL; }
}  // namespace

FireMinesGenerator::FireMinesGenerator(World& w)
    : StructureGenerator(w), wallsTemplate(MINE_WALLS), blocksTemplate(MINE_BLOCKS), topBlocksTemplate(MINE_TOP) {
    wallsTemplate.items(SOLID, {Item::WALL_MOSS_METAL_BRICK, Item::WALL_METAL}, {0.4, 1});
    blocksTemplate.items(SOLID, {Item::MOSS_METAL_BLOCK, Item::METAL}, {0.4, 1})
        .item("-", Item::METAL_PLATE)
        .func("s", [this](int x, int y, bool) { addUniqueMob(x, y); });
    topBlocksTemplate.func(SOLID, [this](int x, int y, bool) { addSlug(x, y); })
        .item("#", Item::LOUVER)
        .item("s", Item::SLUG_COLUMN);
}

void FireMinesGenerator::generate() {
    drawUntil(MAX_DRAWS, "a magma shaft for a fire mine", [&] {
        const int x = Random::nextInt(20, world.tilesX - 20);
        const int y = Random::nextInt(BEG_Y, END_Y);
        return addMine(x, y);
    });
}

bool FireMinesGenerator::addMine(int x, int y) {
    const int x0 = x - HALF_LEFT, y0 = y;
    if (!canAddHole(x, y) || !canAddBasis(x0, y0)) return false;
    if (!canAddTunnel(x0 - 1, y0, LEFT_DIRECTION) || !canAddTunnel(x0 + WIDTH, y0, RIGHT_DIRECTION)) return false;
    TemplateLayers{.cleaner = &wallsTemplate.tiles,
                   .walls = &wallsTemplate.tiles,
                   .blocks = &blocksTemplate.tiles,
                   .top = &topBlocksTemplate.tiles}
        .stamp(x0, y0, world);
    // The chest comes after the stamp because it stands on the stamped floor of row 8 and replaces
    // whatever slugs or eggs landed on its two tiles.
    addChest(x0, y0);
    addTunnel(x0 - 1, y0, LEFT_DIRECTION);
    addTunnel(x0 + WIDTH, y0, RIGHT_DIRECTION);
    return true;
}

// Wants solid magma, seven columns by fifteen rows, from two rows above the layout to two below
// its last. For y = 420 that is rows 418 to 432.
bool FireMinesGenerator::canAddHole(int x, int y) const {
    for (int tx = x; tx < x + 7; ++tx)
        for (int ty = y - 2; ty <= y + 12; ++ty)
            if (!world.inside(tx, ty) || world.tileAt(tx, ty).liquidId() != Liquids::MAGMA_ID) return false;
    return true;
}

// Tests the rows the hall fills, 2 to 8, with one spare column on the left and two on the right.
// Stone passes besides magma, so the hall may cut into the shaft's sides.
bool FireMinesGenerator::canAddBasis(int x0, int y0) const {
    for (int tx = x0 - 1; tx <= x0 + 26; ++tx)
        for (int ty = y0 + 2; ty <= y0 + 8; ++ty) {
            if (!world.inside(tx, ty)) return false;
            const Tile& t = world.tileAt(tx, ty);
            if (t.liquidId() != Liquids::MAGMA_ID && t.blockId() != Block::STONE->id) return false;
        }
    return true;
}

// Walks outward in rows 3 to 8 through liquid and hard blocks until open space or the world's
// edge, then compares where the rows end. Ends at columns 60, 62 and 64 differ by 4 and pass; 60
// and 65 do not.
bool FireMinesGenerator::canAddTunnel(int column, int y0, int direction) const {
    int lowest = world.tilesX, highest = -1;
    for (int ty = y0 + 3; ty <= y0 + 8; ++ty) {
        int tx = column;
        while (world.inside(tx, ty) && (world.tileAt(tx, ty).liquidId() != 0 || world.hasHardBlock(tx, ty)))
            tx += direction;
        lowest = std::min(lowest, tx);
        highest = std::max(highest, tx);
    }
    return highest - lowest <= TUNNEL_SPREAD;
}

void FireMinesGenerator::addChest(int x0, int y0) {
    // Row 7 is the lowest of the hall, and both choices lie under a gap in row 3 of the blocks
    // layout, at columns 3-4 or 20-21.
    const int x = Random::nextBool() ? x0 + 3 : x0 + 20, y = y0 + 7;
    generator->removeBlock(x, y);
    generator->removeBlock(x + 1, y);
    if (_demonicSwordAdded) {
        // The first mine after a reset takes the sword below, later ones this plain chest. The
        // base class has to be named because this class's own addChest hides it.
        StructureGenerator::addChest(Item::CHEST, x, y, Direction::LEFT);
        return;
    }
    _demonicSwordAdded = true;
    blockItem(Item::TREASURE_CHEST)->setItem(x, y);
    auto* chest = world.getTileEntity<TreasureChestTileEntity>(x, y);
    if (!chest) throw GenerationError("fire mines: no treasure chest was made at (" + std::to_string(x) + ", " + std::to_string(y) + ")");
    // The loot follows in the later slots.
    chest->items.front() = std::make_shared<ItemStack>(Item::DEMONIC_SWORD, Item::DEMONIC_SWORD->durability);
    if (chestFill) chestFill->addTreasureChest(x, y, chest);
}

// Digs row by row, from the ceiling (i = 0 and 1) through the hall (2 to 5) to the floor (6), each
// row stopping at its own first open tile or the world's edge. The floor has to come last, since
// its slug columns need the ceiling built and the hall dug.
void FireMinesGenerator::addTunnel(int column, int y0, int direction) {
    for (int i = 0; i <= 6; ++i) {
        const int ty = y0 + 2 + i;
        const bool hall = i >= 2 && i <= 5;
        for (int tx = column; world.inside(tx, ty); tx += direction) {
            Tile& t = cell(tx, ty);
            if (hall) {
                if (t.liquidId() != 0) {
                    world.removeLiquid(tx, ty);
                } else if (world.hasHardBlock(tx, ty)) {
                    generator->removeBlock(tx, ty);
                } else {
                    break;
                }
                world.setWall(tx, ty, tunnelWall());
                continue;
            }
            // Ceiling and floor turn liquid into brick and leave hard blocks as they are, which
            // closes the tunnel off from the magma it crosses.
            if (t.liquidId() != 0) {
                world.setWall(tx, ty, tunnelWall());
                blockItem(Random::probability() < 0.4 ? Item::MOSS_STONE_BRICK : Item::STONE_BRICK)->setItem(tx, ty);
            } else if (!world.hasHardBlock(tx, ty)) {
                break;
            }
            // A slug column hangs from the ceiling row y0 + 3 through the hall's four rows. For tx
            // = 100 the area searched for another one is columns 97 to 103.
            if (i == 6 && Random::probability() < 0.05 && world.hasHardBlock(tx, y0 + 3) &&
                !world.hasBlocks(tx - 3, y0 + 4, 7, 4, Block::SLUG_COLUMN->id)) {
                // The floor row can run on past the column where a hall row ended, so blocks may
                // still stand here.
                for (int r = y0 + 4; r <= y0 + 7; ++r) generator->removeBlock(tx, r);
                blockItem(Item::SLUG_COLUMN)->setItem(tx, y0 + 4);
            }
        }
    }
}

// Puts a slug in 15% of the empty tiles it is called for. Eggs get 20% of the other 85%, so 17% at
// most, and need a hard block above or below.
void FireMinesGenerator::addSlug(int x, int y) {
    if (cell(x, y).blockId() != 0) return;
    if (Random::probability() < 0.15) {
        blockItem(Item::SLUG)->setItem(x, y);
    } else if (Random::probability() < 0.2 && (world.hasHardBlock(x, y - 1) || world.hasHardBlock(x, y + 1))) {
        blockItem(Item::SLUG_EGGS)->setItem(x, y);
        if (Random::probability() < 0.2 && world.hasBlock(x, y, *Block::SLUG_EGGS)) {
            Tile& eggs = world.tileAt(x, y);
            eggs.setBlockData(eggs.blockData() | SLUG_IN_EGGS_BIT);
        }
    }
}

void FireMinesGenerator::addUniqueMob(int x, int y) {
    cell(x, y);
    world.addMultipleUniqueMobSpawn(x, y, TileEntity::ZOMBIE_TYPE);
}

}  // namespace tessaly
