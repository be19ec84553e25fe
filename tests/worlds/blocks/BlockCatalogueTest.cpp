/*
 * Holds a hand-written table of what each block id should be and compares the live catalogue with
 * it in both directions: listed ids must match their rows, and the remaining slots must be null.
 * Two helpers turn a block into comparable text, one giving its class name and one its flags as
 * letters. The later cases check what the table does not cover: picture and totem lists, light
 * effects, dropped items and step sounds. Drops are looked up in the global item table, so that
 * case fills the slots it needs and puts the table back afterwards.
 */
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/Sounds.h"
#include "lighting/LightManager.h"
#include "lighting/effect/LightEffects.h"
#include "worlds/Item.h"
#include "worlds/blocks/Block.h"
#include "support/BlockCatalogueFixture.h"
#include "worlds/blocks/DropBlocks.h"
#include "worlds/items/BlockItem.h"
#include "worlds/blocks/PlateBlock.h"

namespace tessaly {
namespace {

// The largest finite double, used as the strength of blocks such as the core block and the
// treasure chest.
constexpr double MAX = std::numeric_limits<double>::max();

// The catalogue as the game knows it: id, class, material, strength and every flag (H hard,
// S solid, O opaque, U unstable, T special texture, N timed update, A animated). An empty class
// is a kind whose growth comes later; only its flags are checked.
struct Expected {
    int id;
    // The bare class name without its namespace, in the form className returns.
    const char* kind;
    int material;
    // Compared exactly. The fractions in use, 0.5, 1.5 and 4.5, have exact binary forms, so no
    // tolerance is needed.
    double strength;
    // Compared as text with the result of flagsOf, so the letters must stand in its order, H S O U
    // T N A. A row written as HSONT would fail even with the right flags.
    const char* flags;
};
// Ids run from 1 to 238 with seven left out: 77, 130, 131, 136, 139, 140 and 157. A new block
// needs a row here and a higher total in the first case, or the check for empty slots fails on it.
const Expected EXPECTED[] = {
    {1, "CoreBlock", Material::STONE, MAX, "HSO"},
    {2, "Block", Material::STONE, MAX, "HSO"},
    {3, "Block", Material::OBSIDIAN, 6, "HSO"},
    {4, "StoneBlock", Material::STONE, 4, "HSO"},
    {5, "OreBlock", Material::COAL, 5, "HSO"},
    {6, "OreBlock", Material::IRON, 7, "HSO"},
    {7, "OreBlock", Material::GOLD, 8, "HSO"},
    {8, "OreBlock", Material::DIAMOND, 9, "HSO"},
    {9, "OreBlock", Material::FIRE_IRON, 10, "HSO"},
    {10, "OreStorageBlock", Material::IRON, 4, "HSO"},
    {11, "OreStorageBlock", Material::GOLD, 4, "HSO"},
    {12, "OreStorageBlock", Material::GOLD, 4, "HSO"},
    {13, "OreStorageBlock", Material::FIRE_IRON, 4, "HSO"},
    {14, "Block", Material::EARTH, 2, "HSO"},
    {15, "", Material::EARTH, 2, "HSOTN"},
    {16, "", Material::SAND, 1, "HSON"},
    {17, "Block", Material::EARTH, 1.5, "HSO"},
    {18, "", Material::GRASS, 2, "HSON"},
    {19, "", Material::PLANT, 0, "U"},
    {20, "", Material::PLANT, 0, "U"},
    {21, "", Material::PLANT, 0, "U"},
    {22, "", Material::PLANT, 0, "UN"},
    {23, "", Material::PLANT, 0, "U"},
    {24, "", Material::PLANT, 0, "UTN"},
    {25, "", Material::PLANT, 0, "UN"},
    {26, "", Material::WOOD, 4.5, "T"},
    {27, "", Material::PLANT, 0.5, "UTN"},
    {28, "", Material::LEAVES, 0, ""},
    {29, "Block", Material::WOOD, 3, "HSO"},
    {30, "Block", Material::STONE, 4, "HSO"},
    {31, "Block", Material::STONE, 4, "HSO"},
    {32, "Block", Material::STONE, 4, "HSO"},
    {33, "PlateBlock", Material::WOOD, 3, "T"},
    {34, "PlateBlock", Material::STONE, 4, "T"},
    {35, "PlateBlock", Material::STONE, 4, "T"},
    {36, "PlateBlock", Material::STONE, 4, "T"},
    {37, "Block", Material::GLASS, 0.5, "HS"},
    {38, "ClosedDoorBlock", Material::WOOD, 3, "HT"},
    {39, "OpenedDoorBlock", Material::WOOD, 3, "T"},
    {40, "ClosedGnomeDoorBlock", Material::WOOD, 3, "H"},
    {41, "OpenedGnomeDoor", Material::WOOD, 3, "T"},
    {42, "ClosedTrapdoorBlock", Material::WOOD, 3, "H"},
    {43, "OpenedTrapdoorBlock", Material::WOOD, 3, "T"},
    {44, "WorkbenchBlock", Material::WOOD, 3, "T"},
    {45, "FurnaceBlock", Material::STONE, 4, ""},
    {46, "FurnaceBlock", Material::STONE, 4, "TA"},
    {47, "FurnacePartBlock", Material::STONE, 4, "T"},
    {48, "AnvilBlock", Material::BRONZE, 5, ""},
    {49, "AlchemicalTableBlock", Material::WOOD, 3, "TA"},
    {50, "BedBlock", Material::WOOD, 3, "T"},
    {51, "ChestBlock", Material::WOOD, 3, "T"},
    {52, "LadderBlock", Material::WOOD, 2, ""},
    {53, "TorchBlock", Material::WOOD, 0, "UTA"},
    {54, "TorchBlock", Material::WOOD, 0, "UTA"},
    {55, "PictureBlock", Material::WOOD, 1, ""},  // small: one cell, no special texture
    {56, "PictureBlock", Material::WOOD, 1, ""},  // small: one cell, no special texture
    {57, "PictureBlock", Material::WOOD, 1, ""},  // small: one cell, no special texture
    {58, "PictureBlock", Material::WOOD, 1, ""},  // small: one cell, no special texture
    {59, "PictureBlock", Material::WOOD, 1, "T"},
    {60, "PictureBlock", Material::WOOD, 1, "T"},
    {61, "PictureBlock", Material::WOOD, 1, "T"},
    {62, "PictureBlock", Material::WOOD, 1, "T"},
    {63, "PictureBlock", Material::WOOD, 1, "T"},
    {64, "ChairBlock", Material::WOOD, 3, "T"},
    {65, "TableBlock", Material::WOOD, 3, "T"},
    {66, "BookcaseBlock", Material::WOOD, 3, "T"},
    {67, "ChandelierBlock", Material::IRON, 5, "T"},
    {68, "BigWebBlock", Material::CLOTH, 4, "T"},
    {69, "WebBlock", Material::CLOTH, 0, "U"},
    {70, "Block", Material::CLOTH, 0.5, "HSO"},
    {71, "Block", Material::STONE, 3, ""},
    {72, "Block", Material::STONE, 3, ""},
    {73, "", Material::PLANT, 0, "TN"},
    {74, "", Material::PLANT, 0, "UTNA"},
    {75, "Block", Material::STONE, 4, "HSO"},
    {76, "StalactiteBlock", Material::STONE, 4, "T"},
    {78, "", Material::NONE, MAX, "TNA"},
    {79, "", Material::NONE, MAX, "HSO"},
    {80, "Block", Material::PLANT, 0, "U"},
    {81, "Block", Material::OBSIDIAN, 6, "HSO"},
    {82, "PlateBlock", Material::OBSIDIAN, 6, "T"},
    {83, "BurnerBlock", Material::STONE, 4, "T"},
    {84, "SlugEggsBlock", Material::ORGANIC, 1, "T"},
    {85, "Block", Material::ORGANIC, 0, ""},
    {86, "SlugColumnBlock", Material::ORGANIC, 3, "HT"},
    {87, "Block", Material::IRON, 4, ""},
    {88, "", Material::PLANT, 0, "UN"},
    {89, "BookShadowsBlock", Material::STONE, 4, "T"},
    {90, "Block", Material::ORGANIC, 1, ""},
    {91, "GargoyleBlock", Material::STONE, MAX, "T"},
    {92, "GargoylePedestalBlock", Material::STONE, MAX, ""},
    {93, "MarkerBlock", Material::WOOD, 3, "T"},
    {94, "BedBigBlock", Material::WOOD, 3, "T"},
    {95, "ChairBlock", Material::WOOD, 3, "T"},
    {96, "TableBlock", Material::WOOD, 3, "T"},
    {97, "ShopExchangeBlock", Material::WOOD, 6, "TA"},
    {98, "BannerBlock", Material::CLOTH, 1, "T"},
    {99, "BannerBlock", Material::CLOTH, 1, "T"},
    {100, "BannerBlock", Material::CLOTH, 1, "T"},
    {101, "BouquetBlock", Material::PLANT, 1, ""},
    {102, "BigBouquetBlock", Material::PLANT, 1, "T"},
    {103, "Block", Material::GLASS, 0.5, "HS"},
    {104, "Block", Material::GLASS, 0.5, "HS"},
    {105, "BannerBlock", Material::CLOTH, 1, "T"},
    {106, "PetHomeBlock", Material::CLOTH, 1, "T"},
    {107, "PetHomeBlock", Material::CLOTH, 1, "T"},
    {108, "LampBlock", Material::IRON, 1, "T"},
    {109, "BannerBlock", Material::CLOTH, 1, "T"},
    {110, "BannerBlock", Material::CLOTH, 1, "T"},
    {111, "BannerBlock", Material::CLOTH, 1, "T"},
    {112, "Block", Material::STONE, 4, "HSO"},
    {113, "PlateBlock", Material::STONE, 4, "T"},
    {114, "Block", Material::WOOD, 3, "HS"},
    {115, "", Material::PLANT, 1, ""},
    {116, "", Material::PLANT, 0, "UTN"},
    {117, "", Material::PLANT, 1, ""},
    {118, "", Material::PLANT, 0, "UTN"},
    {119, "", Material::PLANT, 1, ""},
    {120, "", Material::PLANT, 0, "UTN"},
    {121, "ShopBlock", Material::WOOD, 6, "T"},
    {122, "CandelabrumBlock", Material::BRONZE, 4, ""},
    {123, "Block", Material::IRON, 4, "HSO"},
    {124, "PlateBlock", Material::IRON, 4, "T"},
    {125, "TrapBlock", Material::IRON, 4, "HSOT"},
    {126, "SawTrapBlock", Material::IRON, 4, "HSOT"},
    {127, "FireTrapBlock", Material::IRON, 4, "HSOT"},
    {128, "FireballTrapBlock", Material::IRON, 4, "HSOT"},
    {129, "TrapBlock", Material::IRON, 4, "HSOT"},
    {132, "TotemBlock", Material::WOOD, 3, ""},
    {133, "TotemBlock", Material::WOOD, 3, ""},
    {134, "TotemBlock", Material::WOOD, 3, ""},
    {135, "TotemBlock", Material::WOOD, 3, ""},
    {137, "EnergyBeamBlock", Material::IRON, 4, "HST"},
    {138, "MechanicalGuardBlock", Material::IRON, 4, "T"},
    {141, "WorkshopBlock", Material::WOOD, 6, "T"},
    {142, "PictureBlock", Material::WOOD, 1, "T"},
    {143, "PictureBlock", Material::WOOD, 1, "T"},
    {144, "PictureBlock", Material::WOOD, 1, "T"},
    {145, "BedBlock", Material::IRON, 4, "T"},
    {146, "ChandelierBlock", Material::IRON, 4, "T"},
    {147, "ChandelierBlock", Material::IRON, 4, "T"},
    {148, "ClosedDoorBlock", Material::IRON, 4, "HT"},
    {149, "OpenedDoorBlock", Material::IRON, 4, "T"},
    {150, "LadderBlock", Material::IRON, 4, ""},
    {151, "ChairBlock", Material::IRON, 4, "T"},
    {152, "TableBlock", Material::IRON, 4, "T"},
    {153, "GarlandsBlock", Material::IRON, 1, "TA"},
    {154, "ChristmasTreeBlock", Material::WOOD, 4, "T"},
    {155, "BigChristmasTreeBlock", Material::WOOD, 4, "T"},
    {156, "TreasureChestBlock", Material::DIAMOND, MAX, ""},
    {158, "PillarBlock", Material::STONE, 4, ""},
    {159, "StatueBlock", Material::STONE, 4, "T"},
    {160, "ThroneBlock", Material::STONE, 4, "T"},
    {161, "PictureBlock", Material::WOOD, 1, "T"},
    {162, "PictureBlock", Material::WOOD, 1, "T"},
    {163, "SlidingPlateOnBlock", Material::IRON, 2, "T"},
    {164, "SlidingPlateOffBlock", Material::IRON, 2, "T"},
    {165, "", Material::WOOD, 3, "T"},
    {166, "OreStorageBlock", Material::BRONZE, 4, "HSO"},
    {167, "OreBlock", Material::BRONZE, 6, "HSO"},
    {168, "", Material::WOOD, 3, "T"},
    {169, "", Material::WOOD, 3, "T"},
    {170, "", Material::WOOD, 3, "T"},
    {171, "", Material::WOOD, 3, "T"},
    {172, "", Material::WOOD, 3, "T"},
    {173, "", Material::WOOD, 3, "T"},
    {174, "", Material::WOOD, 3, "T"},
    {175, "", Material::WOOD, 3, "T"},
    {176, "", Material::WOOD, 3, "T"},
    {177, "", Material::WOOD, 3, "T"},
    {178, "", Material::WOOD, 3, "T"},
    {179, "", Material::WOOD, 3, "T"},
    {180, "", Material::WOOD, 3, "T"},
    {181, "", Material::WOOD, 3, "T"},
    {182, "", Material::WOOD, 3, "T"},
    {183, "", Material::WOOD, 3, "T"},
    {184, "", Material::WOOD, 3, "T"},
    {185, "", Material::WOOD, 3, "T"},
    {186, "", Material::WOOD, 3, "T"},
    {187, "Block", Material::STONE, 4, "HSO"},
    {188, "BedBlock", Material::FIRE_IRON, 3, "T"},
    {189, "ChairBlock", Material::FIRE_IRON, 3, "T"},
    {190, "ClosedDoorBlock", Material::IRON, 4, "HT"},
    {191, "OpenedDoorBlock", Material::IRON, 4, "T"},
    {192, "ClosedDoorBlock", Material::FIRE_IRON, 4, "HT"},
    {193, "OpenedDoorBlock", Material::FIRE_IRON, 4, "T"},
    {194, "BookcaseBlock", Material::WOOD, 3, "T"},
    {195, "BookcaseBlock", Material::WOOD, 3, "T"},
    {196, "SofaBlock", Material::IRON, 4, "T"},
    {197, "SofaBlock", Material::GOLD, 4, "T"},
    {198, "SofaBlock", Material::FIRE_IRON, 4, "T"},
    {199, "ChestBlock", Material::WOOD, 3, "T"},
    {200, "TableBlock", Material::FIRE_IRON, 3, "T"},
    {201, "TechnoTVBlock", Material::FIRE_IRON, 3, "T"},
    {202, "TechnoWorkbenchBlock", Material::WOOD, 6, "T"},
    {203, "BigCandelstickBlock", Material::WOOD, 4, "T"},
    {204, "IronLampBlock", Material::WOOD, 1, "T"},
    {205, "Block", Material::IRON, 4, "HSO"},
    {206, "PlateBlock", Material::STONE, 4, "T"},
    {207, "PlateBlock", Material::GOLD, 4, "T"},
    {208, "PlateBlock", Material::BRONZE, 4, "T"},
    {209, "ChickenHouseBlock", Material::WOOD, 3, "T"},
    {210, "SpaceShipBlock", Material::IRON, MAX, "T"},
    {211, "ClosedDoorBlock", Material::GLASS, 2, "HT"},
    {212, "OpenedDoorBlock", Material::GLASS, 2, "T"},
    {213, "LighthouseBlock", Material::GLASS, 4, "T"},
    {214, "AquariumBlock", Material::GLASS, 3, "TA"},
    {215, "TvForWallBlock", Material::GLASS, 3, "T"},
    {216, "ArmsRacksBlock", Material::IRON, 3, "T"},
    {217, "ArmsRacksBlock", Material::IRON, 3, "T"},
    {218, "PosterBlock", Material::CLOTH, 3, "T"},
    {219, "PosterBlock", Material::CLOTH, 3, "T"},
    {220, "PlateBlock", Material::FIRE_IRON, 4, "T"},
    {221, "", Material::PLANT, 0, "UN"},
    {222, "PetHomeBlock", Material::CLOTH, 1, "T"},
    {223, "HeroStatueBlock", Material::STONE, 4, "T"},
    {224, "BookOfMemoriesBlock", Material::STONE, 4, "T"},
    {225, "Block", Material::IRON, 4, "S"},
    {226, "Block", Material::STONE, 2, "HSO"},
    {227, "Block", Material::STONE, 2, "HSO"},
    {228, "Block", Material::STONE, 2, "HSO"},
    {229, "Block", Material::STONE, 2, "HSO"},
    {230, "Block", Material::STONE, 2, "HSO"},
    {231, "Block", Material::STONE, 2, "HSO"},
    {232, "BookOfMemoriesPart2Block", Material::STONE, 4, "T"},
    {233, "PlateBlock", Material::STONE, 2, "T"},
    {234, "PlateBlock", Material::STONE, 2, "T"},
    {235, "PlateBlock", Material::STONE, 2, "T"},
    {236, "PlateBlock", Material::STONE, 2, "T"},
    {237, "PlateBlock", Material::STONE, 2, "T"},
    {238, "PlateBlock", Material::STONE, 2, "T"},
};

// Typeid on a reference to a polymorphic object names its actual class, so a block held through a
// base pointer still reports its own kind.
std::string className(const Block& block) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(block).name(), nullptr, nullptr, &status);
    // The text is copied into the string before the buffer is freed. If demangling fails, the raw
    // name is used, and the comparison then fails with a readable message instead of a crash.
    std::string full = status == 0 ? name : typeid(block).name();
    // The buffer comes from malloc inside __cxa_demangle, so free is the matching release. After a
    // failure the pointer is null, which free accepts.
    std::free(name);
    // Keeps what follows the last colon: tessaly::OreBlock gives OreBlock. Without a colon rfind
    // returns npos, and npos + 1 wraps to 0, so the whole name is kept.
    return full.substr(full.rfind(':') + 1);
}

