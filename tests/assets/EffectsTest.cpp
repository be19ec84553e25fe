/*
 * Checks the effect catalogue by parsing the embedded documents and comparing them with
 * expectations written out here. One test covers form (path, root, field order, number syntax);
 * the next ones cover content across the catalogue, by grouping effects on a field's value, by
 * comparing related effects field by field, and by pinning a few definitions completely. The last
 * test leaves XML aside and checks that buffers taken from a resource do not affect each other.
 * Tests share no state: each parses what it needs afresh.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "assets/EffectDocument.h"
#include "assets/EffectDocumentReader.h"
#include "assets/EffectList.h"

namespace tessaly::test {
namespace {

// True only if the entire text is one number. from_chars skips no leading blanks, takes no plus
// sign and ignores the locale, so it is stricter than the std::stod used for reading values.
bool wholeNumberText(const std::string& text, bool integer) {
    const char* end = text.data() + text.size();
    if (integer) {
        int value = 0;
        auto [ptr, error] = std::from_chars(text.data(), end, value);
        // The pointer check rejects leftovers: as an integer, "1.5" parses 1 and stops at the dot,
        // short of the end. A value too large for int comes back as an error.
        return error == std::errc() && ptr == end;
    }
    double value = 0;
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    // from_chars also accepts "inf" and "nan", so finiteness needs its own check.
    return error == std::errc() && ptr == end && std::isfinite(value);
}

// Parses the whole catalogue on each call and returns it by value, keyed by effect name; callers
// may therefore use operator[] on their own copy freely.
std::map<std::string, EffectDocumentText> allDocuments() {
    std::map<std::string, EffectDocumentText> documents;
    for (const auto& effect : EFFECT_CONSTANTS)
        documents[std::string(effect.name)] = readEffectDocument(*effect.resource);
    return documents;
}

// Compares doubles exactly. That works because the text "3.14" and the literal 3.14 round to the
// same double. A document lacking the field makes number() throw, which fails the test instead of
// silently leaving the effect out.
std::set<std::string> namesWhere(const std::map<std::string, EffectDocumentText>& documents,
                                 const std::string& field, double value) {
    std::set<std::string> names;
    for (const auto& [name, document] : documents)
        if (document.number(field) == value) names.insert(name);
    return names;
}

TEST(EffectsTest, EveryDocumentHoldsTheThirtySixNumbersInOrder) {
    std::set<std::string> files;
    for (const auto& effect : EFFECT_CONSTANTS) {
        SCOPED_TRACE(std::string(effect.name));
        EXPECT_EQ(std::string(effect.resource->path()), "effects/" + std::string(effect.name) + ".xml");
        // A set, so two constants sharing one path would leave fewer than 60 entries at the end.
        files.insert(effect.resource->path());
        EffectDocumentText document = readEffectDocument(*effect.resource);
        EXPECT_EQ(document.root, "effect");
        EXPECT_EQ(document.rootAttributes, 0u);
        // Has to be an ASSERT: the loop below indexes names up to EFFECT_FIELDS.size(). A document
        // that failed to parse has no names and ends the test here.
        ASSERT_EQ(document.names.size(), EFFECT_FIELDS.size());
        for (size_t i = 0; i < EFFECT_FIELDS.size(); ++i) {
            EXPECT_EQ(document.names[i], EFFECT_FIELDS[i]);
            const std::string& text = document.texts[document.names[i]];
            // The integer fields come first in EFFECT_FIELDS, so the index alone decides whether a
            // fraction is allowed.
            EXPECT_TRUE(wholeNumberText(text, i < EFFECT_INTEGER_FIELDS)) << document.names[i] << " = " << text;
        }
    }
    EXPECT_EQ(files.size(), 60u);
}

TEST(EffectsTest, CatalogueKeepsItsContinuousAdditiveAndDirectionSets) {
    auto documents = allDocuments();
    EXPECT_EQ(namesWhere(documents, "lifeTime", -1),
              (std::set<std::string>{"TEST", "FIRE_IRON_SET", "FIREBALL", "POISONBALL", "FIRE", "FIRE_GREEN",
                                     "FREEZING", "POISON", "STUN", "HORN_POINTER", "SURINOT_DIG", "FIRE_WALL_TRAP",
                                     "LUMINARY", "FIRE_FIREGUN", "STICK_POINTER"}));
    // These 34 names and the 26 effects counted below with mode 0 make up all 60, which leaves no
    // room for a third mode.
    EXPECT_EQ(namesWhere(documents, "blendMode", 1),
              (std::set<std::string>{
                  "TEST", "LEVEL_UP", "CRYSTAL_LIFE", "BURNER_FLAME", "SLUG_EGGS_EXPLOSION", "SLUG_COLUMN_DESTROY",
                  "FIRE_IRON_SET", "STEAM", "SMOKE", "SPARK", "FIRE_SPARK", "EXPLOSION_FIRE", "FIREBALL",
                  "POISONBALL", "DEMON_MAGIC", "DEMON_FIRE_BREATH", "IMP_MAGIC", "FIRE", "FIRE_GREEN", "FREEZING",
                  "POISON", "BURN_WEB", "HORN_POINTER", "TELEPORT", "POTION_CHANGE_GENDER", "EVAPORATION",
                  "FIRE_WALL_TRAP", "GROMON", "LUMINARY", "FIREWORK_BLUE", "FIREWORK_GREEN", "FIREWORK_RED",
                  "FIRE_FIREGUN", "STICK_POINTER"}));
    EXPECT_EQ(namesWhere(documents, "blendMode", 0).size(), 26u);

    // Only the exceptions are listed; an effect not named here must have direction 0. A new effect
    // with another direction needs an entry.
    std::map<std::string, double> turned = {{"TEST", 3.14},
                                            {"FIRE_IRON_SET", 4.71},
                                            {"DEMON_FIRE_BREATH", 1.43},
                                            {"HORN_POINTER", 1.39},
                                            {"STICK_POINTER", 1.39}};
    for (const auto& [name, document] : documents) {
        double expected = turned.count(name) ? turned[name] : 0.0;
        EXPECT_EQ(document.number("direction"), expected) << name;
    }
    // Emitting for a fixed time means a positive time.
    for (const auto& [name, document] : documents)
        if (document.number("lifeTime") != -1) {
            // Together with the -1 list above, this rules out zero and every other negative
            // lifetime.
            EXPECT_GT(document.number("lifeTime"), 0) << name;
        }
    EXPECT_EQ(documents["LEVEL_UP"].number("lifeTime"), 3);
}

TEST(EffectsTest, ParticleTexturesAreSharedAsTheirFamiliesNeed) {
    auto documents = allDocuments();
    std::map<int, std::set<std::string>> byTexture;
    for (const auto& [name, document] : documents)
        byTexture[static_cast<int>(document.number("textureId"))].insert(name);
    // The ids are collected before the lookups below, because byTexture[id] would add an empty set
    // for an id that no document uses.
    std::set<int> used;
    for (const auto& [id, names] : byTexture) used.insert(id);
    EXPECT_EQ(used, (std::set<int>{0, 2, 3, 4, 6, 7, 8, 10, 11, 12, 15, 16, 17, 19, 20, 21}));
    EXPECT_EQ(byTexture[3].size(), 17u);
    EXPECT_EQ(byTexture[4], (std::set<std::string>{"BLOOD_RED", "BLOOD_BLUE", "BLOOD_GREEN", "BLOOD_ORANGE",
                                                   "BLOOD_BLACK", "POTION_FROST", "USPIDER_EXPLOSION"}));
    EXPECT_EQ(byTexture[11], (std::set<std::string>{"WATER_SPLASH", "MAGMA_SPLASH", "WATER_BLOB_SPLASH",
                                                    "MAGMA_BLOB_SPLASH", "BUBBLES", "POISON"}));
    EXPECT_EQ(byTexture[10], (std::set<std::string>{"LEVEL_UP", "TELEPORT", "POTION_CHANGE_GENDER", "LUMINARY",
                                                    "FIRE_SPARK", "FIREWORK_BLUE", "FIREWORK_GREEN",
                                                    "FIREWORK_RED"}));
    EXPECT_EQ(byTexture[6], (std::set<std::string>{"BLOCK_HIT", "BLOCK_DESTROY", "SPARK"}));
    EXPECT_EQ(byTexture[8], (std::set<std::string>{"TEST"}));
}

// Family members agree on every field but the ones that tell them apart.
TEST(EffectsTest, FamiliesDifferOnlyWhereTheyShould) {
    auto documents = allDocuments();
    const std::set<std::string> colours = {"rStart", "gStart", "bStart", "rEnd", "gEnd", "bEnd"};
    // Compares the texts as written, not their values, so "1" and "1.0" count as different. Fields
    // in differing are skipped, which allows a difference but does not demand one.
    auto expectAlike = [&](const std::string& a, const std::string& b, const std::set<std::string>& differing) {
        for (auto field : EFFECT_FIELDS) {
            std::string f(field);
            if (differing.count(f)) continue;
            EXPECT_EQ(documents[a].texts[f], documents[b].texts[f]) << a << " vs " << b << ": " << f;
        }
    };
    for (const char* blood : {"BLOOD_BLUE", "BLOOD_GREEN", "BLOOD_ORANGE", "BLOOD_BLACK"})
        expectAlike("BLOOD_RED", blood, colours);
    expectAlike("FIREWORK_RED", "FIREWORK_BLUE", colours);
    expectAlike("FIREWORK_RED", "FIREWORK_GREEN", colours);
    expectAlike("FIRE", "FIRE_GREEN", colours);
    expectAlike("WATER_SPLASH", "MAGMA_SPLASH", colours);
    // The blob variants may differ only in emission rate. The numbers below show that they do: 200
    // for WATER_SPLASH against 30 for its blob. MAGMA_SPLASH matched WATER_SPLASH on everything
    // but colour, so its rate is 200 as well.
    expectAlike("WATER_SPLASH", "WATER_BLOB_SPLASH", {"particlesPerSecond"});
    expectAlike("MAGMA_SPLASH", "MAGMA_BLOB_SPLASH", {"particlesPerSecond"});
    EXPECT_EQ(documents["WATER_SPLASH"].number("particlesPerSecond"), 200);
    EXPECT_EQ(documents["WATER_BLOB_SPLASH"].number("particlesPerSecond"), 30);
    EXPECT_EQ(documents["MAGMA_BLOB_SPLASH"].number("particlesPerSecond"), 30);

    const EffectDocumentText& evaporation = documents["EVAPORATION"];
    EXPECT_EQ(evaporation.number("sizeStart"), 0.56);
    EXPECT_EQ(evaporation.number("sizeEnd"), 0.83);
    EXPECT_EQ(evaporation.number("aStart"), 0.2);
    EXPECT_EQ(evaporation.number("alphaVar"), 0);
    EXPECT_LT(evaporation.number("particlesPerSecond"), documents["STEAM"].number("particlesPerSecond"));

    // The minimum lies above the maximum here, 126.11 against -141.11, so a min and max pair
    // cannot be assumed to be sorted. Swapping the two would fail these lines.
    EXPECT_EQ(documents["DEMON_MAGIC"].number("speedMin"), 126.11);
    EXPECT_EQ(documents["DEMON_MAGIC"].number("speedMax"), -141.11);
    EXPECT_EQ(documents["EXPLOSION_SMOKE"].number("radialAccelMin"), -500);
    EXPECT_EQ(documents["EXPLOSION_SMOKE"].number("radialAccelMax"), 0);
}

// The definitions whose every value is fixed, as the documents must write them.
TEST(EffectsTest, FixedDefinitionsHoldTheirExactValues) {
    // Each string lists 36 values in EFFECT_FIELDS order, separated by blanks. In WATER_SPLASH the
    // third value, 200, is particlesPerSecond and the fourth, 0.1, is lifeTime. Reordering
    // EFFECT_FIELDS means reordering every string.
    const std::map<std::string, std::string> fixed = {
        {"BLOCK_HIT", "6 0 50 0.1 0.51 0.46 -4 4 -4 4 0 6.28 76.11 103.33 314.35 314.35 0 0 30 30 1.01 0 1 0 0 0 "
                      "1 1 1 1 1 1 1 1 1 0"},
        {"FIRE", "3 1 12 -1 1.02 1.52 -12.5 12.5 -22.5 22.5 0 0 37.22 31.11 0 0 0 0 1.85 1.85 1.48 0 0 0 0.93 0 1 "
                 "0.6235294117647059 0.0784313725490196 0 0.8 0.12549019607843137 0 0.76 0.06 0.14"},
        {"STEAM", "3 1 100 0.1 1.02 1.02 -15 15 -2 2 0 6.283185307179586 15 20 -27.78 -46.3 0 0 -7.41 -7.41 0.93 "
                  "1.02 0 0 0 0 1 1 1 1 1 1 1 0 1 1"},
        {"WATER_SPLASH", "11 0 200 0.1 0.88 0.88 -10 10 -2 2 0 2.49 127.78 120 324.07 333.33 0 0 1.85 -7.41 0.27 "
                         "0 0 0 0 0 0.1803921568627451 0.49019607843137253 1 1 0.1568627450980392 "
                         "0.4666666666666667 1 1 1 1"},
        {"DEMON_FIRE_BREATH", "3 1 100 0.5 0.6 0.6 -2 2 -2 2 1.43 0.92 236.39000000000001 230.56 -268.52 -212.96 "
                              "0 0 29.63 37.04 0.37 1.75 0 37.96 37.04 0 1 0.2823529411764706 0 1 1 "
                              "0.5490196078431373 0 0.06 1 1"},
    };
    auto documents = allDocuments();
    for (const auto& [name, values] : fixed) {
        std::istringstream expected(values);
        for (auto field : EFFECT_FIELDS) {
            // Starts empty for each field, so a string with too few values makes std::stod throw
            // rather than reuse the previous value.
            std::string want;
            expected >> want;
            // The same number however it is spelt: 236.39000000000001 is the double 236.39.
            EXPECT_EQ(std::stod(documents[name].texts[std::string(field)]), std::stod(want)) << name << "." << field;
        }
    }
}

TEST(EffectsTest, EachTakingIsAnIndependentCopy) {
    platform::ByteBuffer first = Effects::LEVEL_UP_XML.take();
    platform::ByteBuffer second = Effects::LEVEL_UP_XML.take();
    // Stops the test on an empty buffer, since the write to data()[0] below needs at least one
    // byte.
    ASSERT_GT(first.length(), 0u);
    EXPECT_EQ(first.position(), 0u);
    EXPECT_EQ(first.bytes(), second.bytes());
    // XOR with 0xFF flips every bit, so the byte is certain to change whatever it held. With the
    // length cut as well, first now differs in content and size, and second must still equal a
    // fresh take.
    first.data()[0] ^= 0xFF;
    first.setLength(3);
    EXPECT_EQ(second.bytes(), Effects::LEVEL_UP_XML.take().bytes());
}

}  // namespace
}  // namespace tessaly::test
