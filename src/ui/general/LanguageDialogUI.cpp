/*
 * Shows a column of picture buttons, one per language, and passes the chosen code to the
 * application services. The buttons, their pictures and the language codes are matched purely by
 * index, so buttons(), the picture array and Languages::ALL must keep the same order. addChildren
 * has to fill the button fields before addEventListeners dereferences them.
 */
#include "ui/general/LanguageDialogUI.h"

#include "Context.h"
#include "Text.h"
#include "assets/Images.h"
#include "assets/Sounds.h"
#include "ui/AppServices.h"
#include "ui/base/PanelUI.h"
#include "platform/display/Filters.h"
#include "ui/base/UIStyle.h"
#include "utils/Fonts.h"

namespace tessaly {

namespace {
// Extra height above and below the title strip. The box runs from 3 - 8 = -5 for 18 + 16 = 34
// pixels, so its middle stays at 12, the middle of the strip.
constexpr int TITLE_OVERHANG = 8;
}  // namespace

void LanguageDialogUI::construct() {
    DialogUI::construct();
    _openSound = &Sounds::CONFIRM;
}

void LanguageDialogUI::addChildren() {
    auto panel = UI::create<PanelUI>(this);
    panel->setImage(Images::LANGUAGES_WINDOW);
    panel->toCenter();

    // Centred on the 199 x 18 title strip at (15, 3); the box reaches past the strip so that
    // taller scripts (Thai) are not cut at its edges.
    _titleLabel = UI::create<LabelUI>(panel.get(), 15, 3 - TITLE_OVERHANG);
    _titleLabel->setAutoSize(false);
    _titleLabel->setSize(199, 18 + 2 * TITLE_OVERHANG);
    _titleLabel->setAlign(LabelUI::CENTER_ALIGN);
    _titleLabel->setVerticalAlign(LabelUI::MIDDLE_ALIGN);
    _titleLabel->setFont(Fonts::ZANTROKE, 15, 0xFFDA93);
    _titleLabel->addFilter(UIStyle::BLACK_STROKE_FILTER);
    _titleLabel->setText(Text::getValue("ui_lbl_language"));

    const std::array<const Images::Picture*, Languages::COUNT> pictures = {
        &Images::LANGUAGE_EN_BUTTON, &Images::LANGUAGE_RU_BUTTON, &Images::LANGUAGE_FR_BUTTON,
        &Images::LANGUAGE_ES_BUTTON, &Images::LANGUAGE_VI_BUTTON, &Images::LANGUAGE_TI_BUTTON,
        &Images::LANGUAGE_ZH_BUTTON};
    // These are the addresses of the button fields, so assigning through a slot sets the member
    // itself.
    auto slots = buttons();
    for (size_t k = 0; k < slots.size(); ++k) {
        // The pitch equals the button height, so the buttons touch: the first starts at 41, the
        // seventh at 41 + 48 * 6 = 329.
        auto button = UI::create<ButtonUI>(panel.get(), 45, 41 + 48 * int(k));
        button->setImage(*pictures[k]);
        button->setSize(170, 48);
        *slots[k] = button;
    }
    _closeButton = dialog_parts::closeButton(panel.get(), 209, 0);
}

void LanguageDialogUI::addEventListeners() {
    DialogUI::addEventListeners();
    auto slots = buttons();
    for (size_t k = 0; k < slots.size(); ++k) {
        std::string code = Languages::ALL[k].code;
        // The code is captured by value because the loop's string is gone by the time of a click.
        onClicked(**slots[k], [this, code] { choose(code); });
    }
    closeOnClick(*_closeButton, false);
}

void LanguageDialogUI::choose(const std::string& code) {
    // Without services the choice changes nothing and the dialog just closes.
    if (Context::services) Context::services->changeLanguage(code, true);
    close(false);
}

void LanguageDialogUI::showLanguage() {
    // COUNT means nothing is marked yet. The glow is added on the first show only, so repeated
    // shows do not stack filters on the button.
    if (_marked == Languages::COUNT) {
        _marked = Languages::indexOf(Context::services ? Context::services->language() : "en");
        (*buttons()[_marked])->addFilter(std::make_shared<platform::display::GlowFilter>(0xFFD75E, 1, 8, 8, 5, 1));
    }
    show();
}

}  // namespace tessaly
