#pragma once
// STAND-IN: replaced by the debug console (utils/console/Console.h).
#include <string>

namespace tessaly {

class Console {
public:
    virtual ~Console() = default;
    virtual void writeResult(const std::string& /*text*/) {}
};

}  // namespace tessaly
