/*
 * Drives GameSaver frame by frame against a temporary store and checks which player and world end
 * up on disk and how often a request's handlers run. The helpers background, planet and playerOnly
 * ask for the three kinds of save under a label; frames and runOut then broadcast the SAVE_FRAME
 * events that move them on. The label is also the stored player and the tag marks the world, so
 * storedPlayer and storedWorldTag tell whose save is on disk. An autosave's write runs beside the
 * frames, so one test holds it at a known point with a hook in LocalStore.
 */
#include "main/saver/GameSaver.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include "Context.h"
#include "data/LocalDataProvider.h"
#include "platform/LocalStore.h"
#include <future>
#include "platform/display/Event.h"
#include "support/WaitUntil.h"
#include "utils/zlib/ZlibDecoderAsync.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using platform::display::Event;
using platform::display::EventDispatcher;
using State = PlanetSaverBase::State;

std::vector<uint8_t> inflated(const std::vector<uint8_t>& stream) {
    ZlibDecoderAsync decoder(4096);
    decoder.beginDecodeAsync(stream);
    while (!decoder.complete) decoder.updateDecodeAsync();
    return decoder.resultData;
}

// A small world file in its three parts; `tag` marks every byte so stored worlds tell apart.
struct SmallWorld {
    // A word is 0x01020300 with the tag as its lowest byte, so tag 7 gives the bytes 1, 2, 3, 7.
    // With the usual 2500 tiles the file is 44 + 10000 + 10 = 10054 bytes.
    explicit SmallWorld(uint8_t tag, size_t tiles = 2500)
        : words(std::make_shared<std::vector<int32_t>>(tiles, int32_t(0x01020300 | tag))) {
        partial.firstData = platform::ByteBuffer(std::vector<uint8_t>(44, tag));
        partial.secondData = platform::ByteBuffer(std::vector<uint8_t>(10, tag));
        partial.tilesData = words;
        partial.tilesX = int(tiles);
        partial.tilesY = 1;
    }
    // The file an autosave of this snapshot must give: first part, tiles with the high byte first,
    // second part.
    std::vector<uint8_t> whole() const {
        std::vector<uint8_t> file = partial.firstData.bytes();
        for (int32_t word : *words)
            for (int shift : {24, 16, 8, 0}) file.push_back(uint8_t(uint32_t(word) >> shift));
        file.insert(file.end(), partial.secondData.bytes().begin(), partial.secondData.bytes().end());
        return file;
    }
    std::shared_ptr<std::vector<int32_t>> words;
    WorldPartialData partial;
};

// The members are public because the rows of the overlap test reach them through a GameSaverTest&,
// which C++ refuses a derived class for protected ones.
class GameSaverTest : public ::testing::Test {
public:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tessaly-saver-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        platform::LocalStore::setRoot(root);
    }
    void TearDown() override {
        // Comes before the root changes, so that no save still running writes outside the
        // temporary directory.
        saver.cancelAll();
        platform::LocalStore::setRoot({});
        Context::cachedPlayerData.reset();
        fs::remove_all(root);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            Event e(Event::SAVE_FRAME);
            EventDispatcher::broadcast(e);
        }
    }
    // Frames until no save runs; how many it took. Bounded by real time: a write off the main
    // thread takes what the machine gives it.
    int runOut() {
        int n = 0;
        EXPECT_TRUE(test::waitUntil([&] { return !saver.busy(); }, test::WAIT_BOUND, [&] {
            // The short sleep leaves the processor to the writing thread and keeps the count of
            // frames from racing up meanwhile.
            if (PlanetSaverBase::storeInFlight()) std::this_thread::sleep_for(std::chrono::microseconds(100));
            frames(1);
            ++n;
        })) << "a save never ended";
        return n;
    }
    // What each request's handlers did, by its label.
    struct Outcome {
        int completes = 0;
        int errors = 0;
    };
    // A label enters the map when one of its handlers first runs, so an empty map means that none
    // has.
    std::map<std::string, Outcome> outcomes;
    GameSaver::CompleteHandler complete(const std::string& label) {
        return [this, label] { ++outcomes[label].completes; };
    }
    GameSaver::ErrorHandler error(const std::string& label) {
        return [this, label](const std::string&) { ++outcomes[label].errors; };
    }
    static nlohmann::json player(const std::string& label) { return {{"v", label}}; }

    void background(const std::string& label, uint8_t tag) {
        SmallWorld world(tag);
        ASSERT_TRUE(saver.backgroundSavePlanet(player(label), world.partial, complete(label), error(label)));
        // The snapshot outlives the world that took it, whose next snapshot fills an array of its own.
        world.words = std::make_shared<std::vector<int32_t>>(world.words->size(), 0);
    }
    void planet(const std::string& label, uint8_t tag) {
        saver.hardSavePlanet(player(label), SmallWorld(tag).whole(), complete(label), error(label));
    }
    void playerOnly(const std::string& label) { saver.hardSavePlayer(player(label), complete(label), error(label)); }

    std::string storedPlayer() const { return LocalDataProvider::getPlayerData().value("v", std::string("none")); }
    int storedWorldTag() const {
        auto world = LocalDataProvider::getWorldData();
        if (world.empty()) return -1;
        return inflated(world).front();
    }

    fs::path root;
    EventDispatcher app;
    GameSaver saver{app};
};

