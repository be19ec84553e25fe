#include "utils/Random.h"

#include <algorithm>
#include <random>

namespace tessaly {

namespace {
constexpr double INV_65535 = 1.0 / 65535;
}  // namespace

double Random::platformUniform() {
    static std::mt19937_64 engine{std::random_device{}()};
    // 53 random bits scaled down: exactly [0, 1), unlike some real distributions that can yield 1.
    return static_cast<double>(engine() >> 11) * 0x1.0p-53;
}

void Random::randomize(const std::function<double()>& uniform) {
    uniform();
    const int count = static_cast<int>(20 * uniform() + 4);
    for (int i = 0; i < count; ++i) {
        _seed = static_cast<uint32_t>(uniform() * 4294967295.0);
    }
}

uint32_t Random::step() {
    _seed = 214013u * _seed + 2531011u;
    return _seed;
}

int32_t Random::mix(uint32_t state) {
    // Arithmetic shift on purpose: the sign bits cancel and the result stays non-negative.
    const auto s = static_cast<int32_t>(state);
    return s ^ (s >> 15);
}

bool Random::fromScript(double& value) {
    if (!_script || _script->empty()) return false;
    value = _script->front();
    _script->pop_front();
    return true;
}

int32_t Random::nextInt(int32_t a, int32_t b) {
    if (double v = 0; fromScript(v)) {
        const auto x = static_cast<int64_t>(v);
        return static_cast<int32_t>(std::clamp<int64_t>(x, std::min(a, b), std::max(a, b)));
    }
    const int64_t x = mix(step());
    const int64_t n = static_cast<int64_t>(b) - a + 1;
    if (n == 0) return 0;
    // With b < a - 1 the remainder keeps the sign of x, so the result lies above a. The sum can
    // only leave the 32-bit range for absurd bounds; it wraps like the integer it is stored in.
    return static_cast<int32_t>(a + x % n);
}

double Random::probability() {
    if (double v = 0; fromScript(v)) return v;
    return top16(step()) * INV_65535 * 0.9999999999;
}

bool Random::nextBool(double chance) {
    return probability() < chance;
}

double Random::nextNumber(double a, double b) {
    if (double v = 0; fromScript(v)) return v;
    return a + top16(step()) * INV_65535 * (b - a);
}

std::string Random::nextString(int32_t length) {
    std::string text;
    if (length <= 0) return text;
    text.reserve(static_cast<std::size_t>(length));
    for (int32_t i = 0; i < length; ++i) {
        text += CHARS[static_cast<std::size_t>(nextInt(0, static_cast<int32_t>(CHARS.size()) - 1))];
    }
    return text;
}

}  // namespace tessaly
