/*
 * Runs the built game as a child process under a video driver name that does not exist, collects
 * everything it prints, and then judges both the exit status and the text.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// The game binary itself, started where no window can open: it must say so and end with an
// error status, not abort.
TEST(ProgramStartTest, WithNoDisplayTheGameSaysWhyAndExitsWithAnErrorStatus) {
    std::string pattern = (fs::temp_directory_path() / "tessaly-nodisplay-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    // `exec` puts `timeout` in the shell's place, so pclose reports its status: the game's own, or
    // 124 once sixty seconds run out, which fails the check for 1.
    const std::string command = "exec timeout 60 env SDL_VIDEODRIVER=no-such-driver SDL_AUDIODRIVER=dummy HOME='" +
                                pattern + "' XDG_DATA_HOME='" + pattern + "' '" TESSALY_GAME_BINARY "' 2>&1";
    FILE* game = popen(command.c_str(), "r");
    ASSERT_NE(game, nullptr);
    std::string output;
    char chunk[4096];
    // Reading to the end before pclose keeps the child from blocking on a full pipe.
    for (size_t n; (n = fread(chunk, 1, sizeof chunk, game)) > 0;) output.append(chunk, n);
    const int status = pclose(game);
    fs::remove_all(pattern);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal; said: " << output;
    EXPECT_EQ(WEXITSTATUS(status), 1) << output;
    EXPECT_NE(output.find("window cannot be opened"), std::string::npos) << output;
    EXPECT_NE(output.find("graphical display"), std::string::npos) << output;
    EXPECT_EQ(output.find("terminate called"), std::string::npos) << output;
}

}  // namespace
}  // namespace tessaly
