/*
 * Checks SoundManager against the static AudioMixer, by default on SDL's dummy driver, by
 * comparing what the manager records with what the mixer's channels report. One-shots reach the
 * mixer within the call and write to a shared ring of records, while loops added with addEffect
 * gain a channel only in update(), and music is held through a handle of its own. The fixture
 * gives each test a fresh manager, separate clips and a hearer at a fixed point.
 */
#include "sounds/SoundManager.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/AudioMixer.h"
#include "utils/Random.h"

namespace tessaly {
namespace {

using platform::AudioChannel;
using platform::AudioClip;
using platform::AudioMixer;

// Ten seconds of quiet: long enough that nothing ends while a test looks at it.
std::unique_ptr<AudioClip> quietClip() {
    platform::PcmData pcm;
    pcm.channels = 1;
    pcm.samples.assign(AudioMixer::SAMPLE_RATE * 10, 100);
    return AudioClip::fromPcm(pcm);
}

class SoundManagerTest : public ::testing::Test {
protected:
    static constexpr double LX = 1000, LY = 500;  // the listener

    void SetUp() override {
        // The last argument 0 keeps a driver already set in the environment. This must come before
        // the SoundManager is made, since the mixer is expected to be open right after that.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        for (auto& c : clips) c = quietClip();
        tone = std::make_unique<Sound>("TONE", -1, clips[0].get());
        sounds = std::make_unique<SoundManager>();
        ASSERT_TRUE(AudioMixer::isOpen());
        // The mixer's channels and master volume are static and outlive a test, so both are reset
        // here.
        AudioMixer::haltAll();
        AudioMixer::setMasterVolume(1);
        hearer = {LX, LY};
        sounds->hearer = &hearer;
    }
    // TearDown runs before the fixture's members are destroyed, so the channels are halted while
    // their clips still exist.
    void TearDown() override { AudioMixer::haltAll(); }

    // The channels that play `clip`.
    static std::vector<AudioChannel> playing(const AudioClip* clip) {
        std::vector<AudioChannel> list;
        for (const AudioChannel& c : AudioMixer::playing())
            if (c.clip() == clip) list.push_back(c);
        return list;
    }
    const SoundTransform& lastRecord() const {
        // The index names the record to be written next, so the last one written is a step behind
        // it. Adding the count before the modulo keeps the step from going negative: with 100
        // records, index 0 gives 99.
        const int i = (sounds->currentTransformIndex() + SoundManager::TRANSFORM_COUNT - 1) % SoundManager::TRANSFORM_COUNT;
        return sounds->transforms()[static_cast<size_t>(i)];
    }
    void fillEveryChannel() {
        // Plays until the mixer refuses, so the number of channels need not be known here. The
        // long clip keeps the first channels busy until the last is taken.
        while (AudioMixer::play(*clips[2], 0, 1, 0)) {
        }
    }

    const Sound& toneSound() const { return *tone; }