std::string flagsOf(const Block& b) {
    std::string f;
    // Only the first element spells out std::pair; the list takes its element type from it, and
    // the other braces convert to that. The order of the pairs fixes the order of the letters:
    // hard, solid and opaque give HSO.
    for (auto [on, letter] : {std::pair{b.hard, 'H'}, {b.solid, 'S'}, {b.opaque, 'O'}, {b.unstable, 'U'},
                              {b.usedSpecialTexture, 'T'}, {b.needUpdate, 'N'}, {b.needUpdateAnimation, 'A'}})
        if (on) f += letter;
    return f;
}

// Items in the slots the drops name, for the length of a test.
class DropItems {
public:
    // Copies the whole table before the loop overwrites any slot, so the destructor can restore
    // entries that were in use as well as empty ones.
    DropItems() : _saved(Item::ITEMS) {
        // The first seven ids are the stone and ore drops checked below, and 386 to 390 are the
        // five energy beam items.
        for (int id : {325, 1024, 1025, 1026, 1027, 1028, 1194, 386, 387, 388, 389, 390}) {
            _items.push_back(std::make_unique<Item>(id));
            // The table holds plain pointers and owns nothing; the items themselves belong to
            // _items.
            Item::ITEMS[size_t(id)] = _items.back().get();
        }
    }
    // The body runs before the members are destroyed, so the table stops pointing at these items
    // before they are freed.
    ~DropItems() { Item::ITEMS = _saved; }

private:
    // Has to be the same array type as Item::ITEMS, since both the copy and the restore assign the
    // array whole.
    std::array<Item*, 4096> _saved;
    std::vector<std::unique_ptr<Item>> _items;
};

