/*
 * Stores and reads back numbers, strings and raw bytes in big-endian order through one shared
 * cursor. Every typed write ends in put(), which grows the storage and moves the cursor; reads go
 * through take(), which checks the remaining bytes before moving it. readUTF adds a check of its
 * own, because its record is consumed in two steps.
 */
#include "platform/ByteBuffer.h"

#include <bit>
#include <cstring>
#include <functional>

namespace tessaly::platform {

void ByteBuffer::setLength(size_t value) {
    _bytes.resize(value, 0);
    if (_position > value) _position = value;
}

void ByteBuffer::clear() {
    _bytes.clear();
    // resize and clear keep the capacity, so this asks for the memory back; the library may
    // decline.
    _bytes.shrink_to_fit();
    _position = 0;
}

void ByteBuffer::put(const uint8_t* src, size_t count) {
    // With the cursor at 10 in a 4-byte buffer, writing 2 bytes resizes to 12 and leaves bytes 4
    // to 9 zero. A write of nothing still pads up to the cursor.
    if (_position + count > _bytes.size()) _bytes.resize(_position + count, 0);
    // An empty source may have a null pointer, which memcpy must not be given even for zero bytes.
    if (count) std::memcpy(_bytes.data() + _position, src, count);
    _position += count;
}

// The pointer returned leads into the storage, so it holds only until the next call that resizes
// the buffer; callers here copy from it at once. The check comes before the cursor moves, so a
// throw changes nothing.
const uint8_t* ByteBuffer::take(size_t count) {
    if (count > bytesAvailable()) throw EndOfDataError();
    // A read of nothing, wherever the cursor stands, points at nothing rather than past the end.
    static constexpr uint8_t NOTHING = 0;
    if (count == 0) return &NOTHING;
    const uint8_t* p = _bytes.data() + _position;
    _position += count;
    return p;
}

// count must be at most 8, the size of the local array. For value 0x1234 and count 2 the shifts
// are 8 and 0, giving bytes 0x12, 0x34; higher bits are dropped.
void ByteBuffer::writeBigEndian(uint64_t value, size_t count) {
    uint8_t out[8];
    for (size_t i = 0; i < count; ++i) out[i] = static_cast<uint8_t>(value >> (8 * (count - 1 - i)));
    put(out, count);
}

uint64_t ByteBuffer::readBigEndian(size_t count) {
    const uint8_t* p = take(count);
    uint64_t value = 0;
    for (size_t i = 0; i < count; ++i) value = (value << 8) | p[i];
    return value;
}

void ByteBuffer::writeBoolean(bool value) { writeBigEndian(value ? 1 : 0, 1); }
void ByteBuffer::writeByte(int32_t value) { writeBigEndian(static_cast<uint32_t>(value), 1); }
void ByteBuffer::writeShort(int32_t value) { writeBigEndian(static_cast<uint32_t>(value), 2); }
void ByteBuffer::writeInt(int32_t value) { writeBigEndian(static_cast<uint32_t>(value), 4); }
void ByteBuffer::writeUnsignedInt(uint32_t value) { writeBigEndian(value, 4); }
// The bit pattern is stored, not a converted number: 1.0f becomes 3F 80 00 00.
void ByteBuffer::writeFloat(float value) { writeBigEndian(std::bit_cast<uint32_t>(value), 4); }
void ByteBuffer::writeDouble(double value) { writeBigEndian(std::bit_cast<uint64_t>(value), 8); }

void ByteBuffer::writeUTF(std::string_view text) {
    // Checked before anything is written, so a string that is too long leaves the buffer
    // untouched. The limit counts bytes, not characters.
    if (text.size() > 0xFFFF) throw std::length_error("String is too long for writeUTF.");
    writeBigEndian(text.size(), 2);
    writeUTFBytes(text);
}

void ByteBuffer::writeUTFBytes(std::string_view text) {
    put(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

void ByteBuffer::writeBytes(std::span<const uint8_t> bytes) {
    // The span may point into this buffer, which put() can reallocate.
    std::less<const uint8_t*> before;
    const uint8_t* begin = _bytes.data();
    if (!before(bytes.data(), begin) && before(bytes.data(), begin + _bytes.size())) {
        std::vector<uint8_t> copy(bytes.begin(), bytes.end());
        put(copy.data(), copy.size());
    } else {
        put(bytes.data(), bytes.size());
    }
}

bool ByteBuffer::readBoolean() { return readBigEndian(1) != 0; }
// The cast restores the sign: a stored 0xFF reads as -1 here and as 255 in readUnsignedByte.
int8_t ByteBuffer::readByte() { return static_cast<int8_t>(readBigEndian(1)); }
uint8_t ByteBuffer::readUnsignedByte() { return static_cast<uint8_t>(readBigEndian(1)); }
int16_t ByteBuffer::readShort() { return static_cast<int16_t>(readBigEndian(2)); }
uint16_t ByteBuffer::readUnsignedShort() { return static_cast<uint16_t>(readBigEndian(2)); }
int32_t ByteBuffer::readInt() { return static_cast<int32_t>(readBigEndian(4)); }
uint32_t ByteBuffer::readUnsignedInt() { return static_cast<uint32_t>(readBigEndian(4)); }
float ByteBuffer::readFloat() { return std::bit_cast<float>(static_cast<uint32_t>(readBigEndian(4))); }
double ByteBuffer::readDouble() { return std::bit_cast<double>(readBigEndian(8)); }

std::string ByteBuffer::readUTF() {
    // Check the whole record first so that a short one consumes not even its length prefix.
    if (bytesAvailable() < 2) throw EndOfDataError();
    // Prefix bytes 0x01, 0x02 give 1 * 256 + 2 = 258 bytes of text.
    size_t count = (size_t{_bytes[_position]} << 8) | _bytes[_position + 1];
    if (bytesAvailable() < 2 + count) throw EndOfDataError();
    _position += 2;
    return readUTFBytes(count);
}

std::string ByteBuffer::readUTFBytes(size_t count) {
    const uint8_t* p = take(count);
    return std::string(reinterpret_cast<const char*>(p), count);
}

std::vector<uint8_t> ByteBuffer::readBytes(size_t count) {
    const uint8_t* p = take(count);
    return std::vector<uint8_t>(p, p + count);
}

std::vector<uint8_t> ByteBuffer::readRemaining() { return readBytes(bytesAvailable()); }

}  // namespace tessaly::platform
