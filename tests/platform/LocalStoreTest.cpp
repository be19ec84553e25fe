/*
 * Checks how records are kept as files in a folder: an object as JSON text in a .json file, bytes
 * verbatim in a .bin file, and an unreadable file moved aside under a .corrupt name. The fixture
 * gives each of its tests a scratch folder; a test plants files there directly, loads or flushes
 * through the store, then compares the raw files or a second load with what it expects. The
 * problem listener and the root override belong to the store as a whole rather than to a record,
 * so tests that set them also reset them. Disk failures are staged with a file size limit or by
 * putting the wrong kind of file in the way.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <csignal>
#include <functional>
#include <optional>
#include <set>
#include <sys/resource.h>
#include <string>
#include <tuple>

#include "platform/LocalStore.h"

namespace tessaly::platform {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// The store's folder sits one level inside the temporary directory, so tests can watch it being
// created, delete it, or put a plain file in its place while the outer directory stays for
// TearDown to remove.
struct LocalStoreTest : ::testing::Test {
    fs::path root;

    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tessaly-store-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so pattern holds the real directory name
        // only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = fs::path(pattern) / "tessaly";  // not there yet: the first flush makes it
    }
    void TearDown() override { fs::remove_all(root.parent_path()); }

    // Loads a separate record object on each call. Opening a name a second time therefore shows
    // what reached the disk, not what the first object still holds in memory.
    std::unique_ptr<LocalStoreRecord> open(const std::string& name) {
        return LocalStore::getLocal(name, root);
    }
    // Goes around the store to plant a file exactly as given, replacing an earlier one. The
    // temporary stream closes at the end of its statement, so the text is in the file before the
    // caller's next step.
    void writeFile(const std::string& file, const std::string& text) {
        fs::create_directories(root);
        std::ofstream(root / file, std::ios::binary) << text;
    }
    // A file that is missing reads as an empty string, so a comparison with non-empty text also
    // proves that the file exists.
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

    // Compares parsed values rather than text, which leaves the store free to choose spacing and
    // key order.
    EXPECT_EQ(nlohmann::json::parse(readFile("player.json")), player->data);
    EXPECT_EQ(player->size(), static_cast<int64_t>(fs::file_size(root / "player.json")));
    auto again = open("player");
    EXPECT_EQ(again->data, player->data);
    EXPECT_FALSE(again->isBytes());
}

TEST_F(LocalStoreTest, ByteRecordRoundTripsVerbatim) {
    ByteBuffer world;
    world.writeInt(0x78DA0102);
    // The length is passed explicitly because the text holds a zero byte, at which a plain literal
    // would end. With the four bytes of the int, high byte first, the file comes to 6 bytes.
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
    // The buffer comes back positioned at its start, so a caller can read at once without
    // rewinding.
    EXPECT_EQ(bytes->position(), 0u);
    EXPECT_EQ(bytes->readInt(), 0x78DA0102);
    EXPECT_FALSE(open("player")->getBytes());
}

TEST_F(LocalStoreTest, ChangingKindLeavesOneFile) {
    auto record = open("rec");
    record->data["a"] = 1;
    record->flush();
    // Turning an object into bytes moves the record from rec.json to rec.bin. The flush has to
    // remove the old file, or a later load would find two candidates.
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
    // The times are set by hand because two files written in quick succession could carry the same
    // timestamp. The bytes win while the JSON is an hour older; once the JSON is an hour newer, it
    // wins.
    auto now = fs::file_time_type::clock::now();
    fs::last_write_time(root / "rec.json", now - std::chrono::hours(1));
    fs::last_write_time(root / "rec.bin", now);
    EXPECT_TRUE(open("rec")->isBytes());
    fs::last_write_time(root / "rec.json", now + std::chrono::hours(1));
    EXPECT_EQ(open("rec")->data["old"], true);
}

TEST_F(LocalStoreTest, NamesThatCouldLeaveTheDirectoryAreRefused) {
    // The explicit length keeps the zero byte inside the name; without it the literal would shrink
    // to "a", which is valid. The 65-character name is one past the longest accepted, 64.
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
    // Neither checking a name nor opening a record creates the folder.
    EXPECT_FALSE(fs::exists(root));
}

TEST_F(LocalStoreTest, BadStoredRecordsLoadEmptyAndAreKeptAsideOnce) {
    std::string deep(200000, '[');
    deep += std::string(200000, ']');
    // Builds an object whose total nesting is depth, the outer braces counting as one level:
    // nested(3) gives {"a":[[]]}. This lets the limit be tested exactly, with MAX_DEPTH accepted
    // and MAX_DEPTH + 1 refused.
    auto nested = [](int depth) {
        return "{\"a\":" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    };
    using D = LocalStoreProblem;
    // Each text is paired with the damage to be reported. Text that stops too soon, the empty file
    // included, is told apart from text that is complete but wrong, such as a bare number, an
    // array or an extra closing brace.
    const std::pair<std::string, D::Damage> bad[] = {
        {"{\"level\": 7", D::ENDS_EARLY}, {"[1, 2]", D::NOT_A_RECORD},     {"42", D::NOT_A_RECORD},
        {"", D::ENDS_EARLY},             {"{\"a\":1}}", D::NOT_A_RECORD}, {"{\"a\": tru}", D::NOT_A_RECORD},
        {deep, D::TOO_DEEP},             {nested(LocalStoreRecord::MAX_DEPTH + 1), D::TOO_DEEP},
        // Numbers past a double's range parse as text but cannot be held.
        {"{\"sound\": 1e999}", D::NOT_A_RECORD}, {"{\"health\": -1e999}", D::NOT_A_RECORD},
        {"{\"a\": [1, {\"b\": 2e400}]}", D::NOT_A_RECORD}};
    for (const auto& [text, damage] : bad) {
        std::vector<LocalStoreProblem> told;
        // The listener holds a reference to told, which is new on each pass, so it is set again
        // here and cleared after the loop before anything else is opened.
        LocalStore::setProblemListener([&](const LocalStoreProblem& p) { told.push_back(p); });
        writeFile("player.json", text);
        auto player = open("player");
        // The deep case is 400000 characters long, so failure messages show just the first 20.
        std::string shown = text.substr(0, 20);
        EXPECT_TRUE(player->wasCorrupt()) << shown;
        EXPECT_TRUE(player->data.is_object() && player->data.empty()) << shown;
        EXPECT_EQ(player->keptAs(), root / "player.json.corrupt") << shown;
        EXPECT_EQ(readFile("player.json.corrupt"), text) << shown;
        EXPECT_FALSE(fs::exists(root / "player.json")) << shown;
        ASSERT_EQ(told.size(), 1u) << shown;
        EXPECT_EQ(told[0].kind, LocalStoreProblem::CORRUPT);
        EXPECT_EQ(told[0].damage, damage) << shown;
        EXPECT_EQ(told[0].record, "player");
        // Loading has already moved the bad file away, so this second open finds nothing to
        // complain about and the listener stays quiet.
        EXPECT_FALSE(open("player")->wasCorrupt()) << "told once: the next start finds no record";
        EXPECT_EQ(told.size(), 1u);
        // Frees the .corrupt name for the next pass; otherwise the next file would be kept under a
        // numbered name and the keptAs check would fail.
        fs::remove(root / "player.json.corrupt");
    }
    LocalStore::setProblemListener(nullptr);

    writeFile("player.json", nested(LocalStoreRecord::MAX_DEPTH));
    EXPECT_FALSE(open("player")->wasCorrupt()) << "the deepest record allowed";
}

TEST_F(LocalStoreTest, AReaderSetsAFileAsideWithItsOwnWords) {
    std::vector<LocalStoreProblem> told;
    LocalStore::setProblemListener([&](const LocalStoreProblem& p) { told.push_back(p); });
    for (const auto& [repaired, damage] :
         {std::pair{false, LocalStoreProblem::GIVEN}, std::pair{true, LocalStoreProblem::REPAIRED}}) {
        told.clear();
        // This is well-formed JSON that loads without a report. Only the caller knows that the
        // level should not be text, so the caller supplies the reason.
        writeFile("player.json", R"({"level": "high"})");
        auto player = open("player");
        const fs::path kept = repaired ? player->keepAsRepaired("level: \"high\" became 1") : player->keepAsCorrupt("it is odd");
        EXPECT_EQ(kept, root / "player.json.corrupt");
        EXPECT_EQ(readFile("player.json.corrupt"), R"({"level": "high"})");
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].damage, damage);
        EXPECT_EQ(told[0].reason, repaired ? "level: \"high\" became 1" : "it is odd");
        // Both calls leave data empty, so a caller that repairs a record has to fill in the mended
        // values after setting the file aside.
        EXPECT_TRUE(player->data.empty());
        fs::remove(root / "player.json.corrupt");
    }
    LocalStore::setProblemListener(nullptr);
}

TEST_F(LocalStoreTest, RecordsLargerThanAnyTheGameWritesAreRefusedUnreadAndNeverWritten) {
    std::vector<LocalStoreProblem> told;
    LocalStore::setProblemListener([&](const LocalStoreProblem& p) { told.push_back(p); });
    for (const auto& [file, name, limit] : {std::tuple{"settings.json", "settings", LocalStoreRecord::MAX_OBJECT_BYTES},
                                            std::tuple{"world.bin", "world", LocalStoreRecord::MAX_BYTES_BYTES}}) {
        told.clear();
        writeFile(file, "");
        // resize_file needs an existing file, hence the empty write before it. One byte past the
        // limit is the smallest size that must be refused.
        fs::resize_file(root / file, limit + 1);  // sparse: costs no disk
        auto record = open(name);
        EXPECT_TRUE(record->wasCorrupt()) << file;
        EXPECT_FALSE(record->getBytes()) << file;
        // The refused file is moved aside at its full length, not truncated to the limit.
        EXPECT_EQ(fs::file_size(root / (std::string(file) + ".corrupt")), limit + 1) << file;
        ASSERT_EQ(told.size(), 1u) << file;
        EXPECT_EQ(told[0].kind, LocalStoreProblem::CORRUPT);
        EXPECT_EQ(told[0].tooLargeBytes, limit + 1);
        EXPECT_EQ(told[0].limitBytes, limit);
    }
    LocalStore::setProblemListener(nullptr);

    // The largest allowed still loads; one byte more is not written over it.
    std::string text = "{\"a\":\"" + std::string(LocalStoreRecord::MAX_OBJECT_BYTES - 8, 'x') + "\"}";
    // The opening {"a":" takes 6 characters and the closing "} takes 2, which is why the filler is
    // 8 short of the limit.
    ASSERT_EQ(text.size(), LocalStoreRecord::MAX_OBJECT_BYTES);
    writeFile("player.json", text);
    auto player = open("player");
    EXPECT_FALSE(player->wasCorrupt());
    player->data["b"] = 1;
    EXPECT_THROW(player->flush(), LocalStoreError);
    EXPECT_EQ(readFile("player.json"), text);
}

TEST_F(LocalStoreTest, AnEarlierRescuedRecordIsNotOverwritten) {
    writeFile("player.json", "first");
    open("player");
    writeFile("player.json", "second");
    // With .corrupt already taken, the second file gets the suffix .1, so the first rescued text
    // survives.
    EXPECT_EQ(open("player")->keptAs(), root / "player.json.corrupt.1");
    EXPECT_EQ(readFile("player.json.corrupt"), "first");
    EXPECT_EQ(readFile("player.json.corrupt.1"), "second");
}

TEST_F(LocalStoreTest, TempFilesAreNeverFollowedNorLeftBehind) {
    auto settings = open("settings");
    settings->data["sound"] = true;
    // A link where the old fixed temporary lay must not carry the write elsewhere.
    writeFile("victim", "untouched");
    // The link must still be there afterwards, and its target unchanged: the flush has to write
    // through a temporary of another name and rename that one into place.
    fs::create_symlink(root / "victim", root / "settings.json.tmp");
    settings->flush();
    EXPECT_EQ(readFile("victim"), "untouched");
    EXPECT_EQ(open("settings")->data["sound"], true);
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(root)) names.insert(e.path().filename().string());
    // Comparing the whole set of names also catches a leftover temporary whatever it is called.
    EXPECT_EQ(names, (std::set<std::string>{"settings.json", "settings.json.tmp", "victim"}));
}

// A size limit on files written makes the disk behave as full for this process.
struct FullDisk {
    rlimit saved{};
    explicit FullDisk(rlim_t bytes) {
        // Going over the limit raises SIGXFSZ, which by default ends the process. With the signal
        // ignored the write fails with an error instead, as the test needs.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor may
        // raise the soft one again without special rights.
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() {
        // The limit is lifted before the signal gets its default action back, so no write in
        // between can kill the process.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, SIG_DFL);
    }
};

TEST_F(LocalStoreTest, FailedWritesKeepTheOldRecordAndAreReportedOncePerStreak) {
    struct Case {
        const char* name;
        // An empty breakIt selects the file size limit instead, which needs no mending because it
        // ends with its scope.
        std::function<void(const fs::path&)> breakIt, mendIt;
    } cases[] = {
        {"full disk", nullptr, nullptr},
        {"folder in the record's place",
         [](const fs::path& r) {
             fs::remove(r / "settings.json");
             // The blocker makes the folder non-empty, so it can be neither replaced by a rename
             // nor deleted by a plain remove.
             fs::create_directories(r / "settings.json" / "blocker");
         },
         [](const fs::path& r) { fs::remove_all(r / "settings.json"); }},
        {"game folder is a plain file",
         [](const fs::path& r) {
             fs::remove_all(r);
             std::ofstream(r) << "x";
         },
         [](const fs::path& r) { fs::remove(r); }},
    };
    for (const auto& c : cases) {
        fs::remove_all(root);
        auto settings = open("settings");
        settings->data["sound"] = true;
        settings->flush();
        std::vector<LocalStoreProblem> told;
        LocalStore::setProblemListener([&](const LocalStoreProblem& p) { told.push_back(p); });
        settings->data["sound"] = false;
        // The padding pushes the record past the 1024-byte limit; without it the new text would
        // fit and the flush would succeed.
        settings->data["pad"] = std::string(4096, 'x');
        {
            // Held in an optional so that the limit applies only to the case that asks for it, and
            // ends with this block, before the record is mended and written again.
            std::optional<FullDisk> full;
            if (c.breakIt)
                c.breakIt(root);
            else
                full.emplace(1024);
            EXPECT_THROW(settings->flush(), LocalStoreError) << c.name;
            EXPECT_FALSE(settings->flushOrReport()) << c.name;
            EXPECT_FALSE(settings->flushOrReport()) << c.name;
        }
        // Three failed writes, one that throws and two that report, lead to a single message to
        // the listener.
        ASSERT_EQ(told.size(), 1u) << c.name;
        EXPECT_EQ(told[0].kind, LocalStoreProblem::WRITE_FAILED);
        EXPECT_FALSE(told[0].detail.empty());
        EXPECT_EQ(settings->data["sound"], false) << "play goes on with the values in memory";
        // The other two cases delete settings.json themselves while breaking things, so only the
        // full disk leaves an old record to compare with.
        if (!c.breakIt) {
            EXPECT_EQ(open("settings")->data["sound"], true) << c.name;
        }
        if (c.mendIt) c.mendIt(root);
        EXPECT_TRUE(settings->flushOrReport()) << c.name;
        EXPECT_EQ(open("settings")->data["sound"], false) << c.name;
        if (fs::is_directory(root)) {
            for (const auto& e : fs::directory_iterator(root))
                EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << c.name;
        }
        LocalStore::setProblemListener(nullptr);
    }
}

TEST_F(LocalStoreTest, RecordsFlushedTogetherStayOldWhenOneCannotBeWritten) {
    auto player = open("player");
    auto world = open("world");
    player->data["level"] = 1;
    world->setBytes(Bytes{1});
    LocalStore::flushTogether({player.get(), world.get()});

    player->data["level"] = 2;
    world->setBytes(Bytes(8192, 7));
    {
        // The small player record fits under 4096 bytes and the 8192-byte world does not. The
        // player must still stay at level 1, so no record may be replaced until all of them have
        // been written out.
        FullDisk full(4096);
        EXPECT_THROW(LocalStore::flushTogether({player.get(), world.get()}), LocalStoreError);
    }
    EXPECT_EQ(open("player")->data["level"], 1);
    EXPECT_EQ(readFile("world.bin"), "\x01");
    LocalStore::flushTogether({player.get(), world.get()});
    EXPECT_EQ(open("player")->data["level"], 2);
    EXPECT_EQ(open("world")->size(), 8192);
}

TEST_F(LocalStoreTest, CloseWritesOnlyWhatChanged) {
    auto test = open("test");
    // Nothing was changed since loading, so close must not create an empty file.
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
    // clear deletes the file at once, with no flush needed, and does nothing harmful when the
    // record was never stored.
    EXPECT_FALSE(fs::exists(root / "player.json"));
    EXPECT_EQ(player->size(), 0);
    EXPECT_TRUE(player->data.empty());
    EXPECT_TRUE(open("player")->data.empty());
    EXPECT_NO_THROW(open("never")->clear());
}

TEST_F(LocalStoreTest, OneLockOnTheFolderAndLeftoverTemporariesSweptWithIt) {
    writeFile("settings.json", "{}");
    // Matches the form of the store's own temporaries. Taking the lock sweeps it away but leaves
    // real records and files set aside as corrupt.
    writeFile("settings.json.Ab3xQz.tmp", "half a write");
    writeFile("player.json.corrupt", "kept");
    LocalStoreLock::Result result;
    std::string reason;
    auto first = LocalStoreLock::acquire(root, result, reason);
    ASSERT_TRUE(first);
    EXPECT_EQ(result, LocalStoreLock::LOCKED);
    EXPECT_FALSE(fs::exists(root / "settings.json.Ab3xQz.tmp"));
    EXPECT_TRUE(fs::exists(root / "settings.json"));
    EXPECT_TRUE(fs::exists(root / "player.json.corrupt"));

    // The lock is refused even to the process that already holds it, and is given up when the
    // returned object is destroyed.
    EXPECT_FALSE(LocalStoreLock::acquire(root, result, reason));
    EXPECT_EQ(result, LocalStoreLock::HELD_ELSEWHERE);
    first.reset();
    EXPECT_TRUE(LocalStoreLock::acquire(root, result, reason));

    fs::remove_all(root);
    std::ofstream(root) << "a plain file where the folder goes";
    EXPECT_FALSE(LocalStoreLock::acquire(root, result, reason));
    EXPECT_EQ(result, LocalStoreLock::UNAVAILABLE);
    // The reason names the folder, so the message can tell a player where to look.
    EXPECT_NE(reason.find(root.string()), std::string::npos) << reason;
    fs::remove(root);
}

TEST(LocalStoreRoot, XdgDataHomeWithHomeAsFallback) {
    EXPECT_EQ(LocalStore::defaultRoot("/data", "/home/u"), fs::path("/data/tessaly"));
    EXPECT_EQ(LocalStore::defaultRoot("", "/home/u"), fs::path("/home/u/.local/share/tessaly"));
    EXPECT_EQ(LocalStore::defaultRoot(nullptr, "/home/u"), fs::path("/home/u/.local/share/tessaly"));
    // A relative path is treated like a missing one; otherwise the save folder would depend on the
    // directory the program was started from.
    EXPECT_EQ(LocalStore::defaultRoot("relative/dir", "/home/u"), fs::path("/home/u/.local/share/tessaly"));
    EXPECT_THROW(LocalStore::defaultRoot(nullptr, ""), LocalStoreError);
}

TEST(LocalStoreRoot, RootFollowsTheEnvironmentUnlessOverridden) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, which may invalidate the pointer from getenv. Afterwards saved serves
    // only to tell a variable that was unset from one that was set but empty.
    std::string savedValue = saved ? saved : "";
    setenv("XDG_DATA_HOME", "/xdg/data", 1);
    EXPECT_EQ(LocalStore::root(), fs::path("/xdg/data/tessaly"));
    LocalStore::setRoot("/elsewhere");
    EXPECT_EQ(LocalStore::root(), fs::path("/elsewhere"));
    // An empty path removes the override, so root follows the environment again, for this test and
    // those that run after it.
    LocalStore::setRoot({});
    EXPECT_EQ(LocalStore::root(), fs::path("/xdg/data/tessaly"));
    if (saved)
        setenv("XDG_DATA_HOME", savedValue.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace tessaly::platform