    // Declared before the Sound that points into it, so the clips are destroyed after it.
    std::array<std::unique_ptr<AudioClip>, 3> clips;
    std::unique_ptr<Sound> tone;
    std::unique_ptr<SoundManager> sounds;
    Point hearer;
};

TEST_F(SoundManagerTest, PositionalOneShotsFallOffLinearlyAndPanByHorizontalOffset) {
    struct Case {
        double dx, dy, effectsVolume, volume;
        bool plays;
        double expectedVolume, expectedPan;
    };
    // The expected volume is 0.7 * (1 - distance / 700) * effectsVolume * volume, and the pan is
    // dx / 700. The fourth row gives 0.7 * 0.5 * 0.5 * 0.8 = 0.14, the diagonal one 0.7 * (1 - 500
    // / 700) = 0.2. From 700 px on the volume is 0 and no channel is taken.
    const Case cases[] = {
        {0, 0, 1, 1, true, 0.7, 0},
        {350, 0, 1, 1, true, 0.35, 0.5},
        {-350, 0, 1, 1, true, 0.35, -0.5},
        {350, 0, 0.5, 0.8, true, 0.14, 0.5},
        {300, 400, 1, 1, true, 0.2, 300.0 / 700},  // 500 px away on the diagonal
        {700, 0, 1, 1, false, 0, 0},
        {0, -900, 1, 1, false, 0, 0},
        {100, 0, 0, 1, false, 0, 0},  // effects still faded out after a game start
    };
    const Sound& sound = toneSound();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dx " << c.dx << " dy " << c.dy);
        // Every case plays the same clip, so a channel left from the case before would spoil the
        // count.
        AudioMixer::haltAll();
        sounds->effectsVolume = c.effectsVolume;
        sounds->playEffect(sound, LX + c.dx, LY + c.dy, c.volume);
        // Checked before the skip below, because a call too quiet to play still writes its volume,
        // 0, to the ring.
        EXPECT_NEAR(lastRecord().volume, c.expectedVolume, 1e-9);
        const auto channels = playing(sound.clip());
        ASSERT_EQ(channels.size(), c.plays ? 1u : 0u);
        if (!c.plays) continue;
        EXPECT_NEAR(lastRecord().pan, c.expectedPan, 1e-9);
        EXPECT_NEAR(channels[0].volume(), c.expectedVolume, 1e-9);
        EXPECT_NEAR(channels[0].pan(), c.expectedPan, 1e-9);
    }
}

TEST_F(SoundManagerTest, TwoCriesOfOneVoiceInOneFramePlayTwice) {
    const Sound& sound = toneSound();
    sounds->playEffect(sound, LX, LY);
    // No update() runs between the two calls, and the second must neither replace the first nor
    // merge with it.
    sounds->playEffect(sound, LX + 10, LY);
    EXPECT_EQ(playing(sound.clip()).size(), 2u);
}

TEST_F(SoundManagerTest, OneShotsTakeTheRingRecordsInTurnPlayedOrNot) {
    const Sound& sound = toneSound();
    // These calls fill records 0 to 98 and leave the index at 99. The 100th call writes record 99
    // with 0.7 * 0.5 = 0.35 and wraps the index to 0, so the 101st overwrites record 0.
    for (int i = 0; i < 99; ++i) sounds->playEffect(sound, LX + 5000, LY);  // out of range, still counted
    EXPECT_EQ(sounds->currentTransformIndex(), 99);
    sounds->playEffect(sound, LX, LY, 0.5);  // the 100th
    EXPECT_NEAR(sounds->transforms()[99].volume, 0.35, 1e-9);
    EXPECT_EQ(sounds->currentTransformIndex(), 0);
    EXPECT_TRUE(sounds->play(sound, 0.25));  // the 101st
    EXPECT_NEAR(sounds->transforms()[0].volume, 0.25, 1e-9);
    EXPECT_EQ(sounds->currentTransformIndex(), 1);
}

TEST_F(SoundManagerTest, PlainOneShotsIgnorePositionAndEffectsVolume) {
    const Sound& sound = toneSound();
    sounds->effectsVolume = 0;
    // The result is 0.4 * 0.5 = 0.2: play() applies generalVolume but neither the 0.7 factor nor
    // effectsVolume, which would make it 0.
    sounds->generalVolume = 0.5;
    EXPECT_TRUE(sounds->play(sound, 0.4));
    const auto channels = playing(sound.clip());
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_NEAR(channels[0].volume(), 0.2, 1e-9);
    EXPECT_EQ(channels[0].pan(), 0);
}

TEST_F(SoundManagerTest, RandomEffectDrawsOneNumberPerCallAndPlaysThatSlot) {
    std::array<Sound, 3> slots{Sound("V", 0, clips[0].get()), Sound("V", 1, clips[1].get()),
                               Sound("V", 2, clips[2].get())};
    SoundVector variants(slots);
    for (uint32_t seed : {1u, 77u, 123456u}) {
        AudioMixer::haltAll();
        Random::setSeed(seed);
        // Makes the draw by hand to learn the slot and the seed that follows it, then rewinds, so
        // the call under test has to make exactly the same draw.
        const int expected = Random::nextInt(0, 2);
        const uint32_t after = Random::seed();
        Random::setSeed(seed);
        sounds->playRandomEffect(variants, LX, LY);
        EXPECT_EQ(Random::seed(), after);
        EXPECT_EQ(playing(clips[static_cast<size_t>(expected)].get()).size(), 1u);
        // Out of range: nothing plays, but the number is drawn all the same.
        Random::setSeed(seed);
        sounds->playRandomEffect(variants, LX + 800, LY);
        EXPECT_EQ(Random::seed(), after);
    }
}

TEST_F(SoundManagerTest, SoundOffSkipsOneShotsStopsLoopsAndSilencesMusic) {
    const Sound& sound = toneSound();
    Sound loopSound("LOOP", -1, clips[1].get());
    auto loop = sounds->addEffect(loopSound);
    sounds->update(16);
    ASSERT_TRUE(loop->channel.has_value());
    // A copy of the handle, because the loop's own channel is emptied when it stops and could no
    // longer be asked whether it plays.
    const AudioChannel before = *loop->channel;

    sounds->setEnabled(false);
    EXPECT_EQ(AudioMixer::masterVolume(), 0);
    const int index = sounds->currentTransformIndex();
    // With sound off, even the random draw is skipped, so the seed must still be 42 below. This
    // differs from an out-of-range call with sound on, which does draw.
    Random::setSeed(42);
    EXPECT_FALSE(sounds->play(sound));
    sounds->playEffect(sound, LX, LY);
    std::array<Sound, 1> slot{Sound("V", 0, clips[0].get())};
    sounds->playRandomEffect(SoundVector(slot), LX, LY);
    EXPECT_EQ(sounds->currentTransformIndex(), index);
    EXPECT_EQ(Random::seed(), 42u);
    EXPECT_TRUE(playing(sound.clip()).empty());
    // Music started while sound is off still gets a channel and is silenced by the master volume
    // alone, so it is already running when sound returns. Loops instead give up their channel and
    // take a new one.
    auto music = sounds->playMusic(Sound("MUSIC", -1, clips[2].get()), true, 0.4);
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->channel.isPlaying());
    EXPECT_TRUE(loop->channel.has_value());  // lost only at the next update
    sounds->update(16);
    EXPECT_FALSE(loop->channel.has_value());
    EXPECT_FALSE(before.isPlaying());

