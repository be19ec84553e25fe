/*
 * Turns sky, magma and core flags plus a list of point lights into one colour per window cell. The
 * constructor tabulates falloff weights per radius, and updateVariables sizes the working arrays
 * for the view. Each calculateLight pass then reads the window position, gathers the strongest
 * special light per cell in three lightness arrays, blends point lights into the colour array and
 * finally lays the special colours over it. Clipping uses the window position, so the main info
 * must be read before any light is added.
 */
#include "lighting/Lighting.h"

#include <algorithm>

#include "lighting/BigEndian.h"

namespace tessaly {

namespace be = big_endian;

// The weight tables depend on radius alone, so a later updateVariables leaves them as they are.
Lighting::Lighting(int viewWidth, int viewHeight) {
    updateVariables(viewWidth, viewHeight);
    for (int r = MIN_LIGHT_RADIUS; r <= MAX_LIGHT_RADIUS; ++r) {
        const int n = 2 * r - 1;
        std::vector<double>& shape = _lightCircleShapes[size_t(r - MIN_LIGHT_RADIUS)];
        shape.assign(size_t(n) * size_t(n), 0);
        // k is the raw falloff at distance r and m rescales what lies above it, so the weight is 1
        // at the centre and 0 at the rim. For r = 5, k is 1/2.25 and m is 1.8, which gives about
        // 0.2 four cells out.
        const double k = 1 / (1 + r * r / 20.0), m = 1 / (1 - k);
        for (int dy = -(r - 1); dy <= r - 1; ++dy)
            for (int dx = -(r - 1); dx <= r - 1; ++dx) {
                const int d2 = dx * dx + dy * dy;
                if (d2 <= r * r) shape[size_t(dx + r - 1) + size_t(dy + r - 1) * size_t(n)] = (1 / (1 + d2 / 20.0) - k) * m;
            }
        auto& spans = _shapeSpans[size_t(r - MIN_LIGHT_RADIUS)];
        spans.assign(size_t(n), {0, 0});
        for (int row = 0; row < n; ++row) {
            const double* weights = shape.data() + size_t(row) * size_t(n);
            int first = 0, last = n;
            while (first < n && weights[first] == 0) ++first;
            while (last > first && weights[last - 1] == 0) --last;
            // Cells exactly on the rim weigh 0 and are trimmed as well: for r = 5 the top row
            // keeps columns 2 to 6, stored as {2, 7}.
            spans[size_t(row)] = {first, last};
        }
    }
}

void Lighting::updateVariables(int viewWidth, int viewHeight) {
    width = viewWidth;
    height = viewHeight;
    // A partly visible tile counts as a whole one: 800 pixels give 25 tiles, 801 give 26.
    widthInTiles = (std::max(0, viewWidth) + 31) / 32;
    heightInTiles = (std::max(0, viewHeight) + 31) / 32;
    lightTilesWidth = 2 * LIGHT_TILES_RADIUS + widthInTiles;
    lightTilesHeight = 2 * LIGHT_TILES_RADIUS + heightInTiles;
    lightsRectWidth = 2 * MAX_LIGHT_RADIUS + lightTilesWidth;
    lightsRectHeight = 2 * MAX_LIGHT_RADIUS + lightTilesHeight;
    const size_t cells = size_t(lightTilesWidth) * size_t(lightTilesHeight);
    _values.assign(cells, 0);
    _naturalLightness.assign(cells, 0);
    _magmaLightness.assign(cells, 0);
    _coreLightness.assign(cells, 0);
}

int Lighting::clampRadius(int radius) { return std::clamp(radius, MIN_LIGHT_RADIUS, MAX_LIGHT_RADIUS); }

double Lighting::shape(int radius, int dx, int dy) const {
    const int r = clampRadius(radius);
    // Offsets outside the table must return here, because the index below would land in another
    // row or past the end.
    if (dx <= -r || dx >= r || dy <= -r || dy >= r) return 0;
    return _lightCircleShapes[size_t(r - MIN_LIGHT_RADIUS)][size_t(dx + r - 1) + size_t(dy + r - 1) * size_t(2 * r - 1)];
}

// Has no size check of its own; calculateLight tests for MAIN_INFO_SIZE first.
void Lighting::readMainInfo() {
    const uint8_t* p = mainLightsInfo.data();
    lightTilesX = be::readI32(p);
    lightTilesY = be::readI32(p + 4);
    naturalRadius = be::readI32(p + 8);
    naturalColor = be::readU32(p + 12);
    naturalLightness = be::readDouble(p + 16);
    magmaRadius = be::readI32(p + 24);
    magmaColor = be::readU32(p + 28);
    magmaLightness = be::readDouble(p + 32);
    coreRadius = be::readI32(p + 40);
    coreColor = be::readU32(p + 44);
    coreLightness = be::readDouble(p + 48);
}

void Lighting::calculateLight() {
    const size_t cells = _values.size();
    const size_t rectCells = size_t(lightsRectWidth) * size_t(lightsRectHeight);
    if (lightsResult.size() < cells * 4) return;
    // Lights accumulate on what the cells hold, so leftovers of the previous pass would show
    // through.
    std::fill(_values.begin(), _values.end(), 0);
    for (auto* lightness : {&_naturalLightness, &_magmaLightness, &_coreLightness})
        std::fill(lightness->begin(), lightness->end(), 0.0);
    if (mainLightsInfo.size() < MAIN_INFO_SIZE || specialLightsInfo.size() < rectCells) {
        std::fill_n(lightsResult.begin(), cells * 4, uint8_t(0));
        return;
    }
    readMainInfo();
    // A window placed outside its rectangle is a caller's fault; keep every cell index inside.
    lightTilesX = std::clamp(lightTilesX, 0, lightsRectWidth - lightTilesWidth);
    lightTilesY = std::clamp(lightTilesY, 0, lightsRectHeight - lightTilesHeight);

    struct Kind {
        int bit, radius;
        double lightness;
    };
    // Radii are clamped here because addSpecialLight uses them unchecked to pick a weight table.
    const Kind kinds[] = {{NATURAL_SPECIAL_LIGHT_TYPE, clampRadius(naturalRadius), naturalLightness},
                          {MAGMA_SPECIAL_LIGHT_TYPE, clampRadius(magmaRadius), magmaLightness},
                          {CORE_SPECIAL_LIGHT_TYPE, clampRadius(coreRadius), coreLightness}};
    const uint8_t* flags = specialLightsInfo.data();
    for (int y = 0; y < lightsRectHeight; ++y) {
        const uint8_t* row = flags + size_t(y) * size_t(lightsRectWidth);
        for (int x = 0; x < lightsRectWidth; ++x) {
            const int f = row[x];
            if (!f) continue;
            for (const Kind& k : kinds) {
                if (!(f & k.bit)) continue;
                // The weight at the full radius is 0, so radius 5 reaches 4 cells: with the window
                // starting at column 15, a source in column 11 counts and one in column 10 does
                // not.
                const int reach = k.radius - 1;
                if (x + reach >= lightTilesX && x - reach < lightTilesX + lightTilesWidth && y + reach >= lightTilesY &&
                    y - reach < lightTilesY + lightTilesHeight)
                    addSpecialLight(k.bit, x, y, k.radius, k.lightness);
            }
        }
    }

    const size_t records = lightsInfo.size() / RECORD_SIZE;
    for (size_t i = 0; i < records; ++i) {
        const uint8_t* p = lightsInfo.data() + i * RECORD_SIZE;
        // Records blend in buffer order, and a later light covers part of an earlier one, so
        // reordering them changes the colours.
        addCircleLight(be::readI16(p), be::readI16(p + 2), static_cast<int8_t>(p[4]), be::readU32(p + 5),
                       be::readDouble(p + 9));
    }

    uint8_t* out = lightsResult.data();
    for (size_t i = 0; i < cells; ++i) {
        uint32_t v = _values[i];
        // The sky goes last: where its lightness reaches 1, its colour replaces everything
        // beneath.
        if (magmaLightness != 0) v = MathExLight::interpolateColor(v, magmaColor, _magmaLightness[i]);
        if (coreLightness != 0) v = MathExLight::interpolateColor(v, coreColor, _coreLightness[i]);
        if (naturalLightness != 0) v = MathExLight::interpolateColor(v, naturalColor, _naturalLightness[i]);
        be::writeU32(out, v);
        out += 4;
    }
}

// A light that misses the window gives an area whose end is not past its start, which
// forEachLitRow visits as nothing.
Lighting::Area Lighting::clipToWindow(int x, int y, int radius) const {
    return {std::max(x - (radius - 1), lightTilesX), std::min(x + radius, lightTilesX + lightTilesWidth),
            std::max(y - (radius - 1), lightTilesY), std::min(y + radius, lightTilesY + lightTilesHeight)};
}

std::vector<double>& Lighting::lightnessOf(int kind) {
    if (kind == NATURAL_SPECIAL_LIGHT_TYPE) return _naturalLightness;
    return kind == MAGMA_SPECIAL_LIGHT_TYPE ? _magmaLightness : _coreLightness;
}

void Lighting::addSpecialLight(int kind, int x, int y, int radius, double lightness) {
    Area a = clipToWindow(x, y, radius);
    const uint8_t* flags = specialLightsInfo.data();
    const auto flag = [&](int cx, int cy) { return int(flags[size_t(cx) + size_t(cy) * size_t(lightsRectWidth)]); };
    // Light leaves a region of one kind only through its border: a side whose neighbour is
    // exactly this kind spreads nothing that way.
    if (a.left < x && x - 1 >= 0 && flag(x - 1, y) == kind) a.left = x;
    // The first test lets the cut only shrink the area; for a source right of the window it would
    // otherwise push the edge out again. The second keeps the neighbour lookup in this row.
    if (a.right > x + 1 && x + 1 < lightsRectWidth && flag(x + 1, y) == kind) a.right = x + 1;
    if (a.top < y && y - 1 >= 0 && flag(x, y - 1) == kind) a.top = y;
    if (a.bottom > y + 1 && y + 1 < lightsRectHeight && flag(x, y + 1) == kind) a.bottom = y + 1;
    double* field = lightnessOf(kind).data();
    forEachLitRow(a, x, y, radius, [&](size_t first, const double* weights, int count) {
        double* cells = field + first;
        // Taking the maximum keeps neighbouring sources from adding up, and makes their order
        // irrelevant.
        for (int i = 0; i < count; ++i) cells[i] = std::max(cells[i], weights[i] * lightness);
    });
}

void Lighting::addCircleLight(int x, int y, int radius, uint32_t color, double lightness) {
    radius = clampRadius(radius);
    forEachLitRow(clipToWindow(x, y, radius), x, y, radius, [&](size_t first, const double* weights, int count) {
        uint32_t* cells = _values.data() + first;
        // Overlapping lights do build up: at factor 0.5 a white light takes a channel from 0 to
        // 127, and a second one to 191.
        for (int i = 0; i < count; ++i) cells[i] = MathExLight::interpolateColor(cells[i], color, weights[i] * lightness);
    });
}

}  // namespace tessaly
