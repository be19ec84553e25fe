/*
 * Compresses a buffer across many calls and keeps the zlib stream between them: begin stores the
 * input's address and opens the stream, and each update makes one deflate call until the stream
 * ends.
 */
#include "utils/zlib/ZlibEncoderAsync.h"

#include <algorithm>

#include "utils/zlib/ZlibStreams.h"

namespace tessaly {

ZlibEncoderAsync::ZlibEncoderAsync(int bufferSize) : ZlibBase(bufferSize) {}
ZlibEncoderAsync::~ZlibEncoderAsync() = default;

void ZlibEncoderAsync::beginEncodeAsync(const std::vector<uint8_t>& input) {
    complete = false;
    _input = &input;
    _stream.reset();
    _stream = std::make_unique<DeflateStream>();
    resultData.clear();
}

void ZlibEncoderAsync::updateEncodeAsync() {
    if (complete || !_stream) return;
    z_stream& z = _stream->z;
    const size_t step = size_t(_bufferSize);
    // `total_in` counts what deflate really took, so input it left behind is offered again on the
    // next call.
    const size_t left = _input->size() - z.total_in;
    const bool finishing = left == 0;
    const int flush = finishing ? Z_FINISH : Z_NO_FLUSH;
    int code = stepStream(z, *_input, std::min(step, left), resultData, step, [flush](z_stream* s) { return deflate(s, flush); });
    if (finishing && code == Z_STREAM_END) {
        _stream->end();
        _stream.reset();
        complete = true;
        return;
    }
    checkError(z, code, "deflate");
}

}  // namespace tessaly
