#pragma once
#include <array>

#include "assets/EmbeddedResource.h"

namespace tessaly {

// The lighting worker's program, the language texts, the default planet and the interface's
// typefaces.
class General final {
public:
    General() = delete;

    static const ProgramResource KAZRU_WORKER_PROGRAM;

    // UTF-8 JSON objects from text key to text, one per language code.
    static constexpr DataResource ENG_TEXT{"lang/en.json"};
    static constexpr DataResource RUS_TEXT{"lang/ru.json"};
    static constexpr DataResource FR_TEXT{"lang/fr.json"};
    static constexpr DataResource ES_TEXT{"lang/es.json"};
    static constexpr DataResource VI_TEXT{"lang/vi.json"};
    static constexpr DataResource TI_TEXT{"lang/ti.json"};
    static constexpr DataResource ZH_TEXT{"lang/zh.json"};

    // A world file as one zlib stream, as the game stores a world.
    static constexpr DataResource PLANET{"planet/PLANET.bin"};

    // Every typeface, for the display layer to make available at start-up.
    static std::array<FontResource, 11> fonts();
    // Makes every family reachable by its name in the text fields; called once at start-up.
    // False when a file is missing or is no font (the others are registered all the same).
    static bool registerFonts();

private:
    static const FontResource IFLASH_FONT_CLASS;
    static const FontResource AVDIRA_FONT_CLASS;
    static const FontResource AVDIRA_FR_ES_FONT_CLASS;
    static const FontResource AVDIRA_VI_FONT_CLASS;
    static const FontResource AVDIRA_TI_FONT_CLASS;
    static const FontResource AVDIRA_ZH_FONT_CLASS;
    static const FontResource ZANTROKE_FONT_CLASS;
    static const FontResource ZANTROKE_RU_FR_ES_FONT_CLASS;
    static const FontResource ZANTROKE_TI_FONT_CLASS;
    static const FontResource ZANTROKE_VI_FONT_CLASS;
    static const FontResource ZANTROKE_ZH_FONT_CLASS;
};

}  // namespace tessaly
