/*
 * Compresses a whole buffer in one call by feeding it to deflate piece by piece, then drawing out
 * what the library still holds.
 */
#include "utils/zlib/ZlibEncoder.h"

#include <algorithm>

#include "utils/zlib/ZlibStreams.h"

namespace tessaly {

std::vector<uint8_t> ZlibEncoder::encode(const std::vector<uint8_t>& input) const {
    DeflateStream stream;
    std::vector<uint8_t> output;
    const size_t step = size_t(_bufferSize);
    auto call = [&](size_t inputBytes, int flush) {
        return stepStream(stream.z, input, inputBytes, output, step, [flush](z_stream* z) { return deflate(z, flush); });
    };
    while (stream.z.total_in < input.size())
        checkError(stream.z, call(std::min(step, input.size() - stream.z.total_in), Z_NO_FLUSH), "deflate");
    // Z_FINISH returns Z_OK while the remaining output outgrows one step, so it is repeated until
    // Z_STREAM_END.
    for (;;) {
        int code = call(0, Z_FINISH);
        if (code == Z_STREAM_END) break;
        checkError(stream.z, code, "deflate");
    }
    stream.end();
    return output;
}

}  // namespace tessaly
