#include "platform/display/Filters.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <optional>
#include <system_error>
#include <thread>

namespace tessaly::platform::display {

namespace {

int radiusOf(double blur) { return blur < 2 ? 0 : int(blur / 2); }

// The same quotient worked out in sixteen-bit lanes, eight or sixteen bytes at a time:
// ((sum + add) * mul >> 16) >> shift, found for a window only when it gives every entry of the
// table, and the table serves otherwise.
struct LaneQuotient {
    bool ok = false;
    uint16_t add = 0, mul = 0;
    int shift = 0;
};

LaneQuotient laneQuotientFor(uint32_t div, const std::vector<uint8_t>& table) {
    const uint32_t most = 255 * div;
    for (int shift = 0; shift <= 8; ++shift) {
        const uint64_t mul = ((uint64_t(1) << (16 + shift)) + div - 1) / div;
        if (mul > 0xFFFF) break;
        // Half the window added first rounds to the nearest.
        const uint32_t add = div / 2;
        if (most + add > 0xFFFF) break;
        bool all = true;
        for (uint32_t sum = 0; sum <= most && all; ++sum) all = (((sum + add) * mul) >> (16 + shift)) == table[sum];
        if (all) return {true, uint16_t(add), uint16_t(mul), shift};
    }
    return {};
}

struct Quotients {
    const uint8_t* table;
    LaneQuotient lanes;
};

// Each sum a window of 2r+1 bytes can reach, divided by the window with rounding, so that an
// output byte is one lookup: (sum * inv + half) >> 24, as the passes always worked it out.
Quotients quotients(int r, std::vector<uint8_t>& own) {
    constexpr int KEPT = 64;
    thread_local std::vector<uint8_t> kept[KEPT + 1];
    thread_local LaneQuotient keptLanes[KEPT + 1];
    std::vector<uint8_t>& t = r <= KEPT ? kept[r] : own;
    const uint32_t div = 2 * r + 1;
    if (t.size() != 255 * size_t(div) + 1) {
        const uint32_t inv = (1u << 24) / div;
        t.resize(255 * size_t(div) + 1);
        for (size_t sum = 0; sum < t.size(); ++sum) t[sum] = uint8_t((uint64_t(sum) * inv + (1u << 23)) >> 24);
        if (r <= KEPT) keptLanes[r] = laneQuotientFor(div, t);
    }
    return {t.data(), r <= KEPT ? keptLanes[r] : LaneQuotient{}};
}

#ifdef __SSE2__
struct Lanes {
    __m128i add, mul, shift;
    explicit Lanes(const LaneQuotient& l)
        : add(_mm_set1_epi16(short(l.add))), mul(_mm_set1_epi16(short(l.mul))), shift(_mm_cvtsi32_si128(l.shift)) {}
    __m128i of(__m128i sums) const { return _mm_srl_epi16(_mm_mulhi_epu16(_mm_add_epi16(sums, add), mul), shift); }
};

__m128i fourBytes(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(v)), _mm_setzero_si128());
}
#endif

// Whether the n bytes from p, n a multiple of eight, are all zero.
bool allZero(const void* p, size_t n) {
    uint64_t any = 0;
    for (size_t i = 0; i < n; i += 8) {
        uint64_t v;
        std::memcpy(&v, static_cast<const uint8_t*>(p) + i, 8);
        any |= v;
    }
    return any == 0;
}

// The bytes of a row that may differ from zero, [lo, hi); all of them where samples outside
// the picture are not zero.
struct Span {
    size_t lo = 0, hi = 0;
    bool empty() const { return lo >= hi; }
    Span united(const Span& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        return {std::min(lo, o.lo), std::max(hi, o.hi)};
    }
};

Span nonZeroSpan(const uint8_t* row, size_t n) {
    size_t lo = 0, hi = n;
    while (lo + 8 <= n && allZero(row + lo, 8)) lo += 8;
    while (lo < n && row[lo] == 0) ++lo;
    if (lo == n) return {};
    while (hi >= lo + 8 && allZero(row + hi - 8, 8)) hi -= 8;
    while (row[hi - 1] == 0) --hi;
    return {lo, hi};
}

