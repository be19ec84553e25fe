#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tessaly {

// The colour blend of the light field: each channel moved from c1 toward c2 by t and truncated,
// returned with the top byte 0xFF. A factor above 1 counts as 1, so light never overshoots its
// colour however strong a source is.
class MathExLight final {
public:
    MathExLight() = delete;
    // Inline: the light pass calls it for every lit cell of every light.
    static uint32_t interpolateColor(uint32_t c1, uint32_t c2, double t) {
        if (t > 1) t = 1;
        const double u = 1 - t;
        const auto channel = [&](int shift) {
            return uint32_t(int(double((c1 >> shift) & 0xFF) * u + double((c2 >> shift) & 0xFF) * t));
        };
        return 0xFF000000u | channel(16) << 16 | channel(8) << 8 | channel(0);
    }
};

// The light of every cell of the window around the view, from three big-endian input buffers
// into one result buffer. It reads and writes nothing else, so one instance may run on another
// thread while its owner keeps off its buffers.
//
// Inputs (all numbers big-endian):
//   mainLightsInfo    56 bytes: window column and row inside the lights rectangle (int32 each),
//                     then radius (int32), colour (uint32) and lightness (double) of sky, magma
//                     and core in that order
//   specialLightsInfo one flag byte per rectangle cell, row-major: 1 sky, 2 magma, 4 core
//   lightsInfo        17-byte records: column, row (int16, rectangle cells), radius (int8),
//                     colour (uint32), lightness (double)
// Result: one uint32 0xFFRRGGBB per window cell, row-major.
class Lighting {
public:
    static constexpr int MIN_LIGHT_RADIUS = 5;
    static constexpr int MAX_LIGHT_RADIUS = 15;
    static constexpr int LIGHT_TILES_RADIUS = 2;
    static constexpr int NATURAL_SPECIAL_LIGHT_TYPE = 1;
    static constexpr int MAGMA_SPECIAL_LIGHT_TYPE = 2;
    static constexpr int CORE_SPECIAL_LIGHT_TYPE = 4;
    static constexpr int DEFAULT_WIDTH = 800;
    static constexpr int DEFAULT_HEIGHT = 640;
    static constexpr size_t MAIN_INFO_SIZE = 56;
    static constexpr size_t RECORD_SIZE = 17;

    // Sized for a view of width x height pixels.
    explicit Lighting(int width = DEFAULT_WIDTH, int height = DEFAULT_HEIGHT);
    virtual ~Lighting() = default;

    // Takes the view's new size in pixels; the owner sizes its buffers to match.
    virtual void updateVariables(int width, int height);
    // One pass. Buffers smaller than the sizes ask for give an all-dark result instead of a read
    // past their end; a trailing part record is ignored.
    void calculateLight();

    // The falloff weight at offset (dx, dy) from a light of the radius, clamped into 5-15: 1 at
    // the centre, 0 from the rim outward.
    double shape(int radius, int dx, int dy) const;
    static int clampRadius(int radius);

    int width = DEFAULT_WIDTH, height = DEFAULT_HEIGHT;
    int widthInTiles = 0, heightInTiles = 0;
    int lightTilesWidth = 0, lightTilesHeight = 0;
    int lightsRectWidth = 0, lightsRectHeight = 0;

    std::span<const uint8_t> mainLightsInfo;
    std::span<const uint8_t> specialLightsInfo;
    std::span<const uint8_t> lightsInfo;
    std::span<uint8_t> lightsResult;

    // What the last pass read from the main info.
    int lightTilesX = 0, lightTilesY = 0;
    int naturalRadius = 0, magmaRadius = 0, coreRadius = 0;
    uint32_t naturalColor = 0, magmaColor = 0, coreColor = 0;
    double naturalLightness = 0, magmaLightness = 0, coreLightness = 0;

private:
    static constexpr int SHAPES = MAX_LIGHT_RADIUS - MIN_LIGHT_RADIUS + 1;

    void readMainInfo();
    void addSpecialLight(int kind, int x, int y, int radius, double lightness);
    void addCircleLight(int x, int y, int radius, uint32_t color, double lightness);
    // The window's part of a light's square reach, right and bottom exclusive.
    struct Area {
        int left, right, top, bottom;
    };
    Area clipToWindow(int x, int y, int radius) const;
    // Calls visit(cells, weights, count) for each row of the area that a light of the radius
    // centred on rectangle cell (x, y) reaches, with the row's first window cell and the weights
    // from there: only the cells of non-zero weight, which are one run in every row of a circle.
    template <class Visit>
    void forEachLitRow(const Area& a, int x, int y, int radius, Visit visit) {
        const size_t shapeIndex = size_t(radius - MIN_LIGHT_RADIUS);
        const int n = 2 * radius - 1;
        const double* shape = _lightCircleShapes[shapeIndex].data();
        const auto& spans = _shapeSpans[shapeIndex];
        for (int w = a.top; w < a.bottom; ++w) {
            const int row = w - y + radius - 1;
            const int from = std::max(a.left, x - (radius - 1) + spans[size_t(row)].first);
            const int to = std::min(a.right, x - (radius - 1) + spans[size_t(row)].second);
            if (from >= to) continue;
            visit(size_t(w - lightTilesY) * size_t(lightTilesWidth) + size_t(from - lightTilesX),
                  shape + size_t(row) * size_t(n) + size_t(from - x + radius - 1), to - from);
        }
    }
    std::vector<double>& lightnessOf(int kind);

    // The window's cells, one array per quantity so the passes run over contiguous rows.
    std::vector<uint32_t> _values;  // 0xFFRRGGBB once a blend touched the cell, else 0
    std::vector<double> _naturalLightness, _magmaLightness, _coreLightness;
    std::array<std::vector<double>, SHAPES> _lightCircleShapes;
    // Per shape row, the columns [first, second) of non-zero weight.
    std::array<std::vector<std::pair<int, int>>, SHAPES> _shapeSpans;
};

}  // namespace tessaly
