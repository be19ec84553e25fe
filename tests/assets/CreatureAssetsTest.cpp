// The creatures' pictures, sounds and names as the built game finds them: every strip of the
// creature table in its packed atlas with all its frames, every sound group with its variants,
// every creature name in each language table. Contact sheets of the strips, frame by frame and
// with the glowing layers over their bodies, are left in the working folder for a person to judge.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <pugixml.hpp>

#include "assets/Atlases.h"
#include "assets/Sounds.h"
#include "imagegen/Canvas.h"
#include "imagegen/CreatureStrips.h"
#include "platform/PngEncoder.h"
#include "platform/Resources.h"

namespace tessaly::test {
namespace {

using imagegen::CREATURE_STRIPS;
using imagegen::CreatureStrip;

struct Packed {
    int x, y, width, height;  // stored pixels
    int frameX, frameY, frameWidth, frameHeight;
};

// The decoded image together with its descriptor's rectangles, which are positions in that image
// and mean nothing without it.
struct Atlas {
    platform::Image image;
    std::map<std::string, Packed> textures;
};

// Loads an atlas on first use and keeps it for the rest of the run. The returned reference stays
// valid when others are loaded later, since a std::map does not move its entries. The key is a
// view and not a copy, so the name passed in must outlive the map, as the imagegen constants do.
const Atlas& atlasNamed(std::string_view name) {
    static std::map<std::string_view, Atlas> loaded;
    auto found = loaded.find(name);
    if (found != loaded.end()) return found->second;
    // A name that matches none of these three falls through to GENERAL_MOBS, both for the image
    // here and for the descriptor below; the two choices have to stay in step.
    const bool earth = name == imagegen::EARTH_MOBS, npc = name == imagegen::NPC, unique = name == imagegen::EARTH_UNIQUE_MOBS;
    Atlas atlas{earth    ? Atlases::EARTH_MOBS.take()
                : npc    ? Atlases::NPC.take()
                : unique ? Atlases::EARTH_UNIQUE_MOBS.take()
                         : Atlases::GENERAL_MOBS.take(),
                {}};
    const std::string text = earth    ? Atlases::EARTH_MOBS_XML.text()
                             : npc    ? Atlases::NPC_XML.text()
                             : unique ? Atlases::EARTH_UNIQUE_MOBS_XML.text()
                                      : Atlases::GENERAL_MOBS_XML.text();
    pugi::xml_document document;
    // The result is not looked at here: a descriptor that does not parse leaves textures empty and
    // shows up as missing frames in the tests.
    document.load_buffer(text.data(), text.size());
    for (pugi::xml_node n : document.document_element().children("SubTexture"))
        atlas.textures[n.attribute("name").value()] = {
            n.attribute("x").as_int(),      n.attribute("y").as_int(),          n.attribute("width").as_int(),
            n.attribute("height").as_int(), n.attribute("frameX").as_int(),     n.attribute("frameY").as_int(),
            n.attribute("frameWidth").as_int(), n.attribute("frameHeight").as_int()};
    return loaded.emplace(name, std::move(atlas)).first->second;
}

// The frame at its full size, its trimmed pixels put back in place.
imagegen::Canvas frameOf(const Atlas& atlas, const Packed& t) {
    // A frameWidth of 0 marks an untrimmed picture, whose stored size is the full one.
    const int w = t.frameWidth ? t.frameWidth : t.width, h = t.frameHeight ? t.frameHeight : t.height;
    imagegen::Canvas c(w, h);
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) {
            const uint8_t* p = &atlas.image.rgba[(size_t(t.y + y) * atlas.image.width + size_t(t.x + x)) * 4];
            // The offsets are zero or negative, so subtracting them moves the pixel right and down
            // past the cut borders.
            c.set(x - t.frameX, y - t.frameY, {p[0], p[1], p[2], p[3]});
        }
    return c;
}

// Frames are numbered from 0, so a strip of 4 ends with _3 and the name with _4 must not exist.
std::string frameName(const CreatureStrip& s, int f) { return std::string(s.prefix) + "_" + std::to_string(f); }

TEST(CreatureAssetsTest, EveryStripResolvesInItsAtlasWithAllItsFramesAtTheirSize) {
    for (const CreatureStrip& s : CREATURE_STRIPS) {
        SCOPED_TRACE(std::string(s.atlas) + " " + std::string(s.prefix));
        const Atlas& atlas = atlasNamed(s.atlas);
        // A frame count of 0 stands for a single picture stored under the bare prefix, without a
        // number.
        if (s.frames == 0) {
            EXPECT_TRUE(atlas.textures.count(std::string(s.prefix)));
            continue;
        }
        for (int f = 0; f < s.frames; ++f) {
            auto found = atlas.textures.find(frameName(s, f));
            // Stops here because found is dereferenced below.
            ASSERT_NE(found, atlas.textures.end()) << "frame " << f << " is missing";
            // A width of 0 leaves the size open; such a strip is checked for its frames alone.
            if (s.width == 0) continue;
            const Packed& t = found->second;
            EXPECT_EQ(t.frameWidth ? t.frameWidth : t.width, s.width) << f;
            EXPECT_EQ(t.frameHeight ? t.frameHeight : t.height, s.height) << f;
        }
        // The game reads a strip up to its first missing number: one more would lengthen it.
        EXPECT_FALSE(atlas.textures.count(frameName(s, s.frames)));
    }
}

TEST(CreatureAssetsTest, TheCreatureAtlasesStaySmallForTheSoftwareRenderer) {
    // Covers the four atlases atlasNamed can return; sharing its cache, this costs no further
    // decoding when the strips were checked in the same run.
    for (std::string_view name : {imagegen::EARTH_MOBS, imagegen::GENERAL_MOBS, imagegen::NPC, imagegen::EARTH_UNIQUE_MOBS}) {
        const Atlas& atlas = atlasNamed(name);
        EXPECT_LE(atlas.image.width, 2048) << name;
        EXPECT_LE(atlas.image.height, 2048) << name;
    }
}

// Points at the group's sounds without owning them; variants is the number expected.
struct Group {
    const char* name;
    const SoundVector* sounds;
    int variants;
};

std::vector<uint8_t> fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty vector, which the caller's size check then
    // reports.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(CreatureAssetsTest, EverySoundGroupOfTheCreaturesHasItsVariantsEachOfItsOwn) {
    const std::vector<Group> groups = {
        {"ZOMBIE_IDLE", &Sounds::ZOMBIE_IDLE, 4},         {"ZOMBIE_HIT", &Sounds::ZOMBIE_HIT, 3},
        {"ZOMBIE_DEATH", &Sounds::ZOMBIE_DEATH, 4},       {"ZOMBIE_ATTACK", &Sounds::ZOMBIE_ATTACK, 4},
        {"ZOMBIE_SCREAM", &Sounds::ZOMBIE_SCREAM, 2},     {"SPIT_ZOMBIE_IDLE", &Sounds::SPIT_ZOMBIE_IDLE, 3},
        {"SPIT_ZOMBIE_HIT", &Sounds::SPIT_ZOMBIE_HIT, 3}, {"SPIT_ZOMBIE_DEATH", &Sounds::SPIT_ZOMBIE_DEATH, 1},
        {"SPIT_ZOMBIE_ATTACK", &Sounds::SPIT_ZOMBIE_ATTACK, 2},
        {"SHEEP_IDLE", &Sounds::SHEEP_IDLE, 2},           {"SHEEP_HIT", &Sounds::SHEEP_HIT, 2},
        {"SHEEP_DEATH", &Sounds::SHEEP_DEATH, 1},         {"HARE_IDLE", &Sounds::HARE_IDLE, 1},
        {"HARE_HIT", &Sounds::HARE_HIT, 1},               {"HARE_DEATH", &Sounds::HARE_DEATH, 1},
        {"CHICKEN_IDLE", &Sounds::CHICKEN_IDLE, 3},       {"CHICKEN_HIT", &Sounds::CHICKEN_HIT, 2},
        {"CHICKEN_INJURED", &Sounds::CHICKEN_INJURED, 3}, {"STEP_HARE", &Sounds::STEP_HARE, 4},
        {"SPIDER_ATTACK", &Sounds::SPIDER_ATTACK, 3},     {"SPIDER_DEATH", &Sounds::SPIDER_DEATH, 3},
        {"SPIDER_HIT", &Sounds::SPIDER_HIT, 3},           {"SPIDER_IDLE", &Sounds::SPIDER_IDLE, 2},
        {"BIG_SPIDER_ATTACK", &Sounds::BIG_SPIDER_ATTACK, 3}, {"BIG_SPIDER_DEATH", &Sounds::BIG_SPIDER_DEATH, 1},
        {"BIG_SPIDER_HIT", &Sounds::BIG_SPIDER_HIT, 3},   {"BIG_SPIDER_IDLE", &Sounds::BIG_SPIDER_IDLE, 1},
        {"STEP_SPIDER", &Sounds::STEP_SPIDER, 5},         {"STEP_SMALL_SPIDER", &Sounds::STEP_SMALL_SPIDER, 5},
        {"GNOME_ATTACK", &Sounds::GNOME_ATTACK, 2},       {"GNOME_DEATH", &Sounds::GNOME_DEATH, 4},
        {"GNOME_HIT", &Sounds::GNOME_HIT, 2},             {"GNOME_IDLE", &Sounds::GNOME_IDLE, 6},
        {"COYOTE_IDLE", &Sounds::COYOTE_IDLE, 6},         {"COYOTE_HIT", &Sounds::COYOTE_HIT, 2},
        {"COYOTE_ATTACK", &Sounds::COYOTE_ATTACK, 6},     {"BOSS_ROBOT_HIT", &Sounds::BOSS_ROBOT_HIT, 4},
        {"BOSS_ROBOT_DEATH", &Sounds::BOSS_ROBOT_DEATH, 1}, {"BOSS_ROBOT_IDLE", &Sounds::BOSS_ROBOT_IDLE, 3},
        {"BOSS_ROBOT_ATTACK", &Sounds::BOSS_ROBOT_ATTACK, 1}, {"BOSS_ROBOT_STEP", &Sounds::BOSS_ROBOT_STEP, 1},
        {"FIREBLOB_ATTACK", &Sounds::FIREBLOB_ATTACK, 3}, {"FIREBLOB_HIT", &Sounds::FIREBLOB_HIT, 3},
        {"FIREBLOB_DEATH", &Sounds::FIREBLOB_DEATH, 2},   {"FIREBLOB_IDLE", &Sounds::FIREBLOB_IDLE, 1},
        {"SKELETON_ARCHER_HIT", &Sounds::SKELETON_ARCHER_HIT, 3},
        {"SKELETON_ARCHER_DEATH", &Sounds::SKELETON_ARCHER_DEATH, 1},
        {"SKELETON_ARCHER_IDLE", &Sounds::SKELETON_ARCHER_IDLE, 3},
        {"IMP_ATTACK", &Sounds::IMP_ATTACK, 3},           {"IMP_HIT", &Sounds::IMP_HIT, 4},
        {"IMP_DEATH", &Sounds::IMP_DEATH, 3},             {"IMP_IDLE", &Sounds::IMP_IDLE, 3},
        {"STEP_IMP", &Sounds::STEP_IMP, 2},               {"DEMON_ATTACK", &Sounds::DEMON_ATTACK, 3},
        {"DEMON_HIT", &Sounds::DEMON_HIT, 2},             {"DEMON_DEATH", &Sounds::DEMON_DEATH, 1},
        {"DEMON_IDLE", &Sounds::DEMON_IDLE, 1},           {"DEMON_FIRE_BREATH", &Sounds::DEMON_FIRE_BREATH, 3},
        {"STEP_DEMON", &Sounds::STEP_DEMON, 4},
    };
    for (const Group& g : groups) {
        SCOPED_TRACE(g.name);
        // Comes first because the comparison at the end of the loop relies on the group having
        // exactly this many sounds.
        ASSERT_EQ(g.sounds->length(), g.variants);
        // A set keeps equal contents once, so two identical files among 4 variants leave 3 entries
        // and the final comparison fails.
        std::set<std::vector<uint8_t>> heard;
        for (const Sound& s : *g.sounds) {
            const auto bytes = fileBytes(platform::Resources::root() / "sounds" / (s.resource() + ".wav"));
            // Guards against a missing file, read as 0 bytes, and one with hardly any sound in it.
            EXPECT_GT(bytes.size(), 1000u) << s.resource();
            heard.insert(bytes);
        }
        EXPECT_EQ(int(heard.size()), g.variants) << "two variants sound the same";
    }
}

