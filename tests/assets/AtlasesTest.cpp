/*
 * Checks the packed atlases: each pairs an image with an XML descriptor that names rectangles in
 * it. readDescriptor turns a descriptor into a map from name to rectangle, on which the tests look
 * up frames, while the pixels come from decoding the paired image. From these they check rectangle
 * bounds, required names, grip points of held items and the look of some icons. The last test
 * passes the encoded pairs to an AtlasManager and asks it for frames and textures.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "assets/Atlases.h"
#include "assets/EffectDocumentReader.h"
#include "assets/EffectList.h"
#include "graphics/AtlasManager.h"
#include "graphics/AtlasTestSupport.h"
#include "platform/PngEncoder.h"
#include "support/Catalogues.h"

namespace tessaly::test {
namespace {

// Points at the resource constants without owning them.
struct AtlasPair {
    std::string name;  // the constant's; the atlas is registered under it in lower case
    const ImageResource* image;
    const DataResource* descriptor;
};

// The tests that loop over all atlases take them from here, so an atlas missing from this list
// escapes the bounds test and the build test.
const std::vector<AtlasPair> ATLASES = {
    {"EFFECTS", &Atlases::EFFECTS, &Atlases::EFFECTS_XML},
    {"TILES", &Atlases::TILES, &Atlases::TILES_XML},
    {"ITEMS", &Atlases::ITEMS, &Atlases::ITEMS_XML},
    {"PROJECTILES", &Atlases::PROJECTILES, &Atlases::PROJECTILES_XML},
    {"PLAYER", &Atlases::PLAYER, &Atlases::PLAYER_XML},
    {"FLY_SHIP", &Atlases::FLY_SHIP, &Atlases::FLY_SHIP_XML},
    {"NPC", &Atlases::NPC, &Atlases::NPC_XML},
    {"GENERAL_MOBS", &Atlases::GENERAL_MOBS, &Atlases::GENERAL_MOBS_XML},
    {"COLLIDERS", &Atlases::COLLIDERS, &Atlases::COLLIDERS_XML},
    {"EARTH_MOBS", &Atlases::EARTH_MOBS, &Atlases::EARTH_MOBS_XML},
    {"EARTH_UNIQUE_MOBS", &Atlases::EARTH_UNIQUE_MOBS, &Atlases::EARTH_UNIQUE_MOBS_XML},
    {"EARTH_SKY", &Atlases::EARTH_SKY, &Atlases::EARTH_SKY_XML},
};

// x, y, width and height give the stored rectangle. When transparent borders were trimmed,
// frameWidth and frameHeight are the full size, and frameX and frameY are zero or negative: frameX
// -4 means that 4 columns were cut from the left, so stored column 0 belongs at column 4.
struct SubTexture {
    int x, y, width, height;
    int frameX, frameY, frameWidth, frameHeight;
};

// Throws via ASSERT in the caller when the descriptor is not the expected XML.
std::map<std::string, SubTexture> readDescriptor(const DataResource& descriptor, std::string& rootName) {
    std::string text = descriptor.text();
    pugi::xml_document document;
    std::map<std::string, SubTexture> result;
    // On a parse failure the map is empty and rootName stays as passed in, which is what the
    // caller's check for an empty map catches.
    if (!document.load_buffer(text.data(), text.size())) return result;
    rootName = document.document_element().name();
    for (pugi::xml_node node : document.document_element().children("SubTexture")) {
        // pugixml reads an absent attribute as 0, so an untrimmed picture ends up with frameWidth
        // and frameHeight 0. If a name occurs twice, the later rectangle replaces the earlier.
        result[node.attribute("name").value()] = {
            node.attribute("x").as_int(),          node.attribute("y").as_int(),
            node.attribute("width").as_int(),      node.attribute("height").as_int(),
            node.attribute("frameX").as_int(),     node.attribute("frameY").as_int(),
            node.attribute("frameWidth").as_int(), node.attribute("frameHeight").as_int()};
    }
    return result;
}

std::map<std::string, SubTexture> subTextures(const DataResource& descriptor) {
    std::string root;
    return readDescriptor(descriptor, root);
}

TEST(AtlasesTest, EveryDescriptorParsesAndEverySubTextureLiesInsideItsImage) {
    for (const AtlasPair& atlas : ATLASES) {
        SCOPED_TRACE(atlas.name);
        EXPECT_EQ(std::string(atlas.image->path()), "atlases/" + atlas.name + ".png");
        EXPECT_EQ(std::string(atlas.descriptor->path()), "atlases/" + atlas.name + ".xml");
        std::string root;
        auto textures = readDescriptor(*atlas.descriptor, root);
        EXPECT_EQ(root, "TextureAtlas");
        // An assertion that fails here leaves the whole test, so the atlases after this one go
        // unchecked.
        ASSERT_FALSE(textures.empty());
        platform::Image image = atlas.image->take();
        ASSERT_GT(image.width, 0);
        for (const auto& [name, t] : textures) {
            EXPECT_GT(t.width, 0) << name;
            EXPECT_GT(t.height, 0) << name;
            EXPECT_GE(t.x, 0) << name;
            EXPECT_GE(t.y, 0) << name;
            EXPECT_LE(t.x + t.width, image.width) << name;
            EXPECT_LE(t.y + t.height, image.height) << name;
            // A trimmed picture sits within its full frame.
            if (t.frameWidth != 0) {
                EXPECT_LE(t.frameX, 0) << name;
                EXPECT_LE(t.frameY, 0) << name;
                // Subtracting the negative frameX adds the cut columns: 20 stored columns with
                // frameX -4 end at 24, which must fit into frameWidth.
                EXPECT_LE(t.width - t.frameX, t.frameWidth) << name;
                EXPECT_LE(t.height - t.frameY, t.frameHeight) << name;
            }
        }
    }
}

TEST(AtlasesTest, EffectsAtlasHoldsAParticleForEveryDefinitionAndTheTutorialArrow) {
    auto textures = subTextures(Atlases::EFFECTS_XML);
    for (const auto& effect : EFFECT_CONSTANTS) {
        // The id comes from the effect's own document, so a definition pointing at another texture
        // is followed without any change here.
        int id = static_cast<int>(readEffectDocument(*effect.resource).number("textureId"));
        EXPECT_TRUE(textures.count("particle_" + std::to_string(id))) << effect.name << " needs particle_" << id;
    }
    EXPECT_TRUE(textures.count("tutorial_arrow"));
}

TEST(AtlasesTest, TilesAtlasHoldsEighteenFramesOfEachLiquidAtTileSize) {
    auto textures = subTextures(Atlases::TILES_XML);
    for (std::string liquid : {"water", "magma"}) {
        for (int frame = 0; frame < 18; ++frame) {
            std::string name = liquid + "_" + std::to_string(frame);
            // Must come before the lookup with [] below, which would add an empty entry for a
            // missing name.
            ASSERT_TRUE(textures.count(name)) << name;
            const SubTexture& t = textures[name];
            // The full tile, whether or not transparent rows were cut away.
            EXPECT_EQ(t.frameWidth != 0 ? t.frameWidth : t.width, 32) << name;
            EXPECT_EQ(t.frameHeight != 0 ? t.frameHeight : t.height, 32) << name;
        }
        // The sequence ends where the frames end.
        EXPECT_FALSE(textures.count(liquid + "_18"));
    }
}

// An item's 32 x 32 icon from the items atlas, as 0xAARRGGBB pixels row by row.
std::vector<uint32_t> itemIcon(int id) {
    // Both statics are filled on the first call and shared by later ones, so the atlas is decoded
    // once however many icons are asked for.
    static const auto textures = subTextures(Atlases::ITEMS_XML);
    static const platform::Image atlas = Atlases::ITEMS.take();
    // Zero is fully transparent; cut borders, and an item without a picture of its own, stay that
    // way.
    std::vector<uint32_t> icon(32 * 32, 0);
    const auto found = textures.find("item_" + std::to_string(id));
    if (found == textures.end()) return icon;
    const SubTexture& t = found->second;
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) {
            const uint8_t* p = &atlas.rgba[(size_t(t.y + y) * atlas.width + size_t(t.x + x)) * 4];
            // Moves a stored pixel to its place in the full icon: with frameX -3, stored column 0
            // lands in column 3. Since frameX and frameY are at most 0, as the bounds test
            // demands, fx and fy cannot be negative and just the far side needs clipping.
            const int fx = x - t.frameX, fy = y - t.frameY;
            if (fx < 32 && fy < 32) icon[size_t(fy) * 32 + size_t(fx)] = uint32_t(p[3]) << 24 | p[0] << 16 | p[1] << 8 | p[2];
        }
    return icon;
}

// The hand holds an item by its grip point, so the picture the hand draws must reach it: a grip
// beyond the picture, or on the empty ground of one drawn larger for it, floats the item away
// from the hand.
TEST(AtlasesTest, EveryHeldItemsPictureHasItsGripPointOnTheItem) {
    // Item::ITEMS is walked below, so the catalogues are built first.
    test::buildItemCatalogues();
    static const auto textures = subTextures(Atlases::ITEMS_XML);
    const platform::Image atlas = Atlases::ITEMS.take();
    int checked = 0;
    for (const Item* item : Item::ITEMS) {
        if (!item || !item->positionInHand) continue;
        const auto found = textures.find("item_" + std::to_string(item->id));
        if (found == textures.end()) continue;  // held by its block's picture
        SCOPED_TRACE(item->id);
        ++checked;
        const SubTexture& t = found->second;
        // The grip is measured on the full picture, so the size has to include the trimmed
        // borders.
        const int width = t.frameWidth ? t.frameWidth : t.width, height = t.frameHeight ? t.frameHeight : t.height;
        const HandPosition grip = *item->positionInHand;
        // a point on the picture's rectangle, its far edges included
        EXPECT_TRUE(grip.x >= 0 && grip.y >= 0 && grip.x <= width && grip.y <= height)
            << "grip " << grip.x << "," << grip.y << " outside the " << width << " x " << height << " picture";
        // A picture of up to 32 x 32 needs no more than a grip on its rectangle; the search for
        // drawn pixels below is for larger ones.
        if (width <= 32 && height <= 32) continue;
        // a picture drawn larger for its grip carries its hilt there
        bool drawn = false;
        // Looks through the 7 x 7 pixels centred on the grip; testing drawn in both loop
        // conditions ends the search at the first hit.
        for (int y = grip.y - 3; y <= grip.y + 3 && !drawn; ++y)
            for (int x = grip.x - 3; x <= grip.x + 3 && !drawn; ++x) {
                // The reverse of the shift in itemIcon: a grip at column 10 with frameX -4 is
                // stored column 6. Positions in the cut borders fall outside the stored rectangle
                // and are skipped, being transparent.
                const int ax = x + t.frameX, ay = y + t.frameY;  // within the trimmed picture
                if (ax < 0 || ay < 0 || ax >= t.width || ay >= t.height) continue;
                // The fourth byte of a pixel is its alpha; a value above 0 counts as drawn.
                drawn = atlas.rgba[(size_t(t.y + ay) * atlas.width + size_t(t.x + ax)) * 4 + 3] != 0;
            }
        EXPECT_TRUE(drawn) << "nothing drawn within 3 pixels of the grip " << grip.x << "," << grip.y;
    }
    // Keeps the test from passing on an empty or nearly empty walk, as items without a grip or a
    // picture are skipped silently.
    EXPECT_GT(checked, 50);
}

// Weighted brightness from 0 for black to 255 for white; the weights add up to 1 and alpha is
// ignored.
double lightness(uint32_t argb) { return 0.3 * (argb >> 16 & 0xFF) + 0.59 * (argb >> 8 & 0xFF) + 0.11 * (argb & 0xFF); }

// A block's icon, as a slot and the ground show it, is the block with its own shaded edge: not a
// smaller block in a dark frame.
TEST(AtlasesTest, ABlockIconIsTheBlockToItsEdgeWithoutADarkFrame) {
    for (int id : {259, 269, 271, 273}) {  // stone, dirt, sand, grass
        SCOPED_TRACE(id);
        const std::vector<uint32_t> icon = itemIcon(id);
        double edge = 0, inside = 0;
        int edges = 0, insides = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const uint32_t c = icon[size_t(y) * 32 + size_t(x)];
                // The outer two pixels on each side, 240 of the 1024; the other 784 count as
                // inside.
                const bool rim = x < 2 || y < 2 || x >= 30 || y >= 30;
                if (rim) {
                    EXPECT_EQ(c >> 24, 255u) << "the block ends short of the icon's edge at " << x << "," << y;
                }
                (rim ? edge : inside) += lightness(c);
                ++(rim ? edges : insides);
            }
        // Compares averages, because the two areas differ in size: an inside averaging 120 asks
        // for a rim above 60, which leaves room for ordinary edge shading.
        EXPECT_GT(edge / edges, 0.5 * inside / insides) << "a dark frame round the block";
    }
}

// The empty, water and magma buckets, side by side and four times enlarged, saved as
// "items_buckets.png" for a person to look at: each its own icon, showing what it holds.
TEST(AtlasesTest, TheThreeBucketsEachHaveTheirOwnIcon) {
    const char* names[] = {"the empty bucket", "the water bucket", "the magma bucket"};
    const std::vector<std::vector<uint32_t>> icons = {itemIcon(1038), itemIcon(1039), itemIcon(1040)};
    // Counts the fully opaque pixels that satisfy the colour test passed in; half-transparent ones
    // are left out.
    auto count = [](const std::vector<uint32_t>& icon, auto&& what) {
        int n = 0;
        for (uint32_t c : icon)
            if (c >> 24 == 255) n += what(int(c >> 16 & 0xFF), int(c >> 8 & 0xFF), int(c & 0xFF));
        return n;
    };
    // Blue has to lead clearly over red and slightly over green: (40, 110, 200) counts, a grey
    // such as (120, 120, 130) does not. glowing likewise takes an orange such as (240, 140, 40).
    auto blue = [](int r, int g, int b) { return b > r + 60 && b > g + 10; };
    auto glowing = [](int r, int g, int b) { return r > 180 && g > 80 && r > b + 80; };
    for (size_t a = 0; a < icons.size(); ++a)
        for (size_t b = a + 1; b < icons.size(); ++b) {
            int differing = 0;
            for (size_t i = 0; i < icons[a].size(); ++i) differing += icons[a][i] != icons[b][i];
            // At least 60 of the 1024 pixels must differ. Two icons missing from the atlas would
            // both be blank, differ nowhere and fail here.
            EXPECT_GE(differing, 60) << names[a] << " and " << names[b];
        }
    // The empty bucket must show neither colour, so that the counts for the other two come from
    // their contents and not from the bucket.
    EXPECT_EQ(count(icons[0], blue), 0);
    EXPECT_EQ(count(icons[0], glowing), 0);
    EXPECT_GE(count(icons[1], blue), 60) << "the water does not show";
    EXPECT_GE(count(icons[2], glowing), 60) << "the magma does not show";

    constexpr int SCALE = 4;
    // 384 x 128 pixels of four bytes. The checks above do not stop the test when they fail, so the
    // picture is written then too.
    platform::Image sheet{3 * 32 * SCALE, 32 * SCALE, std::vector<uint8_t>(size_t(3 * 32 * SCALE) * 32 * SCALE * 4)};
    for (int y = 0; y < sheet.height; ++y)
        for (int x = 0; x < sheet.width; ++x) {
            // Finds the icon and its pixel by division: x 200 falls in the second icon, since 200
            // / 128 is 1, and in its column 72 / 4 = 18.
            const uint32_t c = icons[size_t(x / (32 * SCALE))][size_t(y / SCALE) * 32 + size_t(x % (32 * SCALE) / SCALE)];
            const double a = (c >> 24) / 255.0;
            const uint32_t slot[3] = {0x3A, 0x35, 0x50};  // a slot's dark violet behind
            uint8_t* d = &sheet.rgba[(size_t(y) * sheet.width + size_t(x)) * 4];
            // Blends the icon over the slot colour by its alpha; adding 0.5 rounds to the nearest
            // value instead of cutting off.
            for (int k = 0; k < 3; ++k) d[k] = uint8_t((c >> (16 - 8 * k) & 0xFF) * a + slot[k] * (1 - a) + 0.5);
            d[3] = 255;
        }
    const std::vector<uint8_t> png = platform::encodePng(sheet);
    std::ofstream("items_buckets.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
}

TEST(AtlasesTest, EachTakingDecodesAnIndependentImage) {
    platform::Image first = Atlases::EFFECTS.take();
    platform::Image second = Atlases::EFFECTS.take();
    ASSERT_FALSE(first.rgba.empty());
    EXPECT_EQ(first.rgba, second.rgba);
    // Overwrites one image to show that the other does not share its pixels, and that a later
    // decoding is unaffected too.
    first.rgba.assign(first.rgba.size(), 0x7F);
    EXPECT_EQ(second.rgba, Atlases::EFFECTS.take().rgba);

    std::vector<uint8_t> png = Atlases::TILES.encoded();
    // The same for the encoded bytes: a change to the returned copy must not reach the next
    // caller.
    png[0] ^= 0xFF;
    EXPECT_NE(png, Atlases::TILES.encoded());
}

class AtlasBuildTest : public AtlasFixture {};

// The pairs as the game process and the world hand them to the atlas manager.
TEST_F(AtlasBuildTest, EveryPairBuildsIntoAnAtlasWithItsFrames) {
    AtlasManager manager;
    for (const AtlasPair& pair : ATLASES) {
        std::string name = pair.name;
        // The cast matters because tolower is undefined for a negative char other than EOF.
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Takes the still encoded image and the descriptor's text, unlike the tests above, which
        // decode and parse for themselves.
        TextureAtlas* atlas = manager.createAtlas(name, pair.image->encoded(), pair.descriptor->text());
        EXPECT_NE(atlas->source, 0u) << name;
    }
    // Asks by the frames' prefix and the atlas's lower-case name; the 18 frames are those the tile
    // test finds in the descriptor.
    EXPECT_EQ(manager.getFrames("water", "tiles")->size(), 18u);
    EXPECT_EQ(manager.getFrames("magma", "tiles")->size(), 18u);
    EXPECT_NE(manager.getAtlas("effects")->texture("particle_3"), nullptr);
    manager.dispose();
}

}  // namespace
}  // namespace tessaly::test