// One box pass along rows over C interleaved byte channels, for the rows from y0 to y1; samples
// outside read as edge. With an edge of zero a pixel whose window misses its row's span stays
// zero, so only the pixels around the span are worked, and the span grows by the radius.
// Read from another picture (src, not data), the pixels a row's window misses are cleared
// unless data holds zeros already: a picture left untouched costs no memory of its own.
template <int C>
void boxRows(const uint8_t* src, int srcStrideBytes, uint8_t* data, int w, int y0, int y1, int strideBytes, int r,
             uint8_t edge, std::vector<Span>& spans, const Quotients& quotient, bool dataCleared) {
    const uint8_t* q = quotient.table;
    std::vector<uint8_t> line;
    const bool apart = src != data && !dataCleared;
    const size_t rowBytes = static_cast<size_t>(w) * C;
    for (int y = y0; y < y1; ++y) {
        Span& span = spans[static_cast<size_t>(y)];
        uint8_t* row = data + static_cast<size_t>(y) * strideBytes;
        if (span.empty()) {
            if (apart) std::memset(row, 0, rowBytes);
            continue;
        }
        const uint8_t* source = src + static_cast<size_t>(y) * srcStrideBytes;
        const int first = edge ? 0 : std::max(0, int(span.lo / C) - r);
        const int last = edge ? w : std::min(w, int((span.hi + C - 1) / C) + r);
        if (apart) {
            std::memset(row, 0, static_cast<size_t>(first) * C);
            std::memset(row + static_cast<size_t>(last) * C, 0, rowBytes - static_cast<size_t>(last) * C);
        }
        // The source pixels from first - r to last + r, edge outside the row.
        const int from = first - r, to = last + r + 1;
        line.resize(static_cast<size_t>(to - from) * C);
        const int inFrom = std::max(from, 0), inTo = std::min(to, w);
        std::memset(line.data(), edge, static_cast<size_t>(inFrom - from) * C);
        std::memcpy(line.data() + static_cast<size_t>(inFrom - from) * C, source + static_cast<size_t>(inFrom) * C,
                    static_cast<size_t>(inTo - inFrom) * C);
        std::memset(line.data() + static_cast<size_t>(inTo - from) * C, edge, static_cast<size_t>(to - inTo) * C);
        span = {static_cast<size_t>(first) * C, static_cast<size_t>(last) * C};
#ifdef __SSE2__
        // A pixel's four channels side by side in one register.
        if (C == 4 && quotient.lanes.ok) {
            const Lanes lanes(quotient.lanes);
            __m128i sums = _mm_setzero_si128();
            for (int k = 0; k <= 2 * r; ++k) sums = _mm_add_epi16(sums, fourBytes(line.data() + size_t(k) * 4));
            const uint8_t* leaving = line.data();
            const uint8_t* coming = line.data() + static_cast<size_t>(2 * r + 1) * 4;
            uint8_t* out = row + static_cast<size_t>(first) * 4;
            for (int x = first; x < last; ++x, out += 4, coming += 4, leaving += 4) {
                const __m128i v = lanes.of(sums);
                const uint32_t o = uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(v, v)));
                std::memcpy(out, &o, 4);
                sums = _mm_add_epi16(sums, _mm_sub_epi16(fourBytes(coming), fourBytes(leaving)));
            }
            continue;
        }
#endif
        // line's first pixel is the first window's first.
        uint32_t sum[C];
        for (int c = 0; c < C; ++c) {
            sum[c] = 0;
            for (int k = 0; k <= 2 * r; ++k) sum[c] += line[static_cast<size_t>(k) * C + c];
        }
        const uint8_t* leaving = line.data();
        const uint8_t* coming = line.data() + static_cast<size_t>(2 * r + 1) * C;
        uint8_t* out = row + static_cast<size_t>(first) * C;
        for (int x = first; x < last; ++x) {
            for (int c = 0; c < C; ++c) {
                out[c] = q[sum[c]];
                sum[c] += uint32_t(coming[c]) - uint32_t(leaving[c]);
            }
            out += C, coming += C, leaving += C;
        }
    }
}

