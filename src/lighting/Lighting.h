#pragma once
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
    static uint32_t interpolateColor(uint32_t c1, uint32_t c2, double t);
};

// One cell of the light window.
struct Light {
    uint32_t value = 0;  // 0xFFRRGGBB once a blend touched it, else 0
    double naturalLightness = 0;
    double magmaLightness = 0;
    double coreLightness = 0;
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
    // Calls visit(cell, weight) for every cell of the area that a light of the radius centred
    // on rectangle cell (x, y) reaches with a non-zero weight, rows outer.
    template <class Visit>
    void forEachLitCell(const Area& a, int x, int y, int radius, Visit visit) {
        const int n = 2 * radius - 1;
        const double* shape = _lightCircleShapes[size_t(radius - MIN_LIGHT_RADIUS)].data();
        for (int w = a.top; w < a.bottom; ++w) {
            const double* shapeRow = shape + size_t(w - y + radius - 1) * size_t(n);
            Light* cells = _lights.data() + size_t(w - lightTilesY) * size_t(lightTilesWidth);
            for (int c = a.left; c < a.right; ++c)
                if (const double s = shapeRow[c - x + radius - 1]; s != 0) visit(cells[c - lightTilesX], s);
        }
    }
    double& lightnessOf(Light& cell, int kind) const;

    std::vector<Light> _lights;
    std::array<std::vector<double>, SHAPES> _lightCircleShapes;
};

}  // namespace tessaly
