/*
 * Builds the buttons and labels that the dialogs place on their panels. Each function creates its
 * control under the panel passed in and returns a shared pointer for the dialog to keep.
 * textButton is captionButton at one fixed size, and messageLabel is wrappedText with its box and
 * vertical centring filled in.
 */
#include "ui/general/DialogParts.h"

#include "platform/display/Event.h"
#include "ui/base/MessageDialogUI.h"
#include "ui/base/UIStyle.h"
#include "utils/Fonts.h"

namespace tessaly {

using platform::display::Event;
using platform::display::MouseEvent;

namespace dialog_parts {

std::shared_ptr<ButtonUI> closeButton(UI* panel, int x, int y) { return MessageDialogUI::closeCross(*panel, x, y); }

std::shared_ptr<ButtonUI> captionButton(UI* panel, int x, int y, const platform::Image& strip, const std::string& text,
                                        int width, int height, double size) {
    auto button = UI::create<ButtonUI>(panel, x, y);
    button->setImage(strip);
    button->setSize(width, height);
    button->setTextFont(Fonts::ZANTROKE, size, 0xFFFFFF);
    button->setTextFilters(UIStyle::BLACK_STROKE_FILTER);
    button->setMargin(0, 2);
    button->setText(text);
    return button;
}

std::shared_ptr<ButtonUI> textButton(UI* panel, int x, int y, const platform::Image& strip, const std::string& text) {
    return captionButton(panel, x, y, strip, text, TEXT_BUTTON_WIDTH, TEXT_BUTTON_HEIGHT, 16);
}

std::shared_ptr<LabelUI> wrappedText(UI* panel, int x, int y, double size, uint32_t color) {
    auto label = UI::create<LabelUI>(panel, x, y);
    // With auto-size off, the label keeps the box its caller sets, which gives word wrap a width
    // to break at.
    label->setAutoSize(false);
    label->setWordWrap(true);
    label->setAlign(LabelUI::CENTER_ALIGN);
    label->setSystemFont("Verdana", size, color);
    label->addFilter(UIStyle::BLACK_STROKE_FILTER);
    label->addFilter(UIStyle::BLACK_SHADOW_FILTER);
    return label;
}

std::shared_ptr<LabelUI> messageLabel(UI* panel) {
    auto label = wrappedText(panel, 12, 32, 15, MESSAGE_COLOR);
    // Covers x 12 to 398 and y 32 to 148, which leaves 6 pixels above buttons placed at y 154.
    label->setSize(386, 116);
    label->setVerticalAlign(LabelUI::MIDDLE_ALIGN);
    return label;
}

}  // namespace dialog_parts

}  // namespace tessaly
