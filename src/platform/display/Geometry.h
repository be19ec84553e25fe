#pragma once
#include "utils/Point.h"

namespace tessaly::platform::display {

// Axis-aligned rectangle; an empty one (width or height <= 0) unites as nothing.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(double px, double py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    bool intersects(const Rect& o) const;
    Rect intersection(const Rect& o) const;
    Rect united(const Rect& o) const;
    Rect inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }
    // The smallest whole-pixel rectangle that covers this one.
    Rect roundedOut() const;
    bool operator==(const Rect& o) const = default;
};

// 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Scale, then rotate (radians), then translate.
    static Matrix box(double sx, double sy, double rotation, double x, double y);
    // The matrix that maps the unit gradient square (-819.2 .. 819.2 both ways) onto a box
    // of w x h at (x, y), turned by rotation radians.
    static Matrix gradientBox(double w, double h, double rotation = 0, double x = 0, double y = 0);

    // this applied first, then other.
    Matrix then(const Matrix& other) const;
    Matrix inverted() const;
    Point apply(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
    Point apply(const Point& p) const { return apply(p.x, p.y); }
    Rect applyToRect(const Rect& r) const;
    // Without the translation.
    Matrix linear() const { return {a, b, c, d, 0, 0}; }
    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
    bool sameLinear(const Matrix& o) const { return a == o.a && b == o.b && c == o.c && d == o.d; }
    // No rotation or skew, scales positive.
    bool axisAligned() const { return b == 0 && c == 0 && a > 0 && d > 0; }
    bool operator==(const Matrix& o) const = default;
};

}  // namespace tessaly::platform::display
