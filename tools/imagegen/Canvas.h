#pragma once
// A small raster for pixel art: integer shapes on a pixel grid, a 1-px dark outline, light from
// the top left, and whole-number enlargement.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ImageDecoder.h"

namespace tessaly::imagegen {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba&) const = default;
    constexpr bool clear() const { return a == 0; }
};

constexpr Rgba rgb(uint32_t hex, uint8_t a = 255) {
    return {uint8_t(hex >> 16), uint8_t(hex >> 8), uint8_t(hex), a};
}

// The one palette every picture is drawn from.
namespace pal {
inline constexpr Rgba NONE{};
inline constexpr Rgba INK = rgb(0x1c1626);  // outline
inline constexpr Rgba G1 = rgb(0x34303f), G2 = rgb(0x4d4a5c), G3 = rgb(0x6f6d80), G4 = rgb(0x9896a8),
                      G5 = rgb(0xc4c3d0), G6 = rgb(0xecebf2);
inline constexpr Rgba B1 = rgb(0x3e2519), B2 = rgb(0x63402a), B3 = rgb(0x8c5e3a), B4 = rgb(0xb98a58),
                      B5 = rgb(0xe2c08e);
inline constexpr Rgba R1 = rgb(0x5e1d24), R2 = rgb(0xa12f34), R3 = rgb(0xdd4d3e), R4 = rgb(0xf59179);
inline constexpr Rgba O1 = rgb(0xc4621c), O2 = rgb(0xf29a2e), Y1 = rgb(0xf7d154), Y2 = rgb(0xfff3a8);
inline constexpr Rgba N1 = rgb(0x1f4a30), N2 = rgb(0x2f7b3f), N3 = rgb(0x5bbf4a), N4 = rgb(0xaee67a);
inline constexpr Rgba U1 = rgb(0x1c2b5c), U2 = rgb(0x2d5ca6), U3 = rgb(0x4b95e3), U4 = rgb(0x93d5f7);
inline constexpr Rgba P1 = rgb(0x3b2060), P2 = rgb(0x6b3ea6), P3 = rgb(0xa577e6);
inline constexpr Rgba C1 = rgb(0x3ec9c0);
inline constexpr Rgba S1 = rgb(0xf2c29c), S2 = rgb(0xc98a62);
inline constexpr Rgba W = rgb(0xffffff);
}  // namespace pal

// A light, a middle and a dark tone of one material.
struct Ramp {
    Rgba light, mid, dark;
};

Rgba mix(Rgba a, Rgba b, double t);
Rgba withAlpha(Rgba c, uint8_t a);

struct Pt {
    int x, y;
};

class Canvas {
public:
    Canvas() = default;
    Canvas(int w, int h) : _w(w), _h(h), _px(size_t(w) * h) {}

    int width() const { return _w; }
    int height() const { return _h; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < _w && y < _h; }
    Rgba get(int x, int y) const { return inside(x, y) ? _px[size_t(y) * _w + x] : Rgba{}; }
    void set(int x, int y, Rgba c) {
        if (inside(x, y)) _px[size_t(y) * _w + x] = c;
    }
    // Source-over with straight alpha.
    void blend(int x, int y, Rgba c);

    void fill(Rgba c);
    void rect(int x, int y, int w, int h, Rgba c);
    void frame(int x, int y, int w, int h, Rgba c);  // 1-px border
    void hline(int x0, int x1, int y, Rgba c);
    void vline(int x, int y0, int y1, Rgba c);
    void line(int x0, int y0, int x1, int y1, Rgba c);
    void thickLine(int x0, int y0, int x1, int y1, int thickness, Rgba c);
    void ellipse(int x, int y, int w, int h, Rgba c);  // filled, in the box
    void ring(int x, int y, int w, int h, int thickness, Rgba c);
    void polygon(const std::vector<Pt>& points, Rgba c);
    void roundRect(int x, int y, int w, int h, int r, Rgba c);
    // Blends the rectangle with a colour, keeping transparency.
    void tint(Rgba c, double t);

    // Opaque pixels next to transparency: top and left ones lighter, bottom and right ones darker.
    void shade(double light = 0.28, double dark = 0.28);
    // Transparent pixels outside the silhouette touching it (4-neighbours) take the colour;
    // `closeGaps` counts openings of up to 2 x closeGaps pixels between strokes as inside, so a
    // symbol's strokes keep the ground between them. Holes always stay clear.
    void outline(Rgba c = pal::INK, int closeGaps = 0);
    // The pixels inside the outer silhouette: opaque ones, enclosed holes, and with `closeGaps`
    // the narrow openings between strokes.
    std::vector<bool> silhouette(int closeGaps = 0) const;
    void blit(const Canvas& src, int x, int y);
    void replace(Rgba from, Rgba to);

    Canvas scaled(int factor) const;
    Canvas flippedH() const;
    Canvas region(int x, int y, int w, int h) const;
    // Every n-th pixel, or each pixel repeated: for looking at a large picture in a contact sheet,
    // and for a small shape drawn larger before its finish. The game's own pictures are never
    // shrunk.
    Canvas sampled(int w, int h) const;

    // Text in the named font, antialiased, top-left at (x, y); returns the drawn width.
    int text(const std::string& utf8, int x, int y, const std::string& font, double sizePx, Rgba c);
    static int textWidth(const std::string& utf8, const std::string& font, double sizePx);
    // Where the drawn glyphs of a text sit below its top-left: the top of their ink and their
    // baseline. Centring the span between them centres a line the same way in every script.
    struct TextSpan {
        int inkTop, baseline;
    };
    static TextSpan textSpan(const std::string& utf8, const std::string& font, double sizePx);

    platform::Image image() const;
    const std::vector<Rgba>& pixels() const { return _px; }

private:
    int _w = 0, _h = 0;
    std::vector<Rgba> _px;
};

// An ASCII sprite: one string per row, each character a colour from the legend, '.' or ' '
// transparent.
struct Legend {
    char key;
    Rgba colour;
};
Canvas sprite(const std::vector<std::string>& rows, const std::vector<Legend>& legend);

// A limb: every pixel whose centre lies within r of the segment from a to b.
void capsule(Canvas& c, double ax, double ay, double bx, double by, double r, Rgba colour);

// A deterministic stream for textures and scatter.
class Dice {
public:
    explicit Dice(uint64_t seed) : _s(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}
    uint32_t next();
    int range(int lo, int hi) { return lo + int(next() % uint32_t(hi - lo + 1)); }
    bool chance(double p) { return next() % 10000 < uint32_t(p * 10000); }

private:
    uint64_t _s;
};

uint64_t hashName(const std::string& s);

}  // namespace tessaly::imagegen
