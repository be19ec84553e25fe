/*
 * Checks a registry of named atlases: its errors, the numbered frame sequences it builds and
 * caches, and what removal, context loss and disposal do to atlases and their textures. The tests
 * create 2 x 2 white atlases on a live GL context, with descriptors listing just the names they
 * need. Sequences are compared by pointer as well as by content, which tells a cached one from one
 * built anew. A texture's owner turns null once its atlas is removed or disposed.
 */
#include "graphics/AtlasManager.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "utils/GameError.h"
#include "graphics/AtlasTestSupport.h"

namespace tessaly {
namespace {

// A descriptor with one 1 x 1 sub-texture per name.
std::string descriptorOf(std::initializer_list<const char*> names) {
    std::string xml = "<TextureAtlas>";
    // Names go into the XML unescaped, so they must not contain quotes, ampersands or angle
    // brackets.
    for (const char* name : names) xml += std::string("<SubTexture name=\"") + name + "\" width=\"1\" height=\"1\"/>";
    return xml + "</TextureAtlas>";
}

// Passes only if the call throws a GameError with this exact text and code; a call that returns
// reaches ADD_FAILURE, and another exception type escapes to fail the test.
void expectAtlasError(const std::function<void()>& call, const char* message, int code) {
    try {
        call();
        ADD_FAILURE() << "no error";
    } catch (const GameError& e) {
        EXPECT_STREQ(e.what(), message);
        EXPECT_EQ(e.errorID, code);
    }
}

class AtlasManagerTest : public test::AtlasFixture {
protected:
    TextureAtlas* create(const std::string& name, std::initializer_list<const char*> names) {
        return manager.createAtlas(name, test::solidPng(2, 2), descriptorOf(names));
    }
    AtlasManager manager;
};

TEST_F(AtlasManagerTest, RegistryErrorsCarryTheirMessagesAndCodesAndChangeNothing) {
    TextureAtlas* tiles = create("tiles", {"grass"});
    EXPECT_EQ(manager.getAtlas("tiles"), tiles);
    // Undecodable bytes: had the duplicate got as far as building, the error would be a decode one.
    expectAtlasError([&] { manager.createAtlas("tiles", {1, 2, 3}, ""); }, "atlas already", 97258356);
    EXPECT_EQ(manager.getAtlas("tiles"), tiles);
    // An owner still set shows that the refused duplicate did not dispose the first atlas.
    EXPECT_NE(tiles->texture("grass")->owner, nullptr);
    expectAtlasError([&] { manager.getAtlas("nope"); }, "atlas not found", 45836746);
    expectAtlasError([&] { manager.removeAtlas("nope"); }, "atlas not found", 46828573);
    // An unknown atlas gives the same code here as in getAtlas, while removeAtlas has its own.
    expectAtlasError([&] { manager.getFrames("a", "nope"); }, "atlas not found", 45836746);
    EXPECT_EQ(manager.getAtlas("tiles"), tiles);
}

TEST_F(AtlasManagerTest, FramesRunUpToTheFirstMissingNumberAndAreShared) {
    // For "a" the numbers 0 and 1 are found and 2 is missing, so a_3 is never reached; a_01 and a
    // do not count. b_1 and water_10 have no number 0 before them, so their sequences are empty.
    TextureAtlas* fx = create("effects", {"a_3", "a_1", "a_0", "a_01", "a", "b_1", "water_10"});
    create("other", {"a_0"});
    auto frames = manager.getFrames("a", "effects");
    ASSERT_EQ(frames->size(), 2u);
    EXPECT_EQ((*frames)[0], fx->texture("a_0"));
    EXPECT_EQ((*frames)[1], fx->texture("a_1"));
    EXPECT_EQ(manager.getFrames("a", "effects"), frames);
    EXPECT_EQ(manager.getFrames("a", "other")->size(), 1u);
    EXPECT_NE(manager.getFrames("a", "other"), frames);
    EXPECT_TRUE(manager.getFrames("b", "effects")->empty());
    EXPECT_TRUE(manager.getFrames("water", "effects")->empty());
}

TEST_F(AtlasManagerTest, EmptySequenceIsNotCachedAndRemovalForgetsTheAtlassSequences) {
    create("earth_mobs", {"walk_0", "walk_1"});
    auto oldWalk = manager.getFrames("walk", "earth_mobs");
    EXPECT_TRUE(manager.getFrames("fly", "earth_mobs")->empty());
    create("tiles", {"walk_0"});
    auto tilesWalk = manager.getFrames("walk", "tiles");

    manager.removeAtlas("earth_mobs");
    // The sequence handed out earlier still holds its textures after the removal, but they no
    // longer belong to an atlas.
    EXPECT_EQ((*oldWalk)[0]->owner, nullptr);
    EXPECT_EQ((*oldWalk)[1]->owner, nullptr);
    expectAtlasError([&] { manager.getAtlas("earth_mobs"); }, "atlas not found", 45836746);

    // One walk frame more than before, so a stale sequence would show as size 2.
    TextureAtlas* renewed = create("earth_mobs", {"walk_0", "walk_1", "walk_2", "fly_0"});
    auto walk = manager.getFrames("walk", "earth_mobs");
    ASSERT_EQ(walk->size(), 3u);
    EXPECT_EQ((*walk)[0]->owner, renewed);
    EXPECT_EQ(manager.getFrames("fly", "earth_mobs")->size(), 1u);
    EXPECT_EQ(manager.getFrames("walk", "tiles"), tilesWalk);  // other atlases' sequences stay cached
}

TEST_F(AtlasManagerTest, ContextLossReachesEveryAtlasAndDisposeKeepsTheNames) {
    TextureAtlas* a = create("a", {"x"});
    TextureAtlas* b = create("b", {"y"});
    // The new context must be current before the manager is told, because the atlases create their
    // textures again in it.
    loseContext();
    manager.lossContext();
    for (TextureAtlas* atlas : {a, b}) {
        ASSERT_TRUE(glIsTexture(atlas->source));
        // Four white pixels of four bytes make the 16 values of 255; the texture must have its
        // content back, not just a name.
        EXPECT_EQ(test::readTexture(atlas->source, 2, 2), std::vector<uint8_t>(16, 255));
    }
    manager.dispose();
    EXPECT_EQ(manager.getAtlas("a"), a);
    EXPECT_EQ(a->source, 0u);
    EXPECT_EQ(b->texture("y")->owner, nullptr);
}

}  // namespace
}  // namespace tessaly
