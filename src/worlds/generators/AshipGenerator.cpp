/*
 * Finds room underground for a furnished wooden ship and stamps it there in one go. The
 * constructor binds the letters of the layouts to blocks, liquid, furniture and callbacks; addRuin
 * then turns a candidate point into a position on the ground below it, tests the surroundings and
 * hands the four bound layers to one stamp. That stamp calls back into addChest for the chest
 * cells. The layouts are all 30 columns by 17 rows, the WIDTH and HEIGHT that addRuin tests with,
 * so a change to one has to be carried to the others.
 */
#include "worlds/generators/AshipGenerator.h"

#include <memory>
#include <string>
#include <vector>

#include "worlds/Direction.h"
#include "worlds/Item.h"
#include "worlds/generators/CataloguePicture.h"
#include "worlds/ItemStack.h"
#include "worlds/World.h"
#include "worlds/generators/UndergroundRuins.h"
#include "worlds/generators/WorldGenerator.h"
#include "worlds/tile_entities/ContainerTileEntities.h"

namespace tessaly {

namespace {
// The hull in rows 7-16 narrowing to its keel, the mast at columns 18-19 up to row 0, a cabin at
// the stern and a raised bow over the deck; inside, behind wood wall, water around the inner
// decks and the furniture, and the two chests in the forward hold. The cleaner takes the hull
// and a patch above the deck for the mast.
const std::vector<std::string> SHIP_CLEANER = {
    "* * * * * * * * * * * * * * * * * * @ @ * * * * * * * * * *",
    "* * * * * * * * * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "* * * * * * * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "* @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ *",
    "* @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ *",
    "* * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * *",
    "* * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * *",
    "* * * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * * *",
    "* * * * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * * * *",
    "* * * * * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * * * * *",
    "* * * * * * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * * * * * *",
    "* * * * * * * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * * * * * * *",
};
// Wood wall fills the same outline as the cleaner from row 7 down, but above the deck it stands
// only behind the mast and in the stern cabin, rows 5 and 6 of columns 1-4.
const std::vector<std::string> SHIP_WALLS = {
    "* * * * * * * * * * * * * * * * * * @ @ * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * @ @ * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * @ @ * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * @ @ * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * @ @ * * * * * * * * * *",
    "* @ @ @ @ * * * * * * * * * * * * * @ @ * * * * * * * * * *",
    "* @ @ @ @ * * * * * * * * * * * * * @ @ * * * * * * * * * *",
    "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @",
    "* @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ *",
    "* @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ *",
    "* * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * *",
    "* * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * *",
    "* * * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * * *",
    "* * * * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * * * *",
    "* * * * * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * * * * *",
    "* * * * * * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * * * * * *",
    "* * * * * * * * @ @ @ @ @ @ @ @ @ @ @ @ @ @ * * * * * * * *",
};
// One cell holds one letter, so a cell with furniture has no water entry of its own. The two x
// cells, row 4 column 20 and row 9 column 12, are bound only in the top layer, which is built from
// this same table. The two c cells are in row 11, columns 21 and 23.
const std::vector<std::string> SHIP_BLOCKS = {
    "* * * * * * * * * * * * * * * * * * # # * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * # # * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * # # * * * * * * * * * *",
    "* * * * * * * * * * * * * * * * * * # # * * * * * * * * * *",
    "# # # # # # * * * * * * * * * * * * # # x * * * * * * * * *",
    "# * * * * # * * * * * * * * * * * * # # * * * * * * * * * #",
    "# * * * * * * * * * * * * * * * * * # # * * * * * * * # # #",
    "# # # # # # # # # # # # # # # # # # # # # # # # # # # # # #",
    "* # @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @ # *",
    "* # @ @ @ @ @ @ @ @ p @ x @ @ @ @ # @ @ @ @ @ @ @ @ @ @ # *",
    "* * # @ @ b * * @ @ @ @ @ @ @ @ @ # @ @ @ @ @ @ @ @ @ # * *",
    "* * * # # # # # - - - - - - - - - # # # # # c * c * # * * *",
    "* * * * # # # # # # @ f @ @ @ @ @ s * @ @ @ # # # # * * * *",
    "* * * * * # @ @ @ @ @ * @ - - - - * * @ @ k @ @ # * * * * *",
    "* * * * * * # @ @ @ @ * @ @ @ @ @ * * m t * @ # * * * * * *",
    "* * * * * * * # # # # # # # # # # # # * # # # * * * * * * *",
    "* * * * * * * * # # # # # # # # # # # # # # * * * * * * * *",
};
// Layout entries take their letters as a string, so the single character is wrapped in one: count
// first, then the character.
const std::string SOLID(1, TilesTemplate::SOLID);
}  // namespace

// The chest callback keeps this, so the generator has to stay where it is for as long as its
// layers may be stamped.
AshipGenerator::AshipGenerator(World& w)
    : UndergroundRuinGenerator(w, 40, "a dry hollow for the ship"),
      shipCleanerTemplate(SHIP_CLEANER),
      shipWallsTemplate(SHIP_WALLS),
      shipBlocksTemplate(SHIP_BLOCKS),
      shipTopBlocksTemplate(SHIP_BLOCKS) {
    shipWallsTemplate.item(SOLID, Item::WALL_WOOD);
    // The picture is chosen by index, so 2 asks for the third small picture; with fewer than three
    // in the list, stamping throws a GenerationError.
    shipBlocksTemplate.item("#", Item::WOOD)
        .item("-", Item::WOOD_PLATE)
        .item(SOLID, Item::BUCKET_WITH_WATER)
        .func("c", [this](int x, int y, bool) { addChest(x, y); })
        .func("p", cataloguePicture(Item::SMALL_PICTURES, 2))
        .item("b", Item::BED)
        .item("f", Item::BANNER_BLACK)
        .item("s", Item::BOOKCASE)
        .item("m", Item::CHAIR)
        .item("t", Item::TABLE)
        .item("k", Item::CANDELABRUM);
    shipTopBlocksTemplate.item("x", Item::LAMP);
}

// The tests all come before the stamp, so a refusal leaves the tiles alone. With x = 200 and
// ground at row 300 the layout covers columns 185-214 and rows 283-299, which rests the keel
// directly on the ground.
bool AshipGenerator::addRuin(int x, int y) {
    const int g = UndergroundRuins::groundBelow(world, x, y);
    if (g < 0) return false;
    const int left = x - 15, top = g - HEIGHT;
    // HEIGHT + 1 takes in the ground row under the keel too, row 300 in the example above.
    if (UndergroundRuins::hasLiquid(world, left, top, WIDTH, HEIGHT + 1)) return false;
    // The whole rectangle, not only its corner: the cleaner must not cut through an earlier
    // building, least of all a chest registered for loot.
    if (generator->hasConstructionTiles(left, top, WIDTH, HEIGHT + 1)) return false;
    // Keeps a margin beyond the hull: for x = 200 and ground 300 the region is columns 180-219 and
    // rows 278-302, five more columns on either side, five rows above and three from the ground
    // down.
    if (UndergroundRuins::hasRuinInRegion(world, x - 20, g - 22, 40, 25)) return false;
    // C++ wants designated initialisers in the order in which the struct declares its fields, so
    // these lines can't be shuffled freely.
    TemplateLayers{.cleaner = &shipCleanerTemplate.tiles,
                   .walls = &shipWallsTemplate.tiles,
                   .blocks = &shipBlocksTemplate.tiles,
                   .top = &shipTopBlocksTemplate.tiles}
        .stamp(left, top, world);
    return true;
}

// Runs for each c cell of a stamp, so a ship carries two chests of 30 bars, 60 in all. The base
// method is called with its class name because this two-parameter overload hides it.
void AshipGenerator::addChest(int x, int y) {
    ChestTileEntity* chest = StructureGenerator::addChest(Item::CHEST, x, y, Direction::RIGHT);
    chest->addItem(std::make_shared<ItemStack>(Item::GOLD_BAR, 0, GOLD_BARS));
}

}  // namespace tessaly
