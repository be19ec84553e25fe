/*
 * Builds the panels, titles, buttons and number boxes that the game's small dialogs have in
 * common. A dialog makes its panel first, because the other helpers take their positions from the
 * panel's width. Most things are centred on the body, which leaves out the margin for the cross,
 * while a book's title is centred on the whole panel.
 */
#include "ui/game/dialogs/GameDialogParts.h"

#include "assets/Images.h"
#include "ui/base/UIStyle.h"
#include "ui/game/BoxLabel.h"
#include "ui/general/DialogParts.h"
#include "utils/Fonts.h"

namespace tessaly::game_dialog_parts {

namespace {
constexpr int TITLE_HEIGHT = 26;
constexpr int BOOK_TITLE_Y = 4;
constexpr int BOOK_TITLE_HEIGHT = 18;

std::shared_ptr<LabelUI> titleBox(UI& panel, int x, int y, int width, int height, double size, uint32_t color) {
    auto label = boxLabel(&panel, x, y, width, height);
    label->setFont(Fonts::ZANTROKE, size, color);
    label->addFilter(UIStyle::BLACK_STROKE_FILTER);
    return label;
}
}  // namespace

std::shared_ptr<PanelUI> panel(UI* dialog, const platform::Image& image) {
    auto p = UI::create<PanelUI>(dialog);
    // The picture gives the panel its size, so it is set before centring and before anything reads
    // the width.
    p->setImage(image);
    p->toCenter();
    return p;
}

int bodyWidth(const UI& panel) { return static_cast<int>(panel.width()) - CLOSE_MARGIN; }

std::shared_ptr<ButtonUI> closeButton(UI& panel) {
    // The cross is 29 wide, so its right edge meets the panel's, and it stands 2 pixels above the
    // top.
    return dialog_parts::closeButton(&panel, static_cast<int>(panel.width()) - 29, -2);
}

std::shared_ptr<LabelUI> title(UI& panel, const std::string& text, int width, double size, uint32_t color, int body) {
    // A negative body means the panel's own body width. On a panel 400 wide the body is 390, so a
    // title 200 wide starts at 95; bookTitle would start it at 100.
    if (body < 0) body = bodyWidth(panel);
    auto label = titleBox(panel, (body - width) / 2, 0, width, TITLE_HEIGHT, size, color);
    label->setVerticalAlign(LabelUI::MIDDLE_ALIGN);
    label->setText(text);
    return label;
}

std::shared_ptr<LabelUI> bookTitle(UI& panel, const std::string& text, int width, double size) {
    const int x = (static_cast<int>(panel.width()) - width) / 2;
    auto label = titleBox(panel, x, BOOK_TITLE_Y, width, BOOK_TITLE_HEIGHT, size, 0xFFFFFF);
    label->setText(text);
    return label;
}

std::shared_ptr<LabelUI> message(UI& panel, int y, int width, double size) {
    auto label = dialog_parts::wrappedText(&panel, (bodyWidth(panel) - width) / 2, y, size, 0xFFFFFF);
    label->setWidth(width);
    label->setVerticalAlign(LabelUI::AUTO_VERTICAL_ALIGN);
    return label;
}

std::shared_ptr<ButtonUI> bigButton(UI& panel, int x, int y, const platform::Image& strip, const std::string& text) {
    return dialog_parts::captionButton(&panel, x, y, strip, text, BIG_BUTTON_WIDTH, BIG_BUTTON_HEIGHT, 18);
}

Spinner spinner(UI& parent, int x, int y, int width, int gap, int minimum, int maximum, int largeStep) {
    // Centres the buttons on the box's height: (28 - 22) / 2 puts them 3 pixels below its top.
    const int buttonY = y + (SPINNER_HEIGHT - SPINNER_BUTTON_SIDE) / 2;
    auto button = [&](int buttonX, const platform::Image& image) {
        auto b = UI::create<RepeatButtonUI>(&parent, buttonX, buttonY);
        b->setImage(image);
        b->setSize(SPINNER_BUTTON_SIDE, SPINNER_BUTTON_SIDE);
        return b;
    };
    Spinner s;
    // With x 100, width 50 and gap 4, the minus starts at 74 and ends at 96, and the plus starts
    // at 154, each 4 pixels off the box.
    s.minus = button(x - gap - SPINNER_BUTTON_SIDE, Images::BUTTON_MINUS);
    s.plus = button(x + width + gap, Images::BUTTON_PLUS);
    // In the order the number box asks to be built in.
    s.box = UI::create<NumericUpDownUI>(&parent, x, y);
    s.box->setMinusButton(s.minus.get()).setPlusButton(s.plus.get()).setLargeIncrement(largeStep);
    // The range is set before the starting value, so that value already lies within it.
    s.box->setMinimum(minimum).setMaximum(maximum);
    s.box->setSize(width, SPINNER_HEIGHT);
    s.box->valueText().setSystemFont("Verdana", 12, 0xFFFFFF);
    s.box->valueText().addFilter(UIStyle::BLACK_STROKE_FILTER);
    s.box->setValue(minimum);
    return s;
}

}  // namespace tessaly::game_dialog_parts
