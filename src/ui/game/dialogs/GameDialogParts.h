#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ImageDecoder.h"
#include "ui/base/ButtonUI.h"
#include "ui/base/LabelUI.h"
#include "ui/base/NumericUpDownUI.h"
#include "ui/base/PanelUI.h"
#include "ui/base/RepeatButtonUI.h"

namespace tessaly {

// The look the running game's small dialogs share: a panel with a title plate at its top
// centre and the close cross at its top right corner.
namespace game_dialog_parts {

constexpr int MESSAGE_WIDTH = 340;
constexpr int BIG_BUTTON_WIDTH = 122;
constexpr int BIG_BUTTON_HEIGHT = 59;
// The game panels keep a 10-pixel margin on their right for the close cross.
constexpr int CLOSE_MARGIN = 10;
constexpr int SPINNER_HEIGHT = 28;
constexpr int SPINNER_BUTTON_SIDE = 22;

// The centred background panel.
std::shared_ptr<PanelUI> panel(UI* dialog, const platform::Image& image);
// The width of the panel's body, without the close cross's margin.
int bodyWidth(const UI& panel);
// The 29 x 28 cross at the panel's top right corner.
std::shared_ptr<ButtonUI> closeButton(UI& panel);
// A title-font title with a black stroke, centred in a box of `width` over the title plate at
// the top of the body (the body is `body` wide when the panel keeps no margin for the cross).
std::shared_ptr<LabelUI> title(UI& panel, const std::string& text, int width, double size, uint32_t color = 0xFFFFFF,
                               int body = -1);
// A book's title: white title-font text with a black stroke, centred on the whole panel in a box
// of `width` on the book's top edge.
std::shared_ptr<LabelUI> bookTitle(UI& panel, const std::string& text, int width, double size);
// A Verdana text with a black stroke and shadow, wrapped and centred in a block of `width`
// centred on the body, its top at `y`.
std::shared_ptr<LabelUI> message(UI& panel, int y, int width, double size);
// A 122 x 59 button with a white title-font caption of 18, outlined.
std::shared_ptr<ButtonUI> bigButton(UI& panel, int x, int y, const platform::Image& strip, const std::string& text);

// A number box `width` wide between its minus and plus, square buttons that repeat while held,
// `gap` pixels off its sides and centred on its height. White Verdana 12 with a black stroke,
// from `minimum` to `maximum` by ones or by `largeStep`, showing its minimum.
struct Spinner {
    std::shared_ptr<RepeatButtonUI> minus;
    std::shared_ptr<RepeatButtonUI> plus;
    std::shared_ptr<NumericUpDownUI> box;
};
Spinner spinner(UI& parent, int x, int y, int width, int gap, int minimum, int maximum, int largeStep);

}  // namespace game_dialog_parts

}  // namespace tessaly
