/*
 * Tests the sound catalogue in Sounds, from its list of resources through binding and lazy reading
 * to random choice and the mixed output. bind() ties each slot to its file, clip() reads the
 * samples at the first call, and loadedClip() only reports what has been read. The catalogue, the
 * resource root and the mixer are shared by the whole process, so tests restore the root, bind
 * afresh and halt the mixer when they are done.
 */
#include "assets/Sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <map>
#include <set>

#include "Context.h"
#include "platform/AudioMixer.h"
#include "platform/Resources.h"
#include "quality/ILogger.h"
#include "utils/Random.h"

namespace tessaly {
namespace {

// Collects the addresses of the catalogue's own slots, the 95 singles first and then the 473
// vector slots, so the list stays usable across a later bind().
std::vector<const Sound*> everySlot() {
    std::vector<const Sound*> all;
    for (const Sound* s : Sounds::singles()) all.push_back(s);
    for (const SoundVector* v : Sounds::vectors())
        for (const Sound& s : *v) all.push_back(&s);
    return all;
}

// Needs no binding, since names and lengths are fixed by the declarations. The table of lengths
// accounts for both totals: its counts add up to 155 vectors, and length times count, 28 * 1 + 29
// * 2 + 61 * 3 and so on, adds up to 473 slots.
TEST(SoundsTest, CatalogueHasEveryResourceOnceWithItsName) {
    EXPECT_EQ(Sounds::singles().size(), 95u);
    EXPECT_EQ(Sounds::vectors().size(), 155u);
    std::map<int, int> lengths;
    size_t slots = 0;
    for (const SoundVector* v : Sounds::vectors()) {
        ++lengths[v->length()];
        slots += v->size();
        for (int i = 0; i < v->length(); ++i) EXPECT_EQ((*v)[static_cast<size_t>(i)].index(), i);
    }
    EXPECT_EQ(slots, 473u);
    const std::map<int, int> expected = {{1, 28}, {2, 29}, {3, 61}, {4, 23}, {5, 4}, {6, 4},
                                         {8, 1},  {10, 1}, {11, 2}, {13, 1}, {15, 1}};
    EXPECT_EQ(lengths, expected);

    std::set<std::string> names;
    for (const Sound* s : everySlot()) names.insert(s->resource());
    // 95 + 473 = 568: as many different names as slots means that no resource is used twice.
    EXPECT_EQ(names.size(), 568u);

    EXPECT_EQ(Sounds::BURN_WEB.resource(), "BURN_WEB_CLASS");
    EXPECT_EQ(Sounds::SWING_LASER_SWORD[3].resource(), "SWING_LASER_SWORD_3_CLASS");
    // The resource name does not always follow from the member's name, so it cannot be built from
    // the member and the index.
    EXPECT_EQ(Sounds::CHAINSAW[1].resource(), "CHAINSAW_ATTACK_1_CLASS");
    EXPECT_EQ(Sounds::CHAINSAW.length(), 3);
    EXPECT_EQ(Sounds::CREEPY_VOICE.length(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Sounds::CREEPY_VOICE[static_cast<size_t>(i)].resource(), "CREEPY_VOICE_" + std::to_string(i) + "_CLASS");
    EXPECT_EQ(Sounds::UNDER_MONSTER.length(), 2);
    EXPECT_EQ(Sounds::UNDER_MONSTER_VOLUMES[0], 0.2);
    EXPECT_EQ(Sounds::UNDER_MONSTER_VOLUMES[1], 0.4);
}

TEST(SoundsTest, BindFillsEverySlotAndKeptReferencesSeeIt) {
    // A creature kind may hold its vector from before the binding; it must see the sounds.
    const SoundVector& kept = Sounds::ZOMBIE_IDLE;
    const Sound& single = Sounds::BUTTON_CLICK;
    Sounds::bind();

    for (const Sound* s : everySlot()) {
        ASSERT_TRUE(s->bound()) << s->resource();
        EXPECT_GT(s->clip()->frames(), 0u) << s->resource();
    }
    EXPECT_EQ(&kept, &Sounds::ZOMBIE_IDLE);
    EXPECT_TRUE(kept[0].bound());
    EXPECT_TRUE(single.bound());
    // Each slot holds its own resource: a click is short, the lobby theme long.
    EXPECT_LT(Sounds::BUTTON_CLICK.clip()->seconds(), 0.05);
    EXPECT_GT(Sounds::MAIN_THEME.clip()->seconds(), 20);
    EXPECT_NE(Sounds::CHAINSAW[0].clip(), Sounds::CHAINSAW[1].clip());
}

TEST(SoundsTest, BindStopsAtTheFirstMissingResource) {
    // Only the first three singles are on disk.
    const auto dir = std::filesystem::temp_directory_path() / ("tessaly-sounds-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "sounds");
    // bind() is expected to go through the singles in this order, so the fourth one is the first
    // it cannot find.
    const auto singles = Sounds::singles();
    for (int i = 0; i < 3; ++i) {
        const std::string file = "sounds/" + singles[static_cast<size_t>(i)]->resource() + ".wav";
        std::filesystem::copy_file(platform::Resources::root() / file, dir / file);
    }
    const auto root = platform::Resources::root();
    platform::Resources::setRoot(dir);
    EXPECT_THROW(Sounds::bind(), std::runtime_error);
    platform::Resources::setRoot(root);
    std::filesystem::remove_all(dir);

    for (int i = 0; i < 3; ++i) EXPECT_TRUE(singles[static_cast<size_t>(i)]->bound());
    // An earlier test in this process may have bound everything, so this also demands that a
    // failed pass leaves no old binding on the slots it did not reach. Pictures differ here: they
    // keep what they had.
    EXPECT_FALSE(singles[3]->bound());
    EXPECT_FALSE(Sounds::SURINOT_IDLE[3].bound());
    Sounds::bind();  // a half-bound catalogue is no state for the next test to meet
}

// ImagesTest.cpp has a struct of the same name; the unnamed namespace makes them separate types,
// so the two files can be linked together.
struct RecordingLogger : ILogger {
    std::vector<std::string> errors;
    void log(int level, std::string_view message, const std::vector<std::string>& args) override {
        if (level == LogLevel::ERROR) errors.push_back(Helper::formatArr(message, &args));
    }
};

TEST(SoundsTest, ClipsAreReadAtTheirFirstPlayFromTheFilesThatWereBound) {
    // A folder of links to the real files, so that one can be spoiled after the binding.
    namespace fs = std::filesystem;
    const fs::path real = platform::Resources::root();
    const fs::path dir = fs::temp_directory_path() / ("tessaly-lazy-sounds-" + std::to_string(::getpid()));
    fs::create_directories(dir / "sounds");
    for (const auto& file : fs::directory_iterator(real / "sounds"))
        fs::create_symlink(file.path(), dir / "sounds" / file.path().filename());
    platform::Resources::setRoot(dir);
    Sounds::bind();
    platform::Resources::setRoot(real);

    // loadedClip() must be used here, as clip() would read the very files whose absence from
    // memory is being checked.
    for (const Sound* s : everySlot()) ASSERT_EQ(s->loadedClip(), nullptr) << s->resource();
    const platform::AudioClip* click = Sounds::BUTTON_CLICK.clip();
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(Sounds::BUTTON_CLICK.clip(), click);
    EXPECT_EQ(Sounds::BUTTON_CLICK.loadedClip(), click);
    EXPECT_FALSE(click->playsFromFile());
    EXPECT_EQ(Sounds::MAIN_THEME.loadedClip(), nullptr);
    // The music plays from its file, holding none of its samples.
    const platform::AudioClip* day = Sounds::KAZRU2_DAY_MX.clip();
    ASSERT_NE(day, nullptr);
    EXPECT_TRUE(day->playsFromFile());
    EXPECT_GT(day->seconds(), 30);

    // A file gone bad after the start leaves its slot silent, says so once, and throws nothing.
    const fs::path spoiled = dir / "sounds" / (Sounds::MAIN_THEME.resource() + ".wav");
    // Removes the link first, because writing through it would overwrite the real sound.
    fs::remove(spoiled);
    std::ofstream(spoiled) << "no longer a sound";
    RecordingLogger logger;
    Context::provideLogger(&logger);
    EXPECT_EQ(Sounds::MAIN_THEME.clip(), nullptr);
    // The repeated call shows that a failed read is remembered: it returns null again without a
    // second log entry.
    EXPECT_EQ(Sounds::MAIN_THEME.clip(), nullptr);
    Context::provideLogger(nullptr);
    ASSERT_EQ(logger.errors.size(), 1u);
    EXPECT_NE(logger.errors[0].find(Sounds::MAIN_THEME.resource()), std::string::npos) << logger.errors[0];
    EXPECT_TRUE(Sounds::MAIN_THEME.bound());

    fs::remove_all(dir);
    Sounds::bind();
}

TEST(SoundsTest, AClipReadAheadIsTheOneTheFirstPlayWouldReadUnlessTheSlotMovedOn) {
    Sounds::bind();
    const Sound& theme = Sounds::MAIN_THEME;
    // Right after bind() the slot holds no clip, which decodeAhead() needs in order to start a
    // read. The result travels in the Ahead object, and the slot stays empty until adopt() is
    // given it.
    Sound::Ahead ahead = theme.decodeAhead();
    ASSERT_TRUE(ahead.clip.valid());
    EXPECT_EQ(theme.loadedClip(), nullptr);
    theme.adopt(std::move(ahead));
    const platform::AudioClip* adopted = theme.loadedClip();
    ASSERT_NE(adopted, nullptr);
    EXPECT_EQ(theme.clip(), adopted);
    // Copied out, because the next bind() makes the slot drop its clip.
    const std::vector<int16_t> samples(adopted->stereo().begin(), adopted->stereo().end());

    // Read again by the first play after a new binding: the same samples.
    Sounds::bind();
    ASSERT_NE(theme.clip(), nullptr);
    EXPECT_TRUE(std::equal(samples.begin(), samples.end(), theme.clip()->stereo().begin(), theme.clip()->stereo().end()));

    // A clip read ahead is left when the slot read its own meanwhile, or was bound again.
    Sounds::bind();
    Sound::Ahead late = theme.decodeAhead();
    const platform::AudioClip* own = theme.clip();
    // The slot keeps the clip it read itself, so a pointer already handed out by clip() still
    // names the slot's clip.
    theme.adopt(std::move(late));
    EXPECT_EQ(theme.loadedClip(), own);
    Sound::Ahead stale = theme.decodeAhead();
    EXPECT_FALSE(stale.clip.valid());  // nothing to read: the slot holds its clip
    Sounds::bind();
    Sound::Ahead earlier = Sounds::BUTTON_CLICK.decodeAhead();
    // The new binding makes the earlier read out of date, so adopt() must leave the slot empty
    // even though it holds no clip of its own.
    Sounds::bind();
    Sounds::BUTTON_CLICK.adopt(std::move(earlier));
    EXPECT_EQ(Sounds::BUTTON_CLICK.loadedClip(), nullptr);
    // One never taken waits for its thread as it goes.
    Sound::Ahead dropped = Sounds::KAZRU2_DAY_MX.decodeAhead();
}

TEST(SoundsTest, RandomVariantCoversEverySlotAndNoMore) {
    Random::setSeed(2024);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Sounds::MODERN_WORKBENCH.random().index(), 0);
    // Compares addresses, which also shows that random() returns the slot itself and not a copy.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(&Sounds::WEB_SHOOT.random(), &Sounds::WEB_SHOOT[0]);

    const SoundVector& v = Sounds::DAY_GENERAL_ATMO;
    std::set<int> seen;
    // The fixed seed makes the run repeatable, and with 15 slots 2000 even draws leave practically
    // no chance of missing one.
    for (int i = 0; i < 2000; ++i) {
        const Sound& s = v.random();
        ASSERT_GE(&s, v.begin());
        ASSERT_LT(&s, v.end());
        seen.insert(s.index());
    }
    EXPECT_EQ(seen.size(), 15u);
}

TEST(SoundsTest, ThreeExplosionsOverTheDayAmbienceNeverReachFullScale) {
    // Must come before the mixer is opened. The last argument 0 keeps a driver that the
    // environment has already chosen.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    using platform::AudioMixer;
    ASSERT_TRUE(AudioMixer::open());
    Sounds::bind();
    AudioMixer::haltAll();
    AudioMixer::holdDevice(true);
    // As loud as play makes them: the day's loops at full day, the blasts beside the player.
    ASSERT_TRUE(AudioMixer::play(*Sounds::DAY_LOOP.clip(), -1, 0.7, 0));
    ASSERT_TRUE(AudioMixer::play(*Sounds::KAZRU2_DAY_MX.clip(), -1, 0.7, 0));
    std::vector<int16_t> buffer(1024 * 2);
    int peak = 0;
    // Whole blocks of 1024 stereo frames, just under two seconds in all. The three blasts start
    // one block apart, so they overlap.
    for (int block = 0; block < 2 * AudioMixer::SAMPLE_RATE / 1024; ++block) {
        if (block < 3) {
            ASSERT_TRUE(AudioMixer::play(*Sounds::EXPLOSION.clip(), 0, 0.7, 0.1 * block));
        }
        AudioMixer::mix(buffer);
        // Widened to int first, since the magnitude of -32768 does not fit in 16 bits; full scale
        // on the negative side is caught as well.
        for (int16_t v : buffer) peak = std::max(peak, std::abs(int(v)));
    }
    AudioMixer::haltAll();
    std::vector<int16_t> rest(AudioMixer::SAMPLE_RATE * 2);
    AudioMixer::mix(rest);
    AudioMixer::holdDevice(false);
    EXPECT_LT(peak, 32767);
    EXPECT_GT(peak, 20000) << "no loud moment was measured";
}

}  // namespace
}  // namespace tessaly