TEST_F(GameSaverTest, EachRoadStoresWhatItWasAskedInTheFrameOfTheRequest) {
    // The manual save: one frame for the saving screen, the second deflates and stores.
    std::vector<uint8_t> file = SmallWorld(7).whole();
    saver.hardSavePlanet(player("manual"), file, complete("manual"), error("manual"));
    EXPECT_EQ(*Context::cachedPlayerData, player("manual")) << "cached at once";
    frames(1);
    EXPECT_EQ(storedPlayer(), "none");
    frames(1);
    EXPECT_FALSE(saver.busy());
    EXPECT_EQ(storedPlayer(), "manual");
    EXPECT_EQ(inflated(LocalDataProvider::getWorldData()), file);

    // The player alone, on the next frame; the world stays.
    playerOnly("bonus");
    frames(1);
    EXPECT_EQ(storedPlayer(), "bonus");
    EXPECT_EQ(storedWorldTag(), 7);

    // The autosave: 44 bytes of header, 2500 words at 1000 a frame, then 1024-byte deflate
    // steps; the stream is the snapshot's file whatever happens meanwhile.
    SmallWorld partial(9);
    background("auto", 9);
    EXPECT_TRUE(saver.backgroundSaving());
    const int took = runOut();
    // 2500 words at 1000 a frame take 3 frames, and 10054 / 1024 gives 9 full deflate steps, so at
    // least 12.
    EXPECT_GE(took, 3 + int(partial.whole().size() / 1024));
    EXPECT_EQ(inflated(LocalDataProvider::getWorldData()), partial.whole());
    EXPECT_EQ(storedPlayer(), "auto");
    for (const auto& [label, outcome] : outcomes) {
        EXPECT_EQ(outcome.completes, 1) << label;
        EXPECT_EQ(outcome.errors, 0) << label;
    }
}

