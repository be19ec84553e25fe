#include "utils/zlib/ZlibDecoderAsync.h"

#include <algorithm>

#include "utils/zlib/ZlibStreams.h"

namespace tessaly {

ZlibDecoderAsync::ZlibDecoderAsync(int bufferSize) : ZlibBase(bufferSize) {}
ZlibDecoderAsync::~ZlibDecoderAsync() = default;

void ZlibDecoderAsync::beginDecodeAsync(const std::vector<uint8_t>& input) {
    complete = false;
    truncated = false;
    _input = &input;
    _stream.reset();
    _stream = std::make_unique<InflateStream>();
    resultData.clear();
    resultData.reserve(keepOutput ? std::min(expectedOutput, maxOutput) : size_t(_bufferSize));
    _outputWasFull = false;
    tooLarge = false;
    _inflated = 0;
}

void ZlibDecoderAsync::updateDecodeAsync() {
    if (complete || !_stream) return;
    z_stream& z = _stream->z;
    const size_t step = size_t(_bufferSize);
    const size_t left = _input->size() - z.total_in;
    // All input taken: the stream may still hold output that did not fit the last step, so it is
    // drained before the end of input counts as a cut-short stream.
    if (left == 0 && !_outputWasFull) {
        finish(true);
        return;
    }
    if (!keepOutput) resultData.clear();
    const size_t before = resultData.size();
    int code = stepStream(z, *_input, std::min(step, left), resultData, step, [](z_stream* s) { return inflate(s, Z_NO_FLUSH); });
    _outputWasFull = z.avail_out == 0;
    _inflated += resultData.size() - before;
    if (_inflated > maxOutput) {
        tooLarge = true;
        throw ZStreamError("inflate error: the output passes " + std::to_string(maxOutput) + " bytes", Z_BUF_ERROR);
    }
    if (code == Z_STREAM_END) {
        finish(false);
        return;
    }
    // Nothing more to give out and nothing left to take in: the input ended mid-stream.
    if (code == Z_BUF_ERROR && left == 0) {
        finish(true);
        return;
    }
    checkError(z, code, "inflate");
}

void ZlibDecoderAsync::finish(bool cutShort) {
    truncated = cutShort;
    _stream->end();
    _stream.reset();
    complete = true;
}

}  // namespace tessaly
