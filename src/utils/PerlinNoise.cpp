#include "utils/PerlinNoise.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace tessaly {

namespace {
// The cosine blend's weight; the same expression as interpolate's, so a weight worked out once
// per column or row gives the very value a per-cell call would.
double blend(double t) { return (1 - std::cos(t * std::numbers::pi)) * 0.5; }
double mix(double a, double b, double f) { return a * (1 - f) + b * f; }
}  // namespace

double PerlinNoise::interpolate(double a, double b, double t) { return mix(a, b, blend(t)); }

std::vector<double> PerlinNoise::getNoise(int width, int height, int lowOctave, int highOctave, double persistence,
                                          int smoothing, const std::function<double()>& uniform) {
    if (width <= 0 || height <= 0 || height > width) throw std::invalid_argument("noise field of a bad size");
    if (lowOctave < 0 || highOctave < lowOctave || highOctave > 16) throw std::invalid_argument("noise octaves out of range");
    const int octaves = highOctave - lowOctave + 1;

    std::vector<std::vector<double>> lattices(static_cast<size_t>(octaves));
    for (int o = 0; o < octaves; ++o) {
        const int n = (1 << (lowOctave + o)) + 1;
        auto& lattice = lattices[static_cast<size_t>(o)];
        lattice.resize(static_cast<size_t>(n * n));
        for (double& v : lattice) v = uniform();
        // Wrap: the first column takes the last column's values, then the first row the last row's.
        for (int r = 0; r < n; ++r) lattice[static_cast<size_t>(r * n)] = lattice[static_cast<size_t>(r * n + n - 1)];
        for (int c = 0; c < n; ++c) lattice[static_cast<size_t>(c)] = lattice[static_cast<size_t>((n - 1) * n + c)];
    }

    std::vector<double> field(static_cast<size_t>(width) * height, 0.0);
    std::vector<int> gx(static_cast<size_t>(width)), gy(static_cast<size_t>(height));
    std::vector<double> fx(static_cast<size_t>(width)), fy(static_cast<size_t>(height));
    double weight = 1;
    for (int o = 0; o < octaves; ++o) {
        const int n = (1 << (lowOctave + o)) + 1;
        const double s = static_cast<double>(width) / (1 << (lowOctave + o));
        const auto& lattice = lattices[static_cast<size_t>(o)];
        auto place = [s](int i, std::vector<int>& g, std::vector<double>& f) {
            const int whole = static_cast<int>(i / s);
            g[static_cast<size_t>(i)] = whole;
            f[static_cast<size_t>(i)] = blend((i - whole * s) / s);
        };
        for (int x = 0; x < width; ++x) place(x, gx, fx);
        for (int y = 0; y < height; ++y) place(y, gy, fy);
        for (int y = 0; y < height; ++y) {
            const size_t top = static_cast<size_t>(gy[static_cast<size_t>(y)]) * n;
            const size_t bottom = top + static_cast<size_t>(n);
            const double wy = fy[static_cast<size_t>(y)];
            double* row = field.data() + static_cast<size_t>(y) * width;
            for (int x = 0; x < width; ++x) {
                const size_t c = static_cast<size_t>(gx[static_cast<size_t>(x)]);
                const double wx = fx[static_cast<size_t>(x)];
                const double upper = mix(lattice[top + c], lattice[top + c + 1], wx);
                const double lower = mix(lattice[bottom + c], lattice[bottom + c + 1], wx);
                row[x] += mix(upper, lower, wy) * weight;
            }
        }
        weight *= persistence;
    }
    smooth(width, height, field, smoothing);
    normalize(width, height, field);
    return field;
}

void PerlinNoise::smooth(int width, int height, std::vector<double>& field, int passes) {
    auto at = [&](int x, int y) -> double& { return field[static_cast<size_t>(y) * width + x]; };
    for (int p = 0; p < passes; ++p) {
        for (int y = 0; y < height; ++y) {
            const int up = y == 0 ? height - 1 : y - 1;
            const int down = y == height - 1 ? 0 : y + 1;
            for (int x = 0; x < width; ++x) {
                const int left = x == 0 ? width - 1 : x - 1;
                const int right = x == width - 1 ? 0 : x + 1;
                const double corners = (at(left, up) + at(right, up) + at(left, down) + at(right, down)) / 16;
                const double sides = (at(left, y) + at(right, y) + at(x, up) + at(x, down)) / 8;
                at(x, y) = corners + sides + at(x, y) / 4;
            }
        }
    }
}

void PerlinNoise::normalize(int width, int height, std::vector<double>& field, double low, double high) {
    const size_t count = static_cast<size_t>(width) * height;
    if (count == 0 || field.size() < count) return;
    const auto [least, most] = std::minmax_element(field.begin(), field.begin() + static_cast<std::ptrdiff_t>(count));
    const double smallest = *least, span = *most - *least;
    // A constant field has no spread to stretch: all of it is the low end, never 0 / 0.
    for (size_t i = 0; i < count; ++i) field[i] = span > 0 ? low + (field[i] - smallest) / span * (high - low) : low;
}

}  // namespace tessaly