// The spans of rows outside the picture: all of it unless they read as zero.
Span spanAt(const std::vector<Span>& spans, int y, uint8_t edge, size_t rowBytes) {
    if (y >= 0 && y < int(spans.size())) return spans[static_cast<size_t>(y)];
    return edge ? Span{0, rowBytes} : Span{};
}

// Sums of a column band's bytes: added or taken off a row at a time, and divided out.
void addBytes(uint32_t* sums, const uint8_t* row, size_t n, uint32_t sign) {
    for (size_t i = 0; i < n; ++i) sums[i] += sign * row[i];
}

void divideOut(const uint32_t* sums, uint8_t* out, size_t n, const Quotients& q) {
    for (size_t i = 0; i < n; ++i) out[i] = q.table[sums[i]];
}

// In sixteen bits, which hold every sum whenever the quotient can be worked out in lanes.
void addBytes(uint16_t* sums, const uint8_t* row, size_t n, uint32_t sign) {
    size_t i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        auto* at = reinterpret_cast<__m128i*>(sums + i);
        const __m128i low = _mm_unpacklo_epi8(bytes, zero), high = _mm_unpackhi_epi8(bytes, zero);
        const __m128i s0 = _mm_loadu_si128(at), s1 = _mm_loadu_si128(at + 1);
        _mm_storeu_si128(at, sign == 1 ? _mm_add_epi16(s0, low) : _mm_sub_epi16(s0, low));
        _mm_storeu_si128(at + 1, sign == 1 ? _mm_add_epi16(s1, high) : _mm_sub_epi16(s1, high));
    }
#endif
    for (; i < n; ++i) sums[i] = uint16_t(sums[i] + sign * row[i]);
}

