#pragma once
#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace tessaly {

// A command the console can run by name. It states how many arguments it takes, so the console
// can refuse a call that does not fit instead of letting the command guess.
class ConsoleCommand {
public:
    using Args = std::vector<std::string>;
    using Fn = std::function<void(const Args&)>;
    static constexpr std::size_t ANY = std::numeric_limits<std::size_t>::max();

    explicit ConsoleCommand(Fn fn, std::size_t minParams = 0, std::size_t maxParams = ANY)
        : _fn(std::move(fn)), _minParams(minParams), _maxParams(maxParams) {}

    bool accepts(std::size_t count) const { return count >= _minParams && count <= _maxParams; }
    void operator()(const Args& args) const { _fn(args); }

private:
    Fn _fn;
    std::size_t _minParams;
    std::size_t _maxParams;
};

}  // namespace tessaly
