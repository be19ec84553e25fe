/*
 * Loads a game through GameLoader against a fresh temporary store and checks what comes back: the
 * starting player with the default planet, a stored world, or a reason for refusal. The load moves
 * on as LOAD_FRAME events are broadcast, so the load helper plays the frames and counts them until
 * a handler answers. The store's root and the Context fields are shared by the whole process, so
 * TearDown clears them to keep one test's data from the next.
 */
#include "main/GameLoader.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Context.h"
#include "assets/General.h"
#include "records/Damage.h"
#include "data/LocalDataProvider.h"
#include "main/PlanetDecoder.h"
#include "platform/LocalStore.h"
#include "platform/display/Event.h"
#include "platform/display/EventDispatcher.h"
#include "support/DefaultPlanet.h"
#include "utils/zlib/ZlibEncoder.h"
#include "worlds/blocks/Block.h"
#include "worlds/blocks/Wall.h"
#include "worlds/earth/EarthWorld.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using platform::display::Event;
using platform::display::EventDispatcher;

class GameLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tessaly-loader-XXXXXX").string();
        // mkdtemp writes the directory's real name over the six X in place, so pattern is read
        // only after it.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        platform::LocalStore::setRoot(root);
        Context::startingPlayerData = nlohmann::json{{"gender", true}, {"hair", 1}, {"head", 1}, {"hair_color", 0}};
    }
    void TearDown() override {
        platform::LocalStore::setRoot({});
        Context::startingPlayerData.reset();
        Context::cachedPlayerData.reset();
        fs::remove_all(root);
    }
    // Frames until the load answers; how many it took.
    int load(std::optional<GameData>& data, std::string& error) {
        // The GameLoader is a temporary that is gone after this statement; the load goes on
        // through the frames. The handlers hold references to the caller's data and error, which
        // must outlive the load.
        GameLoader(frames).loadGameData([&](GameData d) { data = std::move(d); },
                                        [&](const std::string& why) { error = why; });
        int n = 0;
        // An answer is a value in data or a non-empty reason. The limit turns a load that never
        // answers into a failed check in the caller.
        while (!data && error.empty() && n < 100000) {
            Event e(Event::LOAD_FRAME);
            EventDispatcher::broadcast(e);
            ++n;
        }
        return n;
    }
    fs::path root;
    EventDispatcher frames;
};

TEST_F(GameLoaderTest, NothingStoredGivesTheStartingPlayerOnTheDefaultPlanetASliceAFrame) {
    std::optional<GameData> data;
    std::string error;
    const int took = load(data, error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(data->player, *Context::startingPlayerData);
    EXPECT_FALSE(data->storedWorld);
    EXPECT_EQ(data->world, test::defaultPlanetFile());
    // One frame at least for each full 10 KiB of the world: a load that inflated it in one go
    // would fail here.
    EXPECT_GE(took, int(data->world.size() / 10240));
    EXPECT_FALSE(Context::cachedPlayerData) << "the start of a stored game caches nothing";
}

TEST_F(GameLoaderTest, AStoredWorldWithBytesAfterItsLastFieldLoads) {
    Wall::staticInit();
    Block::staticInit();
    auto file = test::defaultPlanetFile();
    // The extra bytes go in before encoding, so they are part of the stream and reach world.load
    // after the fields it reads.
    file.insert(file.end(), 5000, 0xAB);
    LocalDataProvider::setGameData({{"gender", false}, {"hair", 4}}, ZlibEncoder().encode(file));
    std::optional<GameData> data;
    std::string error;
    load(data, error);
    ASSERT_TRUE(data) << error;
    EXPECT_TRUE(data->storedWorld);
    EXPECT_EQ(data->player["hair"], 4);
    EarthWorld world;
    platform::ByteBuffer bytes(data->world);
    EXPECT_NO_THROW(world.load(bytes));
}

// Refused within a few frames wherever the stream fails, a stream that inflates past any world
// included: the paced inflate, 10 KiB a frame, would take 6,554 frames to reach its end.
TEST_F(GameLoaderTest, AStreamThatDoesNotInflateEndsTheLoadSoonAndGoesAside) {
    auto stream = ZlibEncoder().encode(test::defaultPlanetFile());
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    const Case bad[] = {
        {"cut short", std::vector<uint8_t>(stream.begin(), stream.begin() + long(stream.size() / 2)), damage::ENDS_EARLY},
        {"damaged header", std::vector<uint8_t>{0x12, 0x34, 0x56, 0x78}, damage::NOT_THE_GAMES},
        {"a deflate bomb", ZlibEncoder().encode(std::vector<uint8_t>(PlanetDecoder::MAX_WORLD_FILE + 1, 0)),
         damage::INFLATES_TOO_LARGE},
    };
    for (const auto& [what, bytes, reason] : bad) {
        SCOPED_TRACE(what);
        LocalDataProvider::setGameData(nlohmann::json::object(), bytes);
        std::optional<GameData> data;
        std::string error;
        EXPECT_LE(load(data, error), 20);
        EXPECT_FALSE(data);
        EXPECT_EQ(error, reason);
        EXPECT_FALSE(LocalDataProvider::hasWorldData()) << "kept aside: the next start plays the default planet";
        EXPECT_TRUE(fs::exists(root / "world.bin.corrupt"));
        // Removed so that the next row's check finds the file its own load put aside.
        fs::remove(root / "world.bin.corrupt");
    }
}

}  // namespace
}  // namespace tessaly
