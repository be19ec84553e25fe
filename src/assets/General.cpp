#include "assets/General.h"

namespace tessaly {

namespace {
// STAND-IN: the lighting worker has no work yet (the light field is computed on the main
// thread); returning at once still gives the state notices that complete start-up.
void lightingWorker(platform::WorkerScope& /*scope*/) {}
}  // namespace

const ProgramResource General::KAZRU_WORKER_PROGRAM{&lightingWorker};

// Family names are what the text fields ask for; the files are left empty until the display
// layer settles which typeface serves each family.
const FontResource General::IFLASH_FONT_CLASS{"iFlash", ""};
const FontResource General::AVDIRA_FONT_CLASS{"Avdira", ""};
const FontResource General::AVDIRA_FR_ES_FONT_CLASS{"AvdiraFrEs", ""};
const FontResource General::AVDIRA_VI_FONT_CLASS{"AvdiraVi", ""};
const FontResource General::AVDIRA_TI_FONT_CLASS{"AvdiraTi", ""};
const FontResource General::AVDIRA_ZH_FONT_CLASS{"AvdiraZh", ""};
const FontResource General::ZANTROKE_FONT_CLASS{"zantroke", ""};
const FontResource General::ZANTROKE_RU_FR_ES_FONT_CLASS{"zantrokeRuFrEs", ""};
const FontResource General::ZANTROKE_TI_FONT_CLASS{"ZantrokeTi", ""};
const FontResource General::ZANTROKE_VI_FONT_CLASS{"zantrokeVi", ""};
const FontResource General::ZANTROKE_ZH_FONT_CLASS{"ZantrokeZh", ""};

std::array<FontResource, 11> General::fonts() {
    return {IFLASH_FONT_CLASS,         AVDIRA_FONT_CLASS,       AVDIRA_FR_ES_FONT_CLASS,
            AVDIRA_VI_FONT_CLASS,      AVDIRA_TI_FONT_CLASS,    AVDIRA_ZH_FONT_CLASS,
            ZANTROKE_FONT_CLASS,       ZANTROKE_RU_FR_ES_FONT_CLASS, ZANTROKE_TI_FONT_CLASS,
            ZANTROKE_VI_FONT_CLASS,    ZANTROKE_ZH_FONT_CLASS};
}

}  // namespace tessaly
