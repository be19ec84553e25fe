#pragma once
#include <zlib.h>

#include <cstddef>
#include <stdexcept>
#include <string>

namespace tessaly {

// A zlib call that did not give the expected code: the library's message when it left one,
// the operation and the code, e.g. "incorrect header check inflate error: -3".
class ZStreamError : public std::runtime_error {
public:
    ZStreamError(const std::string& message, int code) : std::runtime_error(message), code(code) {}
    const int code;
};

// The step size shared by the wrappers: no library call is offered more input, nor given more
// output space, than this, so the cost of one call is bounded whatever the stream's size.
class ZlibBase {
public:
    static constexpr int DEFAULT_BUFFER_SIZE = 1024;
    static constexpr int WINDOW_BITS = 15;
    static constexpr int MEMORY_LEVEL = 8;

    explicit ZlibBase(int bufferSize = DEFAULT_BUFFER_SIZE);
    int bufferSize() const { return _bufferSize; }

    // Returns when `code` is Z_OK, else throws ZStreamError.
    static void checkError(const z_stream& stream, int code, const char* operation);

protected:
    int _bufferSize;
};

}  // namespace tessaly
