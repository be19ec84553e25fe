#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ImageDecoder.h"
#include "ui/base/ButtonUI.h"
#include "ui/base/LabelUI.h"

namespace tessaly {

// The look the application's small dialogs share, built on their panel.
namespace dialog_parts {

// Message texts on the dialog panels.
constexpr uint32_t MESSAGE_COLOR = 0xFFE19F;
constexpr int TEXT_BUTTON_WIDTH = 190;
constexpr int TEXT_BUTTON_HEIGHT = 49;

// The 29 x 28 cross in the panel's corner.
std::shared_ptr<ButtonUI> closeButton(UI* panel, int x, int y);
// A `width` x `height` button with a white title-font caption of `size`, outlined, two pixels low.
std::shared_ptr<ButtonUI> captionButton(UI* panel, int x, int y, const platform::Image& strip, const std::string& text,
                                        int width, int height, double size);
// A 190 x 49 button with a white title-font caption, outlined, two pixels low.
std::shared_ptr<ButtonUI> textButton(UI* panel, int x, int y, const platform::Image& strip, const std::string& text);
// A Verdana text of `size` with a black stroke and shadow, its lines wrapped and centred; the
// caller gives it its box.
std::shared_ptr<LabelUI> wrappedText(UI* panel, int x, int y, double size, uint32_t color);
// The message box of the OK and confirm dialogs, its lines wrapped and centred both ways.
std::shared_ptr<LabelUI> messageLabel(UI* panel);

}  // namespace dialog_parts

}  // namespace tessaly
