#include "ui/lobby/LobbyArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "Languages.h"
#include "Text.h"
#include "platform/display/Filters.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace tessaly {

using platform::display::BitmapData;
using platform::display::Matrix;

namespace {

// Straight ARGB, the same tones as the rest of the interface art.
constexpr uint32_t INK = 0xFF1C1626;
constexpr uint32_t WHITE = 0xFFFFFFFF;
constexpr uint32_t GOLD_LIGHT = 0xFFFFF3A8, GOLD = 0xFFF7D154, ORANGE = 0xFFF29A2E, ORANGE_DARK = 0xFFC4621C;
constexpr uint32_t STONE_1 = 0xFF34303F, STONE_2 = 0xFF4D4A5C, STONE_3 = 0xFF6F6D80, STONE_4 = 0xFF9896A8,
                   STONE_5 = 0xFFC4C3D0;
constexpr uint32_t WOOD_DARK = 0xFF63402A, WOOD = 0xFF8C5E3A, WOOD_LIGHT = 0xFFB98A58;

struct Ramp {
    uint32_t light, mid, dark;
};
constexpr Ramp GREEN{0xFF8FDB62, 0xFF4FA83E, 0xFF25693A};
constexpr Ramp BLUE{0xFF7CC0F2, 0xFF3F7FD0, 0xFF224C8C};
constexpr Ramp RED{0xFFF08A6E, 0xFFC8453A, 0xFF7A2328};

uint32_t mix(uint32_t a, uint32_t b, double t) {
    auto ch = [&](int shift) {
        double v = ((a >> shift) & 0xFF) * (1 - t) + ((b >> shift) & 0xFF) * t;
        return uint32_t(std::lround(std::clamp(v, 0.0, 255.0))) << shift;
    };
    return ch(24) | ch(16) | ch(8) | ch(0);
}

// A picture drawn pixel by pixel at a coarse size, enlarged without smoothing at the end, so
// that the lobby's art has the same chunky pixels as the catalogue's.
class PixelCanvas {
public:
    PixelCanvas(int w, int h) : _w(w), _h(h), _px(size_t(w) * h, 0) {}
    int width() const { return _w; }
    int height() const { return _h; }

    uint32_t get(int x, int y) const { return inside(x, y) ? _px[size_t(y) * _w + x] : 0; }
    void set(int x, int y, uint32_t c) {
        if (inside(x, y)) _px[size_t(y) * _w + x] = c;
    }
    void rect(int x, int y, int w, int h, uint32_t c) {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) set(i, j, c);
    }
    void hline(int x0, int x1, int y, uint32_t c) { rect(x0, y, x1 - x0 + 1, 1, c); }
    // Corners cut on a circle of radius r.
    void roundRect(int x, int y, int w, int h, int r, uint32_t c) {
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                int dx = i < r ? r - i : i >= w - r ? i - (w - r - 1) : 0;
                int dy = j < r ? r - j : j >= h - r ? j - (h - r - 1) : 0;
                if (dx * dx + dy * dy <= r * r + r / 2) set(x + i, y + j, c);
            }
    }
    void ellipse(double cx, double cy, double rx, double ry, uint32_t c) {
        for (int j = int(cy - ry) - 1; j <= int(cy + ry) + 1; ++j)
            for (int i = int(cx - rx) - 1; i <= int(cx + rx) + 1; ++i) {
                double dx = (i + 0.5 - cx) / rx, dy = (j + 0.5 - cy) / ry;
                if (dx * dx + dy * dy <= 1) set(i, j, c);
            }
    }

    std::shared_ptr<BitmapData> toBitmap(int scale) const {
        auto b = BitmapData::create(_w * scale, _h * scale, true, 0);
        uint32_t* out = b->data();
        int stride = b->stridePixels();
        for (int y = 0; y < _h * scale; ++y)
            for (int x = 0; x < _w * scale; ++x) out[y * stride + x] = BitmapData::premultiply(get(x / scale, y / scale));
        b->markChanged();
        return b;
    }

private:
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < _w && y < _h; }
    int _w, _h;
    std::vector<uint32_t> _px;
};

// The face of a raised button: dark outline, a lit upper rim, a shaded lower rim.
void buttonFace(PixelCanvas& c, Ramp r, bool golden) {
    int w = c.width(), h = c.height();
    c.roundRect(0, 0, w, h, 4, INK);
    if (golden) {
        c.roundRect(1, 1, w - 2, h - 2, 3, ORANGE_DARK);
        c.roundRect(1, 1, w - 2, h - 3, 3, GOLD);
        c.roundRect(3, 3, w - 6, h - 6, 2, INK);
        c.roundRect(4, 4, w - 8, h - 8, 2, r.dark);
        c.roundRect(4, 4, w - 8, h - 10, 2, r.light);
        c.roundRect(5, 5, w - 10, h - 12, 2, r.mid);
        c.hline(6, w - 7, 5, mix(r.light, WHITE, 0.35));
        // rivets in the golden rim
        for (int x : {2, w - 3}) c.set(x, h / 2, GOLD_LIGHT);
    } else {
        c.roundRect(1, 1, w - 2, h - 2, 3, r.dark);
        c.roundRect(1, 1, w - 2, h - 4, 3, r.light);
        c.roundRect(2, 2, w - 4, h - 6, 2, r.mid);
        c.hline(3, w - 4, 2, mix(r.light, WHITE, 0.35));
    }
}

