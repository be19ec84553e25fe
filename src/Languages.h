#pragma once
#include <array>
#include <string_view>

#include "assets/General.h"

namespace tessaly {

// One of the game's seven languages: its code, its title and body fonts and its text table.
struct Language {
    const char* code;
    const char* titleFont;
    const char* bodyFont;
    const DataResource* texts;
};

// The one list of languages. Its order is the order of the lobby art's frames (frame n shows
// the n-th language) and of the language dialog's buttons.
class Languages final {
public:
    Languages() = delete;

    static constexpr size_t COUNT = 7;
    static constexpr std::array<Language, COUNT> ALL = {{
        {"en", "zantroke", "Avdira", &General::ENG_TEXT},
        {"ru", "zantrokeRuFrEs", "Avdira", &General::RUS_TEXT},
        {"fr", "zantrokeRuFrEs", "AvdiraFrEs", &General::FR_TEXT},
        {"es", "zantrokeRuFrEs", "AvdiraFrEs", &General::ES_TEXT},
        {"vi", "zantrokeVi", "AvdiraVi", &General::VI_TEXT},
        {"ti", "ZantrokeTi", "AvdiraTi", &General::TI_TEXT},
        {"zh", "ZantrokeZh", "AvdiraZh", &General::ZH_TEXT},
    }};

    // The place of a code in ALL; English's (0) for a code the game does not know.
    static constexpr size_t indexOf(std::string_view code) {
        for (size_t i = 0; i < COUNT; ++i)
            if (code == ALL[i].code) return i;
        return 0;
    }
    static constexpr const Language& of(std::string_view code) { return ALL[indexOf(code)]; }
};

}  // namespace tessaly
