#include "assets/General.h"

#include "LightingWorker.h"
#include "platform/Resources.h"
#include "platform/display/FontRegistry.h"

namespace tessaly {

namespace {
// Latin, Cyrillic and Vietnamese share one face; Thai and Chinese need their own.
constexpr const char* BODY = "fonts/DejaVuSans.ttf";
constexpr const char* TITLE = "fonts/DejaVuSans-Bold.ttf";
constexpr const char* THAI_BODY = "fonts/Loma.ttf";
constexpr const char* THAI_TITLE = "fonts/Loma-Bold.ttf";
constexpr const char* CHINESE = "fonts/wqy-microhei.ttc";  // one weight serves both
// Thai words, stacked marks and all, run a little larger than Latin ones at one size, and the
// face's line is half as tall again as its size: at the Latin face's line height a Thai word
// sits in a box where a Latin one does. Chinese has one weight, made bold for titles.
constexpr platform::display::FontTuning THAI_TUNING{false, 0.94, 1.17};
constexpr platform::display::FontTuning CHINESE_TITLE_TUNING{true, 1, 0};
}  // namespace

const ProgramResource General::KAZRU_WORKER_PROGRAM{&lighting_worker::program};

const FontResource General::IFLASH_FONT_CLASS{"iFlash", "fonts/DejaVuSansMono.ttf"};
const FontResource General::AVDIRA_FONT_CLASS{"Avdira", BODY};
const FontResource General::AVDIRA_FR_ES_FONT_CLASS{"AvdiraFrEs", BODY};
const FontResource General::AVDIRA_VI_FONT_CLASS{"AvdiraVi", BODY};
const FontResource General::AVDIRA_TI_FONT_CLASS{"AvdiraTi", THAI_BODY, THAI_TUNING};
const FontResource General::AVDIRA_ZH_FONT_CLASS{"AvdiraZh", CHINESE};
const FontResource General::ZANTROKE_FONT_CLASS{"zantroke", TITLE};
const FontResource General::ZANTROKE_RU_FR_ES_FONT_CLASS{"zantrokeRuFrEs", TITLE};
const FontResource General::ZANTROKE_TI_FONT_CLASS{"ZantrokeTi", THAI_TITLE, THAI_TUNING};
const FontResource General::ZANTROKE_VI_FONT_CLASS{"zantrokeVi", TITLE};
const FontResource General::ZANTROKE_ZH_FONT_CLASS{"ZantrokeZh", CHINESE, CHINESE_TITLE_TUNING};

std::array<FontResource, 11> General::fonts() {
    return {IFLASH_FONT_CLASS,         AVDIRA_FONT_CLASS,       AVDIRA_FR_ES_FONT_CLASS,
            AVDIRA_VI_FONT_CLASS,      AVDIRA_TI_FONT_CLASS,    AVDIRA_ZH_FONT_CLASS,
            ZANTROKE_FONT_CLASS,       ZANTROKE_RU_FR_ES_FONT_CLASS, ZANTROKE_TI_FONT_CLASS,
            ZANTROKE_VI_FONT_CLASS,    ZANTROKE_ZH_FONT_CLASS};
}

bool General::registerFonts() {
    bool all = true;
    for (const FontResource& font : fonts())
        all &= platform::display::FontRegistry::shared().registerFile(
            font.family, (platform::Resources::root() / font.file).string(), font.tuning);
    return all;
}

}  // namespace tessaly