std::shared_ptr<platform::display::TextField> textField(const std::string& text, const std::string& font, double size,
                                                        uint32_t rgb) {
    auto field = std::make_shared<platform::display::TextField>();
    field->setEmbedFonts(true);
    field->setDefaultTextFormat(platform::display::TextFormat(font, size, rgb, true));
    field->setAutoSize(platform::display::TextFieldAutoSize::LEFT);
    field->setText(text);
    return field;
}

// White text with a dark outline and shadow, centred on (cx, cy) and shrunk to fit maxWidth.
void caption(BitmapData& target, const std::string& text, const Language& language, double size, double cx, double cy,
             double maxWidth) {
    const std::string font = language.titleFont;
    auto field = textField(text, font, size, 0xFFFFFF);
    while (field->textWidth() > maxWidth && size > 8) {
        size -= 1;
        field = textField(text, font, size, 0xFFFFFF);
    }
    field->setFilters({std::make_shared<platform::display::GlowFilter>(INK & 0xFFFFFF, 1, 3, 3, 8),
                       std::make_shared<platform::display::DropShadowFilter>(3, 90, 0, 0.45, 2, 2, 1)});
    platform::display::Sprite holder;
    field->setX(std::round(cx - field->width() / 2));
    field->setY(std::round(cy - field->height() / 2));
    holder.addChild(field);
    target.draw(holder);
}

// Each frame carries its own language's captions, read from that language's text table whatever
// the current language is. A table is read once, for all the art's captions, when the first
// frame of its language is drawn.
using Captions = std::map<std::string, std::string, std::less<>>;

const Captions& captionsOf(size_t language) {
    static constexpr const char* KEYS[] = {LobbyArt::START_KEY, LobbyArt::CHARACTER_KEY, LobbyArt::QUIT_KEY,
                                           LobbyArt::LANGUAGE_KEY};
    static std::array<std::optional<Captions>, Languages::COUNT> read;
    std::optional<Captions>& kept = read[language];
    if (kept) return *kept;
    nlohmann::json table;
    try {
        table = nlohmann::json::parse(Languages::ALL[language].texts->text());
    } catch (const std::exception&) {
        // A table that cannot be read gives its frame the English captions (English comes
        // first); the language itself falls back to English when chosen.
        if (language == 0) throw;
        return *(kept = captionsOf(0));
    }
    Captions captions;
    for (const char* k : KEYS) captions[k] = Text::textIn(table, k);
    return *(kept = std::move(captions));
}

std::string captionOf(size_t frame, const char* key) {
    const Captions& captions = captionsOf(frame);
    auto it = captions.find(key);
    return it != captions.end() ? it->second : Text::UNDEFINED;
}

LobbyArt::Frames buttonFrames(int w, int h, Ramp ramp, bool golden, const char* captionKey, double size,
                              double belowBottom) {
    auto face = std::make_shared<PixelCanvas>(w / 2, h / 2);
    buttonFace(*face, ramp, golden);
    return LobbyArt::Frames([=](size_t f) {
        auto bitmap = face->toBitmap(2);
        double inset = golden ? 10 : 6;
        caption(*bitmap, captionOf(f, captionKey), Languages::ALL[f], size, w / 2.0, h / 2.0 - 1, w - 2 * inset - 16);
        return LobbyArt::Picture{bitmap, w / 2.0, h - belowBottom};
    });
}

// The globe of the language control, 14 x 14 pixels.
void globe(PixelCanvas& c, int x, int y) {
    c.ellipse(x + 7, y + 7, 7.5, 7.5, INK);
    c.ellipse(x + 7, y + 7, 6.5, 6.5, 0xFF3F7FD0);
    c.ellipse(x + 6, y + 6, 4, 4, 0xFF5B9FE6);
    // land
    c.rect(x + 3, y + 4, 3, 2, 0xFF4FA83E), c.rect(x + 4, y + 6, 2, 3, 0xFF4FA83E);
    c.rect(x + 8, y + 3, 3, 2, 0xFF4FA83E), c.rect(x + 9, y + 8, 2, 3, 0xFF4FA83E);
    c.set(x + 5, y + 3, 0xFFAEE67A), c.set(x + 9, y + 2, 0xFFAEE67A);
}

