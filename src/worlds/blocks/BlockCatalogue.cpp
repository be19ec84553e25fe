/*
 * Builds the whole block catalogue from one table. Each row names an id, a class to construct, a
 * material, a strength, property letters and a light; staticInit walks the rows in order,
 * constructs the block, applies the row's values on top of what the class set, and publishes the
 * pointer through a named static or a picture or totem list. Item binding and step sounds follow
 * once all rows exist. The table itself is never changed, so the build can be repeated, but each
 * repeat destroys the blocks of the one before.
 */
#include <memory>
#include <utility>

#include "lighting/LightManager.h"
#include "lighting/effect/LightEffects.h"
#include "worlds/Catalogues.h"
#include "worlds/blocks/AnimatedBlocks.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/DoorBlocks.h"
#include "worlds/blocks/DropBlocks.h"
#include "worlds/blocks/EnergyBeamBlock.h"
#include "worlds/blocks/FurnitureBlocks.h"
#include "worlds/blocks/FarmBlocks.h"
#include "worlds/blocks/GrassBlocks.h"
#include "worlds/blocks/LivingBlocks.h"
#include "worlds/blocks/OreStorageBlock.h"
#include "worlds/blocks/PlateBlock.h"
#include "worlds/blocks/TrapBlocks.h"
#include "worlds/blocks/TreeBlocks.h"

namespace tessaly {

namespace {

using M = Material;
// Must be exactly the constant of Block, since isUnbreakable compares with ==. A merely huge
// strength in a row would still count as breakable.
constexpr double UNBREAKABLE = Block::UNBREAKABLE;

// A light prototype's kind and parameters, in the order its constructor takes them.
struct LightRow {
    // NONE is the default, so a row ending in {} describes no light. A new kind needs a case in
    // make() and, to be written briefly in the table, a helper like those below.
    enum Kind { NONE, STEADY, FIRE, PULSED, MIXING, FADE } kind = NONE;
    int radius = 0;
    // Given as 0xRRGGBB. MIXING ignores it and uses `colors` instead. The garlands row starts at
    // 0x000000 because its animation writes a new colour into the tile's light at each step.
    uint32_t color = 0;
    // Their meaning depends on the kind. STEADY and FIRE use a as the lightness; PULSED and FADE
    // use a as the lowest value, b as the highest and c as the speed; MIXING uses a as the
    // lightness and b as the speed. Those a kind does not use stay 0 and are not passed on.
    double a = 0, b = 0, c = 0;
    // Filled for MIXING alone; the list may have any length, and both corals give four colours.
    std::vector<uint32_t> colors;

