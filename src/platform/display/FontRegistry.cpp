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

Face faceIn(const FcPattern* p) {
    FcChar8* family = nullptr;
    Face out;
    if (FcPatternGetString(p, FC_FAMILY, 0, &family) == FcResultMatch && family) out.family = reinterpret_cast<char*>(family);
    int weight = FC_WEIGHT_REGULAR;
    if (FcPatternGetInteger(p, FC_WEIGHT, 0, &weight) == FcResultMatch) out.bold = weight >= FC_WEIGHT_BOLD;
    return out;
}

// Adds the file's faces to the application's fonts and says the family name and weight it
// declares for its first face; empty family when it is no font. Fontconfig reads the file once,
// as it adds it: its faces come last in the application's set.
Face addFaces(const std::string& path) {
    const auto* file = reinterpret_cast<const FcChar8*>(path.c_str());
    const FcFontSet* before = FcConfigGetFonts(nullptr, FcSetApplication);
    const int known = before ? before->nfont : 0;
    if (!FcConfigAppFontAddFile(nullptr, file)) return {};
    if (const FcFontSet* set = FcConfigGetFonts(nullptr, FcSetApplication))
        for (int i = known; i < set->nfont; ++i) {
            int index = -1;
            if (FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index) == FcResultMatch && index == 0)
                return faceIn(set->fonts[i]);
        }
    return {};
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
    // Several names share a file (one face serves three scripts): fontconfig reads it once.
    auto added = _addedFiles.find(path);
    if (added == _addedFiles.end()) {
        Face face = addFaces(path);
        if (face.family.empty()) return false;
        added = _addedFiles.emplace(path, FileFace{face.family, face.bold}).first;
    }
    const FileFace& face = added->second;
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
