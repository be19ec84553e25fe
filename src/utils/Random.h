#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// The game's one pseudo-random stream: a linear congruential state shared by every consumer.
// Each draw advances the state once, then derives its result from the new state.
class Random final {
public:
    Random() = delete;

    static constexpr std::string_view CHARS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

    // A uniform real in [0, 1) from the platform.
    static double platformUniform();

    // Seeds the state from `uniform`, a source of reals in [0, 1).
    static void randomize(const std::function<double()>& uniform = platformUniform);

    // a to b, both included; 0 when b == a - 1; a to a + |n| - 1 when b < a - 1.
    static int32_t nextInt(int32_t a, int32_t b);
    // 0 to 0.9999999999, never 1.
    static double probability();
    // True with the given chance.
    static bool nextBool(double chance = 0.5);
    // a to b, b itself included.
    static double nextNumber(double a, double b);
    static std::string nextString(int32_t length = 16);

    // One of the elements; null for an empty list (the state advances either way).
    template <class T>
    static const T* getValue(const std::vector<T>& list) {
        double scripted = 0;
        const int32_t x = fromScript(scripted) ? static_cast<int32_t>(scripted) : mix(step());
        if (list.empty()) return nullptr;
        return &list[static_cast<std::size_t>(x) % list.size()];
    }

    // For tests, which need a known stream.
    static void setSeed(uint32_t value) { _seed = value; }
    static uint32_t seed() { return _seed; }
    // For tests that need given outcomes: while a script is set, each draw takes its next value
    // instead of stepping the state (probability and nextNumber return it, nextInt returns it
    // truncated and kept within the bounds, getValue takes it as the index). An empty script
    // lets the stream go on as usual.
    static void setScript(std::deque<double>* script) { _script = script; }

private:
    static uint32_t step();
    static int32_t mix(uint32_t state);
    static double top16(uint32_t state) { return static_cast<double>(state >> 16); }

    static bool fromScript(double& value);

    static inline uint32_t _seed = 0;
    static inline std::deque<double>* _script = nullptr;
};

}  // namespace tessaly