// Saves that overlap: whatever the order, each request ends once (stored, superseded or failed)
// and the stored pair never goes back to an older snapshot.
TEST_F(GameSaverTest, OverlappingSavesEachEndOnceAndTheNewestPairStays) {
    struct Case {
        const char* what;
        std::function<void(GameSaverTest&)> run;
        std::string player;
        int worldTag;
    };
    // How many frames an autosave of the small world takes alone.
    background("dry", 1);
    const int autosaveFrames = runOut();
    // Rows below step an autosave by 2 frames and expect it to be still at work, so it has to be
    // longer than that.
    ASSERT_GT(autosaveFrames, 4);

    const Case cases[] = {
        {"an autosave ends while a foreground save waits for its deflating frame",
         [&](GameSaverTest& t) {
             t.background("auto", 1);
             // One frame short of the measured length, so the autosave is about to end when the
             // manual save is asked.
             t.frames(autosaveFrames - 1);
             t.planet("manual", 2);
             t.runOut();
         },
         "manual", 2},
        {"a player-only save during an autosave",
         [&](GameSaverTest& t) {
             t.background("auto", 1);
             t.frames(2);
             t.playerOnly("bonus");
             t.frames(1);
             // The newer player is stored while the autosave goes on. When that ends it adds its
             // world, tag 1, but must not bring back its own older player.
             EXPECT_EQ(t.storedPlayer(), "bonus");
             t.runOut();
         },
         "bonus", 1},
        {"save-and-lobby during an autosave supersedes it",
         [&](GameSaverTest& t) {
             t.background("auto", 1);
             t.frames(2);
             t.planet("lobby", 3);
             t.frames(2);
             EXPECT_FALSE(t.saver.busy()) << "the autosave's older snapshot is not stored after";
             t.runOut();
         },
         "lobby", 3},
        {"foreground saves asked together run one after another",
         [&](GameSaverTest& t) {
             t.planet("first", 4);
             t.playerOnly("second");
             t.planet("third", 5);
             t.runOut();
         },
         "third", 5},
        {"no autosave starts beside another save",
         [&](GameSaverTest& t) {
             t.planet("manual", 6);
             SmallWorld world(9);
             // The answer is the return value: false means that the request was not taken up.
             EXPECT_FALSE(t.saver.backgroundSavePlanet(player("refused"), world.partial, t.complete("refused"),
                                                       t.error("refused")));
             t.runOut();
             t.background("auto", 7);  // accepted once that ended
         },
         "auto", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        outcomes.clear();
        // Without this a row could pass on the files of the row before it.
        fs::remove_all(root);
        c.run(*this);
        runOut();
        EXPECT_FALSE(saver.busy());
        EXPECT_EQ(storedPlayer(), c.player);
        EXPECT_EQ(storedWorldTag(), c.worldTag);
        for (const auto& [label, outcome] : outcomes)
            EXPECT_EQ(outcome.completes + outcome.errors, 1) << label << " ended " << outcome.completes + outcome.errors;
    }
}

TEST_F(GameSaverTest, AFailedStoreReportsOnceKeepsTheOldPairAndTheNextSaveStores) {
    planet("kept", 1);
    runOut();
    // A folder where the world's record goes: the pair cannot be committed.
    fs::remove(root / "world.bin");
    // A file cannot be renamed onto a directory, so the write fails at the world's record; the
    // error has to name it, and the player must stay as it was too.
    fs::create_directory(root / "world.bin");
    std::string reason;
    saver.hardSavePlanet(player("lost"), SmallWorld(2).whole(), complete("lost"),
                         [&](const std::string& why) {
                             reason = why;
                             ++outcomes["lost"].errors;
                         });
    runOut();
    EXPECT_EQ(outcomes["lost"].errors, 1);
    EXPECT_EQ(outcomes["lost"].completes, 0);
    EXPECT_NE(reason.find("world.bin"), std::string::npos) << reason;
    EXPECT_EQ(storedPlayer(), "kept") << "neither record of the pair was replaced";
    fs::remove(root / "world.bin");
    planet("next", 3);
    runOut();
    EXPECT_EQ(storedPlayer(), "next");
    EXPECT_EQ(storedWorldTag(), 3);
}

TEST_F(GameSaverTest, WhenTheGameGoesItsSavesStopWithoutHandlers) {
    background("auto", 1);
    planet("manual", 2);
    frames(1);
    saver.cancelAll();
    EXPECT_FALSE(saver.busy());
    // Far more frames than either save needs, so one that was still alive would store or call a
    // handler.
    frames(5000);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(storedPlayer(), "none");
}

TEST_F(GameSaverTest, TheAutosavesWriteRunsBesideTheFramesAndASaveAskedMeanwhileStoresAfterIt) {
    // The write stops before its first rename until the test lets it on.
    std::promise<void> letOn;
    // Shared, since the hook may be called more than once and std::function needs something it can
    // copy; a plain future can only be moved.
    std::shared_future<void> gate = letOn.get_future().share();
    // The argument is how many renames are done. Holding at 0 keeps the store as it was while the
    // write counts as in flight.
    platform::LocalStore::setAfterRenameHook([gate](size_t renamed) {
        if (renamed == 0) gate.wait();
    });
    background("auto", 1);
    int n = 0;
    while (saver.backgroundSaving() && !PlanetSaverBase::storeInFlight() && n++ < 10000) frames(1);
    ASSERT_TRUE(PlanetSaverBase::storeInFlight());
    playerOnly("bonus");
    planet("manual", 2);
    frames(50);  // frames go on while the disk is busy; nothing else stores meanwhile
    EXPECT_TRUE(saver.busy());
    EXPECT_EQ(storedPlayer(), "none");
    EXPECT_TRUE(outcomes.empty());
    // Must come before runOut, which waits for the held write.
    letOn.set_value();
    runOut();
    // The hook belongs to LocalStore and would outlive this test; it is taken off once no save is
    // running.
    platform::LocalStore::setAfterRenameHook(nullptr);
    EXPECT_EQ(storedPlayer(), "manual");
    EXPECT_EQ(storedWorldTag(), 2) << "the older autosave was written over the newer save";
    // The autosave had reached its write when the others were asked, so it completes as well and
    // is not superseded; the two asked meanwhile store after it.
    for (const char* label : {"auto", "bonus", "manual"}) EXPECT_EQ(outcomes[label].completes, 1) << label;
}

}  // namespace
}  // namespace tessaly