class BlockCatalogueTest : public test::BlockCatalogueFixture {};

TEST_F(BlockCatalogueTest, EveryRowStandsUnderItsIdWithItsClassMaterialStrengthAndFlags) {
    // Collects the listed ids for the two checks after the loop. An id listed twice is stored
    // once, so a duplicate row lowers the total.
    std::set<int> ids;
    for (const Expected& e : EXPECTED) {
        // Adds the id to every failure message inside the loop, which would otherwise not say
        // which row was wrong.
        SCOPED_TRACE(e.id);
        ids.insert(e.id);
        Block* b = Block::byId(e.id);
        // Stops the whole case on a missing block, because the lines below dereference the
        // pointer.
        ASSERT_NE(b, nullptr);
        // Finding a block in a slot does not prove that it carries that id, so the two are
        // compared.
        EXPECT_EQ(b->id, e.id);
        if (*e.kind) {
            EXPECT_EQ(className(*b), e.kind);
        }
        EXPECT_EQ(b->material, e.material);
        EXPECT_EQ(b->strength, e.strength);
        EXPECT_EQ(flagsOf(*b), e.flags);
    }
    // 238 ids less the seven gaps make 231. This guards the table itself, since a row lost from it
    // would otherwise only show as an unexpected block below.
    EXPECT_EQ(ids.size(), 231u);
    // The reverse check: a block registered under an id without a row is reported here, though the
    // loop above would never have looked at it.
    for (int id = 0; id < Block::SLOTS; ++id)
        if (!ids.count(id)) {
            EXPECT_EQ(Block::BLOCKS[size_t(id)], nullptr) << id;  // 0, the gaps, 239 on
        }
}

