/*
 * Checks that a decoding hands back, through take(), one picture per image in the order given,
 * holding either the pixels TextureAtlas::decode makes or the exception met while reading.
 * GameProcess is then made to start a pass ahead under one resource root and asked for it under
 * another, which must not yield the pass from the wrong folder. The last test destroys decodings
 * without taking them and watches the thread count. The resource root is shared by the process, so
 * the test that moves it restores it.
 */
#include "graphics/AtlasDecoding.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "assets/Atlases.h"
#include "platform/Resources.h"
#include "support/WaitUntil.h"

namespace tessaly {
namespace {

const ImageResource MISSING("atlases/NO_SUCH_ATLAS.png");

TEST(AtlasDecodingTest, GivesEachPictureInOrderAsTheAtlasWouldDecodeItAndKeepsAFileItCannotRead) {
    // The unreadable image sits between two good ones, so a failure that dropped or shifted the
    // later pictures would show at index 2.
    AtlasDecoding decoding({&Atlases::EFFECTS, &MISSING, &Atlases::FLY_SHIP});
    std::vector<AtlasDecoding::Picture> pictures = decoding.take();
    ASSERT_EQ(pictures.size(), 3u);
    for (size_t i : {0u, 2u}) {
        const ImageResource& source = i == 0 ? Atlases::EFFECTS : Atlases::FLY_SHIP;
        EXPECT_EQ(pictures[i].encoded, source.encoded());
        ASSERT_FALSE(pictures[i].unread);
        ASSERT_FALSE(pictures[i].pixels.error);
        const TextureAtlas::Pixels own = TextureAtlas::decode(source.encoded());
        EXPECT_EQ(pictures[i].pixels.premultiplied.rgba, own.premultiplied.rgba);
        EXPECT_EQ(pictures[i].pixels.opaqueMask, own.opaqueMask);
    }
    ASSERT_TRUE(pictures[1].unread);
    EXPECT_THROW(std::rethrow_exception(pictures[1].unread), platform::ResourceError);
}

// The program starts the atlases' decoding at once; the application's ask takes that pass only
// when it read the folder the resources come from now.
TEST(AtlasDecodingTest, TheAtlasesDecodedAheadAreTakenOnlyFromTheFolderTheyWereReadFrom) {
    namespace fs = std::filesystem;
    const fs::path real = platform::Resources::root();
    const fs::path empty = fs::temp_directory_path() / ("tessaly-no-atlases-" + std::to_string(::getpid()));
    fs::create_directories(empty);
    // Takes a decoding and counts the pictures that carry an exception; a set exception pointer
    // adds 1.
    auto unread = [] {
        int count = 0;
        for (const AtlasDecoding::Picture& p : GameProcess::decodeAtlases()->take()) count += bool(p.unread);
        return count;
    };
    platform::Resources::setRoot(empty);
    GameProcess::decodeAtlasesAhead();
    platform::Resources::setRoot(real);
    EXPECT_EQ(unread(), 0) << "the pass over the empty folder was taken";
    GameProcess::decodeAtlasesAhead();
    platform::Resources::setRoot(empty);
    EXPECT_GT(unread(), 0) << "the pass over the real folder was taken for the empty one";
    platform::Resources::setRoot(real);
    fs::remove_all(empty);

    GameProcess::decodeAtlasesAhead();
    std::vector<AtlasDecoding::Picture> ahead = GameProcess::decodeAtlases()->take();
    // Drops whatever is still kept, so that the next take comes from a pass of its own to compare
    // with.
    GameProcess::forgetAtlasesDecodedAhead();
    std::vector<AtlasDecoding::Picture> own = GameProcess::decodeAtlases()->take();
    ASSERT_EQ(ahead.size(), own.size());
    for (size_t i = 0; i < own.size(); ++i) {
        EXPECT_FALSE(ahead[i].unread);
        // Comparing inside EXPECT_TRUE keeps a failure from printing whole pixel buffers.
        EXPECT_TRUE(ahead[i].pixels.premultiplied.rgba == own[i].pixels.premultiplied.rgba) << i;
    }
}

TEST(AtlasDecodingTest, GoingUntakenWaitsForItsThreads) {
    namespace fs = std::filesystem;
    const fs::path tasks = "/proc/self/task";
    if (!fs::is_directory(tasks)) GTEST_SKIP() << "the system does not list a process's threads";
    const auto threads = [&] { return std::distance(fs::directory_iterator(tasks), fs::directory_iterator()); };
    // Other threads may already run, so the count is compared with this baseline instead of with
    // 1.
    const auto before = threads();
    // The temporary dies at the end of its statement, so its destructor runs with the pictures
    // still untaken.
    for (int i = 0; i < 5; ++i) AtlasDecoding({&Atlases::PLAYER, &Atlases::TILES, &Atlases::ITEMS});
    // A joined thread can stay listed for a moment while the kernel reaps it, the longer the
    // busier the machine.
    EXPECT_TRUE(test::waitUntil([&] { return threads() <= before; }, std::chrono::milliseconds(1000)))
        << "a decoding gone untaken left threads running";
}

}  // namespace
}  // namespace tessaly
