/*
 * Tests the picture catalogue in Images: its keys, the sizes of its pictures, and when their
 * pixels are read from disk. The helpers at the top state the expected contents, and
 * everyPicture() walks the manifest to reach each entry by its resource name. The BoundImages
 * tests look at a catalogue bound to the real folder, while the ImagesBinding tests point
 * Resources at temporary folders with a file left out or spoiled. Images and the resource root are
 * shared by the whole process, so a test that changes the root restores it and binds again before
 * ending.
 */
#include "assets/Images.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Context.h"
#include "assets/ImageManifest.h"
#include "platform/Resources.h"
#include "quality/ILogger.h"

namespace tessaly {
namespace {

using Picture = Images::Picture;

// Both ends belong to the range: span(1, 30) gives 30 numbers. A last below first gives an empty
// vector.
std::vector<int> span(int first, int last) {
    std::vector<int> v;
    for (int k = first; k <= last; ++k) v.push_back(k);
    return v;
}

// The ids form 14 inclusive ranges with gaps between them, such as 1112 between {1024, 1111} and
// {1113, 1126}. Together they hold 433 ids, so a new item id changes a range here, the size
// expected of ITEMS and the totals expected of the manifest.
std::set<int> itemKeys() {
    std::set<int> keys;
    for (auto [a, b] : std::vector<std::pair<int, int>>{
             {1, 30},     {256, 327},   {329, 378},   {381, 384},   {386, 391},   {394, 402},   {405, 409},   {414, 424},
             {426, 491},  {1024, 1111}, {1113, 1126}, {1162, 1164}, {1166, 1186}, {1188, 1241}})
        for (int k : span(a, b)) keys.insert(k);
    return keys;
}

// The head, body and legs sets share no id, and every id in them is also one of itemKeys(). Each
// set must match its dictionaries exactly, so an armour id added here needs both a female and a
// male picture.
const std::set<int> HEAD_KEYS = {1073, 1074, 1075, 1076, 1077, 1094, 1095, 1097, 1113, 1169, 1173, 1177,
                                 1180, 1183, 1196, 1208, 1210, 1221, 1224, 1226, 1229, 1230, 1238};
// The two hand dictionaries are held to this set as well, so one body id stands for four pictures.
const std::set<int> BODY_KEYS = {1078, 1079, 1080, 1081, 1082, 1098, 1114, 1125, 1170,
                                 1174, 1178, 1181, 1184, 1197, 1209, 1222, 1231, 1239};
const std::set<int> LEGS_KEYS = {1083, 1084, 1085, 1086, 1087, 1099, 1115, 1126, 1171,
                                 1175, 1179, 1182, 1185, 1198, 1215, 1223, 1232, 1240};
// Used letter for letter in the keys of both QUESTS and QUESTS_ICONS; each id therefore accounts
// for two manifest entries.
const std::vector<std::string> QUEST_IDS = {
    "first_night", "spawn_point", "health_and_protection", "level_up", "mine_ores", "metall_items",
    "ranged_attack", "gardener", "alchemist", "pet", "book_shadows", "planet_core",
    "kill_gargoyle", "shop", "shop_exhange", "sword_depths", "8_level", "kill_shadows"};

// With "quest_icon_" the id "pet" becomes "quest_icon_pet".
std::set<std::string> prefixed(const std::string& prefix) {
    std::set<std::string> keys;
    for (const auto& q : QUEST_IDS) keys.insert(prefix + q);
    return keys;
}

// Copies the keys into an ordered set, so that a whole dictionary can be compared with an expected
// set in one check: a missing key and a surplus key both fail, whatever order the dictionary
// iterates in.
template <typename Map>
auto keysOf(const Map& map) {
    std::set<typename Map::key_type> keys;
    for (const auto& [k, v] : map) keys.insert(k);
    return keys;
}

// The size test comes first, so an empty picture is turned down before image() is called. On a
// bound picture image() reads the pixels and keeps them, which means this check changes
// keptBytes(). The product is taken in size_t at four bytes a pixel: 200 x 300 must hold 240000
// bytes.
bool filled(const Picture& p) {
    return p.width > 0 && p.height > 0 && p.image().rgba.size() == size_t(p.width) * p.height * 4;
}

// Every picture the catalogue holds, with its resource name.
std::vector<std::pair<std::string, const Picture*>> everyPicture() {
    std::vector<std::pair<std::string, const Picture*>> all;
    // The pointers lead to the catalogue's own pictures, so what a test decodes through them stays
    // decoded for later tests in the process. EverySlotHoldsAPicture is where they are checked for
    // null; the other loops dereference them straight away.
    for (const auto& entry : imageManifest()) all.emplace_back(entry.resource, Images::find(entry.resource));
    return all;
}

// A resource folder of links to the real pictures, all but `leftOut`.
std::filesystem::path linkedPictures(const std::string& name, const std::string& leftOut = "") {
    namespace fs = std::filesystem;
    // The process id keeps apart test processes that run at the same time, and the name keeps
    // apart the tests of one process. create_symlink throws if a link is already there, so each
    // caller passes a name of its own and removes the folder when done.
    const fs::path dir = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    fs::create_directories(dir / "images");
    // A link's target is the path as root() spells it, so the root has to be absolute: a relative
    // target would be looked up from the link's own folder.
    for (const auto& file : fs::directory_iterator(platform::Resources::root() / "images"))
        if (file.path().filename() != leftOut) fs::create_symlink(file.path(), dir / "images" / file.path().filename());
    return dir;
}

class BoundImages : public ::testing::Test {
protected:
    // GoogleTest runs this once before the first test of the suite, so the tests share one binding
    // and also work when run singly.
    static void SetUpTestSuite() { Images::bind(); }
};

// The vectors get their length when they are declared, so code may index them before bind();
// dictionaries get their keys only from bind(). The two length checks hold in either state and
// therefore stand before the skip.
TEST(ImagesBeforeBinding, SinglesAreEmptyDictionariesHaveNoKeysAndVectorsHaveTheirLength) {
    EXPECT_EQ(Images::LIGHTING_ICON.size(), 17u);
    EXPECT_EQ(Images::FEMALE_HAIR_0.size(), 5u);
    // The pictures are bound once for the whole process and never released; in a run of the
    // whole binary another test may have bound them already (CTest runs this one alone).
    if (filled(Images::LEVELUP)) GTEST_SKIP() << "an earlier test of this process bound the pictures";
    EXPECT_FALSE(filled(Images::CURSOR_DEFAULT));
    EXPECT_TRUE(Images::ITEMS.empty());
    EXPECT_TRUE(Images::MOBS_ICONS.empty());
    EXPECT_TRUE(Images::MALE_ARMOR_LEGS.empty());
    EXPECT_FALSE(filled(Images::LIGHTING_ICON[16]));
}

// The kinds must add up: 142 singles, 101 vector slots and 709 dictionary keys make 952. The 709
// are 433 items, 15 buffs, 48 mobs, 36 quest pictures and icons, 12 tutorial tasks, 11
// achievements, and for armour 46 heads, 72 bodies and hands and 36 legs. This test reads the
// manifest alone and needs no binding.
TEST(ImageManifest, HoldsEveryBindingOnceWithTheCountsOfTheCatalogue) {
    const auto& all = imageManifest();
    EXPECT_EQ(all.size(), 952u);
    std::map<ImageSlotKind, int> byKind;
    std::set<std::string> names;
    for (const auto& s : all) {
        ++byKind[s.kind];
        // insert() reports false in second when the name is already in the set, which is how a
        // duplicate shows.
        EXPECT_TRUE(names.insert(s.resource).second) << s.resource << " bound twice";
    }
    EXPECT_EQ(byKind[ImageSlotKind::Single], 142);
    EXPECT_EQ(byKind[ImageSlotKind::VectorSlot], 101);
    // Number and text keys are counted together because only their sum is fixed here; the split
    // follows from the key type of each dictionary.
    EXPECT_EQ(byKind[ImageSlotKind::NumberKey] + byKind[ImageSlotKind::TextKey], 709);
    for (const char* name : {"LEVELUP_CLASS", "FEMALE_HEAD_2_CLASS", "ITEM_1024_CLASS", "ARMORED_ZOMBIE_CLASS",
                             "QUEST_ICON_PET_CLASS", "TUTOR_JUMP_CLASS", "FEMALE_HAIR_0_4_CLASS", "MALE_HAIR_1_0_CLASS",
                             "CRAFTING_ITEM_2_CLASS", "TAB_ITEM_CATEGORY_8_CLASS", "BUFF_12_CLASS",
                             "MALE_ARMOR_HAND_1078_CLASS", "QUEST_8_LEVEL_CLASS", "ALCHEMIST_CLASS"})
        EXPECT_TRUE(names.count(name)) << name;
    EXPECT_FALSE(names.count("MALE_HAIR_0_0_CLASS"));  // male style 0 is bald
}

TEST_F(BoundImages, EverySlotHoldsAPicture) {
    for (const auto& [name, picture] : everyPicture()) {
        // A fatal check, since the next line dereferences the pointer.
        ASSERT_NE(picture, nullptr) << name;
        EXPECT_TRUE(filled(*picture)) << name;
    }
    // These go through the named vectors instead of find(), so a slot that the manifest does not
    // reach would show up empty here.
    for (const auto& slot : Images::ITEM_FRAMES) EXPECT_TRUE(filled(slot));
    for (const auto& slot : Images::MALE_HAIR_4) EXPECT_TRUE(filled(slot));
}

TEST_F(BoundImages, DictionariesHoldExactlyTheirKeys) {
    EXPECT_EQ(keysOf(Images::ITEMS), itemKeys());
    // A fixed number beside the set comparison, so that a slip in the ranges of itemKeys() cannot
    // pass together with the same slip in the manifest.
    EXPECT_EQ(Images::ITEMS.size(), 433u);
    std::set<int> buffs = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    EXPECT_EQ(keysOf(Images::BUFFS), buffs);
    // The mob keys are checked by their number and by a sample, not as a full set: a renamed key
    // outside the sample goes unnoticed here.
    EXPECT_EQ(Images::MOBS_ICONS.size(), 48u);
    for (const char* key : {"armored_zombie", "banny", "chicken_2", "npc_robot_0", "stone_golem_red", "u_big_shadow_ufo",
                            "zombie_fire", "purple", "gnome_warrior_1"})
        EXPECT_TRUE(Images::MOBS_ICONS.count(key)) << key;
    EXPECT_EQ(keysOf(Images::QUESTS), prefixed("quest_"));
    EXPECT_EQ(keysOf(Images::QUESTS_ICONS), prefixed("quest_icon_"));
    EXPECT_EQ(keysOf(Images::TUTORIAL_TASKS_ICONS),
              (std::set<std::string>{"tutor_left_right_move", "tutor_jump", "tutor_destroy_block", "tutor_place_block",
                                     "tutor_save", "tutor_mining_tree", "tutor_craft_workbench", "tutor_place_workbench",
                                     "tutor_craft_pickaxe", "tutor_mining_stone", "tutor_repair_pickaxe",
                                     "tutor_kill_hare"}));
    EXPECT_EQ(keysOf(Images::ACHIEVEMENTS),
              (std::set<std::string>{"hero", "auror", "traveler", "digger", "doer", "dwarf_soul", "alchemist",
                                     "master_fire", "smith", "gardener", "book_traveler"}));
    for (const auto* d : {&Images::FEMALE_ARMOR_HEAD, &Images::MALE_ARMOR_HEAD}) EXPECT_EQ(keysOf(*d), HEAD_KEYS);
    for (const auto* d : {&Images::FEMALE_ARMOR_BODY, &Images::MALE_ARMOR_BODY, &Images::FEMALE_ARMOR_HAND,
                          &Images::MALE_ARMOR_HAND})
        EXPECT_EQ(keysOf(*d), BODY_KEYS);
    for (const auto* d : {&Images::FEMALE_ARMOR_LEGS, &Images::MALE_ARMOR_LEGS}) EXPECT_EQ(keysOf(*d), LEGS_KEYS);
}

// get() returns the stored picture itself for a key that exists, as the address check shows, and
// an empty picture for one that does not, where at() would throw. The missing keys are chosen near
// real ones: 1112 lies in a gap of the item ids, 15 follows the last buff, and "quest_pet" belongs
// to QUESTS.
TEST_F(BoundImages, LookupsOfMissingKeysGiveAnEmptyPicture) {
    EXPECT_FALSE(filled(Images::get(Images::ITEMS, 1112)));  // no item has this id
    EXPECT_TRUE(filled(Images::get(Images::ITEMS, 1024)));
    EXPECT_EQ(&Images::get(Images::ITEMS, 1024), &Images::ITEMS.at(1024));
    EXPECT_FALSE(filled(Images::get(Images::BUFFS, 15)));
    EXPECT_TRUE(filled(Images::get(Images::BUFFS, 10)));
    EXPECT_FALSE(filled(Images::get(Images::MALE_ARMOR_BODY, 1073)));  // a helmet is no body piece
    EXPECT_TRUE(filled(Images::get(Images::MOBS_ICONS, std::string_view("hare"))));
    EXPECT_FALSE(filled(Images::get(Images::MOBS_ICONS, std::string_view("quest_pet"))));
}

void expectSize(const std::string& name, const Picture& p, int w, int h) {
    EXPECT_EQ(p.width, w) << name;
    EXPECT_EQ(p.height, h) << name;
}

// The family decides which entries are held to the frame, so a new layer is covered as soon as its
// manifest entry has one of these families. Base, head, hair and armour must agree in size for one
// position to suit them all.
TEST_F(BoundImages, PortraitLayersShareThe200By300Frame) {
    for (const auto& entry : imageManifest()) {
        switch (entry.family) {
            case ImageFamily::CharacterBase: case ImageFamily::CharacterHead: case ImageFamily::CharacterHair:
            case ImageFamily::ArmourHead: case ImageFamily::ArmourBody: case ImageFamily::ArmourHand:
            case ImageFamily::ArmourLegs:
                expectSize(entry.resource, *Images::find(entry.resource), 200, 300);
                break;
            default: break;
        }
    }
    expectSize("MALE_HAND", Images::MALE_HAND, 200, 300);
    expectSize("FEMALE_HAIR_0_4", Images::FEMALE_HAIR_0[4], 200, 300);
}

// Strips of state frames: frame height h, one transparent row between frames.
void expectStrip(const std::string& name, const Picture& p, int frames, int w, int h) {
    // Four frames of height 28 give 4 * 28 + 3 = 115 rows, as there is a gap between frames but
    // none after the last.
    expectSize(name, p, w, frames * h + frames - 1);
    for (int f = 1; f < frames; ++f) {
        // With h = 28 the gaps are rows 28, 57 and 86, counted from 0. Frame f therefore starts at
        // row f * (h + 1).
        int gap = f * (h + 1) - 1;
        // The bound on gap keeps the read inside the buffer when the height check above has
        // failed, since that check does not stop the function. The + 3 picks the alpha byte of the
        // RGBA pixel; the colour of a gap pixel does not matter.
        for (int x = 0; x < p.width && gap < p.height; ++x)
            ASSERT_EQ(p.image().rgba[(size_t(gap) * p.width + x) * 4 + 3], 0) << name << " gap row " << gap;
    }
}

// Whoever draws a strip cuts it by these numbers, so a redrawn picture must keep its frame count
// and frame size. TRAVEL_BOOK_ELEMENT, for example, is 520 wide and 2 * 40 + 1 = 81 high, with row
// 40 clear.
TEST_F(BoundImages, StripsHaveTheFrameSizesAndCountsTheirUsersRead) {
    struct Strip {
        const char* name;
        const Picture* picture;
        int frames, w, h;
    };
    const std::vector<Strip> strips = {
        {"BUTTON_GAME_INVENTORY_EXIT", &Images::BUTTON_GAME_INVENTORY_EXIT, 4, 29, 28},
        {"BUTTON_GAME_INVENTORY_GREEN_BIG", &Images::BUTTON_GAME_INVENTORY_GREEN_BIG, 4, 122, 59},
        {"BUTTON_GAME_INVENTORY_RED_BIG", &Images::BUTTON_GAME_INVENTORY_RED_BIG, 4, 122, 59},
        {"BUTTON_GAME_INVENTORY_GREEN_SMALL", &Images::BUTTON_GAME_INVENTORY_GREEN_SMALL, 4, 56, 29},
        {"BUTTON_SET_AVATAR", &Images::BUTTON_SET_AVATAR, 4, 190, 49},
        {"BUTTON_AVATAR_TO_ALBUM", &Images::BUTTON_AVATAR_TO_ALBUM, 4, 190, 49},
        {"BUTTON_PLAYER_LOAD", &Images::BUTTON_PLAYER_LOAD, 4, 160, 49},
        {"BUTTON_RATING_LOAD", &Images::BUTTON_RATING_LOAD, 4, 250, 49},
        {"BUTTON_MINUS", &Images::BUTTON_MINUS, 4, 22, 22},
        {"BUTTON_PLUS", &Images::BUTTON_PLUS, 4, 22, 22},
        {"PZBUTTON_ADDITIONAL_MENU", &Images::PZBUTTON_ADDITIONAL_MENU, 4, 145, 95},
        {"LANGUAGE_ZH_BUTTON", &Images::LANGUAGE_ZH_BUTTON, 4, 170, 48},
        {"LOBBY_BACK_BUTTON", &Images::LOBBY_BACK_BUTTON, 4, 70, 25},
        {"LOBBY_CREDITS_BUTTON", &Images::LOBBY_CREDITS_BUTTON, 4, 25, 25},
        {"LOBBY_FULLSCREEN_BUTTON", &Images::LOBBY_FULLSCREEN_BUTTON, 4, 25, 25},
        {"LOBBY_SOUND_BUTTON", &Images::LOBBY_SOUND_BUTTON, 5, 25, 25},
        {"LOBBY_DELSAVE_BUTTON", &Images::LOBBY_DELSAVE_BUTTON, 4, 32, 32},
        {"BUTTON_MALE", &Images::BUTTON_MALE, 5, 39, 34},
        {"BUTTON_FEMALE", &Images::BUTTON_FEMALE, 5, 39, 34},
        {"BUTTON_HELMET", &Images::BUTTON_HELMET, 5, 39, 34},
        {"BUTTON_GAME_SOUND", &Images::BUTTON_GAME_SOUND, 5, 25, 25},
        {"BUTTON_GAME_SMALL_LANGUAGE", &Images::BUTTON_GAME_SMALL_LANGUAGE, 4, 25, 26},
        {"BUTTON_GAME_SCALE", &Images::BUTTON_GAME_SCALE, 4, 25, 26},
        {"BUTTON_MENU_LOBBY", &Images::BUTTON_MENU_LOBBY, 4, 38, 46},
        {"BUTTON_GAME_SAVE", &Images::BUTTON_GAME_SAVE, 4, 38, 46},
        {"BUTTON_MENU_INVENTORY", &Images::BUTTON_MENU_INVENTORY, 4, 38, 46},
        {"BUTTON_NOTIFICATION_REWARD", &Images::BUTTON_NOTIFICATION_REWARD, 4, 58, 58},
        {"BUTTON_NOTIFICATION_CHEST", &Images::BUTTON_NOTIFICATION_CHEST, 4, 58, 58},
        {"BUTTON_MARKER_LEFT", &Images::BUTTON_MARKER_LEFT, 5, 22, 22},
        {"TAB_CRAFT_REPAIR", &Images::TAB_CRAFT_REPAIR, 4, 41, 41},
        {"GAME_SCROLL_BUTTON_UP", &Images::GAME_SCROLL_BUTTON_UP, 4, 18, 18},
        {"GAME_SCROLL_BUTTON_DOWN", &Images::GAME_SCROLL_BUTTON_DOWN, 4, 18, 18},
        {"TRAVEL_BOOK_ELEMENT", &Images::TRAVEL_BOOK_ELEMENT, 2, 520, 40},
    };
    for (const auto& s : strips) expectStrip(s.name, *s.picture, s.frames, s.w, s.h);
    for (const auto& tab : Images::TAB_ITEM_CATEGORIES) expectStrip("TAB_ITEM_CATEGORIES", tab, 4, 41, 41);
    for (const auto& tab : Images::TAB_CUSTOMIZE) expectStrip("TAB_CUSTOMIZE", tab, 4, 50, 41);
    for (const auto& row : Images::GAME_CRAFTING_ITEMS) expectStrip("GAME_CRAFTING_ITEMS", row, 4, 281, 46);
    // The thumb's pieces: four state frames of heights 7, 15 and 7 (so a minimum of 29) and a
    // tile of four one-pixel rows.
    int thumbW = Images::GAME_SCROLL_BAR_TOP.width;
    expectStrip("GAME_SCROLL_BAR_TOP", Images::GAME_SCROLL_BAR_TOP, 4, thumbW, 7);
    expectStrip("GAME_SCROLL_BAR_MIDDLE", Images::GAME_SCROLL_BAR_MIDDLE, 4, thumbW, 15);
    expectStrip("GAME_SCROLL_BAR_BOTTOM", Images::GAME_SCROLL_BAR_BOTTOM, 4, thumbW, 7);
    // The tile has no gaps between its rows, so its plain size is checked instead of a strip.
    expectSize("GAME_SCROLL_BAR_TILE", Images::GAME_SCROLL_BAR_TILE, thumbW, 4);
}

TEST_F(BoundImages, PicturesThatUsersPairOrRepeatFitEachOther) {
    for (const auto& frame : Images::LIGHTING_ICON) expectSize("LIGHTING_ICON", frame, 70, 70);
    // The expected size is read from the partner picture, so both may be redrawn at a new size as
    // long as they change together.
    expectSize("EXPERIENCE_BAR_GREEN", Images::EXPERIENCE_BAR_GREEN, Images::EXPERIENCE_BAR.width,
               Images::EXPERIENCE_BAR.height);
    for (const auto& [key, icon] : Images::MOBS_ICONS)
        expectSize(key, icon, Images::AVATAR_BACKGROUND_BLUE.width, Images::AVATAR_BACKGROUND_BLUE.height);
    EXPECT_GE(Images::CURSOR_BUILD.width, 30);  // room for the 16 x 16 icon at (14, 14)
    EXPECT_GE(Images::CURSOR_BUILD.height, 30);
    EXPECT_GE(Images::PANEL_BOTTOM.width, 6 * 41);
    // A tile must match its neighbour across the direction in which it repeats: the panel's in
    // height, the scroll bar's in width.
    EXPECT_EQ(Images::PANEL_BOTTOM_TILE.height, Images::PANEL_BOTTOM.height);
    EXPECT_EQ(Images::BROWN_SCROL_BAR_TILE.width, Images::BROWN_SCROL_BAR_BEG.width);
    EXPECT_EQ(Images::BROWN_SCROL_BAR_END.width, Images::BROWN_SCROL_BAR_BEG.width);
    for (const auto& bar : Images::ITEM_DURABILITY) EXPECT_EQ(bar.height, Images::ITEM_DURABILITY[0].height);
}

// A quest's picture is a whole scene: a translucent stroke set straight onto it leaves a hole the
// dialog shows through.
TEST_F(BoundImages, QuestPicturesAreOpaqueEverywhere) {
    for (const auto& [key, picture] : Images::QUESTS) {
        const auto& rgba = picture.image().rgba;
        size_t holes = 0;
        // Index 3 is the alpha of the first pixel, and steps of 4 visit the alpha of each one
        // after it. The comparison adds 1 for a pixel that is not fully opaque, so the failure
        // shows how many there are.
        for (size_t i = 3; i < rgba.size(); i += 4) holes += rgba[i] != 255;
        EXPECT_EQ(holes, 0u) << key;
    }
}

// Pictures are grouped by width, height and a hash of their bytes, so no pair has to be compared
// byte by byte. A group with more than one name is a failure, and its first and last names are
// printed. Reading the bytes decodes the whole catalogue.
TEST_F(BoundImages, NoTwoEntriesShareAPicture) {
    std::map<std::tuple<int, int, size_t>, std::vector<std::string>> seen;
    for (const auto& [name, p] : everyPicture()) {
        size_t h = std::hash<std::string_view>{}(
            std::string_view(reinterpret_cast<const char*>(p->image().rgba.data()), p->image().rgba.size()));
        seen[{p->width, p->height, h}].push_back(name);
    }
    for (const auto& [key, names] : seen) EXPECT_EQ(names.size(), 1u) << names.front() << " = " << names.back();
}

// The start decodes the pictures ahead, while its window opens: the bind that follows finds what
// a pass of its own would, and a bind from another folder than the one decoded reads its own.
TEST(ImagesBinding, ABindAfterDecodingAheadFindsWhatItsOwnPassWould) {
    const std::filesystem::path real = platform::Resources::root();
    const std::filesystem::path copy = linkedPictures("tessaly-images-ahead", "ITEM_1024_CLASS.png");
    // Turns the outcome into text: the message of the exception, or "bound" when nothing was
    // thrown. "bound" does not contain the resource name, so a bind that wrongly succeeds fails
    // the checks below.
    auto bindError = [] {
        try {
            Images::bind();
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        return std::string("bound");
    };
    // Decodes from the real, complete folder before the root moves to the copy. If the bind took
    // these results, it would not notice that the copy lacks a picture.
    Images::decodeAhead();
    platform::Resources::setRoot(copy);
    EXPECT_NE(bindError().find("ITEM_1024_CLASS"), std::string::npos) << "the bind read the folder decoded ahead";
    Images::decodeAhead();
    EXPECT_NE(bindError().find("ITEM_1024_CLASS"), std::string::npos) << "a broken picture found ahead stops the bind";
    // The root goes back before the copy is deleted. remove_all deletes the links themselves and
    // leaves the real pictures they point to.
    platform::Resources::setRoot(real);
    std::filesystem::remove_all(copy);

    Images::decodeAhead();
    Images::bind();
    std::vector<std::tuple<std::string, int, int, size_t>> ahead;
    // keptBytes() is compared because it only reports; image() would decode each picture and make
    // the two lists alike whatever the binds had kept.
    for (const auto& [name, p] : everyPicture()) ahead.emplace_back(name, p->width, p->height, p->keptBytes());
    // No decodeAhead() comes before this bind, so it has to do its own pass, which gives the list
    // to compare with.
    Images::bind();
    std::vector<std::tuple<std::string, int, int, size_t>> own;
    for (const auto& [name, p] : everyPicture()) own.emplace_back(name, p->width, p->height, p->keptBytes());
    EXPECT_EQ(ahead, own);
    EXPECT_GT(Images::LOBBY_BACKGROUND.keptBytes(), 0u);
}

TEST(ImagesBinding, AMissingPictureStopsThePassAndLeavesTheRestUnbound) {
    namespace fs = std::filesystem;
    fs::path real = platform::Resources::root();
    fs::path copy = fs::temp_directory_path() / ("tessaly-images-" + std::to_string(::getpid()));
    fs::create_directories(copy / "images");
    for (const auto& entry : fs::directory_iterator(real / "images"))
        if (entry.path().filename() != "ITEM_1024_CLASS.png") fs::copy_file(entry.path(), copy / "images" / entry.path().filename());
    platform::Resources::setRoot(copy);
    // An earlier test may have bound everything: what the pass stores is bound afresh, what it
    // never reaches keeps the pixels it had, or stays absent.
    auto pixels = [](const auto& dictionary, const auto& key) -> const uint8_t* {
        auto it = dictionary.find(key);
        return it == dictionary.end() ? nullptr : it->second.image().rgba.data();
    };
    const uint8_t* before1024 = pixels(Images::ITEMS, 1024);
    const uint8_t* before1025 = pixels(Images::ITEMS, 1025);
    const size_t achievementsBefore = Images::ACHIEVEMENTS.size();
    try {
        Images::bind();
        ADD_FAILURE() << "binding went through without ITEM_1024_CLASS";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("ITEM_1024_CLASS"), std::string::npos) << e.what();
    }
    platform::Resources::setRoot(real);
    // 491 ends the range before {1024, 1111}, so it is the last item the pass binds before it
    // meets the missing file.
    ASSERT_TRUE(Images::ITEMS.count(491));  // the key before: bound afresh, its pixels wait for their first use
    EXPECT_EQ(Images::ITEMS.at(491).keptBytes(), 0u);
    // The root is already the real folder again, yet this decodes from the copy, because a picture
    // remembers where it was bound. The copy must therefore stay on disk until these checks are
    // done.
    EXPECT_TRUE(filled(Images::LEVELUP));  // declared earlier: bound, and decoded from the folder it was bound to
    EXPECT_TRUE(filled(Images::ITEMS.at(491)));
    EXPECT_EQ(pixels(Images::ITEMS, 1024), before1024);  // the keys after are left as they were
    EXPECT_EQ(pixels(Images::ITEMS, 1025), before1025);
    EXPECT_EQ(Images::ACHIEVEMENTS.size(), achievementsBefore);
    fs::remove_all(copy);
    Images::bind();  // a half-bound catalogue is no state for the next test to meet
}

// Keeps error messages only, so a test can count them without other log lines getting in the way.
// They are stored with their arguments filled in, as the tests search them for a resource name.
struct RecordingLogger : ILogger {
    std::vector<std::string> errors;
    void log(int level, std::string_view message, const std::vector<std::string>& args) override {
        if (level == LogLevel::ERROR) errors.push_back(Helper::formatArr(message, &args));
    }
};

TEST(ImagesBinding, PixelsAreDecodedAtTheirFirstUseFromTheFilesThatWereBound) {
    // A folder of links to the real files, so that one can be spoiled after the binding.
    namespace fs = std::filesystem;
    const fs::path real = platform::Resources::root();
    const fs::path dir = linkedPictures("tessaly-lazy-images");
    platform::Resources::setRoot(dir);
    Images::bind();
    // The root is restored before the first use below, so reading the spoiled file later proves
    // that the folder of the binding counts and not the current root.
    platform::Resources::setRoot(real);

    // Only the lobby's backdrop pictures, shown from the start, keep what the binding decoded.
    for (const auto& [name, p] : everyPicture()) {
        const ImageEntry* entry = findImageEntry(name);
        ASSERT_TRUE(entry) << name;
        if (entry->family != ImageFamily::LobbyArt) ASSERT_EQ(p->keptBytes(), 0u) << name;
        else EXPECT_EQ(p->keptBytes(), size_t(p->width) * p->height * 4) << name;
    }
    const Picture& title = Images::LEVELUP;
    // The size is known from the binding, before any pixel is kept, so layout code can ask for it
    // without causing a decode.
    ASSERT_GT(title.width, 0);
    const platform::Image& pixels = title.image();
    EXPECT_EQ(pixels.width, title.width);
    EXPECT_EQ(title.keptBytes(), size_t(title.width) * title.height * 4);
    EXPECT_EQ(&title.image(), &pixels);
    EXPECT_EQ(title.image().rgba.data(), pixels.rgba.data());

    // Let go, the pixels are read again when next asked for, the same as before.
    const std::vector<uint8_t> before = pixels.rgba;
    title.release();
    EXPECT_EQ(title.keptBytes(), 0u);
    EXPECT_EQ(title.image().rgba, before);
    const Picture own(platform::Image{1, 1, {1, 2, 3, 4}});
    own.release();
    EXPECT_EQ(own.keptBytes(), 4u) << "pixels given outright have no file to come back from";

    // A file gone bad after the start shows clear pixels of the picture's size, said once.
    const Picture& spoiled = Images::CURSOR_DEFAULT;
    const fs::path file = dir / "images" / "CURSOR_DEFAULT_CLASS.png";
    ASSERT_TRUE(fs::is_symlink(file));
    // The link has to go before the write: opening it for output would follow it and overwrite the
    // real picture. The cursor must also still be undecoded at this point, or its kept pixels
    // would hide the change.
    fs::remove(file);
    std::ofstream(file) << "no longer a picture";
    RecordingLogger logger;
    Context::provideLogger(&logger);
    const platform::Image& clear = spoiled.image();
    // A second use, to show that the failure is logged once and not at each call.
    spoiled.image();
    // The logger lives on this test's stack, so it is withdrawn before the fatal checks below,
    // which could end the test early.
    Context::provideLogger(nullptr);
    ASSERT_EQ(logger.errors.size(), 1u);
    EXPECT_NE(logger.errors[0].find("CURSOR_DEFAULT_CLASS"), std::string::npos) << logger.errors[0];
    ASSERT_EQ(clear.rgba.size(), size_t(spoiled.width) * spoiled.height * 4);
    EXPECT_TRUE(std::all_of(clear.rgba.begin(), clear.rgba.end(), [](uint8_t b) { return b == 0; }));

    fs::remove_all(dir);
    // Binds to the real folder again; until then the catalogue refers to files that were just
    // deleted.
    Images::bind();
}

}  // namespace
}  // namespace tessaly
