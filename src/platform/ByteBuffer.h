#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly::platform {

// A read that wanted more bytes than remain. The buffer is left as it was.
class EndOfDataError : public std::runtime_error {
public:
    EndOfDataError() : std::runtime_error("End of file was encountered.") {}
};

// Growable big-endian byte buffer with one cursor for reading and writing. Writes overwrite at
// the cursor and grow the buffer as needed (a cursor beyond the end pads with zeros first);
// reads never go past the end.
class ByteBuffer {
public:
    ByteBuffer() = default;
    explicit ByteBuffer(std::vector<uint8_t> bytes) : _bytes(std::move(bytes)) {}

    size_t position() const { return _position; }
    void setPosition(size_t value) { _position = value; }
    size_t length() const { return _bytes.size(); }
    // Grows with zeros or truncates; a cursor past the new end moves to the end.
    void setLength(size_t value);
    size_t bytesAvailable() const { return _position < _bytes.size() ? _bytes.size() - _position : 0; }

    uint8_t* data() { return _bytes.data(); }
    const uint8_t* data() const { return _bytes.data(); }
    const std::vector<uint8_t>& bytes() const { return _bytes; }
    void clear();

    void writeBoolean(bool value);
    void writeByte(int32_t value);  // low 8 bits
    void writeShort(int32_t value);  // low 16 bits
    void writeInt(int32_t value);
    void writeUnsignedInt(uint32_t value);
    void writeFloat(float value);
    void writeDouble(double value);
    // 16-bit length prefix, then the UTF-8 bytes; throws std::length_error over 65535 bytes.
    void writeUTF(std::string_view text);
    void writeUTFBytes(std::string_view text);
    void writeBytes(std::span<const uint8_t> bytes);

    bool readBoolean();
    int8_t readByte();
    uint8_t readUnsignedByte();
    int16_t readShort();
    uint16_t readUnsignedShort();
    int32_t readInt();
    uint32_t readUnsignedInt();
    float readFloat();
    double readDouble();
    std::string readUTF();
    std::string readUTFBytes(size_t count);
    std::vector<uint8_t> readBytes(size_t count);
    // Everything from the cursor to the end.
    std::vector<uint8_t> readRemaining();

private:
    void put(const uint8_t* src, size_t count);
    const uint8_t* take(size_t count);
    uint64_t readBigEndian(size_t count);
    void writeBigEndian(uint64_t value, size_t count);

    std::vector<uint8_t> _bytes;
    size_t _position = 0;
};

}  // namespace tessaly::platform
