/*
 * Builds three ruined islands in the sky from letter layouts, each with a stone golem's spawn
 * point and a gold chest. The constructor ties letters to items: bind sets those the islands
 * share, and the rest are added per island. generate calls place for one island after another;
 * place draws a column and a top row until the column is far enough from the islands already
 * noted, and stamp writes the layers and notes the new column. That column list, kept in the world
 * generator, is the state linking the three calls.
 */
#include "worlds/generators/FlyingIslandsGenerator.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "utils/Random.h"
#include "worlds/Direction.h"
#include "worlds/Item.h"
#include "worlds/TileEntity.h"
#include "worlds/World.h"
#include "worlds/generators/SurfaceSites.h"
#include "worlds/generators/WorldGenerator.h"
#include "worlds/tile_entities/ContainerTileEntities.h"

namespace tessaly {

namespace {
// Island 1: two pillars and a ruined wall on the grass of row 6 over dirt and stone. Island 2: a
// tall ruined wall over a beam between two grassy shoulders. Island 3: a hall with an upper
// storey on its deck over the island's top of row 9, and a vault under a hatch.
const std::vector<std::string> ISLAND1_WALLS = {
    "* * * * * * * * * * * * * * * * * * 0 0 * * * * * * *",
    "* * * * * * * * * * * * * * * * * 0 0 0 0 * * * * * *",
    "* * * * * * * * * * * * * * * * 0 0 0 0 0 0 * * * * *",
    "* * * * * * * * * * * * * * * * * 0 0 0 0 0 * * * * *",
    "* * * * * * * * * * * * * * * * 0 0 0 0 0 * * * * * *",
    "* * * * * * * * * * * * * * * * * 0 0 0 0 * * * * * *",
    "* @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * *",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "* * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * *",
    "* * * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * * *",
    "* * * * * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * * * * *",
    "* * * * * * * * @ @ @ @ @ @ @ @ @ @ @ @ * * * * * * *",
    "* * * * * * * * * * @ @ @ @ @ @ @ @ * * * * * * * * *",
    "* * * * * * * * * * * * @ @ @ @ * * * * * * * * * * *",
};

// The three layouts of an island are stamped from one origin, so a tile has the same row and
// column in all of them. Here two pillars, in columns 15 and 23, stand on the brick of row 6 with
// the chest between them, and the golem's point is four rows above the grass.
const std::vector<std::string> ISLAND1_BLOCKS = {
    "* * * * * * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * u * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * M * * *",
    "* * * * * * * * * * * * * * * M * * * * * * * M * * *",
    "* * * * * * * * * * * * * * * M * * * * G * * M * * *",
    "* Z Z Z Z Z Z Z Z Z Z Z Z Z Z M M M M M M M M M Z * *",
    "Z @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ M M M M @ @ @ @ @ Z @",
    "* * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * *",
    "* * * * S S S S @ @ @ @ @ @ @ @ @ @ S S S S S * * * *",
    "* * * * * * S S S S S S S S S S S S S S S * * * * * *",
    "* * * * * * * * S S S S S S S S S S S S * * * * * * *",
    "* * * * * * * * * * S S S S S S S S * * * * * * * * *",
    "* * * * * * * * * * * * S S S S * * * * * * * * * * *",
};

// Plants go one row above the grass they grow on: the T in row 5, column 1 has a Z beneath it in
// row 6 of the blocks. The torch in row 2, column 16 has no block beside it, just the brick wall
// behind, so cutting that wall back would take away its backing.
const std::vector<std::string> ISLAND1_TOP = {
    "* * * * * * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * + * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * * * * *",
    "* T r z * r z * r z * r z r * * * * * * * * * * z * *",
    "r * * * * * * * * * * * * * * * * * * * * * * * * z *",
    "* * * * * * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * * * * *",
};

// The zeros run down to row 16, so the brick wall goes on behind the ground. An @ here needs a
// solid letter at the same place in the blocks layout, as in row 6, column 14, where an M covers
// it; otherwise the dirt bound to it would show.
const std::vector<std::string> ISLAND2_WALLS = {
    "* * * * * * * * * * 0 0 * * * * * * * * * * *",
    "* * * * * * * * * 0 0 0 * * * * * * * * * * *",
    "* * * * * * * * * 0 0 0 0 * * * * * * * * * *",
    "* * * * * * * * 0 0 0 0 0 * * * * * * * * * *",
    "* * * * * * * * 0 0 0 0 0 * * * * * * * * * *",
    "* * * * * * * * 0 0 0 0 0 0 0 * * * * * * * *",
    "* * * * * * * 0 0 0 0 0 0 * @ * * * * * * * *",
    "* * * * * * * * 0 0 0 0 0 0 @ * * * * * * * *",
    "* * * * * * * 0 0 0 0 0 0 * @ * * * * * * * *",
    "* * * * * @ * * 0 0 0 0 0 0 @ * * * * * * * *",
    "* * * * * @ * 0 0 0 0 0 0 * @ * * * * * * * *",
    "* * * * * @ * @ 0 0 0 0 0 0 @ @ @ @ @ @ @ @ @",
    "* * * * * @ @ @ 0 0 0 0 0 0 * @ @ @ @ @ @ @ @",
    "* * * * * * * @ 0 0 0 0 0 @ @ @ @ @ @ @ @ * *",
    "@ @ @ @ @ @ @ @ @ 0 0 0 0 @ @ @ @ @ @ @ * * *",
    "* @ @ @ @ @ @ @ @ 0 0 0 @ @ @ @ @ @ * * * * *",
    "* * * * @ @ @ @ @ @ 0 @ @ @ @ @ * * * * * * *",
    "* * * * * * @ @ @ @ @ @ @ @ * * * * * * * * *",
    "* * * * * * * * * @ @ @ * * * * * * * * * * *",
};

// The beam of row 11 joins the pillar in column 14 to the right shoulder and carries the chest of
// row 10. The left shoulder's grass lies three rows lower, in row 14.
const std::vector<std::string> ISLAND2_BLOCKS = {
    "* * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * M * * * * * * * *",
    "* * * * * * * * u * * * * * M * * * * * * * *",
    "* * * * * * * * * * * * * * M * * * * * * * *",
    "* * * * * M * * * * * * * * M * * * * * * * *",
    "* * * * * M * * * * * * G * M * * * * * * * *",
    "* * * * * M * M M M M M M M M M M Z Z Z Z Z Z",
    "* * * * * M @ @ M M M M M M * @ @ @ @ @ @ @ @",
    "* * * * * * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ * *",
    "Z Z Z Z Z Z @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * *",
    "* @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * * * *",
    "* * * * @ @ S S S S S S S S S S * * * * * * *",
    "* * * * * * S S S S S S S S * * * * * * * * *",
    "* * * * * * * * * S S S * * * * * * * * * * *",
};

// Unlike island 1's, this torch has no wall behind it and leans on the pillar in column 5. The
// plants sit in rows 10 and 13, one above the grass of either shoulder.
const std::vector<std::string> ISLAND2_TOP = {
    "* * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * + * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * r * z * T r",
    "* * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * *",
    "z * r * z r * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * *",
};

// The zeros in rows 10 to 14 back the shaft and the vault with brick: two columns wide under the
// hatch, then four wide from row 12 on. The ground around them gets the dirt wall.
const std::vector<std::string> ISLAND3_WALLS = {
    "* * * * * * * * * 0 0 0 0 0 0 0 0 0 0 0 0 0 * * * * * * * * * *",
    "* * * * * * * 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 * * * * * * * * *",
    "* * * * * * 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 * * * * * * * *",
    "* * * * * * 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 * * * * * * * *",
    "* * * * * * 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 * * * * * * * *",
    "* * * * * * 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 * * * * * * * *",
    "* * * * * * 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 * * * * * * * *",
    "* * * * * * 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 * * * * * * * *",
    "* * * * * * 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 * * * * * * * *",
    "* * * * * * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * * * * * *",
    "* * * * @ @ @ @ @ @ @ @ @ @ @ 0 0 @ @ @ @ @ @ @ @ @ @ @ * * * *",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ 0 0 @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "* * * @ @ @ @ @ @ @ @ @ @ @ 0 0 0 0 @ @ @ @ @ @ @ @ @ @ @ * * *",
    "* * * * @ @ @ @ @ @ @ @ @ @ 0 0 0 0 @ @ @ @ @ @ @ @ @ @ * * * *",
    "* * * * * * @ @ @ @ @ @ @ @ 0 0 0 0 @ @ @ @ @ @ @ @ * * * * * *",
    "* * * * * * * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * * * * * * *",
    "* * * * * * * * * * @ @ @ @ @ @ @ @ @ @ @ @ * * * * * * * * * *",
    "* * * * * * * * * * * * @ @ @ @ @ @ @ @ * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * @ @ @ @ * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *",
};

// The way down lines up in columns 15 and 16: ladder in rows 3 to 6, hatch in row 9, then the
// shaft between two brick sides. The vault's chest in row 14 stands on the brick of row 15.
// Shifting the shaft means shifting the zeros in the walls layout too.
const std::vector<std::string> ISLAND3_BLOCKS = {
    "* * * * * * * * * * * * * * u * * * * * * * * * * * * * * * * *",
    "* * * * * * * M M M M * * * * * * * * M M * * * * * * * * * * *",
    "* * * * * * * M * B * * K * * * * * * * M * * * * * * * * * * *",
    "* * * * * * * M * * * * * * * L L * * _ M * * * * * * * * * * *",
    "* * * * * * * M M M M M M M M L L M M M M * * * * * * * * * * *",
    "* * * * * * * * - * * * * * * L L * * - M * * * * * * * * * * *",
    "* * * * * * * M * * * * * * * L L * * * M * * * * * * * * * * *",
    "* * * * * * * M * * * * * * * * * * * * M * * * * * * * * * * *",
    "* * * * * * * M * * * * * * * * * * * * M * * * * * * * * * * *",
    "* * * * * * * * Z M M M M M M - - M M M M M M Z * * * * * * * *",
    "* * * * Z Z Z Z @ @ @ @ @ @ M * * M @ @ @ @ @ @ Z Z Z Z * * * *",
    "Z Z Z Z @ @ @ @ @ @ @ @ @ @ M * * M @ @ @ @ @ @ @ @ @ @ Z Z Z Z",
    "* * * @ @ @ @ @ @ @ @ @ @ M * * - - M @ @ @ @ @ @ @ @ @ @ * * *",
    "* * * * @ @ @ @ @ @ @ @ @ M * * * * M @ @ @ @ @ @ @ @ @ * * * *",
    "* * * * * * S S S S S S S M G * * * M S S S S S S S * * * * * *",
    "* * * * * * * * S S S S S M M M M M M S S S S S * * * * * * * *",
    "* * * * * * * * * * S S S S S S S S S S S S * * * * * * * * * *",
    "* * * * * * * * * * * * S S S S S S S S * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * S S S S * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *",
};

// Plants follow the steps of the grass: those in row 8 stand over row 9, those in row 9 over row
// 10, and those in row 10 over row 11.
const std::vector<std::string> ISLAND3_TOP = {
    "* * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * r * * * * * * * * * * * * * * z * * * * * * * *",
    "* * * * * r * z * * * * * * * * * * * * * * * * * * z * * * * *",
    "* r r * * * * * * * * * * * * * * * * * * * * * * * * * r T z *",
    "* * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *",
};

void fill(ChestTileEntity& chest, std::initializer_list<std::pair<Item*, int>> stacks) {
    for (auto [item, count] : stacks) chest.addItem(std::make_shared<ItemStack>(item, 0, count));
}
}  // namespace

FlyingIslandsGenerator::FlyingIslandsGenerator(World& w)
    : StructureGenerator(w),
      island1WallsTemplate(ISLAND1_WALLS),
      island1BlocksTemplate(ISLAND1_BLOCKS),
      island1TopBlocksTemplate(ISLAND1_TOP),
      island2WallsTemplate(ISLAND2_WALLS),
      island2BlocksTemplate(ISLAND2_BLOCKS),
      island2TopBlocksTemplate(ISLAND2_TOP),
      island3WallsTemplate(ISLAND3_WALLS),
      island3BlocksTemplate(ISLAND3_BLOCKS),
      island3TopBlocksTemplate(ISLAND3_TOP) {
    // The last argument goes with the top layout: islands 1 and 2 have a + for the torch, island 3
    // has none.
    bind(island1WallsTemplate, island1BlocksTemplate, island1TopBlocksTemplate, Item::WALL_DIRT, true);
    // Island 2's ground has no wall behind it: the dirt this places is covered by its blocks.
    bind(island2WallsTemplate, island2BlocksTemplate, island2TopBlocksTemplate, Item::DIRT, true);
    bind(island3WallsTemplate, island3BlocksTemplate, island3TopBlocksTemplate, Item::WALL_DIRT, false);
    // Both letters of the key stand for the plate, so the _ of row 3 and the - elsewhere give the
    // same item.
    island3BlocksTemplate.item("_-", Item::STONE_BRICK_PLATE)
        .item("B", Item::GREAT_SOFA)
        .item("K", Item::BIG_CANDELSTICK)
        .item("L", Item::LADDER, 0.4);
    // G is bound island by island instead of in bind because the loot differs: five gold bars in
    // all three, plus things of the island's own. The chest must exist before it can be filled, so
    // one call does both.
    island1BlocksTemplate.func("G", [this](int x, int y, bool) {
        fill(*addGoldChest(x, y), {{Item::GOLD_BAR, 5}, {Item::HOOD, 1}});
    });
    island2BlocksTemplate.func("G", [this](int x, int y, bool) {
        fill(*addGoldChest(x, y), {{Item::GOLD_BAR, 5}, {Item::TRADER_JACKET, 1}, {Item::CHRISTMAS_TREE, 1}});
    });
    island3BlocksTemplate.func("G", [this](int x, int y, bool) {
        fill(*addGoldChest(x, y), {{Item::GOLD_BAR, 5}, {Item::TRADER_PANTS, 1}, {Item::BIG_CHRISTMAS_TREE, 1}});
    });
}

// Ties the letters common to the islands. @ means two things: dirt in the blocks layer, and
// groundWall in the walls layer, which need not be a wall, as island 2 passes plain dirt.
void FlyingIslandsGenerator::bind(LayoutLayer& walls, LayoutLayer& blocks, LayoutLayer& top, Item* groundWall,
                                  bool torch) {
    walls.items("0", {Item::WALL_MOSS_STONE_BRICK, Item::WALL_STONE_BRICK}, {0.6, 1}).item("@", groundWall);
    blocks.items("M", {Item::MOSS_STONE_BRICK, Item::STONE_BRICK}, {0.6, 1})
        .item("@", Item::DIRT)
        .item("S", Item::STONE)
        .item("Z", Item::GRASS)
        .func("u", [this](int x, int y, bool) {
            cell(x, y);
            world.addMultipleUniqueMobSpawn(x, y, TileEntity::STONE_GOLEM_TYPE);
        });
    // The flowers carry a chance of 0.2, so about one letter in five blooms; the seedling carries
    // none.
    top.item("T", Item::TREE_SEEDLING).item("r", Item::ROSE, 0.2).item("z", Item::TULPAN, 0.2);
    if (torch) top.item("+", Item::TORCH);
}

ChestTileEntity* FlyingIslandsGenerator::addGoldChest(int x, int y) {
    return addChest(Item::CHEST_GOLD, x, y, Direction::LEFT);
}

void FlyingIslandsGenerator::generate() {
    // The ranges go with the layouts' heights. Island 1 ends at most at 20 + 13, the other two at
    // 15 + 18 (island 3's last row is empty), so nothing reaches below row 33.
    place(10, 20, 1, &FlyingIslandsGenerator::addIsland1);
    place(5, 15, 2, &FlyingIslandsGenerator::addIsland2);
    place(5, 15, 3, &FlyingIslandsGenerator::addIsland3);
}

// The add argument points to one of the addIsland methods, which share a signature, so one loop
// serves all three; entries goes straight to the spacing check.
void FlyingIslandsGenerator::place(int minTop, int maxTop, size_t entries,
                                   void (FlyingIslandsGenerator::*add)(int, int)) {
    drawUntil(MAX_DRAWS, "a column away from the other islands", [&] {
        const int x = Random::nextInt(50, 500);
        const int top = Random::nextInt(minTop, maxTop);
        // The column alone is compared, so a different height does not let two islands overlap in
        // columns the check refuses. The test reads the list that stamp appends to and must stay
        // ahead of the add call, or an island would be measured against itself.
        if (SurfaceSites::tooClose(x, generator->bannedYIslandsCoord, generator->islandsWidth, entries)) return false;
        (this->*add)(x, top);
        return true;
    });
}

void FlyingIslandsGenerator::stamp(const LayoutLayer& walls, const LayoutLayer& blocks, const LayoutLayer& top, int x,
                                   int y) {
    // The walls layout doubles as the cleaner, so the tiles it marks are the ones cleared.
    TemplateLayers{.cleaner = &walls.tiles, .walls = &walls.tiles, .blocks = &blocks.tiles, .top = &top.tiles}
        .stamp(x, y, world);
    // Despite the Y in its name, the list takes columns here. Noting the column at build time
    // keeps refused draws out of it.
    generator->bannedYIslandsCoord.push_back(x);
}

// The point (x, top) is the layout's top-left corner, which is empty on this island: its grass
// lies at top + 6, so a draw of 15 puts it in row 21.
void FlyingIslandsGenerator::addIsland1(int x, int top) {
    stamp(island1WallsTemplate, island1BlocksTemplate, island1TopBlocksTemplate, x, top);
}
void FlyingIslandsGenerator::addIsland2(int x, int top) {
    stamp(island2WallsTemplate, island2BlocksTemplate, island2TopBlocksTemplate, x, top);
}
void FlyingIslandsGenerator::addIsland3(int x, int top) {
    stamp(island3WallsTemplate, island3BlocksTemplate, island3TopBlocksTemplate, x, top);
}

}  // namespace tessaly
