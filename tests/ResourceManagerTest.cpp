#include "ResourceManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "assets/Images.h"
#include "assets/Sounds.h"
#include "platform/Resources.h"

namespace tessaly {
namespace {

bool everySoundBound() {
    for (Sound* s : Sounds::singles())
        if (!s->bound()) return false;
    return true;
}

TEST(ResourceManagerTest, CallbackRunsOnceAfterEveryPictureAndSoundIsBound) {
    int calls = 0;
    bool sawImages = false, sawSounds = false;
    const Images::Picture* cursor = nullptr;
    ResourceManager::init([&] {
        ++calls;
        sawImages = Images::LEVELUP.width > 0 && Images::ITEMS.size() == 433 && Images::ACHIEVEMENTS.size() == 11;
        sawSounds = everySoundBound();
        cursor = &Images::CURSOR_DEFAULT;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(sawImages);
    EXPECT_TRUE(sawSounds);
    EXPECT_EQ(cursor, &Images::CURSOR_DEFAULT);  // the catalogue's own object, not a copy
}

TEST(ResourceManagerTest, AFailingPictureStopsStartUpBeforeSoundsAndCallback) {
    namespace fs = std::filesystem;
    fs::path real = platform::Resources::root();
    fs::path copy = fs::temp_directory_path() / ("tessaly-resources-" + std::to_string(::getpid()));
    fs::create_directories(copy);
    fs::copy(real / "images", copy / "images");  // the sounds are never reached
    std::ofstream(copy / "images" / "QUEST_CLASS.png", std::ios::trunc) << "not a picture";
    platform::Resources::setRoot(copy);
    bool called = false;
    // An earlier test may have bound the sounds; a binding pass would replace every clip.
    const platform::AudioClip* clipBefore = Sounds::singles().front()->clip();
    EXPECT_ANY_THROW(ResourceManager::init([&] { called = true; }));
    platform::Resources::setRoot(real);
    fs::remove_all(copy);
    EXPECT_FALSE(called);
    EXPECT_EQ(Sounds::singles().front()->clip(), clipBefore);
    Images::bind();  // a half-bound catalogue is no state for the next test to meet
}

}  // namespace
}  // namespace tessaly
