#pragma once
#include <stdexcept>
#include <string>

namespace tessaly::platform {

// Raised at the failing GPU call once error checking is on, so the guarded draw can drop the frame.
class GpuError : public std::runtime_error {
public:
    GpuError(int code, const std::string& what) : std::runtime_error(what), _code(code) {}
    int code() const { return _code; }

private:
    int _code;
};

// Throws GpuError when the current context reports an error and checking is enabled.
void glCheck(const char* call);

}  // namespace tessaly::platform
