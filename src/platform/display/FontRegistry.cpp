#include "platform/display/FontRegistry.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace tessaly::platform::display {

namespace {
struct Face {
    std::string family;
    bool bold = false;
};

// The family name and weight the file declares for its first face; empty family when it is no font.
Face faceOf(const std::string& path) {
    int count = 0;
    FcPattern* p = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(path.c_str()), 0, nullptr, &count);
    if (!p) return {};
    FcChar8* family = nullptr;
    Face out;
    if (FcPatternGetString(p, FC_FAMILY, 0, &family) == FcResultMatch && family) out.family = reinterpret_cast<char*>(family);
    int weight = FC_WEIGHT_REGULAR;
    if (FcPatternGetInteger(p, FC_WEIGHT, 0, &weight) == FcResultMatch) out.bold = weight >= FC_WEIGHT_BOLD;
    FcPatternDestroy(p);
    return out;
}
}  // namespace

FontRegistry& FontRegistry::shared() {
    static FontRegistry registry;
    return registry;
}

FontRegistry::~FontRegistry() {
    if (_context) g_object_unref(_context);
}

bool FontRegistry::registerFile(const std::string& name, const std::string& path, const FontTuning& tuning) {
    Face face = faceOf(path);
    if (face.family.empty()) return false;
    if (!FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(path.c_str()))) return false;
    _families[name] = face.family;
    if (tuning.scale != 1 || tuning.lineHeight != 0)
        _tuning[name] = tuning;
    else
        _tuning.erase(name);
    if (face.bold || tuning.bold)
        _bold[name] = true;
    else
        _bold.erase(name);
    resetContext();
    return true;
}

bool FontRegistry::registerBytes(const std::string& name, const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path dir = fs::temp_directory_path(ec) / ("tessaly-fonts-" + std::to_string(getpid()));
    fs::create_directories(dir, ec);
    fs::path file = dir / ("font" + std::to_string(++_files) + ".ttf");
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) return false;
    }
    return registerFile(name, file.string());
}

std::string FontRegistry::resolve(const std::string& name, bool embedded) const {
    if (embedded) {
        auto it = _families.find(name);
        if (it != _families.end()) return it->second;
    }
    return name;
}

void FontRegistry::resetContext() {
    if (_context) g_object_unref(_context);
    _context = nullptr;
    ++_generation;
}

PangoContext* FontRegistry::context() {
    if (_context) return _context;
    // A new font map sees the fonts added since the last one.
    PangoFontMap* map = pango_cairo_font_map_new();
    _context = pango_font_map_create_context(map);
    g_object_unref(map);
    pango_cairo_context_set_resolution(_context, 72);
    cairo_font_options_t* opts = cairo_font_options_create();
    cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_ON);
    pango_cairo_context_set_font_options(_context, opts);
    cairo_font_options_destroy(opts);
    return _context;
}

}  // namespace tessaly::platform::display
