#pragma once
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Geometry.h"

namespace tessaly::platform::display {

class BitmapData;
class DisplayObject;

enum class GradientType { LINEAR, RADIAL };
enum class SpreadMethod { PAD, REFLECT, REPEAT };

struct GradientStyle {
    GradientType type = GradientType::LINEAR;
    std::vector<uint32_t> colors;  // 0xRRGGBB
    std::vector<double> alphas;    // 0..1
    std::vector<int> ratios;       // 0..255
    // Maps the unit gradient square (-819.2 .. 819.2) onto the drawing; see Matrix::gradientBox.
    Matrix matrix;
    SpreadMethod spread = SpreadMethod::PAD;
    bool operator==(const GradientStyle&) const = default;
};

struct LineStyle {
    double thickness = 0;  // 0 is a one-pixel hairline whatever the scale
    uint32_t color = 0;
    double alpha = 1;
};

// A vector drawing as a list of commands, replayed whenever it is drawn. Shapes drawn between
// a beginFill and the next beginFill or endFill make one fill with the even-odd rule; lines
// follow the line style in force when each segment was added.
class Graphics {
public:
    explicit Graphics(DisplayObject* owner = nullptr) : _owner(owner) {}
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    void clear();
    void beginFill(uint32_t color, double alpha = 1);
    void beginGradientFill(const GradientStyle& style);
    // The bitmap placed by matrix (image pixels to drawing coordinates); with repeat it tiles
    // everywhere, without it the edge pixels extend. smooth picks bilinear over nearest.
    void beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const Matrix& matrix = {}, bool repeat = true,
                         bool smooth = false);
    void endFill();
    // No argument: lines off.
    void lineStyle();
    void lineStyle(double thickness, uint32_t color = 0, double alpha = 1);

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double cx, double cy, double x, double y);
    void drawRect(double x, double y, double w, double h);
    // Corner ellipse of ew x eh (eh = ew when 0).
    void drawRoundRect(double x, double y, double w, double h, double ew, double eh = 0);
    void drawCircle(double x, double y, double r);
    void drawEllipse(double x, double y, double w, double h);

    bool empty() const { return _cmds.empty(); }
    Rect bounds() const;
    bool hitTest(double x, double y) const;
    // Replays the drawing into cr (whose matrix is already the drawing's transform).
    void render(cairo_t* cr, double alpha) const;
    // Draws the drawing at full opacity under m onto target, an image surface that cr draws on
    // clipped to the whole-pixel rectangle clip. A drawing met again unchanged under the same m
    // is painted from the picture it was rasterised to, wherever that gives the very pixels
    // replaying it would; false when the caller must replay it instead.
    bool drawKept(cairo_t* cr, const Matrix& m, const Rect& clip, cairo_surface_t* target);
    size_t keptPictureBytes() const;

private:
    enum class Op { FILL_SOLID, FILL_GRADIENT, FILL_BITMAP, END_FILL, LINE_STYLE, LINE_NONE, MOVE, LINE, CURVE, RECT, ROUND_RECT, ELLIPSE };
    struct Cmd {
        Op op;
        double v[6] = {0, 0, 0, 0, 0, 0};
        uint32_t color = 0;
        size_t style = 0;  // index into _gradients or _bitmaps
        bool operator==(const Cmd&) const = default;
    };
    struct BitmapFill {
        std::shared_ptr<BitmapData> bitmap;
        Matrix matrix;
        bool repeat;
        bool smooth;
        bool operator==(const BitmapFill&) const = default;
    };
    void push(Cmd c);
    void changed();
    // Whether the commands so far begin the ones the picture was drawn from.
    bool pictureStillAhead() const;
    bool samePictureKey(const Matrix& m) const;
    Rect pictureArea(const Matrix& m) const;
    void rasterise(const Rect& area);
    void replay(cairo_t* cr, double alpha, bool forHit, double hx, double hy, bool* hit) const;

    DisplayObject* _owner;
    std::vector<Cmd> _cmds;
    std::vector<GradientStyle> _gradients;
    std::vector<BitmapFill> _bitmaps;
    mutable std::optional<Rect> _bounds;

    // The drawing rasterised onto blank pixels: device pixels from (x, y), drawn under m from
    // these commands and bitmap versions. The key is remembered at the first draw and the
    // picture made at the second, so a drawing that changes every frame is never rasterised
    // for nothing; a drawing cleared and drawn again the same keeps it.
    struct Picture {
        cairo_surface_t* surface = nullptr;
        Matrix m;
        int x = 0, y = 0;
        std::vector<Cmd> cmds;
        std::vector<GradientStyle> gradients;
        std::vector<BitmapFill> bitmaps;
        std::vector<uint64_t> bitmapVersions;
        // Painted pixels whose replayed value depends on what lies beneath (edges, translucent
        // parts), relative to (x, y): the picture stands in for the replay only where these
        // fall on blank pixels.
        std::vector<std::pair<uint16_t, uint16_t>> seeThrough;
        bool refused = false;
        ~Picture();
    };
    std::unique_ptr<Picture> _picture;
};

}  // namespace tessaly::platform::display