LobbyArt::Picture drawTitle() {
    // The letters are laid out at half size, cut to solid pixels and coloured in bands, then
    // outlined and doubled: a pixel logo from a font.
    constexpr int W = 320, H = 110, TEXT_Y = 26;
    auto field = textField("TESSALY", Languages::of("en").titleFont, 58, 0xFFFFFF);
    platform::display::Sprite holder;
    field->setX(std::round(W / 2.0 - field->width() / 2));
    field->setY(TEXT_Y);
    holder.addChild(field);
    BitmapData mask(W, H, true, 0);
    mask.draw(holder);
    const double glyphTop = TEXT_Y + field->height() * 0.2, glyphBottom = TEXT_Y + field->height() * 0.8;

    PixelCanvas c(W, H);
    // The letters' solid pixels, read once: the outline asks of every pixel's neighbours.
    std::vector<uint8_t> solidAt(size_t(W) * H);
    mask.surface();  // drawn pixels in memory
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) solidAt[size_t(y) * W + x] = (mask.data()[y * mask.stridePixels() + x] >> 24) >= 110;
    auto solid = [&](int x, int y) { return x >= 0 && y >= 0 && x < W && y < H && solidAt[size_t(y) * W + x]; };
    // The outline takes the pixels with a solid one within two steps across and down, but for
    // the four corners of that square: rows one off hold solid pixels up to two across, rows
    // two off up to one. Each row's reach is read once for all the pixels under it.
    std::vector<uint8_t> reach1(size_t(W) * H), reach2(size_t(W) * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            reach1[size_t(y) * W + x] = solid(x - 1, y) || solid(x, y) || solid(x + 1, y);
            reach2[size_t(y) * W + x] = reach1[size_t(y) * W + x] || solid(x - 2, y) || solid(x + 2, y);
        }
    auto reaches = [&](const std::vector<uint8_t>& reach, int x, int y) { return y >= 0 && y < H && reach[size_t(y) * W + x]; };
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (solid(x, y)) continue;
            const bool edge = reaches(reach2, x, y - 1) || reaches(reach2, x, y) || reaches(reach2, x, y + 1) ||
                              reaches(reach1, x, y - 2) || reaches(reach1, x, y + 2);
            bool shadow = false;
            for (int d = 3; d <= 5 && !edge && !shadow; ++d) shadow = solid(x - 1, y - d);
            if (edge) c.set(x, y, INK);
            else if (shadow) c.set(x, y, 0x8C0B0818);
        }
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (!solid(x, y)) continue;
            double t = std::clamp((y - glyphTop) / (glyphBottom - glyphTop), 0.0, 1.0);
            uint32_t k = t < 0.18 ? GOLD_LIGHT : t < 0.5 ? GOLD : t < 0.8 ? ORANGE : ORANGE_DARK;
            // a lit rim on the upper edge of every stroke
            if (!solid(x, y - 1)) k = mix(k, WHITE, 0.55);
            else if (!solid(x, y + 1)) k = mix(k, ORANGE_DARK, 0.6);
            c.set(x, y, k);
        }
    // a rule with a gem under the name
    int ruleY = int(glyphBottom) + 9;
    c.rect(60, ruleY - 1, W - 120, 4, INK);
    c.hline(61, W - 62, ruleY, GOLD), c.hline(61, W - 62, ruleY + 1, ORANGE_DARK);
    // a gem: rows widen towards the rule and narrow again below it
    for (int i = 0; i < 6; ++i) {
        c.hline(W / 2 - 1 - i, W / 2 + i, ruleY - 5 + i, INK);
        c.hline(W / 2 - 1 - i, W / 2 + i, ruleY + 6 - i, INK);
    }
    for (int i = 1; i < 5; ++i) {
        c.hline(W / 2 - i, W / 2 - 1 + i, ruleY - 4 + i, 0xFF93D5F7);
        c.hline(W / 2 - i, W / 2 - 1 + i, ruleY + 5 - i, 0xFF2D5CA6);
    }
    c.set(W / 2 - 1, ruleY - 2, WHITE);
    return {c.toBitmap(2), W, 0};
}

LobbyArt::Picture drawBackground() {
    constexpr int W = 800, H = 640;
    auto b = BitmapData::create(W, H, true, 0);
    for (int y = 0; y < H; ++y) b->fillRect({0, double(y), double(W), 1}, mix(0xFF0E0B24, 0xFF1F4F6E, double(y) / H));
    return {b, W / 2.0, H / 2.0};
}

