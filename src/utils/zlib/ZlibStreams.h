#pragma once
#include <zlib.h>

#include <cstdint>
#include <vector>

#include "utils/zlib/ZlibBase.h"

namespace tessaly {

// A zlib stream that is ended once: by end(), which checks the result, or by the destructor
// when an error or an early drop left it open. `Calls` names the direction's init and end.
template <class Calls>
struct OwnedZStream {
    OwnedZStream() {
        ZlibBase::checkError(z, Calls::init(z), Calls::INIT_NAME);
        open = true;
    }
    ~OwnedZStream() {
        if (open) Calls::end(z);
    }
    OwnedZStream(const OwnedZStream&) = delete;
    OwnedZStream& operator=(const OwnedZStream&) = delete;
    void end() {
        open = false;
        ZlibBase::checkError(z, Calls::end(z), Calls::END_NAME);
    }
    z_stream z{};
    bool open = false;
};

struct DeflateCalls {
    static int init(z_stream& z) {
        return deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, ZlibBase::WINDOW_BITS, ZlibBase::MEMORY_LEVEL,
                            Z_DEFAULT_STRATEGY);
    }
    static int end(z_stream& z) { return deflateEnd(&z); }
    static constexpr const char* INIT_NAME = "deflateInit";
    static constexpr const char* END_NAME = "deflateEnd";
};

struct InflateCalls {
    static int init(z_stream& z) { return inflateInit2(&z, ZlibBase::WINDOW_BITS); }
    static int end(z_stream& z) { return inflateEnd(&z); }
    static constexpr const char* INIT_NAME = "inflateInit";
    static constexpr const char* END_NAME = "inflateEnd";
};

// Classes of their own rather than aliases, so that headers can declare them ahead.
struct DeflateStream : OwnedZStream<DeflateCalls> {};
struct InflateStream : OwnedZStream<InflateCalls> {};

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
