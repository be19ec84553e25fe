// The generator's refusals, each on a small wave that shows the fault next to one that does not.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "soundgen/Checks.h"

namespace tessaly::soundgen {
namespace {

platform::PcmData wave(double seconds, const std::function<double(double)>& f, int channels = 1) {
    platform::PcmData pcm;
    pcm.channels = channels;
    const auto frames = static_cast<size_t>(std::lround(seconds * pcm.sampleRate));
    for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            pcm.samples.push_back(static_cast<int16_t>(std::lround(32767 * f(static_cast<double>(i) / pcm.sampleRate))));
    return pcm;
}

double sine(double hz, double t) { return std::sin(2 * M_PI * hz * t); }

TEST(SoundChecksTest, ABeatingPairMustHoldAWholeNumberOfBeatsPerLoop) {
    // Over 3 s, f and f + 0.5 Hz beat one and a half times: the loop wraps from its quiet node
    // into its loud crest.
    const auto beating = wave(3, [](double t) { return 0.4 * (sine(440, t) + sine(440.5, t)); });
    EXPECT_NE(seamFault(beating).find("seam"), std::string::npos) << seamFault(beating);
    const auto whole = wave(3, [](double t) { return 0.4 * (sine(440, t) + sine(440 + 1.0 / 3, t)); });
    EXPECT_EQ(seamFault(whole), "");
    // Drums step hard inside; a seam no harder than they are passes.
    const auto drums = wave(2, [](double t) { return std::fmod(t, 0.5) < 0.1 ? 0.8 * sine(200, t) : 0.01 * sine(200, t); });
    EXPECT_EQ(seamFault(drums), "");
}

TEST(SoundChecksTest, OffsetSilenceAndLevelAreRefused) {
    struct Case {
        const char* what;
        platform::PcmData pcm;
        const char* family;
        const char* fault;  // the check expected to refuse it, or "" for none
    };
    const Case cases[] = {
        {"tone", wave(1, [](double t) { return 0.15 * sine(300, t); }), "ui", ""},
        {"offset wave", wave(1, [](double t) { return 0.15 * sine(300, t) - 0.04; }), "ui", "offset"},
        {"offset stereo", wave(1, [](double t) { return 0.15 * sine(300, t) + 0.01; }, 2), "ui", "offset"},
        {"8 ms in 0.8 s", wave(0.8, [](double t) { return t < 0.008 ? 0.8 * sine(3000, t) : 0; }), "atmo", "silence"},
        {"sparse ticks", wave(0.1, [](double t) { return std::fmod(t, 0.02) < 0.003 ? 0.4 * sine(3000, t) : 0; }),
         "footfall", ""},
        {"buzz above the music", wave(0.4, [](double t) { return sine(220, t) > 0 ? 0.8 : -0.8; }), "ui", "level"},
        {"whisper", wave(1, [](double t) { return 0.003 * sine(300, t); }), "music", "level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto faults = soundFaults(c.pcm, false, c.family);
        if (*c.fault == 0) {
            EXPECT_TRUE(faults.empty()) << faults.front();
        } else {
            ASSERT_EQ(faults.size(), 1u);
            EXPECT_EQ(faults[0].rfind(c.fault, 0), 0u) << faults[0];
        }
    }
    // A family the table does not know still gets a band.
    EXPECT_LT(levelBand("somethingNew").low, levelBand("somethingNew").high);
}

TEST(SoundChecksTest, TwoSoundsWithTheSameSamplesAreFound) {
    const auto a = wave(0.2, [](double t) { return 0.5 * sine(300, t); });
    const auto b = wave(0.2, [](double t) { return 0.5 * sine(301, t); });
    auto stereo = wave(0.1, [](double t) { return 0.5 * sine(300, t); }, 2);
    const auto sameAsA = a;
    const auto pairs = identicalSounds({&a, &b, &stereo, &sameAsA});
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0], std::make_pair(size_t(0), size_t(3)));
}

}  // namespace
}  // namespace tessaly::soundgen