TEST_F(BlockCatalogueTest, NamedRowsListsAndLightPrototypes) {
    // Turns a list of blocks into ids, so that a failure prints numbers instead of addresses. The
    // order is kept and compared, so a reordered list fails too.
    auto idsOf = [](const std::vector<Block*>& list) {
        std::vector<int> ids;
        for (Block* b : list) ids.push_back(b->id);
        return ids;
    };
    EXPECT_EQ(idsOf(Block::SMALL_PICTURES), (std::vector<int>{55, 56, 57, 58}));
    // Picture size does not follow from the id range: 142 belongs with the medium ones, while its
    // neighbours 143 and 144 are big.
    EXPECT_EQ(idsOf(Block::MEDIUM_PICTURES), (std::vector<int>{59, 60, 61, 142}));
    EXPECT_EQ(idsOf(Block::BIG_PICTURES), (std::vector<int>{62, 63, 143, 144, 161, 162}));
    EXPECT_EQ(idsOf(Block::TOTEMS), (std::vector<int>{132, 133, 134, 135}));
    // Three of the named pointers checked against fixed ids, among them the last row, 238. A
    // pointer bound to the wrong row would mislead all code that uses the name.
    EXPECT_EQ(Block::STONE->id, 4);
    EXPECT_EQ(Block::PLATE_DESIGNER_YELLOW->id, 238);
    EXPECT_EQ(Block::ENERGY_BEAM->id, 137);

    // The cast gives null both when the block has no light and when its light is of another kind,
    // so the assertion below covers both before the fields are read.
    auto pulsed = std::dynamic_pointer_cast<const PulsedLightEffect>(Block::DIAMOND_ORE->lightEffect);
    ASSERT_NE(pulsed, nullptr);
    EXPECT_EQ(pulsed->radius, 5);
    EXPECT_EQ(pulsed->color, 0x00FFFFu);
    // The limits of the pulse are compared as well as its type, since an effect of the right class
    // could still swing between the wrong values.
    EXPECT_DOUBLE_EQ(pulsed->minLightness(), 0.05);
    EXPECT_DOUBLE_EQ(pulsed->maxLightness(), 0.1);
    auto mixing = std::dynamic_pointer_cast<const MixingLightEffect>(Block::GREEN_CORAL->lightEffect);
    ASSERT_NE(mixing, nullptr);
    // The colours are compared in order, so the sequence of the mix counts as well as its members.
    EXPECT_EQ(mixing->colors(), (std::vector<uint32_t>{0x00D30E, 0x6EFF21, 0xDDFF05, 0x8EFF75}));
    // Here and for the torch only the kind of effect is checked, not its radius or colour.
    EXPECT_NE(std::dynamic_pointer_cast<const FadeLightEffect>(Block::PERESVET->lightEffect), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<const FireLightEffect>(Block::TORCH->lightEffect), nullptr);
    // Asserted first because the next line reads through the pointer. A dark light is different
    // from none: the effect object exists and its colour is 0.
    ASSERT_NE(Block::GARLANDS->lightEffect, nullptr);
    EXPECT_EQ(Block::GARLANDS->lightEffect->color, 0u);  // dark until its animation colours it
    EXPECT_EQ(Block::FIREFLOWER->lightEffect->radius, 6);
    // Blocks that do not shine carry a null effect, so code reading lightEffect has to test it
    // first.
    EXPECT_EQ(Block::STONE->lightEffect, nullptr);
    EXPECT_EQ(Block::FURNACE_OFF->lightEffect, nullptr);
}