    sounds->setEnabled(true);
    EXPECT_EQ(AudioMixer::masterVolume(), 1);
    EXPECT_TRUE(music->channel.isPlaying());
    sounds->update(16);
    ASSERT_TRUE(loop->channel.has_value());
    EXPECT_NE(*loop->channel, before);  // started over
    EXPECT_TRUE(loop->channel->isPlaying());
}

TEST_F(SoundManagerTest, MusicHasItsOwnRecordAndOutlivesClear) {
    Sound track("MUSIC", -1, clips[0].get());
    sounds->generalVolume = 0.5;
    auto music = sounds->playMusic(track, true, 0);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->channel.volume(), 0);
    // The channel follows at once, without an update(), and generalVolume is not applied: 0.4
    // stays 0.4 rather than becoming 0.2.
    music->setVolume(0.4);  // a fade-in heard as it runs
    EXPECT_NEAR(music->volume(), 0.4, 1e-9);
    EXPECT_NEAR(music->channel.volume(), 0.4, 1e-9);
    // clear() leaves music running, so it has to be stopped through its handle.
    sounds->clear();
    EXPECT_TRUE(music->channel.isPlaying());
    music->channel.stop();
    EXPECT_FALSE(music->channel.isPlaying());
}

TEST_F(SoundManagerTest, UnpositionedLoopsScaleByBaseVolumePositionedOnesDoNot) {
    Sound loopSound("LOOP", -1, clips[0].get());
    sounds->effectsVolume = 0.5;
    auto flat = sounds->addEffect(loopSound);
    flat->setVolume(1).setBaseVolume(0.6);
    EXPECT_FALSE(flat->channel.has_value());  // nothing before the next update
    auto placed = sounds->addEffect(loopSound);
    placed->setPosition(LX, LY).setBaseVolume(0.6);
    sounds->update(16);
    ASSERT_TRUE(flat->channel && placed->channel);
    // The unpositioned loop gives 1 * 0.6 * 0.7 * 0.5 = 0.21. The positioned one stands on the
    // hearer, so distance takes nothing off, and its base volume is left out: 0.7 * 0.5 = 0.35.
    EXPECT_NEAR(flat->channel->volume(), 0.42 * 0.5, 1e-9);
    EXPECT_NEAR(placed->channel->volume(), 0.7 * 0.5, 1e-9);
    EXPECT_TRUE(AudioMixer::playing().size() == 2);
}

