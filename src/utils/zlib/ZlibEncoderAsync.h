#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "utils/zlib/ZlibBase.h"

namespace tessaly {

struct DeflateStream;

// Deflates one bounded step per call, so a large buffer can be compressed a slice per frame:
// begin once, then step until `complete`; the stream is then in `resultData`.
class ZlibEncoderAsync : public ZlibBase {
public:
    explicit ZlibEncoderAsync(int bufferSize = DEFAULT_BUFFER_SIZE);
    ~ZlibEncoderAsync();

    // Keeps a view of `input`: it must outlive the encoding unchanged. Throws ZStreamError.
    void beginEncodeAsync(const std::vector<uint8_t>& input);
    // One library call. Throws ZStreamError; the encoder is then unusable.
    void updateEncodeAsync();

    bool complete = false;
    std::vector<uint8_t> resultData;

private:
    const std::vector<uint8_t>* _input = nullptr;
    std::unique_ptr<DeflateStream> _stream;
};

}  // namespace tessaly