LobbyArt::Frames drawLanguageFrames() {
    constexpr int W = 30, H = 30;  // pixels, doubled
    auto face = std::make_shared<PixelCanvas>(W, H);
    face->roundRect(0, 0, W, H, 5, INK);
    face->roundRect(1, 1, W - 2, H - 2, 4, WOOD_DARK);
    face->roundRect(1, 1, W - 2, H - 4, 4, WOOD_LIGHT);
    face->roundRect(2, 2, W - 4, H - 6, 3, WOOD);
    globe(*face, W / 2 - 7, 3);
    return LobbyArt::Frames([face](size_t f) {
        auto bitmap = face->toBitmap(2);
        caption(*bitmap, captionOf(f, LobbyArt::LANGUAGE_KEY), Languages::ALL[f], 14, W, 44, 50);
        return LobbyArt::Picture{bitmap, double(W), double(H)};
    });
}

LobbyArt::Picture drawPodium() {
    // Pixels, doubled: 300 x 132 on screen. The top face carries the character's feet about
    // 114 px above the origin.
    constexpr int W = 150, H = 66, TOP_CY = 11, TOP_RY = 9, FACE_BOTTOM = 62;
    PixelCanvas c(W, H);
    const double rx = W / 2.0 - 2;
    // ground shadow
    c.ellipse(W / 2.0, FACE_BOTTOM + 1, rx + 1, 3.5, 0x66000000);
    // the front face, a band under the top ellipse
    c.rect(2, TOP_CY, W - 4, FACE_BOTTOM - TOP_CY + 1, INK);
    c.ellipse(W / 2.0, FACE_BOTTOM - 2, rx, TOP_RY * 0.6, INK);
    for (int y = TOP_CY; y < FACE_BOTTOM - 1; ++y) {
        double t = double(y - TOP_CY) / (FACE_BOTTOM - TOP_CY);
        uint32_t tone = t < 0.3 ? STONE_3 : t < 0.7 ? STONE_2 : STONE_1;
        c.rect(3, y, W - 6, 1, tone);
    }
    c.ellipse(W / 2.0, FACE_BOTTOM - 3, rx - 1, TOP_RY * 0.6 - 1, STONE_1);
    // stone courses and joints on the face
    for (int row = 0; row < 3; ++row) {
        int y = TOP_CY + 12 + row * 13;
        c.hline(3, W - 4, y, STONE_1);
        for (int x = 12 + (row % 2) * 11; x < W - 6; x += 22) c.rect(x, y + 1, 1, 12, STONE_1), c.set(x + 1, y + 1, STONE_4);
    }
    // a golden trim just under the top
    c.hline(3, W - 4, TOP_CY + 5, ORANGE_DARK), c.hline(3, W - 4, TOP_CY + 4, GOLD);
    // the top face
    c.ellipse(W / 2.0, TOP_CY, rx + 1, TOP_RY + 1, INK);
    c.ellipse(W / 2.0, TOP_CY, rx, TOP_RY, STONE_4);
    c.ellipse(W / 2.0, TOP_CY - 1, rx - 3, TOP_RY - 2.5, STONE_5);
    c.ellipse(W / 2.0, TOP_CY, rx - 18, TOP_RY - 4.5, STONE_4);
    // highlights on the edges
    c.rect(3, TOP_CY + 2, 1, FACE_BOTTOM - TOP_CY - 8, STONE_4);
    return {c.toBitmap(2), W, 2.0 * H};
}

LobbyArt::Frames drawStartButton() { return buttonFrames(264, 72, GREEN, true, LobbyArt::START_KEY, 30, 16); }
LobbyArt::Frames drawCharacterButton() { return buttonFrames(236, 60, BLUE, false, LobbyArt::CHARACTER_KEY, 24, 12); }
LobbyArt::Frames drawQuitButton() { return buttonFrames(200, 50, RED, false, LobbyArt::QUIT_KEY, 20, 0); }

// Each piece is drawn on its first use and kept for the run, one copy for each drawing function.
template <auto Draw>
const auto& drawnOnce() {
    static const auto kept = Draw();
    return kept;
}

}  // namespace

const LobbyArt::Picture& LobbyArt::Frames::operator[](size_t frame) const {
    Picture& kept = _drawn.at(frame);
    if (!kept.bitmap) kept = _draw(frame);
    return kept;
}

const LobbyArt::Picture& LobbyArt::title() { return drawnOnce<drawTitle>(); }

const LobbyArt::Picture& LobbyArt::background() { return drawnOnce<drawBackground>(); }

const LobbyArt::Frames& LobbyArt::startButton() { return drawnOnce<drawStartButton>(); }

const LobbyArt::Frames& LobbyArt::characterButton() { return drawnOnce<drawCharacterButton>(); }

const LobbyArt::Frames& LobbyArt::quitButton() { return drawnOnce<drawQuitButton>(); }

const LobbyArt::Frames& LobbyArt::languageButton() { return drawnOnce<drawLanguageFrames>(); }

const LobbyArt::Picture& LobbyArt::podium() { return drawnOnce<drawPodium>(); }

}  // namespace tessaly