TEST(CreatureAssetsTest, EveryCreatureNameIsInEachLanguageTable) {
    const std::vector<std::string> keys = {
        "mob_zombie", "mob_armored_zombie", "mob_fire_zombie", "mob_spit_zombie", "mob_fish", "mob_meduse", "mob_sheep",
        "mob_fenic", "mob_chicken", "mob_hare", "mob_spider", "mob_big_spider", "mob_evil_big_spider", "mob_tiny_spider",
        "mob_fed_spider", "mob_fed_big_spider", "mob_fed_tiny_spider", "mob_gnome_warrior", "mob_gnome_miner",
        "mob_gnome_alchemist", "mob_mad_gnome", "mob_stone_golem", "mob_coyote", "mob_fire_robot", "mob_demon",
        "mob_fireblob", "mob_skeleton_archer", "mob_fire_worm", "mob_mech_golem", "mob_mech_guard"};
    for (const char* code : {"en", "es", "fr", "ru", "ti", "vi", "zh"}) {
        SCOPED_TRACE(code);
        // Reads the table from the source tree, not from the built resources. A file that does not
        // open leaves the text empty, so the first key is reported as missing.
        std::ifstream file(std::string(TESSALY_SOURCE_DIR) + "/data/lang/" + code + ".json");
        std::stringstream text;
        text << file.rdbuf();
        for (const std::string& key : keys) {
            // Searches the raw text instead of parsing it, so a table must be written with one
            // space after the colon and none before it.
            const size_t at = text.str().find("\"" + key + "\": \"");
            ASSERT_NE(at, std::string::npos) << key;
            // The 5 counts the quote before the key and the four characters of quote, colon, space
            // and quote after it. For mob_fish that is 8 + 5 = 13, the first character of the
            // name; another quote there means that the name is empty.
            EXPECT_NE(text.str()[at + key.size() + 5], '"') << key << " is empty";
        }
    }
}

