#pragma once
#include <functional>
#include <vector>

namespace tessaly {

// The smooth random fields that the ground line and the caves are cut from: a value noise of
// square lattices, one per octave, blended by cosine, summed with a persistence weight,
// smoothed with a wrap-around kernel and stretched to 0 .. 1.
class PerlinNoise final {
public:
    PerlinNoise() = delete;

    // width x height values row by row (cell (x, y) at y * width + x), the smallest exactly 0
    // and the largest exactly 1; a field with nothing to tell apart is all 0. The lattices are
    // drawn from `uniform` (reals in [0, 1)). The height must not pass the width, the lattices
    // being laid out by the width; bad sizes or octaves throw std::invalid_argument.
    static std::vector<double> getNoise(int width, int height, int lowOctave, int highOctave, double persistence,
                                        int smoothing, const std::function<double()>& uniform);

    static double interpolate(double a, double b, double t);
    // In place; each cell takes its new value at once, so later cells see it.
    static void smooth(int width, int height, std::vector<double>& field, int passes);
    static void normalize(int width, int height, std::vector<double>& field, double low = 0, double high = 1);
};

}  // namespace tessaly
