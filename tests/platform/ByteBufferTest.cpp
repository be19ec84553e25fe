/*
 * Pins down the byte layout and cursor rules of ByteBuffer. Reads and writes share one cursor,
 * which moves past what was handled, so tests write, set the position back and read. Numbers are
 * big-endian, and strings are UTF-8, with a two-byte length in front when written by writeUTF. A
 * read that asks for more than is left throws and leaves the cursor where it was, while a write
 * past the end grows the buffer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/ByteBuffer.h"

namespace tessaly::platform {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(ByteBufferTest, WritesBigEndian) {
    struct Case {
        const char* name;
        std::function<void(ByteBuffer&)> write;
        Bytes expected;
    };
    // The length in front of a string counts bytes, not letters: the two Cyrillic letters take two
    // bytes each, hence 0, 4. writeUTFBytes puts no length in front.
    const Case cases[] = {
        {"byte", [](ByteBuffer& b) { b.writeByte(-1); }, {0xFF}},
        {"byte keeps low bits", [](ByteBuffer& b) { b.writeByte(0x1234); }, {0x34}},
        {"short", [](ByteBuffer& b) { b.writeShort(-2); }, {0xFF, 0xFE}},
        {"int", [](ByteBuffer& b) { b.writeInt(0x01020304); }, {1, 2, 3, 4}},
        {"unsigned int", [](ByteBuffer& b) { b.writeUnsignedInt(0xFFFFFFFEu); }, {0xFF, 0xFF, 0xFF, 0xFE}},
        {"float", [](ByteBuffer& b) { b.writeFloat(1.0f); }, {0x3F, 0x80, 0, 0}},
        {"double", [](ByteBuffer& b) { b.writeDouble(-2.0); }, {0xC0, 0, 0, 0, 0, 0, 0, 0}},
        {"boolean", [](ByteBuffer& b) { b.writeBoolean(true); }, {1}},
        {"utf", [](ByteBuffer& b) { b.writeUTF("Да"); }, {0, 4, 0xD0, 0x94, 0xD0, 0xB0}},
        {"utf bytes", [](ByteBuffer& b) { b.writeUTFBytes("ab"); }, {'a', 'b'}},
    };
    for (const auto& c : cases) {
        ByteBuffer b;
        c.write(b);
        EXPECT_EQ(b.bytes(), c.expected) << c.name;
        EXPECT_EQ(b.position(), c.expected.size()) << c.name;
    }
}

TEST(ByteBufferTest, ReadsBackWhatWasWritten) {
    ByteBuffer b;
    b.writeByte(-128);
    b.writeShort(-32768);
    b.writeInt(std::numeric_limits<int32_t>::min());
    // Above the largest signed 32-bit value, so a signed read would come back negative.
    b.writeUnsignedInt(4000000000u);
    b.writeFloat(3.5f);
    b.writeDouble(0.1);
    b.writeUTF("Привет, мир");
    b.writeUTF("");
    b.writeBoolean(false);
    b.writeBytes(Bytes{9, 8, 7});
    b.setPosition(0);

    EXPECT_EQ(b.readByte(), -128);
    EXPECT_EQ(b.readShort(), -32768);
    EXPECT_EQ(b.readInt(), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(b.readUnsignedInt(), 4000000000u);
    EXPECT_EQ(b.readFloat(), 3.5f);
    EXPECT_EQ(b.readDouble(), 0.1);
    EXPECT_EQ(b.readUTF(), "Привет, мир");
    EXPECT_EQ(b.readUTF(), "");
    EXPECT_FALSE(b.readBoolean());
    EXPECT_EQ(b.readBytes(3), (Bytes{9, 8, 7}));
    EXPECT_EQ(b.bytesAvailable(), 0u);
}

TEST(ByteBufferTest, SignedAndUnsignedReadsOfTheSameBytes) {
    // Read as three fields: one byte at 0, a short at 1 and an int at 3, each with its top bit set
    // so that signed and unsigned reads differ.
    ByteBuffer b(Bytes{0xFF, 0xFF, 0xFE, 0x80, 0, 0, 1});
    EXPECT_EQ(b.readByte(), -1);
    b.setPosition(0);
    EXPECT_EQ(b.readUnsignedByte(), 255);
    b.setPosition(1);
    EXPECT_EQ(b.readShort(), -2);
    b.setPosition(1);
    EXPECT_EQ(b.readUnsignedShort(), 0xFFFE);
    b.setPosition(3);
    EXPECT_EQ(b.readInt(), static_cast<int32_t>(0x80000001u));
    b.setPosition(3);
    EXPECT_EQ(b.readUnsignedInt(), 0x80000001u);
}

TEST(ByteBufferTest, ReadingPastTheEndThrowsAndConsumesNothing) {
    const std::function<void(ByteBuffer&)> reads[] = {
        [](ByteBuffer& b) { b.readShort(); },     [](ByteBuffer& b) { b.readUnsignedShort(); },
        [](ByteBuffer& b) { b.readInt(); },       [](ByteBuffer& b) { b.readUnsignedInt(); },
        [](ByteBuffer& b) { b.readFloat(); },     [](ByteBuffer& b) { b.readDouble(); },
        [](ByteBuffer& b) { b.readUTF(); },       [](ByteBuffer& b) { b.readUTFBytes(2); },
        [](ByteBuffer& b) { b.readBytes(2); },
    };
    for (size_t i = 0; i < std::size(reads); ++i) {
        // One byte left, except for readUTF, which finds a length of 5 with nothing behind it.
        ByteBuffer b(Bytes{0xAA, 0, 5});
        // Index 6 is readUTF, so entries added to the table must go after it. It takes the length
        // 0, 5 before finding no text, and must then give those two bytes back.
        b.setPosition(i == 6 ? 1 : 2);
        size_t before = b.position();
        try {
            reads[i](b);
            ADD_FAILURE() << "read " << i << " did not throw";
        } catch (const EndOfDataError& e) {
            EXPECT_STREQ(e.what(), "End of file was encountered.");
        }
        EXPECT_EQ(b.position(), before) << "read " << i;
    }
    ByteBuffer empty;
    // One-byte reads need an empty buffer to fail, so they cannot join the table above.
    EXPECT_THROW(empty.readByte(), EndOfDataError);
    EXPECT_THROW(empty.readBoolean(), EndOfDataError);
}

TEST(ByteBufferTest, WritesOverwriteAtTheCursorAndGrowPastTheEnd) {
    ByteBuffer b(Bytes{1, 2, 3, 4});
    b.setPosition(1);
    b.writeShort(0x0909);
    EXPECT_EQ(b.bytes(), (Bytes{1, 9, 9, 4}));
    // The cursor stands at 3 after the first short, so this one replaces the 4 and adds a fifth
    // byte.
    b.writeShort(0x0707);
    EXPECT_EQ(b.bytes(), (Bytes{1, 9, 9, 7, 7}));

    b.setPosition(7);  // beyond the end: nothing to read, writing pads with zeros
    EXPECT_EQ(b.bytesAvailable(), 0u);
    EXPECT_THROW(b.readByte(), EndOfDataError);
    // The length is 5 and the cursor at 7: positions 5 and 6 become zeros and the new byte makes
    // the length 8.
    b.writeByte(5);
    EXPECT_EQ(b.bytes(), (Bytes{1, 9, 9, 7, 7, 0, 0, 5}));
}

TEST(ByteBufferTest, ReadsOfNothingPastTheEndGiveNothing) {
    ByteBuffer empty;
    empty.setPosition(48);
    ByteBuffer some(Bytes{1, 2});
    some.setPosition(9);
    // A zero-length read succeeds even with the cursor beyond the end; asking for a single byte
    // there throws.
    for (ByteBuffer* b : {&empty, &some}) {
        EXPECT_EQ(b->readUTFBytes(0), "");
        EXPECT_TRUE(b->readBytes(0).empty());
        EXPECT_TRUE(b->readRemaining().empty());
        EXPECT_THROW(b->readUTFBytes(1), EndOfDataError);
    }
    EXPECT_EQ(some.position(), 9u);
}

TEST(ByteBufferTest, LengthTruncatesOrExtendsWithZeros) {
    ByteBuffer b(Bytes{1, 2, 3, 4});
    b.setPosition(4);
    // Cutting below the cursor pulls it back to the new end, from 4 to 2.
    b.setLength(2);
    EXPECT_EQ(b.bytes(), (Bytes{1, 2}));
    EXPECT_EQ(b.position(), 2u);
    b.setPosition(0);
    // The bytes cut off earlier, 3 and 4, must not reappear when the buffer grows again.
    b.setLength(4);
    EXPECT_EQ(b.bytes(), (Bytes{1, 2, 0, 0}));
    EXPECT_EQ(b.position(), 0u);
    EXPECT_EQ(b.bytesAvailable(), 4u);

    b.clear();
    EXPECT_EQ(b.length(), 0u);
    EXPECT_EQ(b.position(), 0u);
}

TEST(ByteBufferTest, WriteUTFRefusesMoreThan65535Bytes) {
    ByteBuffer b;
    b.writeUTF(std::string(65535, 'x'));
    EXPECT_EQ(b.length(), 65537u);
    // The two-byte length cannot hold 65536. The refusal must come before anything is written, so
    // the buffer keeps its 65535 + 2 bytes.
    EXPECT_THROW(b.writeUTF(std::string(65536, 'x')), std::length_error);
    EXPECT_EQ(b.length(), 65537u);
}

TEST(ByteBufferTest, WriteBytesMayCopyFromItself) {
    ByteBuffer b(Bytes{1, 2, 3});
    b.setPosition(3);
    // The source is the buffer's own storage, which may move while it grows. Each round appends
    // the whole content and doubles it, from 3 to 3 * 64 = 192 bytes.
    for (int i = 0; i < 6; ++i) b.writeBytes({b.data(), b.length()});
    ASSERT_EQ(b.length(), 3u << 6);
    for (size_t i = 0; i < b.length(); ++i) ASSERT_EQ(b.bytes()[i], i % 3 + 1) << i;
}

}  // namespace
}  // namespace tessaly::platform
