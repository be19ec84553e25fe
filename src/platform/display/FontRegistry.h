#pragma once
#include <fontconfig/fontconfig.h>
#include <pango/pango.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/display/FontTuning.h"

namespace tessaly::platform::display {

// The fonts text fields can name, and the only faces text is drawn with: the font settings of
// the resource folder's fonts/ and every face beside them, never the system's fonts or settings,
// so every machine draws the same glyphs. An embedded font is registered under the name the
// interface uses for it ("Avdira", "zantrokeVi"), whatever family its file declares; text fields
// with embedded fonts ask for that name, others name families, which the settings match among
// those faces. Glyphs a face lacks come from the others.
class FontRegistry {
public:
    static FontRegistry& shared();
    ~FontRegistry();

    // False when the file cannot be read as a font.
    bool registerFile(const std::string& name, const std::string& path, const FontTuning& tuning = {});
    // Embedded font bytes: written to a private file that fontconfig can load.
    bool registerBytes(const std::string& name, const uint8_t* data, size_t size);
    bool isRegistered(const std::string& name) const { return _families.count(name) != 0; }
    // A name registered from a bold face draws bold even when the text does not ask for it:
    // the title fonts are bold faces of families whose regular face is installed too.
    bool registeredBold(const std::string& name) const { return _bold.count(name) != 0; }
    double sizeScale(const std::string& name) const {
        auto it = _tuning.find(name);
        return it != _tuning.end() ? it->second.scale : 1;
    }
    double lineHeight(const std::string& name) const {
        auto it = _tuning.find(name);
        return it != _tuning.end() ? it->second.lineHeight : 0;
    }
    // The family to ask for: the registered font's own family for an embedded name, otherwise
    // the name itself.
    std::string resolve(const std::string& name, bool embedded) const;

    // Shared by every text field: 72 dots an inch, so a size in points is a size in pixels.
    PangoContext* context();
    // Changes with every registration; text fields lay themselves out again when it moves.
    uint64_t generation() const { return _generation; }

    // The file a face of a layout was loaded from; empty when it came from no file.
    static std::string fileOf(PangoFont* font);

private:
    FontRegistry() = default;
    void resetContext();
    FcConfig* config();

    // The files fontconfig has taken, by their real paths, with the family and weight of their
    // first face.
    struct FileFace {
        std::string family;
        bool bold = false;
    };
    std::map<std::string, FileFace> _addedFiles;
    // Adds a file's faces once; an empty family when it is no font.
    FileFace addFile(const std::string& path);

    FcConfig* _config = nullptr;

    std::map<std::string, std::string> _families;
    std::map<std::string, bool> _bold;
    std::map<std::string, FontTuning> _tuning;
    PangoContext* _context = nullptr;
    uint64_t _generation = 1;
    int _files = 0;
};

}  // namespace tessaly::platform::display
