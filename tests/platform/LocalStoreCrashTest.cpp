#include <gtest/gtest.h>

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "platform/LocalStore.h"
#include "support/WaitUntil.h"

namespace tessaly::platform {
namespace {

namespace fs = std::filesystem;

// What the writers count, in memory shared with the parent.
struct Tally {
    std::atomic<int> flushes;
    std::atomic<int> failedFlushes;
    std::atomic<int> reads;
    std::atomic<int> badReads;
};

// Writes the record over and over, each time reading it back first; never returns.
[[noreturn]] void writeForever(const fs::path& root, int writer, Tally& tally) {
    std::mt19937 random(writer * 7919u + static_cast<unsigned>(getpid()));
    for (int n = 0;; ++n) {
        auto record = LocalStore::getLocal("player", root);
        ++tally.reads;
        if (record->wasCorrupt() || (!record->data.empty() && !record->data.contains("pad"))) ++tally.badReads;
        record->data = {{"writer", writer}, {"n", n}, {"pad", std::string(random() % 20000, 'a' + writer)}};
        try {
            record->flush();
            ++tally.flushes;
        } catch (const LocalStoreError&) {
            ++tally.failedFlushes;
        }
    }
}

// Two writers of one record, both killed at random instants, over and over: whatever the
// instant, the record that remains is whole and nothing is set aside as corrupt.
TEST(LocalStoreCrashTest, TwoWritersKilledAtRandomInstantsLeaveAWholeRecord) {
    std::string pattern = (fs::temp_directory_path() / "tessaly-crash-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    fs::path root = pattern;
    auto* tally = static_cast<Tally*>(mmap(nullptr, sizeof(Tally), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(tally, MAP_FAILED);
    new (tally) Tally{};

    std::mt19937 random(12345);
    constexpr int ROUNDS = 40;
    for (int round = 0; round < ROUNDS; ++round) {
        const int before = tally->flushes.load();
        pid_t writers[2];
        for (int w = 0; w < 2; ++w) {
            writers[w] = fork();
            ASSERT_GE(writers[w], 0);
            if (writers[w] == 0) writeForever(root, w, *tally);
        }
        // Each round gets at least one write through, however loaded the machine; the kills
        // then fall at a random instant of the writing that follows.
        test::waitUntil([&] { return tally->flushes.load() != before; });
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        kill(writers[0], SIGKILL);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        kill(writers[1], SIGKILL);
        for (pid_t pid : writers) waitpid(pid, nullptr, 0);

        ASSERT_GT(tally->flushes.load(), before) << "no write went through in round " << round;
        auto record = LocalStore::getLocal("player", root);
        EXPECT_FALSE(record->wasCorrupt()) << "round " << round;
        EXPECT_TRUE(record->data.contains("pad")) << "round " << round;
    }
    for (const auto& e : fs::directory_iterator(root))
        EXPECT_EQ(e.path().filename().string().find(".corrupt"), std::string::npos) << e.path();
    LocalStoreLock::Result result;
    std::string reason;
    EXPECT_TRUE(LocalStoreLock::acquire(root, result, reason));
    for (const auto& e : fs::directory_iterator(root)) {
        std::string name = e.path().filename().string();
        EXPECT_TRUE(name == "player.json" || name == LocalStoreLock::FILE_NAME) << "left behind: " << name;
    }
    EXPECT_EQ(tally->failedFlushes.load(), 0);
    EXPECT_EQ(tally->badReads.load(), 0) << "of " << tally->reads.load() << " reads";
    munmap(tally, sizeof(Tally));
    fs::remove_all(root);
}

// The player and the world are one save: a kill at any point of their commit, between the two
// renames included, leaves the old pair or the new pair once the next start has locked the folder.
TEST(LocalStoreCrashTest, APairKilledBetweenItsRenamesIsWholeAtTheNextStart) {
    std::string pattern = (fs::temp_directory_path() / "tessaly-pair-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    fs::path root = pattern;
    auto writePair = [&root](int generation) {
        auto player = LocalStore::getLocal("player", root);
        auto world = LocalStore::getLocal("world", root);
        player->data = {{"generation", generation}, {"hours", std::nan("")}};
        world->setBytes(std::vector<uint8_t>(100 + size_t(generation), uint8_t(generation)));
        LocalStore::flushTogether({player.get(), world.get()});
    };
    writePair(1);
    for (size_t killAt : {size_t(0), size_t(1), size_t(2)}) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            LocalStore::setAfterRenameHook([killAt](size_t renamed) {
                if (renamed == killAt) ::kill(::getpid(), SIGKILL);
            });
            writePair(int(killAt) + 2);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << killAt;
        if (killAt == 1) {
            // What a reader would find without the recovery: a new player beside the old world.
            EXPECT_EQ(LocalStore::getLocal("player", root)->data["generation"], 3);
            EXPECT_NE(LocalStore::getLocal("world", root)->getBytes()->length(), 103);
        }
        LocalStoreLock::Result result;
        std::string reason;
        auto lock = LocalStoreLock::acquire(root, result, reason);
        ASSERT_TRUE(lock) << reason;
        auto player = LocalStore::getLocal("player", root);
        auto world = LocalStore::getLocal("world", root);
        const int generation = int(killAt) + 2;
        EXPECT_EQ(player->data["generation"], generation) << "killed after " << killAt << " renames";
        EXPECT_TRUE(std::isnan(player->data["hours"].get<double>()));
        auto bytes = world->getBytes();
        ASSERT_TRUE(bytes);
        EXPECT_EQ(bytes->length(), 100 + generation) << "killed after " << killAt << " renames";
        for (const auto& e : fs::directory_iterator(root)) {
            std::string name = e.path().filename().string();
            EXPECT_TRUE(name == "player.json" || name == "world.bin" || name == LocalStoreLock::FILE_NAME) << name;
        }
    }
    fs::remove_all(root);
}

}  // namespace
}  // namespace tessaly::platform
