/*
 * Packs and unpacks fixed-width numbers by shifting single bytes, so the result does not depend on
 * the machine's own byte order; the read and write functions work at a pointer without a bounds
 * check, while the put functions append to a vector.
 */
#pragma once
#include <bit>
#include <cstdint>
#include <vector>

// The byte order of the light buffers: most significant byte first.
namespace tessaly::big_endian {

// Widening before the shift keeps a top byte such as 0xFF out of the sign bit of int.
inline uint32_t readU32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}
inline int32_t readI32(const uint8_t* p) { return static_cast<int32_t>(readU32(p)); }
// The bytes FF FE give -2.
inline int16_t readI16(const uint8_t* p) { return static_cast<int16_t>(uint16_t(p[0]) << 8 | p[1]); }
inline double readDouble(const uint8_t* p) {
    return std::bit_cast<double>(uint64_t(readU32(p)) << 32 | readU32(p + 4));
}

inline void writeU32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v >> 24), p[1] = uint8_t(v >> 16), p[2] = uint8_t(v >> 8), p[3] = uint8_t(v);
}

inline void putU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v >> 8));
    out.push_back(uint8_t(v));
}
inline void putU32(std::vector<uint8_t>& out, uint32_t v) {
    putU16(out, uint16_t(v >> 16));
    putU16(out, uint16_t(v));
}
inline void putDouble(std::vector<uint8_t>& out, double v) {
    const uint64_t bits = std::bit_cast<uint64_t>(v);
    putU32(out, uint32_t(bits >> 32));
    putU32(out, uint32_t(bits));
}

}  // namespace tessaly::big_endian