// Every strip in rows, frame by frame, enlarged twice; a glowing layer shown over its body. A
// long strip goes on over further lines, so that the sheet stays as wide as a screen or two.
// One test per atlas: each decodes and draws only its own, and CTest spreads them.
class CreatureContactSheet : public ::testing::TestWithParam<std::string_view> {};

TEST_P(CreatureContactSheet, OfEveryStrip) {
    // All in pixels of the finished sheet; frames are doubled before they are measured against
    // SHEET_WIDTH.
    constexpr int LABEL_WIDTH = 170, SHEET_WIDTH = 2560, GAP = 4;
    const std::string_view name = GetParam();
    const Atlas& atlas = atlasNamed(name);
    // One row of the sheet. The rows are collected first because the canvas needs its size before
    // anything can be drawn.
    struct Line {
        std::string label;  // on a strip's first line only
        std::vector<imagegen::Canvas> frames;
        int height = 0;
    };
    std::vector<Line> lines;
    for (const CreatureStrip& s : CREATURE_STRIPS) {
        if (s.atlas != name) continue;
        lines.push_back({std::string(s.prefix), {}, 0});
        int x = LABEL_WIDTH;
        // Runs once for a strip with a frame count of 0, whose single picture is fetched by its
        // bare prefix.
        for (int f = 0; f < std::max(1, s.frames); ++f) {
            // at throws for a missing picture, which fails the test instead of leaving a gap in
            // the sheet.
            imagegen::Canvas c = frameOf(atlas, atlas.textures.at(s.frames ? frameName(s, f) : std::string(s.prefix)));
            if (!s.over.empty()) {
                // Takes the body's frame of the same number, so the strip named by over needs at
                // least as many frames as this one. The layer is drawn onto the body and the
                // result replaces it, before the enlargement.
                imagegen::Canvas body = frameOf(atlas, atlas.textures.at(std::string(s.over) + "_" + std::to_string(f)));
                body.blit(c, 0, 0);
                c = body;
            }
            c = c.scaled(2);
            // Starts a new row when the frame would pass the right edge. Frames 64 wide become
            // 128, and with the gap 18 of them fit: the last starts at 170 + 17 x 132 = 2414 and
            // ends at 2542. The check for an empty row lets a frame wider than the sheet still be
            // placed.
            if (!lines.back().frames.empty() && x + c.width() > SHEET_WIDTH) {
                // The new row has no label, which marks it as a continuation. Adding it may move
                // the rows in memory, hence lines.back() each time instead of a kept reference.
                lines.push_back({});
                x = LABEL_WIDTH;
            }
            x += c.width() + GAP;
            lines.back().height = std::max(lines.back().height, c.height());
            // Moved last, since the width and height of c are read just above.
            lines.back().frames.push_back(std::move(c));
        }
    }
    // Without a strip the sheet would have no size; this also catches a parameter that matches no
    // atlas in the table.
    ASSERT_FALSE(lines.empty()) << "no strip in " << name;
    int width = 0, height = 0;
    for (const Line& line : lines) {
        int w = LABEL_WIDTH;
        for (const auto& f : line.frames) w += f.width() + GAP;
        // The sheet is as wide as its widest row and as high as all rows together, with 6 pixels
        // after each; the drawing below has to advance by the same amounts.
        width = std::max(width, w), height += line.height + 6;
    }
    imagegen::Canvas sheet(width, height);
    sheet.fill(imagegen::rgb(0x24202e));
    int y = 0;
    for (const Line& line : lines) {
        int x = LABEL_WIDTH;
        if (!line.label.empty()) sheet.text(line.label, 4, y + 4, "DejaVu Sans Condensed", 11, imagegen::pal::G6);
        for (const auto& f : line.frames) {
            // Lays a checkerboard of 8 pixel squares under the frame before it is drawn, so that
            // transparent parts can be told from dark ones.
            for (int j = 0; j < f.height(); ++j)
                for (int i = 0; i < f.width(); ++i)
                    sheet.set(x + i, y + j, ((i / 8 + j / 8) % 2) ? imagegen::rgb(0x5a5668) : imagegen::rgb(0x6a6678));
            sheet.blit(f, x, y);
            x += f.width() + GAP;
        }
        y += line.height + 6;
    }
    std::string file = "creature_strips_" + std::string(name) + ".png";
    for (char& ch : file) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    // Speed is chosen over file size, as the sheets are large and meant for looking at.
    const auto png = platform::encodePng(sheet.image(), platform::PNG_FASTEST);
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // when its existence is checked.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    EXPECT_TRUE(std::filesystem::exists(file));
}

// The last argument names each test after its atlas instead of a running number. GoogleTest takes
// only letters, digits and underscores there and needs the names to be distinct, which a new atlas
// name must respect.
INSTANTIATE_TEST_SUITE_P(CreatureAssetsTest, CreatureContactSheet,
                         ::testing::Values(imagegen::EARTH_MOBS, imagegen::GENERAL_MOBS, imagegen::NPC,
                                           imagegen::EARTH_UNIQUE_MOBS),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace tessaly::test
