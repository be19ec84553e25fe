/*
 * Checks sound on its way from WAV bytes to mixed output. Samples built by pcm() are encoded, then
 * decoded whole, measured from the header alone or played from a mapped file; clips made from them
 * go to the static mixer, whose output the tests pull through mixed() and compare. The mixer's
 * state outlives a test, so the fixture stops all sounds and mixes a second of silence both before
 * and after. Samples are interleaved 16-bit values: a stereo frame takes two entries and four
 * bytes.
 */
#include "platform/AudioMixer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tessaly::platform {
namespace {

PcmData pcm(int channels, std::vector<int16_t> samples, int rate = AudioMixer::SAMPLE_RATE) {
    PcmData p;
    p.channels = channels;
    p.sampleRate = rate;
    p.samples = std::move(samples);
    return p;
}

TEST(WavTest, RoundTripsAndRejectsWhatItCannotRead) {
    const PcmData stereo = pcm(2, {1, -2, 300, -32768, 32767, 0});
    const auto bytes = encodeWav(stereo);
    // A 44-byte header, then six samples of two bytes each.
    EXPECT_EQ(bytes.size(), 44u + 12u);
    const PcmData back = decodeWav(bytes);
    EXPECT_EQ(back.channels, 2);
    EXPECT_EQ(back.sampleRate, 44100);
    EXPECT_EQ(back.samples, stereo.samples);

    auto eightBit = bytes;
    eightBit[34] = 8;  // bits per sample
    EXPECT_THROW(decodeWav(eightBit), WavError);
    auto truncated = bytes;
    // 50 bytes leave 6 of the 12 sample bytes that the header still declares.
    truncated.resize(50);
    EXPECT_THROW(decodeWav(truncated), WavError);
    const std::vector<uint8_t> junk(64, 'x');
    EXPECT_THROW(decodeWav(junk), WavError);
}

TEST(WavTest, TheHeaderAloneGivesWhatTheWholeFileWould) {
    // Five samples in two channels end in half a frame: 10 data bytes hold two whole frames of 4
    // bytes, so the check below expects 10 / 4 * 2 = 4 decoded samples.
    const auto good = encodeWav(pcm(2, {1, -2, 300, -32768, 32767}));
    auto withList = good;  // a chunk before the samples, its odd length padded
    const std::vector<uint8_t> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // The format chunk ends and the data chunk starts at offset 36. The inserted chunk declares 3
    // bytes but occupies 4, so a reader that skips only the declared size lands one byte early.
    withList.insert(withList.begin() + 36, list.begin(), list.end());
    auto eightBit = good;
    eightBit[34] = 8;
    auto shortChunk = good;
    shortChunk[40] = 200;  // data longer than the file
    auto dataFirst = good;
    // The 18-byte data chunk moves to offset 12 and the 24-byte format chunk to offset 30. Both
    // copies read from the untouched good, so it does not matter that the first overwrites the old
    // format chunk.
    std::copy(good.begin() + 36, good.end(), dataFirst.begin() + 12);
    std::copy(good.begin() + 12, good.begin() + 36, dataFirst.end() - 24);
    auto cut = good;
    // Ends inside the format chunk, which covers bytes 12 to 35.
    cut.resize(30);
    const std::vector<std::vector<uint8_t>> files = {good, withList, eightBit, shortChunk, dataFirst, cut,
                                                    std::vector<uint8_t>(64, 'x'), std::vector<uint8_t>(8, 0)};
    for (size_t f = 0; f < files.size(); ++f) {
        const auto& file = files[f];
        // Stays empty when decoding works, so a layout returned for a file that decoding refuses
        // fails the comparison below.
        std::string whole;
        PcmData decoded;
        try {
            decoded = decodeWav(file);
        } catch (const WavError& e) {
            whole = e.what();
        }
        // A shorter prefix may answer with no layout yet, but the last round passes the whole file
        // and must give either a layout or the same error text as decoding.
        for (size_t head = 0; head <= file.size(); ++head) {
            SCOPED_TRACE("file " + std::to_string(f) + ", head " + std::to_string(head));
            try {
                auto layout = readWavLayout(std::span(file).first(head), file.size());
                if (!layout) {
                    EXPECT_LT(head, file.size());
                    continue;
                }
                EXPECT_EQ(whole, "");
                EXPECT_EQ(layout->sampleRate, decoded.sampleRate);
                EXPECT_EQ(layout->channels, decoded.channels);
                EXPECT_EQ(layout->dataBytes / 4 * 2, decoded.samples.size());
            } catch (const WavError& e) {
                EXPECT_EQ(e.what(), whole);
            }
        }
    }
}

TEST(AudioClipTest, KeepsMonoOnOneSideUntilItPlaysThenSpreadsItToBothAndRefusesOtherRates) {
    const auto clip = AudioClip::fromPcm(pcm(1, {5, -7, 9}));
    EXPECT_EQ(clip->frames(), 3u);
    EXPECT_EQ(clip->byteSize(), 6u);
    EXPECT_FALSE(clip->isStereo());
    const auto samples = clip->stereo();
    // The first call spreads the samples and doubles byteSize() from 6 to 12; a second must return
    // the same storage, so the span taken above stays usable.
    EXPECT_EQ(clip->stereo().data(), samples.data());
    EXPECT_EQ(clip->frames(), 3u);
    EXPECT_EQ(clip->byteSize(), 12u);
    EXPECT_EQ(std::vector<int16_t>(samples.begin(), samples.end()), (std::vector<int16_t>{5, 5, -7, -7, 9, 9}));
    const auto stereo = AudioClip::fromPcm(pcm(2, {1, 2, 3, 4}));
    EXPECT_EQ(stereo->frames(), 2u);
    EXPECT_EQ(stereo->byteSize(), 8u);
    EXPECT_THROW(AudioClip::fromPcm(pcm(1, {1, 2}, 22050)), WavError);
}

TEST(AudioClipTest, AFileOfTheMixersFormatPlaysFromTheFileItselfAndOthersAreLeftToDecoding) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("tessaly-mapped-clips-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The temporary stream is destroyed at the end of its statement, which closes the file, so its
    // bytes are written out before the path is handed on.
    auto write = [&](const char* name, const std::vector<uint8_t>& bytes) {
        std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return dir / name;
    };
    std::vector<int16_t> samples(20000);
    // The values wrap round: 4681 * 7 is 32767 and the next one becomes -32762, so both signs
    // occur.
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = int16_t(i * 7);
    const auto clip = AudioClip::mapWav(write("stereo.wav", encodeWav(pcm(2, samples))));
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->playsFromFile());
    EXPECT_EQ(clip->byteSize(), 0u);
    EXPECT_EQ(clip->frames(), samples.size() / 2);
    auto played = [&] { return std::vector<int16_t>(clip->stereo().begin(), clip->stereo().end()); };
    EXPECT_EQ(played(), samples);
    clip->forgetReadPages();
    EXPECT_EQ(played(), samples) << "pages given back read again the same";

