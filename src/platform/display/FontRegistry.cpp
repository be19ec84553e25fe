#include "platform/display/FontRegistry.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/Resources.h"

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

// Adds the file's faces to the configuration's fonts and says the family name and weight it
// declares for its first face; empty family when it is no font. Fontconfig reads the file once,
// as it adds it: its faces come last in the application's set.
Face addFaces(FcConfig* config, const std::string& path) {
    const auto* file = reinterpret_cast<const FcChar8*>(path.c_str());
    const FcFontSet* before = FcConfigGetFonts(config, FcSetApplication);
    const int known = before ? before->nfont : 0;
    if (!FcConfigAppFontAddFile(config, file)) return {};
    if (const FcFontSet* set = FcConfigGetFonts(config, FcSetApplication))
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
    if (_config) FcConfigDestroy(_config);
}

FcConfig* FontRegistry::config() {
    if (_config) return _config;
    namespace fs = std::filesystem;
    _config = FcConfigCreate();
    const fs::path folder = Resources::root() / "fonts";
    // Fontconfig says itself on the console when the settings cannot be read.
    FcConfigParseAndLoad(_config, reinterpret_cast<const FcChar8*>((folder / "fonts.conf").c_str()), FcTrue);
    // In one order on every machine, as the order breaks ties between equally good faces.
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().extension() != ".conf") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) addFile(file.string());
    return _config;
}

FontRegistry::FileFace FontRegistry::addFile(const std::string& path) {
    // By the real path: a folder of links to the faces may go while they are still drawn with,
    // and several names share a file (one face serves three scripts), which is read once.
    std::error_code ec;
    std::string real = std::filesystem::canonical(path, ec).string();
    if (ec) return {};
    FcConfig* fonts = config();  // the folder's faces first, so one of them is not added twice
    auto added = _addedFiles.find(real);
    if (added != _addedFiles.end()) return added->second;
    Face face = addFaces(fonts, real);
    if (face.family.empty()) return {};
    return _addedFiles.emplace(real, FileFace{face.family, face.bold}).first->second;
}

bool FontRegistry::registerFile(const std::string& name, const std::string& path, const FontTuning& tuning) {
    const FileFace face = addFile(path);
    if (face.family.empty()) return false;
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
    if (PANGO_IS_FC_FONT_MAP(map)) pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config());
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

std::string FontRegistry::fileOf(PangoFont* font) {
    if (!PANGO_IS_FC_FONT(font)) return {};
    FcChar8* file = nullptr;
    if (FcPatternGetString(pango_fc_font_get_pattern(PANGO_FC_FONT(font)), FC_FILE, 0, &file) != FcResultMatch || !file)
        return {};
    return reinterpret_cast<const char*>(file);
}

}  // namespace tessaly::platform::display