void divideOut(const uint16_t* sums, uint8_t* out, size_t n, const Quotients& q) {
    size_t i = 0;
#ifdef __SSE2__
    const Lanes lanes(q.lanes);
    for (; i + 16 <= n; i += 16) {
        const auto* at = reinterpret_cast<const __m128i*>(sums + i);
        const __m128i low = lanes.of(_mm_loadu_si128(at)), high = lanes.of(_mm_loadu_si128(at + 1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < n; ++i) out[i] = q.table[sums[i]];
}

// One box pass down the columns of bytes from c0 to c1, walking rows so that memory is read in
// order. Each row is worked only across the spans of the rows its window takes in; the
// originals of the rows already written are kept until they leave the window.
template <class Sum>
void boxColumns(uint8_t* data, int h, int strideBytes, size_t rowBytes, size_t c0, size_t c1, int r, uint8_t edge,
                const std::vector<Span>& source, const Quotients& q) {
    const size_t width = c1 - c0;
    auto spanOf = [&](int y) {
        const Span s = spanAt(source, y, edge, rowBytes);
        return Span{std::max(s.lo, c0), std::min(s.hi, c1)};
    };
    auto rowAt = [&](int y) { return data + static_cast<size_t>(y) * strideBytes; };
    std::vector<Sum> sums(width, 0);
    // Adds the row, whose byte i is row[i - origin], to the sums (sign 1) or takes it off (-1);
    // rows outside read as edge.
    auto addRow = [&](const uint8_t* row, size_t origin, const Span& span, uint32_t sign) {
        if (!row) {
            if (edge)
                for (size_t i = 0; i < width; ++i) sums[i] = Sum(sums[i] + sign * edge);
            return;
        }
        if (span.lo < span.hi) addBytes(&sums[span.lo - c0], row + span.lo - origin, span.hi - span.lo, sign);
    };
    const size_t slots = static_cast<size_t>(r) + 1;
    // Kept rows hold this band's bytes only, from c0.
    std::vector<uint8_t> kept(slots * width);
    std::vector<Span> keptSpans(slots);
    for (int k = -r; k <= r; ++k) addRow(k < 0 || k >= h ? nullptr : rowAt(k), 0, spanOf(k), 1);
    for (int y = 0; y < h; ++y) {
        Span window;
        for (int k = y - r; k <= y + r + 1; ++k) window = window.united(spanOf(k));
        const size_t slot = static_cast<size_t>(y) % slots;
        const Span own = spanOf(y);
        uint8_t* dst = rowAt(y);
        if (!own.empty()) std::memcpy(&kept[slot * width + own.lo - c0], dst + own.lo, own.hi - own.lo);
        keptSpans[slot] = own;
        if (window.empty()) continue;
        divideOut(&sums[window.lo - c0], dst + window.lo, window.hi - window.lo, q);
        const int in = y + r + 1, out = y - r;
        addRow(in < h ? rowAt(in) : nullptr, 0, spanOf(in), 1);
        const size_t outSlot = static_cast<size_t>(out) % slots;
        addRow(out >= 0 ? &kept[outSlot * width] : nullptr, c0, out >= 0 ? keptSpans[outSlot] : Span{}, uint32_t(-1));
    }
}

// A picture with this much paint is blurred by a few threads: the rows of a pass along rows,
// the columns of a pass down them, are each their own, so the bands give the pixels one thread
// would.
constexpr size_t PIXELS_FOR_THREADS = size_t(1) << 19;
constexpr size_t BANDS = 4;

// work(begin, end) over [0, count) in bands, on threads when split.
template <class Work>
void inBands(size_t count, bool split, const Work& work) {
    std::vector<std::thread> helpers;
    size_t begin = 0;
    if (split) {
        try {
            for (size_t band = 1; band < BANDS; ++band) {
                const size_t end = count * band / BANDS;
                helpers.emplace_back(work, begin, end);
                begin = end;
            }
        } catch (const std::system_error&) {
            // No thread to be had: this one does the rest.
        }
    }
    work(begin, count);
    for (auto& helper : helpers) helper.join();
}

// src: the picture to blur, data or another of the same size whose blur lands in data.
template <int C>
void boxBlur(const uint8_t* src, int srcStrideBytes, uint8_t* data, int w, int h, int strideBytes, double blurX,
             double blurY, int quality, uint8_t edge, bool dataCleared = false) {
    int rx = radiusOf(blurX), ry = radiusOf(blurY);
    const size_t rowBytes = static_cast<size_t>(w) * C;
    if (src != data && rx == 0) {
        for (int y = 0; y < h; ++y)
            std::memcpy(data + static_cast<size_t>(y) * strideBytes, src + static_cast<size_t>(y) * srcStrideBytes, rowBytes);
        src = data, srcStrideBytes = strideBytes;
    }
    std::vector<uint8_t> ownX, ownY;
    const Quotients qx = rx > 0 ? quotients(rx, ownX) : Quotients{};
    const Quotients qy = ry > 0 ? quotients(ry, ownY) : Quotients{};
    std::vector<Span> spans(static_cast<size_t>(h), Span{0, rowBytes});
    size_t held = rowBytes * static_cast<size_t>(h);
    if (!edge) {
        held = 0;
        for (int y = 0; y < h; ++y) {
            Span& span = spans[static_cast<size_t>(y)];
            span = nonZeroSpan(src + static_cast<size_t>(y) * srcStrideBytes, rowBytes);
            if (!span.empty()) held += span.hi - span.lo;
        }
    }
    // Counted in the bytes the spans hold: a full-window layer of a few panels along the
    // window's edges is blurred by one thread sooner than threads, which wait their turn on a
    // busy machine, are under way.
    const bool split = held >= PIXELS_FOR_THREADS * C;
    for (int q = 0; q < std::clamp(quality, 1, 15); ++q) {
        if (rx > 0) {
            inBands(static_cast<size_t>(h), split, [&](size_t y0, size_t y1) {
                boxRows<C>(src, srcStrideBytes, data, w, int(y0), int(y1), strideBytes, rx, edge, spans, qx, dataCleared);
            });
            src = data, srcStrideBytes = strideBytes;
        }
        if (ry > 0) {
            const std::vector<Span> source = spans;
            inBands(rowBytes, split, [&](size_t c0, size_t c1) {
                if (c0 >= c1) return;
                if (qy.lanes.ok) boxColumns<uint16_t>(data, h, strideBytes, rowBytes, c0, c1, ry, edge, source, qy);
                else boxColumns<uint32_t>(data, h, strideBytes, rowBytes, c0, c1, ry, edge, source, qy);
            });
            for (int y = 0; y < h; ++y) {
                Span window;
                for (int k = y - ry; k <= y + ry + 1; ++k) window = window.united(spanAt(source, k, edge, rowBytes));
                spans[static_cast<size_t>(y)] = window;
            }
        }
    }
}

std::vector<uint8_t> alphaPlane(const uint32_t* px, int w, int h, int stride) {
    std::vector<uint8_t> a(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const uint32_t* src = px + static_cast<size_t>(y) * stride;
        uint8_t* dst = a.data() + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x) dst[x] = uint8_t(src[x] >> 24);
    }
    return a;
}

// Colour premultiplied by a (0..255).
uint32_t tint(uint32_t rgb, uint32_t a) {
    if (a == 0) return 0;
    auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (mul((rgb >> 16) & 0xFF) << 16) | (mul((rgb >> 8) & 0xFF) << 8) | mul(rgb & 0xFF);
}

// Premultiplied pixel scaled by k / 255.
uint32_t scale(uint32_t px, uint32_t k) {
    if (k >= 255) return px;
    if (k == 0) return 0;
    uint32_t rb = (px & 0x00FF00FF) * k + 0x00800080;
    rb = ((rb + ((rb >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
    uint32_t ag = ((px >> 8) & 0x00FF00FF) * k + 0x00800080;
    ag = (ag + ((ag >> 8) & 0x00FF00FF)) & 0xFF00FF00;
    return rb | ag;
}

// Premultiplied sums of a layer and what shows through it never pass 255 a channel.
uint32_t add(uint32_t a, uint32_t b) { return a + b; }

// layer over dest.
uint32_t over(uint32_t layer, uint32_t dest) { return add(layer, scale(dest, 255 - (layer >> 24))); }

// layer drawn atop dest: only where dest is, dest's alpha kept.
uint32_t atop(uint32_t layer, uint32_t dest) {
    uint32_t da = dest >> 24, la = layer >> 24;
    uint32_t col = add(scale(layer, da), scale(dest, 255 - la)) & 0x00FFFFFF;
    return (da << 24) | col;
}

// The colour premultiplied by every alpha, looked up per pixel; the last colour's kept, as one
// glow or shadow usually serves many objects in turn.
const std::array<uint32_t, 256>& tints(uint32_t rgb) {
    thread_local std::array<uint32_t, 256> t{};
    thread_local std::optional<uint32_t> of;
    if (of != rgb) {
        for (uint32_t a = 0; a < 256; ++a) t[a] = tint(rgb, a);
        of = rgb;
    }
    return t;
}

uint8_t sampleAt(const std::vector<uint8_t>& plane, int w, int h, int x, int y, uint8_t edge) {
    return x < 0 || y < 0 || x >= w || y >= h ? edge : plane[static_cast<size_t>(y) * w + x];
}

void offsetOf(double distance, double angle, int& dx, int& dy) {
    double rad = angle * M_PI / 180.0;
    dx = int(std::lround(distance * std::cos(rad)));
    dy = int(std::lround(distance * std::sin(rad)));
}

uint32_t clamp255(double v) { return uint32_t(std::clamp(v, 0.0, 255.0) + 0.5); }

}  // namespace

void BitmapFilter::applyFrom(const uint32_t* from, int fromStride, uint32_t* to, int w, int h, int toStride,
                             bool) const {
    for (int y = 0; y < h; ++y)
        std::memcpy(to + static_cast<size_t>(y) * toStride, from + static_cast<size_t>(y) * fromStride, size_t(w) * 4);
    apply(to, w, h, toStride);
}

Insets BlurFilter::padding() const {
    int q = std::clamp(quality, 1, 15);
    int px = radiusOf(blurX) * q, py = radiusOf(blurY) * q;
    return {px, py, px, py};
}

int BlurFilter::reach() const {
    Insets p = padding();
    return std::max(p.left, p.top);
}

void BlurFilter::apply(uint32_t* px, int w, int h, int stride) const {
    auto* data = reinterpret_cast<uint8_t*>(px);
    boxBlur<4>(data, stride * 4, data, w, h, stride * 4, blurX, blurY, quality, 0);
}

void BlurFilter::applyFrom(const uint32_t* from, int fromStride, uint32_t* to, int w, int h, int toStride,
                           bool toCleared) const {
    boxBlur<4>(reinterpret_cast<const uint8_t*>(from), fromStride * 4, reinterpret_cast<uint8_t*>(to), w, h,
               toStride * 4, blurX, blurY, quality, 0, toCleared);
}

Insets DropShadowFilter::padding() const {
    if (inner) return {};
    int q = std::clamp(quality, 1, 15);
    int rx = radiusOf(blurX) * q, ry = radiusOf(blurY) * q, dx, dy;
    offsetOf(distance, angle, dx, dy);
    return {rx + std::max(0, -dx), ry + std::max(0, -dy), rx + std::max(0, dx), ry + std::max(0, dy)};
}

void DropShadowFilter::apply(uint32_t* px, int w, int h, int stride) const {
    std::vector<uint8_t> b = alphaPlane(px, w, h, stride);
    uint8_t edge = 0;
    if (inner) {
        for (auto& v : b) v = 255 - v;
        edge = 255;
    }
    boxBlur<1>(b.data(), w, b.data(), w, h, w, blurX, blurY, quality, edge);
    int dx, dy;
    offsetOf(distance, angle, dx, dy);
    const double k = strength * std::clamp(alpha, 0.0, 1.0);
    const auto& shade = tints(color);
    // The shadow's level for each blurred alpha, worked out once instead of at every pixel.
    std::array<uint8_t, 256> level{};
    for (int v = 0; v < 256; ++v) level[size_t(v)] = uint8_t(clamp255(v * k));
    const uint32_t outside = level[edge];
    // Only a plain outer shadow leaves a pixel untouched where the shadow is empty.
    auto each = [&](auto blend, bool emptyLeavesPixel = false) {
        // Columns [x0, x1) read the shifted plane; the rest of a row, and rows shifted off it, read edge.
        const int x0 = std::clamp(dx, 0, w), x1 = std::clamp(w + dx, x0, w);
        for (int y = 0; y < h; ++y) {
            const int sy = y - dy;
            uint32_t* out = px + static_cast<size_t>(y) * stride;
            if (sy < 0 || sy >= h) {
                for (int x = 0; x < w; ++x) blend(out[x], outside, shade[outside]);
                continue;
            }
            const uint8_t* from = &b[static_cast<size_t>(sy) * w];
            int x = 0;
            for (; x < x0; ++x) blend(out[x], outside, shade[outside]);
            for (; x < x1; ++x) {
                const uint32_t s = level[from[x - dx]];
                if (emptyLeavesPixel && s == 0) {
                    while (x + 9 <= x1 && allZero(from + (x + 1 - dx), 8)) x += 8;
                    continue;
                }
                blend(out[x], s, shade[s]);
            }
            for (; x < w; ++x) blend(out[x], outside, shade[outside]);
        }
    };
    if (inner && knockout) each([](uint32_t& p, uint32_t, uint32_t layer) { p = scale(layer, p >> 24); });
    else if (inner) each([](uint32_t& p, uint32_t, uint32_t layer) { p = atop(layer, p); });
    else if (knockout) each([](uint32_t& p, uint32_t, uint32_t layer) { p = scale(layer, 255 - (p >> 24)); });
    else if (hideObject) each([](uint32_t& p, uint32_t, uint32_t layer) { p = layer; });
    else
        each(
            [](uint32_t& p, uint32_t s, uint32_t layer) {
                if (s != 0 && (p >> 24) != 255) p = over(p, layer);
            },
            true);
}

BevelFilter::BevelFilter(double distance, double angle, uint32_t highlightColor, double highlightAlpha,
                         uint32_t shadowColor, double shadowAlpha, double blurX, double blurY, double strength,
                         int quality, BevelType type, bool knockout)
    : distance(distance), angle(angle), blurX(blurX), blurY(blurY), strength(strength), quality(quality), type(type),
      knockout(knockout) {
    for (int i = 0; i < 256; ++i) {
        if (i < 128) _ramp[i] = tint(shadowColor, clamp255((128 - i) / 128.0 * 255 * shadowAlpha));
        else _ramp[i] = tint(highlightColor, clamp255((i - 128) / 127.0 * 255 * highlightAlpha));
    }
}

GradientBevelFilter::GradientBevelFilter(double distance, double angle, std::vector<uint32_t> colors,
                                         std::vector<double> alphas, std::vector<int> ratios, double blurX,
                                         double blurY, double strength, int quality, BevelType type, bool knockout)
    : BevelFilter(distance, angle, 0, 0, 0, 0, blurX, blurY, strength, quality, type, knockout) {
    size_t n = std::min({colors.size(), alphas.size(), ratios.size()});
    for (int i = 0; i < 256; ++i) {
        if (n == 0) {
            _ramp[i] = 0;
            continue;
        }
        size_t hi = 0;
        while (hi < n && ratios[hi] < i) ++hi;
        auto at = [&](size_t k, double& r, double& g, double& b, double& a) {
            r = (colors[k] >> 16) & 0xFF, g = (colors[k] >> 8) & 0xFF, b = colors[k] & 0xFF, a = alphas[k];
        };
        double r, g, b, al;
        if (hi == 0) at(0, r, g, b, al);
        else if (hi == n) at(n - 1, r, g, b, al);
        else {
            double r0, g0, b0, a0, r1, g1, b1, a1;
            at(hi - 1, r0, g0, b0, a0);
            at(hi, r1, g1, b1, a1);
            double span = ratios[hi] - ratios[hi - 1];
            double t = span > 0 ? (i - ratios[hi - 1]) / span : 1;
            r = r0 + (r1 - r0) * t, g = g0 + (g1 - g0) * t, b = b0 + (b1 - b0) * t, al = a0 + (a1 - a0) * t;
        }
        uint32_t rgb = (clamp255(r) << 16) | (clamp255(g) << 8) | clamp255(b);
        _ramp[i] = tint(rgb, clamp255(al * 255));
    }
}

Insets BevelFilter::padding() const {
    if (type == BevelType::INNER) return {};
    int q = std::clamp(quality, 1, 15);
    int d = int(std::ceil(std::abs(distance)));
    int rx = radiusOf(blurX) * q + d, ry = radiusOf(blurY) * q + d;
    return {rx, ry, rx, ry};
}

void BevelFilter::apply(uint32_t* px, int w, int h, int stride) const {
    std::vector<uint8_t> b = alphaPlane(px, w, h, stride);
    boxBlur<1>(b.data(), w, b.data(), w, h, w, blurX, blurY, quality, 0);
    int dx, dy;
    offsetOf(distance, angle, dx, dy);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t& p = px[y * stride + x];
            uint32_t srcA = p >> 24;
            // Positive on the edges that face the light.
            double lit = double(sampleAt(b, w, h, x + dx, y + dy, 0)) - sampleAt(b, w, h, x - dx, y - dy, 0);
            int idx = std::clamp(int(std::lround(128 + lit * strength * 127.0 / 255.0)), 0, 255);
            uint32_t layer = _ramp[idx];
            uint32_t outside = scale(layer, 255 - srcA);
            uint32_t result;
            switch (type) {
                case BevelType::INNER: result = knockout ? scale(layer, srcA) : atop(layer, p); break;
                case BevelType::OUTER: result = knockout ? outside : over(p, outside); break;
                default: result = knockout ? layer : add(atop(layer, p), outside); break;
            }
            p = result;
        }
}

void ColorMatrixFilter::apply(uint32_t* px, int w, int h, int stride) const {
    const auto& m = matrix;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t& p = px[y * stride + x];
            uint32_t a = p >> 24;
            if (a == 0 && m[19] <= 0) continue;
            double r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            if (a > 0 && a < 255) {
                double f = 255.0 / a;
                r *= f, g *= f, b *= f;
            }
            double na = m[15] * r + m[16] * g + m[17] * b + m[18] * a + m[19];
            uint32_t oa = clamp255(na);
            if (oa == 0) {
                p = 0;
                continue;
            }
            uint32_t orr = clamp255(m[0] * r + m[1] * g + m[2] * b + m[3] * a + m[4]);
            uint32_t og = clamp255(m[5] * r + m[6] * g + m[7] * b + m[8] * a + m[9]);
            uint32_t ob = clamp255(m[10] * r + m[11] * g + m[12] * b + m[13] * a + m[14]);
            p = tint((orr << 16) | (og << 8) | ob, oa);
        }
}

}  // namespace tessaly::platform::display
