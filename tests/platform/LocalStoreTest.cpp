#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/LocalStore.h"

namespace tessaly::platform {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

struct LocalStoreTest : ::testing::Test {
    fs::path root;

    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tessaly-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = fs::path(pattern) / "tessaly";  // not there yet: the first flush makes it
    }
    void TearDown() override { fs::remove_all(root.parent_path()); }

    std::unique_ptr<LocalStoreRecord> open(const std::string& name) {
        return LocalStore::getLocal(name, root);
    }
    void writeFile(const std::string& file, const std::string& text) {
        fs::create_directories(root);
        std::ofstream(root / file, std::ios::binary) << text;
    }
    std::string readFile(const std::string& file) {
        std::ifstream in(root / file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(LocalStoreTest, ObjectTreeRoundTripsAsJsonText) {
    auto player = open("player");
    EXPECT_TRUE(player->data.is_object());
    EXPECT_TRUE(player->data.empty());
    EXPECT_FALSE(player->wasCorrupt());
    EXPECT_EQ(player->size(), 0);
    player->data["level"] = 7;
    player->data["inventory"] = {{{"id", 12}, {"count", 3}}};
    player->data["name"] = "Вася";
    player->flush();

    EXPECT_EQ(nlohmann::json::parse(readFile("player.json")), player->data);
    EXPECT_EQ(player->size(), static_cast<int64_t>(fs::file_size(root / "player.json")));
    auto again = open("player");
    EXPECT_EQ(again->data, player->data);
    EXPECT_FALSE(again->isBytes());
}

TEST_F(LocalStoreTest, ByteRecordRoundTripsVerbatim) {
    ByteBuffer world;
    world.writeInt(0x78DA0102);
    world.writeUTFBytes(std::string("\0\xFF", 2));
    auto record = open("world");
    record->setBytes(world);
    record->flush();

    EXPECT_EQ(readFile("world.bin"), std::string("\x78\xDA\x01\x02\0\xFF", 6));
    EXPECT_EQ(record->size(), 6);
    auto again = open("world");
    ASSERT_TRUE(again->isBytes());
    auto bytes = again->getBytes();
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->position(), 0u);
    EXPECT_EQ(bytes->readInt(), 0x78DA0102);
    EXPECT_FALSE(open("player")->getBytes());
}

TEST_F(LocalStoreTest, ChangingKindLeavesOneFile) {
    auto record = open("rec");
    record->data["a"] = 1;
    record->flush();
    record->setBytes(Bytes{1, 2});
    record->flush();
    EXPECT_FALSE(fs::exists(root / "rec.json"));
    EXPECT_TRUE(open("rec")->isBytes());

    record->clear();
    record->data["b"] = 2;
    record->flush();
    EXPECT_FALSE(fs::exists(root / "rec.bin"));
    EXPECT_EQ(open("rec")->data["b"], 2);
}

TEST_F(LocalStoreTest, OfTwoFilesLeftByAnInterruptedFlushTheNewerWins) {
    writeFile("rec.json", R"({"old":true})");
    writeFile("rec.bin", "new");
    auto now = fs::file_time_type::clock::now();
    fs::last_write_time(root / "rec.json", now - std::chrono::hours(1));
    fs::last_write_time(root / "rec.bin", now);
    EXPECT_TRUE(open("rec")->isBytes());
    fs::last_write_time(root / "rec.json", now + std::chrono::hours(1));
    EXPECT_EQ(open("rec")->data["old"], true);
}

TEST_F(LocalStoreTest, NamesThatCouldLeaveTheDirectoryAreRefused) {
    const std::string bad[] = {"", "..", "../player", "a/b", "/etc", "a.b", "a b", "é",
                               std::string("a\0b", 3), std::string(65, 'a'), "~"};
    for (const auto& name : bad) {
        EXPECT_FALSE(LocalStore::isValidName(name)) << name;
        EXPECT_THROW(open(name), std::invalid_argument) << name;
    }
    const std::string good[] = {"a", "player", "Test-1_x", std::string(64, 'z')};
    for (const auto& name : good) {
        EXPECT_TRUE(LocalStore::isValidName(name)) << name;
        EXPECT_NO_THROW(open(name)) << name;
    }
    EXPECT_FALSE(fs::exists(root));
}

TEST_F(LocalStoreTest, CorruptFileLoadsEmptyAndSurvivesUntilNewDataIsFlushed) {
    const std::string texts[] = {"{\"level\": 7", "[1, 2]", "42", ""};
    for (const auto& text : texts) {
        writeFile("player.json", text);
        auto player = open("player");
        EXPECT_TRUE(player->wasCorrupt()) << text;
        EXPECT_TRUE(player->data.is_object() && player->data.empty()) << text;
        player->close();  // nothing new: the bad file must stay for whoever can rescue it
        player.reset();
        EXPECT_EQ(readFile("player.json"), text);
    }
    auto player = open("player");
    player->data["level"] = 1;
    player->flush();
    auto again = open("player");
    EXPECT_FALSE(again->wasCorrupt());
    EXPECT_EQ(again->data["level"], 1);
}

TEST_F(LocalStoreTest, LeftoverTempFileNeverBecomesTheRecord) {
    auto settings = open("settings");
    settings->data["sound"] = "on";
    settings->flush();
    writeFile("settings.json.tmp", R"({"sound":"off"})");

    auto again = open("settings");
    EXPECT_EQ(again->data["sound"], "on");
    again->data["sound"] = "off";
    again->flush();
    EXPECT_FALSE(fs::exists(root / "settings.json.tmp"));
    EXPECT_EQ(open("settings")->data["sound"], "off");
}

TEST_F(LocalStoreTest, FailedFlushKeepsTheOldRecord) {
    auto settings = open("settings");
    settings->data["sound"] = "on";
    settings->flush();
    std::string before = readFile("settings.json");

    // A directory where the temp file must go makes creating it fail, even for root.
    fs::create_directories(root / "settings.json.tmp" / "blocker");
    settings->data["sound"] = "off";
    EXPECT_THROW(settings->flush(), LocalStoreError);
    EXPECT_EQ(readFile("settings.json"), before);
    EXPECT_EQ(open("settings")->data["sound"], "on");

    fs::remove_all(root / "settings.json.tmp");
    settings->flush();
    EXPECT_EQ(open("settings")->data["sound"], "off");
}

TEST_F(LocalStoreTest, FailedReplaceRemovesItsTempFile) {
    fs::create_directories(root / "world.bin" / "blocker");
    auto world = open("world");
    EXPECT_TRUE(world->wasCorrupt());
    world->setBytes(Bytes{1, 2, 3});
    EXPECT_THROW(world->flush(), LocalStoreError);
    EXPECT_FALSE(fs::exists(root / "world.bin.tmp"));
    EXPECT_TRUE(fs::is_directory(root / "world.bin"));
}

TEST_F(LocalStoreTest, CloseWritesOnlyWhatChanged) {
    auto test = open("test");
    test->close();
    EXPECT_FALSE(fs::exists(root / "test.json"));
    test->data["_choosedLanguage"] = "ru";
    test->close();
    EXPECT_EQ(open("test")->data["_choosedLanguage"], "ru");

    auto world = open("world");
    world->setBytes(Bytes{5});
    world->close();
    EXPECT_EQ(readFile("world.bin"), "\x05");
}

TEST_F(LocalStoreTest, ClearDeletesTheRecord) {
    auto player = open("player");
    player->data["level"] = 3;
    player->flush();
    player->clear();
    EXPECT_FALSE(fs::exists(root / "player.json"));
    EXPECT_EQ(player->size(), 0);
    EXPECT_TRUE(player->data.empty());
    EXPECT_TRUE(open("player")->data.empty());
    EXPECT_NO_THROW(open("never")->clear());
}

TEST(LocalStoreRoot, XdgDataHomeWithHomeAsFallback) {
    EXPECT_EQ(LocalStore::defaultRoot("/data", "/home/u"), fs::path("/data/tessaly"));
    EXPECT_EQ(LocalStore::defaultRoot("", "/home/u"), fs::path("/home/u/.local/share/tessaly"));
    EXPECT_EQ(LocalStore::defaultRoot(nullptr, "/home/u"), fs::path("/home/u/.local/share/tessaly"));
    EXPECT_EQ(LocalStore::defaultRoot("relative/dir", "/home/u"), fs::path("/home/u/.local/share/tessaly"));
    EXPECT_THROW(LocalStore::defaultRoot(nullptr, ""), LocalStoreError);
}

TEST(LocalStoreRoot, RootFollowsTheEnvironmentUnlessOverridden) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    std::string savedValue = saved ? saved : "";
    setenv("XDG_DATA_HOME", "/xdg/data", 1);
    EXPECT_EQ(LocalStore::root(), fs::path("/xdg/data/tessaly"));
    LocalStore::setRoot("/elsewhere");
    EXPECT_EQ(LocalStore::root(), fs::path("/elsewhere"));
    LocalStore::setRoot({});
    EXPECT_EQ(LocalStore::root(), fs::path("/xdg/data/tessaly"));
    if (saved)
        setenv("XDG_DATA_HOME", savedValue.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace tessaly::platform
