#pragma once
#include <deque>
#include <initializer_list>

#include "utils/Random.h"

namespace tessaly::test {

// Gives the shared Random the outcomes a test names, in order, for as long as it lives; after
// the last one the stream goes on from a fixed seed. The seed is put back afterwards.
class ScriptedRandom {
public:
    explicit ScriptedRandom(std::initializer_list<double> values = {}) : _values(values), _seed(Random::seed()) {
        Random::setSeed(12345);
        Random::setScript(&_values);
    }
    ~ScriptedRandom() {
        Random::setScript(nullptr);
        Random::setSeed(_seed);
    }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    ScriptedRandom& then(std::initializer_list<double> values) {
        _values.insert(_values.end(), values);
        return *this;
    }
    // Repeats one outcome.
    ScriptedRandom& repeat(double value, int times) {
        _values.insert(_values.end(), static_cast<size_t>(times), value);
        return *this;
    }
    size_t remaining() const { return _values.size(); }

private:
    std::deque<double> _values;
    uint32_t _seed;
};

}  // namespace tessaly::test