    // A null clip stands for a readable WAV in another format, here mono or 22050 Hz; WavError is
    // for files that cannot be read as WAV.
    EXPECT_EQ(AudioClip::mapWav(write("mono.wav", encodeWav(pcm(1, samples)))), nullptr);
    EXPECT_EQ(AudioClip::mapWav(write("slow.wav", encodeWav(pcm(2, samples, 22050)))), nullptr);
    auto cut = encodeWav(pcm(2, samples));
    cut.resize(cut.size() / 2);
    EXPECT_THROW(AudioClip::mapWav(write("cut.wav", cut)), WavError) << "shorter than its header says, as decoding finds";
    EXPECT_THROW(AudioClip::mapWav(write("text.wav", {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v'})), WavError);
    EXPECT_THROW(AudioClip::mapWav(dir / "missing.wav"), WavError);
    fs::remove_all(dir);
}

class AudioMixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The final 0 keeps a driver already chosen in the environment. The variable has to be set
        // before open().
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_TRUE(AudioMixer::open());
        AudioMixer::haltAll();
        AudioMixer::holdDevice(true);
        // A loud mix elsewhere in this process may have left the limiter down: let it back up.
        AudioMixer::haltAll();
        std::vector<int16_t> rest(AudioMixer::SAMPLE_RATE * 2);
        AudioMixer::mix(rest);
        // Five seconds long, so it is still playing after the longest stretch mixed here, 2.1
        // seconds and one frame.
        clip = AudioClip::fromPcm(pcm(1, std::vector<int16_t>(AudioMixer::SAMPLE_RATE * 5, 10)));
    }
    void TearDown() override {
        AudioMixer::haltAll();
        AudioMixer::setMasterVolume(1);
        // A loud test leaves the limiter down: a second of silence lets it back up.
        std::vector<int16_t> rest(AudioMixer::SAMPLE_RATE * 2);
        AudioMixer::mix(rest);
        AudioMixer::holdDevice(false);
    }
    static std::vector<int16_t> mixed(size_t frames) {
        std::vector<int16_t> out(frames * 2);
        AudioMixer::mix(out);
        return out;
    }
    std::unique_ptr<AudioClip> clip;
};

TEST_F(AudioMixerTest, AQuietMixComesOutAsItsVolumesSayAndLoopsPlayTheirRepeats) {
    const auto steady = AudioClip::fromPcm(pcm(2, {1000, -2000, 1000, -2000, 1000, -2000}));
    // One loop means two plays. Left gives 1000 * 0.5 * 0.8 * (1 - 0.5) = 200, right -2000 * 0.5 *
    // 0.8 = -800, as a pan to the right fades only the left side.
    ASSERT_TRUE(AudioMixer::play(*steady, 1, 0.5, 0.5));
    AudioMixer::setMasterVolume(0.8);
    auto out = mixed(8);
    // Left faded by the pan; two plays of three frames, then silence.
    EXPECT_EQ(out, (std::vector<int16_t>{200, -800, 200, -800, 200, -800, 200, -800, 200, -800, 200, -800,
                                         0, 0, 0, 0}));
    EXPECT_EQ(AudioMixer::playingCount(), 0);
}

TEST_F(AudioMixerTest, TheLimiterKeepsALoudSumBelowFullScaleAndGivesTheGainBack) {
    const auto loud = AudioClip::fromPcm(pcm(1, std::vector<int16_t>(AudioMixer::SAMPLE_RATE / 10, 30000)));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(AudioMixer::play(*loud, 0, 1, 0));
    ASSERT_TRUE(AudioMixer::play(*clip, 0, 1, 0));
    // Exactly as long as the loud clips, so the last value still belongs to the loud part.
    // Unlimited, the sum would be 3 * 30000 + 10 = 90010, far outside 16 bits.
    const auto out = mixed(AudioMixer::SAMPLE_RATE / 10);
    for (int16_t v : out) ASSERT_LE(std::abs(v), AudioMixer::CEILING);
    EXPECT_GT(out.back(), AudioMixer::CEILING - 100) << "held at the ceiling, not pushed far below it";
    // Once the loud sounds end, the quiet one comes back to its own level.
    mixed(AudioMixer::SAMPLE_RATE * 2);
    EXPECT_EQ(mixed(1), (std::vector<int16_t>{10, 10}));
}

TEST_F(AudioMixerTest, AStaleHandleCannotTouchTheNextSoundOnItsChannel) {
    auto first = AudioMixer::play(*clip, 0, 0.5, 0);
    ASSERT_TRUE(first);
    first->stop();
    auto second = AudioMixer::play(*clip, 0, 0.8, 0.25);
    ASSERT_TRUE(second);
    ASSERT_EQ(second->index(), first->index());  // the freed channel is taken again
    first->stop();
    // Had this reached the channel, the second sound would have volume 0 and pan -1 instead of the
    // 0.8 and 0.25 checked below.
    first->assign(0, -1);
    EXPECT_TRUE(second->isPlaying());
    EXPECT_NEAR(second->volume(), 0.8, 1e-9);
    EXPECT_NEAR(second->pan(), 0.25, 1e-9);
}

TEST_F(AudioMixerTest, ClampsVolumeAndPanAndRefusesWhenFull) {
    auto channel = AudioMixer::play(*clip, 0, 3, -2);
    ASSERT_TRUE(channel);
    EXPECT_EQ(channel->volume(), 1);
    EXPECT_EQ(channel->pan(), -1);
    // Counts the sound started above; the loop ends at the first play() that returns no channel.
    int started = 1;
    while (AudioMixer::play(*clip, 0, 1, 0)) ++started;
    EXPECT_EQ(started, AudioMixer::CHANNELS);
    EXPECT_EQ(AudioMixer::playingCount(), AudioMixer::CHANNELS);
    clip.reset();  // a clip that goes away takes its channels with it
    EXPECT_EQ(AudioMixer::playingCount(), 0);
}

}  // namespace
}  // namespace tessaly::platform
