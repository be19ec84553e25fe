#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/General.h"
#include "platform/Resources.h"

namespace tessaly::test {
namespace {

using namespace std::chrono_literals;

TEST(GeneralTest, EveryLanguageTextIsOneJsonObject) {
    const std::vector<std::pair<std::string, const DataResource*>> texts = {
        {"en", &General::ENG_TEXT}, {"ru", &General::RUS_TEXT}, {"fr", &General::FR_TEXT},
        {"es", &General::ES_TEXT},  {"vi", &General::VI_TEXT},  {"ti", &General::TI_TEXT},
        {"zh", &General::ZH_TEXT}};
    for (const auto& [code, resource] : texts) {
        SCOPED_TRACE(code);
        EXPECT_EQ(std::string(resource->path()), "lang/" + code + ".json");
        std::string text = resource->text();
        if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
        nlohmann::json parsed = nlohmann::json::parse(text);
        EXPECT_TRUE(parsed.is_object());
        EXPECT_FALSE(parsed.empty());
    }
}

TEST(GeneralTest, PlanetTakesAreEqualButSeparateAndInflate) {
    platform::ByteBuffer first = General::PLANET.take();
    platform::ByteBuffer second = General::PLANET.take();
    ASSERT_GT(first.length(), 0u);
    EXPECT_EQ(first.position(), 0u);
    EXPECT_EQ(first.bytes(), second.bytes());

    // Inflating consumes one copy (its cursor runs to the end); the other is untouched.
    std::vector<uint8_t> compressed = first.readRemaining();
    std::vector<uint8_t> inflated(1 << 16);
    uLongf size = inflated.size();
    ASSERT_EQ(uncompress(inflated.data(), &size, compressed.data(), compressed.size()), Z_OK);
    EXPECT_EQ(first.bytesAvailable(), 0u);
    EXPECT_EQ(second.position(), 0u);
    EXPECT_EQ(second.bytes(), General::PLANET.take().bytes());
}

TEST(GeneralTest, WorkerProgramGivesAFreshProgramThatRunsAndEnds) {
    platform::Worker::Program a = General::KAZRU_WORKER_PROGRAM.take();
    platform::Worker::Program b = General::KAZRU_WORKER_PROGRAM();
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);

    platform::Worker worker(std::move(a));
    std::vector<platform::WorkerState> states;
    worker.onStateChange([&](platform::WorkerState state) { states.push_back(state); });
    worker.start();
    auto deadline = std::chrono::steady_clock::now() + 5s;
    while (std::chrono::steady_clock::now() < deadline &&
           (states.empty() || states.back() != platform::WorkerState::TERMINATED)) {
        worker.poll();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.front(), platform::WorkerState::RUNNING);
    EXPECT_EQ(states.back(), platform::WorkerState::TERMINATED);
}

TEST(GeneralTest, ElevenFontsUnderTheirFamilyNames) {
    std::set<std::string> families;
    for (const FontResource& font : General::fonts()) {
        families.insert(font.family);
        // A family whose typeface is chosen must point at a file that is there.
        if (*font.file) {
            EXPECT_TRUE(std::filesystem::is_regular_file(font.file)) << font.family << ": " << font.file;
        }
    }
    EXPECT_EQ(families, (std::set<std::string>{"iFlash", "Avdira", "AvdiraFrEs", "AvdiraVi", "AvdiraTi", "AvdiraZh",
                                               "zantroke", "zantrokeRuFrEs", "ZantrokeTi", "zantrokeVi",
                                               "ZantrokeZh"}));
}

}  // namespace
}  // namespace tessaly::test
