#pragma once
#include <zlib.h>

#include <cstdint>
#include <vector>

#include "utils/zlib/ZlibBase.h"

namespace tessaly {

// A zlib stream that is ended once: by end(), which checks the result, or by the destructor
// when an error or an early drop left it open.
struct DeflateStream {
    DeflateStream() {
        int code = deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, ZlibBase::WINDOW_BITS, ZlibBase::MEMORY_LEVEL,
                                Z_DEFAULT_STRATEGY);
        ZlibBase::checkError(z, code, "deflateInit");
        open = true;
    }
    ~DeflateStream() {
        if (open) deflateEnd(&z);
    }
    DeflateStream(const DeflateStream&) = delete;
    DeflateStream& operator=(const DeflateStream&) = delete;
    void end() {
        open = false;
        ZlibBase::checkError(z, deflateEnd(&z), "deflateEnd");
    }
    z_stream z{};
    bool open = false;
};

struct InflateStream {
    InflateStream() {
        ZlibBase::checkError(z, inflateInit2(&z, ZlibBase::WINDOW_BITS), "inflateInit");
        open = true;
    }
    ~InflateStream() {
        if (open) inflateEnd(&z);
    }
    InflateStream(const InflateStream&) = delete;
    InflateStream& operator=(const InflateStream&) = delete;
    void end() {
        open = false;
        ZlibBase::checkError(z, inflateEnd(&z), "inflateEnd");
    }
    z_stream z{};
    bool open = false;
};

// One library call: the next `inputBytes` of `input` after what the stream took, and `room` bytes
// of output space at the end of `output`, which keeps what was produced.
template <typename Call>
int stepStream(z_stream& z, const std::vector<uint8_t>& input, size_t inputBytes, std::vector<uint8_t>& output,
               size_t room, Call call) {
    const size_t start = output.size();
    output.resize(start + room);
    z.next_in = const_cast<Bytef*>(input.data() + z.total_in);
    z.avail_in = uInt(inputBytes);
    z.next_out = output.data() + start;
    z.avail_out = uInt(room);
    int code = call(&z);
    output.resize(start + room - z.avail_out);
    return code;
}

}  // namespace tessaly