TEST_F(BlockCatalogueTest, DropsFollowTheOreStoneWebAndBeamRules) {
    // Must stay alive for the whole case, because the drops are found through the item table it
    // fills.
    DropItems items;
    struct Drop {
        Block* block;
        // A count of 1 with item 0 is a case of its own: the block says that it drops something,
        // yet the lookup gives null.
        int data, count, item;  // item 0: nothing
    };
    // The beam rows fit an item of 386 + (data >> 2), with the low two bits ignored: 6 >> 2 is 1
    // and gives 387, and 16 >> 2 is 4 and gives 390. The values 5 and 15 lie past the five beam
    // items and give none.
    const Drop drops[] = {
        {Block::STONE, 0, 1, 325},       {Block::COAL_ORE, 0, 1, 1024},   {Block::IRON_ORE, 0, 1, 1025},
        {Block::GOLD_ORE, 0, 1, 1026},   {Block::DIAMOND_ORE, 0, 1, 1027}, {Block::FIRE_IRON_ORE, 0, 1, 1028},
        {Block::BRONZE_ORE, 0, 1, 1194}, {Block::WEB, 0, 0, 0},            {Block::ENERGY_BEAM, 6, 1, 387},
        {Block::ENERGY_BEAM, 4 * 4, 1, 390}, {Block::ENERGY_BEAM, 5 << 2, 1, 0}, {Block::ENERGY_BEAM, 15 << 2, 1, 0},
    };
    for (const Drop& d : drops) {
        // Several rows share the energy beam block, so the message needs the data value as well as
        // the id to tell them apart.
        SCOPED_TRACE(std::to_string(d.block->id) + " data " + std::to_string(d.data));
        EXPECT_EQ(d.block->getDroppedItemCount(d.data), d.count);
        Item* item = d.block->getDroppedItem(d.data, 1);
        // An expected item must exist and have the right id; a count of 1 without an item must
        // give null. With a count of 0, as for the web, the returned pointer is not checked.
        if (d.item) {
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->id, d.item);
        } else if (d.count) {
            EXPECT_EQ(item, nullptr);
        }
    }
    // Cobblestone itself drops its own (bound) item, as every plain row does.
    EXPECT_EQ(Block::COBBLESTONE->getDroppedItem(0, 1), static_cast<Item*>(Block::COBBLESTONE->item));
}

// Step sounds are compared by address, so a block must point at the shared Sounds entry itself.
// Metal steps depend on the block's class as well as its material: an iron door or a plain iron
// block sounds like stone, while the gold storage block rings as metal.
TEST_F(BlockCatalogueTest, StepSoundsFollowMaterialAndStorageClass) {
    EXPECT_EQ(Block::DIAMOND_STORAGE->stepSounds, &Sounds::STEP_METAL);  // gold, and a storage block
    EXPECT_EQ(Block::METAL->stepSounds, &Sounds::STEP_STONE);            // iron, but no storage block
    EXPECT_EQ(Block::TREASURE_CHEST->stepSounds, &Sounds::STEP_GLASS);   // diamond
    EXPECT_EQ(Block::GRASS->stepSounds, &Sounds::STEP_GRASS);
    EXPECT_EQ(Block::CLOSED_GOLD_DOOR->stepSounds, &Sounds::STEP_STONE);  // iron, no storage block
}

}  // namespace
}  // namespace tessaly
