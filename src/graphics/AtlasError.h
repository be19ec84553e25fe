#pragma once
#include <stdexcept>
#include <string>

namespace tessaly {

// A failed registry call: the message and the number identify which check refused it.
class AtlasError : public std::runtime_error {
public:
    AtlasError(const std::string& message, int code) : std::runtime_error(message), _code(code) {}
    int code() const { return _code; }

private:
    int _code;
};

}  // namespace tessaly
