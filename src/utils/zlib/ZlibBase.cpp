/*
 * Rejects buffer sizes below 1 and turns zlib codes other than Z_OK into a ZStreamError; that
 * includes Z_STREAM_END, which callers must handle before checkError().
 */
#include "utils/zlib/ZlibBase.h"

namespace tessaly {

ZlibBase::ZlibBase(int bufferSize) : _bufferSize(bufferSize) {
    if (bufferSize < 1) throw std::invalid_argument("zlib step size must be at least 1");
}

void ZlibBase::checkError(const z_stream& stream, int code, const char* operation) {
    if (code == Z_OK) return;
    std::string message = stream.msg ? std::string(stream.msg) + " " : "";
    message += std::string(operation) + " error: " + std::to_string(code);
    throw ZStreamError(message, code);
}

}  // namespace tessaly
