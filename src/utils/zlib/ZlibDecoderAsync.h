#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "utils/zlib/ZlibBase.h"

namespace tessaly {

struct InflateStream;

// Inflates one bounded step per call: begin once, then step until `complete`; the inflated
// bytes are then in `resultData`. Bytes after the stream's end are ignored; input that ends
// before the stream does completes with what was produced, and `truncated` tells so.
class ZlibDecoderAsync : public ZlibBase {
public:
    explicit ZlibDecoderAsync(int bufferSize = DEFAULT_BUFFER_SIZE);
    ~ZlibDecoderAsync();

    // Keeps a view of `input`: it must outlive the decoding unchanged. Throws ZStreamError.
    void beginDecodeAsync(const std::vector<uint8_t>& input);
    // One library call. Throws ZStreamError (damaged data: code Z_DATA_ERROR; Z_BUF_ERROR once
    // the output passes `maxOutput`, with `tooLarge` set); the decoder is then unusable.
    void updateDecodeAsync();
    // Bytes inflated so far, kept or not.
    size_t inflatedBytes() const { return _inflated; }

    // Output beyond this is refused, so a hostile stream cannot take the machine's memory.
    size_t maxOutput = SIZE_MAX;
    bool tooLarge = false;
    // False: each step's output is dropped once counted, so the stream's inflated size is
    // found in the memory of one step.
    bool keepOutput = true;
    // Room taken for the output at the start. A caller that knows about how large the result is
    // saves the regrowth of a buffer built a step at a time, which costs half again the inflate.
    size_t expectedOutput = 0;
    bool complete = false;
    // The input ran out before the stream's end.
    bool truncated = false;
    std::vector<uint8_t> resultData;

private:
    void finish(bool cutShort);

    const std::vector<uint8_t>* _input = nullptr;
    std::unique_ptr<InflateStream> _stream;
    bool _outputWasFull = false;
    size_t _inflated = 0;
};

}  // namespace tessaly
