/*
 * Turns an RGBA image into a complete PNG file held in memory. The pixels are checked against the
 * dimensions, copied into one buffer of rows, deflated in a single zlib call and wrapped in
 * chunks. Chunks are appended straight to the output, so the order of the calls is the order in
 * the file.
 */
#include "platform/PngEncoder.h"

#include <zlib.h>

#include <stdexcept>
#include <string>

namespace tessaly::platform {

namespace {

// Most significant byte first, as PNG requires: 258 becomes 00 00 01 02.
void putU32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

void putChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
    putU32(out, static_cast<uint32_t>(data.size()));
    // The CRC covers type and data but not the length, so its start is marked after the length is
    // written.
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    putU32(out, static_cast<uint32_t>(crc));
}

}  // namespace

std::vector<uint8_t> encodePng(const Image& image, int level) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
        throw std::invalid_argument("encodePng: image size does not match its pixels");

    // Rows are stored unfiltered (filter byte 0): the bytes then depend only on the pixels and
    // the zlib level, and atlases with large empty areas compress well enough anyway.
    const size_t stride = static_cast<size_t>(image.width) * 4;
    // A 2x2 image has stride 8 and gives 2 * (8 + 1) = 18 bytes here.
    std::vector<uint8_t> raw;
    raw.reserve((stride + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);
        const uint8_t* row = image.rgba.data() + y * stride;
        raw.insert(raw.end(), row, row + stride);
    }
    // Worst-case size going in; compress2 overwrites it with the real length, hence the resize
    // below. A level outside -1 to 9 fails there and throws.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), level) != Z_OK)
        throw std::runtime_error("encodePng: compression failed");
    packed.resize(packedSize);

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    putU32(header, static_cast<uint32_t>(image.width));
    putU32(header, static_cast<uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter set, no interlace
    putChunk(out, "IHDR", header);
    putChunk(out, "IDAT", packed);
    // Even without data this takes 12 bytes: length 0, type and CRC.
    putChunk(out, "IEND", {});
    return out;
}

}  // namespace tessaly::platform
