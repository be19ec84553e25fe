/*
 * Describes a one-storey underground laboratory as character maps and binds their symbols to
 * tiles, furniture, pictures and callbacks. The maps share one grid of 27 columns and 12 rows, so
 * a cell has the same place in each of them. The constructor hands the maps to the base as the
 * first storey and then fills in that storey's templates. Some bindings call back into this
 * generator or point to the chair it owns, so the templates depend on it staying alive and in
 * place.
 */
#include "worlds/generators/ALabGenerator.h"

#include <string>
#include <vector>

#include "worlds/Item.h"
#include "worlds/generators/CataloguePicture.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"
#include "worlds/items/blocks/FurnitureItems.h"

namespace tessaly {

namespace {
// The corridor in rows 1-3 under the roof, open at its left end where the channel leaves, the
// ladder at column 22 down into the hall of rows 5-10, which widens right in its lower rows. The
// top layer's mass marks where skulls, mushrooms and webs may lie: the corridor, the hall's
// upper rows, a few floor tiles and the walls.
const std::vector<std::string> ALAB_CHECKER = {
    "# # # # # # # # # # # # # # # # # # # # # # # # * * *",
    "# @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ # * * *",
    "# @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ # * * *",
    "# @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ # * * *",
    "# # # # @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ # * * *",
    "* * * # @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ # * * *",
    "* * * # @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ # * * *",
    "* * * # @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ # * * *",
    "* * * # @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ # # # #",
    "* * * # @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ #",
    "* * * # @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ #",
    "* * * # # # # # # # # # # # # # # # # # # # # # # # #",
};
// Passed to the storey twice, so a change to this outline alters both layers that use it.
const std::vector<std::string> ALAB_CLEANER = {
    "* * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * *",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * *",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * *",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * *",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * *",
    "* * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * *",
    "* * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * *",
    "* * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * *",
    "* * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "* * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "* * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "* * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
};
// The letters are bound to items and callbacks in the constructor, and a new one needs a binding
// there. The ladder in column 22 runs through rows 3 to 7 and is drawn in the top layer too, so
// both maps must change together. The chairs in columns 10 and 14 stand on either side of the
// table in column 12.
const std::vector<std::string> ALAB_BLOCKS = {
    "* * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * *",
    "@ @ @ @ * * * * * * * @ * * * * * * * * * * * @ * * *",
    "* * * * * * * * * * * * * * * * * * * * * * * @ * * *",
    "d * * * * * * * * * * * * * * * * * * * * * H @ * * *",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ H @ * * *",
    "* * * @ @ @ * * * * * * * * * * @ * * * * * H @ * * *",
    "* * * @ @ * * * * * * * * * * * * * * * * * H @ * * *",
    "* * * @ * * * p * * * * * * * * o * * * * * H @ * * *",
    "* * * @ * s * * * * * * * * * * * * * * * * * @ @ @ @",
    "* * * @ * * * * * * [ * * * ] * * * f * * * * * * * @",
    "* * * @ * * * * * * * * t * * * * * * * * * * * w * @",
    "* * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
};
// The candelabrum in column 12 of row 9 sits directly above the table of the block map, so moving
// one means moving the other. The mass here places no blocks: its cells go to the web callback.
const std::vector<std::string> ALAB_TOP = {
    "* * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * *",
    "@ @ @ @ @ @ @ @ @ @ + @ + @ @ @ @ @ @ @ @ @ @ @ * * *",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * *",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ H @ * * *",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ H @ * * *",
    "* * * @ @ @ + @ @ @ @ @ @ @ @ + @ + @ @ @ @ H @ * * *",
    "* * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ H @ * * *",
    "* * * @ * * * * * * * * * * * * * * * * @ @ H @ * * *",
    "* * * @ * * * * * * u * * * * * * * * * @ @ * @ @ @ @",
    "* * * @ * * * * * * * * i * * * * * * * * @ * * * * @",
    "* * * @ * * * @ @ @ * * * * * @ @ * * * @ @ @ * * * @",
    "* * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ *",
};
// The template calls take their symbols as strings, so the single character is turned into a
// string of length one.
const std::string SOLID(1, TilesTemplate::SOLID);
}  // namespace

ALabGenerator::ALabGenerator(World& w, int smallTotal, int mediumTotal, int bigTotal)
    : StoneStoreysHouseGenerator(w, smallTotal, mediumTotal, bigTotal, SECOND_OFFSET, THIRD_OFFSET,
                                 Storey(ALAB_CHECKER, ALAB_CLEANER, ALAB_CLEANER, ALAB_BLOCKS, ALAB_TOP)),
      _leftChair(std::make_unique<LeftChairItem>(Block::CHAIR)) {
    // The figures pair with the items by position, the mossy brick first; its figure is 0.3 for
    // the walls and 0.4 for the blocks.
    first.wallsTemplate.items(SOLID, {Item::WALL_MOSS_STONE_BRICK, Item::WALL_STONE_BRICK}, {0.3, 1});
    // The channel callback turns mirroring into a direction, 1 as drawn and -1 when flipped. The
    // left-facing chair is passed as a raw pointer, so the generator must keep owning it while the
    // template is in use. The table has no chance given, unlike the furniture around it at 0.6.
    first.blocksTemplate.items(SOLID, {Item::MOSS_STONE_BRICK, Item::STONE_BRICK}, {0.4, 1})
        .func("d", [this](int x, int y, bool mirrored) {
            addChannel(x, y, mirrored ? 1 : -1, true, *Wall::MOSS_STONE_BRICK, *Wall::STONE_BRICK);
        })
        .item("H", Item::LADDER)
        .item("s", Item::BOOKCASE, 0.6)
        .item("f", Item::FURNACE, 0.6)
        .item("w", Item::WORKBENCH, 0.6)
        .item("t", Item::TABLE)
        .item("[", Item::CHAIR, 0.6)
        .item("]", _leftChair.get(), 0.6)
        .func("p", cataloguePicture(Item::MEDIUM_PICTURES, 0, 0.2))
        .func("o", cataloguePicture(Item::SMALL_PICTURES, 1, 0.2));
    // The mob and web callbacks ignore the mirrored flag because they need only the cell. The web
    // callback runs on the cells of the mass, so widening that mass in the map widens where webs
    // may appear.
    first.topBlocksTemplate.item("+", Item::TORCH, 0.5)
        .item("H", Item::LADDER)
        .item("i", Item::CANDELABRUM, 0.6)
        .func("u", [this](int x, int y, bool) { addUniqueMob(x, y); })
        .func(SOLID, [this](int x, int y, bool) { addWebOrPeresvet(x, y); });
}

// Defined here, where LeftChairItem is a complete type, as the owning pointer needs that to delete
// the chair.
ALabGenerator::~ALabGenerator() = default;

}  // namespace tessaly
