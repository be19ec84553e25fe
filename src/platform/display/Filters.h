#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace tessaly::platform::display {

// How far an effect can reach past the pixels of what it filters, per side.
struct Insets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// An effect applied to the rendered picture of a branch, in device pixels. Filters are shared
// between objects and never change once made.
class BitmapFilter {
public:
    virtual ~BitmapFilter() = default;
    virtual Insets padding() const { return {}; }
    // How far at most the pixels a filtered pixel depends on lie from it, so that a part of a
    // picture with this much around it filters alone as within the whole; negative when a
    // pixel may depend on any other.
    virtual int reach() const { return -1; }
    // Filters premultiplied 0xAARRGGBB pixels in place; stride in pixels. The caller has already
    // left the padding around the picture.
    virtual void apply(uint32_t* px, int w, int h, int stride) const = 0;
    // The same filtering of the picture at from into to, of the same size, whatever to held
    // (toCleared: it holds zeros, so its pixels left zero need no writing): for a filter that
    // can read one picture and write another, cheaper than a copy and apply.
    virtual void applyFrom(const uint32_t* from, int fromStride, uint32_t* to, int w, int h, int toStride,
                           bool toCleared = false) const;
};

// A box blur of 2 * floor(blur / 2) + 1 pixels, run quality times (3 passes look Gaussian).
class BlurFilter : public BitmapFilter {
public:
    BlurFilter(double blurX = 4, double blurY = 4, int quality = 1) : blurX(blurX), blurY(blurY), quality(quality) {}
    Insets padding() const override;
    int reach() const override;
    void apply(uint32_t* px, int w, int h, int stride) const override;
    void applyFrom(const uint32_t* from, int fromStride, uint32_t* to, int w, int h, int toStride,
                   bool toCleared = false) const override;

    double blurX, blurY;
    int quality;
};

// The object's silhouette, blurred, tinted and offset by distance along angle (degrees,
// clockwise from the right), under the object or, when inner, inside its edges.
class DropShadowFilter : public BitmapFilter {
public:
    DropShadowFilter(double distance = 4, double angle = 45, uint32_t color = 0, double alpha = 1, double blurX = 4,
                     double blurY = 4, double strength = 1, int quality = 1, bool inner = false, bool knockout = false,
                     bool hideObject = false)
        : distance(distance), angle(angle), color(color), alpha(alpha), blurX(blurX), blurY(blurY),
          strength(strength), quality(quality), inner(inner), knockout(knockout), hideObject(hideObject) {}
    Insets padding() const override;
    void apply(uint32_t* px, int w, int h, int stride) const override;

    double distance, angle;
    uint32_t color;
    double alpha, blurX, blurY, strength;
    int quality;
    bool inner, knockout, hideObject;
};

class GlowFilter : public DropShadowFilter {
public:
    GlowFilter(uint32_t color = 0xFF0000, double alpha = 1, double blurX = 6, double blurY = 6, double strength = 2,
               int quality = 1, bool inner = false, bool knockout = false)
        : DropShadowFilter(0, 0, color, alpha, blurX, blurY, strength, quality, inner, knockout) {}
};

enum class BevelType { INNER, OUTER, FULL };

// Light from the angle side: edges facing it get the highlight, the others the shadow.
class BevelFilter : public BitmapFilter {
public:
    BevelFilter(double distance = 4, double angle = 45, uint32_t highlightColor = 0xFFFFFF, double highlightAlpha = 1,
                uint32_t shadowColor = 0, double shadowAlpha = 1, double blurX = 4, double blurY = 4,
                double strength = 1, int quality = 1, BevelType type = BevelType::INNER, bool knockout = false);
    Insets padding() const override;
    void apply(uint32_t* px, int w, int h, int stride) const override;

    double distance, angle;
    double blurX, blurY, strength;
    int quality;
    BevelType type;
    bool knockout;

protected:
    // Colour along the shadow-to-highlight axis: index 0 full shadow, 128 flat, 255 full
    // highlight; premultiplied.
    std::array<uint32_t, 256> _ramp{};
};

// The bevel with its colours taken from a gradient (ratios 0..255 along the ramp).
class GradientBevelFilter : public BevelFilter {
public:
    GradientBevelFilter(double distance, double angle, std::vector<uint32_t> colors, std::vector<double> alphas,
                        std::vector<int> ratios, double blurX = 4, double blurY = 4, double strength = 1,
                        int quality = 1, BevelType type = BevelType::INNER, bool knockout = false);
};

// Each output channel is m[row*5+0] R + m[+1] G + m[+2] B + m[+3] A + m[+4] (offset in 0..255),
// rows R, G, B, A, on straight colour.
class ColorMatrixFilter : public BitmapFilter {
public:
    explicit ColorMatrixFilter(std::array<double, 20> matrix) : matrix(matrix) {}
    void apply(uint32_t* px, int w, int h, int stride) const override;
    std::array<double, 20> matrix;
};

}  // namespace tessaly::platform::display