TEST_F(SoundManagerTest, LoopsHoldChannelsOnlyWhileAudible) {
    Sound loopSound("LOOP", -1, clips[0].get());
    Point mover{LX + 2000, LY};
    auto follow = sounds->addEffect(loopSound);
    // The position set here would be audible, but update() overwrites it with the target's, 2000
    // px away, so no channel is taken.
    follow->setTarget(&mover).setPosition(LX, LY);  // the target wins at the update
    auto quiet = sounds->addEffect(loopSound);
    quiet->setVolume(0);
    sounds->update(16);
    EXPECT_FALSE(follow->channel.has_value());
    EXPECT_EQ(follow->x, mover.x);
    EXPECT_FALSE(quiet->channel.has_value());

    // Now 350 px to the left, which pans to -350 / 700 = -0.5. The other loop has no position and
    // gives 0.5 * 0.7 = 0.35.
    mover.x = LX - 350;
    quiet->setVolume(0.5);
    sounds->update(16);
    ASSERT_TRUE(follow->channel.has_value());
    EXPECT_NEAR(follow->channel->pan(), -0.5, 1e-9);
    ASSERT_TRUE(quiet->channel.has_value());
    EXPECT_NEAR(quiet->channel->volume(), 0.35, 1e-9);

    sounds->effectsVolume = 0;
    sounds->update(16);
    EXPECT_FALSE(follow->channel || quiet->channel);
    EXPECT_TRUE(sounds->play(Sound("UI", -1, clips[1].get())));  // plain sounds are not faded
}

TEST_F(SoundManagerTest, LoudLoopsAreRecordedAsAskedAndClampedAtTheMixer) {
    Sound loopSound("BOSS", -1, clips[0].get());
    auto boss = sounds->addEffect(loopSound);
    // The record keeps the full 10 * 0.7 = 7, while the channel is limited to 1.
    boss->setVolume(10);
    sounds->update(16);
    EXPECT_NEAR(boss->transform->volume, 7, 1e-9);
    ASSERT_TRUE(boss->channel.has_value());
    EXPECT_EQ(boss->channel->volume(), 1);
}

TEST_F(SoundManagerTest, RemovalAndClearStopLoopsOnce) {
    Sound loopSound("LOOP", -1, clips[0].get());
    auto kept = sounds->addEffect(loopSound);
    auto removed = sounds->addEffect(loopSound);
    sounds->update(16);
    const AudioChannel removedChannel = *removed->channel;
    sounds->removeEffect(removed);
    EXPECT_FALSE(removedChannel.isPlaying());
    EXPECT_FALSE(removed->channel || removed->transform);
    sounds->removeEffect(removed);  // a second removal does nothing
    sounds->removeEffect(nullptr);
    EXPECT_EQ(sounds->effects().size(), 1u);

    // Values other than 1, so that the reset done by clear() can be seen.
    sounds->generalVolume = 0.3;
    sounds->effectsVolume = 0.2;
    const AudioChannel keptChannel = *kept->channel;
    sounds->clear();
    EXPECT_TRUE(sounds->effects().empty());
    EXPECT_FALSE(keptChannel.isPlaying());
    EXPECT_FALSE(kept->channel || kept->transform);
    EXPECT_EQ(sounds->generalVolume, 1);
    EXPECT_EQ(sounds->effectsVolume, 1);
    sounds->update(16);  // the dropped loops stay silent
    EXPECT_TRUE(AudioMixer::playing().empty());
}

TEST_F(SoundManagerTest, RefusedChannelsFailQuietlyAndLoopsRetry) {
    const Sound& sound = toneSound();
    Sound loopSound("LOOP", -1, clips[1].get());
    auto loop = sounds->addEffect(loopSound);
    // The loop was added first but holds no channel before an update(), so this takes them all.
    fillEveryChannel();
    EXPECT_FALSE(sounds->play(sound));
    EXPECT_EQ(sounds->playMusic(sound), nullptr);
    sounds->update(16);
    EXPECT_FALSE(loop->channel.has_value());
    // One freed channel is enough: the loop is still listed, and the next update() tries it again
    // without a new addEffect().
    AudioMixer::playing().front().stop();
    sounds->update(16);
    EXPECT_TRUE(loop->channel.has_value());
}

TEST_F(SoundManagerTest, PositionalSoundNeedsAPlayerToHearIt) {
    const Sound& sound = toneSound();
    // At this spot a hearer would get the full 0.7, so the silence comes from the null pointer
    // alone.
    sounds->hearer = nullptr;
    sounds->playEffect(sound, LX, LY);
    EXPECT_TRUE(AudioMixer::playing().empty());
}

}  // namespace
}  // namespace tessaly
