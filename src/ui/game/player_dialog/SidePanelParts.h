#pragma once
#include <memory>
#include <string>

#include "ui/base/LabelUI.h"

namespace tessaly::side_panel_parts {

// The note under a side panel's controls: white Verdana with a black stroke and shadow, wrapped
// and centred both ways in a box `width` wide and 79 high.
std::shared_ptr<LabelUI> descriptionLabel(UI* panel, int x, int y, int width, const std::string& text);

}  // namespace tessaly::side_panel_parts
