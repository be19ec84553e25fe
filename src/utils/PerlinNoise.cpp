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
    if (width <= 0 || height <= 0 || field.size() < static_cast<size_t>(width) * height) return;
    // Each cell: its diagonal neighbours / 16 + its side neighbours / 8 + itself / 4, the cells
    // before it in the pass already replaced. The left neighbour, replaced a moment ago, is
    // added last, so a cell waits on the one before it for one product and one sum alone (the
    // quarters, eighths and sixteenths are exact products). In a field one row high the rows
    // above and below are the row itself.
    for (int p = 0; p < passes; ++p) {
        for (int y = 0; y < height; ++y) {
            double* row = field.data() + static_cast<size_t>(y) * width;
            const double* up = field.data() + static_cast<size_t>(y == 0 ? height - 1 : y - 1) * width;
            const double* down = field.data() + static_cast<size_t>(y == height - 1 ? 0 : y + 1) * width;
            auto rest = [&](int x, int left, int right) {
                return (up[left] + up[right] + down[left] + down[right]) * 0.0625 +
                       (row[right] + up[x] + down[x]) * 0.125 + row[x] * 0.25;
            };
            // The new left neighbour stays at hand rather than being read back from the row.
            double left = row[width - 1] * 0.125 + rest(0, width - 1, width > 1 ? 1 : 0);
            row[0] = left;
            int x = 1;
            // Two cells from the one before them at once (the second's eighth of the first is
            // the first's parts taken an eighth), where the rows above and below are other rows
            // and so hold nothing of this one that is still to change.
            if (up != row)
                for (; x + 1 < width - 1; x += 2) {
                    const double first = rest(x, x - 1, x + 1);
                    const double second = rest(x + 1, x, x + 2);
                    row[x] = left * 0.125 + first;
                    left = left * 0.015625 + (first * 0.125 + second);
                    row[x + 1] = left;
                }
            for (; x < width - 1; ++x) {
                left = left * 0.125 + rest(x, x - 1, x + 1);
                row[x] = left;
            }
            if (width > 1) row[width - 1] = left * 0.125 + rest(width - 1, width - 2, 0);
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
