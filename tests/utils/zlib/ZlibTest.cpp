#include <gtest/gtest.h>
#include <zlib.h>

#include <random>

#include "utils/zlib/ZlibDecoderAsync.h"
#include "utils/zlib/ZlibEncoder.h"
#include "utils/zlib/ZlibEncoderAsync.h"

namespace tessaly {
namespace {

// Something like a world file: long runs with noise in them, so it deflates well but not to
// nothing.
std::vector<uint8_t> sample(size_t size, unsigned seed = 7) {
    std::mt19937 random(seed);
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = random() % 8 == 0 ? uint8_t(random()) : uint8_t(i / 97);
    return bytes;
}

std::vector<uint8_t> encodeAsync(const std::vector<uint8_t>& input, int step, int* steps = nullptr) {
    ZlibEncoderAsync encoder(step);
    encoder.beginEncodeAsync(input);
    int n = 0;
    while (!encoder.complete) {
        encoder.updateEncodeAsync();
        ++n;
    }
    if (steps) *steps = n;
    return encoder.resultData;
}

std::vector<uint8_t> decodeAsync(const std::vector<uint8_t>& input, int step, bool* truncated = nullptr) {
    ZlibDecoderAsync decoder(step);
    decoder.beginDecodeAsync(input);
    while (!decoder.complete) decoder.updateDecodeAsync();
    if (truncated) *truncated = decoder.truncated;
    return decoder.resultData;
}

std::vector<uint8_t> oneShotInflate(const std::vector<uint8_t>& stream, size_t size) {
    std::vector<uint8_t> out(size + 1);
    uLongf length = uLongf(out.size());
    EXPECT_EQ(uncompress(out.data(), &length, stream.data(), uLong(stream.size())), Z_OK);
    out.resize(length);
    return out;
}

TEST(ZlibTest, EveryWayOfDeflatingInflatesBackToTheInput) {
    // Empty, one byte, a whole multiple of the step, one past it, a world-sized buffer.
    for (size_t size : {size_t(0), size_t(1), size_t(4096), size_t(4097), size_t(1'250'000)}) {
        const auto input = sample(size);
        const auto sliced = encodeAsync(input, 1024);
        const auto whole = ZlibEncoder(131072).encode(input);
        EXPECT_EQ(oneShotInflate(sliced, size), input) << size;
        EXPECT_EQ(oneShotInflate(whole, size), input) << size;
        // The inflater's small output steps with and without a full output buffer at the end.
        for (int step : {1024, 10240}) EXPECT_EQ(decodeAsync(whole, step), input) << size << " " << step;
        EXPECT_EQ(decodeAsync(sliced, 10240), input) << size;
    }
}

TEST(ZlibTest, AStepIsOneBoundedCall) {
    // Empty input finishes on the first step; a multiple of the step size needs no extra
    // no-flush step: 4 input steps and then the finishing ones.
    int steps = 0;
    encodeAsync({}, 1024, &steps);
    EXPECT_EQ(steps, 1);
    const auto input = sample(4096);
    ZlibEncoderAsync encoder(1024);
    encoder.beginEncodeAsync(input);
    for (int i = 0; i < 4; ++i) {
        size_t before = encoder.resultData.size();
        encoder.updateEncodeAsync();
        EXPECT_LE(encoder.resultData.size() - before, 1024u);
    }
    while (!encoder.complete) {
        size_t before = encoder.resultData.size();
        encoder.updateEncodeAsync();
        EXPECT_LE(encoder.resultData.size() - before, 1024u);
    }
    EXPECT_EQ(oneShotInflate(encoder.resultData, input.size()), input);
}

TEST(ZlibTest, TheInflaterDrainsFullOutputAfterTheLastInput) {
    // A run of zeros deflates to a few hundred bytes: the whole input goes in on the first step
    // while its output needs a hundred; every byte must still come out.
    const std::vector<uint8_t> zeros(1'000'000, 0);
    const auto stream = ZlibEncoder().encode(zeros);
    ASSERT_LT(stream.size(), 10240u);
    bool truncated = true;
    EXPECT_EQ(decodeAsync(stream, 10240, &truncated), zeros);
    EXPECT_FALSE(truncated);
}

TEST(ZlibTest, BadAndShortStreams) {
    const auto input = sample(50'000);
    auto stream = ZlibEncoder().encode(input);

    // Bytes after the stream's end are ignored.
    auto trailing = stream;
    trailing.insert(trailing.end(), {1, 2, 3, 4, 5});
    EXPECT_EQ(decodeAsync(trailing, 10240), input);

    // Cut short: what came out so far, told as cut short, no throw.
    bool truncated = false;
    auto cut = std::vector<uint8_t>(stream.begin(), stream.begin() + long(stream.size() / 2));
    auto partial = decodeAsync(cut, 10240, &truncated);
    EXPECT_TRUE(truncated);
    EXPECT_LT(partial.size(), input.size());
    EXPECT_TRUE(std::equal(partial.begin(), partial.end(), input.begin()));

    // Empty input completes at once with nothing.
    EXPECT_TRUE(decodeAsync({}, 10240).empty());

    // A header that is not zlib's.
    auto bad = stream;
    bad[0] = 0x12;
    try {
        decodeAsync(bad, 10240);
        FAIL() << "a bad header inflated";
    } catch (const ZStreamError& e) {
        EXPECT_STREQ(e.what(), "incorrect header check inflate error: -3");
        EXPECT_EQ(e.code, Z_DATA_ERROR);
    }

    // Damage in the middle of the data, and output beyond the limit.
    auto damaged = stream;
    for (size_t i = 100; i < 200; ++i) damaged[i] ^= 0x5A;
    EXPECT_THROW(decodeAsync(damaged, 10240), ZStreamError);
    ZlibDecoderAsync limited(10240);
    limited.maxOutput = 20'000;
    limited.beginDecodeAsync(stream);
    EXPECT_THROW(
        while (!limited.complete) limited.updateDecodeAsync(), ZStreamError);
}

}  // namespace
}  // namespace tessaly
