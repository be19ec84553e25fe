/*
 * Computes with rectangles and affine transforms in doubles. The rectangle operations share one
 * rule, that an empty rectangle covers nothing, so it neither intersects nor widens a union. The
 * matrix operations build, chain and invert transforms, and applyToRect carries a rectangle
 * through one of them.
 */
#include "platform/display/Geometry.h"

#include <algorithm>
#include <cmath>

namespace tessaly::platform::display {

// The comparisons are strict, so rectangles that merely share an edge, such as x 0..10 and x
// 10..20, do not intersect.
bool Rect::intersects(const Rect& o) const {
    return !isEmpty() && !o.isEmpty() && x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
}

Rect Rect::intersection(const Rect& o) const {
    if (!intersects(o)) return {};
    double l = std::max(x, o.x), t = std::max(y, o.y);
    return {l, t, std::min(right(), o.right()) - l, std::min(bottom(), o.bottom()) - t};
}

Rect Rect::united(const Rect& o) const {
    if (isEmpty()) return o;
    if (o.isEmpty()) return *this;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
}

Rect Rect::roundedOut() const {
    if (isEmpty()) return {};
    double l = std::floor(x), t = std::floor(y);
    return {l, t, std::ceil(right()) - l, std::ceil(bottom()) - t};
}

Matrix Matrix::box(double sx, double sy, double rotation, double x, double y) {
    double cs = std::cos(rotation), sn = std::sin(rotation);
    return {sx * cs, sx * sn, -sy * sn, sy * cs, x, y};
}

// The square's side is 2 * 819.2 = 1638.4. With w = 200, x = 10 and no rotation, -819.2 maps to
// -100 + 110 = 10, the box's left edge. Rotation turns about the box's centre.
Matrix Matrix::gradientBox(double w, double h, double rotation, double x, double y) {
    Matrix m = box(w / 1638.4, h / 1638.4, rotation, 0, 0);
    m.tx = x + w / 2;
    m.ty = y + h / 2;
    return m;
}

Matrix Matrix::then(const Matrix& o) const {
    return {a * o.a + b * o.c,          a * o.b + b * o.d,          c * o.a + d * o.c,
            c * o.b + d * o.d,          tx * o.a + ty * o.c + o.tx, tx * o.b + ty * o.d + o.ty};
}

Matrix Matrix::inverted() const {
    double det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, -tx, -ty};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// Rotation or skew can make any corner the extreme one, so the result bounds all four.
Rect Matrix::applyToRect(const Rect& r) const {
    if (r.isEmpty()) return {};
    Point p[4] = {apply(r.x, r.y), apply(r.right(), r.y), apply(r.x, r.bottom()), apply(r.right(), r.bottom())};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (const auto& q : p) {
        l = std::min(l, q.x);
        t = std::min(t, q.y);
        rr = std::max(rr, q.x);
        bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
}

}  // namespace tessaly::platform::display