    // Makes a new object at each call and leaves the row as it was, so the same table can serve
    // another build. The result is held as const because it is a shared prototype: changes such as
    // a garland's colour belong on the light of a tile, not here.
    std::shared_ptr<const LightEffect> make() const {
        switch (kind) {
            case STEADY: return std::make_shared<LightEffect>(radius, color, a);
            case FIRE: return std::make_shared<FireLightEffect>(radius, color, a);
            case PULSED: return std::make_shared<PulsedLightEffect>(radius, color, a, b, c);
            case MIXING: return std::make_shared<MixingLightEffect>(radius, a, b, colors);
            case FADE: return std::make_shared<FadeLightEffect>(radius, color, a, b, c);
            // Listed by name, with no default branch, so that a compiler's switch warnings can
            // point out a kind that was added without a case.
            case NONE: break;
        }
        // Null means that the row brings no light; staticInit then skips setLightEffect
        // altogether.
        return nullptr;
    }
};
// The braces fill LightRow by position, so the values must follow the order of its members. The
// last three numbers are all doubles, and swapping two of them would compile without complaint.
LightRow steady(int radius, uint32_t color, double lightness) { return {LightRow::STEADY, radius, color, lightness, 0, 0, {}}; }
// Takes the same arguments as steady; only the kind differs, and with it the class that make()
// constructs.
LightRow fire(int radius, uint32_t color, double lightness) { return {LightRow::FIRE, radius, color, lightness, 0, 0, {}}; }
// The range goes into a and b and the speed into c. For the diamond ore, pulsed(5, 0x00FFFF, 0.05,
// 0.1, 0.002) gives radius 5, a = 0.05, b = 0.1 and c = 0.002.
LightRow pulsed(int radius, uint32_t color, double lowest, double highest, double speed) {
    return {LightRow::PULSED, radius, color, lowest, highest, speed, {}};
}
// Fills the same fields as pulsed, so exchanging the two names in a row changes the light's
// behaviour without any type error.
LightRow fade(int radius, uint32_t color, double lowest, double highest, double speed) {
    return {LightRow::FADE, radius, color, lowest, highest, speed, {}};
}
// Here the speed lands in b, not in c as for pulsed and fade: mixing(10, 0.7, 0.01, ...) stores a
// = 0.7 and b = 0.01. The single colour is set to 0 because make() does not read it for this kind.
// The list is taken by value and moved into the row, which saves a second copy.
LightRow mixing(int radius, double lightness, double speed, std::vector<uint32_t> colors) {
    return {LightRow::MIXING, radius, 0, lightness, speed, 0, std::move(colors)};
}

// The class of a row, built with the row's id and material (and the class's own flag where it
// takes one: the lit furnace, the wooden ladder, the small pictures).
using Build = std::unique_ptr<Block> (*)(int id, int material);
// Each combination of class and flag becomes its own function with the signature of Build, which
// is what lets the table store a constructor call as a plain pointer. Leaving FLAG out does not
// pass false; it leaves the class's own default in force. So row<FurnaceBlock> is unlit through
// the default of `lit`, and row<FurnaceBlock, true> is lit.
template <class T, bool FLAG = false>
std::unique_ptr<Block> row(int id, int material) {
    // The branch not taken is discarded at compile time. With an ordinary if, both calls would
    // have to compile, and a class such as Block, whose constructor takes only an id and a
    // material, could not be used here.
    if constexpr (FLAG) return std::make_unique<T>(id, material, true);
    else return std::make_unique<T>(id, material);
}

// One row of the catalogue. `flags` holds the row's own flags: H hard, S solid, O opaque,
// U unstable; the class sets the texture, update and animation flags.
struct BlockRow {
    // Must be unique and below Block::SLOTS. Two rows with one id would both be built, but the
    // later would take the slot and the earlier could no longer be found by id. Gaps are allowed:
    // no row has 77 or 157, so byId returns null for them. Id 0 must stay free, because byId
    // treats it as no block.
    int id;
    // The address of the static pointer, not its value, so that each build can store the new block
    // there. It is null for rows that go into a list; every row here sets exactly one of `named`
    // and `list`.
    Block** named;
    // Used for kinds with several interchangeable members. Blocks are appended in table order, so
    // MEDIUM_PICTURES holds ids 59, 60, 61 and 142 in that order; a row inserted between them
    // would shift the positions of those after it.
    std::vector<Block*>* list;
    // Called once per build with the row's id and material. The remaining columns are applied
    // afterwards by staticInit, so the constructor cannot see them.
    Build build;
    // Handed to the constructor, and it cannot change later because Block keeps it const. It also
    // decides the step sound: wood gives wooden steps whatever the class, whereas the metals sound
    // metallic only for storage blocks.
    int material;
    // Replaces whatever strength the class's constructor chose, even when it is 0. There is no
    // value that means "keep the class's own", so a row must repeat that number if it wants it, as
    // the pictures do with 1.
    double strength;
    // The order of the letters does not matter, but their case does. An empty string turns nothing
    // on; a null pointer is not allowed, since hasFlag reads the first character at once. A letter
    // left out does not switch a property off, it leaves what the class set.
    const char* flags;
    // With {} the block keeps any light that its constructor gave it; otherwise the row's light
    // replaces that one.
    LightRow light;
};

// Ids are stored in every saved world: a row's id and meaning never change. Pictures take the
// strength their class gives them (1), not the 0 of a row without a strength.
const BlockRow ROWS[] = {
    {1, &Block::CORE, nullptr, row<CoreBlock>, M::STONE, UNBREAKABLE, "HSO", {}},
    {2, &Block::BEDROCK, nullptr, row<Block>, M::STONE, UNBREAKABLE, "HSO", {}},
    {3, &Block::OBSIDIAN, nullptr, row<Block>, M::OBSIDIAN, 6, "HSO", {}},
    {4, &Block::STONE, nullptr, row<StoneBlock>, M::STONE, 4, "HSO", {}},
    {5, &Block::COAL_ORE, nullptr, row<OreBlock>, M::COAL, 5, "HSO", {}},
    {6, &Block::IRON_ORE, nullptr, row<OreBlock>, M::IRON, 7, "HSO", {}},
    {7, &Block::GOLD_ORE, nullptr, row<OreBlock>, M::GOLD, 8, "HSO", {}},
    {8, &Block::DIAMOND_ORE, nullptr, row<OreBlock>, M::DIAMOND, 9, "HSO", pulsed(5, 0x00FFFF, 0.05, 0.1, 0.002)},
    {9, &Block::FIRE_IRON_ORE, nullptr, row<OreBlock>, M::FIRE_IRON, 10, "HSO", {}},
    {10, &Block::IRON_STORAGE, nullptr, row<OreStorageBlock>, M::IRON, 4, "HSO", {}},
    {11, &Block::GOLD_STORAGE, nullptr, row<OreStorageBlock>, M::GOLD, 4, "HSO", {}},
    {12, &Block::DIAMOND_STORAGE, nullptr, row<OreStorageBlock>, M::GOLD, 4, "HSO", {}},
    {13, &Block::FIRE_IRON_STORAGE, nullptr, row<OreStorageBlock>, M::FIRE_IRON, 4, "HSO", pulsed(5, 0x00FFFF, 0.1, 0.15, 0.002)},
    {14, &Block::DIRT, nullptr, row<Block>, M::EARTH, 2, "HSO", {}},
    {15, &Block::PLOWED_DIRT, nullptr, row<PlowedDirtBlock>, M::EARTH, 2, "HSO", {}},
    {16, &Block::SAND, nullptr, row<SandBlock>, M::SAND, 1, "HSO", {}},
    {17, &Block::CLAY, nullptr, row<Block>, M::EARTH, 1.5, "HSO", {}},
    {18, &Block::GRASS, nullptr, row<GrassBlock>, M::GRASS, 2, "HSO", {}},
    {19, &Block::TALL_GRASS, nullptr, row<TallGrassBlock>, M::PLANT, 0, "U", {}},
    {20, &Block::ROSE, nullptr, row<FlowerBlock>, M::PLANT, 0, "U", {}},
    {21, &Block::TULPAN, nullptr, row<FlowerBlock>, M::PLANT, 0, "U", {}},
    {22, &Block::GELINEYA, nullptr, row<MushroomBlock>, M::PLANT, 0, "U", {}},
    {23, &Block::LETOCH, nullptr, row<FlowerBlock>, M::PLANT, 0, "U", {}},
    {24, &Block::FLOWER_SEEDLING, nullptr, row<FlowerSeedlingBlock>, M::PLANT, 0, "U", {}},
    {25, &Block::RED_MUSHROOM, nullptr, row<MushroomBlock>, M::PLANT, 0, "U", {}},
    {26, &Block::TREE, nullptr, row<TreeBlock>, M::WOOD, 4.5, "", {}},
    {27, &Block::TREE_SEEDLING, nullptr, row<TreeSeedlingBlock>, M::PLANT, 0.5, "U", {}},
    {28, &Block::LEAVES, nullptr, row<LeavesBlock>, M::LEAVES, 0, "", {}},
    {29, &Block::WOOD, nullptr, row<Block>, M::WOOD, 3, "HSO", {}},
    {30, &Block::BRICK, nullptr, row<Block>, M::STONE, 4, "HSO", {}},
    {31, &Block::STONE_BRICK, nullptr, row<Block>, M::STONE, 4, "HSO", {}},
    {32, &Block::MOSS_STONE_BRICK, nullptr, row<Block>, M::STONE, 4, "HSO", {}},
    {33, &Block::WOOD_PLATE, nullptr, row<PlateBlock>, M::WOOD, 3, "", {}},
    {34, &Block::STONE_PLATE, nullptr, row<PlateBlock>, M::STONE, 4, "", {}},
    {35, &Block::BRICK_PLATE, nullptr, row<PlateBlock>, M::STONE, 4, "", {}},
    {36, &Block::STONE_BRICK_PLATE, nullptr, row<PlateBlock>, M::STONE, 4, "", {}},
    {37, &Block::GLASS, nullptr, row<Block>, M::GLASS, 0.5, "HS", {}},
    {38, &Block::CLOSED_WOOD_DOOR, nullptr, row<ClosedDoorBlock>, M::WOOD, 3, "H", {}},
    {39, &Block::OPENED_WOOD_DOOR, nullptr, row<OpenedDoorBlock>, M::WOOD, 3, "", {}},
    {40, &Block::CLOSED_GNOME_DOOR, nullptr, row<ClosedGnomeDoorBlock>, M::WOOD, 3, "H", {}},
    {41, &Block::OPENED_GNOME_DOOR, nullptr, row<OpenedGnomeDoor>, M::WOOD, 3, "", {}},
    {42, &Block::CLOSED_TRAPDOOR, nullptr, row<ClosedTrapdoorBlock>, M::WOOD, 3, "H", {}},
    {43, &Block::OPENED_TRAPDOOR, nullptr, row<OpenedTrapdoorBlock>, M::WOOD, 3, "", {}},
    {44, &Block::WORKBENCH, nullptr, row<WorkbenchBlock>, M::WOOD, 3, "", {}},
    {45, &Block::FURNACE_OFF, nullptr, row<FurnaceBlock>, M::STONE, 4, "", {}},
    {46, &Block::FURNACE_ON, nullptr, row<FurnaceBlock, true>, M::STONE, 4, "", fire(12, 0xFFFFFF, 0.9)},
    {47, &Block::FURNACE_PART, nullptr, row<FurnacePartBlock>, M::STONE, 4, "", {}},
    {48, &Block::ANVIL, nullptr, row<AnvilBlock>, M::BRONZE, 5, "", {}},
    {49, &Block::ALCHEMICAL_TABLE, nullptr, row<AlchemicalTableBlock>, M::WOOD, 3, "", {}},
    {50, &Block::BED, nullptr, row<BedBlock>, M::WOOD, 3, "", {}},
    {51, &Block::CHEST, nullptr, row<ChestBlock>, M::WOOD, 3, "", {}},
    {52, &Block::LADDER, nullptr, row<LadderBlock, true>, M::WOOD, 2, "", {}},
    {53, &Block::TORCH, nullptr, row<TorchBlock>, M::WOOD, 0, "U", fire(12, 0xFFFFFF, 0.9)},
    {54, &Block::SMALL_TORCH, nullptr, row<TorchBlock>, M::WOOD, 0, "U", fire(9, 0xFFFFFF, 0.7)},
    {55, nullptr, &Block::SMALL_PICTURES, row<PictureBlock, true>, M::WOOD, 1, "", {}},
    {56, nullptr, &Block::SMALL_PICTURES, row<PictureBlock, true>, M::WOOD, 1, "", {}},
    {57, nullptr, &Block::SMALL_PICTURES, row<PictureBlock, true>, M::WOOD, 1, "", {}},
    {58, nullptr, &Block::SMALL_PICTURES, row<PictureBlock, true>, M::WOOD, 1, "", {}},
    {59, nullptr, &Block::MEDIUM_PICTURES, row<PictureBlock>, M::WOOD, 1, "", {}},
    {60, nullptr, &Block::MEDIUM_PICTURES, row<PictureBlock>, M::WOOD, 1, "", {}},
    {61, nullptr, &Block::MEDIUM_PICTURES, row<PictureBlock>, M::WOOD, 1, "", {}},
    {62, nullptr, &Block::BIG_PICTURES, row<PictureBlock>, M::WOOD, 1, "", {}},
    {63, nullptr, &Block::BIG_PICTURES, row<PictureBlock>, M::WOOD, 1, "", {}},
    {64, &Block::CHAIR, nullptr, row<ChairBlock>, M::WOOD, 3, "", {}},
    {65, &Block::TABLE, nullptr, row<TableBlock>, M::WOOD, 3, "", {}},
    {66, &Block::BOOKCASE, nullptr, row<BookcaseBlock>, M::WOOD, 3, "", {}},
    {67, &Block::CHANDELIER, nullptr, row<ChandelierBlock>, M::IRON, 5, "", fire(14, 0xFFFFFF, 0.9)},
    {68, &Block::BIG_WEB, nullptr, row<BigWebBlock>, M::CLOTH, 4, "", {}},
    {69, &Block::WEB, nullptr, row<WebBlock>, M::CLOTH, 0, "U", {}},
    {70, &Block::FLEECE, nullptr, row<Block>, M::CLOTH, 0.5, "HSO", {}},
    {71, &Block::BLUE_CORAL, nullptr, row<Block>, M::STONE, 3, "", mixing(10, 0.7, 0.01, {0x6B51FF, 0x82B1FF, 0x2BBFFF, 0x0CEAFF})},
    {72, &Block::GREEN_CORAL, nullptr, row<Block>, M::STONE, 3, "", mixing(10, 0.7, 0.01, {0x00D30E, 0x6EFF21, 0xDDFF05, 0x8EFF75})},
    {73, &Block::GILLIWEED_SEEDLING, nullptr, row<GilliweedSeedlingBlock>, M::PLANT, 0, "", {}},
    {74, &Block::PERESVET, nullptr, row<PeresvetBlock>, M::PLANT, 0, "U", fade(8, 0xCFFF56, 0, 0.7, 0.02)},
    {75, &Block::COBBLESTONE, nullptr, row<Block>, M::STONE, 4, "HSO", {}},
    {76, &Block::STALACTITE, nullptr, row<StalactiteBlock>, M::STONE, 4, "", {}},
    {78, &Block::CRYSTAL_LIFE, nullptr, row<CrystalLifeBlock, true>, M::NONE, UNBREAKABLE, "", fire(12, 0xFFFFFF, 0.9)},
    {79, &Block::CRYSTAL_LIFE_FOUNDATION, nullptr, row<CrystalLifeBlock>, M::NONE, UNBREAKABLE, "HSO", {}},
    {80, &Block::FIREFLOWER, nullptr, row<Block>, M::PLANT, 0, "U", steady(6, 0xFF6633, 0.4)},
    {81, &Block::OBSIDIAN_BRICK, nullptr, row<Block>, M::OBSIDIAN, 6, "HSO", {}},
    {82, &Block::OBSIDIAN_PLATE, nullptr, row<PlateBlock>, M::OBSIDIAN, 6, "", {}},
    {83, &Block::BURNER, nullptr, row<BurnerBlock>, M::STONE, 4, "", {}},
    {84, &Block::SLUG_EGGS, nullptr, row<SlugEggsBlock>, M::ORGANIC, 1, "", pulsed(9, 0xEFB21C, 0.6, 0.8, 0.002)},
    {85, &Block::SLUG, nullptr, row<Block>, M::ORGANIC, 0, "", {}},
    {86, &Block::SLUG_COLUMN, nullptr, row<SlugColumnBlock>, M::ORGANIC, 3, "H", {}},
    {87, &Block::LOUVER, nullptr, row<Block>, M::IRON, 4, "", {}},
    {88, &Block::WITCHES_MUSHROOM, nullptr, row<MushroomBlock>, M::PLANT, 0, "U", steady(6, 0x00FF00, 0.4)},
    {89, &Block::BOOK_SHADOWS, nullptr, row<BookShadowsBlock>, M::STONE, 4, "", {}},
    {90, &Block::SKULLS, nullptr, row<Block>, M::ORGANIC, 1, "", {}},
    {91, &Block::GARGOYLE, nullptr, row<GargoyleBlock>, M::STONE, UNBREAKABLE, "", {}},
    {92, &Block::GARGOYLE_PEDESTAL, nullptr, row<GargoylePedestalBlock>, M::STONE, UNBREAKABLE, "", {}},
    {93, &Block::MARKER, nullptr, row<MarkerBlock>, M::WOOD, 3, "", {}},
    {94, &Block::GREAT_BED, nullptr, row<BedBigBlock>, M::WOOD, 3, "", {}},
    {95, &Block::GREAT_CHAIR, nullptr, row<ChairBlock>, M::WOOD, 3, "", {}},
    {96, &Block::GREAT_TABLE, nullptr, row<TableBlock>, M::WOOD, 3, "", {}},
    {97, &Block::SHOP_EXCHANGE, nullptr, row<ShopExchangeBlock>, M::WOOD, 6, "", {}},
    {98, &Block::BANNER_BLACK, nullptr, row<BannerBlock>, M::CLOTH, 1, "", {}},
    {99, &Block::BANNER_GREEN, nullptr, row<BannerBlock>, M::CLOTH, 1, "", {}},
    {100, &Block::BANNER_RED, nullptr, row<BannerBlock>, M::CLOTH, 1, "", {}},
    {101, &Block::BOUQUET_ROSES, nullptr, row<BouquetBlock>, M::PLANT, 1, "", {}},
    {102, &Block::BIG_BOUQUET_RANDOM, nullptr, row<BigBouquetBlock>, M::PLANT, 1, "", {}},
    {103, &Block::GLASS_BLUE, nullptr, row<Block>, M::GLASS, 0.5, "HS", {}},
    {104, &Block::GLASS_RED, nullptr, row<Block>, M::GLASS, 0.5, "HS", {}},
    {105, &Block::BANNER_ORANGE, nullptr, row<BannerBlock>, M::CLOTH, 1, "", {}},
    {106, &Block::SURINOT_HOME, nullptr, row<PetHomeBlock>, M::CLOTH, 1, "", {}},
    {107, &Block::BLUETAIL_HOME, nullptr, row<PetHomeBlock>, M::CLOTH, 1, "", {}},
    {108, &Block::LAMP, nullptr, row<LampBlock>, M::IRON, 1, "", fire(14, 0xFFFFFF, 1)},
    {109, &Block::BANNER_BLUE, nullptr, row<BannerBlock>, M::CLOTH, 1, "", {}},
    {110, &Block::BANNER_PURPLE, nullptr, row<BannerBlock>, M::CLOTH, 1, "", {}},
    {111, &Block::BANNER_WHITE, nullptr, row<BannerBlock>, M::CLOTH, 1, "", {}},
    {112, &Block::WHITE_BRICK, nullptr, row<Block>, M::STONE, 4, "HSO", {}},
    {113, &Block::WHITE_BRICK_PLATE, nullptr, row<PlateBlock>, M::STONE, 4, "", {}},
    {114, &Block::WOOD_PLANKS, nullptr, row<Block>, M::WOOD, 3, "HS", {}},
    {115, &Block::CARROT, nullptr, row<CarrotBlock>, M::PLANT, 1, "", {}},
    {116, &Block::CARROT_SEEDLING, nullptr, row<CarrotSeedlingBlock>, M::PLANT, 0, "U", {}},
    {117, &Block::PUMPKIN, nullptr, row<PumpkinBlock>, M::PLANT, 1, "", {}},
    {118, &Block::PUMPKIN_SEEDLING, nullptr, row<PumpkinSeedlingBlock>, M::PLANT, 0, "U", {}},
    {119, &Block::EGGPLANT, nullptr, row<EggplantBlock>, M::PLANT, 1, "", {}},
    {120, &Block::EGGPLANT_SEEDLING, nullptr, row<EggplantSeedlingBlock>, M::PLANT, 0, "U", {}},
    {121, &Block::SHOP, nullptr, row<ShopBlock>, M::WOOD, 6, "", {}},
    {122, &Block::CANDELABRUM, nullptr, row<CandelabrumBlock>, M::BRONZE, 4, "", fire(12, 0xFFFFFF, 0.9)},
    {123, &Block::METAL, nullptr, row<Block>, M::IRON, 4, "HSO", {}},
    {124, &Block::METAL_PLATE, nullptr, row<PlateBlock>, M::IRON, 4, "", {}},
    {125, &Block::SPIKES_TRAP, nullptr, row<TrapBlock>, M::IRON, 4, "HSO", {}},
    {126, &Block::SAW_TRAP, nullptr, row<SawTrapBlock>, M::IRON, 4, "HSO", {}},
    {127, &Block::FIRE_TRAP, nullptr, row<FireTrapBlock>, M::IRON, 4, "HSO", {}},
    {128, &Block::FIREBALL_TRAP, nullptr, row<FireballTrapBlock>, M::IRON, 4, "HSO", {}},
    {129, &Block::ARROW_TRAP, nullptr, row<TrapBlock>, M::IRON, 4, "HSO", {}},
    {132, nullptr, &Block::TOTEMS, row<TotemBlock>, M::WOOD, 3, "", {}},
    {133, nullptr, &Block::TOTEMS, row<TotemBlock>, M::WOOD, 3, "", {}},
    {134, nullptr, &Block::TOTEMS, row<TotemBlock>, M::WOOD, 3, "", {}},
    {135, nullptr, &Block::TOTEMS, row<TotemBlock>, M::WOOD, 3, "", {}},
    {137, &Block::ENERGY_BEAM, nullptr, row<EnergyBeamBlock>, M::IRON, 4, "HS", {}},
    {138, &Block::MECHANICAL_GUARD, nullptr, row<MechanicalGuardBlock>, M::IRON, 4, "", {}},
    {141, &Block::WORKSHOP, nullptr, row<WorkshopBlock>, M::WOOD, 6, "", {}},
    {142, nullptr, &Block::MEDIUM_PICTURES, row<PictureBlock>, M::WOOD, 1, "", {}},
    {143, nullptr, &Block::BIG_PICTURES, row<PictureBlock>, M::WOOD, 1, "", {}},
    {144, nullptr, &Block::BIG_PICTURES, row<PictureBlock>, M::WOOD, 1, "", {}},
    {145, &Block::IRON_BED, nullptr, row<BedBlock>, M::IRON, 4, "", {}},
    {146, &Block::IRON_CHANDELIER_SMALL, nullptr, row<ChandelierBlock>, M::IRON, 4, "", fire(14, 0xFFFFFF, 0.9)},
    {147, &Block::IRON_CHANDELIER, nullptr, row<ChandelierBlock>, M::IRON, 4, "", fire(14, 0xFFFFFF, 0.9)},
    {148, &Block::CLOSED_IRON_DOOR, nullptr, row<ClosedDoorBlock>, M::IRON, 4, "H", {}},
    {149, &Block::OPENED_IRON_DOOR, nullptr, row<OpenedDoorBlock>, M::IRON, 4, "", {}},
    {150, &Block::IRON_LADDER, nullptr, row<LadderBlock>, M::IRON, 4, "", {}},
    {151, &Block::IRON_CHAIR, nullptr, row<ChairBlock>, M::IRON, 4, "", {}},
    {152, &Block::IRON_TABLE, nullptr, row<TableBlock>, M::IRON, 4, "", {}},
    {153, &Block::GARLANDS, nullptr, row<GarlandsBlock>, M::IRON, 1, "", steady(8, 0x000000, 0.5)},
    {154, &Block::CHRISTMAS_TREE, nullptr, row<ChristmasTreeBlock>, M::WOOD, 4, "", {}},
    {155, &Block::BIG_CHRISTMAS_TREE, nullptr, row<BigChristmasTreeBlock>, M::WOOD, 4, "", {}},
    {156, &Block::TREASURE_CHEST, nullptr, row<TreasureChestBlock>, M::DIAMOND, UNBREAKABLE, "", pulsed(8, 0xFFFFFF, 0.2, 0.3, 0.005)},
    {158, &Block::PILLAR, nullptr, row<PillarBlock>, M::STONE, 4, "", {}},
    {159, &Block::STATUE, nullptr, row<StatueBlock>, M::STONE, 4, "", {}},
    {160, &Block::THRONE, nullptr, row<ThroneBlock>, M::STONE, 4, "", {}},
    {161, nullptr, &Block::BIG_PICTURES, row<PictureBlock>, M::WOOD, 1, "", {}},
    {162, nullptr, &Block::BIG_PICTURES, row<PictureBlock>, M::WOOD, 1, "", {}},
    {163, &Block::SLIDING_PLATE_ON, nullptr, row<SlidingPlateOnBlock>, M::IRON, 2, "", {}},
    {164, &Block::SLIDING_PLATE_OFF, nullptr, row<SlidingPlateOffBlock>, M::IRON, 2, "", {}},
    {165, &Block::BRANCH_TREE_SMALL_R1, nullptr, row<BranchTreeSmallRBlock>, M::WOOD, 3, "", {}},
    {166, &Block::BRONZE_STORAGE, nullptr, row<OreStorageBlock>, M::BRONZE, 4, "HSO", {}},
    {167, &Block::BRONZE_ORE, nullptr, row<OreBlock>, M::BRONZE, 6, "HSO", {}},
    {168, &Block::BRANCH_TREE_SMALL_T1, nullptr, row<BranchTreeSmallTBlock>, M::WOOD, 3, "", {}},
    {169, &Block::BRANCH_TREE_SMALL_L1, nullptr, row<BranchTreeSmallLBlock>, M::WOOD, 3, "", {}},
    {170, &Block::BRANCH_TREE_SMALL_T2, nullptr, row<BranchTreeSmallTBlock>, M::WOOD, 3, "", {}},
    {171, &Block::BRANCH_TREE_SMALL_T3, nullptr, row<BranchTreeSmallTBlock>, M::WOOD, 3, "", {}},
    {172, &Block::BRANCH_TREE_SMALL_T4, nullptr, row<BranchTreeSmallTBlock>, M::WOOD, 3, "", {}},
    {173, &Block::BRANCH_TREE_SMALL_R2, nullptr, row<BranchTreeSmallRBlock>, M::WOOD, 3, "", {}},
    {174, &Block::BRANCH_TREE_SMALL_L2, nullptr, row<BranchTreeSmallLBlock>, M::WOOD, 3, "", {}},
    {175, &Block::BRANCH_TREE_SMALL_R3, nullptr, row<BranchTreeSmallRBlock>, M::WOOD, 3, "", {}},
    {176, &Block::BRANCH_TREE_SMALL_L3, nullptr, row<BranchTreeSmallLBlock>, M::WOOD, 3, "", {}},
    {177, &Block::BRANCH_TREE_SMALL_R4, nullptr, row<BranchTreeSmallRBlock>, M::WOOD, 3, "", {}},
    {178, &Block::BRANCH_TREE_SMALL_L4, nullptr, row<BranchTreeSmallLBlock>, M::WOOD, 3, "", {}},
    {179, &Block::BRANCH_TREE_SMALL_R5, nullptr, row<BranchTreeSmallRBlock>, M::WOOD, 3, "", {}},
    {180, &Block::BRANCH_TREE_SMALL_L5, nullptr, row<BranchTreeSmallLBlock>, M::WOOD, 3, "", {}},
    {181, &Block::BRANCH_TREE_SMALL_R6, nullptr, row<BranchTreeSmallRBlock>, M::WOOD, 3, "", {}},
    {182, &Block::BRANCH_TREE_SMALL_L6, nullptr, row<BranchTreeSmallLBlock>, M::WOOD, 3, "", {}},
    {183, &Block::BRANCH_TREE_SMALL_R7, nullptr, row<BranchTreeSmallRBlock>, M::WOOD, 3, "", {}},
    {184, &Block::BRANCH_TREE_SMALL_L7, nullptr, row<BranchTreeSmallLBlock>, M::WOOD, 3, "", {}},
    {185, &Block::BRANCH_TREE_SMALL_R8, nullptr, row<BranchTreeSmallRBlock>, M::WOOD, 3, "", {}},
    {186, &Block::BRANCH_TREE_SMALL_L8, nullptr, row<BranchTreeSmallLBlock>, M::WOOD, 3, "", {}},
    {187, &Block::TILEROOF, nullptr, row<Block>, M::STONE, 4, "HSO", {}},
    {188, &Block::TECHNO_BED, nullptr, row<BedBlock>, M::FIRE_IRON, 3, "", {}},
    {189, &Block::TECHNO_CHAIR, nullptr, row<ChairBlock>, M::FIRE_IRON, 3, "", {}},
    {190, &Block::CLOSED_GOLD_DOOR, nullptr, row<ClosedDoorBlock>, M::IRON, 4, "H", {}},
    {191, &Block::OPENED_GOLD_DOOR, nullptr, row<OpenedDoorBlock>, M::IRON, 4, "", {}},
    {192, &Block::CLOSED_TECHNO_DOOR, nullptr, row<ClosedDoorBlock>, M::FIRE_IRON, 4, "H", {}},
    {193, &Block::OPENED_TECHNO_DOOR, nullptr, row<OpenedDoorBlock>, M::FIRE_IRON, 4, "", {}},
    {194, &Block::BOOKCASE_IRON, nullptr, row<BookcaseBlock>, M::WOOD, 3, "", {}},
    {195, &Block::BOOKCASE_GOLD, nullptr, row<BookcaseBlock>, M::WOOD, 3, "", {}},
    {196, &Block::IRON_SOFA, nullptr, row<SofaBlock>, M::IRON, 4, "", {}},
    {197, &Block::GREAT_SOFA, nullptr, row<SofaBlock>, M::GOLD, 4, "", {}},
    {198, &Block::TECHNO_SOFA, nullptr, row<SofaBlock>, M::FIRE_IRON, 4, "", {}},
    {199, &Block::CHEST_GOLD, nullptr, row<ChestBlock>, M::WOOD, 3, "", {}},
    {200, &Block::TECHNO_TABLE, nullptr, row<TableBlock>, M::FIRE_IRON, 3, "", {}},
    {201, &Block::TECHNO_TV, nullptr, row<TechnoTVBlock>, M::FIRE_IRON, 3, "", {}},
    {202, &Block::TECHNO_WORKBENCH, nullptr, row<TechnoWorkbenchBlock>, M::WOOD, 6, "", {}},
    {203, &Block::BIG_CANDLESTICK, nullptr, row<BigCandelstickBlock>, M::WOOD, 4, "", fire(12, 0xFFFFFF, 0.9)},
    {204, &Block::IRON_LAMP, nullptr, row<IronLampBlock>, M::WOOD, 1, "", fire(10, 0xFFFFFF, 0.6)},
    {205, &Block::MOSS_METAL_BLOCK, nullptr, row<Block>, M::IRON, 4, "HSO", {}},
    {206, &Block::TILE_PLATE, nullptr, row<PlateBlock>, M::STONE, 4, "", {}},
    {207, &Block::GOLD_PLATE, nullptr, row<PlateBlock>, M::GOLD, 4, "", {}},
    {208, &Block::BRONZE_PLATE, nullptr, row<PlateBlock>, M::BRONZE, 4, "", {}},
    {209, &Block::CHICKEN_HOUSE, nullptr, row<ChickenHouseBlock>, M::WOOD, 3, "", {}},
    {210, &Block::SPACE_SHIP, nullptr, row<SpaceShipBlock>, M::IRON, UNBREAKABLE, "", {}},
    {211, &Block::CLOSED_WINDOW_DOOR, nullptr, row<ClosedDoorBlock>, M::GLASS, 2, "H", {}},
    {212, &Block::OPENED_WINDOW_DOOR, nullptr, row<OpenedDoorBlock>, M::GLASS, 2, "", {}},
    {213, &Block::LIGHTHOUSE_LAMP, nullptr, row<LighthouseBlock>, M::GLASS, 4, "", fire(10, 0xFFFFFF, 1)},
    {214, &Block::AQUARIUM, nullptr, row<AquariumBlock>, M::GLASS, 3, "", {}},
    {215, &Block::TVFORWALL, nullptr, row<TvForWallBlock>, M::GLASS, 3, "", {}},
    {216, &Block::ARMS_RACK_FIRST, nullptr, row<ArmsRacksBlock>, M::IRON, 3, "", {}},
    {217, &Block::ARMS_RACK_SECOND, nullptr, row<ArmsRacksBlock>, M::IRON, 3, "", {}},
    {218, &Block::POSTER_HAMSTER, nullptr, row<PosterBlock>, M::CLOTH, 3, "", {}},
    {219, &Block::POSTER_ROCKET, nullptr, row<PosterBlock>, M::CLOTH, 3, "", {}},
    {220, &Block::TECHNO_PLATE, nullptr, row<PlateBlock>, M::FIRE_IRON, 4, "", pulsed(5, 0x00FFFF, 0.1, 0.15, 0.002)},
    {221, &Block::BLUE_MUSHROOM, nullptr, row<MushroomBlock>, M::PLANT, 0, "U", {}},
    {222, &Block::PURPLE_HOME, nullptr, row<PetHomeBlock>, M::CLOTH, 1, "", {}},
    {223, &Block::HERO_STATUE, nullptr, row<HeroStatueBlock>, M::STONE, 4, "", {}},
    {224, &Block::BOOK_OF_MEMORIES, nullptr, row<BookOfMemoriesBlock>, M::STONE, 4, "", {}},
    {225, &Block::TILE_DESIGNER_CAGE, nullptr, row<Block>, M::IRON, 4, "S", {}},
    {226, &Block::TILE_DESIGNER_BLACK, nullptr, row<Block>, M::STONE, 2, "HSO", {}},
    {227, &Block::TILE_DESIGNER_WHITE, nullptr, row<Block>, M::STONE, 2, "HSO", {}},
    {228, &Block::TILE_DESIGNER_RED, nullptr, row<Block>, M::STONE, 2, "HSO", {}},
    {229, &Block::TILE_DESIGNER_GREEN, nullptr, row<Block>, M::STONE, 2, "HSO", {}},
    {230, &Block::TILE_DESIGNER_BLUE, nullptr, row<Block>, M::STONE, 2, "HSO", {}},
    {231, &Block::TILE_DESIGNER_YELLOW, nullptr, row<Block>, M::STONE, 2, "HSO", {}},
    {232, &Block::BOOK_OF_MEMORIES_PART2, nullptr, row<BookOfMemoriesPart2Block>, M::STONE, 4, "", {}},
    {233, &Block::PLATE_DESIGNER_BLACK, nullptr, row<PlateBlock>, M::STONE, 2, "", {}},
    {234, &Block::PLATE_DESIGNER_WHITE, nullptr, row<PlateBlock>, M::STONE, 2, "", {}},
    {235, &Block::PLATE_DESIGNER_RED, nullptr, row<PlateBlock>, M::STONE, 2, "", {}},
    {236, &Block::PLATE_DESIGNER_GREEN, nullptr, row<PlateBlock>, M::STONE, 2, "", {}},
    {237, &Block::PLATE_DESIGNER_BLUE, nullptr, row<PlateBlock>, M::STONE, 2, "", {}},
    {238, &Block::PLATE_DESIGNER_YELLOW, nullptr, row<PlateBlock>, M::STONE, 2, "", {}},
};

// A linear search up to the terminating zero; the strings have at most three letters. For "HS", a
// search for 'O' passes both letters and ends in false, which is how glass becomes hard and solid
// without being opaque.
bool hasFlag(const char* flags, char flag) {
    for (; *flags; ++flags)
        if (*flags == flag) return true;
    return false;
}

// The property each letter of a row's flags turns on.
constexpr std::pair<char, bool Block::*> FLAG_PROPERTIES[] = {
    {'H', &Block::hard}, {'S', &Block::solid}, {'O', &Block::opaque}, {'U', &Block::unstable}};

}  // namespace

// The order matters throughout: old blocks go before new ones register, a block is complete before
// the next row starts, and the two passes at the end need the full table. After a repeated call,
// block pointers kept elsewhere are invalid and must be fetched again.
void Block::staticInit() {
    // Each destroyed block empties its own slot in BLOCKS, so an id without a row reads as null
    // after a rebuild too. Until the loop reaches their rows, the named statics still hold the
    // old, now freed addresses, and nothing may use them in between.
    clearRows();
    // The lists hold bare pointers and do not notice that the blocks are gone. Without this, a
    // second build would leave SMALL_PICTURES with eight entries, the first four of them dangling.
    // The named statics need no such step, since their rows overwrite them.
    for (std::vector<Block*>* list : {&SMALL_PICTURES, &MEDIUM_PICTURES, &BIG_PICTURES, &TOTEMS}) list->clear();
    for (const BlockRow& r : ROWS) {
        // The constructor has already put the block into BLOCKS; storing it in _rows is what keeps
        // it alive. An id outside the table throws from here and ends the build partway, with
        // neither items nor step sounds assigned.
        _rows.push_back(r.build(r.id, r.material));
        // The reference stays valid although _rows grows with later rows: the vector moves only
        // the owning pointers, never the blocks themselves.
        Block& block = *_rows.back();
        // Comes after construction so that the row wins over the class. Unbreakable rows take the
        // same path, because their strength is simply the UNBREAKABLE value.
        block.setStrength(r.strength);
        // Tries each of the four known letters against the row. A closed door's "H" sets only
        // `hard`, while "HSO" on stone sets three properties. Properties are only ever set to true
        // here, and a letter that FLAG_PROPERTIES lacks is passed over without an error.
        for (const auto& [flag, property] : FLAG_PROPERTIES)
            if (hasFlag(r.flags, flag)) block.*property = true;
        // Every lit row gets a prototype of its own, even where the parameters agree: the lit
        // furnace and the torch both ask for fire(12, 0xFFFFFF, 0.9) but do not share an object.
        // One block's prototype can therefore be replaced without touching the other's.
        if (auto light = r.light.make()) block.setLightEffect(std::move(light));
        // Writes through the stored address: row 4 holds &Block::STONE, so this assigns
        // Block::STONE.
        if (r.named) *r.named = &block;
        // The list does not own the block; it must be emptied whenever _rows is, as is done at the
        // start of the build.
        if (r.list) r.list->push_back(&block);
    }
    // Waits for the loop to finish because one item may belong to several rows, such as 38 and 39,
    // the closed and the opened wooden door. Freshly built blocks start with a null item, so a
    // rebuild has to bind them again.
    bindBlockItems();
    // Goes through BLOCKS and reads each block's material and class, so a block registered after
    // this call would keep a null stepSounds.
    staticInitStepSounds();
}

}  // namespace tessaly
